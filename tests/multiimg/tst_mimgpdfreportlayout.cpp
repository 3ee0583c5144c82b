/*
 * Pins the geometry of the report pages in whole pixels. Dialogs and single pages are filled with
 * fixture series, and the position, size, page and kind of each placed item are compared with
 * expected lists, so a change in one height shows up in everything that follows it. Other slots
 * read the table cells, the title text, the selection and the preview size. The slots share one
 * settings object, so a unit or title that a slot sets stays set for the slots after it unless it
 * is put back.
 */
#include "../support/ownsettings.h"
#include "mimgreportfixtures.h"

#include "multiimg/exportmimgpdfdialog.h"
#include "multiimg/mimgpdfgraphicsview.h"
#include "reportitems/mimgpdfitems.h"
#include "reportitems/pdfdimensionitem.h"

#include <QGraphicsScene>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// One page item reduced to what the layout tests compare: page index from 0, item kind and rounded
// rectangle in page coordinates.
struct Placed {
    int page;
    int kind;
    QRect rect;
};

// Lists the items page by page in the order each page holds them, so an expected list has to
// follow the same order.
QVector<Placed> layoutOf(const ExportMimgPdfDialog &dialog)
{
    QVector<Placed> placed;
    for (int p = 0; p < dialog.pages().size(); ++p) {
        for (const auto &entry : dialog.pages().at(p)->items())
            placed.append({ p, entry.second->itemType(), entry.second->geometry().toRect() });
    }
    return placed;
}

// Turns a layout into one line of text such as "0:3 (41,564,745,182)", page and kind first, then
// x, y, width and height. Comparing strings makes a failing test print both layouts instead of
// only saying that they differ.
QString describe(const QVector<Placed> &list)
{
    QStringList lines;
    for (const Placed &p : list)
        lines << QStringLiteral("%1:%2 (%3,%4,%5,%6)")
                     .arg(p.page)
                     .arg(p.kind)
                     .arg(p.rect.x())
                     .arg(p.rect.y())
                     .arg(p.rect.width())
                     .arg(p.rect.height());
    return lines.join(QLatin1Char(' '));
}

} // namespace

// QTest::addColumn and QFETCH need the vector type to be known to the metatype system, and the
// macro has to stand at global scope.
Q_DECLARE_METATYPE(QVector<Placed>)

