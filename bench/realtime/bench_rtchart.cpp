// The live trend chart after 100,000 recorded samples of the whole image and 20 tools (61 curves): one more
// sample drawn alone (points, then the queued redraw with its rescaling) beside a bare replot of the same plot,
// and the CSV export beside writing the same formatted cells straight from the sample indices.

#include "base/chartcolors.h"
#include "base/settingsviews.h"
#include "base/temptooltypes.h"
#include "common/benchsupport.h"
#include "measurepanels/rectgraphmanger.h"
#include "measurepanels/trendchartseries.h"
#include "realtime/rtchartcsv.h"
#include "realtime/rtmeasuringtoolchartwidget.h"

#include <qcustomplot.h>

#include <QApplication>
#include <QBuffer>
#include <QDateTime>

#include <cmath>
#include <memory>
#include <vector>

namespace {

// 100,000 samples 40 ms apart make 4,000 s of recording, a little over an hour. kStart and kStepMs
// are in milliseconds, while the curves' keys are in seconds.
constexpr int kSamples = 100000;
constexpr qint64 kStart = 1714557600000;
constexpr qint64 kStepMs = 40;

// 19 area tools and one point tool: with the whole image, 61 curves.
QStringList toolNames()
{
    QStringList names;
    // The three curves of the whole image, three for each of R1 to R19 and one for P1 give 3 + 57
    // + 1 = 61. The chart is told only names and colours, so a renamed tool may change that count.
    for (int i = 1; i <= 19; ++i)
        names.append(QStringLiteral("R%1").arg(i));
    names.append(QStringLiteral("P1"));
    return names;
}

// The curves in a fixed order: maximum, minimum and average of the whole image, then the same
// three for each tool in the order of names. Each name must already have a series in the chart,
// because the pointer looked up is used at once.
std::vector<QCPGraph *> seriesGraphs(const TrendChartSeries &series, const QStringList &names)
{
    std::vector<QCPGraph *> graphs { series.globalMaxGraph(), series.globalMinGraph(), series.globalAvgGraph() };
    for (const QString &name : names) {
        const RectGraphManger *tool = series.series(name);
        for (QCPGraph *graph : { tool->maxGraph, tool->minGraph, tool->avgGraph }) {
            // A tool need not have all three curves: the point tool adds one, so the absent ones
            // are left out here.
            if (graph)
                graphs.push_back(graph);
        }
    }
    return graphs;
}

// A shown chart with every series chosen and kSamples samples in each curve.
struct RecordedChart {
    RtMeasuringToolChartWidget chart { FolderSettings(SystemSettings::instance()) };
    QStringList names = toolNames();
    // One step past the last filled sample, which lies at kStart + 99,999 * 40 ms, so a sample
    // drawn next gets a key of its own at the end of the curves.
    qint64 now = kStart + kSamples * kStepMs;
    // Owns what toolMap points to. Each info is a separate heap object, so the pointers stay valid
    // while the vector grows.
    std::vector<std::unique_ptr<TempToolInfo>> infos;
    QMap<QString, TempToolInfo *> toolMap;

