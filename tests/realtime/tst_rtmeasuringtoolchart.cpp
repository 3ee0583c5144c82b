// The live trend chart: samples taken at an injected clock, its name labels, the hover readout from pointer
// positions computed from the plotted points, and the exact bytes of its CSV export through a dialog seam.
#include "base/chartcolors.h"
#include "measurepanels/axistag.h"
#include "measurepanels/rectgraphmanger.h"
#include "measurepanels/trendcharthover.h"
#include "measurepanels/trendchartseries.h"
#include "realtime/rtmeasuringtoolchartwidget.h"
#include "widgets/dynamichover.h"
#include "widgets/labels.h"

#include "../analysis/toolframe.h"
#include "../support/ownsettings.h"

#include <qcustomplot.h>

#include <QAbstractButton>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <cmath>
#include <ctime>
#include <memory>

namespace {

// Milliseconds since the epoch. Plot keys are seconds, so tests divide by 1000.0 wherever they
// compare with an axis or a hover key.
constexpr qint64 kStart = 1714557600000; // 2024-05-01 10:00:00 UTC, 18:00:00 in Shanghai

// A chart whose clock reads `now`, over settings whose album is album().
struct Rig {
    // Declared before the chart because the chart is built from these settings. Members are
    // destroyed in reverse order, so the settings also outlive the chart.
    OwnSettings own;
    RtMeasuringToolChartWidget chart { FolderSettings(own.settings) };
    qint64 now = kStart;
    QStringList order;

    Rig()
    {
        own.settings.setAlbumDir(album());
        // The lambda holds the Rig's address, so a Rig has to stay where it was built; hoverRig()
        // hands one out behind a unique_ptr for that reason. By this line `now` is already
        // initialised.
        chart.setClock([this] { return now; });
    }
    // Shows "G" (when withGlobal) and the tools, which are also the tool order.
    void choose(const QStringList &tools, bool withGlobal = true)
    {
        order = tools;
        // A QMap sorts by key, so R10 would come before R2 here. The order of the tools therefore
        // travels separately, as the last argument of updateGraph().
        QMap<QString, QColor> colors;
        if (withGlobal)
            colors.insert(QStringLiteral("G"), Qt::white);
        // Tool i takes the list colour at i + 3, so the first tool gets index 3 and the second
        // index 4.
        for (int i = 0; i < tools.size(); ++i)
            colors.insert(tools.at(i), chartColorAt(chartColorList(), i + 3));
        chart.updateGraph(colors, false, tools);
    }
    // One sample, drawn as a sample that comes alone between two passes of the event loop.
    void sample(qint64 at, ToolFrame *frame, float max = 30.0f, float min = 10.0f, float avg = 20.0f)
    {
        // The clock has to be moved before updateTemp(), which stamps the sample with what the
        // clock reads.
        now = at;
        // A null frame stands for a sample that has whole-image values but none for any tool. Mind
        // the argument order: maximum, minimum, average.
        chart.updateTemp(frame ? &frame->map : nullptr, max, min, avg);
        // The redraw is queued by updateTemp() and happens only when events run. Without this line
        // the axes would still stand at the previous sample.
        QCoreApplication::processEvents();
    }
    QString album() const { return own.dir.filePath(QStringLiteral("album")); }
    // The name must be the object name of a button inside the chart, since findChild() gives null
    // for any other and the result is used directly. Each click flips the state, so clicking twice
    // restores it.
    void clickToggle(const char *name) { chart.findChild<QAbstractButton *>(QLatin1String(name))->click(); }
};

int visibleLabels(const RtMeasuringToolChartWidget &chart)
{
    int count = 0;
    // Asks isHidden() and not isVisible(), because the label tests never show the chart and
    // isVisible() would be false for all its labels.
    for (const TempMeasureToolNameLabel *label : chart.nameLabels())
        count += label->isHidden() ? 0 : 1;
    return count;
}

void moveTo(RtMeasuringToolChartWidget &chart, double key)
{
    // The key is in seconds; the value 25.0 only fixes the height of the pointer. The conversion
    // uses the axis ranges and plot size of this moment, so the plot has to be laid out and drawn
    // before the call.
    const QPointF pos = chart.series().globalAvgGraph()->coordsToPixels(key, 25.0);
    QMouseEvent event(QEvent::MouseMove, pos, Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    // The handler is called directly, so no real pointer or focus is involved.
    chart.mouseMove(&event);
}

} // namespace

class TestRtMeasuringToolChart final : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void markLabels_data();
    void markLabels();
    void removingR1KeepsR10();
    void clears();
    void samplesFollowUnitWindowAndRange();
    void samplesInOneGoDrawnOnce();
    void hoverPicksSample_data();
    void hoverPicksSample();
    void hoverHiddenWhileNotExtended();
    void hoverFollowsNewSamples();
    void hoverOpensLeftNearRightEnd();
    void hoverRowsOfLateAndPointTools();
    void csvBytes_data();
    void csvBytes();
    void csvRefusals();

private:
    // An extended, shown chart with "G" and the tools at three samples 1 s apart.
    std::unique_ptr<Rig> hoverRig(const QStringList &tools = {});
};

