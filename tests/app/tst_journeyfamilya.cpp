// The family A journey on the real main window under a private X server, through the user interface
// only: a network camera of family A emulated on a loopback address of its own with the family's
// fixed ports (HTTP interface 80, parameter files over FTP 21, MQTT broker 3601, control link 8888).
// The user logs in by typing the address in the IP login, connects the live page, sees the camera's
// image with its hot spot, draws a rectangle and reads its maximum, takes a photo and a five-second
// recording, disconnects and finds the side panel without values, connects again to the camera now
// sending nothing and sees nothing of the frames before, is told when that camera is lost, finds the
// photo and the recording in the album with their thumbnails and opens the recording for analysis.
// The camera states no sensor size: the program takes it from the frames. Screenshots go into
// THERMAL_SCREENSHOT_DIR when it is set.

#include "journeywindow.h"

#include "realtime/rtenginetemps.h"
#include "realtime/rtsidepanelcheck.h"
#include "realtime/rtworkerrig.h"
#include "support/cameraftpserver.h"
#include "support/mqttbroker.h"
#include "support/testpeers.h"

#include "albumparts/folderbutton.h"
#include "app/mainwindow.h"
#include "base/systemsettings.h"
#include "browsing/browsingpage.h"
#include "colorpalette/ui/funscale.h"
#include "device/ui/choicedialogs.h"
#include "device/ui/connectdevbtn.h"
#include "device/ui/iplogindialog.h"
#include "filemodel/fileprobe.h"
#include "measurepanels/temperaturetooloptwidget.h"
#include "media/ui/videorecordwidget.h"
#include "realtime/familyatempparams.h"
#include "realtime/rtanalysisform.h"
#include "realtime/rtanalysisview.h"
#include "realtime/rtanalysiswidget.h"
#include "realtime/rtcapturepanel.h"
#include "widgets/autowidthbtn.h"
#include "widgets/svgbuttons.h"
#include "widgets/tipwidget.h"
#include "widgets/twochoicedialog.h"

#include <QButtonGroup>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QtTest>

#include <cmath>
#include <limits>
#include <memory>

namespace {

constexpr int kDevType = 16;
constexpr int kHotCounts = 9000;
constexpr int kBackgroundCounts = 6000;
const QString kCameraUser = QStringLiteral("admin");
const QString kCameraPassword = QStringLiteral("admin");

QStringList filesIn(const QString &folder, const QString &pattern)
{
    return QDir(folder).entryList({ pattern }, QDir::Files);
}

// The hot spot the camera puts in every frame: an eighth of each side, right of the centre.
QRect hotSpotOf(const QSize &sensor)
{
    return QRect(sensor.width() * 5 / 8, sensor.height() / 4, sensor.width() / 8, sensor.height() / 8);
}

constexpr quint16 kFixedPorts[] = { 80, 21, 3601, 8888 };

// The first of 127.0.0.first, .first + 2, … on which all the family's fixed ports are free (another
// run of this journey may hold the first ones).
QHostAddress freeCameraAddress(int first)
{
    for (int last = first; last < 250; last += 2) {
        const QHostAddress address(QStringLiteral("127.0.0.%1").arg(last));
        bool free = true;
        for (quint16 port : kFixedPorts) {
            QTcpServer probe;
            free = free && (probe.listen(address, port) || probe.serverError() == QAbstractSocket::SocketAccessError);
        }
        if (free)
            return address;
    }
    return QHostAddress(QStringLiteral("127.0.0.%1").arg(first));
}

// The family A camera at one loopback address, on the family's fixed ports: the HTTP interface
// with the built-in login, the sixteen parameter files of both ranges and four lenses over FTP with
// the parameter-file login of the settings, a broker with the MQTT login of the settings, and the
// control link streaming Y8 and Y16 frames of the sensor at 25 frames a second.
struct FamilyACamera {
    QTemporaryDir dir;
    TestPeers::PeerProcess http;
    TestPeers::CameraFtpServer ftp;
    TestPeers::MqttBroker broker;
    TestPeers::PeerProcess control;

