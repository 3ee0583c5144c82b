// Saves screenshots of each page of the main window into the folder given as the first argument
// (docs/ by default): the README's pictures (page-*.png) of the window at 1600 x 900 scaled to the
// width given as the second argument (960; 0 makes none), and in its layout/ folder every page at
// full size with the window at 1280 x 720, 1366 x 768, 1600 x 900 and 1920 x 1080 (page-*-WxH.png). Where the
// screen's resolution scales the program (QT_FONT_DPI=144 is 150 %), only the 1920 x 1080 window is
// taken, named page-*-1920x1080@150.png. Run it on an X server (xvfb-run) of at least 1920 x 1080
// with a HOME of its own: it writes a few photos into that user's album and opens them on the pages.

#include "albumparts/lazyfilebrowselistwidget.h"
#include "analysis/photofixtures.h"
#include "app/mainwindow.h"
#include "app/navwidget.h"
#include "app/startup.h"
#include "base/systemsettings.h"
#include "base/temptooltypes.h"
#include "filemodel/photocontainer.h"
#include "multiimg/multiimgstatisticwidget.h"
#include "pdf/pdfeditwidget.h"
#include "records/saveimgjson.h"
#include "widgets/commonstyle.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QJsonObject>
#include <QMouseEvent>
#include <QStackedWidget>
#include <QtMath>

#include <cstdio>

namespace {

constexpr int kDevType = 4; // a family B camera

void waitMs(int ms)
{
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < ms)
        QApplication::processEvents(QEventLoop::AllEvents, 20);
}

// Raw counts of a warm round object on a background that cools from left to right, 0 to 1.
double sceneLevel(const QSize &size, QPointF hotSpot, int x, int y)
{
    const double background = 0.25 * (1.0 - double(x) / size.width()) + 0.1 * y / size.height();
    const double d = std::hypot(x - hotSpot.x() * size.width(), y - hotSpot.y() * size.height());
    return background + 0.65 * std::exp(-d * d / (2.0 * 0.012 * size.width() * size.width()));
}

QByteArray sceneCounts(const QSize &size, QPointF hotSpot)
{
    QByteArray bytes;
    bytes.reserve(size.width() * size.height() * 2);
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x) {
            const auto v = quint16(2600.0 + 2400.0 * sceneLevel(size, hotSpot, x, y));
            bytes.append(char(v & 0xFF));
            bytes.append(char(v >> 8));
        }
    }
    return bytes;
}

// The gray picture the palettes colour: one byte per pixel.
QByteArray sceneGray(const QSize &size, QPointF hotSpot)
{
    QByteArray bytes;
    bytes.reserve(size.width() * size.height());
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x)
            bytes.append(char(qBound(0, int(255.0 * sceneLevel(size, hotSpot, x, y)), 255)));
    }
    return bytes;
}

// The photo's own picture: the scene in a dark-purple to yellow ramp.
QImage scenePicture(const QSize &size, QPointF hotSpot)
{
    QImage picture(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x) {
            const double t = qBound(0.0, sceneLevel(size, hotSpot, x, y), 1.0);
            picture.setPixel(x, y, qRgb(int(40 + 215 * std::sqrt(t)), int(230 * t * t), int(90 * (1.0 - t))));
        }
    }
    return picture;
}

QString writePhoto(const QDir &album, int index, QPointF hotSpot)
{
    SaveImgJson json = PhotoFixtures::familyBCDocument(kDevType, 3, 0, true);
    const QSize size(json.saveImage().parameterSetting().analyzeWidth(),
                     json.saveImage().parameterSetting().analyzeHeight());
    json.saveImageRef().setTempData(PhotoFixtures::base64(sceneCounts(size, hotSpot)));
    json.saveImageRef().setThermalImageData(PhotoFixtures::base64(sceneGray(size, hotSpot)));
    TempToolSaveInfo rect;
    rect.toolType = ToolRect;
    rect.toolIndex = 1;
    const QPointF centre(hotSpot.x() * size.width(), hotSpot.y() * size.height());
    rect.polygon = QPolygonF(QVector<QPointF> { centre - QPointF(60, 50), centre + QPointF(60, 50) });
    TempToolSaveInfo point;
    point.toolType = ToolPoint;
    point.toolIndex = 1;
    point.polygon = QPolygonF(QVector<QPointF> { { size.width() * 0.8, size.height() * 0.7 } });
    PhotoFixtures::setTools(json, { rect, point }, kDevType);
    QJsonObject document;
    json.writeJson(document);
    const QString path = album.filePath(QStringLiteral("IMG2024030510%1.jpg").arg(1112 + index));
    return writeRadiometricPhoto(path, scenePicture(size, hotSpot), document, kDevType) ? path : QString();
}

bool savePicture(const QImage &shot, const QString &path)
{
    const bool ok = shot.save(path, "PNG", 9);
    std::fprintf(ok ? stdout : stderr, "%s %s\n", ok ? "wrote" : "could not write", qPrintable(path));
    return ok;
}

