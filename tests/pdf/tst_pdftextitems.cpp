/*
 * Qt Test cases for the header, footer, main title and text block of a report page, covering label
 * geometry, captions, style sheets and printed pixels. Most place an item in a QGraphicsScene, set
 * its geometry and call settle() so that the inner layout is current before anything is measured.
 * For print, a callable is handed to printed(), which runs it on a white image, and inkRect()
 * finds where something was drawn. The text block cases follow one chain: setText() changes the
 * height of the edit, the edit emits heightChanged, and the item asks for a new rectangle through
 * widgetGeometryChange.
 */
#include "pdf/pdffooterwidget.h"
#include "pdf/pdfheaderwidget.h"
#include "pdf/pdftextwidget.h"
#include "reportitems/pdftitleitem.h"

#include <QAbstractTextDocumentLayout>
#include <QGraphicsScene>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPainter>
#include <QSignalSpy>
#include <QTextBlock>
#include <QtTest>

namespace {

const QRectF kBounds(0, 0, 780, 1000);

// Computes the pending layout and delivers posted events. Needed after each change whose effect on
// child geometry is read next.
void settle(QGraphicsProxyWidget *item)
{
    if (item->widget()->layout())
        item->widget()->layout()->activate();
    QCoreApplication::processEvents();
}

// Takes any callable that accepts a QPainter pointer, so a case can print an item or draw its own
// reference picture under the same conditions.
template<class Print> QImage printed(Print print, const QSize &size = QSize(800, 200))
{
    QImage image(size, QImage::Format_RGB32);
    // The fill gives the image defined contents; inkRect() treats everything that is not white as
    // printed.
    image.fill(Qt::white);
    QPainter painter(&image);
    print(&painter);
    return image;
}

// The bounding box of every non-white pixel.
QRect inkRect(const QImage &image)
{
    // Starts as a null rectangle, which the union ignores. A blank image therefore returns an
    // empty rectangle, and the cases use that as proof that nothing was printed.
    QRect ink;
    for (int y = 0; y < image.height(); ++y) {
        // Reading a scan line as QRgb values is valid because the images come from printed() as
        // Format_RGB32, with 32 bits per pixel.
        const auto *row = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            // The mask removes the top byte, so only red, green and blue are compared.
            if ((row[x] & 0xffffff) != 0xffffff)
                ink |= QRect(x, y, 1, 1);
        }
    }
    return ink;
}

// One solid colour stays the same when the picture is scaled, so printed logo pixels can be
// compared exactly.
QImage logoPicture(const QSize &size)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(QColor(20, 90, 200));
    return image;
}

void sendLanguageChange(QWidget *widget)
{
    // sendEvent() delivers synchronously and does not take ownership, so an event on the stack is
    // enough and the widget has reacted when this returns.
    QEvent event(QEvent::LanguageChange);
    QCoreApplication::sendEvent(widget, &event);
}

} // namespace

class TestPdfTextItems : public QObject {
    Q_OBJECT
private slots:
    void headerLayout();
    void headerReporterCaption();
    void headerDefaultLogo();
    void headerPrintKeepsLogo();
    void footerLabelsAndPrint();
    void titlePrintIsCentred();
    void longTitleIsCutOnlyAtItsEnd();
    void textBlockSizes();
    void textBlockGrowsAndShrinks();
    void textBlockFitsChineseLines();
    void textBlockUnchangedHeightIsSilent();
    void textBlockGeometryRequest();
    void textBlockPrint();
};

void TestPdfTextItems::headerLayout()
{
    HeaderWidget header(100);
    // The three parts fill the width with gaps of 16: 100 + 16 + 278 + 16 + 278 = 688.
    QCOMPARE(header.size(), QSize(688, 61));
    QCOMPARE(header.objectName(), QStringLiteral("HeaderWidget"));
    QCOMPARE(header.logoRect(), QRect(0, 0, 100, 61));
    QCOMPARE(header.companyRect(), QRect(116, 0, 278, 61));
    QCOMPARE(header.reporterRect(), QRect(410, 0, 278, 61));

    // A hidden widget gets its resize event only when it is shown, so the header has to be visible
    // for the new size to reach its labels.
    header.show();
    header.resize(788, 80);
    QCoreApplication::processEvents();
    QCOMPARE(header.logoRect(), QRect(0, 0, 100, 80));
    // The logo keeps its width of 100 and the two labels share the rest: (788 - 100 - 2 * 16) / 2
    // = 328, which puts the reporter at 116 + 328 + 16 = 460.
    QCOMPARE(header.companyRect(), QRect(116, 0, 328, 80));
    QCOMPARE(header.reporterRect(), QRect(460, 0, 328, 80));
}

