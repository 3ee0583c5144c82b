// The recording's trend chart through its graphs' data containers, and its hover readout driven by pointer
// positions computed from the plotted points.
#include "analysis/measuringtoolchartwidget.h"
#include "measurepanels/axistag.h"
#include "measurepanels/rectgraphmanger.h"
#include "measurepanels/trendcharthover.h"
#include "measurepanels/trendchartseries.h"
#include "panelfont.h"
#include "widgets/dynamichover.h"
#include "widgets/labels.h"

#include "toolframe.h"

#include <qcustomplot.h>

#include <QAbstractButton>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QtTest>

#include <cmath>
#include <limits>
#include <memory>

namespace {

// The stamp is a whole number of seconds, so kStart / 1000.0 is exactly 1714557600. The tests add
// small millisecond offsets to it and divide by 1000.0 again to get the key that the graphs use.
constexpr qint64 kStart = 1714557600000; // 2024-05-01 10:00:00 as local wall-clock ms
// NaN serves both as an input for a missing average and, in the results, as the mark of a gap or
// of a value that was not recorded.
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

// Chooses "G" (when withGlobal) and the tools, in that order.
void choose(MeasuringToolChartWidget &chart, const QStringList &tools, bool withGlobal = true)
{
    // A QMap sorts by name, so the colours cannot carry the order of the tools. That is why
    // updateGraph gets the list as well: for R10 and R1 the map yields R1 first, the list R10.
    QMap<QString, QColor> colors;
    if (withGlobal)
        colors.insert(QStringLiteral("G"), Qt::white);
    // Each tool gets a hue 30 degrees from the one before it, so the second is drawn at hue 30. No
    // test checks these colours.
    for (int i = 0; i < tools.size(); ++i)
        colors.insert(tools.at(i), QColor::fromHsv(30 * i, 255, 255));
    chart.updateGraph(colors, tools, false);
}

// Reads the value stored at exactly this key. A missing point gives -12345.0 and not NaN, so a
// test that expects a gap (a point whose value is NaN) fails when there is no point at all.
double valueAtKey(const QCPGraph *graph, double key)
{
    // With false, findBegin gives the first point whose key is not below the one asked, without
    // stepping back to the point before it. The result may therefore lie after the key or be the
    // end.
    const auto it = graph->data()->findBegin(key, false);
    // The end test must come first, because the end iterator may not be dereferenced. The key is
    // compared exactly, which works because callers compute it by the same division by 1000.0.
    return it == graph->data()->constEnd() || it->key != key ? -12345.0 : it->value;
}

// Counts labels by their own hidden flag. isVisible() would be false for each label here, since
// the charts in the tests that use this are not shown.
int visibleLabels(const MeasuringToolChartWidget &chart)
{
    int count = 0;
    for (const TempMeasureToolNameLabel *label : chart.nameLabels())
        count += label->isHidden() ? 0 : 1;
    return count;
}

// Keeps the fractional position and presses no button, as for a pointer that merely passes over
// the plot. Callers store the event in a local first, because mouseMove takes a pointer to it.
QMouseEvent moveEvent(const QPointF &pos)
{
    return QMouseEvent(QEvent::MouseMove, pos, Qt::NoButton, Qt::NoButton, Qt::NoModifier);
}

} // namespace

// Qt Test runs the private slots in the order of declaration and pairs a slot with the one of the
// same name ending in _data. Each test builds its own chart, so no state passes between them.
// hoverChart is not a slot and is therefore not run as a test.
class TestMeasuringToolChart final : public QObject {
    Q_OBJECT
private slots:
    void sentinelsLeaveGaps();
    void repeatedKeyKeepsSecondValue();
    void updatesWithNothingChosen();
    void pointToolFollowsStatistics_data();
    void pointToolFollowsStatistics();
    void sixNameLabels();
    void clearVariants();
    void exactKeyLookups();
    void fahrenheitValues();
    void removingToolHidesOnlyItsLabel();
    void exportRequest();
    void exportPointsSnapshot();
    void sizesFollowFontAndScale();

    void hoverPicksPoint_data();
    void hoverPicksPoint();
    void hoverOpensLeftNearRightEdge();
    void hoverHeightCapped();
    void lateToolHasNoEarlierRow();
    void followLatestPointStepsAndWraps();

private:
    // A shown, extended chart with "G" and points at kStart + 0, 1000, 2000 ms.
    std::unique_ptr<MeasuringToolChartWidget> hoverChart(const QStringList &tools = {});
};