void TestRtMeasuringToolChart::initTestCase()
{
    // Sends QStandardPaths to its test locations, so a run does not touch the files of the user's
    // own installation.
    QStandardPaths::setTestModeEnabled(true);
    // Live keys are read as local time; a zone away from UTC shows it.
    qputenv("TZ", "Asia/Shanghai");
    // Makes the C library take over the TZ just set. It comes before any time is formatted; 10:00
    // UTC then reads as 18:00 local time, eight hours ahead.
    tzset();
}

void TestRtMeasuringToolChart::markLabels_data()
{
    QTest::addColumn<bool>("withGlobal");
    QTest::addColumn<QStringList>("expected");
    // The whole image takes one of the six labels, so of the six tools chosen R6 gets none.
    QTest::newRow("whole image and five tools")
        << true << QStringList { QStringLiteral("全图"), QStringLiteral("R1"), QStringLiteral("R2"),
                                 QStringLiteral("R3"),   QStringLiteral("R4"), QStringLiteral("R5") };
    // Without the whole image all six labels go to tools.
    QTest::newRow("six tools") << false
                               << QStringList { QStringLiteral("R1"), QStringLiteral("R2"), QStringLiteral("R3"),
                                                QStringLiteral("R4"), QStringLiteral("R5"), QStringLiteral("R6") };
}

void TestRtMeasuringToolChart::markLabels()
{
    QFETCH(bool, withGlobal);
    QFETCH(QStringList, expected);
    Rig rig;
    // Both rows choose the same six tools; only the whole image comes and goes.
    rig.choose({ QStringLiteral("R1"), QStringLiteral("R2"), QStringLiteral("R3"), QStringLiteral("R4"),
                 QStringLiteral("R5"), QStringLiteral("R6") },
               withGlobal);
    QCOMPARE(rig.chart.nameLabelTexts(), expected);
    QCOMPARE(visibleLabels(rig.chart), 6);
}

void TestRtMeasuringToolChart::removingR1KeepsR10()
{
    Rig rig;
    // "R10" begins with "R1", so a removal that matched by prefix would take both. R10 stands
    // first to show that labels follow the given order.
    rig.choose({ QStringLiteral("R10"), QStringLiteral("R1") }, false);
    rig.chart.removeGraphToChart(QStringLiteral("R1"));
    QVERIFY(!rig.chart.nameLabels().at(0)->isHidden());
    QCOMPARE(rig.chart.nameLabelTexts().at(0), QStringLiteral("R10"));
    // The label of the removed tool is hidden and keeps its place in the list: index 1 is still
    // there to ask.
    QVERIFY(rig.chart.nameLabels().at(1)->isHidden());
    // The series itself is gone too, so the lookup by name gives null.
    QVERIFY(!rig.chart.series().series(QStringLiteral("R1")));
}

