// Seeking a frame of an open 640 x 512 family B recording, beside the conversion, statistics and
// render of the same frame alone; saving a 200 MB recording, beside plain copies of the same file
// in 4096-byte and 1 MiB chunks.

#include "../common/benchsupport.h"

#include "../../tests/filemodel/filemodelfixtures.h"
#include "analysis/analysisthread.h"
#include "analysis/ktrloader.h"
#include "analysis/ktrsaver.h"
#include "analysis/sharedanalysisimginfo.h"
#include "base/devicefamily.h"
#include "base/systemsettings.h"
#include "colorpalette/graytorgb.h"
#include "colorpalette/paletterenderparam.h"
#include "colorpalette/palettestrips.h"
#include "filemodel/containerio.h"
#include "filemodel/containerwrite.h"
#include "filemodel/modeltag.h"
#include "records/qvokgxsavektrjson.h"
#include "tempcalc/atmosphere.h"
#include "tempcalc/grayframe.h"
#include "tempcalc/tempcalibparams.h"
#include "tempcalc/toolstats.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <cstdio>
#include <memory>
#include <vector>

namespace {

constexpr int kFamilyB = 4; // 640 x 512
constexpr int kWidth = 640;
constexpr int kHeight = 512;
// A raw frame is twice this many bytes, 655,360, as each pixel takes two.
constexpr int kPixels = kWidth * kHeight;
constexpr int kSeekFrames = 50;
constexpr qint64 kSaveBytes = 200LL * 1000 * 1000;

QByteArray record(qint64 stamp)
{
    QvoKgXSaveKtrJson json;
    json.setLensType(1);
    json.setSaveTimeStamp(stamp);
    json.setLensInfo(Fixtures::calibrationRecord());
    QJsonObject object;
    json.writeJson(object);
    return Fixtures::compact(object);
}

// A raw-first recording of frameCount frames written block by block into path.
bool writeRecording(const QString &path, const QByteArray &mp4, int frameCount)
{
    using ContainerIo::i32BE;
    using ContainerIo::i64BE;
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    // The level steps from 7000 to 7980 and repeats after 50 frames, while the position moves with
    // i, so all frames of the seek recording differ.
    for (int i = 0; i < frameCount; ++i)
        file.write(Fixtures::rawFrame(kWidth, kHeight, quint16(7000 + (i % 50) * 20), i % kWidth, i % kHeight, 9000));
    const QByteArray preview = Fixtures::jpeg(Fixtures::testPicture(64, 48));
    // Each block is followed by its own length as a big-endian 64-bit number, so a reader can find
    // the blocks by walking back from the end of the file.
    file.write(i64BE(qint64(frameCount) * kPixels * 2) + preview + i64BE(preview.size()) + mp4 + i64BE(mp4.size()));
    QByteArray lengths;
    for (int i = 0; i < frameCount; ++i) {
        const QByteArray json = record(1000 + i);
        file.write(json);
        // The lengths are gathered while the records are written, because they go after the last
        // record as one table, followed by the frame count.
        lengths += i32BE(json.size());
    }
    file.write(lengths + i32BE(frameCount) + ModelTag::bytes(kFamilyB) + ContainerWrite::documentTail("{}", kFamilyB));
    return file.flush();
}

struct Recordings {
    QTemporaryDir dir;
    QString seekPath;
    QString savePath;

    Recordings()
    {
        Fixtures::EncodeOptions options;
        options.width = kWidth;
        options.height = kHeight;
        options.frames = 4;
        const QString mp4Path = Fixtures::encodeMp4(dir.filePath(QStringLiteral("v.mp4")), options);
        const QByteArray mp4 = Fixtures::readFile(mp4Path);
        seekPath = dir.filePath(QStringLiteral("seek.ktr"));
        savePath = dir.filePath(QStringLiteral("save.ktr"));
        writeRecording(seekPath, mp4, kSeekFrames);
        // 200,000,000 / 655,360 rounds down to 305 frames, or 199,884,800 bytes of raw data; the
        // other blocks come on top.
        writeRecording(savePath, mp4, int(kSaveBytes / (kPixels * 2)));
    }
};

// Both files are made on the first call. Each benchmark that needs them calls this before its
// timed loop, so writing them is not measured.
Recordings &recordings()
{
    static Recordings r;
    return r;
}

// The member order matters: worker takes info and paths, and loader takes all three, so each must
// be built before its users. Destruction runs the other way and ends loader first.
struct OpenRecording {
    SharedAnalysisImgInfo info;
    const StorePaths paths = SystemSettings::instance().storePaths();
    AnalysisThread worker { &info, paths };
    KtrLoader loader { worker, info, paths };
    bool ok = false;

