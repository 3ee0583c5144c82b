/*
 * Checks how temperature samples become a nine-bar percentage histogram, first in the plain
 * functions and then in the widget that draws them. The function tests cover the bin layout for a
 * maximum, minimum and unit, the share of samples in each bin, the inputs that give no bars, and
 * the agreement of the fast count with a slow reference count. The widget tests feed the same kind
 * of tool data to a panel and read back its labels, bars, axes and hover text. Both groups build
 * their input with one helper, which lets the extremes be set independently of the samples.
 */
#include "analysis/histogrambins.h"
#include "analysis/histogramdisplaywidget.h"
#include "base/temptooltypes.h"
#include "base/units.h"

#include <qcustomplot.h>

#include <QLabel>
#include <QtTest>

#include <cmath>
#include <limits>
#include <random>

namespace {

const float kNaN = std::numeric_limits<float>::quiet_NaN();
const float kInf = std::numeric_limits<float>::infinity();

// The extremes are taken as given and not computed from temps, so a test can fix the bin layout
// and then place samples anywhere, including outside it or at NaN. The average is just the
// midpoint of the extremes.
TempToolInfo toolWith(float max, float min, const QVector<float> &temps)
{
    TempToolInfo tool;
    tool.name = QStringLiteral("R1");
    tool.maxTemp = max;
    tool.minTemp = min;
    tool.avgTemp = (max + min) / 2;
    for (float t : temps)
        tool.points << STempDataStruct { 0, 0, t };
    return tool;
}

// The nine interval tests exactly as the bins are defined, for comparison with the fast count.
std::array<int, kHistogramBinCount> nineTestCounts(const HistogramBinLayout &layout,
                                                   const QVector<STempDataStruct> &points, int unit)
{
    std::array<int, kHistogramBinCount> counts {};
    for (const STempDataStruct &point : points) {
        // The value is narrowed to float before comparing because the edges are floats; comparing
        // in double could put a sample next to an edge into a different bin.
        const float value = float(celsiusToTempUnit(point.temp, unit));
        for (int i = 0; i < kHistogramBinCount; ++i) {
            // The lower edge is inside and the upper edge outside. NaN fails both comparisons and
            // so lands in no bin. The loop goes on after a match, so each interval is judged on
            // its own, even if rounding made two neighbours overlap.
            if (layout.lower[i] <= value && value < layout.upper[i])
                ++counts[i];
        }
    }
    return counts;
}

} // namespace

// QtTest runs the private slots in order of declaration, and a slot with a partner named with the
// suffix _data runs once for each row that partner adds.
class TestHistogram final : public QObject {
    Q_OBJECT
private slots:
    void binSetups_data();
    void binSetups();
    void fahrenheitSamplesConvertedBeforeCounting();
    void nanSamplesCountInTheTotal();
    void noBars_data();
    void noBars();
    void fastCountEqualsNineTests_data();
    void fastCountEqualsNineTests();
    void panelBarsTicksAndTexts();
    void yRangeKeptWhenEverySampleIsNaN();
    void hoverLabelFollowsNearerBar();
};