void TestRtMeasuringToolChart::clears()
{
    Rig rig;
    rig.choose({ QStringLiteral("R1") });
    ToolFrame frame;
    // The three numbers are maximum, minimum and average, as the export tests below show in their
    // columns.
    frame.set(QStringLiteral("R1"), 40, 20, 30);
    rig.sample(kStart, &frame);
    rig.chart.clearButGlobalChart();
    // The whole image keeps the one point it had, while the tool series are dropped and not merely
    // emptied.
    QCOMPARE(rig.chart.series().globalAvgGraph()->data()->size(), 1);
    QCOMPARE(rig.chart.series().seriesCount(), 0);
    QVERIFY(!rig.chart.nameLabels().at(0)->isHidden());
    QVERIFY(rig.chart.nameLabels().at(1)->isHidden());

    // Unchecked first so that clearAll() has something to restore. With all toggles still checked
    // the last checks would pass without any reset.
    rig.clickToggle("maxTRB");
    QVERIFY(!rig.chart.isMaxShown());
    rig.chart.clearAll();
    QCOMPARE(rig.chart.series().globalAvgGraph()->data()->size(), 0);
    QCOMPARE(visibleLabels(rig.chart), 0);
    // After clearAll() even the whole image is no longer shown, unlike after
    // clearButGlobalChart().
    QVERIFY(rig.chart.series().shownNames().isEmpty());
    for (const char *name : { "maxTRB", "minTRB", "avgTRB" })
        QVERIFY(rig.chart.findChild<QAbstractButton *>(QLatin1String(name))->isChecked());
    QVERIFY(rig.chart.isMaxShown());
}

void TestRtMeasuringToolChart::samplesFollowUnitWindowAndRange()
{
    Rig rig;
    // Nothing shown: not even the time is recorded.
    rig.sample(kStart, nullptr);
    QCOMPARE(rig.chart.series().globalAvgGraph()->data()->size(), 0);

    rig.choose({});
    // A sample grows the value range by the points inside the time window of the sample before.
    rig.sample(kStart, nullptr, 150.0f, 10.0f, 20.0f);
    // This second sample brings the 150 of the first into the value range, 100 ms later. With one
    // sample alone the check below would come too early.
    rig.sample(kStart + 100, nullptr, 150.0f, 10.0f, 20.0f);
    QVERIFY(rig.chart.plot()->yAxis2->range().upper >= 150.0);
    // The unit applies to samples taken from here on. Points already plotted are not converted.
    rig.chart.setTemperatureUnit(1);
    rig.sample(kStart + 30000, nullptr, 30.0f, 10.0f, 20.0f);
    const QCPGraph *avg = rig.chart.series().globalAvgGraph();
    // Point 1 was taken before the change and stays at 20.0; point 2 came after it and is 20 * 1.8
    // + 32 = 68.
    QCOMPARE(avg->data()->at(1)->value, 20.0);
    QCOMPARE(avg->data()->at(2)->value, 68.0);
    QCOMPARE(rig.chart.findChild<QWidget *>(QStringLiteral("mainWidget"))->findChild<DpiLabel *>()->text(),
             QStringLiteral("℉"));
    // The value range never narrows; the time window is the 20 s that end at the last sample.
    QVERIFY(rig.chart.plot()->yAxis2->range().upper >= 150.0);
    // The left and right value axes have to agree, otherwise grid and curves would tell different
    // values.
    QCOMPARE(rig.chart.plot()->yAxis->range().upper, rig.chart.plot()->yAxis2->range().upper);
    // The upper end is the key of the last sample itself, with no margin to its right; the lower
    // end is 10 s after kStart.
    QCOMPARE(rig.chart.plot()->xAxis->range().upper, (kStart + 30000) / 1000.0);
    QCOMPARE(rig.chart.plot()->xAxis->range().size(), 20.0);
}

