// The live journey on the real main window under a private X server: the user connects the live
// page to an emulated family B camera on loopback (control link, infrared and visible RTSP streams),
// sees its image, draws a rectangle over the camera's hot spot and reads its maximum in the result
// list and under the cursor, takes a photo and a short recording, and finds both in the album's categories with their
// thumbnails. Screenshots go into THERMAL_SCREENSHOT_DIR when it is set.

#include "journeywindow.h"

#include "../filemodel/filemodelfixtures.h"
#include "realtime/rtemulatorcamera.h"
#include "realtime/rtenginetemps.h"

#include "albumparts/folderbutton.h"
#include "app/mainwindow.h"
#include "base/systemsettings.h"
#include "base/units.h"
#include "browsing/browsingpage.h"
#include "colorpalette/ui/funscale.h"
#include "filemodel/fileprobe.h"
#include "graphics/graphicstextitem.h"
#include "graphics/graphicsview.h"
#include "measurepanels/temperaturetooloptwidget.h"
#include "measurepanels/transformoptwidget.h"
#include "media/ui/videorecordwidget.h"
#include "realtime/rtanalysisform.h"
#include "realtime/rtanalysisview.h"
#include "realtime/rtanalysiswidget.h"
#include "realtime/rtcapturepanel.h"
#include "widgets/autowidthbtn.h"
#include "widgets/svgbuttons.h"

#include <QDir>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QtTest>

#include <limits>
#include <memory>

namespace {

constexpr int kDevType = 4; // family B
// The camera's raw frames: a hot spot of these counts (about 88 °C with the calibration) on a
// background of about 23 °C.
const QRect kHotSpot(300, 220, 60, 40);
constexpr int kHotCounts = 2900;
constexpr int kBackgroundCounts = 2100;

QStringList filesIn(const QString &folder, const QString &pattern)
{
    return QDir(folder).entryList({ pattern }, QDir::Files);
}

} // namespace

class TestJourneyLive final : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void liveToAlbum();

private:
    RtAnalysisWidget *livePage() const;
    // Clicks the album's category button and waits until the grid shows the file with a thumbnail.
    void openCategory(int id, const QString &file);

    QTemporaryDir m_dir;
    QString m_album;
    std::unique_ptr<MainWindow> m_window;
};

void TestJourneyLive::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY(m_dir.isValid());
    // Read once here, so that the main window's load keeps the folders set here.
    SystemSettings &settings = SystemSettings::instance();
    settings.loadSettings();
    m_album = m_dir.filePath(QStringLiteral("album"));
    QVERIFY(QDir().mkpath(m_album));
    Journey::useAlbum(m_album, m_dir.path());
    settings.setLoggedIn(false);
    settings.setPModel(0);
    settings.setVFormat(0);
}

RtAnalysisWidget *TestJourneyLive::livePage() const
{
    return Journey::child<RtAnalysisWidget>(m_window.get(), "rtAnalysisPage");
}

void TestJourneyLive::openCategory(int id, const QString &file)
{
    auto *album = Journey::child<BrowsingPage>(m_window.get(), "browsingPage");
    QTest::mouseClick(album->sideBar()->button(id), Qt::LeftButton);
    QTRY_COMPARE(album->currentCategory(), id);
    QTRY_VERIFY_WITH_TIMEOUT(
        Journey::albumItem(*m_window, file) && Journey::albumItem(*m_window, file)->thumbnailLoaded, 30000);
    QVERIFY(!Journey::albumItem(*m_window, file)->thumbnail.isNull());
}