void TestPdfTextItems::headerReporterCaption()
{
    HeaderWidget header(100);
    header.setReporter(QStringLiteral("张三"));
    QCOMPARE(header.reporterText(), QStringLiteral("报告人:张三"));
    // The text has to come out the same after a language change, with the caption neither lost nor
    // added twice.
    sendLanguageChange(&header);
    QCOMPARE(header.reporterText(), QStringLiteral("报告人:张三"));
    // An empty name removes the caption too, and a language change must not bring it back.
    header.setReporter(QString());
    QCOMPARE(header.reporterText(), QString());
    sendLanguageChange(&header);
    QCOMPARE(header.reporterText(), QString());
}

void TestPdfTextItems::headerDefaultLogo()
{
    const QImage qvo(QStringLiteral(":/pdf/ic_qvo_logo.png"));
    // Checked first because two null images compare equal: if the resource were absent, the later
    // comparison with the item's logo could pass without a picture.
    QVERIFY(!qvo.isNull());
    QVERIFY(!QImage(QStringLiteral(":/pdf/ic_logo.bmp")).isNull());

    QGraphicsScene scene(kBounds);
    auto *item = new PdfHeaderWidget(kBounds, 100, 10, 40, 40);
    scene.addItem(item);
    item->setGeometry(QRectF(0, 0, 708, 61));
    settle(item);
    QCOMPARE(item->type(), 1000);
    QCOMPARE(item->itemType(), 1000);
    // A different logo is set first, so the null image that follows has something to replace and
    // must lead back to the built-in picture.
    item->setLogo(logoPicture(QSize(50, 50)));
    item->setLogo(QImage());
    QCOMPARE(item->logo(), qvo);
    QVERIFY(!item->logoSize().isEmpty());
}

void TestPdfTextItems::headerPrintKeepsLogo()
{
    QGraphicsScene scene(kBounds);
    auto *item = new PdfHeaderWidget(kBounds, 100, 10, 40, 40);
    scene.addItem(item);
    // With the margin of 10 the printed content starts at x = 20 + 10 = 30, the offset used in all
    // pixel positions below.
    item->setGeometry(QRectF(20, 30, 708, 61));
    settle(item);
    item->setLogo(logoPicture(QSize(400, 200)));
    item->setCompany(QStringLiteral("ACME"));
    item->setReporter(QStringLiteral("Li"));

    const auto print = [item](QPainter *p) { item->printItem(p); };
    const QImage first = printed(print);
    const QImage second = printed(print);
    // Printing twice must give the same picture and leave the stored logo at full size; keeping a
    // copy scaled for print would show in one of these two checks.
    QCOMPARE(first, second);
    QCOMPARE(item->logo().size(), QSize(400, 200));

    // The 400 × 200 logo fitted into the 100 × 61 view: 100 × 50, centred at x0 = 30.
    QCOMPARE(first.pixelColor(30, 30 + 5), QColor(20, 90, 200));
    // The scale is the smaller of 100 / 400 and 61 / 200, so 0.25. The 11 spare rows are split
    // above and below, putting the picture on rows 5 to 54; this is its bottom right corner, and
    // row 2 lies in the blank band above it.
    QCOMPARE(first.pixelColor(129, 30 + 54), QColor(20, 90, 200));
    QCOMPARE(first.pixelColor(80, 30 + 2), QColor(Qt::white));
    // Company text in its label, reporter at the right.
    const QRect company = inkRect(first.copy(QRect(30 + 116, 30, 278, 61)));
    QVERIFY(!company.isEmpty());
    // Positions are relative to the copied label area, so a small left value means that the text
    // begins at the label's left edge.
    QVERIFY(company.left() < 5);
    const QRect reporter = inkRect(first.copy(QRect(30 + 410, 30, 278, 61)));
    QVERIFY(!reporter.isEmpty());
    // The label is 278 wide, so ink beyond 273 means right alignment.
    QVERIFY(reporter.right() > 278 - 5);

    // Without a reporter nothing is printed on the right.
    item->setReporter(QString());
    QVERIFY(inkRect(printed(print).copy(QRect(30 + 410, 30, 278, 61))).isEmpty());
}

