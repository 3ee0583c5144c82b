// The CSV export of a generated 30-minute family B recording (3,600 records at 640 x 512, five tools), once with
// every frame computed and once with every frame copied from the chart, beside the same conversion and statistics
// called directly on the same frames right after each export (counter x_direct): the export's own overhead.
#include "../../tests/filemodel/filemodelfixtures.h"
#include "analysis/exportktrexcelworker.h"
#include "base/devicefamily.h"
#include "base/units.h"
#include "common/benchsupport.h"
#include "filemodel/recordingconversion.h"
#include "filemodel/recordingtrailer.h"
#include "records/qvokgxsavektrjson.h"
#include "tempcalc/atmosphere.h"
#include "tempcalc/grayframe.h"
#include "tempcalc/toolstats.h"

#include <QCoreApplication>
#include <QFile>
#include <QJsonObject>
#include <QTemporaryDir>

#include <fstream>
#include <memory>
#include <vector>

namespace {

// The device type fixes the frame size through irSize() and is passed to both the recording
// conversion and directSeconds(), so the export and the direct calls work on the same geometry and
// calibration.
constexpr int kDevType = 4; // 640 x 512
// 3,600 frames at 500 ms make 1,800 s, the length given again as 1800000 to the synthetic mp4 and
// as 1800 to the conversion input. Change kFrames or kStepMs only together with those two.
constexpr int kFrames = 3600;
constexpr qint64 kStart = 1714557600000;
constexpr qint64 kStepMs = 500;

int width()
{
    return irSize(kDevType).width();
}

int height()
{
    return irSize(kDevType).height();
}

// Frame d: a drifting ramp over about 2,000 counts with a hot block.
void fillFrame(int d, std::vector<quint16> &frame)
{
    const int w = width();
    const int h = height();
    frame.resize(size_t(w * h));
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            // The ramp repeats every 1,024 steps of 2 counts. For x = 10, y = 20, d = 5 the sum is
            // 10 + 40 + 15 = 65, so v = 7130. The ramp ends at 7000 + 1023 * 2 = 9046, and the hot
            // block adds at most 4099, which stays within 16 bits.
            quint16 v = quint16(7000 + ((x + 2 * y + 3 * d) % 1024) * 2);
            // The bounds are exclusive, so the block covers x 301 to 339 and y 201 to 229. The
            // point tool at (320, 215) lies inside it and the second rectangle encloses it, so
            // their values follow the d % 100 drift.
            if (x > 300 && x < 340 && y > 200 && y < 230)
                v = quint16(v + 4000 + d % 100);
            frame[size_t(y * w + x)] = v;
        }
    }
}

// The order here must match kNames after its leading "G": R1, R2, R3, L1, P1. The index counts
// within one tool type, so the line and the point start at 1 again. The third rectangle spans the
// whole frame, the largest load a rectangle can give the statistics.
QVector<SendTempToolInfo> tools()
{
    QVector<SendTempToolInfo> list;
    const auto add = [&list](int type, int index, const QPolygonF &polygon) {
        SendTempToolInfo tool;
        tool.toolType = type;
        tool.toolIndex = index;
        tool.polygon = polygon;
        list.append(tool);
    };
    add(ToolRect, 1, QPolygonF(QRectF(100, 100, 200, 150)));
    add(ToolRect, 2, QPolygonF(QRectF(280, 180, 100, 80)));
    add(ToolRect, 3, QPolygonF(QRectF(0, 0, 640, 512)));
    add(ToolLine, 1, QPolygonF(QVector<QPointF> { QPointF(10, 500), QPointF(630, 20) }));
    add(ToolPoint, 1, QPolygonF(QVector<QPointF> { QPointF(320, 215) }));
    return list;
}

QJsonObject frameRecord(int d)
{
    QvoKgXSaveKtrJson record;
    record.setLensInfo(Fixtures::calibrationRecord());
    // runExport() builds its chart keys with this same formula, so each chart entry carries the
    // time stamp of one record. Frame 10 gets kStart + 5000.
    record.setSaveTimeStamp(kStart + kStepMs * d);
    QJsonObject object;
    record.writeJson(object);
    return object;
}

// The recording, written once per run through the recording conversion.
class Recording {
public:
    // Built on the first call and then shared by both benchmarks, so the long conversion runs once
    // and outside the timed loops. The temporary folder lives until the program ends.
    static Recording &instance()
    {
        static Recording recording;
        return recording;
    }