// Samples that come faster than the plot is drawn are all kept, and drawn together once, with the axes
// brought up to the last of them.
void TestRtMeasuringToolChart::samplesInOneGoDrawnOnce()
{
    Rig rig;
    rig.choose({ QStringLiteral("R1") });
    ToolFrame frame;
    frame.set(QStringLiteral("R1"), 40, 20, 30);
    // The spy is attached after choose(), so drawings made while the rig was set up are not
    // counted.
    QSignalSpy drawn(rig.chart.plot(), &QCustomPlot::afterReplot);
    constexpr int kSamples = 50;
    for (int i = 0; i < kSamples; ++i) {
        // Steps of 40 ms put the last of the 50 samples at 49 * 40 = 1960 ms. Events are not run
        // inside the loop, unlike in Rig::sample().
        rig.now = kStart + 40 * i;
        rig.chart.updateTemp(&frame.map, 30.0f + float(i), 10.0f, 20.0f);
    }
    // Nothing may be drawn synchronously. A replot for each sample would already have counted 50
    // here.
    QCOMPARE(drawn.count(), 0);
    // Runs the event loop until the queued drawing happens.
    QTRY_COMPARE(drawn.count(), 1);
    // One more pass, to catch a second drawing that might still be queued behind the first.
    QCoreApplication::processEvents();
    QCOMPARE(drawn.count(), 1);
    const TrendChartSeries &series = rig.chart.series();
    QCOMPARE(series.globalMaxGraph()->data()->size(), kSamples);
    QCOMPARE(series.series(QStringLiteral("R1"))->avgGraph->data()->size(), kSamples);
    // The maxima run from 30 to 79 in order, so a lost, doubled or swapped sample would show at
    // its index.
    for (int i = 0; i < kSamples; ++i)
        QCOMPARE(series.globalMaxGraph()->data()->at(i)->value, 30.0 + i);
    QCOMPARE(rig.chart.plot()->xAxis->range().upper, (kStart + 40 * (kSamples - 1)) / 1000.0);
    // The last maximum, 79, has to be inside the range after that single drawing.
    QVERIFY(rig.chart.plot()->yAxis2->range().upper >= 30.0 + kSamples - 1);
}

std::unique_ptr<Rig> TestRtMeasuringToolChart::hoverRig(const QStringList &tools)
{
    auto rig = std::make_unique<Rig>();
    // Size and visibility come first, since pointer positions are computed from the real plot
    // area.
    rig->chart.resize(1020, 400);
    rig->chart.show();
    rig->choose(tools);
    // The readout stays hidden while the chart is not extended, so every hover test depends on
    // this call.
    rig->chart.setExtendBtn(true);
    for (int i = 0; i < 3; ++i)
        rig->sample(kStart + 1000 * i, nullptr, 30.0f + i, 10.0f, 20.0f + i);
    QCoreApplication::processEvents();
    // Draws at once and not through the queue, so that the axes are final before moveTo() turns
    // keys into pixels.
    rig->chart.plot()->replot();
    return rig;
}

void TestRtMeasuringToolChart::hoverPicksSample_data()
{
    QTest::addColumn<double>("seconds"); // pointer key after kStart
    QTest::addColumn<int>("index");
    // The samples lie at 0, 1 and 2 s. The key 1.3 is 0.3 from sample 1 and 0.7 from sample 2.
    QTest::newRow("nearer the earlier") << 1.3 << 1;
    // The key 1.5 is 0.5 from both neighbours, and the tie goes to sample 2.
    QTest::newRow("exactly between: the later") << 1.5 << 2;
    // The time axis ends at the last sample, 2 s, so 2.4 lies to the right of it. No sample is
    // picked there, not even the nearest.
    QTest::newRow("after the last") << 2.4 << -1;
}

void TestRtMeasuringToolChart::hoverPicksSample()
{
    QFETCH(double, seconds);
    QFETCH(int, index);
    auto rig = hoverRig();
    moveTo(rig->chart, kStart / 1000.0 + seconds);
    const TrendChartHover &hover = rig->chart.hover();
    QCOMPARE(hover.hoverIndex(), index);
    QCOMPARE(hover.hoverWidget()->isHidden(), index < 0);
    if (index < 0)
        return;
    QCOMPARE(hover.hoverWidget()->width(), 312);
    // Local wall-clock time of the sample.
    QCOMPARE(hover.hoverWidget()->timeText(), QStringLiteral("2024-05-01 18:00:0%1:000").arg(index));
}