void TestHistogram::binSetups_data()
{
    QTest::addColumn<float>("max");
    QTest::addColumn<float>("min");
    QTest::addColumn<int>("unit");
    QTest::addColumn<float>("width");
    QTest::addColumn<float>("firstCentre");
    QTest::addColumn<float>("lastCentre");
    QTest::addColumn<QStringList>("ticks");
    // The extremes sit on the centres of the first and last bins, leaving eight steps between
    // them: (36 - 20) / 8 = 2. Every second centre gets a tick label, which makes five.
    QTest::newRow("20 to 36 C") << 36.0f << 20.0f << 0 << 2.0f << 20.0f << 36.0f
                                << QStringList { QStringLiteral("20.00"), QStringLiteral("24.00"),
                                                 QStringLiteral("28.00"), QStringLiteral("32.00"),
                                                 QStringLiteral("36.00") };
    // 0.05 / 8 is 0.00625, below the smallest width of 0.01. The wider bins are then centred on
    // the midpoint 25.025, so the outer centres lie four widths away, at 24.985 and 25.065.
    QTest::newRow("narrow 25.00 to 25.05 C")
        << 25.05f << 25.0f << 0 << 0.01f << 24.985f << 25.065f
        << QStringList { QStringLiteral("24.98"), QStringLiteral("25.00"), QStringLiteral("25.02"),
                         QStringLiteral("25.05"), QStringLiteral("25.07") };
    // A zero range also falls back to the 0.01 width, giving 30 plus and minus 0.04 instead of
    // bins without any width.
    QTest::newRow("equal extremes") << 30.0f << 30.0f << 0 << 0.01f << 29.96f << 30.04f
                                    << QStringList { QStringLiteral("29.96"), QStringLiteral("29.98"),
                                                     QStringLiteral("30.00"), QStringLiteral("30.02"),
                                                     QStringLiteral("30.04") };
    // The extremes are converted before the layout is made: 0 to 40 C becomes 32 to 104 F, and 72
    // / 8 = 9.
    QTest::newRow("0 to 40 C in F") << 40.0f << 0.0f << 1 << 9.0f << 32.0f << 104.0f
                                    << QStringList { QStringLiteral("32.00"), QStringLiteral("50.00"),
                                                     QStringLiteral("68.00"), QStringLiteral("86.00"),
                                                     QStringLiteral("104.00") };
    QTest::newRow("rounded up to 0.01") << 10.0f << 0.0f << 0 << 1.25f << 0.0f << 10.0f
                                        << QStringList { QStringLiteral("0.00"), QStringLiteral("2.50"),
                                                         QStringLiteral("5.00"), QStringLiteral("7.50"),
                                                         QStringLiteral("10.00") };
}

void TestHistogram::binSetups()
{
    QFETCH(float, max);
    QFETCH(float, min);
    QFETCH(int, unit);
    QFETCH(float, width);
    QFETCH(float, firstCentre);
    QFETCH(float, lastCentre);
    QFETCH(QStringList, ticks);
    // One sample is enough here, but it can't be left out, since a tool without samples yields no
    // bars and no layout to check.
    const HistogramBars bars = histogramBars(toolWith(max, min, { min }), unit);
    QCOMPARE(bars.percentages.size(), kHistogramBinCount);
    QVERIFY(qAbs(bars.layout.width - width) < 1e-6f);
    QVERIFY(qAbs(bars.layout.centres.front() - firstCentre) < 1e-4f);
    QVERIFY(qAbs(bars.layout.centres.back() - lastCentre) < 1e-4f);
    for (int i = 0; i < kHistogramBinCount; ++i) {
        QCOMPARE(bars.layout.lower[i], bars.layout.centres[i] - bars.layout.width / 2);
        QCOMPARE(bars.layout.upper[i], bars.layout.centres[i] + bars.layout.width / 2);
    }
    QCOMPARE(bars.tickLabels, ticks);
}

void TestHistogram::fahrenheitSamplesConvertedBeforeCounting()
{
    // 10 C = 50 F lies in bin 2 of 32..104 F, 37 C = 98.6 F in bin 7; unconverted they would not.
    const HistogramBars bars = histogramBars(toolWith(40, 0, { 10, 37, 37, 0 }), 1);
    // 0 C is 32 F, the centre of bin 0. With four samples each one is worth 25, so the two at 37 C
    // give 50.
    const QVector<double> expected { 25, 0, 25, 0, 0, 0, 0, 50, 0 };
    QCOMPARE(bars.percentages, expected);
}

void TestHistogram::nanSamplesCountInTheTotal()
{
    QVector<float> temps;
    for (int i = 0; i < 90; ++i)
        temps << 20.0f + float(i % 17);
    for (int i = 0; i < 10; ++i)
        temps << kNaN;
    const HistogramBars bars = histogramBars(toolWith(36, 20, temps), 0);
    double sum = 0;
    for (double share : bars.percentages)
        sum += share;
    // The 90 finite samples run from 20 to 36 and all fall inside the bins. The ten NaN ones enter
    // no bin but still count in the divisor, so the shares add up to 90 and not 100.
    QCOMPARE(sum, 90.0);
}