// Connect, measure the hot spot with a rectangle, take a photo and a recording, find them in the album.
void TestJourneyLive::liveToAlbum()
{
    const SaveTempAdjustParam calibration = Fixtures::calibrationRecord();
    const QString calibrationPath = m_dir.filePath(QStringLiteral("calibration.json"));
    QVERIFY(RtEngine::writeCalibration(calibrationPath, calibration));
    EmuRig::Camera camera;
    const QString hotSpot = QStringLiteral("%1,%2,%3,%4,%5")
                                .arg(kHotSpot.x())
                                .arg(kHotSpot.y())
                                .arg(kHotSpot.width())
                                .arg(kHotSpot.height())
                                .arg(kHotCounts);
    QVERIFY(camera.start(kDevType,
                         { QStringLiteral("--calibration"), calibrationPath, QStringLiteral("--hot-spot"), hotSpot,
                           QStringLiteral("--background"), QString::number(kBackgroundCounts) }));

    m_window = Journey::openMainWindow();
    QVERIFY(m_window);

    // The camera is found on USB and reached on loopback.
    Journey::clickNav(*m_window, "rtAnalysisBtn", MainWindow::LivePage);
    RtAnalysisWidget *live = livePage();
    RtPageSeams seams = RtPageSeams::standard();
    seams.usbDeviceType = [](bool first) { return first ? kDevType : -1; };
    seams.routeMatch = [] { return CameraRouteMatch { -1, QString() }; };
    seams.ping = [](const QString &) { return true; };
    const RtDeviceEndpoint endpoint = camera.endpoint(kDevType);
    seams.endpoint = [endpoint](int, const QString &) { return endpoint; };
    seams.chooseDevType = [](QWidget *, const QVector<int> &) { return kDevType; };
    seams.confirm = [](const QString &) { return 1; };
    live->setSeams(seams);

    RtAnalysisForm &form = live->form();
    QTest::mouseClick(form.connectBtn, Qt::LeftButton);
    QTRY_COMPARE_WITH_TIMEOUT(form.stackedWidget->currentIndex(), 0, 30000);
    QCOMPARE(live->connectedDevType(), kDevType);
    RtAnalysisView *view = form.rtAnalysisView;
    const QSize sensor = irSize(kDevType);
    QTRY_VERIFY_WITH_TIMEOUT(!view->captureSnapshot().y16.isEmpty(), 30000);
    QTRY_COMPARE_WITH_TIMEOUT(RtEngine::jsonOf(view->tempAdjustParam()), RtEngine::jsonOf(calibration), 15000);

    // A rectangle dragged around the hot spot.
    DrawWidget *overlay = view->irView()->drawWidget();
    QTest::mouseClick(Journey::child<QWidget>(form.toolOptWidget, "rectTool"), Qt::LeftButton);
    QTRY_VERIFY(overlay->isVisible());
    const QRect toolArea = kHotSpot.adjusted(-10, -6, 10, 6);
    Journey::drag(overlay,
                  { Journey::overlayPoint(view->irView(), toolArea.topLeft()),
                    Journey::overlayPoint(view->irView(), toolArea.center()),
                    Journey::overlayPoint(view->irView(), toolArea.bottomRight()) });
    QTRY_COMPARE_WITH_TIMEOUT(view->imgInfo()->tempToolCount(), 1, 10000);
    const QString toolName = QStringLiteral("R1");
    QTRY_VERIFY_WITH_TIMEOUT(Journey::resultRow(form.rtTempToolInfo, toolName), 10000);

    // Its maximum in the result list is the engine's on the camera's frame, at the hot spot; the
    // frames are all alike, so the frame the list shows is compared with the latest one. While the
    // drag's last events are still on their way to the worker, the tool may be the rectangle the
    // press began, with its maximum at the press point: its final figures are waited for.
    float expectedMax = 0.0f;
    QPoint expectedAt;
    const auto listMax = [&] {
        const TempListItem *row = Journey::resultRow(form.rtTempToolInfo, toolName);
        return row ? row->max : std::numeric_limits<float>::quiet_NaN();
    };
    const auto listShowsTheEngineMax = [&] {
        const RtCaptureSnapshot snapshot = view->captureSnapshot();
        const RtEngine::DirectTemps temps
            = RtEngine::directTemps(kDevType, calibration, snapshot, *view->imgInfo(), sensor);
        const QVector<SendTempToolResult> direct
            = RtEngine::directToolStats(kDevType, calibration, temps, *view->imgInfo(), sensor);
        if (direct.size() != 1)
            return false;
        expectedMax = direct.first().max;
        expectedAt = direct.first().maxPos;
        return kHotSpot.contains(expectedAt) && listMax() == expectedMax;
    };
    QTRY_VERIFY2_WITH_TIMEOUT(listShowsTheEngineMax(),
                              qPrintable(QStringLiteral("list %1, engine %2 at %3,%4")
                                             .arg(double(listMax()))
                                             .arg(double(expectedMax))
                                             .arg(expectedAt.x())
                                             .arg(expectedAt.y())),
                              20000);
    // Inside the measuring range, so the list shows the number.
    QVERIFY2(expectedMax > 80.0f && expectedMax < 95.0f, qPrintable(QString::number(double(expectedMax))));

    // The row as the screen shows it: its texts drawn over the list.
    TempListWidget *list = form.rtTempToolInfo->listWidget();
    QImage shot;
    const auto rowShown = [&] {
        const int row = list->indexOfName(toolName);
        if (row < 0)
            return false;
        const QRect cell = list->visualRect(list->model()->index(row, 0));
        const QRect onWindow(list->viewport()->mapTo(m_window.get(), cell.topLeft()), cell.size());
        shot = Journey::screenshot(m_window.get(), QStringLiteral("journey-live.png"));
        return Journey::colourCount(shot, onWindow) > 4;
    };
    QTRY_VERIFY_WITH_TIMEOUT(rowShown(), 10000);
    const QRect imageArea = Journey::placeOf(view->irView(), m_window.get());
    const QRect colourBar = Journey::placeOf(form.rtColorBar, m_window.get());
    const QRect results = Journey::placeOf(form.rtTempToolInfo, m_window.get());
    QVERIFY2(Journey::colourCount(shot, imageArea) > 8, "the image area shows the live picture");
    QVERIFY2(Journey::colourCount(shot, colourBar) > 8, "the colour bar shows its gradient");
    QVERIFY(colourBar.left() >= imageArea.center().x());
    QVERIFY(!results.intersects(imageArea));
    QVERIFY(results.right() < imageArea.left());

    // The readout under the cursor over the hot spot, as taken and flipped: the engine's maximum in
    // the page's unit.
    // The rectangle's button again leaves drawing, whose overlay would take the mouse.
    QTest::mouseClick(Journey::child<QWidget>(form.toolOptWidget, "rectTool"), Qt::LeftButton);
    QTRY_VERIFY(!overlay->isVisible());
    QTest::mouseClick(form.mouseTrackBtn, Qt::LeftButton);
    GraphicsView *irView = view->irView();
    const QString hotText = formatTemperatureText(expectedMax, TempUnitCelsius, view->imgInfo()->realRangeMin,
                                                  view->imgInfo()->realRangeMax);
    for (const char *flip : { "", "levelBtn", "restoreBtn" }) {
        if (*flip)
            QTest::mouseClick(Journey::child<QWidget>(form.transformOptWidget, flip), Qt::LeftButton);
        QTest::mouseMove(irView->viewport(), irView->mapFromScene(QPointF(expectedAt) + QPointF(0.2, 0.2)));
        QTRY_VERIFY(irView->hoverText()->isVisible());
        QTRY_COMPARE(irView->hoverText()->text(), hotText);
    }
    QTest::mouseClick(form.mouseTrackBtn, Qt::LeftButton);
    QTRY_VERIFY(!irView->hoverText()->isVisible());

    // A photo, then a recording of a few seconds.
    QTest::mouseClick(form.photoBtn, Qt::LeftButton);
    QStringList photos;
    QTRY_VERIFY_WITH_TIMEOUT(!(photos = filesIn(m_album, QStringLiteral("IMG*.jpg"))).isEmpty(), 30000);
    QCOMPARE(photos.size(), 1);
    QTRY_VERIFY(form.videoBtn->isEnabled());
    QTest::mouseClick(form.videoBtn, Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(live->capture()->recorder() && live->capture()->recorder()->elapsedSeconds() >= 3, 30000);
    Journey::screenshot(m_window.get(), QStringLiteral("journey-live-recording.png"));
    // Stopping converts the recording before the click returns.
    QTest::mouseClick(form.videoBtn, Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(!live->capture()->recorder() && form.videoBtn->isEnabled(), 30000);
    const QStringList recordings = filesIn(m_album, QStringLiteral("KTR*.ktr"));
    QCOMPARE(recordings.size(), 1);
    const QString photo = QDir(m_album).filePath(photos.first());
    const QString recording = QDir(m_album).filePath(recordings.first());
    QVERIFY(isRadiometricFile(photo) && isRadiometricFile(recording));
    QCOMPARE(fileDeviceType(photo), kDevType);
    QCOMPARE(fileDeviceType(recording), kDevType);

    // The album: the photo among the photos, the recording among the videos, each with its thumbnail.
    Journey::clickNav(*m_window, "browsingBtn", MainWindow::AlbumPage);
    openCategory(1, photo);
    QVERIFY(!Journey::albumItem(*m_window, recording));
    Journey::screenshot(m_window.get(), QStringLiteral("journey-live-album-photos.png"));
    openCategory(2, recording);
    QVERIFY(!Journey::albumItem(*m_window, photo));
    Journey::screenshot(m_window.get(), QStringLiteral("journey-live-album-videos.png"));
    m_window.reset();
}

QTEST_MAIN(TestJourneyLive)
#include "tst_journeylive.moc"