// A maximum of -1000, a minimum of 10000 and a NaN average mean that nothing was measured. Each
// must still add a point at its key, with the value NaN, so that the line breaks there instead of
// joining its neighbours.
void TestMeasuringToolChart::sentinelsLeaveGaps()
{
    MeasuringToolChartWidget chart;
    choose(chart, { QStringLiteral("R1") });
    ToolFrame frame;
    // The values go in as maximum, minimum, average, the order updateTemp uses for the whole image
    // too.
    frame.set(QStringLiteral("R1"), -1000.0f, 10000.0f, kNaN);
    chart.updateTemp(&frame.map, -1000.0f, 10000.0f, kNaN, kStart);
    const double key = kStart / 1000.0;
    const TrendChartSeries &series = chart.series();
    const RectGraphManger *r1 = series.series(QStringLiteral("R1"));
    // The three whole-image graphs and the three of the rectangle are checked alike, because the
    // whole image and the tools reach the chart through different arguments.
    for (const QCPGraph *graph : { series.globalMaxGraph(), series.globalMinGraph(), series.globalAvgGraph(),
                                   r1->maxGraph, r1->minGraph, r1->avgGraph })
        QVERIFY(std::isnan(valueAtKey(graph, key)));
    // Only the exact sentinels are gaps.
    frame.set(QStringLiteral("R1"), -999.9f, 9999.9f, 20.0f);
    // The later stamp gives these values their own key, so they cannot replace the gaps checked
    // above.
    chart.updateTemp(&frame.map, -999.9f, 9999.9f, 20.0f, kStart + 40);
    // The expected value is the float widened to double. The literal -999.9 as a double is a
    // slightly different number from what a float can hold.
    QCOMPARE(valueAtKey(r1->maxGraph, (kStart + 40) / 1000.0), double(-999.9f));
    QCOMPARE(valueAtKey(r1->minGraph, (kStart + 40) / 1000.0), double(9999.9f));
}

// Feeds two values for the same stamp to the whole image and then to a tool. Each graph must end
// with one point that holds the second value, not with two points on one key.
void TestMeasuringToolChart::repeatedKeyKeepsSecondValue()
{
    MeasuringToolChartWidget chart;
    choose(chart, { QStringLiteral("L1") });
    chart.updateGTemp(30.0f, 10.0f, 20.0f, kStart);
    chart.updateGTemp(31.0f, 11.0f, 21.0f, kStart);
    // The two calls also differ in their last argument, so the replacement is shown to hold with
    // either value of it.
    chart.updateToolTemp(QStringLiteral("L1"), 5.0f, 1.0f, 3.0f, kStart, false);
    chart.updateToolTemp(QStringLiteral("L1"), 6.0f, 2.0f, 4.0f, kStart, true);
    const TrendChartSeries &series = chart.series();
    QCOMPARE(series.globalAvgGraph()->dataCount(), 1);
    QCOMPARE(series.globalMaxGraph()->data()->at(0)->value, 31.0);
    const RectGraphManger *l1 = series.series(QStringLiteral("L1"));
    QCOMPARE(l1->avgGraph->dataCount(), 1);
    QCOMPARE(l1->avgGraph->data()->at(0)->value, 4.0);
    // Four updates came in for one stamp, two for the whole image and two for the tool, yet the
    // record of times holds it once.
    QCOMPARE(chart.recordedTimes().size(), 1);
    // The value axes grew to the points and the time axis shows the 5 s ending at the key.
    QCOMPARE(chart.plot()->xAxis->range().upper, kStart / 1000.0);
    QCOMPARE(chart.plot()->xAxis->range().size(), 5.0);
}

// Separates three things that are easy to mix up: a series that exists, a name that is chosen, and
// a stamp that is recorded. Here R1 has graphs from the start but is not chosen until late in the
// test.
void TestMeasuringToolChart::updatesWithNothingChosen()
{
    MeasuringToolChartWidget chart;
    // This creates the graphs of R1 without choosing it, which is why the data containers below
    // can be read but stay empty.
    chart.addGraphToChart(QStringLiteral("R1"), Qt::red);
    ToolFrame frame;
    frame.set(QStringLiteral("R1"), 30.0f, 20.0f, 25.0f);
    chart.updateTemp(&frame.map, 40.0f, 10.0f, 20.0f, kStart);
    // A whole frame leaves its stamp even when no graph takes a point from it. The single-tool
    // update further down does not.
    QCOMPARE(chart.recordedTimes().keys(), QList<qint64> { kStart });
    QCOMPARE(chart.series().globalAvgGraph()->dataCount(), 0);
    QCOMPARE(chart.series().series(QStringLiteral("R1"))->avgGraph->dataCount(), 0);

    // A tool that is not chosen: nothing at all, not even the time.
    choose(chart, {}, true);
    // The tool has valid values and an existing series. Being absent from the choice is the sole
    // reason that its point and its stamp are dropped.
    chart.updateToolTemp(QStringLiteral("R1"), 30.0f, 20.0f, 25.0f, kStart + 40, true);
    QCOMPARE(chart.recordedTimes().size(), 1);
    QCOMPARE(chart.series().series(QStringLiteral("R1"))->avgGraph->dataCount(), 0);
    // A chosen tool that the frame's map lacks gets no point; "G" without being chosen gets gaps.
    choose(chart, { QStringLiteral("R1") }, false);
    ToolFrame empty;
    // The map of this frame is empty, while its whole-image values are valid numbers. The NaN
    // found below therefore comes from "G" not being chosen, not from the input.
    chart.updateTemp(&empty.map, 40.0f, 10.0f, 20.0f, kStart + 80);
    QCOMPARE(chart.series().series(QStringLiteral("R1"))->avgGraph->dataCount(), 0);
    QVERIFY(std::isnan(valueAtKey(chart.series().globalAvgGraph(), (kStart + 80) / 1000.0)));
}

