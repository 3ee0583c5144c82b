// analyseFiles over full family B photos of 640 x 512 (type 4: raw frame, gray picture and visible
// picture, about 2.8 MB each, behind a JPEG of the gray picture of a scene in the iron palette), in ms per
// photo for 50, 200 and 500 photos, beside a plain per-pixel loop over the same raw frames in
// memory and beside reading the files whole with the JSON parse and the Base64 decode; the page's
// own load of 50 and 200 photos end to end, wait box and refresh included; and the photo strip
// refilled after one photo joined 200, beside one fileThumbnail.

#include "mimgfixtures.h"

#include "base/devicefamily.h"
#include "base/settingsviews.h"
#include "base/systemsettings.h"
#include "colorpalette/graytorgb.h"
#include "colorpalette/paletterenderparam.h"
#include "colorpalette/palettestrips.h"
#include "filemodel/fileprobe.h"
#include "filemodel/photocontainer.h"
#include "filemodel/thumbnails.h"
#include "measurepanels/list/analysislistwidget.h"
#include "multiimg/mimgimageloader.h"
#include "multiimg/mimgthumbnailstrip.h"
#include "multiimg/multiimgstatisticwidget.h"
#include "records/saveimgjson.h"

#include "common/benchsupport.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QJsonObject>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtEndian>

#include <cmath>
#include <cstdio>
#include <vector>

namespace {

constexpr int kType = 4;
constexpr int kPhotos = 200;
constexpr int kMostPhotos = 500;
// Distinct files; longer lists name them again (a path given twice is read twice).
constexpr int kFiles = 25;
constexpr int kPixels = 640 * 512;

// The gray picture in the iron palette: the picture the camera shows and saves as the photo's JPEG.
QImage shownPicture(const QByteArray &gray)
{
    PaletteRenderParam param;
    param.paletteId = PaletteIron;
    return renderGrayToRgb(reinterpret_cast<const uchar *>(gray.constData()), std::size_t(gray.size()), 640, 512, param,
                           colorPaletteImage(colorPaletteImageCache(), PaletteIron), QImage());
}

// A camera's gray picture of a scene: a background cooling from left to right, a warm round object
// placed by seed, and a sensor's noise of a few levels.
QByteArray sceneGray(int seed)
{
    QByteArray gray(kPixels, '\0');
    const double cx = 160 + (seed * 37) % 320;
    const double cy = 128 + (seed * 53) % 256;
    quint32 noise = quint32(seed) * 2654435761u + 1u;
    for (int y = 0; y < 512; ++y) {
        for (int x = 0; x < 640; ++x) {
            const double d2 = (x - cx) * (x - cx) + (y - cy) * (y - cy);
            noise = noise * 1664525u + 1013904223u;
            const double level = 50.0 + 70.0 * (1.0 - x / 640.0) + 25.0 * y / 512.0
                + 100.0 * std::exp(-d2 / (2.0 * 60.0 * 60.0)) + double(noise >> 30) - 1.5;
            gray[y * 640 + x] = char(qBound(0, int(level), 255));
        }
    }
    return gray;
}

// The photo with its gray picture and visible picture added, as the camera saves it.
void addPictures(const QString &path, int seed)
{
    QJsonObject object;
    readFileJson(path, object, kType);
    SaveImgJson json;
    json.readJson(object, kType);
    SaveImgData image = json.saveImage();
    const QByteArray gray = sceneGray(seed);
    const QSize visible = visibleSize(kType);
    QByteArray nv12(visible.width() * visible.height() * 3 / 2, '\0');
    for (int i = 0; i < nv12.size(); ++i)
        nv12[i] = char((i / 3 + seed) & 0xff);
    image.setThermalImageData(QString::fromLatin1(gray.toBase64()));
    image.setCameraImageData(QString::fromLatin1(nv12.toBase64()));
    json.setSaveImage(image);
    QJsonObject full;
    json.writeJson(full);
    writeRadiometricPhoto(path, shownPicture(gray), full, kType);
}

struct Fixture {
    Fixture()
    {
        for (int i = 0; i < kFiles; ++i) {
            MImgFixtures::PhotoOptions options;
            options.devType = kType;
            options.saveDateMs = MImgFixtures::kBaseMs + i * 1000;
            options.tools = { MImgFixtures::Tool { 0, 1 }, MImgFixtures::Tool { 2, 2 } };
            const QString path = dir.filePath(QStringLiteral("p%1.jpg").arg(i));
            MImgFixtures::writeSavedPhoto(path, options);
            addPictures(path, i);
            paths.append(path);
        }
        photoBytes = QFileInfo(paths.first()).size();
        for (int i = 0; i < kMostPhotos; ++i)
            work.append({ kType, paths.at(i % kFiles) });
        QJsonObject object;
        readFileJson(paths.first(), object, kType);
        SaveImgJson json;
        json.readJson(object, kType);
        const QByteArray decoded = QByteArray::fromBase64(json.saveImage().tempData().toLatin1());
        const QByteArray frame = decoded.right(2 * kPixels);
        for (int i = 0; i < kPhotos; ++i)
            frames.append(frame);
        // The page reads a path once: distinct names linked to the same files.
        for (int i = 0; i < kPhotos; ++i) {
            const QString link = links.filePath(QStringLiteral("l%1.jpg").arg(i));
            QFile::link(paths.at(i % kFiles), link);
            distinctPaths.append(link);
        }
    }