void TestHistogram::noBars_data()
{
    QTest::addColumn<float>("max");
    QTest::addColumn<float>("min");
    QTest::addColumn<bool>("withSamples");
    // Here the maximum lies below the minimum, which has to be treated as no result even though
    // samples are present.
    QTest::newRow("no result") << -1000.0f << 10000.0f << true;
    QTest::newRow("result without samples") << 36.0f << 20.0f << false;
    QTest::newRow("NaN maximum") << kNaN << 20.0f << true;
    QTest::newRow("infinite minimum") << 36.0f << -kInf << true;
    QTest::newRow("infinite maximum") << kInf << 20.0f << true;
}

void TestHistogram::noBars()
{
    QFETCH(float, max);
    QFETCH(float, min);
    QFETCH(bool, withSamples);
    const HistogramBars bars
        = histogramBars(toolWith(max, min, withSamples ? QVector<float> { 25, 30 } : QVector<float> {}), 0);
    QVERIFY(bars.percentages.isEmpty());
    QVERIFY(bars.tickLabels.isEmpty());
}

void TestHistogram::fastCountEqualsNineTests_data()
{
    QTest::addColumn<float>("max");
    QTest::addColumn<float>("min");
    QTest::addColumn<int>("unit");
    QTest::newRow("C wide") << 36.7f << 20.3f << 0;
    QTest::newRow("F wide") << 36.7f << 20.3f << 1;
    QTest::newRow("K wide") << 36.7f << 20.3f << 2;
    QTest::newRow("C narrow") << 25.05f << 25.0f << 0;
    QTest::newRow("F narrow") << 25.01f << 25.0f << 1;
    QTest::newRow("K hot") << 612.3f << -19.9f << 2;
    // Near 1273 K neighbouring floats are about 0.00012 apart, over one percent of a 0.01 bin, so
    // rounding of the edges matters most in this row.
    QTest::newRow("K narrow at a large magnitude") << 1000.03f << 1000.0f << 2;
}

void TestHistogram::fastCountEqualsNineTests()
{
    QFETCH(float, max);
    QFETCH(float, min);
    QFETCH(int, unit);
    const std::optional<HistogramBinLayout> layout = histogramBinLayout(max, min, unit);
    // QVERIFY leaves the function on failure, so the layout is not dereferenced below when it is
    // empty.
    QVERIFY(layout);
    QVector<STempDataStruct> points;
    // The fixed seed makes the samples repeatable, so a failing row can be run again with the same
    // data.
    std::mt19937 generator(11);
    // The spread reaches two full ranges past both extremes, so many samples fall outside the bins
    // and must be left uncounted. The extra 0.1 widens it further for narrow ranges.
    std::uniform_real_distribution<float> spread(min - 2 * (max - min) - 0.1f, max + 2 * (max - min) + 0.1f);
    for (int i = 0; i < 20000; ++i)
        points << STempDataStruct { 0, 0, spread(generator) };
    // Samples whose converted value falls on or next to every edge.
    for (int i = 0; i < kHistogramBinCount; ++i) {
        for (float edge : { layout->lower[i], layout->upper[i] }) {
            const float celsius = float(tempUnitToCelsius(edge, unit));
            // Converting an edge to Celsius and back may not return the same float, so the
            // neighbours one step below and above are tried as well.
            for (float t : { celsius, std::nextafter(celsius, -kInf), std::nextafter(celsius, kInf) })
                points << STempDataStruct { 0, 0, t };
        }
    }
    // None of these may be counted. 1e30 is finite but far too large for an int, so it tests that
    // a bin index is not taken from an unchecked value.
    for (float t : { kNaN, kInf, -kInf, 1e30f, -1e30f })
        points << STempDataStruct { 0, 0, t };
    std::array<int, kHistogramBinCount> fast {};
    countHistogramBins(*layout, points.constData(), points.size(), unit, fast);
    QCOMPARE(fast, nineTestCounts(*layout, points, unit));
}