void TestRtMeasuringToolChart::hoverHiddenWhileNotExtended()
{
    auto rig = hoverRig();
    moveTo(rig->chart, (kStart + 1000) / 1000.0);
    const TrendChartHover &hover = rig->chart.hover();
    // Makes sure the readout was up before. Otherwise the hidden checks below would prove nothing.
    QVERIFY(hover.hoverWidget()->isVisible());
    rig->chart.setExtendBtn(false);
    // A further pointer move must not bring the readout back once the chart is folded.
    moveTo(rig->chart, (kStart + 1000) / 1000.0);
    QVERIFY(hover.hoverWidget()->isHidden());
    QVERIFY(hover.tracerLine()->isHidden());
}

void TestRtMeasuringToolChart::hoverFollowsNewSamples()
{
    auto rig = hoverRig();
    moveTo(rig->chart, (kStart + 1000) / 1000.0);
    const TrendChartHover &hover = rig->chart.hover();
    QCOMPARE(hover.hoverIndex(), 1);
    // Under a resting pointer the curves move left: the readout steps on to the next sample.
    rig->sample(kStart + 3000, nullptr);
    // The window now ends at 3 s and not at 2 s, so the pixel that stood for 1 s stands for 2 s.
    // No pointer event is sent in between.
    QCOMPARE(hover.hoverIndex(), 2);
    QCOMPARE(hover.hoverKey(), (kStart + 2000) / 1000.0);
    QCOMPARE(hover.hoverWidget()->timeText(), QStringLiteral("2024-05-01 18:00:02:000"));
}

void TestRtMeasuringToolChart::hoverOpensLeftNearRightEnd()
{
    auto rig = hoverRig();
    // A sample 19 s later puts the first ones at the left of the 20 s window.
    rig->sample(kStart + 19000, nullptr);
    // The window now runs from 1 s before kStart to 19 s after it, and the replot puts the pixel
    // conversion on that range.
    rig->chart.plot()->replot();
    const TrendChartHover &hover = rig->chart.hover();
    // Picks the sample at 19 s, which lies on the right edge, where a readout to the right of the
    // line would have no room.
    moveTo(rig->chart, (kStart + 18990) / 1000.0);
    QVERIFY(hover.hoverWidget()->isVisible());
    // QRect::right() is x + width - 1, so the 1 gives the true edge and the 10 is the gap to the
    // tracer line.
    QCOMPARE(hover.hoverWidget()->geometry().right() + 1 + 10, hover.tracerLine()->x());
    // Picks the sample at kStart, a twentieth of the width from the left, so the readout opens to
    // the right with the same gap of 10.
    moveTo(rig->chart, (kStart + 10) / 1000.0);
    QCOMPARE(hover.hoverWidget()->x(), hover.tracerLine()->x() + 10);
}