// In these rows the point tool is shown when the minimum or the average is on. The maximum alone
// leaves it hidden, although it turns on the maximum of the rectangle and of the whole image.
void TestMeasuringToolChart::pointToolFollowsStatistics_data()
{
    QTest::addColumn<bool>("max");
    QTest::addColumn<bool>("min");
    QTest::addColumn<bool>("avg");
    QTest::addColumn<bool>("pointShown");
    QTest::newRow("maximum only") << true << false << false << false;
    QTest::newRow("minimum only") << false << true << false << true;
    QTest::newRow("average only") << false << false << true << true;
    QTest::newRow("none") << false << false << false << false;
    QTest::newRow("all") << true << true << true << true;
}

// A point tool has a single graph, the average one, so its visibility must be derived from the
// three switches. The rectangle and the whole image have a graph for each statistic and follow the
// switches one to one.
void TestMeasuringToolChart::pointToolFollowsStatistics()
{
    QFETCH(bool, max);
    QFETCH(bool, min);
    QFETCH(bool, avg);
    QFETCH(bool, pointShown);
    MeasuringToolChartWidget chart;
    choose(chart, { QStringLiteral("P1"), QStringLiteral("R1") });
    // The slots are called directly with the wanted state. What is checked is the state after all
    // three calls, so a row does not depend on the switches' initial state.
    chart.on_maxTRB_clicked(max);
    chart.on_minTRB_clicked(min);
    chart.on_avgTRB_clicked(avg);
    const TrendChartSeries &series = chart.series();
    const RectGraphManger *p1 = series.series(QStringLiteral("P1"));
    // The maximum and minimum pointers of a point tool are null. Code that walks over the series
    // must test them before use.
    QVERIFY(!p1->maxGraph && !p1->minGraph);
    QCOMPARE(p1->avgGraph->visible(), pointShown);
    QCOMPARE(p1->avgTag->isVisible(), pointShown);
    const RectGraphManger *r1 = series.series(QStringLiteral("R1"));
    QCOMPARE(r1->maxGraph->visible(), max);
    QCOMPARE(r1->minGraph->visible(), min);
    QCOMPARE(r1->avgGraph->visible(), avg);
    QCOMPARE(series.globalMaxGraph()->visible(), max);
    QCOMPARE(series.globalMinTag()->isVisible(), min);
    QCOMPARE(series.globalAvgGraph()->visible(), avg);
}

// There are six name labels but no such limit on the graphs: with seven tools chosen, the seventh
// is drawn without a label.
void TestMeasuringToolChart::sixNameLabels()
{
    const QStringList seven { QStringLiteral("R1"), QStringLiteral("R2"), QStringLiteral("R3"), QStringLiteral("R4"),
                              QStringLiteral("R5"), QStringLiteral("R6"), QStringLiteral("R7") };
    MeasuringToolChartWidget chart;
    choose(chart, seven, false);
    QCOMPARE(visibleLabels(chart), 6);
    // The labels are handed out in the order of the tool list, so the last one reads R6 and R7
    // goes without.
    QCOMPARE(chart.nameLabelTexts().last(), QStringLiteral("R6"));
    for (const QString &name : seven)
        QVERIFY(chart.series().series(name)->maxGraph->visible());
    // Seven names are chosen here: "G" and R1 to R6. R7 stays in the order list passed below but
    // has no colour, and that is what hides its graphs.
    QMap<QString, QColor> sixAndWhole { { QStringLiteral("G"), Qt::white } };
    for (const QString &name : seven.mid(0, 6))
        sixAndWhole.insert(name, Qt::red);
    chart.updateGraph(sixAndWhole, seven, true);
    QCOMPARE(visibleLabels(chart), 6);
    // The whole image takes the first label, under its translated name and not as "G". That leaves
    // five labels for the six tools.
    QCOMPARE(chart.nameLabelTexts().first(), QStringLiteral("全图"));
    QVERIFY(!chart.series().series(QStringLiteral("R7"))->maxGraph->visible());
    // A smaller choice must hide the five labels that are no longer used, not just rewrite the
    // first.
    choose(chart, { QStringLiteral("R2") }, false);
    QCOMPARE(visibleLabels(chart), 1);
}

