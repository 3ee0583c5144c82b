/*
 * Builds report components on a page from their numeric codes and checks where they land, what
 * they take from the data source and what is passed on when they do not fit. A case fills a
 * PdfDataSource, hands it to a PdfGraphicsView before adding anything, calls addComponent and then
 * reads items() or the records carried by readjustFordown. The expected numbers share one layout:
 * the flow starts at (41, 51), is 745 wide and ends at y = 1119. Captioned tables are 24 * (rows +
 * 1) + 14 high, their heading counted among the rows.
 */
#include "pdfpagefixtures.h"

#include "pdf/pdfchartitems.h"
#include "pdf/pdfcomponentfill.h"
#include "pdf/pdffooterwidget.h"
#include "pdf/pdfheaderwidget.h"
#include "pdf/pdfinfotableitems.h"
#include "pdf/pdfnormaltablewidget.h"
#include "pdf/pdfstattableitems.h"
#include "pdf/pdftextwidget.h"
#include "reportitems/pdfimageitem.h"
#include "reportitems/pdftitleitem.h"

#include <QSignalSpy>
#include <QtTest>

using namespace PdfPageFixtures;
using namespace PdfComponentType;

namespace {

// A picture record of a chosen size, used to take up a known part of the page. Its position stays
// at the origin because the page places appended records at its own cursor.
PdfComponentInfo picture(double w, double h)
{
    PdfComponentInfo record;
    record.type = VImage;
    record.rect = QRectF(0, 0, w, h);
    return record;
}

// The content of a record as text, for comparing two records apart from geometry.
QString summary(const PdfComponentInfo &r)
{
    // The rectangle is left out, and the picture counts by its width alone. Joining everything
    // into one string lets a single QCOMPARE cover the record and print both sides on a mismatch.
    QStringList parts { QString::number(r.type),
                        r.reporter,
                        r.company,
                        r.title,
                        r.reviewer,
                        r.date,
                        r.caption,
                        QString::number(r.displayMode),
                        r.rowNames.join(QLatin1Char(',')),
                        QString::number(r.rowCount),
                        QString::number(r.columnCount),
                        r.textTitle,
                        r.text,
                        r.chartNames.join(QLatin1Char(',')),
                        QString::number(r.chartIndex),
                        QString::number(r.colorType),
                        QString::number(r.alignType),
                        QString::number(r.picture.size().width()) };
    for (bool flag : r.showFlags + r.rowFlags)
        parts.append(flag ? QStringLiteral("1") : QStringLiteral("0"));
    // Shading and colour join the cell's text, so a cell that keeps its wording but loses its look
    // still differs.
    for (const PdfTableCell &cell : r.cells)
        parts.append(cell.text + (cell.shaded ? QStringLiteral("*") : QString()) + cell.color.name());
    return parts.join(QLatin1Char('|'));
}

// Turns a built item back into a record. Type and size are set here and componentInfoOf adds the
// content; the position is reset to the origin, as in the records that readjustFordown carries.
PdfComponentInfo recordOf(const PdfProxyWidget *item)
{
    PdfComponentInfo record;
    record.type = item->itemType();
    record.rect = QRectF(QPointF(0, 0), item->geometry().size());
    componentInfoOf(item, record);
    return record;
}

// Gives null when the last item is of another class. The page must hold an item, because last()
// needs an element.
template<class Item> Item *last(PdfGraphicsView &view)
{
    return dynamic_cast<Item *>(view.items().last());
}

} // namespace