    QTemporaryDir dir;
    MImgWorkList work;
    QStringList paths;
    QTemporaryDir links;
    QStringList distinctPaths;
    QVector<QByteArray> frames;
    qint64 photoBytes = 0;
};

Fixture &fixture()
{
    static Fixture f;
    return f;
}

// Times work over photos photos once per iteration; ms_per_photo is the mean over the iterations.
template<class Work> void timePhotos(benchmark::State &state, Work &&work, int photos = kPhotos)
{
    double total = 0.0;
    for (auto _ : state) {
        const auto start = benchsupport::Clock::now();
        work();
        const double seconds = std::chrono::duration<double>(benchsupport::Clock::now() - start).count();
        state.SetIterationTime(seconds);
        total += seconds;
    }
    state.counters["ms_per_photo"] = total * 1e3 / double(state.iterations()) / photos;
}

// analyseFiles over the first state.range(0) photos of the work list.
void BM_AnalyseFiles(benchmark::State &state)
{
    Fixture &f = fixture();
    const int photos = int(state.range(0));
    const MImgWorkList work = f.work.mid(0, photos);
    timePhotos(
        state,
        [&] {
            const QVector<MImgImageRecord> records = MImgImageLoader::analyseFiles(work);
            benchmark::DoNotOptimize(records.constData());
        },
        photos);
    state.counters["photo_MB"] = double(f.photoBytes) / 1e6;
}

// The page's load of the first state.range(0) distinct photos into a fresh page, as the file choice starts it.
void BM_LoadOnPage(benchmark::State &state)
{
    Fixture &f = fixture();
    const int photos = int(state.range(0));
    const QStringList paths = f.distinctPaths.mid(0, photos);
    SystemSettings &settings = SystemSettings::instance();
    double total = 0.0;
    for (auto _ : state) {
        MultiImgStatisticWidget page { UnitSettings(settings), FolderSettings(settings), ReportSettings(settings) };
        page.resize(1400, 800);
        page.show();
        QApplication::processEvents();
        const auto start = benchsupport::Clock::now();
        page.loadFiles(paths);
        const double seconds = std::chrono::duration<double>(benchsupport::Clock::now() - start).count();
        state.SetIterationTime(seconds);
        total += seconds;
        if (page.imageRecords().size() != photos)
            state.SkipWithError("the page did not load every photo");
    }
    state.counters["ms_per_photo"] = total * 1e3 / double(state.iterations()) / photos;
}

void BM_PerPixelLoop(benchmark::State &state)
{
    Fixture &f = fixture();
    std::vector<float> values(kPixels);
    timePhotos(state, [&] {
        for (const QByteArray &frame : f.frames) {
            const uchar *bytes = reinterpret_cast<const uchar *>(frame.constData());
            float max = -1000.0f, min = 10000.0f;
            double sum = 0.0;
            for (int i = 0; i < kPixels; ++i) {
                const float v = float(qFromLittleEndian<quint16>(bytes + 2 * i));
                values[std::size_t(i)] = v;
                max = std::max(max, v);
                min = std::min(min, v);
                sum += v;
            }
            benchmark::DoNotOptimize(max);
            benchmark::DoNotOptimize(min);
            benchmark::DoNotOptimize(sum);
        }
    });
}

void BM_ReadAndParse(benchmark::State &state)
{
    Fixture &f = fixture();
    timePhotos(state, [&] {
        for (int i = 0; i < kPhotos; ++i) {
            const QString &path = f.paths.at(i % kFiles);
            QJsonObject object;
            readFileJson(path, object, kType);
            SaveImgJson json;
            json.readJson(object, kType);
            const QByteArray decoded = QByteArray::fromBase64(json.saveImage().tempData().toLatin1());
            benchmark::DoNotOptimize(decoded.constData());
        }
    });
}

// The strip of 200 kept thumbnails refilled with one more photo.
void BM_RefreshThumbnailList(benchmark::State &state)
{
    Fixture &f = fixture();
    AnalysisListWidget list;
    MImgThumbnailStrip strip(list);
    MImgImageRecords older;
    MImgImageRecord joined;
    for (int i = 0; i < kPhotos; ++i) {
        MImgImageRecord record;
        record.path = f.work.at(i).second;
        record.time = QDateTime::fromMSecsSinceEpoch(MImgFixtures::kBaseMs + i * 1000);
        if (i + 1 < kPhotos)
            older.insert(MImgImageKey(record.path, record.time), record);
        else
            joined = record;
    }
    for (auto _ : state) {
        state.PauseTiming();
        strip.remake(older);
        MImgImageRecords all = older;
        all.insert(MImgImageKey(joined.path, joined.time), joined);
        state.ResumeTiming();
        const auto start = benchsupport::Clock::now();
        strip.refresh(all);
        state.SetIterationTime(std::chrono::duration<double>(benchsupport::Clock::now() - start).count());
    }
}

void BM_OneThumbnail(benchmark::State &state)
{
    Fixture &f = fixture();
    for (auto _ : state) {
        const auto start = benchsupport::Clock::now();
        const QImage image = fileThumbnail(f.paths.first(), QSize(140, 112));
        benchmark::DoNotOptimize(image.constBits());
        state.SetIterationTime(std::chrono::duration<double>(benchsupport::Clock::now() - start).count());
    }
}

} // namespace