    // The constructor sets path as its last step, so a path means that the conversion and the walk
    // through the trailer both succeeded.
    bool ok() const { return !path.isEmpty(); }

    KtrExportSnapshot snapshot() const
    {
        KtrExportSnapshot snapshot;
        AnalysisImgInfo &info = snapshot.info;
        info.setDevType(kDevType);
        info.setFilePath(path);
        info.setFrameCount(trailer.recordLengths.size());
        info.setFrameJsonBase(0);
        info.setFrameJsonOffsets(trailer.recordOffsets);
        info.setFrameJsonLengths(QVector<int>(trailer.recordLengths.cbegin(), trailer.recordLengths.cend()));
        info.setRawDataOffset(trailer.rawFrames.offset);
        info.setRawDataSize(trailer.rawFrames.length);
        snapshot.width = width();
        snapshot.height = height();
        snapshot.tools = tools();
        // The open file is held by a shared pointer, so it stays open as long as a copy of the
        // snapshot holds it.
        auto file = std::make_shared<QFile>(path);
        file->open(QIODevice::ReadOnly);
        snapshot.recording = file;
        return snapshot;
    }

    QString csvPath() const { return dir.filePath(QStringLiteral("export.csv")); }

private:
    Recording()
    {
        const QString mp4 = dir.filePath(QStringLiteral("VIDEO20240501100000.mp4"));
        Fixtures::writeFile(mp4, Fixtures::syntheticMp4(1000, 1800000) + QByteArray(5000, '\x42'));
        RecordingConversionInput input;
        input.devType = kDevType;
        input.mp4Path = mp4;
        input.preview = Fixtures::testPicture(64, 48);
        input.seconds = 1800;
        // Frames are streamed one at a time: each takes 640 * 512 * 2 = 655,360 bytes, so all of
        // them come to about 2.36 GB in the temporary folder and never sit in memory together.
        std::ofstream temp(recordingSidePath(mp4, QStringLiteral(".temp")).toStdString(), std::ios::binary);
        QByteArray config;
        std::vector<quint16> frame;
        for (int d = 0; d < kFrames; ++d) {
            fillFrame(d, frame);
            temp.write(reinterpret_cast<const char *>(frame.data()), std::streamsize(frame.size() * 2));
            const QByteArray json = Fixtures::compact(frameRecord(d));
            config += json;
            // The records are joined without a separator, so these lengths, in frame order, are
            // what tells where one ends and the next begins.
            input.recordLengths.append(json.size());
        }
        // Closing flushes the stream's buffer; without it the conversion could find the last
        // frames cut short.
        temp.close();
        Fixtures::writeFile(recordingSidePath(mp4, QStringLiteral(".config")), config);
        if (convertRecording(input) != ConversionResult::Success)
            return;
        const QString ktr = recordingSidePath(mp4, QStringLiteral(".ktr"));
        QFile file(ktr);
        if (file.open(QIODevice::ReadOnly)
            && walkRecordingTrailer(file, RecordingKind::FamilyB, RecordingLayout::RawFirst, trailer))
            path = ktr;
    }

    QTemporaryDir dir;
    QString path;
    RecordingTrailer trailer;
};

long residentKb()
{
    std::ifstream statm("/proc/self/statm");
    long pages = 0;
    long resident = 0;
    statm >> pages >> resident;
    // The second field of statm counts resident pages, taken here as 4 KiB each.
    return resident * 4;
}

// Seconds of the conversion and statistics of the computed path on the same frames, without reading, parsing or
// writing; the frames are made untimed.
double directSeconds()
{
    const int w = width();
    const int h = height();
    const int n = w * h;
    QvoKgXSaveKtrJson stored;
    // One read serves the whole loop, because the records differ only in their time stamp and not
    // in their calibration.
    stored.readJson(frameRecord(0), 1.0, false);
    // The default environment values are the right ones here: snapshot() sets none of them either,
    // so both sides convert with the same temperatures, humidity and distance.
    const AnalysisImgInfo info;
    const QVector<SendTempToolInfo> toolList = tools();
    std::vector<quint16> frame;
    std::vector<float> counts(static_cast<size_t>(n));
    std::vector<float> temps(static_cast<size_t>(n));
    QVector<SendTempToolResult> results;
    double seconds = 0.0;
    for (int d = 0; d < kFrames; ++d) {
        fillFrame(d, frame);
        // The clock starts after fillFrame(), and the parameter block is filled again for each
        // frame inside the timed part.
        const benchsupport::Clock::time_point start = benchsupport::Clock::now();
        for (int i = 0; i < n; ++i)
            counts[size_t(i)] = float(frame[size_t(i)]);
        TempCalibParams block;
        block.fillFromAdjustParam(kDevType, stored.lensInfo());
        grayFrameToTemps(block, counts.data(), w, h, temps.data(), kDevType, info.reflexTemp(), info.tempEnv(),
                         info.tempAir(), info.humidity(), info.distance(), info.airTrans());
        TempCorrectionBlock correction;
        correction.devType = kDevType;
        correction.transmittance = calibTransmittance(block, info.tempEnv(), info.humidity(), kDevType);
        correction.emissivity = info.emissivity();
        correction.reflectedTemp = info.reflexTemp();
        correction.atmosphereTemp = info.tempAir();
        results.clear();
        const FrameStats stats = computeToolStatsCorrected(temps.data(), nullptr, w, h, toolList, correction,
                                                           centerSpotPixelCount(kDevType), results);
        // Keeps the compiler from dropping the statistics as an unused result.
        benchmark::DoNotOptimize(stats);
        seconds += std::chrono::duration<double>(benchsupport::Clock::now() - start).count();
    }
    return seconds;
}