class TestPdfPageCatalogue : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Test mode sends QStandardPaths to separate locations, which keeps a run away from the
        // user's real files.
        QStandardPaths::setTestModeEnabled(true);
        // QSignalSpy stores arguments as QVariant, so the record list type has to be registered
        // before a spy watches readjustFordown.
        registerPdfComponentMetaTypes();
    }

    void emptyPageSequence()
    {
        PdfDataSource source;
        fillSource(source, 2);
        PdfGraphicsView view(100, 1.27, 1.27, 1.27, 1.27);
        view.setDataSource(&source);
        for (int code : { 1, 2, 3, 10 })
            view.addComponent(code);
        // The title takes a full row, 51 + 73 = 124. Two 372-wide pictures then fit side by side,
        // 413 + 372 = 785 against a right edge of 41 + 745 = 786, and the histogram wraps to 124 +
        // 324 = 448.
        QList<QRectF> placed;
        for (const PdfProxyWidget *item : view.items())
            placed.append(item->geometry());
        QCOMPARE(placed,
                 (QList<QRectF> {
                     { 41, 51, 745, 73 }, { 41, 124, 372, 324 }, { 413, 124, 372, 324 }, { 41, 448, 372, 324 } }));
        QCOMPARE(last<PdfHistogramWidget>(view)->toolNames(), source.toolNames());
        QCOMPARE(dynamic_cast<PdfIrImageWidget *>(view.items().at(1))->caption(), QStringLiteral("IR_0001.jpg"));
    }

    void sizes_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QSize>("size");
        QTest::newRow("header") << 0 << QSize(745, 44);
        // Captioned tables follow the row formula: 2 rows of parameters give 24 * 3 + 14 = 86, 3
        // rows of information give 110 and 5 rows of tools give 158.
        QTest::newRow("parameters") << 4 << QSize(745, 86);
        QTest::newRow("information") << 5 << QSize(745, 110);
        QTest::newRow("3 tools") << 6 << QSize(745, 158);
        QTest::newRow("free table") << 9 << QSize(745, 52);
        QTest::newRow("text") << 12 << QSize(745, 72);
        QTest::newRow("footer") << 14 << QSize(745, 34);
    }

    void sizes()
    {
        QFETCH(int, code);
        QFETCH(QSize, size);
        PdfDataSource source;
        fillSource(source, 2); // R1, R2 and L1
        source.setDeviceType(13);
        PdfGraphicsView view(100, 1.27, 1.27, 1.27, 1.27);
        view.setDataSource(&source);
        view.addComponent(code);
        QCOMPARE(view.items().size(), 1);
        QCOMPARE(view.items().first()->geometry().size().toSize(), size);
        // Five rows are the heading, the whole image G and the three tool names.
        if (code == 6)
            QCOMPARE(last<PdfToolTableWidget>(view)->rowCount(), 5);
    }

    void titleOnePixelOver()
    {
        PdfDataSource source;
        PdfGraphicsView view(100, 1.27, 1.27, 1.27, 1.27);
        view.setDataSource(&source);
        // The picture ends at 51 + 996 = 1047, so the title's 73 pixels would reach 1120, one past
        // the end of the flow.
        view.appendComponents({ picture(745, 996) });
        QSignalSpy down(&view, &PdfGraphicsView::readjustFordown);
        view.addComponent(1);
        QCOMPARE(down.count(), 1);
        const PdfMoveComponetsInfo sent = down.first().first().value<PdfMoveComponetsInfo>();
        QCOMPARE(sent.size(), 1);
        QCOMPARE(sent.first().type, int(MainTitle));
        QCOMPARE(sent.first().rect, QRectF(0, 0, 745, 73));
        QCOMPARE(sent.first().title, QStringLiteral("电气设备红外检查分析报告"));
        // Sending the title on must leave the cursor where the picture put it: 41 + 745 = 786
        // across, still on the row at 51.
        QCOMPARE(QPoint(view.cursorX(), view.cursorY()), QPoint(786, 51));
        QCOMPARE(view.rowHeight(), 996);
        QCOMPARE(view.items().size(), 1);
    }

    void nothingBuilt()
    {
        PdfDataSource source;
        // No tools, pairs or meters, and no visible picture.
        fillSource(source, 0, 0, 0, false);
        PdfGraphicsView view(100, 1.27, 1.27, 1.27, 1.27);
        view.setDataSource(&source);
        QSignalSpy down(&view, &PdfGraphicsView::readjustFordown);
        QSignalSpy up(&view, &PdfGraphicsView::readjustForup);
        // With this source none of these codes yields an item, and asking for one must leave the
        // page empty without sending a record.
        for (int code : { 3, 7, 8, 13, 15, 16, -1 })
            view.addComponent(code);
        QCOMPARE(view.items().size(), 0);
        view.addComponent(2);
        // Without a visible picture the infrared one shows infrared only.
        QCOMPARE(last<PdfIrImageWidget>(view)->displayMode(), -1);
        // Inserting after a selected item takes a different route from appending, so a component
        // that comes to nothing is tried there too.
        view.items().first()->setSelected(true);
        view.addComponent(3);
        // Gives queued work time to run, so that a readjust signal sent late would still be
        // counted.
        QTest::qWait(20);
        QCOMPARE(view.items().size(), 1);
        QCOMPARE(up.count(), 0);
        QCOMPARE(down.count(), 0);
        PdfComponentInfo unknown;
        unknown.type = 1008;
        QVERIFY(!view.createComponent(unknown));
        QVERIFY(!view.createComponent(PdfComponentInfo()));
    }

    void roundTrip_data()
    {
        QTest::addColumn<int>("code");
        for (int code : { 0, 1, 2, 3, 4, 5, 6, 7, 9, 10, 11, 12, 14, 15 })
            QTest::newRow(qPrintable(QString::number(code))) << code;
    }

    void roundTrip()
    {
        QFETCH(int, code);
        PdfDataSource source;
        fillSource(source, 3);
        PdfGraphicsView from(100, 1.27, 1.27, 1.27, 1.27);
        // The second page receives the record as if the item had moved there. Both pages share the
        // source, so a difference must come from the way through the record.
        PdfGraphicsView to(100, 1.27, 1.27, 1.27, 1.27);
        from.setDataSource(&source);
        to.setDataSource(&source);
        from.addComponent(code);
        PdfProxyWidget *item = from.items().last();
        // The casts pick out the settings that a kind has. Changing them makes sure that values
        // set on the item travel along with those filled from the source.
        if (auto *picture = dynamic_cast<PdfImageItem *>(item))
            picture->setDisplayMode(2);
        if (auto *text = dynamic_cast<PdfTextWidget *>(item)) {
            text->setTitle(QStringLiteral("caption"));
            text->setText(QStringLiteral("body"));
        }
        if (auto *table = dynamic_cast<PdfTableItem *>(item)) {
            table->setColorType(2);
            table->setAlignType(1);
        }
        const PdfComponentInfo record = recordOf(item);
        to.appendComponents({ record });
        QCOMPARE(to.items().size(), 1);
        // Items are told apart by name, so the copy must get its own instead of inheriting one.
        QVERIFY(to.items().first()->itemName() != item->itemName());
        // Reading the copy back closes the loop: a summarised field that is written to the record
        // but not restored from it differs here.
        QCOMPARE(summary(recordOf(to.items().first())), summary(record));
    }

    void refreshKeepsTextsAndRenews()
    {
        PdfDataSource source;
        fillSource(source, 3);
        PageStack stack(&source);
        PdfGraphicsView *view = stack.view(0);
        for (int code : { 0, 1, 2, 6, 12 })
            view->addComponent(code);
        auto *tools = dynamic_cast<PdfToolTableWidget *>(view->items().at(3));
        // Hides one row, to see that refreshing with a new set of tools starts the row flags
        // afresh.
        tools->setRowFlag(1, false);
        dynamic_cast<PdfTitleItem *>(view->items().at(1))->setTitle(QStringLiteral("Typed title"));
        dynamic_cast<PdfTextWidget *>(view->items().at(4))->setText(QStringLiteral("typed"));
        // Pending thumbnails are delivered first, so the count taken next is a settled base.
        flush();
        const int thumbnails = stack.thumbnailCounts.value(QStringLiteral("page0"));

        // Both the tool list and the infrared picture change, so the refresh has to tell data of
        // the source from texts typed on the page.
        fillSource(source, 5);
        QImage ir(160, 120, QImage::Format_RGB888);
        ir.fill(QColor(0, 200, 0));
        source.setIrImage(ir);
        view->refreshComponents();
        flush();
        // Five refreshed items must cost one thumbnail between them.
        QCOMPARE(stack.thumbnailCounts.value(QStringLiteral("page0")), thumbnails + 1);
        QCOMPARE(view->mainTitleText(), QStringLiteral("Typed title"));
        QCOMPARE(dynamic_cast<PdfTextWidget *>(view->items().at(4))->text(), QStringLiteral("typed"));
        const QImage shown = dynamic_cast<PdfIrImageWidget *>(view->items().at(2))->image();
        QCOMPARE(shown.pixelColor(80, 60), QColor(0, 200, 0));
        tools = dynamic_cast<PdfToolTableWidget *>(view->items().at(3));
        // G, R1 to R5 and L1: every row shown again.
        QCOMPARE(tools->rowCount(), 8);
        // rowCount() includes the heading and shownCount() does not. The height is 24 * 9 + 14 =
        // 230.
        QCOMPARE(tools->shownCount(), 7);
        QCOMPARE(tools->geometry().height(), 24.0 * 9 + 14);
        // The text below follows the grown table.
        QCOMPARE(view->items().at(4)->geometry().y(), tools->geometry().bottom());
    }

    void paramColumns_data()
    {
        QTest::addColumn<int>("deviceType");
        QTest::addColumn<QStringList>("captions");
        QTest::newRow("family C") << 13
                                  << QStringList { QStringLiteral("发射率"), QStringLiteral("反射温度"),
                                                   QStringLiteral("环境温度"), QStringLiteral("相对湿度"),
                                                   QStringLiteral("目标距离") };
        QTest::newRow("family A") << 16
                                  << QStringList { QStringLiteral("发射率"), QStringLiteral("反射温度"),
                                                   QStringLiteral("相对湿度"), QStringLiteral("目标距离") };
        QTest::newRow("family S") << 19 << QStringList { QStringLiteral("发射率") };
        // For -1 paramColumns sets no device type at all, and the table then shows all seven
        // columns.
        QTest::newRow("no type") << -1 << QStringList { QStringLiteral("发射率"),    QStringLiteral("反射温度"),
                                                        QStringLiteral("环境温度"),  QStringLiteral("相对湿度"),
                                                        QStringLiteral("目标距离"),  QStringLiteral("露点温度"),
                                                        QStringLiteral("大气透过率") };
    }

    void paramColumns()
    {
        QFETCH(int, deviceType);
        QFETCH(QStringList, captions);
        PdfDataSource source;
        if (deviceType >= 0)
            source.setDeviceType(deviceType);
        PdfGraphicsView view(100, 1.27, 1.27, 1.27, 1.27);
        view.setDataSource(&source);
        view.addComponent(4);
        auto *table = last<PdfGParamTableWidget>(view);
        QCOMPARE(table->columnCount(), captions.size());
        QCOMPARE(table->rowCount(), 2);
        // tableTexts() runs row by row: the first columnCount() cells are the shaded headings, and
        // the cell at index columnCount() opens the value row.
        QStringList shown;
        for (int i = 0; i < table->columnCount(); ++i)
            shown.append(table->tableTexts().at(i).text);
        QCOMPARE(shown, captions);
        QCOMPARE(table->tableTexts().at(0).shaded, true);
        QCOMPARE(table->tableTexts().at(table->columnCount()).shaded, false);
    }

    void infoRefillSevenFields()
    {
        PdfDataSource source;
        PdfGraphicsView view(100, 1.27, 1.27, 1.27, 1.27);
        view.setDataSource(&source);
        view.addComponent(5);
        auto *info = last<PdfImageInfoTableWidget>(view);
        QCOMPARE(info->tableTexts().at(2).text, QStringLiteral("序列号"));
        // A seventh field switched on by hand must survive the refresh, unlike the hidden row of
        // the tool table in refreshKeepsTextsAndRenews.
        info->setRowFlag(6, true);
        view.refreshComponents();
        QCOMPARE(info->rowCount(), 4);
        // Two fields share a row, each with a caption and a value cell, so the fourth row starts
        // at cell 12. Seven fields leave its second half blank: cell 14 keeps the shading of a
        // caption, cell 15 is the empty value.
        const PdfTableCells cells = info->tableTexts();
        QCOMPARE(cells.at(12).text, QStringLiteral("最高温"));
        QCOMPARE(cells.at(14).text, QString());
        QCOMPARE(cells.at(14).shaded, true);
        QCOMPARE(cells.at(15).text, QString());
        QCOMPARE(info->geometry().height(), 24.0 * 5 + 14);
    }

    void splitOnAdd_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("firstHeight");
        QTest::addColumn<int>("keptRows");
        QTest::addColumn<int>("keptHeight");
        QTest::addColumn<int>("sentNames");
        QTest::addColumn<int>("sentHeight");
        // k is the number of names that stay. The table starts at 51 + 749 + 100 = 900, which
        // leaves 219 pixels: six names need 24 * 8 + 14 = 206, a seventh would need 230. Of G and
        // 20 tools 15 move on, with a caption and heading of their own: 24 * 17 + 14 = 422.
        QTest::newRow("20 tools, k = 6") << 6 << 749 << 7 << 206 << 15 << 422;
        QTest::newRow("20 pairs, k = 6") << 7 << 749 << 7 << 206 << 14 << 398;
        // From 1010 on 109 pixels are left. The heading and G take 86; one more row would take
        // 110.
        QTest::newRow("k = 1 keeps the whole image only") << 6 << 859 << 2 << 86 << 20 << 542;
        // Here 68 pixels remain, less than the 86 for a heading and one name. No bare heading
        // stays behind; the table moves on whole.
        QTest::newRow("k = 0 sends everything") << 6 << 900 << 0 << 0 << 21 << 566;
    }

    void splitOnAdd()
    {
        QFETCH(int, code);
        QFETCH(int, firstHeight);
        QFETCH(int, keptRows);
        QFETCH(int, keptHeight);
        QFETCH(int, sentNames);
        QFETCH(int, sentHeight);
        PdfDataSource source;
        fillSource(source, 21, 20);
        // Cut to 20 tools, which makes 21 names together with G.
        source.setToolNames(source.toolNames().mid(0, 20));
        PdfGraphicsView view(100, 1.27, 1.27, 1.27, 1.27);
        view.setDataSource(&source);
        // Cursor y = 51 + firstHeight, current row 100 high.
        view.appendComponents({ picture(745, firstHeight), picture(372, 100) });
        QCOMPARE(view.rowHeight(), 100);
        QSignalSpy down(&view, &PdfGraphicsView::readjustFordown);
        view.addComponent(code);
        QCOMPARE(down.count(), 1);
        const PdfComponentInfo sent = down.first().first().value<PdfMoveComponetsInfo>().first();
        QCOMPARE(sent.rowNames.size(), sentNames);
        QCOMPARE(int(sent.rect.height()), sentHeight);
        // The part sent on repeats the shaded heading. Its cells therefore cover one row more than
        // rowNames, which lists the names alone.
        QCOMPARE(sent.cells.mid(0, 4).first().text, QStringLiteral("区域"));
        QVERIFY(sent.cells.first().shaded);
        QCOMPARE(sent.cells.size(), 4 * (sentNames + 1));
        QCOMPARE(view.items().size(), keptRows ? 3 : 2);
        if (!keptRows)
            return;
        auto *kept = dynamic_cast<PdfNamedRowsTableItem *>(view.items().last());
        QCOMPARE(kept->rowCount(), keptRows);
        QCOMPARE(int(kept->geometry().height()), keptHeight);
        QCOMPARE(kept->geometry().topLeft(), QPointF(41, 51 + firstHeight + 100));
        // The tool table leads with G, which toolNames() does not contain; the pair table has no
        // such row.
        const QStringList all
            = code == 6 ? QStringList { QStringLiteral("G") } + source.toolNames() : source.diffNames();
        // Kept and sent names joined must give the full list, so no name is lost, doubled or
        // reordered at the break.
        QCOMPARE(kept->rowNames() + sent.rowNames, all);
        QVERIFY(sent.continuation);
    }

    void meterValues()
    {
        PdfDataSource source;
        fillSource(source, 1, 0, 2);
        PdfGraphicsView view(100, 1.27, 1.27, 1.27, 1.27);
        view.setDataSource(&source);
        view.addComponent(15);
        auto *meter = last<PdfMeterTableWidget>(view);
        // The heading and two meters make three rows.
        QCOMPARE(meter->geometry().size(), QSizeF(745, 24 * 4 + 14));
        QCOMPARE(meter->tableTexts().at(3).text, QStringLiteral("1/2/3"));
        // The meter table reports no row names, unlike the two tables that splitOnAdd divides by
        // name.
        QVERIFY(meter->rowNames().isEmpty());
    }

    void insertAfterSelected()
    {
        PdfDataSource source;
        fillSource(source, 3);
        PageStack stack(&source);
        PdfGraphicsView *view = stack.view(0);
        view->addComponent(1);
        view->addComponent(12);
        // The title stays selected, so both additions go directly below it. The tool table, added
        // second, ends up above the meter table, and the text is pushed to the end.
        view->items().first()->setSelected(true);
        view->addComponent(15);
        view->addComponent(6);
        QCOMPARE(view->items().size(), 4);
        QCOMPARE(view->items().at(1)->itemType(), int(ToolTable));
        QCOMPARE(view->items().at(2)->itemType(), int(MeterTable));
        QCOMPARE(view->items().at(1)->geometry().topLeft(), QPointF(41, 124));
        // Built whole: the heading, G, R1 to R3 and L1.
        QCOMPARE(dynamic_cast<PdfTableItem *>(view->items().at(1))->rowCount(), 6);
    }
};

// The test class is declared in a source file, so the moc file has to be included after it for the
// meta-object code to be built.
QTEST_MAIN(TestPdfPageCatalogue)
#include "tst_pdfpagecatalogue.moc"