BENCHMARK(BM_AnalyseFiles)
    ->Arg(50)
    ->Arg(kPhotos)
    ->Arg(kMostPhotos)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(2);
BENCHMARK(BM_LoadOnPage)->Arg(50)->Arg(kPhotos)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_PerPixelLoop)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_ReadAndParse)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_RefreshThumbnailList)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_OneThumbnail)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

int main(int argc, char **argv)
{
    benchsupport::useOffscreenPlatformByDefault();
    QApplication app(argc, argv); // the strip is a list view, the page a widget
    QStandardPaths::setTestModeEnabled(true);
    benchsupport::SummaryReporter reporter;
    benchsupport::runBenchmarks(argc, argv, reporter);
    std::printf("\nfull photos (targets: <= 4 ms per photo, linear to 500 photos; strip <= 20 ms)\n");
    for (int photos : { 50, kPhotos, kMostPhotos }) {
        const std::string name = "BM_AnalyseFiles/" + std::to_string(photos) + "/iterations:2/manual_time";
        std::printf("%-40s %9.3f ms per photo\n", name.c_str(), reporter.counter(name, "ms_per_photo"));
    }
    for (int photos : { 50, kPhotos }) {
        const std::string name = "BM_LoadOnPage/" + std::to_string(photos) + "/iterations:2/manual_time";
        std::printf("%-40s %9.3f ms per photo (page end to end)\n", name.c_str(),
                    reporter.counter(name, "ms_per_photo"));
    }
    const double at50 = reporter.counter("BM_AnalyseFiles/50/iterations:2/manual_time", "ms_per_photo");
    const double at500 = reporter.counter("BM_AnalyseFiles/500/iterations:2/manual_time", "ms_per_photo");
    if (at50 > 0 && at500 > 0)
        std::printf("per photo at 500 / per photo at 50: ratio %.2f (linear: about 1)\n", at500 / at50);
    benchsupport::printComparison(reporter, "BM_AnalyseFiles/200/iterations:2/manual_time",
                                  "BM_ReadAndParse/iterations:2/manual_time");
    benchsupport::printComparison(reporter, "BM_AnalyseFiles/200/iterations:2/manual_time",
                                  "BM_PerPixelLoop/iterations:2/manual_time");
    benchsupport::printComparison(reporter, "BM_RefreshThumbnailList/iterations:5/manual_time",
                                  "BM_OneThumbnail/iterations:20/manual_time");
    benchmark::Shutdown();
    return 0;
}