    RecordedChart()
    {
        chart.resize(1020, 400);
        // The clock reads now through this, so the object must stay at its address;
        // recordedChart() keeps it on the heap and hands out references.
        chart.setClock([this] { return now; });
        QMap<QString, QColor> colors { { QStringLiteral("G"), Qt::white } };
        for (int i = 0; i < names.size(); ++i)
            colors.insert(names.at(i), chartColorAt(chartColorList(), i + 3));
        // Has to come before seriesGraphs(), which looks the tools up by these names.
        chart.updateGraph(colors, false, names);
        QVector<double> keys(kSamples);
        QVector<double> values(kSamples);
        for (int i = 0; i < kSamples; ++i) {
            keys[i] = double(kStart + i * kStepMs) / 1000.0;
            values[i] = 30.0 + 10.0 * std::sin(i / 50.0);
        }
        // The curves are filled directly instead of through 100,000 calls of updateTemp(). The
        // last argument tells QCustomPlot that the keys are already sorted, which holds because
        // they rise by 0.04 s per sample.
        for (QCPGraph *graph : seriesGraphs(chart.series(), names))
            graph->setData(keys, values, true);
        for (const QString &name : names) {
            infos.push_back(std::make_unique<TempToolInfo>());
            infos.back()->name = name;
            infos.back()->maxTemp = 40.0f;
            infos.back()->minTemp = 20.0f;
            infos.back()->avgTemp = 30.0f;
            toolMap.insert(name, infos.back().get());
        }
        chart.show();
        QApplication::processEvents();
        chart.updateTemp(&toolMap, 50.0f, 10.0f, 30.0f);
    }
};

// Made on first use, destroyed in main before the application object.
std::unique_ptr<RecordedChart> recorded;

// All four benchmarks share this one chart, so the samples BM_UpdateTemp adds are still there for
// the later ones.
RecordedChart &recordedChart()
{
    if (!recorded)
        recorded = std::make_unique<RecordedChart>();
    return *recorded;
}

void BM_UpdateTemp(benchmark::State &state)
{
    RecordedChart &rig = recordedChart();
    for (auto _ : state) {
        // The clock moves on before the sample is taken; otherwise successive samples would share
        // one time.
        rig.now += kStepMs;
        rig.chart.updateTemp(&rig.toolMap, 50.0f, 10.0f, 30.0f);
        // updateTemp() only queues the redraw. Running the event loop inside the timed part is
        // what brings the drawing into the figure.
        QCoreApplication::processEvents();
    }
}

void BM_BareReplot(benchmark::State &state)
{
    RecordedChart &rig = recordedChart();
    // replot() draws into the plot's buffers before it returns and the hint concerns only how the
    // widget is refreshed, so no turn of the event loop is needed here.
    for (auto _ : state)
        rig.chart.plot()->replot(QCustomPlot::rpRefreshHint);
}

const RtChartCsvHeads kHeads { QStringLiteral("时间"), QStringLiteral("全图"), QStringLiteral("最大值"),
                               QStringLiteral("最小值"), QStringLiteral("平均值") };

void BM_CsvExport(benchmark::State &state)
{
    RecordedChart &rig = recordedChart();
    QStringList names { QStringLiteral("G") };
    names += rig.names;
    for (auto _ : state) {
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        benchmark::DoNotOptimize(writeRtChartCsv(rig.chart.series(), names, kHeads, buffer));
        state.counters["bytes"] = double(buffer.size());
    }
}

// The same data lines, each value taken by its sample index.
void BM_CsvCellsOnly(benchmark::State &state)
{
    RecordedChart &rig = recordedChart();
    const std::vector<QCPGraph *> graphs = seriesGraphs(rig.chart.series(), rig.names);
    const QString format = QStringLiteral("yyyy/MM/dd hh:mm:ss:zzz");
    for (auto _ : state) {
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        // The first curve sets the number of lines and supplies the time of each, so every other
        // curve must hold at least as many points, at the same times.
        const int count = graphs.front()->data()->size();
        QString line;
        for (int i = 0; i < count; ++i) {
            const double key = graphs.front()->data()->at(i)->key;
            // Seconds held in a double may land just under a whole millisecond when multiplied by
            // 1000; rounding keeps the millisecond that truncation would lose.
            line += QDateTime::fromMSecsSinceEpoch(std::llround(key * 1000.0), Qt::LocalTime).toString(format);
            line += QLatin1Char(',');
            for (const QCPGraph *graph : graphs) {
                const double value = graph->data()->at(i)->value;
                line += std::isnan(value) ? QStringLiteral("nan") : QString::number(value, 'f', 1);
                line += QLatin1Char(',');
            }
            line += QLatin1Char('\n');
            buffer.write(line.toLocal8Bit());
            line.clear();
        }
        state.counters["bytes"] = double(buffer.size());
    }
}

BENCHMARK(BM_UpdateTemp)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BareReplot)->Unit(benchmark::kMillisecond);
// Each pass formats about 100,000 * 61 = 6.1 million values, hence a fixed, small number of
// passes. Iterations(3) also adds "/iterations:3" to the name, which main() needs to find the
// results.
BENCHMARK(BM_CsvExport)->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CsvCellsOnly)->Iterations(3)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    benchsupport::useOffscreenPlatformByDefault();
    QApplication app(argc, argv);
    benchsupport::SummaryReporter reporter;
    benchsupport::runBenchmarks(argc, argv, reporter);
    benchsupport::printComparison(reporter, "BM_UpdateTemp", "BM_BareReplot");
    benchsupport::printComparison(reporter, "BM_CsvExport/iterations:3", "BM_CsvCellsOnly/iterations:3");
    benchmark::Shutdown();
    // A widget must not outlive the QApplication, and a global would otherwise be destroyed only
    // after main() has returned.
    recorded.reset();
    return 0;
}