    bool start(const QHostAddress &address, const QSize &sensor)
    {
        const QString apply = dir.filePath(QStringLiteral("root/userdata/apply"));
        if (!QDir().mkpath(apply))
            return false;
        for (int range = 0; range < 2; ++range) {
            for (int lens = 0; lens < 4; ++lens) {
                if (!RtRig::writeFamilyAPair(apply, range, lens))
                    return false;
            }
        }
        const SystemSettings &settings = SystemSettings::instance();
        const QString host = address.toString();
        return http.startAndReadPort(QStringLiteral(CAM_EMU_PATH),
                                     { QStringLiteral("--role"), QStringLiteral("http-camera"),
                                       QStringLiteral("--host"), host, QStringLiteral("--port"), QStringLiteral("80"),
                                       QStringLiteral("--user"), kCameraUser + QLatin1Char(':') + kCameraPassword },
                                     "port http-camera")
            == 80
            && ftp.startAt(address, 21, dir.filePath(QStringLiteral("root")), settings.familyAParamFtpPassword(),
                           QStringLiteral("user=") + settings.familyAParamFtpUser())
            && broker.startAt(address, 3601, settings.mqttUserName(), settings.mqttPassword())
            && startControl(address, sensor);
    }

    // The control link alone, again after a stop; extra: more options of the link.
    bool startControl(const QHostAddress &address, const QSize &sensor, const QStringList &extra = {})
    {
        return control.startAndReadPort(
                   QStringLiteral(CAM_EMU_PATH),
                   QStringList { QStringLiteral("--role"), QStringLiteral("family-a"), QStringLiteral("--host"),
                                 address.toString(), QStringLiteral("--port"), QStringLiteral("8888"),
                                 QStringLiteral("--type"), QString::number(kDevType), QStringLiteral("--width"),
                                 QString::number(sensor.width()), QStringLiteral("--height"),
                                 QString::number(sensor.height()), QStringLiteral("--fps"), QStringLiteral("25"),
                                 QStringLiteral("--hot-spot"), hotSpotText(sensor), QStringLiteral("--background"),
                                 QString::number(kBackgroundCounts) }
                       + extra,
                   "port family-a")
            == 8888;
    }

    static QString hotSpotText(const QSize &sensor)
    {
        const QRect spot = hotSpotOf(sensor);
        return QStringLiteral("%1,%2,%3,%4,%5")
            .arg(spot.x())
            .arg(spot.y())
            .arg(spot.width())
            .arg(spot.height())
            .arg(kHotCounts);
    }
};

// Clears a line edit as a user does and types the text.
void retype(QLineEdit *edit, const QString &text)
{
    edit->setFocus();
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(edit, Qt::Key_Backspace);
    QTest::keyClicks(edit, text);
}

// The brightness of the screenshot at the window point.
int lightness(const QImage &shot, const QPoint &at)
{
    return QColor(shot.pixel(at)).lightness();
}

} // namespace

class TestJourneyFamilyA final : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void liveToAnalysis_data();
    void liveToAnalysis();
    void cleanup();

private:
    RtAnalysisWidget *livePage() const;
    void logIn(const QHostAddress &address);
    void openCategory(int id, const QString &file);

    QTemporaryDir m_dir;
    QString m_album;
    std::unique_ptr<MainWindow> m_window;
};

void TestJourneyFamilyA::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY(m_dir.isValid());
    SystemSettings &settings = SystemSettings::instance();
    settings.loadSettings();
    settings.setLoggedIn(false);
    settings.setPModel(0);
    settings.setVFormat(0);
    settings.setVModel(0);
    settings.setEnableCountdown(false);
}

