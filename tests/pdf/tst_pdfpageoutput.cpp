/*
 * Checks what a page is turned into: a thumbnail, a painted page and a list of blocks for a Word
 * document. The painting cases compare pictures by the bounding box of their darker pixels or by
 * their mean difference, which leaves room for small differences in how text and edges are drawn.
 * The Word cases read the blocks, their kinds and their order. Page pictures are 827 x 1170, A4 at
 * 100 dpi, with the flow between y = 51 and y = 1119. One case runs pdftoppm and pdftotext, which
 * must be installed.
 */
#include "pdfpagefixtures.h"

#include "base/packedimage.h"
#include "pdf/pdfnormaltablewidget.h"
#include "pdf/pdftextwidget.h"
#include "reportitems/pdfdimensionitem.h"
#include "reportitems/pdfimageitem.h"

#include <QGraphicsScene>
#include <QPrinter>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

using namespace PdfPageFixtures;
using namespace PdfComponentType;

namespace {

using Kind = PdfWordBlock::Kind;

// The bounding box of the non-white pixels of an image inside a rectangle.
QRect inkRect(const QImage &image, const QRect &area)
{
    // Callers test for the null rectangle: it stays null when no pixel qualifies, and uniting it
    // with the first pixel gives just that pixel.
    QRect ink;
    // Clipping keeps pixelColor inside the image. An empty intersection runs neither loop.
    const QRect box = area.intersected(image.rect());
    for (int y = box.top(); y <= box.bottom(); ++y) {
        for (int x = box.left(); x <= box.right(); ++x) {
            const QColor c = image.pixelColor(x, y);
            // One channel below 200 is enough, so coloured ink counts while pale shading and faint
            // edges do not: (0, 200, 0) is ink, (240, 240, 240) is not.
            if (c.red() < 200 || c.green() < 200 || c.blue() < 200)
                ink |= QRect(x, y, 1, 1);
        }
    }
    return ink;
}

// Mean absolute difference per channel of two equal-sized images.
double meanDifference(const QImage &a, const QImage &b)
{
    // A common format of three bytes a pixel makes the rows comparable byte by byte and leaves
    // alpha out.
    const QImage x = a.convertToFormat(QImage::Format_RGB888);
    const QImage y = b.convertToFormat(QImage::Format_RGB888);
    double sum = 0;
    for (int row = 0; row < x.height(); ++row) {
        // Rows are fetched one at a time because QImage pads scan lines to four bytes: 827 pixels
        // fill 2481 bytes but occupy 2484.
        const uchar *p = x.constScanLine(row);
        const uchar *q = y.constScanLine(row);
        for (int i = 0; i < x.width() * 3; ++i)
            sum += std::abs(int(p[i]) - int(q[i]));
    }
    // Ranges from 0 for equal pictures to 255 for black against white. The loops take their limits
    // from the first image, so the caller has to make sure that the sizes agree and are not zero.
    return sum / (double(x.width()) * x.height() * 3);
}

// Paints through renderPage, the call that also fills the PDF, with one image pixel to one page
// unit.
QImage rendered(const PdfGraphicsView &view)
{
    QImage image(827, 1170, QImage::Format_RGB888);
    // A new QImage has undefined pixels, so the white paper has to be laid down first.
    image.fill(Qt::white);
    QPainter painter(&image);
    view.renderPage(&painter);
    return image;
}

bool run(const QString &program, const QStringList &arguments, QString *output = nullptr)
{
    QProcess process;
    process.start(program, arguments);
    // waitForFinished is also false when the program could not be started. A missing tool or a run
    // of more than 60 seconds thus fails just like a crash or a non-zero exit code.
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return false;
    if (output)
        *output = QString::fromUtf8(process.readAllStandardOutput());
    return true;
}

// Pixels of every colour channel from a fixed seed; opaque unless alpha is asked for.
QImage noise(const QSize &size, bool alpha)
{
    QImage image(size, QImage::Format_ARGB32);
    quint32 state = 7;
    for (int y = 0; y < size.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < size.width(); ++x) {
            // Unsigned arithmetic wraps at 32 bits, so the sequence is well defined. The first
            // step gives 7 * 1664525 + 1013904223 = 1025555898, or 0x3D20BDBA, whose top byte 61
            // is the alpha unless it is forced to 255.
            state = state * 1664525u + 1013904223u;
            line[x] = alpha ? QRgb(state) : QRgb(state) | 0xff000000u;
        }
    }
    return image;
}