// Goes through the three ways to clear, from the narrowest to the widest, on one chart. What each
// leaves behind matters as much as what it removes, so the order of the calls is part of the test.
void TestMeasuringToolChart::clearVariants()
{
    MeasuringToolChartWidget chart;
    choose(chart, { QStringLiteral("R1"), QStringLiteral("P1") });
    ToolFrame frame;
    frame.set(QStringLiteral("R1"), 30.0f, 20.0f, 25.0f);
    chart.updateTemp(&frame.map, 40.0f, 10.0f, 20.0f, kStart);
    // Taken after the tools were added, so that the difference below counts the graphs that belong
    // to them.
    const int graphs = chart.plot()->graphCount();

    chart.clearButGlobalChart();
    QCOMPARE(chart.series().seriesCount(), 0);
    // Four graphs go: maximum, minimum and average of R1, and the single one of P1. The
    // whole-image graphs stay, with their data.
    QCOMPARE(chart.plot()->graphCount(), graphs - 4);
    QCOMPARE(chart.series().shownNames(), QSet<QString> { QStringLiteral("G") });
    QCOMPARE(chart.series().globalAvgGraph()->dataCount(), 1);
    QCOMPARE(chart.recordedTimes().size(), 1);
    QCOMPARE(visibleLabels(chart), 1);

    // Switching the maximum off first gives the next two calls something to differ in: clearChart
    // leaves the switch off, and clearAll turns it on again.
    chart.on_maxTRB_clicked(false);
    chart.clearChart();
    QCOMPARE(chart.series().globalAvgGraph()->dataCount(), 0);
    QVERIFY(!chart.series().globalAvgGraph()->visible());
    QVERIFY(chart.series().shownNames().isEmpty());
    QVERIFY(chart.recordedTimes().isEmpty());
    QVERIFY(!chart.isMaxShown());
    // The order of the tools outlives both clears so far, although the series are gone and no name
    // is shown any more.
    QCOMPARE(chart.showOrder(), (QStringList { QStringLiteral("R1"), QStringLiteral("P1") }));

    chart.clearAll();
    QVERIFY(chart.isMaxShown() && chart.isMinShown() && chart.isAvgShown());
    QCOMPARE(visibleLabels(chart), 0);
}

// The lookup takes the moment twice, as a key in seconds and as a stamp in milliseconds. It
// answers NaN whenever there is no point on exactly that moment.
void TestMeasuringToolChart::exactKeyLookups()
{
    MeasuringToolChartWidget chart;
    choose(chart, { QStringLiteral("R1"), QStringLiteral("P1") });
    ToolFrame frame;
    frame.set(QStringLiteral("R1"), 30.0f, 20.0f, 25.0f);
    // The average differs from the other two on purpose. A point tool stores just its average, so
    // its maximum and minimum read back as 22.5 and not 22.0.
    frame.set(QStringLiteral("P1"), 22.0f, 22.0f, 22.5f);
    chart.updateTemp(&frame.map, 40.0f, 10.0f, 20.0f, kStart + 40);
    // This stamp comes from the tool alone. It gives the chart a recorded time at which the whole
    // image has no value.
    chart.updateToolTemp(QStringLiteral("R1"), 31.0f, 21.0f, 26.0f, kStart + 80, true);

    const ChartStatValues global = chart.globalValuesAt((kStart + 40) / 1000.0, kStart + 40);
    QCOMPARE(global.max, 40.0);
    QCOMPARE(global.min, 10.0);
    QCOMPARE(global.avg, 20.0);
    const ChartStatValues point = chart.toolValuesAt(QStringLiteral("P1"), (kStart + 40) / 1000.0, kStart + 40);
    QCOMPARE(point.max, 22.5);
    QCOMPARE(point.min, 22.5);
    const ChartStatValues rect = chart.toolValuesAt(QStringLiteral("R1"), (kStart + 80) / 1000.0, kStart + 80);
    QCOMPARE(rect.max, 31.0);
    QCOMPARE(rect.min, 21.0);
    QCOMPARE(rect.avg, 26.0);
    // Recorded by the tool alone: the whole image has no point there.
    QVERIFY(chart.recordedTimes().contains(kStart + 80));
    QVERIFY(std::isnan(chart.globalValuesAt((kStart + 80) / 1000.0, kStart + 80).max));
    // Not an exact stamp, or no such series.
    QVERIFY(std::isnan(chart.globalValuesAt((kStart + 41) / 1000.0, kStart + 41).avg));
    QVERIFY(std::isnan(chart.toolValuesAt(QStringLiteral("R9"), (kStart + 40) / 1000.0, kStart + 40).avg));
}