// "G" stands for the whole frame and the rest name the tools in the order of tools(); runExport()
// takes the tool names with mid(1).
const QStringList kNames { QStringLiteral("G"),  QStringLiteral("R1"), QStringLiteral("R2"),
                           QStringLiteral("R3"), QStringLiteral("L1"), QStringLiteral("P1") };

void runExport(benchmark::State &state, bool fromChart)
{
    Recording &recording = Recording::instance();
    if (!recording.ok()) {
        state.SkipWithError("the recording could not be written");
        return;
    }
    KtrExportSnapshot snapshot = recording.snapshot();
    if (fromChart) {
        // With an entry for every frame's time stamp, the export finds the values ready and need
        // not compute them. The numbers are the same in each entry, since only the copying is
        // measured.
        snapshot.chart.toolNames = kNames.mid(1);
        for (int d = 0; d < kFrames; ++d) {
            ChartFrameValues values;
            values.global = chartPointValues(40.0, 10.0, 25.0, 0);
            values.tools.fill(values.global, snapshot.chart.toolNames.size());
            snapshot.chart.frames.insert(kStart + kStepMs * d, values);
        }
    }
    // Taken after the snapshot and the chart are filled, so their memory does not count as growth
    // of the export.
    const long before = residentKb();
    long grown = 0;
    double total = 0.0;
    double direct = 0.0;
    for (auto _ : state) {
        ExportKtrExcelWorker worker(snapshot);
        bool result = false;
        // Without a receiver object the lambda runs directly in the emitting thread, so result is
        // set before the emit returns. It stays false when no signal comes.
        QObject::connect(&worker, &ExportKtrExcelWorker::exportExcelResult, [&result](bool ok) { result = ok; });
        const benchsupport::Clock::time_point start = benchsupport::Clock::now();
        worker.exportExcel(recording.csvPath(), kNames);
        const double seconds = std::chrono::duration<double>(benchsupport::Clock::now() - start).count();
        // Only the export's own time is reported, so directSeconds() can run in the same iteration
        // without adding to it.
        state.SetIterationTime(seconds);
        total += seconds;
        grown = std::max(grown, residentKb() - before);
        if (!result)
            state.SkipWithError("the export failed");
        // The direct calls right after each export, so that both see the same machine load.
        if (!fromChart)
            direct += directSeconds();
    }
    state.counters["rows_per_s"] = double(kFrames) * double(state.iterations()) / total;
    state.counters["rss_growth_mb"] = double(grown) / 1024.0;
    if (!fromChart) {
        state.counters["direct_rows_per_s"] = double(kFrames) * double(state.iterations()) / direct;
        // Both sums cover the same number of passes, so the ratio needs no scaling: 30 s of
        // exports beside 20 s of direct calls gives 1.5, half as much again as the bare
        // computation.
        state.counters["x_direct"] = total / direct;
    }
}

void BM_ExportComputed(benchmark::State &state)
{
    runExport(state, false);
}

void BM_ExportFromChart(benchmark::State &state)
{
    runExport(state, true);
}

// The fixed iteration counts bound the run time, since each pass handles the full recording and
// here adds a direct pass as well.
BENCHMARK(BM_ExportComputed)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ExportFromChart)->UseManualTime()->Iterations(2)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchsupport::SummaryReporter reporter;
    benchsupport::runBenchmarks(argc, argv, reporter);
    return 0;
}