void TestRtMeasuringToolChart::hoverRowsOfLateAndPointTools()
{
    Rig rig;
    rig.chart.resize(1020, 400);
    rig.chart.show();
    rig.choose({ QStringLiteral("R1"), QStringLiteral("P1") });
    rig.chart.setExtendBtn(true);
    // All three statistics start checked; unchecking minimum and average leaves the maximum alone.
    rig.clickToggle("minTRB");
    rig.clickToggle("avgTRB");
    ToolFrame early;
    // A point has one temperature, so its three values are equal. This frame leaves R1 out.
    early.set(QStringLiteral("P1"), 55, 55, 55);
    ToolFrame later;
    later.set(QStringLiteral("P1"), 56, 56, 56);
    later.set(QStringLiteral("R1"), 40, 20, 30);
    rig.sample(kStart, &early);
    rig.sample(kStart + 1000, &later);
    rig.sample(kStart + 2000, &later);
    QCoreApplication::processEvents();
    rig.chart.plot()->replot();
    DynamicHoverWidget *popup = rig.chart.hover().hoverWidget();

    // R1 came at the second sample: no row of it at the first.
    moveTo(rig.chart, kStart / 1000.0 + 0.1);
    // The rows are the whole image and P1.
    QCOMPARE(popup->itemCount(), 2);
    moveTo(rig.chart, kStart / 1000.0 + 1.0);
    QCOMPARE(popup->itemCount(), 3);
    // With only the maximum checked, the point tool's value stands in the maximum column.
    const DynamicHoverObjModel *model = popup->list()->hoverModel();
    // Rows follow the tool order after the whole image: row 0 is the whole image, row 1 is R1 and
    // row 2 is P1.
    const QModelIndex last = model->index(2);
    QCOMPARE(model->data(last, DynamicHoverObjModel::NameRole).toString(), QStringLiteral("P1"));
    QCOMPARE(model->data(last, DynamicHoverObjModel::MaxRole).toDouble(), 56.0);
    // A cell without a value holds NaN, which is unequal even to itself and so needs isnan().
    QVERIFY(std::isnan(model->data(last, DynamicHoverObjModel::AvgRole).toDouble()));
}

void TestRtMeasuringToolChart::csvBytes_data()
{
    QTest::addColumn<int>("scenario");
    QTest::addColumn<QByteArray>("expected");
    // A name stands over the first of its columns and empty cells fill the rest. Every line ends
    // with a comma before the newline, and values have one decimal.
    QTest::newRow("whole image, all statistics")
        << 0
        << QByteArray("时间,全图,,,\n,最大值,最小值,平均值,\n"
                      "2024/05/01 18:00:00:000,30.0,10.0,20.0,\n2024/05/01 18:00:00:500,31.0,11.0,21.0,\n");
    QTest::newRow("tools only") << 1
                                << QByteArray("时间,R1,,,\n,最大值,最小值,平均值,\n"
                                              "2024/05/01 18:00:00:000,40.0,20.0,30.0,\n"
                                              "2024/05/01 18:00:00:500,41.0,21.0,31.0,\n");
    // A point tool has one column, headed as average even though only the maximum is checked, and
    // it still holds the value 55.0.
    QTest::newRow("maximum only, a point tool") << 2
                                                << QByteArray("时间,全图,R1,P1,\n,最大值,最大值,平均值,\n"
                                                              "2024/05/01 18:00:00:000,30.0,40.0,55.0,\n"
                                                              "2024/05/01 18:00:00:500,31.0,41.0,55.0,\n");
    // R1 has no value at the first sample, so its cells there hold "--" and the columns stay
    // aligned.
    QTest::newRow("a tool added late") << 3
                                       << QByteArray("时间,全图,,,R1,,,\n,最大值,最小值,平均值,最大值,最小值,平均值,\n"
                                                     "2024/05/01 18:00:00:000,30.0,10.0,20.0,--,--,--,\n"
                                                     "2024/05/01 18:00:00:500,31.0,11.0,21.0,41.0,21.0,31.0,\n");
    // The two heading lines are still written, with no data lines, because samples are not
    // recorded while nothing is shown.
    QTest::newRow("nothing shown") << 4 << QByteArray("时间,\n,\n");
}