// Feeds Celsius values and reads them back converted with v * 1.8 + 32, so 100 gives 212, 0 gives
// 32 and 50 gives 122. The unit is set before the points arrive.
void TestMeasuringToolChart::fahrenheitValues()
{
    MeasuringToolChartWidget chart;
    chart.setTempUnit(1);
    choose(chart, {});
    chart.updateGTemp(100.0f, 0.0f, 50.0f, kStart);
    const ChartStatValues values = chart.globalValuesAt(kStart / 1000.0, kStart);
    QCOMPARE(values.max, 212.0);
    QCOMPARE(values.min, 32.0);
    QCOMPARE(values.avg, 122.0);
    QCOMPARE(chart.findChild<DpiLabel *>() != nullptr, true);
}

// One name begins with the other, so a label search by prefix or by part of the text would also
// hit R10. R10 comes first in the list, where such a search would find it first.
void TestMeasuringToolChart::removingToolHidesOnlyItsLabel()
{
    MeasuringToolChartWidget chart;
    choose(chart, { QStringLiteral("R10"), QStringLiteral("R1") }, false);
    QCOMPARE(visibleLabels(chart), 2);
    const int graphs = chart.plot()->graphCount();
    chart.removeGraphToChart(QStringLiteral("R1"));
    // A rectangle owns three graphs, and removing it must take them out of the plot as well as out
    // of the series.
    QCOMPARE(chart.plot()->graphCount(), graphs - 3);
    QVERIFY(!chart.series().series(QStringLiteral("R1")));
    QVERIFY(!chart.nameLabels().at(0)->isHidden());
    QCOMPARE(chart.nameLabelTexts().at(0), QStringLiteral("R10"));
    QVERIFY(chart.nameLabels().at(1)->isHidden());
    // Removing the graphs does not undo the choice: the name stays in the set of shown names.
    QVERIFY(chart.series().shownNames().contains(QStringLiteral("R1")));
}

// The request carries the names that have a colour, "G" first and then the tools in list order.
// Reading them from the sorted map would give R1 before R2.
void TestMeasuringToolChart::exportRequest()
{
    MeasuringToolChartWidget chart;
    QSignalSpy exports(&chart, &MeasuringToolChartWidget::toExportChartExcel);
    QSignalSpy tips(&chart, &MeasuringToolChartWidget::showTip);
    chart.addGraphToChart(QStringLiteral("R2"), Qt::red);
    choose(chart, { QStringLiteral("R2"), QStringLiteral("P1"), QStringLiteral("R1") });
    QMap<QString, QColor> colors { { QStringLiteral("G"), Qt::white },
                                   { QStringLiteral("R1"), Qt::red },
                                   { QStringLiteral("R2"), Qt::red } };
    // P1 is in the order list but not in the colour map, so it must be missing from the request.
    chart.updateGraph(colors, { QStringLiteral("R2"), QStringLiteral("P1"), QStringLiteral("R1") }, true);
    chart.on_excelBtn_clicked();
    QCOMPARE(exports.takeFirst().at(0).toStringList(),
             (QStringList { QStringLiteral("G"), QStringLiteral("R2"), QStringLiteral("R1") }));
    // The three slots share one signature, so pointers to them fit in one list. With all
    // statistics off there is no line left to export.
    for (auto toggle : { &MeasuringToolChartWidget::on_maxTRB_clicked, &MeasuringToolChartWidget::on_minTRB_clicked,
                         &MeasuringToolChartWidget::on_avgTRB_clicked })
        (chart.*toggle)(false);
    chart.on_excelBtn_clicked();
    // takeFirst above removed the earlier request, so a count of zero means that this click sent
    // none. The user gets a message instead.
    QCOMPARE(exports.size(), 0);
    QCOMPARE(tips.takeFirst().at(0).toString(), QStringLiteral("无折线图!"));
}

