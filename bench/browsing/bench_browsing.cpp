// The album's first screen of category 0 on a generated album of 5,000 photos (640x512 JPEG) in 20
// first-level folders: listing and sorting every file, building the grid records and making the
// thumbnails of the first load window, beside a plain QDir listing of the same tree.

#include "common/benchsupport.h"

#include "browsing/albumrules.h"
#include "browsing/lazyfileobjitem.h"
#include "filemodel/thumbnails.h"

#include <QBuffer>
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

namespace {

constexpr int kFolders = 20;
constexpr int kFilesPerFolder = 250;
// The first window of a 1000 x 700 grid of 172 x 153 cells: 5 columns, rows 0 to 5 * (1050 / 153).
constexpr int kFirstWindowRows = 5 * (1050 / 153) + 1;

class Album {
public:
    Album()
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
        for (int f = 0; f < kFolders; ++f) {
            const QString folder = m_dir.path() + QStringLiteral("/site%1").arg(f);
            QDir().mkpath(folder);
            for (int i = 0; i < kFilesPerFolder; ++i) {
                QFile file(folder
                           + QStringLiteral("/IMG2024%1%2.jpg")
                                 .arg(f, 2, 10, QLatin1Char('0'))
                                 .arg(i, 6, 10, QLatin1Char('0')));
                file.open(QIODevice::WriteOnly);
                file.write(jpeg);
            }
        }
    }
    QString root() const { return m_dir.path(); }

private:
    QTemporaryDir m_dir;
};

Album &album()
{
    static Album instance;
    return instance;
}

void BM_CategoryZeroFirstScreen(benchmark::State &state)
{
    const QString root = album().root();
    const QStringList filters = categoryNameFilters(kCategoryAll);
    for (auto _ : state) {
        const QFileInfoList entries = listCategoryFiles(root, root, filters, 1);
        QList<LazyFileObjItem *> items;
        items.reserve(entries.size());
        for (const QFileInfo &entry : entries) {
            auto *item = new LazyFileObjItem;
            item->fileName = entry.fileName();
            item->filePath = entry.path() + QLatin1Char('/') + entry.fileName();
            item->thumbnailPath = item->filePath;
            items << item;
        }
        for (int row = 0; row < kFirstWindowRows && row < items.size(); ++row) {
            items[row]->thumbnail = fileThumbnail(items[row]->thumbnailPath, QSize(160, 120));
            benchmark::DoNotOptimize(items[row]->thumbnail.constBits());
        }
        state.counters["files"] = double(items.size());
        qDeleteAll(items);
    }
}

void BM_ListingAndSortOnly(benchmark::State &state)
{
    const QString root = album().root();
    const QStringList filters = categoryNameFilters(kCategoryAll);
    for (auto _ : state) {
        const QFileInfoList entries = listCategoryFiles(root, root, filters, 1);
        benchmark::DoNotOptimize(entries.size());
    }
}

void BM_PlainQDirListing(benchmark::State &state)
{
    const QString root = album().root();
    const QStringList filters = categoryNameFilters(kCategoryAll);
    for (auto _ : state) {
        QFileInfoList entries = QDir(root).entryInfoList(filters, QDir::Files);
        for (const QString &folder : QDir(root).entryList(QDir::Dirs | QDir::NoDotAndDotDot))
            entries += QDir(root + QLatin1Char('/') + folder).entryInfoList(filters, QDir::Files);
        benchmark::DoNotOptimize(entries.size());
    }
}

BENCHMARK(BM_PlainQDirListing)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ListingAndSortOnly)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CategoryZeroFirstScreen)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    album();
    benchsupport::SummaryReporter reporter;
    benchsupport::runBenchmarks(argc, argv, reporter);
    benchsupport::printComparison(reporter, "BM_ListingAndSortOnly", "BM_PlainQDirListing");
    benchsupport::printComparison(reporter, "BM_CategoryZeroFirstScreen", "BM_PlainQDirListing");
    return 0;
}