void TestPdfTextItems::footerLabelsAndPrint()
{
    QGraphicsScene scene(kBounds);
    auto *item = new PdfFooterWidget(kBounds, 100, 10, 34, 40, 40);
    scene.addItem(item);
    QCOMPARE(item->type(), 1013);
    // The margins take 2 * 10 from the width, leaving 600 for the footer and 300 for each of its
    // labels.
    item->setGeometry(QRectF(0, 50, 620, 34));
    settle(item);
    // Unlike the header's reporter, an empty reviewer still shows its caption, while reviewer()
    // returns the bare value without it.
    item->setReviewer(QString());
    item->setDate(QStringLiteral("2026-05-01"));
    FooterWidget *footer = item->footerWidget();
    QCOMPARE(footer->reviewerText(), QStringLiteral("审核人:"));
    QCOMPARE(footer->dateText(), QStringLiteral("日期:2026-05-01"));
    QCOMPARE(item->reviewer(), QString());
    QCOMPARE(item->date(), QStringLiteral("2026-05-01"));
    QCOMPARE(footer->size(), QSize(600, 34));
    const auto labels = footer->findChildren<QLabel *>();
    QCOMPARE(labels.size(), 2);
    QCOMPARE(labels.at(0)->geometry(), QRect(0, 0, 300, 34));
    QCOMPARE(labels.at(1)->geometry(), QRect(300, 0, 300, 34));

    // A language change leaves the captions as they were set.
    sendLanguageChange(footer);
    QCOMPARE(footer->reviewerText(), QStringLiteral("审核人:"));

    // Reviewer at the left and date at the right edge of one rectangle (10, 50, 600, 34), at 14 px.
    const QImage image = printed([item](QPainter *p) { item->printItem(p); });
    // The reference is drawn with the same text engine and default font, so the comparison holds
    // whatever fonts the machine has.
    const QImage expected = printed([](QPainter *p) {
        QFont font = p->font();
        font.setPixelSize(14);
        p->setFont(font);
        const QRect r(10, 50, 600, 34);
        p->drawText(r, Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("审核人:"));
        p->drawText(r, Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("日期:2026-05-01"));
    });
    QCOMPARE(image, expected);
    const QRect ink = inkRect(image);
    // The rectangle covers x from 10 to 609. These bounds also fail on a blank image, where two
    // equal but empty pictures would have passed the comparison.
    QVERIFY(ink.left() >= 10 && ink.left() < 14);
    QVERIFY(ink.right() <= 609 && ink.right() > 600);
}

void TestPdfTextItems::titlePrintIsCentred()
{
    QGraphicsScene scene(kBounds);
    auto *item = new PdfMainTitleWidget(kBounds, 100, 10, 40, 40);
    scene.addItem(item);
    QCOMPARE(item->type(), 1001);
    QCOMPARE(item->fontSize(), 30);
    // No style sheet exists until setFontSize() is called, although fontSize() already reports 30.
    QVERIFY(item->lineEdit()->styleSheet().isEmpty());
    QCOMPARE(item->lineEdit()->alignment(), Qt::AlignCenter);
    // The centre to expect in print is x = 100 + 500 / 2 = 350 and y = 20 + 70 / 2 = 55.
    item->setGeometry(QRectF(100, 20, 500, 70));
    settle(item);
    item->setTitle(QStringLiteral("红外检测报告"));
    QCOMPARE(item->title(), QStringLiteral("红外检测报告"));

    const QImage at30 = printed([item](QPainter *p) { item->printItem(p); });
    const QRect ink = inkRect(at30);
    QVERIFY(!ink.isEmpty());
    // The ink of a text is not exactly centred in its advance box, and positions are rounded,
    // hence the tolerance of 2 pixels.
    QVERIFY(qAbs(ink.center().x() - 350) <= 2);
    QVERIFY(qAbs(ink.center().y() - 55) <= 2);

    item->setFontSize(20);
    QCOMPARE(item->lineEdit()->styleSheet(), QStringLiteral("border:none;font-size:20px;"));
    const QRect smaller = inkRect(printed([item](QPainter *p) { item->printItem(p); }));
    // A smaller size has to make the printed text narrower without moving its centre, so print
    // follows setFontSize() and not just the editor.
    QVERIFY(smaller.width() < ink.width());
    QVERIFY(qAbs(smaller.center().x() - 350) <= 2);
}

