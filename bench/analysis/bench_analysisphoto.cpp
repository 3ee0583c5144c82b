// The analysis view's photo paths at 640 x 512, each beside the work it cannot avoid in the same
// run: the blends of image modes 2 and 4 (the library's alignment excluded) beside a memcpy of the
// same bytes; opening a family B photo until its temperatures and picture are ready beside the
// conversion, statistics and render alone on the same raw frame; opening it on the page, and from
// the album by a double click on its cell as the main window wires the two pages, wait box and its
// 100 ms hold included, beside reading and converting the same photo by hand; and saving it beside
// encoding the same picture as JPEG at quality 100.

#include "albumparts/lazyfilebrowselistwidget.h"
#include "albumparts/lazyfileobjitem.h"
#include "albumparts/lazyfileobjmodel.h"
#include "analysis/analysisthread.h"
#include "analysis/analysiswidget.h"
#include "analysis/mediaanalyiswidget.h"
#include "analysis/photoloader.h"
#include "analysis/sharedanalysisimginfo.h"
#include "base/devicefamily.h"
#include "base/favoritejson.h"
#include "base/markjson.h"
#include "base/settingsviews.h"
#include "base/systemsettings.h"
#include "browsing/browsingpage.h"
#include "browsing/browsingpageform.h"
#include "colorpalette/graytorgb.h"
#include "colorpalette/paletterenderparam.h"
#include "colorpalette/palettestrips.h"
#include "filemodel/containerwrite.h"
#include "filemodel/fileprobe.h"
#include "filemodel/photocontainer.h"
#include "measurecore/imagecomposer.h"
#include "records/saveimgjson.h"
#include "tempcalc/atmosphere.h"
#include "tempcalc/grayframe.h"
#include "tempcalc/tempcalibparams.h"
#include "tempcalc/toolstats.h"

#include "../../tests/filemodel/filemodelfixtures.h"
#include "common/benchsupport.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPoint>
#include <QSet>
#include <QStackedWidget>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QtEndian>

#include <cstring>
#include <memory>
#include <vector>

