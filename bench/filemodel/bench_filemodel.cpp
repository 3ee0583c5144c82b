// Album summary of a 640 x 512 family B photo, thumbnails of a .ktr and of an .mp4, and the
// conversion of a one-minute family B recording, each beside its floor in the same run: Qt's
// JPEG decode of the file's embedded picture, the first-frame decode of the video, and a plain
// copy of the same bytes. A summary of the ratios follows the usual output.

#include "base/devicefamily.h"
#include "base/iodevicecopy.h"
#include "filemodel/albumfilesummary.h"
#include "filemodel/containerio.h"
#include "filemodel/fileprobe.h"
#include "filemodel/photocontainer.h"
#include "filemodel/recordingconversion.h"
#include "filemodel/recordingtrailer.h"
#include "filemodel/thumbnails.h"
#include "filemodel/videofirstframe.h"
#include "filemodelfixtures.h"
#include "records/saveimgjson.h"

#include "common/benchsupport.h"

#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <random>

namespace {

// The photo, the side files and the conversion input all take this one value, so the fixtures and
// the code that reads them agree on the device type.
constexpr int kFamilyB = 4;
// Family B samples every 15th frame of 30 per second: 120 raw frames in a minute.
constexpr int kMinuteFrames = 120;
// 24 MiB over 60 seconds is about 3.4 Mbit/s. minuteRecording() pads its MP4 up to this size.
constexpr int kMinuteVideoBytes = 24 * 1024 * 1024;

// The directory is created on the first call and shared by every fixture. QTemporaryDir removes it
// with its contents when the static is destroyed at exit, so cached files last for one run of the
// program.
QTemporaryDir &workDir()
{
    static QTemporaryDir dir;
    return dir;
}

// The file on disk is the cache: the first caller builds the photo, later callers get only the
// path. The album summary and its JPEG floor therefore read the same bytes.
QString familyBPhoto()
{
    const QString path = workDir().filePath(QStringLiteral("photo.jpg"));
    if (QFile::exists(path))
        return path;
    SaveParamSetting params;
    params.setImageMode(2);
    params.setLensInfo(Fixtures::calibrationRecord());
    SaveImgData image;
    image.setParameterSetting(params);
    // Base64 lets binary data travel as a JSON string, and its ASCII output passes through
    // fromLatin1 unchanged. The thermal image below has one byte per pixel, so 327680 bytes become
    // 436908 characters.
    image.setTempData(QString::fromLatin1(Fixtures::rawFrame(640, 512, 8000, 100, 100, 12000).toBase64()));
    image.setThermalImageData(QString::fromLatin1(QByteArray(640 * 512, char(120)).toBase64()));
    SaveImgJson json;
    json.setSaveImage(image);
    QJsonObject object;
    json.writeJson(object);
    writeRadiometricPhoto(path, Fixtures::testPicture(640, 512), object, kFamilyB);
    return path;
}

// Both callers read an empty path as an encoding failure and skip. The result is not held in a
// static, so if no file was left on disk the next call tries to encode again.
QString videoFile()
{
    const QString path = workDir().filePath(QStringLiteral("clip.mp4"));
    if (QFile::exists(path))
        return path;
    Fixtures::EncodeOptions options;
    options.width = 640;
    options.height = 512;
    options.frames = 30;
    return Fixtures::encodeMp4(path, options);
}

// A one-minute recording's MP4 (its bytes stand for the H.264 stream) and side files.
struct MinuteRecording {
    QString masterDir;
    // Returned by the side-file writer and handed to the conversion as recordLengths, so it
    // belongs to these side files only.
    QVector<qint32> lengths;
    // Sum of the three file sizes; both the conversion and the plain copy use it as the bytes
    // handled per iteration.
    qint64 bytes = 0;
};

// The lambda runs once, on the first call. The files in the master directory are then only read:
// conversions work on the copies that placeMinuteRecording() makes.
const MinuteRecording &minuteRecording()
{
    static MinuteRecording recording = [] {
        MinuteRecording r;
        r.masterDir = workDir().filePath(QStringLiteral("master"));
        QDir().mkpath(r.masterDir);
        const QString mp4 = r.masterDir + QStringLiteral("/rec.mp4");
        // The second argument is sixty times the first, 5400000 against 90000, in keeping with a
        // recording of one minute.
        QByteArray video = Fixtures::syntheticMp4(90000, 90000 * 60);
        // The fixed seed gives the same filler in every run. It is appended after the synthetic
        // MP4 bytes, one low byte per generated number, until the size reaches kMinuteVideoBytes.
        std::mt19937 generator(3);
        video.reserve(kMinuteVideoBytes);
        while (video.size() < kMinuteVideoBytes)
            video.append(char(generator()));
        Fixtures::writeFile(mp4, video);
        r.lengths = Fixtures::writeSideFiles(mp4, kFamilyB, kMinuteFrames, 640, 512);
        // Sizes are taken last, once all the writes are done; QFileInfo reports 0 for a file that
        // does not exist.
        for (const QString &suffix : { QStringLiteral(".mp4"), QStringLiteral(".temp"), QStringLiteral(".config") })
            r.bytes += QFileInfo(r.masterDir + QStringLiteral("/rec") + suffix).size();
        return r;
    }();
    return recording;
}

// Gives the caller fresh copies of the three files under a fixed path. Anything an earlier call or
// conversion left in the run directory is deleted, so a path obtained from there before this call
// can no longer be relied on.
QString placeMinuteRecording()
{
    const MinuteRecording &r = minuteRecording();
    const QString dir = workDir().filePath(QStringLiteral("run"));
    // Emptying the directory comes before the copies because QFile::copy does not overwrite an
    // existing file and would leave the old one in place.
    QDir(dir).removeRecursively();
    QDir().mkpath(dir);
    for (const QString &suffix : { QStringLiteral(".mp4"), QStringLiteral(".temp"), QStringLiteral(".config") })
        QFile::copy(r.masterDir + QStringLiteral("/rec") + suffix, dir + QStringLiteral("/rec") + suffix);
    return dir + QStringLiteral("/rec.mp4");
}

void BM_AlbumSummaryFamilyBPhoto(benchmark::State &state)
{
    const QString path = familyBPhoto();
    for (auto _ : state) {
        // A new summary for each iteration, so no call starts from fields that the previous one
        // filled.
        AlbumFileSummary summary;
        benchmark::DoNotOptimize(readAlbumFileInfo(path, summary));
    }
}
BENCHMARK(BM_AlbumSummaryFamilyBPhoto)->Unit(benchmark::kMillisecond);

// Decodes the JPEG bytes, or skips the benchmark when there are none.
void timeJpegDecode(benchmark::State &state, const QByteArray &jpeg)
{
    if (jpeg.isEmpty()) {
        state.SkipWithError("no embedded picture");
        return;
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(QImage::fromData(jpeg, "JPG"));
}

// The photo's picture is the JPEG the file starts with; the decoder stops at its end.
void BM_QtJpegDecodeOfPhotoPicture(benchmark::State &state)
{
    QFile file(familyBPhoto());
    // The file is read once, outside the timed loop. A failed open yields an empty array, which
    // timeJpegDecode() turns into a skip.
    timeJpegDecode(state, file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray());
}
BENCHMARK(BM_QtJpegDecodeOfPhotoPicture)->Unit(benchmark::kMillisecond);

// A .ktr converted from the one-minute recording; empty when the conversion fails.
QString ktrFile()
{
    // The conversion runs once and both .ktr benchmarks share its result. A failure is remembered
    // too: the empty path stays, and neither benchmark tries again.
    static const QString path = [] {
        const QString mp4 = placeMinuteRecording();
        RecordingConversionInput input;
        input.devType = kFamilyB;
        input.mp4Path = mp4;
        input.recordLengths = minuteRecording().lengths;
        input.preview = Fixtures::testPicture(640, 512);
        return convertRecording(input) == ConversionResult::Success ? recordingSidePath(mp4, QStringLiteral(".ktr"))
                                                                    : QString();
    }();
    return path;
}

void BM_KtrThumbnail(benchmark::State &state)
{
    // The first call performs the whole conversion, so it has to stay ahead of the timed loop.
    const QString ktr = ktrFile();
    if (ktr.isEmpty()) {
        state.SkipWithError("conversion failed");
        return;
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(fileThumbnail(ktr, QSize(160, 160)));
}
BENCHMARK(BM_KtrThumbnail)->Unit(benchmark::kMillisecond);

// Finds the preview through the recording's trailer and loads only that byte range. The conditions
// run in order, since the walk needs an open file and the range needs a filled trailer. If one
// fails, preview stays empty and the decode is skipped; an empty path from ktrFile() ends the same
// way, at the open.
void BM_QtJpegDecodeOfKtrPreview(benchmark::State &state)
{
    QFile file(ktrFile());
    QByteArray preview;
    RecordingTrailer trailer;
    if (file.open(QIODevice::ReadOnly)
        && walkRecordingTrailer(file, RecordingKind::FamilyB, recordingLayout(file), trailer)
        && trailer.preview.isValid())
        ContainerIo::readExact(file, trailer.preview.offset, trailer.preview.length, preview);
    timeJpegDecode(state, preview);
}
BENCHMARK(BM_QtJpegDecodeOfKtrPreview)->Unit(benchmark::kMillisecond);

void BM_Mp4Thumbnail(benchmark::State &state)
{
    const QString path = videoFile();
    if (path.isEmpty()) {
        state.SkipWithError("ffmpeg could not encode the clip");
        return;
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(fileThumbnail(path, QSize(160, 160)));
}
BENCHMARK(BM_Mp4Thumbnail)->Unit(benchmark::kMillisecond);

// The floor of a video thumbnail: its first frame decoded, without scaling or framing.
void BM_Mp4FirstFrameDecode(benchmark::State &state)
{
    const QString path = videoFile();
    if (path.isEmpty()) {
        state.SkipWithError("ffmpeg could not encode the clip");
        return;
    }
    // Required by the call; the benchmark does not look at the value.
    qint64 durationSeconds = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(videoFirstFrameImage(path, durationSeconds));
}
BENCHMARK(BM_Mp4FirstFrameDecode)->Unit(benchmark::kMillisecond);

void BM_ConvertMinuteRecording(benchmark::State &state)
{
    const MinuteRecording &r = minuteRecording();
    for (auto _ : state) {
        // Copying the inputs and drawing the preview are kept off the clock, since the file copy
        // alone moves more than 24 MiB and would blur the comparison with the plain copy.
        state.PauseTiming();
        RecordingConversionInput input;
        input.devType = kFamilyB;
        input.mp4Path = placeMinuteRecording();
        input.recordLengths = r.lengths;
        input.preview = Fixtures::testPicture(640, 512);
        state.ResumeTiming();
        if (convertRecording(input) != ConversionResult::Success)
            state.SkipWithError("conversion failed");
    }
    // Counts input bytes, not the size of the .ktr. The plain copy uses the same formula, so the
    // two throughput figures can be compared directly.
    state.SetBytesProcessed(state.iterations() * r.bytes);
}
// Wall time includes waiting for the disk, which CPU time would leave out. It also adds /real_time
// to the reported name, which main() uses for its lookup.
BENCHMARK(BM_ConvertMinuteRecording)->Unit(benchmark::kMillisecond)->UseRealTime();

// The floor: the same three files copied into one file.
void BM_PlainCopyOfTheSameBytes(benchmark::State &state)
{
    const MinuteRecording &r = minuteRecording();
    const QString target = workDir().filePath(QStringLiteral("copy.bin"));
    for (auto _ : state) {
        QFile out(target);
        // Truncating makes every iteration write the file from the start instead of over old
        // contents.
        out.open(QIODevice::WriteOnly | QIODevice::Truncate);
        for (const QString &suffix : { QStringLiteral(".temp"), QStringLiteral(".mp4"), QStringLiteral(".config") }) {
            QFile in(r.masterDir + QStringLiteral("/rec") + suffix);
            in.open(QIODevice::ReadOnly);
            copyIoDevice(in, out, in.size());
        }
        // Closing inside the loop puts the flush of buffered data into the measured time.
        out.close();
    }
    state.SetBytesProcessed(state.iterations() * r.bytes);
}
BENCHMARK(BM_PlainCopyOfTheSameBytes)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char **argv)
{
    // Has to precede the application object, whose constructor selects the platform plugin.
    benchsupport::useOffscreenPlatformByDefault();
    QGuiApplication app(argc, argv); // the thumbnails draw text
    benchsupport::SummaryReporter reporter;
    benchsupport::runBenchmarks(argc, argv, reporter);
    std::printf("\nms per call against its floor in the same run\n");
    benchsupport::printComparison(reporter, "BM_AlbumSummaryFamilyBPhoto", "BM_QtJpegDecodeOfPhotoPicture");
    benchsupport::printComparison(reporter, "BM_KtrThumbnail", "BM_QtJpegDecodeOfKtrPreview");
    benchsupport::printComparison(reporter, "BM_Mp4Thumbnail", "BM_Mp4FirstFrameDecode");
    // These names carry the suffix that UseRealTime() appends; without it they would not match the
    // reported ones.
    benchsupport::printComparison(reporter, "BM_ConvertMinuteRecording/real_time",
                                  "BM_PlainCopyOfTheSameBytes/real_time");
    benchmark::Shutdown();
    return 0;
}
