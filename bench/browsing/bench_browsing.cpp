// The album page at start on generated albums of 500, 5,000 and 20,000 photos (640 x 512 JPEG) in
// 20 first-level folders: building the page (what the first paint waits for), and the first screen
// of category 0 (listing, sorting, the grid's items and the 12 thumbnails of the first rows, less
// the pauses the page is given: resetGrid's 300 ms and 1 ms after every second thumbnail) beside a
// plain QDir listing of the same tree with the decoding of the same 12 pictures. The resident
// memory that the listed items add is given per file.

#include "common/benchsupport.h"

#include "albumparts/albumrules.h"
#include "albumparts/lazyfilebrowselistwidget.h"
#include "base/favoritejson.h"
#include "base/markjson.h"
#include "base/systemsettings.h"
#include "browsing/browsingpage.h"
#include "browsing/browsingpageform.h"

#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <malloc.h>
#include <unistd.h>

#include <fstream>
#include <iterator>
#include <map>
#include <memory>

namespace {

constexpr int kFolders = 20;
constexpr int kFirstScreen = 12;
// resetGrid's pause and the 1 ms after every second of the 12 thumbnails.
constexpr double kGivenPausesMs = 300.0 + kFirstScreen / 2;
constexpr int kSizes[] = { 500, 5000, 20000 };

QByteArray jpegPicture()
{
    QImage picture(640, 512, QImage::Format_RGB32);
    QPainter painter(&picture);
    QLinearGradient gradient(0, 0, 640, 512);
    gradient.setColorAt(0, Qt::darkBlue);
    gradient.setColorAt(1, QColor(255, 120, 0));
    painter.fillRect(picture.rect(), gradient);
    painter.end();
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "JPG", 60);
    return jpeg;
}

double residentBytes()
{
    malloc_trim(0);
    std::ifstream statm("/proc/self/statm");
    long pages = 0;
    long resident = 0;
    statm >> pages >> resident;
    return double(resident) * double(sysconf(_SC_PAGESIZE));
}

class Album {
public:
    explicit Album(int photos)
    {
        static const QByteArray jpeg = jpegPicture();
        for (int f = 0; f < kFolders; ++f) {
            const QString folder = m_dir.path() + QStringLiteral("/site%1").arg(f);
            QDir().mkpath(folder);
            for (int i = f; i < photos; i += kFolders) {
                QFile file(folder + QStringLiteral("/IMG2024%1.jpg").arg(i, 6, 10, QLatin1Char('0')));
                file.open(QIODevice::WriteOnly);
                file.write(jpeg);
            }
        }
    }
    QString root() const { return m_dir.path(); }

private:
    QTemporaryDir m_dir;
};

Album &album(int photos)
{
    static std::map<int, std::unique_ptr<Album>> albums;
    std::unique_ptr<Album> &made = albums[photos];
    if (!made)
        made = std::make_unique<Album>(photos);
    return *made;
}

void useAlbum(int photos)
{
    const QString root = album(photos).root();
    SystemSettings::instance().setAlbumDir(root);
    SystemSettings::instance().setAlbumCategoryDir(root);
}

// The page built, as the main window builds it before its first paint.
void BM_PageBuilt(benchmark::State &state)
{
    useAlbum(int(state.range(0)));
    for (auto _ : state) {
        auto page = std::make_unique<BrowsingPage>(SystemSettings::instance());
        state.PauseTiming();
        page.reset();
        state.ResumeTiming();
    }
}

void BM_FirstScreen(benchmark::State &state)
{
    const int photos = int(state.range(0));
    useAlbum(photos);
    auto page = std::make_unique<BrowsingPage>(SystemSettings::instance());
    page->resize(1278, 674);
    page->show();
    QApplication::processEvents();
    // Runs the start-up step now, so that its timer cannot fire inside a measured pause.
    page->delayedStart();
    double grown = 0.0;
    for (auto _ : state) {
        page->form().lazyWidget->clearItems();
        const double before = residentBytes();
        const auto start = benchsupport::Clock::now();
        page->openCategoryClickResponse(0);
        page->toDelLoadIconSignal(0, kFirstScreen - 1, 0);
        page->delloadTimeout();
        const double seconds = std::chrono::duration<double>(benchsupport::Clock::now() - start).count();
        state.SetIterationTime(seconds - kGivenPausesMs / 1e3);
        grown = residentBytes() - before;
        if (page->form().lazyWidget->count() != photos)
            state.SkipWithError("the album was not listed whole");
    }
    state.counters["KB_per_file"] = grown / photos / 1e3;
}

void BM_QDirListingAndDecoding(benchmark::State &state)
{
    const QString root = album(int(state.range(0))).root();
    const QStringList filters = categoryNameFilters(kCategoryAll);
    for (auto _ : state) {
        QFileInfoList entries = QDir(root).entryInfoList(filters, QDir::Files);
        for (const QString &folder : QDir(root).entryList(QDir::Dirs | QDir::NoDotAndDotDot))
            entries += QDir(root + QLatin1Char('/') + folder).entryInfoList(filters, QDir::Files);
        for (int i = 0; i < kFirstScreen && i < entries.size(); ++i) {
            const QImage picture(entries.at(i).filePath());
            benchmark::DoNotOptimize(picture.constBits());
        }
    }
}

void sizes(benchmark::internal::Benchmark *b)
{
    for (int size : kSizes)
        b->Arg(size);
}

BENCHMARK(BM_PageBuilt)->Apply(sizes)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_QDirListingAndDecoding)->Apply(sizes)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FirstScreen)->Apply(sizes)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QStandardPaths::setTestModeEnabled(true);
    QTemporaryDir stores;
    FavoriteJson::instance().load(stores.filePath(QStringLiteral("favorites")));
    MarkJson::instance().load(stores.filePath(QStringLiteral("marks")));
    for (int size : kSizes)
        album(size);
    benchsupport::SummaryReporter reporter;
    benchsupport::runBenchmarks(argc, argv, reporter);
    std::printf("\nalbum first screen (targets: page built alike at every size; first screen at most 3x the plain "
                "listing and decoding; about 1.3 KB per file)\n");
    for (int size : kSizes) {
        const std::string n = std::to_string(size);
        benchsupport::printComparison(reporter, "BM_FirstScreen/" + n + "/iterations:5/manual_time",
                                      "BM_QDirListingAndDecoding/" + n);
        benchsupport::printComparison(reporter, "BM_PageBuilt/" + n + "/iterations:5", "BM_PageBuilt/500/iterations:5");
        std::printf("%-40s %9.2f KB per file\n", ("BM_FirstScreen/" + n).c_str(),
                    reporter.counter("BM_FirstScreen/" + n + "/iterations:5/manual_time", "KB_per_file"));
    }
    // The growth per file above holds the first screen's thumbnails, the same at every size; between the
    // smallest and the largest album only the files' own items differ.
    const auto grownKB = [&](int size) {
        return reporter.counter("BM_FirstScreen/" + std::to_string(size) + "/iterations:5/manual_time", "KB_per_file")
            * size;
    };
    const int smallest = kSizes[0];
    const int largest = kSizes[std::size(kSizes) - 1];
    if (grownKB(smallest) >= 0 && grownKB(largest) >= 0)
        std::printf("each file beyond the first %d: %.2f KB\n", smallest,
                    (grownKB(largest) - grownKB(smallest)) / (largest - smallest));
    benchmark::Shutdown();
    return 0;
}