// A title wider than its item wraps in print, or is cut at its end when even that does not fit; the
// editor shows its start.
void TestPdfTextItems::longTitleIsCutOnlyAtItsEnd()
{
    QGraphicsScene scene(kBounds);
    auto *item = new PdfMainTitleWidget(kBounds, 100, 10, 40, 40);
    scene.addItem(item);
    item->setFontSize(30);
    item->setGeometry(QRectF(100, 20, 500, 120));
    settle(item);
    const QString title = QStringLiteral("Thermografie der Fassade aus Nord mit einem Blick, der passt");
    item->setTitle(title);
    QCoreApplication::processEvents();
    QFont font;
    font.setPixelSize(30);
    // Guards the premise: should the font make this title fit into 500 pixels, the checks below
    // would say nothing about long titles.
    QVERIFY(QFontMetricsF(font).horizontalAdvance(title) > 500);

    const QImage wrapped = printed([item](QPainter *p) { item->printItem(p); });
    const QRect ink = inkRect(wrapped);
    QVERIFY(!ink.isEmpty());
    // All ink has to stay inside the item's rectangle; on failure the message gives its left edge
    // and width.
    QVERIFY2(QRect(100, 20, 500, 120).contains(ink), qPrintable(QStringLiteral("%1 %2").arg(ink.x()).arg(ink.width())));
    QVERIFY(ink.height() > 40); // more than one line

    // At a height of 50 there is room for one line of 30 pixel text but not for two, which forces
    // the cut.
    item->setGeometry(QRectF(100, 20, 500, 50));
    settle(item);
    const QRect cut = inkRect(printed([item](QPainter *p) { item->printItem(p); }));
    QVERIFY(QRect(100, 20, 500, 50).contains(cut));
    // One whole line with its end left out, not a longer line clipped at both sides.
    QVERIFY(cut.height() < 40);
    // Ink touching x = 100 or 599 would be a sign of text clipped at the border, so both sides
    // must stay strictly inside.
    QVERIFY2(cut.left() > 100 && cut.right() < 599,
             qPrintable(QStringLiteral("%1 %2").arg(cut.left()).arg(cut.right())));

    QLineEdit *edit = item->lineEdit();
    // Asks which character lies just inside the left edge of the editor. Position 0 means the view
    // is at the start of the title and has not scrolled to its end.
    const QPoint start(edit->contentsRect().left() + 3, edit->height() / 2);
    QCOMPARE(edit->cursorPositionAt(start), 0);

    // A short title after a long one must be centred in the editor.
    item->setTitle(QStringLiteral("Bericht"));
    QCOMPARE(edit->alignment(), Qt::AlignCenter);
}

void TestPdfTextItems::textBlockSizes()
{
    QGraphicsScene scene(kBounds);
    auto *item = new PdfTextWidget(kBounds, 100, 10, 40, 40);
    scene.addItem(item);
    QCOMPARE(item->type(), 1012);
    QCOMPARE(item->captionHeight(), 34);
    QCOMPARE(item->fontSize(), 16);
    QCOMPARE(item->captionPadding(), 7);
    QCOMPARE(item->captionEdit()->height(), 34);
    QCOMPARE(item->captionEdit()->placeholderText(), QStringLiteral("双击输入标题"));
    QCOMPARE(item->captionEdit()->styleSheet(),
             QStringLiteral("border:none;font-size:16px;font-weight: 500;padding: 0px 7px;"));
    QCOMPARE(item->textEdit()->placeholderText(), QStringLiteral("双击输入文本"));
    QCOMPARE(item->textEdit()->styleSheet(), QStringLiteral("font-size:16px;padding: 0px 7px;"));
    // A scroll bar with an empty size hint takes no room from the text, so line wrapping depends
    // on the width of the edit alone.
    QCOMPARE(item->textEdit()->verticalScrollBar()->sizeHint(), QSize(0, 0));
    item->setTitle(QStringLiteral("备注"));
    QCOMPARE(item->title(), QStringLiteral("备注"));

    // An odd font size is raised by one; 110 dpi gives ceil(15.95) = 16 as well, 120 dpi 17 -> 18.
    PdfTextWidget at120(kBounds, 120, 10, 40, 40);
    // This item belongs to no scene and lives on the stack. It shows that font size and padding
    // follow the resolution: 16 and 7 at 100 dpi, 18 and 8 at 120 dpi.
    QCOMPARE(at120.fontSize(), 18);
    QCOMPARE(at120.captionPadding(), 8);
}