    explicit OpenRecording(const QString &path)
    {
        // Connected before load() so that the result is not missed; the benchmarks read ok right
        // after construction.
        QObject::connect(&worker, &AnalysisThread::loadKtrResult, [this](bool loaded) { ok = loaded; });
        loader.load(path, 1.0f);
        // One unit per frame lets BM_KtrSeekFrame address frame n as n + 0.5, the middle of its
        // interval and clear of rounding at the borders.
        info.update([](AnalysisImgInfo &state) { state.setFrameInterval(1.0); });
    }
};

void BM_KtrSeekFrame(benchmark::State &state)
{
    OpenRecording open(recordings().seekPath);
    if (!open.ok) {
        state.SkipWithError("the recording does not open");
        return;
    }
    int frame = 0;
    // The step runs through 1 to 49 and returns to 1: 0 gives 1, 48 gives 49, and 49 gives 49 % 49
    // + 1 = 1. Two seeks in a row therefore never ask for the same frame.
    benchsupport::timeFrames(
        state, std::size_t(kPixels) * 4, &open, [&] { frame = frame % (kSeekFrames - 1) + 1; },
        [&] { open.loader.seek(frame + 0.5); });
}

// The conversion, statistics and render of the same frame, without the record, the file and the worker.
void BM_ConvertStatsRender(benchmark::State &state)
{
    TempCalibParams calib;
    calib.fillFromAdjustParam(kFamilyB, Fixtures::calibrationRecord());
    const QByteArray raw = Fixtures::rawFrame(kWidth, kHeight, 7400, 3, 3, 9000);
    std::vector<float> values(kPixels), first(kPixels), temps(kPixels);
    std::vector<uchar> shield(kPixels, 0);
    std::vector<uchar> gray(kPixels, 128);
    // Both palette images are fetched before timing, so the loop measures the render and not their
    // loading.
    const QImage strip = colorPaletteImage(colorPaletteImageCache(), PaletteIron);
    const QImage outside = whiteHotPaletteImage(colorPaletteImageCache());
    QImage image;
    benchsupport::timeFrames(
        state, std::size_t(kPixels) * 4, &image, [] {},
        [&] {
            const auto *bytes = reinterpret_cast<const uchar *>(raw.constData());
            // Joins two bytes with the low one first: 7400 is stored as 232, 28 and comes back as
            // 232 + 28 * 256.
            for (int i = 0; i < kPixels; ++i)
                values[std::size_t(i)] = float(bytes[2 * i] | (bytes[2 * i + 1] << 8));
            // The conversion fills first and the correction writes temps from it; the statistics
            // and the palette range then use only the corrected values.
            grayFrameToTemps(calib, values.data(), kWidth, kHeight, first.data(), kFamilyB, 25, 25, 25, 55, 1, 1);
            correctFrameTemps(calib, kWidth, kHeight, first.data(), temps.data(), kFamilyB, 0.95f, 25, 25, 55, 25);
            FrameStats stats;
            computeFrameStats(temps.data(), shield.data(), kWidth, kHeight, centerSpotPixelCount(kFamilyB), stats);
            PaletteRenderParam param;
            // The palette range comes from this frame's extremes, so the statistics have to run
            // before the render.
            param.maxTemp = stats.absMax;
            param.minTemp = stats.absMin;
            image = renderGrayToRgb(gray.data(), gray.size(), kWidth, kHeight, param, strip, outside);
        });
}

void BM_KtrSave200MB(benchmark::State &state)
{
    OpenRecording open(recordings().savePath);
    if (!open.ok) {
        state.SkipWithError("the recording does not open");
        return;
    }
    KtrSaveInput input;
    input.state = open.info.snapshot();
    input.state.setFilePath(recordings().savePath);
    // The target differs from the source, so every iteration saves from the same unchanged
    // recording.
    input.targetPath = recordings().dir.filePath(QStringLiteral("saved.ktr"));
    // The loader already holds the first raw frame and the first video picture, so they are handed
    // over once, outside the timed loop.
    input.rawFrameBytes = open.loader.firstRawFrame();
    input.auxBytes = open.loader.firstVideoY8();
    int result = -1;
    for (auto _ : state) {
        result = saveKtrRecording(input);
        benchmark::DoNotOptimize(result);
    }
    if (result != KtrSaved)
        state.SkipWithError("the save failed");
    // The rate flag multiplies the size by the iterations and divides by the measured time: three
    // saves of 200 MB in 4 s give 150. A megabyte is 1e6 bytes here, as in the target that main()
    // prints.
    state.counters["MB_per_s"] = benchmark::Counter(double(QFileInfo(recordings().savePath).size()) / 1e6,
                                                    benchmark::Counter::kIsIterationInvariantRate);
}

// Both files are opened anew in each iteration, and WriteOnly empties the previous copy. The raw
// data alone takes 48,800 reads at 4096 bytes but about 191 at 1 MiB, which shows what the chunk
// size costs.
void copyInChunks(benchmark::State &state, qint64 chunk)
{
    const QString target = recordings().dir.filePath(QStringLiteral("copy.ktr"));
    std::vector<char> buffer(static_cast<std::size_t>(chunk));
    for (auto _ : state) {
        QFile source(recordings().savePath);
        QFile copy(target);
        source.open(QIODevice::ReadOnly);
        copy.open(QIODevice::WriteOnly);
        qint64 read = 0;
        // read() gives 0 at the end of the file and -1 on an error; both end the loop. The last
        // chunk may be short, so only the bytes read are written.
        while ((read = source.read(buffer.data(), chunk)) > 0)
            copy.write(buffer.data(), read);
        // Hands the buffered rest to the system within the timed part; it does not wait for the
        // disk.
        copy.flush();
    }
    state.counters["MB_per_s"] = benchmark::Counter(double(QFileInfo(recordings().savePath).size()) / 1e6,
                                                    benchmark::Counter::kIsIterationInvariantRate);
}

void BM_Copy4096(benchmark::State &state)
{
    copyInChunks(state, ContainerIo::kCopyChunk);
}

void BM_Copy1MiB(benchmark::State &state)
{
    copyInChunks(state, 1 << 20);
}

BENCHMARK(BM_KtrSeekFrame)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ConvertStatsRender)->UseManualTime()->Unit(benchmark::kMillisecond);
// The iteration count and the real-time mode become part of the reported name,
// "/iterations:3/real_time". main() looks the results up by that full name, so a change here needs
// the same change there.
BENCHMARK(BM_KtrSave200MB)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();
BENCHMARK(BM_Copy4096)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();
BENCHMARK(BM_Copy1MiB)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

} // namespace

int main(int argc, char **argv)
{
    // Must come before QGuiApplication, which picks its platform plugin when it is constructed.
    benchsupport::useOffscreenPlatformByDefault();
    QGuiApplication app(argc, argv); // the preview draws label texts
    // Set before the first benchmark asks for the store paths, so that standard locations point to
    // Qt's test folders and not to the user's own data.
    QStandardPaths::setTestModeEnabled(true);
    registerTempToolMetaTypes();
    benchsupport::SummaryReporter reporter;
    benchsupport::runBenchmarks(argc, argv, reporter);
    std::printf("\nms per call (targets: a seek at most 5 ms, a save at least 150 MB/s)\n");
    benchsupport::printComparison(reporter, "BM_KtrSeekFrame/manual_time", "BM_ConvertStatsRender/manual_time");
    // The save is set beside both copies, because the small and the large chunk give two different
    // baselines for the same file.
    benchsupport::printComparison(reporter, "BM_KtrSave200MB/iterations:3/real_time",
                                  "BM_Copy4096/iterations:3/real_time");
    benchsupport::printComparison(reporter, "BM_KtrSave200MB/iterations:3/real_time",
                                  "BM_Copy1MiB/iterations:3/real_time");
    return 0;
}