QList<Kind> kinds(const PdfWordContent &content)
{
    QList<Kind> list;
    for (const PdfWordBlock &block : content)
        list.append(block.kind);
    return list;
}

} // namespace

class TestPdfPageOutput : public QObject {
    Q_OBJECT

private:
    // Every kind on two pages.
    static QList<int> pageCodes(int page)
    {
        // The order matters to fillPage, which finds the text component by its index.
        return page == 0 ? QList<int> { 0, 1, 2, 3, 4, 6, 12, 14 } : QList<int> { 5, 7, 9, 10, 11, 15 };
    }

    void fillPage(PdfGraphicsView &view, int page)
    {
        for (int code : pageCodes(page))
            view.addComponent(code);
        if (page == 0) {
            // Code 12 is the seventh entry of pageCodes(0). The index holds as long as each code
            // before it builds one item.
            auto *text = dynamic_cast<PdfTextWidget *>(view.items().at(6));
            text->setTitle(QStringLiteral("Remark"));
            text->setText(QStringLiteral("checked"));
        }
        flush();
    }

private slots:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        registerPdfComponentMetaTypes();
    }

    void emptyPageThumbnail()
    {
        PdfGraphicsviewWidget page(100, 1.27, 1.27, 1.27, 1.27);
        QSignalSpy thumbnails(&page, &PdfGraphicsviewWidget::updatePageThumbnail);
        // Two requests made before queued work runs must merge into one picture, so nothing has
        // been sent until flush.
        page.view()->updateThumbnail();
        page.view()->updateThumbnail();
        QCOMPARE(thumbnails.count(), 0);
        flush();
        QCOMPARE(thumbnails.count(), 1);
        // The page was given no name here and reports itself by its class name.
        QCOMPARE(thumbnails.first().at(0).toString(), QStringLiteral("PdfGraphicsviewWidget"));
        const QImage image = thumbnails.first().at(1).value<QImage>();
        // Both sides are about 0.26 of the page: 827 * 0.26 = 215.02 and 1170 * 0.26 = 304.2.
        QCOMPARE(image.size(), QSize(215, 304));
        QVERIFY(inkRect(image, image.rect()).isNull());
        QVERIFY(page.wordContent().isEmpty());
    }

    // A cascade renders each page once.
    void cascadeRendersEachPageOnce()
    {
        PdfDataSource source;
        // G, 120 tools and L1 make 122 names. The flow of 1068 pixels holds 41 of them with
        // caption and heading, 24 * 43 + 14 = 1046, so the table runs over three pages with 41, 41
        // and 40 names.
        fillSource(source, 120);
        PageStack stack(&source);
        stack.add(6);
        flush();
        QVERIFY2(stack.count() >= 3, qPrintable(QString::number(stack.count())));
        // The rows for later pages pass through the earlier ones, yet a page must wait until they
        // have settled and be drawn once.
        for (int i = 0; i < stack.count(); ++i)
            QCOMPARE(stack.thumbnailCounts.value(QStringLiteral("page%1").arg(i)), 1);
    }

    void printedAsRendered()
    {
        PdfDataSource source;
        fillSource(source, 3);
        PdfGraphicsView view(100, 1.27, 1.27, 1.27, 1.27);
        view.setDataSource(&source);
        fillPage(view, 0);
        QCOMPARE(view.items().size(), 8);
        const QImage image = rendered(view);

        QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("page.pdf"));
        {
            // The enclosing block ends the painter first and then the printer, so the file is
            // complete before pdftoppm opens it.
            QPrinter printer(QPrinter::HighResolution);
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(pdf);
            // At 100 dpi one printer unit equals one page pixel, and a full page with zero margins
            // puts the origin at the corner of the paper. renderPage can then draw without scaling
            // or shifting.
            printer.setResolution(100);
            printer.setPageSize(QPageSize(QPageSize::A4));
            printer.setFullPage(true);
            printer.setPageMargins(QMarginsF(0, 0, 0, 0));
            QPainter painter(&printer);
            view.renderPage(&painter);
        }
        // With -singlefile the result is called page.png, without a page number, and -r 100 brings
        // it back to the size of the rendered image.
        QVERIFY(run(QStringLiteral("pdftoppm"),
                    { QStringLiteral("-r"), QStringLiteral("100"), QStringLiteral("-png"),
                      QStringLiteral("-singlefile"), pdf, dir.filePath(QStringLiteral("page")) }));
        const QImage printed(dir.filePath(QStringLiteral("page.png")));
        // The size comes first because meanDifference reads both pictures with the limits of one.
        QCOMPARE(printed.size(), QSize(827, 1170));
        // These copies are for looking at; whether they could be saved does not affect the result.
        image.save(QStringLiteral("/tmp/shots/pdfpage_rendered.png"));
        printed.save(QStringLiteral("/tmp/shots/pdfpage_printed.png"));
        QVERIFY2(meanDifference(image, printed) < 6, qPrintable(QString::number(meanDifference(image, printed))));

        // Finding the words in the PDF shows that they were written as text and not as a picture
        // of it.
        QString text;
        QVERIFY(run(QStringLiteral("pdftotext"), { pdf, QStringLiteral("-") }, &text));
        // The font's glyph names give some ideographs as their radical forms.
        text = text.normalized(QString::NormalizationForm_KC);
        for (const QString &expected : { QStringLiteral("电气设备红外检查分析报告"), QStringLiteral("全局测温参数"),
                                         QStringLiteral("区域测温分析"), QStringLiteral("全图"), QStringLiteral("R2"),
                                         QStringLiteral("L1"), QStringLiteral("Remark") })
            QVERIFY2(text.contains(expected), qPrintable(expected + QStringLiteral(" in ") + text));
    }

    void printedWhereShown_data()
    {
        QTest::addColumn<int>("page");
        QTest::newRow("first") << 0;
        QTest::newRow("second") << 1;
    }

    // Each item prints where the scene shows it.
    void printedWhereShown()
    {
        QFETCH(int, page);
        PdfDataSource source;
        fillSource(source, 3);
        PdfGraphicsView view(100, 1.27, 1.27, 1.27, 1.27);
        view.setDataSource(&source);
        fillPage(view, page);
        QCOMPARE(view.items().size(), pageCodes(page).size());
        // The four corner marks are hidden so that they leave no ink in the picture of the scene.
        for (int kind = 0; kind < 4; ++kind)
            view.cornerMark(kind)->setVisible(false);
        QImage shown(827, 1170, QImage::Format_RGB888);
        shown.fill(Qt::white);
        {
            QPainter painter(&shown);
            // The whole scene goes into a picture of page size, so an item's geometry can serve as
            // a pixel area in both pictures.
            view.scene()->render(&painter, QRectF(shown.rect()), view.sceneRect());
        }
        shown.save(QStringLiteral("/tmp/shots/pdfpage_scene%1.png").arg(page));
        const QImage printed = rendered(view);
        for (const PdfProxyWidget *item : view.items()) {
            const QRect area = item->geometry().toRect();
            const QRect a = inkRect(shown, area);
            const QRect b = inkRect(printed, area);
            // An item has to leave ink in print. One that is blank in the scene fails the next
            // check: its null box starts at 0, whereas printed ink starts at 41 or further right.
            QVERIFY2(!b.isNull(), qPrintable(QString::number(item->itemType())));
            // The charts print their plot at the content margin, the screen insets it a little more.
            const bool chart = item->itemType() == Histogram || item->itemType() == LineChart;
            const int tolerance = chart ? 12 : 8;
            // The four edges are compared one by one, so a shift and a change of size both show.
            QVERIFY2(std::abs(a.left() - b.left()) <= tolerance && std::abs(a.top() - b.top()) <= tolerance
                         && std::abs(a.right() - b.right()) <= tolerance
                         && std::abs(a.bottom() - b.bottom()) <= tolerance,
                     qPrintable(QStringLiteral("%1: shown %2,%3 %4x%5 printed %6,%7 %8x%9")
                                    .arg(item->itemType())
                                    .arg(a.x())
                                    .arg(a.y())
                                    .arg(a.width())
                                    .arg(a.height())
                                    .arg(b.x())
                                    .arg(b.y())
                                    .arg(b.width())
                                    .arg(b.height())));
        }
    }

    void tallItemClippedToFlowArea()
    {
        PdfGraphicsView view(100, 1.27, 1.27, 1.27, 1.27);
        PdfComponentInfo table;
        table.type = NormalTable;
        table.rowCount = 60;
        table.columnCount = 2;
        // The table is 1444 high against a flow of 1068 and would reach y = 1495, beyond the
        // paper. It is placed nevertheless, which leaves the cutting to the painting.
        table.rect = QRectF(0, 0, 745, 60 * 24 + 4);
        view.insertComponentsAtTop({ table });
        const QImage image = rendered(view);
        QVERIFY(inkRect(image, QRect(0, 1120, 827, 50)).isNull());
        QVERIFY(!inkRect(image, QRect(0, 1100, 827, 19)).isNull());
    }

    void wordOrder()
    {
        PdfDataSource source;
        fillSource(source, 3);
        PdfGraphicsView view(100, 1.27, 1.27, 1.27, 1.27);
        view.setDataSource(&source);
        // Nine items give nine blocks, but not one for one. The pictures 2 and 3 merge into one
        // image table, as do the charts 10 and 11, while the tool table and the text each become a
        // heading and a data table.
        for (int code : { 0, 1, 2, 3, 6, 10, 11, 12, 14 })
            view.addComponent(code);
        const PdfWordContent content = view.wordContent();
        QCOMPARE(kinds(content),
                 (QList<Kind> { Kind::LogoTable, Kind::Heading, Kind::ImageTable, Kind::Heading, Kind::DataTable,
                                Kind::ImageTable, Kind::Heading, Kind::DataTable, Kind::KeyValueTable }));
        QCOMPARE(content.at(1).size, 18.0f);
        // 132 is Qt::AlignCenter, 0x04 for the horizontal and 0x80 for the vertical part.
        QCOMPARE(content.at(1).alignment, 132);
        QCOMPARE(content.at(1).outlineLevel, 1);
        QCOMPARE(content.at(2).images.size(), 2);
        // Pictures have their caption below, the charts further down do not. The cell size is in
        // twips, 1440 to the inch: 352 * 14.4 = 5068.8 and 324 * 14.4 = 4665.6, both cut to whole
        // numbers.
        QVERIFY(content.at(2).images.first().captionBelow);
        // 352 px of picture width and 324 px of height at 100 dpi.
        QCOMPARE(content.at(2).images.first().cellSize, QSize(5068, 4665));
        QCOMPARE(content.at(3).text, QStringLiteral("区域测温分析"));
        // The heading, G, R1 to R3 and L1. G appears in the cells under its readable caption.
        QCOMPARE(content.at(4).rows.size(), 6);
        QCOMPARE(content.at(4).rows.at(1).first().text, QStringLiteral("全图"));
        QVERIFY(content.at(4).rows.first().first().header);
        QCOMPARE(content.at(5).images.size(), 2);
        QVERIFY(!content.at(5).images.first().captionBelow);
        QVERIFY(content.at(5).images.first().caption.startsWith(source.toolNames().first() + QStringLiteral("  ")));
        // Nothing was typed into the text component, yet it keeps its place in the document as a
        // table of one empty cell with no colour set.
        QCOMPARE(content.at(7).rows.first().first().text, QString());
        QVERIFY(!content.at(7).rows.first().first().color.isValid());
        QCOMPARE(content.at(7).rowCount, 1);
        QCOMPARE(content.at(7).columnCount, 1);
        QVERIFY(content.at(8).text.startsWith(QStringLiteral("审核人:")));
        QVERIFY(content.at(0).rightText.startsWith(QStringLiteral("报告人:")));
    }

    void pictureRows()
    {
        PdfDataSource source;
        fillSource(source, 3);
        PdfGraphicsView view(100, 1.27, 1.27, 1.27, 1.27);
        view.setDataSource(&source);
        // A picture, a free table, then a picture beside a chart.
        for (int code : { 2, 9, 3, 10 })
            view.addComponent(code);
        // The full-width table closes the first image table. The picture and the chart after it
        // fit in one row, 372 + 372 = 744 of 745, and so share the second.
        PdfWordContent content = view.wordContent();
        QCOMPARE(kinds(content), (QList<Kind> { Kind::ImageTable, Kind::DataTable, Kind::ImageTable }));
        QCOMPARE(content.first().images.size(), 1);
        QCOMPARE(content.last().images.size(), 2);

        // Two pictures on two rows make two picture tables.
        PdfGraphicsView rows(100, 1.27, 1.27, 1.27, 1.27);
        PdfComponentInfo wide;
        wide.type = VImage;
        // Two pictures 500 wide cannot share a row of 745, so the second starts at y = 51 + 100 =
        // 151.
        wide.rect = QRectF(0, 0, 500, 100);
        rows.appendComponents({ wide, wide });
        content = rows.wordContent();
        QCOMPARE(kinds(content), (QList<Kind> { Kind::ImageTable, Kind::ImageTable }));
        QCOMPARE(content.last().images.first().y, 151);
    }

    // A picture goes to the Word body in the packed form it is held in when that holds all of it.
    void wordPicturesKeepTheirPixels_data()
    {
        QTest::addColumn<QImage>("picture");
        QTest::addColumn<int>("format");
        // Two colours fit easily into the 256 entries of an indexed picture.
        QImage few(40, 30, QImage::Format_RGB32);
        few.fill(QColor(30, 60, 90));
        few.setPixel(3, 4, qRgb(250, 0, 0));
        // 1000 pixels of noise have too many colours for a palette, and ten transparent ones in
        // column 45 rule out the 24-bit form, which has no alpha. A strip as small as this must be
        // enough to keep the picture as it is.
        QImage bar = noise(QSize(50, 20), false);
        for (int y = 5; y < 15; ++y)
            bar.setPixel(45, y, qRgba(0, 0, 0, 0));
        QTest::newRow("few colours: indexed") << few << int(QImage::Format_Indexed8);
        QTest::newRow("opaque, many colours: 24-bit") << noise(QSize(50, 20), false) << int(QImage::Format_RGB888);
        QTest::newRow("translucent part: as it is") << bar << int(QImage::Format_ARGB32);
        // Only 63 pixels, so the number of colours would allow a palette; the translucency
        // decides.
        QTest::newRow("translucent everywhere: as it is") << noise(QSize(9, 7), true) << int(QImage::Format_ARGB32);
    }

    void wordPicturesKeepTheirPixels()
    {
        QFETCH(QImage, picture);
        QFETCH(int, format);
        // The item stands alone, without a view, and is handed over by address, so it has to
        // outlive the wordContent call.
        PdfVImageWidget item(QRectF(0, 0, 300, 200), 100, 10, 50, 50);
        item.setPicture(PackedImage(picture));
        const PdfWordContent content = PdfPageOutput::wordContent({ &item }, 100);
        QCOMPARE(kinds(content), QList<Kind> { Kind::ImageTable });
        const QImage word = content.first().images.first().image;
        QCOMPARE(int(word.format()), format);
        // QImage treats pictures of different formats as unequal, so both sides are brought to
        // ARGB32 to compare the pixels themselves.
        QCOMPARE(word.convertToFormat(QImage::Format_ARGB32), picture.convertToFormat(QImage::Format_ARGB32));
    }

    void tableAlignment_data()
    {
        // code is the table's own alignment setting and flag the Qt alignment value in the Word
        // block: 1 is left, 2 is right. Codes 0 and 5 lead to the same flag.
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("flag");
        QTest::newRow("left") << 0 << 1;
        QTest::newRow("right") << 1 << 2;
        QTest::newRow("centred") << 2 << 132;
        QTest::newRow("centred on the page, left in Word") << 5 << 1;
    }

    void tableAlignment()
    {
        QFETCH(int, code);
        QFETCH(int, flag);
        PdfGraphicsView view(100, 1.27, 1.27, 1.27, 1.27);
        // A free table is built without a data source. It has no heading block in front, so the
        // first block is the table itself.
        view.addComponent(9);
        dynamic_cast<PdfNormalTableWidget *>(view.items().first())->setAlignType(code);
        QCOMPARE(view.wordContent().first().alignment, flag);
    }
};

// The graphics views need a running QApplication, which QTEST_MAIN creates before the cases start.
QTEST_MAIN(TestPdfPageOutput)
#include "tst_pdfpageoutput.moc"