void TestPdfTextItems::textBlockGrowsAndShrinks()
{
    QGraphicsScene scene(kBounds);
    auto *item = new PdfTextWidget(kBounds, 100, 10, 40, 40);
    scene.addItem(item);
    item->setGeometry(QRectF(0, 0, 600, 100));
    settle(item);
    AutoHeightTextEdit *edit = item->textEdit();
    item->setText(QStringLiteral("one\ntwo"));
    // Measured rather than written as a number, because the line height depends on the font in
    // use; the later checks look at differences from it.
    const int twoLines = edit->height();
    const int spacing = edit->fontMetrics().lineSpacing();

    // Connected after the two-line text is in place, so only the changes that follow are counted.
    QSignalSpy spy(edit, &AutoHeightTextEdit::heightChanged);
    item->setText(QStringLiteral("one\ntwo\nthree"));
    QCOMPARE(spy.count(), 1);
    // One more line adds exactly one line spacing, and the signal carries the new height.
    QCOMPARE(edit->height(), twoLines + spacing);
    QCOMPARE(spy.at(0).at(0).toInt(), twoLines + spacing);
    // The edit has to grow instead of scrolling, so the first line stays in view.
    QCOMPARE(edit->verticalScrollBar()->value(), 0);

    item->setText(QStringLiteral("one\ntwo"));
    QCOMPARE(spy.count(), 2);
    QCOMPARE(edit->height(), twoLines);
    QCOMPARE(item->text(), QStringLiteral("one\ntwo"));
}

// Chinese glyphs may come from a fallback font whose lines are higher than the main font's line
// spacing, so the room is compared with the heights that were really laid out.
void TestPdfTextItems::textBlockFitsChineseLines()
{
    QGraphicsScene scene(kBounds);
    auto *item = new PdfTextWidget(kBounds, 100, 10, 40, 40);
    scene.addItem(item);
    item->setGeometry(QRectF(0, 0, 600, 100));
    settle(item);
    item->setText(QStringLiteral("第一行\n第二行\n第三行"));
    AutoHeightTextEdit *edit = item->textEdit();
    qreal laidOut = 0;
    // Each newline starts a new block, so the three lines are three blocks and their heights add
    // up to the text height.
    for (QTextBlock block = edit->document()->firstBlock(); block.isValid(); block = block.next())
        laidOut += edit->document()->documentLayout()->blockBoundingRect(block).height();
    // The height left after the vertical margins is what the text can use; anything less than the
    // sum would cut off the last line.
    QVERIFY2(edit->height() - edit->verticalMargins() >= laidOut,
             qPrintable(QStringLiteral("%1 < %2").arg(edit->height() - edit->verticalMargins()).arg(laidOut)));
    QVERIFY(edit->height() >= edit->verticalMargins() + 3 * edit->fontMetrics().lineSpacing());
}

void TestPdfTextItems::textBlockUnchangedHeightIsSilent()
{
    QGraphicsScene scene(kBounds);
    auto *item = new PdfTextWidget(kBounds, 100, 10, 40, 40);
    scene.addItem(item);
    item->setGeometry(QRectF(0, 0, 600, 100));
    settle(item);
    item->setText(QStringLiteral("one\ntwo"));
    QSignalSpy spy(item->textEdit(), &AutoHeightTextEdit::heightChanged);
    QSignalSpy geometry(item, &PdfProxyWidget::widgetGeometryChange);
    // First the identical text, then other words on the same number of lines: neither changes the
    // height, so neither the edit nor the item may emit.
    item->setText(QStringLiteral("one\ntwo"));
    item->setText(QStringLiteral("uno\ndos"));
    QCOMPARE(spy.count(), 0);
    QCOMPARE(geometry.count(), 0);
}