// The snapshot holds the switches, the unit and, for each recorded stamp, the values already
// converted. Unit 2 adds 273.15, so 40 becomes 313.15.
void TestMeasuringToolChart::exportPointsSnapshot()
{
    MeasuringToolChartWidget chart;
    chart.setTempUnit(2);
    choose(chart, { QStringLiteral("R1") });
    chart.on_minTRB_clicked(false);
    ToolFrame frame;
    frame.set(QStringLiteral("R1"), 30.0f, 20.0f, 25.0f);
    chart.updateTemp(&frame.map, 40.0f, 10.0f, 20.0f, kStart);
    // Adds a stamp known from the tool alone, so the snapshot needs a second frame in which the
    // whole image is NaN.
    chart.updateToolTemp(QStringLiteral("R1"), 31.0f, 21.0f, 26.0f, kStart + 40, false);
    // P9 has no series. It still gets an entry with NaN values, so the entries stay in step with
    // the list of names asked for and can be read by position.
    const ChartExportPoints points = chart.exportPoints({ QStringLiteral("R1"), QStringLiteral("P9") });
    QVERIFY(points.maxShown && !points.minShown && points.avgShown);
    QCOMPARE(points.tempUnit, 2);
    QCOMPARE(points.frames.keys(), (QList<qint64> { kStart, kStart + 40 }));
    const ChartFrameValues first = points.frames.value(kStart);
    QCOMPARE(first.global.max, 40.0 + 273.15);
    QCOMPARE(first.tools.size(), 2);
    QCOMPARE(first.tools.at(0).avg, 25.0 + 273.15);
    QVERIFY(std::isnan(first.tools.at(1).avg));
    QVERIFY(std::isnan(points.frames.value(kStart + 40).global.avg));
}

// The expected sizes hold for this pair of line height 20 and scale 1.5. Changing either means
// working out new numbers.
void TestMeasuringToolChart::sizesFollowFontAndScale()
{
    MeasuringToolChartWidget chart;
    chart.resize(969, 400);
    const QFont font = fontWithLineHeight(20);
    chart.setNewFont(font);
    chart.dpiToChangedUI(1.5);
    const QList<QAbstractButton *> buttons = chart.findChildren<QAbstractButton *>();
    QVERIFY(buttons.size() >= 5);
    // The buttons are found by object name, so these names must stay the same in the widget. All
    // five share one square size.
    for (const char *name : { "maxTRB", "minTRB", "avgTRB", "excelBtn", "moreBtn" })
        QCOMPARE(chart.findChild<QAbstractButton *>(QLatin1String(name))->size(), QSize(30, 30));
    QCOMPARE(chart.nameLabels().at(0)->minimumWidth(), 135);
    QCOMPARE(chart.nameLabels().at(5)->maximumWidth(), 120);
    QCOMPARE(chart.nameLabels().at(1)->maximumHeight(), 30);
    QCOMPARE(chart.hover().hoverWidget()->width(), 468);
    QCOMPARE(chart.findChild<QWidget *>(QStringLiteral("mainWidget"))->minimumHeight(), 255);
    QCOMPARE(chart.plot()->xAxis->tickLabelFont(), font);
    // A language change puts the whole image's texts back.
    choose(chart, {});
    QEvent change(QEvent::LanguageChange);
    // sendEvent delivers at once, so the texts can be read on the next line without running the
    // event loop.
    QCoreApplication::sendEvent(&chart, &change);
    QCOMPARE(chart.nameLabelTexts().at(0), QStringLiteral("全图"));
    QCOMPARE(chart.findChild<QAbstractButton *>(QStringLiteral("moreBtn"))->toolTip(), QStringLiteral("编辑"));
}

// Builds the chart that most hover tests start from. The caller owns it and must keep it while
// using references to its hover or its graphs. The time axis ends at the last point, so it covers
// kStart - 3000 to kStart + 2000 ms.
std::unique_ptr<MeasuringToolChartWidget> TestMeasuringToolChart::hoverChart(const QStringList &tools)
{
    auto chart = std::make_unique<MeasuringToolChartWidget>();
    chart->resize(969, 400);
    chart->show();
    // The choice must come before the points, because an update for a whole image that is not
    // chosen leaves no usable value.
    choose(*chart, tools);
    chart->setExtendBtn(true);
    for (int i = 0; i < 3; ++i)
        chart->updateGTemp(30.0f + i, 10.0f, 20.0f + i, kStart + 1000 * i);
    // The layout has to settle and the plot has to be drawn once at its final size. Before that,
    // coordsToPixels would work with an outdated plot area and the computed pointer positions
    // would miss the points.
    QCoreApplication::processEvents();
    chart->plot()->replot();
    return chart;
}

// The points lie at 0, 1 and 2 s. At 1.3 the distances are 0.3 and 0.7, so index 1 wins. Outside
// the first and last point nothing is picked, even at -0.4, which is closer to a point than the
// tie at 1.5.
void TestMeasuringToolChart::hoverPicksPoint_data()
{
    QTest::addColumn<double>("seconds"); // pointer key after kStart
    QTest::addColumn<bool>("extended");
    QTest::addColumn<int>("index");
    QTest::newRow("by a point") << 1.01 << true << 1;
    QTest::newRow("nearer the earlier") << 1.3 << true << 1;
    QTest::newRow("exactly between: the later") << 1.5 << true << 2;
    QTest::newRow("by the last point") << 1.99 << true << 2;
    QTest::newRow("before the first") << -0.4 << true << -1;
    QTest::newRow("after the last") << 2.4 << true << -1;
    QTest::newRow("not extended") << 1.0 << false << -1;
}

