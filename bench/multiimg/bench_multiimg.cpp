// analyseFiles over 200 family B photos of 640 x 512 (type 4), in ms per photo, beside a plain
// per-pixel loop over the same raw frames in memory and beside reading the files with the JSON
// parse and the Base64 decode alone; and the photo strip refilled after one photo joined 200,
// beside one fileThumbnail.

#include "mimgfixtures.h"

#include "analysis/list/analysislistwidget.h"
#include "filemodel/fileprobe.h"
#include "filemodel/records/saveimgjson.h"
#include "filemodel/thumbnails.h"
#include "multiimg/mimgimageloader.h"
#include "multiimg/mimgthumbnailstrip.h"

#include "common/benchsupport.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QtEndian>

#include <cstdio>
#include <vector>

namespace {

constexpr int kType = 4;
constexpr int kPhotos = 200;
constexpr int kPixels = 640 * 512;

struct Fixture {
    Fixture()
    {
        for (int i = 0; i < kPhotos; ++i) {
            MImgFixtures::PhotoOptions options;
            options.devType = kType;
            options.saveDateMs = MImgFixtures::kBaseMs + i * 1000;
            options.tools = { MImgFixtures::Tool { 0, 1 }, MImgFixtures::Tool { 2, 2 } };
            const QString path = dir.filePath(QStringLiteral("p%1.jpg").arg(i));
            MImgFixtures::writeSavedPhoto(path, options);
            work.append({ kType, path });
            paths.append(path);
        }
        QJsonObject object;
        readFileJson(paths.first(), object, kType);
        SaveImgJson json;
        json.readJson(object, kType);
        const QByteArray decoded = QByteArray::fromBase64(json.saveImage().tempData().toLatin1());
        const QByteArray frame = decoded.right(2 * kPixels);
        for (int i = 0; i < kPhotos; ++i)
            frames.append(frame);
    }

    QTemporaryDir dir;
    MImgWorkList work;
    QStringList paths;
    QVector<QByteArray> frames;
};

Fixture &fixture()
{
    static Fixture f;
    return f;
}

// Times work over the 200 photos once per iteration; ms_per_photo is the mean over the iterations.
template<class Work> void timePhotos(benchmark::State &state, Work &&work)
{
    double total = 0.0;
    for (auto _ : state) {
        const auto start = benchsupport::Clock::now();
        work();
        const double seconds = std::chrono::duration<double>(benchsupport::Clock::now() - start).count();
        state.SetIterationTime(seconds);
        total += seconds;
    }
    state.counters["ms_per_photo"] = total * 1e3 / double(state.iterations()) / kPhotos;
}

void BM_AnalyseFiles(benchmark::State &state)
{
    Fixture &f = fixture();
    timePhotos(state, [&] {
        const QVector<MImgImageRecord> records = MImgImageLoader::analyseFiles(f.work);
        benchmark::DoNotOptimize(records.constData());
    });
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
        for (const QString &path : f.paths) {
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
    for (int i = 0; i < f.work.size(); ++i) {
        MImgImageRecord record;
        record.path = f.work.at(i).second;
        record.time = QDateTime::fromMSecsSinceEpoch(MImgFixtures::kBaseMs + i * 1000);
        if (i + 1 < f.work.size())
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

BENCHMARK(BM_AnalyseFiles)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_PerPixelLoop)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_ReadAndParse)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_RefreshThumbnailList)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_OneThumbnail)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv); // the strip is a list view
    benchsupport::SummaryReporter reporter;
    benchsupport::runBenchmarks(argc, argv, reporter);
    std::printf("\n200 photos (targets: <= 15 ms per photo, <= 1.5x the read-and-parse floor; strip <= 20 ms)\n");
    benchsupport::printComparison(reporter, "BM_AnalyseFiles/iterations:2/manual_time",
                                  "BM_ReadAndParse/iterations:2/manual_time");
    benchsupport::printComparison(reporter, "BM_AnalyseFiles/iterations:2/manual_time",
                                  "BM_PerPixelLoop/iterations:2/manual_time");
    benchsupport::printComparison(reporter, "BM_RefreshThumbnailList/iterations:5/manual_time",
                                  "BM_OneThumbnail/iterations:20/manual_time");
    benchmark::Shutdown();
    return 0;
}