namespace {

constexpr int kWidth = 640;
constexpr int kHeight = 512;
constexpr int kPixels = kWidth * kHeight;
constexpr int kFamilyB = 4;
constexpr int kAlbumOpens = 20;

QImage gradient(int shift)
{
    QImage image(kWidth, kHeight, QImage::Format_RGB888);
    for (int y = 0; y < kHeight; ++y) {
        uchar *row = image.scanLine(y);
        for (int x = 0; x < 3 * kWidth; ++x)
            row[x] = uchar((x + y + shift) & 0xff);
    }
    return image;
}

// Raw counts 8000 with one hot pixel, and a diagonal gray ramp.
QByteArray rawFrame()
{
    return Fixtures::rawFrame(kWidth, kHeight, 8000, 100, 100, 12000);
}

QByteArray picture()
{
    QByteArray bytes(kPixels, 0);
    for (int y = 0; y < kHeight; ++y)
        std::memset(bytes.data() + y * kWidth, (y / 2) & 0xff, kWidth);
    return bytes;
}

QString base64(const QByteArray &bytes)
{
    return QString::fromLatin1(bytes.toBase64());
}

// A 640 x 512 family B photo with its raw frame, picture and visible picture.
QByteArray familyBPhoto()
{
    SaveParamSetting params;
    params.setLensInfo(Fixtures::calibrationRecord());
    params.setAnalyzeWidth(kWidth);
    params.setAnalyzeHeight(kHeight);
    SaveImgData image;
    image.setParameterSetting(params);
    image.setTempData(base64(rawFrame()));
    image.setThermalImageData(base64(picture()));
    const QSize v = visibleSize(kFamilyB);
    image.setCameraImageData(base64(QByteArray(v.width() * v.height() * 3 / 2, char(100))));
    SaveImgJson json;
    json.setSaveImage(image);
    QJsonObject object;
    json.writeJson(object);
    return ContainerWrite::jpegBytes(gradient(0))
        + ContainerWrite::documentTail(ContainerWrite::compactJson(object), kFamilyB);
}

struct Dirs {
    QTemporaryDir dir;
    QString photo;
    QString second;
    Dirs()
    {
        photo = dir.filePath(QStringLiteral("photo.jpg"));
        second = dir.filePath(QStringLiteral("second.jpg"));
        Fixtures::writeFile(photo, familyBPhoto());
        Fixtures::writeFile(second, familyBPhoto());
    }
};

Dirs &dirs()
{
    static Dirs instance;
    return instance;
}

void BM_ComposeFusion(benchmark::State &state)
{
    const QImage base = gradient(0);
    const QImage ir = gradient(50);
    QImage out;
    benchsupport::timeFrames(
        state, std::size_t(kPixels) * 3, &out, [] {}, [&] { out = blendWhole(base, ir, 0.4f); });
}

void BM_ComposePip(benchmark::State &state)
{
    const QImage base = gradient(0);
    const QImage ir = gradient(50);
    QImage out;
    benchsupport::timeFrames(
        state, std::size_t(kPixels) * 3, &out, [] {},
        [&] { out = blendInside(base, ir, QRect(0, 0, kWidth - 1, kHeight - 1), 0.6f); });
}

void BM_MemcpyPicture(benchmark::State &state)
{
    benchsupport::timeMemcpy(state, std::size_t(kPixels) * 3);
}

// The worker's photo load with the render it answers imageAnalysisUpdate with.
void BM_OpenFamilyBPhoto(benchmark::State &state)
{
    SharedAnalysisImgInfo info;
    const StorePaths paths = SystemSettings::instance().storePaths();
    AnalysisThread worker(&info, paths);
    QImage rendered;
    // The photo files are written before the first timed load.
    const QString photo = dirs().photo;
    benchsupport::timeFrames(
        state, std::size_t(kPixels) * 4, &rendered, [] {},
        [&] {
            const PhotoLoadResult result = PhotoLoader(worker, info, paths).load(photo);
            benchmark::DoNotOptimize(result.ok);
            worker.imageAnalysisUpdate();
        });
}

// Conversion, statistics and render alone on the same raw frame.
void BM_ConvertStatsRender(benchmark::State &state)
{
    TempCalibParams calib;
    calib.fillFromAdjustParam(kFamilyB, Fixtures::calibrationRecord());
    std::vector<float> raw(kPixels), first(kPixels), temps(kPixels);
    const QByteArray bytes = rawFrame();
    for (int i = 0; i < kPixels; ++i)
        raw[std::size_t(i)] = float(quint8(bytes[2 * i]) | (quint8(bytes[2 * i + 1]) << 8));
    const std::vector<uchar> shield(kPixels, 0);
    const QByteArray gray = picture();
    ColorPaletteImageCache &cache = colorPaletteImageCache();
    QImage image;
    benchsupport::timeFrames(
        state, std::size_t(kPixels) * 4, &image, [] {},
        [&] {
            grayFrameToTemps(calib, raw.data(), kWidth, kHeight, first.data(), kFamilyB, 25, 25, 25, 55, 1, 1);
            correctFrameTemps(calib, kWidth, kHeight, first.data(), temps.data(), kFamilyB, 0.95f, 25, 25, 55, 25);
            FrameStats stats;
            computeFrameStats(temps.data(), shield.data(), kWidth, kHeight, 4, stats);
            PaletteRenderParam param;
            param.paletteId = 3;
            image = renderGrayToRgb(reinterpret_cast<const uchar *>(gray.constData()), std::size_t(gray.size()), kWidth,
                                    kHeight, param, colorPaletteImage(cache, 3), whiteHotPaletteImage(cache));
        });
}

// The page's open with its wait box, two photos in turn (the same path twice would not reopen).
void BM_OpenPhotoOnPage(benchmark::State &state)
{
    static AnalysisWidget *page = [] {
        auto *widget = new AnalysisWidget(SystemSettings::instance().storePaths());
        widget->setChoiceProvider([](const QString &, QWidget *) { return 0; });
        widget->resize(1278, 718);
        widget->show();
        if (!QTest::qWaitForWindowExposed(widget))
            std::fprintf(stderr, "the page was not shown\n");
        return widget;
    }();
    bool ok = true;
    int turn = 0;
    benchsupport::timeFrames(
        state, std::size_t(kPixels) * 4, &ok, [] {},
        [&] { ok = page->openImageFile(turn++ % 2 ? dirs().second : dirs().photo, {}, {}, QString()) && ok; });
    if (!ok)
        state.SkipWithError("a photo did not open");
}

// The album and the analysis page in one stack, the album's open request wired as the main window
// wires it, the analysis page shown once before the opens; the album holds kAlbumOpens copies of the
// photo, as a file already open is not reopened.
class AlbumToAnalysis {
public:
    AlbumToAnalysis()
    {
        const QByteArray photo = familyBPhoto();
        for (int i = 0; i < kAlbumOpens; ++i)
            Fixtures::writeFile(m_album.filePath(QStringLiteral("IMG%1.jpg").arg(i)), photo);
        SystemSettings &settings = SystemSettings::instance();
        settings.setAlbumDir(m_album.path());
        settings.setAlbumCategoryDir(m_album.path());
        FavoriteJson::instance().load(m_stores.filePath(QStringLiteral("favorites")));
        MarkJson::instance().load(m_stores.filePath(QStringLiteral("marks")));
        m_browsing = new BrowsingPage(settings);
        m_media = new MediaAnalyisWidget({ ImageSettings(settings), UnitSettings(settings), FolderSettings(settings) });
        m_media->analysisWidget()->setChoiceProvider([](const QString &, QWidget *) { return 0; });
        m_pages.addWidget(m_browsing);
        m_pages.addWidget(m_media);
        QObject::connect(m_browsing, &BrowsingPage::toAnalysis, m_media, [this](const QString &path) {
            m_pages.setCurrentWidget(m_media);
            m_media->delAnalysis(path);
        });
        m_pages.resize(1920, 1040);
        m_pages.show();
        if (!QTest::qWaitForWindowExposed(&m_pages))
            std::fprintf(stderr, "the pages were not shown\n");
        // The analysis page is shown once before the timed opens, as the page-alone benchmark's is:
        // its first show (polish, layout, first paint) is a one-off of the program's first open.
        m_pages.setCurrentWidget(m_media);
        QApplication::processEvents();
        m_browsing->delayedStart();
        m_browsing->openCategoryClickResponse(0);
        if (!QTest::qWaitFor([this] { return m_browsing->form().lazyWidget->count() == kAlbumOpens; }, 10000))
            std::fprintf(stderr, "the album was not listed\n");
    }