class TestMImgPdfReportLayout : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        // The pictures are written into this directory and used by later slots, so a failure here
        // has to stop the whole run.
        QVERIFY(m_dir.isValid());
        m_pictures = MImgReportFixtures::pictures(m_dir.path());
        // A fixed starting unit keeps the cell texts independent of whatever default the settings
        // would supply.
        m_own.settings.setTempUnit(QStringLiteral("℃"));
    }

    // The flow area is 10 pixels wider than the margins on both sides: it starts at 41 = 51 - 10
    // and ends at 786 = 827 - 51 + 10. Vertically it keeps to the margins, from 51 to 1119 = 1170
    // - 51.
    void pageGeometry()
    {
        MImgPdfGraphicsView page(ReportSettings(m_own.settings), UnitSettings(m_own.settings), 100, 1.27, 1.27, 1.27,
                                 1.27);
        const PdfPageGeometry &g = page.geometryInfo();
        QCOMPARE(page.sceneRect(), QRectF(0, 0, 827, 1170));
        QCOMPARE(g.leftMargin, 51);
        QCOMPARE(g.topMargin, 51);
        QCOMPARE(g.flowArea, QRectF(41, 51, 745, 1068));
        QCOMPARE(g.flowBottom, 1119);
        QCOMPARE(g.flowRight, 786);
        QCOMPARE(page.tableHead(), 62);
        QCOMPARE(page.titleHeight(), 71);
        // The marks are found by type in the scene, in ascending stacking order, and the expected
        // list relies on that order.
        QVector<QRect> marks;
        for (QGraphicsItem *item : page.scene()->items(Qt::AscendingOrder)) {
            if (auto *mark = dynamic_cast<PdfDimensionItem *>(item))
                marks.append(mark->rect().toRect());
        }
        // Each 24 pixel mark touches the margin corner from outside: 27 + 24 = 51 at the left and
        // top, 776 = 827 - 51 at the right and 1119 at the bottom.
        QCOMPARE(marks,
                 (QVector<QRect> { QRect(27, 27, 24, 24), QRect(776, 27, 24, 24), QRect(27, 1119, 24, 24),
                                   QRect(776, 1119, 24, 24) }));
        // The marks are scene items but not page items, so they never print.
        QVERIFY(page.items().isEmpty());
    }

    // The chart is 330 high and grows by 30 for every started group of six series. Six series
    // still need one group and give 360, while the seventh opens a second group and gives 390.
    void chartHeights_data()
    {
        QTest::addColumn<int>("series");
        QTest::addColumn<int>("height");
        QTest::newRow("0") << 0 << 330;
        QTest::newRow("5") << 5 << 360;
        QTest::newRow("6") << 6 << 360;
        QTest::newRow("7") << 7 << 390;
        QTest::newRow("12") << 12 << 390;
    }
    void chartHeights()
    {
        QFETCH(int, series);
        QFETCH(int, height);
        MImgPdfGraphicsView page(ReportSettings(m_own.settings), UnitSettings(m_own.settings), 100, 1.27, 1.27, 1.27,
                                 1.27);
        QCOMPARE(page.chartHeight(series), height);
    }

    // Items are stacked downwards from y 51 and an item that would pass the flow bottom at 1119
    // goes to the next page. Only the tool table is split between rows; its part is 62 high for
    // the head plus 24 for each tool. The pictures share one line, each 372 wide, half of 745
    // rounded down.
    void layoutChains_data()
    {
        QTest::addColumn<int>("seriesCount");
        QTest::addColumn<QVector<Placed>>("expected");
        // The table is 62 + 5 * 24 = 182 high and the note ends at 746 + 128 = 874. Pictures of
        // 292 would reach 1166, past 1119, so both open page 1.
        QTest::newRow("5 series") << 5
                                  << QVector<Placed> { { 0, 0, { 41, 51, 745, 71 } },   { 0, 1, { 41, 122, 745, 82 } },
                                                       { 0, 4, { 41, 204, 745, 360 } }, { 0, 3, { 41, 564, 745, 182 } },
                                                       { 0, 5, { 41, 746, 745, 128 } }, { 1, 2, { 41, 51, 372, 292 } },
                                                       { 1, 2, { 413, 51, 372, 292 } } };
        // Below the chart the table starts at 834 and has room for 9 tools, ending at 1112; a
        // tenth would end at 1136. A full page takes 41 tools, 62 + 41 * 24 = 1046, and the last
        // 10 give 302 on page 2.
        QTest::newRow("60 series") << 60
                                   << QVector<Placed> {
                                          { 0, 0, { 41, 51, 745, 71 } },   { 0, 1, { 41, 122, 745, 82 } },
                                          { 0, 4, { 41, 204, 745, 630 } }, { 0, 3, { 41, 834, 745, 278 } },
                                          { 1, 3, { 41, 51, 745, 1046 } }, { 2, 3, { 41, 51, 745, 302 } },
                                          { 2, 5, { 41, 353, 745, 128 } }, { 2, 2, { 41, 481, 372, 292 } },
                                          { 2, 2, { 413, 481, 372, 292 } }
                                      };
        // The note alone moves on; the pictures land below the height reserved for it.
        QTest::newRow("48 series") << 48
                                   << QVector<Placed> {
                                          { 0, 0, { 41, 51, 745, 71 } },   { 0, 1, { 41, 122, 745, 82 } },
                                          { 0, 4, { 41, 204, 745, 570 } }, { 0, 3, { 41, 774, 745, 326 } },
                                          { 1, 3, { 41, 51, 745, 950 } },  { 2, 5, { 41, 51, 745, 128 } },
                                          { 2, 2, { 41, 179, 372, 292 } }, { 2, 2, { 413, 179, 372, 292 } }
                                      };
        // The chart already reaches past the flow bottom: the whole table moves.
        QTest::newRow("120 series") << 120
                                    << QVector<Placed> {
                                           { 0, 0, { 41, 51, 745, 71 } },   { 0, 1, { 41, 122, 745, 82 } },
                                           { 0, 4, { 41, 204, 745, 930 } }, { 1, 3, { 41, 51, 745, 1046 } },
                                           { 2, 3, { 41, 51, 745, 1046 } }, { 3, 3, { 41, 51, 745, 974 } },
                                           { 4, 5, { 41, 51, 745, 128 } },  { 4, 2, { 41, 179, 372, 292 } },
                                           { 4, 2, { 413, 179, 372, 292 } }
                                       };
    }
    // For 48 series the table splits into 11 and 37 tools and ends at 1001 on page 1, where a note
    // of 128 would reach 1129. For 120 series the chart ends at 204 + 930 = 1134, so the table
    // starts on page 1 with parts of 41, 41 and 38 tools.
    void layoutChains()
    {
        QFETCH(int, seriesCount);
        QFETCH(QVector<Placed>, expected);
        const QVector<MImgChartSeries> series = MImgReportFixtures::series(seriesCount);
        ExportMimgPdfDialog dialog(settings(), 1.0);
        dialog.setData(&series, QStringLiteral("note"), m_pictures);
        QCOMPARE(describe(layoutOf(dialog)), describe(expected));
        // The note keeps the height its frame was given, on screen too.
        for (const auto *page : dialog.pages()) {
            for (const auto &entry : page->items()) {
                if (entry.second->itemType() == MImgPdfNoteKind)
                    QCOMPARE(entry.second->widget()->height(), 128);
            }
        }
    }

    // Checks the content of the split that the layout test measures: every part repeats the shaded
    // head row and goes on with the tool after the last one of the part before.
    void splitTablesCarryTheirTools()
    {
        const QVector<MImgChartSeries> series = MImgReportFixtures::series(60);
        ExportMimgPdfDialog dialog(settings(), 1.0);
        // An empty note and no pictures leave the table as the last content, and 60 tools still
        // take three pages.
        dialog.setData(&series, QString(), {});
        QCOMPARE(dialog.pages().size(), 3);
        QStringList firstNames;
        QVector<int> ends;
        for (const auto *page : dialog.pages()) {
            for (const auto &entry : page->items()) {
                // The kind has to be checked before the static_cast below, because the items come
                // as base class pointers.
                if (entry.second->itemType() != MImgPdfToolTableKind)
                    continue;
                auto *table = static_cast<MImgPdfToolTableWidget *>(entry.second);
                const PdfTableCells cells = table->tableTexts();
                QCOMPARE(cells.at(0).text, QStringLiteral("测温目标"));
                QVERIFY(cells.at(0).shaded);
                // The head row fills cells 0 to 3, so cell 4 is the name of the first tool in this
                // part.
                firstNames << cells.at(4).text;
                ends << table->toolEndIndex();
            }
        }
        // The parts hold 9, 41 and 10 tools, so they start with T1, T10 and T51.
        QCOMPARE(firstNames, (QStringList { QStringLiteral("T1"), QStringLiteral("T10"), QStringLiteral("T51") }));
        // The first part keeps the constructed end index; page 2 ends after 41 more tools.
        QCOMPARE(ends, (QVector<int> { 0, 50, 0 }));
    }

    // Covers the unit shown in the cells and the values that have no sensible temperature.
    void fahrenheitCells()
    {
        m_own.settings.setTempUnit(QStringLiteral("℉"));
        QVector<MImgChartSeries> series = MImgReportFixtures::series(2);
        // NaN, -1000 and 10000 all stand for a missing value and must come out as two dashes.
        series[1].maximum = std::numeric_limits<double>::quiet_NaN();
        series[1].minimum = -1000;
        series[1].average = 10000;
        MImgPdfGraphicsView page(ReportSettings(m_own.settings), UnitSettings(m_own.settings), 100, 1.27, 1.27, 1.27,
                                 1.27);
        // The unit goes back before anything can fail and end the slot early, so later slots see ℃
        // again. The page must still print ℉, as it was built while that unit was set.
        m_own.settings.setTempUnit(QStringLiteral("℃"));
        page.setDataSource(&series);
        page.addComponent(MImgPdfToolTableKind, QString());
        QCOMPARE(page.items().size(), 1);
        const PdfTableCells cells = static_cast<MImgPdfToolTableWidget *>(page.items().first().second)->tableTexts();
        // Four head cells and four cells for each of the two series; cells 9 to 11 are the three
        // values of the second one.
        QCOMPARE(cells.size(), 12);
        QCOMPARE(cells.at(5).text, QStringLiteral("40.0℉"));
        for (int i = 9; i < 12; ++i)
            QCOMPARE(cells.at(i).text, QStringLiteral("--"));
    }

    void titleTextFollowsTheEditedLine()
    {
        m_own.settings.setReportTitle(QStringLiteral("Boiler"));
        MImgPdfGraphicsView page(ReportSettings(m_own.settings), UnitSettings(m_own.settings), 100, 1.27, 1.27, 1.27,
                                 1.27);
        // Without a title item there is no text to report, even though the settings already hold a
        // title.
        QVERIFY(page.titleText().isEmpty());
        page.addComponent(MImgPdfTitleKind, QString());
        QCOMPARE(page.titleText(), QStringLiteral("Boiler"));
        // The edit goes into the widget only, so the page has to read its title from there and not
        // from the settings.
        static_cast<MImgPdfTitleWidget *>(page.items().first().second)->setTitle(QStringLiteral("Pump"));
        QCOMPARE(page.titleText(), QStringLiteral("Pump"));
    }

    void pressOnThePageClearsTheSelection()
    {
        MImgPdfGraphicsView page(ReportSettings(m_own.settings), UnitSettings(m_own.settings), 100, 1.27, 1.27, 1.27,
                                 1.27);
        page.addComponent(MImgPdfTitleKind, QString());
        page.resize(900, 1200);
        page.show();
        // Mouse events need a shown and laid out view, otherwise the mapped positions could miss
        // the items.
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        PdfProxyWidget *title = page.items().first().second;
        // The title covers y 51 to 122, so scene y 86 hits its middle. The second click at y 900
        // lands on empty page.
        QTest::mouseClick(page.viewport(), Qt::LeftButton, {}, page.mapFromScene(QPointF(400, 86)));
        QVERIFY(title->isSelected());
        QTest::mouseClick(page.viewport(), Qt::LeftButton, {}, page.mapFromScene(QPointF(400, 900)));
        QVERIFY(!title->isSelected());
    }

    // Three pages of 1170 make 3510, and the preview needs 36 more, 3546 in all. Scale 1.5
    // multiplies the sum to 5319, and the width 827 * 1.5 = 1240.5 is cut to 1240.
    void previewMinimumSize_data()
    {
        QTest::addColumn<double>("scale");
        QTest::addColumn<QSize>("minimum");
        QTest::newRow("1.0") << 1.0 << QSize(827, 3546);
        QTest::newRow("1.5") << 1.5 << QSize(1240, 5319);
    }
    void previewMinimumSize()
    {
        QFETCH(double, scale);
        QFETCH(QSize, minimum);
        ExportMimgPdfDialog dialog(settings(), scale);
        for (int i = 0; i < 3; ++i)
            dialog.addPage();
        QCOMPARE(dialog.mainWidget()->minimumSize(), minimum);
    }

private:
    // Builds the three settings parts anew on each call, all on the shared m_own, so a dialog sees
    // what the slot has set just before.
    MImgReportSettings settings()
    {
        return { ReportSettings(m_own.settings), UnitSettings(m_own.settings), FolderSettings(m_own.settings) };
    }

    OwnSettings m_own;
    // Removes the directory with its pictures when the test object goes, so the paths in
    // m_pictures are good for all slots.
    QTemporaryDir m_dir;
    QStringList m_pictures;
};

QTEST_MAIN(TestMImgPdfReportLayout)
#include "tst_mimgpdfreportlayout.moc"