void TestPdfTextItems::textBlockGeometryRequest()
{
    // Bounds of only 150 in height, so that ten lines of text need more than the page area offers.
    const QRectF bounds(0, 0, 780, 150);
    QGraphicsScene scene(bounds);
    auto *item = new PdfTextWidget(bounds, 100, 10, 40, 40);
    scene.addItem(item);
    item->setItemName(QStringLiteral("1700000000000"));
    item->setGeometry(QRectF(0, 20, 600, 80));
    settle(item);
    QSignalSpy spy(item, &PdfProxyWidget::widgetGeometryChange);

    item->setText(QStringLiteral("1\n2\n3\n4\n5\n6\n7\n8\n9\n10"));
    // Several requests may come while the text is laid out; the last one holds the final
    // rectangle.
    QVERIFY(spy.count() >= 1);
    const int h = item->textEdit()->height();
    const QList<QVariant> last = spy.last();
    QCOMPARE(last.at(0).toString(), QStringLiteral("1700000000000"));
    const QRectF oldRect = last.at(1).toRectF();
    const QRectF newRect = last.at(2).toRectF();
    QCOMPARE(newRect.topLeft(), oldRect.topLeft());
    QCOMPARE(newRect.width(), oldRect.width());
    // The requested height is made up of the edit, 4 extra pixels and the caption row of 34.
    QCOMPARE(int(newRect.height()), h + 4 + 34);
    // The request states the full height needed, even beyond the bounds.
    QVERIFY(newRect.height() > 150);
    // The item itself stays within the bounds' height.
    QCOMPARE(item->widget()->height(), 150);
}

void TestPdfTextItems::textBlockPrint()
{
    QGraphicsScene scene(kBounds);
    auto *item = new PdfTextWidget(kBounds, 100, 10, 40, 40);
    scene.addItem(item);
    item->setGeometry(QRectF(0, 10, 600, 200));
    settle(item);
    item->setTitle(QStringLiteral("备注"));
    item->setText(QStringLiteral("first line\nsecond line"));
    // The new text has changed the edit's height, so the layout must be brought up to date again
    // before the positions on screen are compared with the print.
    settle(item);
    const QImage image = printed(
        [item](QPainter *p) {
            // The outline is compared with exact black further down, so the pen is set here
            // instead of relying on what the painter starts with.
            p->setPen(Qt::black);
            item->printItem(p);
        },
        QSize(800, 300));
    AutoHeightTextEdit *edit = item->textEdit();
    // On screen the edit sits right under the caption, where the print puts its box, and wholly inside.
    QCOMPARE(edit->y(), 34);
    QVERIFY(edit->geometry().bottom() < item->widget()->height());
    // The caption in the caption row, from x0 + padding.
    const QRect caption = inkRect(image.copy(QRect(0, 10, 800, 34)));
    QVERIFY(!caption.isEmpty());
    // The caption starts at the item's x plus margin and padding: 0 + 10 + 7 = 17.
    QVERIFY(caption.left() >= 17 && caption.left() < 22);
    // The outline of the text box (a one-pixel pen reaches x + width and y + height) and text inside it.
    const QRect box(10, 10 + 34, edit->width(), edit->height());
    QCOMPARE(image.pixelColor(box.left(), box.center().y()), QColor(Qt::black));
    // An outline drawn around a rectangle has its lower line at y + height, one row below
    // QRect::bottom().
    QCOMPARE(image.pixelColor(box.center().x(), box.y() + box.height()), QColor(Qt::black));
    // Shrinking the box by 3 on each side leaves out the outline, so the ink found here is text.
    QVERIFY(!inkRect(image.copy(box.adjusted(3, 3, -3, -3))).isEmpty());
    // Starting 3 rows below the box skips its lower line; from there to the end of the image
    // nothing may be printed.
    QVERIFY(inkRect(image.copy(QRect(0, box.bottom() + 3, 800, 300 - box.bottom() - 3))).isEmpty());
}

// Creates the application object before the cases run; the items hold real widgets and cannot be
// built without it.
QTEST_MAIN(TestPdfTextItems)
#include "tst_pdftextitems.moc"