// Where one size of the window goes: the layout picture's name suffix, and the README's width (0: none).
struct Shot {
    QSize window;
    QString suffix;
    int readmeWidth = 0;
};

bool save(MainWindow &window, const QDir &out, const QString &page, const Shot &shot)
{
    waitMs(600);
    const QImage full = window.grab().toImage();
    bool ok = savePicture(full, out.filePath(QStringLiteral("layout/page-%1-%2.png").arg(page, shot.suffix)));
    if (shot.readmeWidth > 0) {
        ok &= savePicture(full.scaledToWidth(shot.readmeWidth, Qt::SmoothTransformation),
                          out.filePath(QStringLiteral("page-%1.png").arg(page)));
    }
    return ok;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const QDir out(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("docs"));
    const int readmeWidth = argc > 2 ? QString::fromLocal8Bit(argv[2]).toInt() : 960;
    QApplication::setStyle(new CommonStyle(QColor(37, 40, 43)));
    loadApplicationFonts(QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("fonts")));
    QApplication::setFont(applicationFont());

    SystemSettings::instance().loadSettings();
    const QDir album(SystemSettings::instance().albumDir());
    QDir().mkpath(album.path());
    QStringList photos;
    const QPointF spots[] = { { 0.35, 0.45 }, { 0.55, 0.4 }, { 0.45, 0.6 }, { 0.6, 0.55 } };
    for (int i = 0; i < 4; ++i)
        photos.append(writePhoto(album, i, spots[i]));
    if (photos.contains(QString())) {
        std::fprintf(stderr, "could not write the photos into %s\n", qPrintable(album.path()));
        return 1;
    }

    if (!QDir(out).mkpath(QStringLiteral("layout"))) {
        std::fprintf(stderr, "could not make %s\n", qPrintable(out.filePath(QStringLiteral("layout"))));
        return 1;
    }
    MainWindow window;
    QList<Shot> shots;
    const int scalePercent = qRound(window.logicalDpiX() * 100.0 / 96.0);
    if (scalePercent == 100) {
        shots = { { QSize(1280, 720), QStringLiteral("1280x720") },
                  { QSize(1366, 768), QStringLiteral("1366x768") },
                  { QSize(1920, 1080), QStringLiteral("1920x1080") },
                  // Last: the README's pictures show the page as it is left, the album's details open.
                  { QSize(1600, 900), QStringLiteral("1600x900"), readmeWidth } };
    } else {
        shots = { { QSize(1920, 1080), QStringLiteral("1920x1080@%1").arg(scalePercent) } };
    }
    window.setGeometry(QRect(QPoint(0, 0), shots.first().window));
    window.show();
    auto *pages = window.findChild<QStackedWidget *>(QStringLiteral("stackedWidget"));
    auto *nav = window.findChild<NavWidget *>(QStringLiteral("menuWidget"));
    auto showPage = [&](int page) {
        nav->selectPage(page);
        window.switchPage(page);
    };

    window.delToAnalysis(photos.first());
    waitMs(1500);
    showPage(3);
    pages->findChild<MultiImgStatisticWidget *>()->loadFiles(photos);
    waitMs(1500);
    showPage(4);
    pages->findChild<PdfEditWidget *>()->delOpenPdf(photos.first(), 0);
    waitMs(1500);
    // The thumbnails the album loads in the background arrive meanwhile; the first photo is clicked
    // for its details.
    showPage(0);
    waitMs(2000);
    if (QListView *grid = pages->findChild<LazyFileBrowseListWidget *>()) {
        const QPoint at = grid->visualRect(grid->model()->index(0, 0)).center();
        for (QEvent::Type type : { QEvent::MouseButtonPress, QEvent::MouseButtonRelease }) {
            QMouseEvent click(type, at, grid->viewport()->mapToGlobal(at), Qt::LeftButton,
                              type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
            QApplication::sendEvent(grid->viewport(), &click);
        }
        waitMs(1000);
    }

    const QPair<int, QString> pageNames[] = {
        { MainWindow::AlbumPage, QStringLiteral("album") },
        { MainWindow::LivePage, QStringLiteral("live") },
        { MainWindow::MediaAnalysisPage, QStringLiteral("analysis") },
        { MainWindow::MultiImagePage, QStringLiteral("multi-image") },
        { MainWindow::ReportPage, QStringLiteral("report") },
        { MainWindow::SettingsPage, QStringLiteral("settings") },
    };
    bool ok = true;
    for (const Shot &shot : qAsConst(shots)) {
        window.setGeometry(QRect(QPoint(0, 0), shot.window));
        waitMs(300);
        for (const auto &page : pageNames) {
            showPage(page.first);
            ok &= save(window, out, page.second, shot);
        }
    }
    return ok ? 0 : 1;
}