void TestMeasuringToolChart::hoverPicksPoint()
{
    QFETCH(double, seconds);
    QFETCH(bool, extended);
    QFETCH(int, index);
    auto chart = hoverChart();
    // hoverChart has already extended the chart, so this changes something just in the row that is
    // not extended. The pointer is exactly on a point there and must still pick nothing.
    chart->setExtendBtn(extended);
    const QCPGraph *avg = chart->series().globalAvgGraph();
    // The pointer's height is given by the value 25, which lies on none of the three averages 20,
    // 21 and 22. The choice depends on the key alone.
    const QPointF pos = avg->coordsToPixels(kStart / 1000.0 + seconds, 25.0);
    // Sub-pixel positions, so that pixel rounding does not decide the tie.
    QMouseEvent event = moveEvent(pos);
    chart->mouseMove(&event);
    const TrendChartHover &hover = chart->hover();
    QCOMPARE(hover.hoverIndex(), index);
    QCOMPARE(hover.tracerLine()->isHidden(), index < 0);
    QCOMPARE(hover.hoverWidget()->isHidden(), index < 0);
    // Without a picked point there is no key, row or time to compare.
    if (index < 0)
        return;
    QCOMPARE(hover.hoverKey(), (kStart + 1000 * index) / 1000.0);
    QCOMPARE(hover.hoverWidget()->itemCount(), 1);
    // Widgets sit on whole pixels, so the expected position is cut to an int in the same way.
    QCOMPARE(hover.tracerLine()->x(), int(avg->coordsToPixels(hover.hoverKey(), 0).x()));
    // The stamp holds wall-clock time counted as if it were UTC. Formatting it as UTC gives
    // 10:00:01 for index 1 on any machine, while local time would shift it by the zone.
    QCOMPARE(hover.hoverWidget()->timeText(),
             QDateTime::fromMSecsSinceEpoch(kStart + 1000 * index, Qt::UTC)
                 .toString(QStringLiteral("yyyy-MM-dd hh:mm:ss:zzz")));
}

// The last point lies on the right end of the time axis, so a popup to the right of the line would
// not fit.
void TestMeasuringToolChart::hoverOpensLeftNearRightEdge()
{
    auto chart = hoverChart();
    const QCPGraph *avg = chart->series().globalAvgGraph();
    QMouseEvent late = moveEvent(avg->coordsToPixels((kStart + 1990) / 1000.0, 25.0));
    chart->mouseMove(&late);
    const TrendChartHover &hover = chart->hover();
    QVERIFY(hover.hoverWidget()->isVisible());
    // QRect::right() is the last pixel inside the rectangle, hence the 1. The 10 is the gap to the
    // line, the same as on the other side.
    QCOMPARE(hover.hoverWidget()->geometry().right() + 1 + 10, hover.tracerLine()->x());
    // The first point lies in the left part of the 5 s window: the popup opens to the right.
    QMouseEvent early = moveEvent(avg->coordsToPixels((kStart + 10) / 1000.0, 25.0));
    chart->mouseMove(&early);
    QCOMPARE(hover.hoverWidget()->x(), hover.tracerLine()->x() + 10);
}

// Forty-one rows would need more height than the plot has. The popup is held to the height of the
// line less 60 pixels, while the rows themselves all stay in the list.
void TestMeasuringToolChart::hoverHeightCapped()
{
    QStringList tools;
    for (int i = 1; i <= 40; ++i)
        tools.append(QStringLiteral("R%1").arg(i));
    auto chart = std::make_unique<MeasuringToolChartWidget>();
    chart->resize(969, 300);
    chart->show();
    choose(*chart, tools);
    chart->setExtendBtn(true);
    ToolFrame frame;
    for (const QString &name : tools)
        frame.set(name, 30.0f, 20.0f, 25.0f);
    chart->updateTemp(&frame.map, 40.0f, 10.0f, 20.0f, kStart);
    // A second point is needed because the pointer will sit 10 ms after the first. With a single
    // point that position would be after the last one and would pick nothing.
    chart->updateGTemp(40.0f, 10.0f, 20.0f, kStart + 1000);
    QCoreApplication::processEvents();
    chart->plot()->replot();
    QMouseEvent event = moveEvent(chart->series().globalAvgGraph()->coordsToPixels((kStart + 10) / 1000.0, 25.0));
    chart->mouseMove(&event);
    const TrendChartHover &hover = chart->hover();
    // Forty tools and the whole image: the cap limits the height and drops no row.
    QCOMPARE(hover.hoverWidget()->itemCount(), 41);
    QCOMPARE(hover.hoverWidget()->height(), hover.tracerLine()->height() - 60);
    QCOMPARE(hover.tracerLine()->height(), chart->plot()->height());
}