// A row that failed midway leaves no window and no login to the next one.
void TestJourneyFamilyA::cleanup()
{
    m_window.reset();
    SystemSettings::instance().setLoggedIn(false);
}

RtAnalysisWidget *TestJourneyFamilyA::livePage() const
{
    return Journey::child<RtAnalysisWidget>(m_window.get(), "rtAnalysisPage");
}

// "登录" in the title bar → "IP登陆" → the model → the address, user and password typed → "登陆".
void TestJourneyFamilyA::logIn(const QHostAddress &address)
{
    Journey::ModalAnswers answers;
    answers.then(Journey::widgetAnswer<LoginTypeSelectDialog>([](LoginTypeSelectDialog *dialog) {
        QTest::mouseClick(dialog->buttonGroup()->button(1), Qt::LeftButton);
        QTest::mouseClick(dialog->okButton(), Qt::LeftButton);
    }));
    QStringList modelNames;
    answers.then(Journey::widgetAnswer<DevTypeSelectDialog>([&modelNames](DevTypeSelectDialog *dialog) {
        for (QAbstractButton *button : dialog->buttonGroup()->buttons())
            modelNames.append(button->text());
        QTest::mouseClick(dialog->buttonGroup()->button(kDevType), Qt::LeftButton);
        QTest::mouseClick(dialog->okButton(), Qt::LeftButton);
    }));
    answers.then(Journey::widgetAnswer<IpLoginDialog>([address](IpLoginDialog *dialog) {
        retype(Journey::child<QLineEdit>(dialog, "ipEdit"), address.toString());
        retype(Journey::child<QLineEdit>(dialog, "userNamelineEdit"), kCameraUser);
        retype(Journey::child<QLineEdit>(dialog, "pwdlineEdit"), kCameraPassword);
        Journey::clickLater(Journey::child<QPushButton>(dialog, "login"));
    }));
    auto *loginButton = Journey::child<AutoWidthBtn>(m_window.get(), "loginBtn");
    QTest::mouseClick(loginButton, Qt::LeftButton);
    QVERIFY(answers.waitDone(30000));
    QCOMPARE(modelNames, (QStringList { QStringLiteral("QvoKeA"), QStringLiteral("QvoKfA") }));
    QTRY_COMPARE_WITH_TIMEOUT(loginButton->btnText(), kCameraUser, 15000);
    QCOMPARE(SystemSettings::instance().loginIp(), address.toString());
}

void TestJourneyFamilyA::openCategory(int id, const QString &file)
{
    auto *album = Journey::child<BrowsingPage>(m_window.get(), "browsingPage");
    QTest::mouseClick(album->sideBar()->button(id), Qt::LeftButton);
    QTRY_COMPARE(album->currentCategory(), id);
    QTRY_VERIFY_WITH_TIMEOUT(
        Journey::albumItem(*m_window, file) && Journey::albumItem(*m_window, file)->thumbnailLoaded, 30000);
    QVERIFY(!Journey::albumItem(*m_window, file)->thumbnail.isNull());
}

void TestJourneyFamilyA::liveToAnalysis_data()
{
    QTest::addColumn<int>("firstHost");
    QTest::addColumn<QSize>("sensor");
    // Each camera on an address of its own, so that its fixed ports are free whatever else runs.
    QTest::newRow("160x120") << 64 << QSize(160, 120);
    QTest::newRow("256x192") << 65 << QSize(256, 192);
}