void TestRtMeasuringToolChart::csvBytes()
{
    QFETCH(int, scenario);
    QFETCH(QByteArray, expected);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("chart.csv"));
    Rig rig;
    QStringList asked;
    // Stands in for the file dialog, notes what it was asked and answers with the path. It refers
    // to locals, which works because the export asks and writes before the slot returns.
    rig.chart.setSaveFileAsk([&](QWidget *, const QString &title, const QString &proposed, const QString &filter) {
        asked = QStringList { title, proposed, filter };
        return path;
    });
    ToolFrame first;
    ToolFrame second;
    first.set(QStringLiteral("R1"), 40, 20, 30);
    first.set(QStringLiteral("P1"), 55, 55, 55);
    second.set(QStringLiteral("R1"), 41, 21, 31);
    second.set(QStringLiteral("P1"), 55, 55, 55);
    // Both frames carry R1 and P1 in every scenario, so a tool that was not chosen has to stay out
    // of the file.
    ToolFrame *firstFrame = &first;
    switch (scenario) {
    case 1:
        rig.choose({ QStringLiteral("R1") }, false);
        break;
    case 2:
        rig.choose({ QStringLiteral("R1"), QStringLiteral("P1") });
        rig.clickToggle("minTRB");
        rig.clickToggle("avgTRB");
        break;
    case 3:
        rig.choose({ QStringLiteral("R1") });
        // The first sample then has no tool values, which makes R1 the tool that came late.
        firstFrame = nullptr;
        break;
    case 4:
        rig.chart.updateGraph({}, false, {});
        break;
    default:
        rig.choose({});
    }
    rig.sample(kStart, firstFrame, 30, 10, 20);
    rig.sample(kStart + 500, &second, 31, 11, 21);
    rig.chart.on_excelBtn_clicked();

    QFile file(path);
    // Opened without QIODevice::Text, so line ends are compared as the bytes that were written.
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), expected);
    const QString stem = rig.album() + QStringLiteral("/测温统计_");
    // value() gives an empty string if the dialog was never asked, so the test fails here and does
    // not go out of bounds.
    QCOMPARE(asked.value(0), QStringLiteral("导出"));
    QVERIFY(asked.value(1).startsWith(stem));
    // Of what follows the stem, only the length of eight characters is checked.
    QCOMPARE(asked.value(1).size(), stem.size() + 8);
    QCOMPARE(asked.value(2), QStringLiteral("(*.csv)"));
}

void TestRtMeasuringToolChart::csvRefusals()
{
    Rig rig;
    rig.choose({});
    rig.sample(kStart, nullptr);
    QSignalSpy tips(&rig.chart, &RtMeasuringToolChartWidget::showTip);
    int asked = 0;
    QString answer;
    // `answer` is captured by reference, so each assignment below decides what the next export is
    // told.
    rig.chart.setSaveFileAsk([&](QWidget *, const QString &, const QString &, const QString &) {
        ++asked;
        return answer;
    });

    // Cancelled: nothing, no tip.
    rig.chart.on_excelBtn_clicked();
    QCOMPARE(asked, 1);
    QCOMPARE(tips.count(), 0);

    // A folder that does not exist cannot take the file.
    QTemporaryDir dir;
    answer = dir.filePath(QStringLiteral("missing/chart.csv"));
    rig.chart.on_excelBtn_clicked();
    QCOMPARE(tips.count(), 1);
    // takeFirst() also empties the spy, so the next count starts from zero again.
    QCOMPARE(tips.takeFirst().at(0).toString(), QStringLiteral("文件占用，请重新导出"));
    QVERIFY(!QFile::exists(answer));

    // A written file is said too.
    answer = dir.filePath(QStringLiteral("chart.csv"));
    rig.chart.on_excelBtn_clicked();
    QCOMPARE(tips.count(), 1);
    QCOMPARE(tips.takeFirst().at(0).toString(), QStringLiteral("导出成功"));
    QVERIFY(QFile::exists(answer));

    // No statistic checked: the tip without a dialog.
    for (const char *name : { "maxTRB", "minTRB", "avgTRB" })
        rig.clickToggle(name);
    rig.chart.on_excelBtn_clicked();
    // The cancelled, the failed and the written export asked once each; this fourth one stops
    // before the dialog.
    QCOMPARE(asked, 3);
    QCOMPARE(tips.count(), 1);
    QCOMPARE(tips.takeFirst().at(0).toString(), QStringLiteral("无折线图!"));
}

QTEST_MAIN(TestRtMeasuringToolChart)
#include "tst_rtmeasuringtoolchart.moc"