// R1 is chosen from the start but gets its first value at the last stamp. The popup lists the
// names that have a value at the picked point, so the number of rows changes from one point to the
// next.
void TestMeasuringToolChart::lateToolHasNoEarlierRow()
{
    auto chart = hoverChart({ QStringLiteral("R1") });
    // The stamp equals the last one of the whole image, so both have a value at one key.
    chart->updateToolTemp(QStringLiteral("R1"), 30.0f, 20.0f, 25.0f, kStart + 2000, true);
    const QCPGraph *avg = chart->series().globalAvgGraph();
    const TrendChartHover &hover = chart->hover();
    QMouseEvent early = moveEvent(avg->coordsToPixels((kStart + 1000) / 1000.0, 25.0));
    chart->mouseMove(&early);
    QCOMPARE(hover.hoverWidget()->itemCount(), 1);
    QMouseEvent late = moveEvent(avg->coordsToPixels((kStart + 1990) / 1000.0, 25.0));
    chart->mouseMove(&late);
    QCOMPARE(hover.hoverWidget()->itemCount(), 2);
    const auto *model = hover.hoverWidget()->list()->hoverModel();
    // Row 0 belongs to the whole image, and the tools follow from row 1.
    QCOMPARE(model->data(model->index(1), DynamicHoverObjModel::NameRole).toString(), QStringLiteral("R1"));
    QCOMPARE(model->data(model->index(1), DynamicHoverObjModel::MaxRole).toDouble(), 30.0);
}

// Index 2 is the last of three points. The test then counts updates: each one moves the picked
// index, whether or not it adds a point. The expected numbers therefore depend on how many calls
// come before them.
void TestMeasuringToolChart::followLatestPointStepsAndWraps()
{
    auto chart = hoverChart();
    // This refers to the chart's own object, so it shows the new state after each update without
    // being fetched again.
    const TrendChartHover &hover = chart->hover();
    const QCPGraph *avg = chart->series().globalAvgGraph();
    QMouseEvent last = moveEvent(avg->coordsToPixels((kStart + 1990) / 1000.0, 25.0));
    chart->mouseMove(&last);
    QCOMPARE(hover.hoverIndex(), 2);
    // Only "G" is chosen: every whole-image update follows. At the last point it moves to the new last.
    chart->updateGTemp(33.0f, 10.0f, 23.0f, kStart + 3000);
    QCOMPARE(hover.hoverIndex(), 3);
    QCOMPARE(hover.hoverKey(), (kStart + 3000) / 1000.0);
    // From another point it steps one on per frame, and wraps after the last.
    QMouseEvent first = moveEvent(avg->coordsToPixels((kStart + 10) / 1000.0, 25.0));
    chart->mouseMove(&first);
    QCOMPARE(hover.hoverIndex(), 0);
    chart->updateGTemp(33.0f, 10.0f, 23.0f, kStart + 3000); // same key: no new point
    QCOMPARE(hover.hoverIndex(), 1);
    // Two more frames take the index from 1 over 2 to 3, the last point. The frame after them
    // wraps to 0.
    chart->updateGTemp(33.0f, 10.0f, 23.0f, kStart + 3000);
    chart->updateGTemp(33.0f, 10.0f, 23.0f, kStart + 3000);
    QCOMPARE(hover.hoverIndex(), 3);
    chart->updateGTemp(33.0f, 10.0f, 23.0f, kStart + 3000);
    QCOMPARE(hover.hoverIndex(), 0);
    // The first point scrolled out of the 5 s window: line and popup hidden.
    QVERIFY(hover.tracerLine()->isVisible());
    // This adds a fifth point and moves the axis to kStart + 1000 to kStart + 6000 ms. The index
    // steps from 0 to 1, whose key is right on the left end.
    chart->updateGTemp(33.0f, 10.0f, 23.0f, kStart + 6000);
    QCOMPARE(hover.hoverIndex(), 1);
    // With five points, four frames lead from index 1 over 2, 3 and 4 back to 0. That point is now
    // 1000 ms left of the axis.
    chart->updateGTemp(33.0f, 10.0f, 23.0f, kStart + 6000);
    chart->updateGTemp(33.0f, 10.0f, 23.0f, kStart + 6000);
    chart->updateGTemp(33.0f, 10.0f, 23.0f, kStart + 6000);
    chart->updateGTemp(33.0f, 10.0f, 23.0f, kStart + 6000);
    QCOMPARE(hover.hoverIndex(), 0);
    QVERIFY(hover.tracerLine()->isHidden());
    QVERIFY(hover.hoverWidget()->isHidden());
}

// Creates a QApplication, which widgets need, and runs the slots. The moc output is included below
// because the class with Q_OBJECT is defined in a source file.
QTEST_MAIN(TestMeasuringToolChart)
#include "tst_measuringtoolchart.moc"