void TestJourneyFamilyA::liveToAnalysis()
{
    QFETCH(int, firstHost);
    QFETCH(QSize, sensor);
    const QHostAddress host = freeCameraAddress(firstHost);
    const QRect hotSpot = hotSpotOf(sensor);
    const QString tag = QString::fromLatin1(QTest::currentDataTag());

    {
        QTcpServer probe;
        if (!probe.listen(host, 80) && probe.serverError() == QAbstractSocket::SocketAccessError)
            QSKIP("the family's fixed ports below 1024 need the right to bind them");
    }
    QTemporaryDir album;
    m_album = album.path();
    Journey::useAlbum(m_album, m_dir.path());
    FamilyACamera camera;
    QVERIFY2(camera.start(host, sensor), "the emulated camera did not start on its fixed ports");

    m_window = Journey::openMainWindow();
    QVERIFY(m_window);
    logIn(host);
    if (QTest::currentTestFailed())
        return;

    // Connect: the parameter files come over FTP, then the control link streams.
    Journey::clickNav(*m_window, "rtAnalysisBtn", MainWindow::LivePage);
    RtAnalysisWidget *live = livePage();
    QSignalSpy tips(live, &RtAnalysisWidget::showTip);
    RtAnalysisForm &form = live->form();
    QTest::mouseClick(form.connectBtn, Qt::LeftButton);
    QTRY_COMPARE_WITH_TIMEOUT(form.stackedWidget->currentIndex(), 0, 30000);
    QCOMPARE(live->connectedDevType(), kDevType);
    QCOMPARE(form.connectDevName->text(), QStringLiteral("QvoKeA"));
    RtAnalysisView *view = form.rtAnalysisView;
    QTRY_COMPARE_WITH_TIMEOUT(view->sensorSize(), sensor, 15000);
    QTRY_VERIFY_WITH_TIMEOUT(!view->captureSnapshot().y16.isEmpty() && !view->saveY8Data().isEmpty(), 15000);
    QCOMPARE(view->imgInfo()->irWidth.load(), sensor.width());
    QCOMPARE(view->imgInfo()->irHeight.load(), sensor.height());

    // The image shows the hot spot bright where the camera puts it. The scene is the sensor scaled
    // to 640 pixels wide.
    GraphicsView *canvas = view->irView();
    QCOMPARE(canvas->sceneRect().size(), QSizeF(640, 640.0 * sensor.height() / sensor.width()));
    const double k = canvas->sceneRect().width() / sensor.width();
    const auto viewportPoint
        = [&](const QPointF &pixel) { return canvas->mapFromScene((pixel + QPointF(0.5, 0.5)) * k); };
    const auto windowPoint
        = [&](const QPointF &pixel) { return canvas->viewport()->mapTo(m_window.get(), viewportPoint(pixel)); };
    const auto overlayPoint = [&](const QPointF &pixel) {
        return canvas->drawWidget()->mapFrom(canvas, canvas->viewport()->mapTo(canvas, viewportPoint(pixel)));
    };
    const QPoint hotPoint = windowPoint(hotSpot.center());
    const QPoint coldPoint = windowPoint(QPointF(hotSpot.left() - hotSpot.width(), hotSpot.center().y()));
    const auto hotSpotShows = [&] {
        const QImage shot = m_window->grab().toImage();
        return lightness(shot, hotPoint) > lightness(shot, coldPoint) + 40;
    };
    QTRY_VERIFY_WITH_TIMEOUT(hotSpotShows(), 15000);
    Journey::screenshot(m_window.get(), QStringLiteral("journey-familya-%1.png").arg(tag));

    // A rectangle dragged around the hot spot; its maximum in the list is the engine's on the frame.
    DrawWidget *overlay = canvas->drawWidget();
    QTest::mouseClick(Journey::child<QWidget>(form.toolOptWidget, "rectTool"), Qt::LeftButton);
    QTRY_VERIFY(overlay->isVisible());
    // A spot's size of background around it keeps the labels of its minimum and maximum apart.
    const QRect toolArea = hotSpot.adjusted(-hotSpot.width(), -hotSpot.height(), hotSpot.width(), hotSpot.height());
    Journey::drag(
        overlay,
        { overlayPoint(toolArea.topLeft()), overlayPoint(toolArea.center()), overlayPoint(toolArea.bottomRight()) });
    QTRY_COMPARE_WITH_TIMEOUT(view->imgInfo()->tempToolCount(), 1, 10000);
    const QString toolName = QStringLiteral("R1");
    QTRY_VERIFY_WITH_TIMEOUT(Journey::resultRow(form.rtTempToolInfo, toolName), 10000);
    const QString paramDir = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    const SystemSettings &settings = SystemSettings::instance();
    float expectedMax = std::numeric_limits<float>::quiet_NaN();
    QPoint expectedAt;
    const auto listMax = [&] {
        const TempListItem *row = Journey::resultRow(form.rtTempToolInfo, toolName);
        return row ? row->max : std::numeric_limits<float>::quiet_NaN();
    };
    // The frames are all alike: the frame the list shows is compared with the latest one.
    const auto listShowsTheEngineMax = [&] {
        const std::vector<float> temps
            = RtEngine::familyATemps(paramDir, tempTypeOfGear(settings.tempGear()), settings.lensType(),
                                     settings.lensCompensation(), view->captureSnapshot(), *view->imgInfo(), sensor);
        const QVector<SendTempToolResult> direct = RtEngine::familyAToolStats(temps, *view->imgInfo(), sensor);
        if (direct.size() != 1)
            return false;
        expectedMax = direct.first().max;
        expectedAt = direct.first().maxPos;
        return listMax() == expectedMax;
    };
    QTRY_VERIFY2_WITH_TIMEOUT(
        listShowsTheEngineMax(),
        qPrintable(QStringLiteral("list %1, engine %2").arg(double(listMax())).arg(double(expectedMax))), 20000);
    QVERIFY2(hotSpot.contains(expectedAt), qPrintable(QStringLiteral("%1,%2").arg(expectedAt.x()).arg(expectedAt.y())));
    QVERIFY(std::isfinite(expectedMax));
    Journey::screenshot(m_window.get(), QStringLiteral("journey-familya-%1-rectangle.png").arg(tag));

    // A photo, then a recording of five seconds.
    QTest::mouseClick(form.photoBtn, Qt::LeftButton);
    QStringList photos;
    QTRY_VERIFY_WITH_TIMEOUT(!(photos = filesIn(m_album, QStringLiteral("IMG*.jpg"))).isEmpty(), 30000);
    QCOMPARE(photos.size(), 1);
    QTRY_VERIFY(form.videoBtn->isEnabled());
    QTest::mouseClick(form.videoBtn, Qt::LeftButton);
    QVERIFY(live->capture()->recorder() && live->capture()->recorder()->isVisible());
    QTRY_VERIFY_WITH_TIMEOUT(live->capture()->recorder() && live->capture()->recorder()->elapsedSeconds() >= 5, 30000);
    Journey::screenshot(m_window.get(), QStringLiteral("journey-familya-%1-recording.png").arg(tag));
    QTest::mouseClick(form.videoBtn, Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(!live->capture()->recorder() && form.videoBtn->isEnabled(), 60000);
    const QStringList recordings = filesIn(m_album, QStringLiteral("KTR*.ktr"));
    QCOMPARE(recordings.size(), 1);
    const QString photo = QDir(m_album).filePath(photos.first());
    const QString recording = QDir(m_album).filePath(recordings.first());
    QCOMPARE(fileDeviceType(photo), kDevType);
    QCOMPARE(fileDeviceType(recording), kDevType);
    QCOMPARE(fileSensorSize(photo, kDevType), sensor);
    QCOMPARE(fileSensorSize(recording, kDevType), sensor);

    // Disconnect, confirmed in the question that names the model.
    QString question;
    Journey::ModalAnswers answers;
    answers.then(Journey::widgetAnswer<TwoChoiceDialog>([&question](TwoChoiceDialog *dialog) {
        question = dialog->tipLabel()->text();
        QTest::mouseClick(dialog->okButton(), Qt::LeftButton);
    }));
    QTest::mouseClick(form.connectDevName, Qt::LeftButton);
    QVERIFY(answers.waitDone());
    QCOMPARE(question, QStringLiteral("是否断开QvoKeA"));
    QTRY_COMPARE_WITH_TIMEOUT(form.stackedWidget->currentIndex(), 1, 15000);
    // Nothing went wrong that the user had to be told.
    const QString lostTip = QStringLiteral("与QvoKeA的连接已断开");
    for (const QList<QVariant> &tip : qAsConst(tips))
        QVERIFY2(!tip.at(0).toString().contains(QStringLiteral("失败"))
                     && !tip.at(0).toString().contains(QStringLiteral("未收到"))
                     && !tip.at(0).toString().contains(QStringLiteral("缺少")) && tip.at(0).toString() != lostTip,
                 qPrintable(tip.at(0).toString()));
    RtRig::checkSidePanelEmpty(form);

    // The camera again, now sending nothing: nothing of the frames before is shown, neither the
    // picture nor its values nor the colour bar's ends.
    camera.control.stop();
    QVERIFY(camera.startControl(host, sensor, { QStringLiteral("--silent-after"), QStringLiteral("0") }));
    QTest::mouseClick(form.connectBtn, Qt::LeftButton);
    QTRY_COMPARE_WITH_TIMEOUT(form.stackedWidget->currentIndex(), 0, 30000);
    QCOMPARE(form.connectDevName->text(), QStringLiteral("QvoKeA"));
    Journey::screenshot(m_window.get(), QStringLiteral("journey-familya-%1-silent-camera.png").arg(tag));
    // The view as drawn, without the toasts over it.
    const QImage silentView = canvas->viewport()->grab().toImage();
    QVERIFY2(Journey::colourCount(silentView, silentView.rect()) <= 2, "the view shows no picture");
    for (const char *end : { "topLabel", "bottomLabel" })
        QCOMPARE(Journey::child<QLabel>(form.rtColorBar, end)->text(), QString());
    RtRig::checkSidePanelEmpty(form);

    // Lost without the user asking: told once, naming the camera; the page is unconnected again.
    camera.control.stop();
    QTRY_COMPARE_WITH_TIMEOUT(form.stackedWidget->currentIndex(), 1, 30000);
    int lostTips = 0;
    for (const QList<QVariant> &tip : qAsConst(tips))
        lostTips += tip.at(0).toString() == lostTip ? 1 : 0;
    QCOMPARE(lostTips, 1);
    const auto *toast = m_window->findChild<TipWidget *>();
    QTRY_VERIFY_WITH_TIMEOUT(toast->isVisible() && toast->message() == lostTip && toast->opacity() > 0.9, 10000);
    RtRig::checkSidePanelEmpty(form);
    Journey::screenshot(m_window.get(), QStringLiteral("journey-familya-%1-camera-lost.png").arg(tag));

    // The album: the photo among the photos, the recording among the videos, each with its
    // thumbnail; the recording opens for analysis at the camera's sensor size.
    Journey::clickNav(*m_window, "browsingBtn", MainWindow::AlbumPage);
    openCategory(1, photo);
    Journey::screenshot(m_window.get(), QStringLiteral("journey-familya-%1-album-photos.png").arg(tag));
    openCategory(2, recording);
    Journey::screenshot(m_window.get(), QStringLiteral("journey-familya-%1-album-videos.png").arg(tag));
    Journey::openFromAlbum(*m_window, recording);
    AnalysisWidget *analysis = Journey::mediaPage(*m_window)->analysisWidget();
    QCOMPARE(analysis->analysisImgInfo().sensorSize(), sensor);
    QCOMPARE(analysis->analysisImgInfo().devType(), kDevType);
    Journey::screenshot(m_window.get(), QStringLiteral("journey-familya-%1-analysis.png").arg(tag));
}

QTEST_MAIN(TestJourneyFamilyA)
#include "tst_journeyfamilya.moc"