void TestHistogram::panelBarsTicksAndTexts()
{
    HistogramDisplayWidget panel;
    TempToolInfo tool = toolWith(36, 20, { 20, 21, 36, 25 });
    // A NaN average must show as dashes while the maximum beside it still prints as a number.
    tool.avgTemp = kNaN;
    panel.setHistogramData(tool, 0);
    QCOMPARE(panel.findChild<QLabel *>(QStringLiteral("toolNameLabel"))->text(), QStringLiteral("R1"));
    QCOMPARE(panel.findChild<QLabel *>(QStringLiteral("maxTempLabel"))->text(), QStringLiteral("Max:36.0℃"));
    QCOMPARE(panel.findChild<QLabel *>(QStringLiteral("avgTempLabel"))->text(), QStringLiteral("Avg:--"));
    QCOMPARE(panel.bars()->data()->size(), kHistogramBinCount);
    // 21 lies on the upper edge of bin 0, which belongs to bin 1.
    QCOMPARE(panel.bars()->data()->at(0)->value, 25.0);
    QCOMPARE(panel.bars()->data()->at(1)->value, 25.0);
    // The four samples fall into four different bins, so the tallest bar is 25 and the axis ends
    // there.
    QCOMPARE(panel.plot()->yAxis->range().upper, 25.0);
    auto ticker = panel.plot()->xAxis->ticker().dynamicCast<QCPAxisTickerText>();
    QVERIFY(ticker);
    // Bars are drawn at keys 1 to 9, one above the bin index. An absent key would give an empty
    // string here and fail the comparison.
    QCOMPARE(ticker->ticks().value(1), QStringLiteral("20.00"));
    QCOMPARE(ticker->ticks().value(9), QStringLiteral("36.00"));

    panel.clearHistogram();
    QVERIFY(panel.bars()->data()->isEmpty());
    QCOMPARE(panel.findChild<QLabel *>(QStringLiteral("maxTempLabel"))->text(), QStringLiteral("Max:--"));
    QVERIFY(panel.findChild<QLabel *>(QStringLiteral("toolNameLabel"))->text().isEmpty());
}

void TestHistogram::yRangeKeptWhenEverySampleIsNaN()
{
    HistogramDisplayWidget panel;
    panel.setHistogramData(toolWith(36, 20, { 20, 36 }), 0);
    QCOMPARE(panel.plot()->yAxis->range().upper, 50.0);
    // All nine bars are now zero, so a range fitted to the tallest would collapse. The upper limit
    // of 50 from the previous data has to stay.
    panel.setHistogramData(toolWith(36, 20, { kNaN, kNaN }), 0);
    QCOMPARE(panel.bars()->data()->size(), kHistogramBinCount);
    QCOMPARE(panel.plot()->yAxis->range().upper, 50.0);
}

void TestHistogram::hoverLabelFollowsNearerBar()
{
    HistogramDisplayWidget panel;
    panel.resize(400, 240);
    panel.show();
    QVERIFY(QTest::qWaitForWindowExposed(&panel));
    panel.setHistogramData(toolWith(36, 20, { 20, 28, 28, 36 }), 0);
    QCustomPlot *plot = panel.plot();
    // The pixel conversions below depend on the axis rectangle, which is laid out during a replot,
    // so the window must be exposed and the plot redrawn first.
    plot->replot();
    const auto move = [plot](double key, double value) {
        const QPointF at(plot->xAxis->coordToPixel(key), plot->yAxis->coordToPixel(value));
        QMouseEvent event(QEvent::MouseMove, at, Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        // sendEvent delivers at once, so the label is already up to date when the call returns,
        // and the event can live on the stack.
        QCoreApplication::sendEvent(plot, &event);
    };
    // Bin 4 spans 27 to 29 and holds two of the four samples, so the bar at key 5 is 50. Keys 5.3
    // and 4.6 are both nearest to it.
    move(5.3, 10);
    QVERIFY(panel.hoverLabel()->isVisible());
    QCOMPARE(panel.hoverLabel()->text(), QStringLiteral("50.0"));
    move(4.6, 10);
    QCOMPARE(panel.hoverLabel()->text(), QStringLiteral("50.0"));
    // Key 4 is now nearer. Its bar is empty, yet the label shows 0.0 with the pointer above it, so
    // the pointer need not be on the bar itself.
    move(4.4, 10);
    QCOMPARE(panel.hoverLabel()->text(), QStringLiteral("0.0"));
    // The label hides to the left of the first bar's centre at key 1, and also below the zero
    // line.
    move(0.5, 10);
    QVERIFY(!panel.hoverLabel()->isVisible());
    move(5, -5);
    QVERIFY(!panel.hoverLabel()->isVisible());
}

// Widgets need a QApplication, which this macro creates before running the slots.
QTEST_MAIN(TestHistogram)
#include "tst_histogram.moc"