    // Shows the album with the cell of the photo not opened yet in view; false when there is none.
    bool prepare()
    {
        m_pages.setCurrentWidget(m_browsing);
        LazyFileBrowseListWidget *grid = m_browsing->form().lazyWidget;
        const QList<LazyFileObjItem *> items = grid->items();
        m_path.clear();
        for (int row = 0; row < items.size() && m_path.isEmpty(); ++row) {
            if (m_opened.contains(items.at(row)->filePath))
                continue;
            m_path = items.at(row)->filePath;
            const QModelIndex index = grid->model()->index(row, 0);
            grid->scrollTo(index);
            QApplication::processEvents();
            m_cell = grid->visualRect(index).center();
        }
        m_opened.insert(m_path);
        return !m_path.isEmpty();
    }

    // The double click (its first click included), until the analysis page shows the photo with its
    // temperatures.
    bool open()
    {
        QWidget *cells = m_browsing->form().lazyWidget->viewport();
        QTest::mouseClick(cells, Qt::LeftButton, {}, m_cell);
        QTest::mouseDClick(cells, Qt::LeftButton, {}, m_cell);
        AnalysisWidget *view = m_media->analysisWidget();
        const auto shown = [&] {
            return view->filePath() == m_path && !view->displayImage().isNull()
                && view->analysisImgInfo().absMaxTemp() > view->analysisImgInfo().absMinTemp();
        };
        // Woken by each event rather than polled: a poll's sleep would add to the time. The guard
        // ends the wait for a photo that never shows.
        QTimer guard;
        guard.setSingleShot(true);
        guard.start(10000);
        while (!shown() && guard.isActive())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        return shown();
    }

private:
    QTemporaryDir m_album;
    QTemporaryDir m_stores;
    QStackedWidget m_pages;
    BrowsingPage *m_browsing = nullptr;
    MediaAnalyisWidget *m_media = nullptr;
    QSet<QString> m_opened;
    QString m_path;
    QPoint m_cell;
};

void BM_OpenPhotoFromAlbum(benchmark::State &state)
{
    static AlbumToAnalysis *pages = new AlbumToAnalysis;
    bool ok = true;
    benchsupport::timeFrames(
        state, std::size_t(kPixels) * 4, &ok, [&] { ok = pages->prepare() && ok; }, [&] { ok = pages->open() && ok; });
    if (!ok)
        state.SkipWithError("a photo did not open from the album");
}

// Reading and converting the photo by hand: the file, the JSON document, the Base64 texts, the
// lookup to temperatures, the statistics and the JPEG picture.
void BM_ReadAndConvertPhoto(benchmark::State &state)
{
    TempCalibParams calib;
    calib.fillFromAdjustParam(kFamilyB, Fixtures::calibrationRecord());
    std::vector<float> raw(kPixels), first(kPixels), temps(kPixels);
    const std::vector<uchar> shield(kPixels, 0);
    QImage picture;
    benchsupport::timeFrames(
        state, std::size_t(kPixels) * 4, &picture, [] {},
        [&] {
            QFile file(dirs().photo);
            file.open(QIODevice::ReadOnly);
            const QByteArray bytes = file.readAll();
            const qint64 tail = 4 + 20;
            const quint32 length = qFromLittleEndian<quint32>(bytes.constData() + bytes.size() - tail);
            const QJsonObject document
                = QJsonDocument::fromJson(bytes.mid(int(bytes.size() - tail - length), int(length))).object();
            const QJsonObject image = document.value(QLatin1String("saveImage")).toObject();
            const auto decoded = [&](const char *key) {
                return QByteArray::fromBase64(image.value(QLatin1String(key)).toString().toLatin1());
            };
            const QByteArray frame = decoded("tempData");
            benchmark::DoNotOptimize(decoded("thermalImageData").constData());
            benchmark::DoNotOptimize(decoded("cameraImageData").constData());
            const uchar *counts = reinterpret_cast<const uchar *>(frame.constData()) + frame.size() - 2 * kPixels;
            for (int i = 0; i < kPixels; ++i)
                raw[std::size_t(i)] = float(counts[2 * i] | (counts[2 * i + 1] << 8));
            grayFrameToTemps(calib, raw.data(), kWidth, kHeight, first.data(), kFamilyB, 25, 25, 25, 55, 1, 1);
            correctFrameTemps(calib, kWidth, kHeight, first.data(), temps.data(), kFamilyB, 0.95f, 25, 25, 55, 25);
            FrameStats stats;
            computeFrameStats(temps.data(), shield.data(), kWidth, kHeight, 4, stats);
            picture = decodeJpeg(bytes.left(int(bytes.size() - tail - length)));
        });
}

AnalysisWidget &openView()
{
    static AnalysisWidget *view = [] {
        auto *widget = new AnalysisWidget(SystemSettings::instance().storePaths());
        widget->resize(1000, 800);
        widget->openImageFile(dirs().photo, {}, {}, QString());
        if (!QTest::qWaitFor([widget] { return !widget->displayImage().isNull(); }, 10000))
            std::fprintf(stderr, "the photo did not open\n");
        return widget;
    }();
    return *view;
}

void BM_SaveFamilyBPhoto(benchmark::State &state)
{
    AnalysisWidget &view = openView();
    const QString target = dirs().dir.filePath(QStringLiteral("saved.jpg"));
    bool ok = false;
    benchsupport::timeFrames(
        state, std::size_t(kPixels) * 4, &ok, [] {}, [&] { ok = view.saveImageFile(target, {}, {}, QString()); });
    if (!ok)
        state.SkipWithError("save failed");
}

void BM_JpegQ100(benchmark::State &state)
{
    const QImage image = openView().displayImage();
    QByteArray jpeg;
    benchsupport::timeFrames(
        state, std::size_t(kPixels) * 4, &jpeg, [] {}, [&] { jpeg = ContainerWrite::jpegBytes(image); });
}

BENCHMARK(BM_ComposeFusion)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ComposePip)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MemcpyPicture)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenFamilyBPhoto)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ConvertStatsRender)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenPhotoOnPage)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_OpenPhotoFromAlbum)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(kAlbumOpens);
BENCHMARK(BM_ReadAndConvertPhoto)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SaveFamilyBPhoto)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_JpegQ100)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QStandardPaths::setTestModeEnabled(true);
    QApplication app(argc, argv);
    benchsupport::SummaryReporter reporter;
    benchsupport::runBenchmarks(argc, argv, reporter);
    std::printf("\nms per call (targets: blends at most 1 ms, open at most 100 ms, save at most 300 ms)\n");
    benchsupport::printComparison(reporter, "BM_ComposeFusion/manual_time", "BM_MemcpyPicture/manual_time");
    benchsupport::printComparison(reporter, "BM_ComposePip/manual_time", "BM_MemcpyPicture/manual_time");
    benchsupport::printComparison(reporter, "BM_OpenFamilyBPhoto/manual_time", "BM_ConvertStatsRender/manual_time");
    benchsupport::printComparison(reporter, "BM_SaveFamilyBPhoto/manual_time", "BM_JpegQ100/manual_time");
    const double open = reporter.ms("BM_OpenPhotoOnPage/iterations:20/manual_time");
    const double floor = reporter.ms("BM_ReadAndConvertPhoto/manual_time");
    if (open > 0 && floor > 0)
        std::printf("photo open on the page beyond the 100 ms hold %9.3f ms   read and convert %9.3f ms   ratio %.2f"
                    " (target: at most 2)\n",
                    open - 100.0, floor, (open - 100.0) / floor);
    const double fromAlbum = reporter.ms("BM_OpenPhotoFromAlbum/iterations:20/manual_time");
    if (fromAlbum > 0 && floor > 0)
        std::printf("photo open by a double click in the album beyond the 100 ms hold %9.3f ms   read and convert "
                    "%9.3f ms   ratio %.2f (target: at most 2)\n",
                    fromAlbum - 100.0, floor, (fromAlbum - 100.0) / floor);
    return 0;
}
