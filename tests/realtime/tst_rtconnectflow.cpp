// The live page's connect flow against the camera emulator on loopback: the control link, the
// emulator's RTSP camera for the infrared stream and the GStreamer server for the visible stream,
// with the page's seams answering the USB, route, ping and popup questions. Types 4 and 13 connect,
// stream and disconnect every way, after which the side panel holds no value of the camera and only
// a camera lost without the user asking is told; the failures leave no link open; the device
// controls reach the camera's command log.

#include "realtime/rtanalysiswidget.h"

#include "../filemodel/filemodelfixtures.h"
#include "base/colorpalettedb.h"
#include "base/systemsettings.h"
#include "base/units.h"
#include "colorpalette/ui/colorpaletteshowbtn.h"
#include "colorpalette/ui/colorpaletteshowwidget.h"
#include "device/rtspclient.h"
#include "device/rtspclient2.h"
#include "device/tcpclient.h"
#include "device/ui/connectdevbtn.h"
#include "measurepanels/imgmodelwidget.h"
#include "measurepanels/isothermmodelwidget.h"
#include "measurepanels/measurementrangesetting.h"
#include "measurepanels/temperaturetooloptwidget.h"
#include "realtime/familyatempparams.h"
#include "realtime/rtanalysisform.h"
#include "realtime/rtanalysisthread.h"
#include "realtime/rtanalysisview.h"
#include "realtime/rtconnectflow.h"
#include "realtime/rtdevicecontrols.h"
#include "rtemulatorcamera.h"
#include "rtenginetemps.h"
#include "rtpresetstore.h"
#include "rtsidepanelcheck.h"
#include "rtworkerrig.h"
#include "support/cameraftpserver.h"
#include "support/mqttbroker.h"
#include "widgets/autowidthbtn.h"
#include "widgets/svgbuttons.h"
#include "widgets/switches.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

// Drives the live page through connecting, streaming and disconnecting, then checks what the user
// sees, which links are open and what the camera logged. A test usually starts an emulated camera,
// fills an Answers with its endpoint and replies, and builds a Page whose seams call back into
// that Answers, which must therefore outlive the Page. A connect click returns only when the flow
// has succeeded or failed, running events meanwhile, so its outcome is checked at once, whereas
// effects at the camera are polled from its log. SystemSettings is shared by the whole process, so
// tests that log in also log out.
QStringList logLines(const QString &path)
{
    QFile file(path);
    // A log that cannot be opened reads as empty, so a polling check simply counts zero until the
    // camera has created it.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

// Counts lines, not occurrences, by plain substring, so "paletteInfo:" matches whatever number
// follows. The file is read again on each call, which lets the QTRY macros poll it.
int countContaining(const QString &path, const QString &text)
{
    int n = 0;
    for (const QString &line : logLines(path))
        n += line.contains(text) ? 1 : 0;
    return n;
}

using EmuRig::Camera;

// What the seams answer, and what they were asked.
struct Answers {
    // Minus one stands for no device on that way of finding the type. A test sets just one of
    // usbSecond, usbFirst, route and chosen, and so selects the way the flow learns the type.
    int usbSecond = -1;
    int usbFirst = -1;
    int route = -1;
    int chosen = -1;
    bool pingAnswers = true;
    // Zero declines the disconnect question; the default accepts it.
    int confirmAnswer = 1;
    RtDeviceEndpoint endpoint;
    FamilyAParamSource paramSource;
    // Lets a test tell whether a click started the flow again, since a new run asks about USB.
    int usbAsked = 0;
    QStringList pinged;
    QStringList confirmations;
    QString defaultAddress;
};

// The lambdas hold a reference to the Answers, not a copy. A test may therefore change an answer
// after the page is built, as secondClickDoesNothingWithinASecondOrDuringAWait does with
// pingAnswers, and the next question sees the new value.
RtPageSeams seamsOf(Answers &a)
{
    RtPageSeams seams;
    seams.usbDeviceType = [&a](bool first) {
        ++a.usbAsked;
        return first ? a.usbFirst : a.usbSecond;
    };
    seams.routeMatch = [&a] { return CameraRouteMatch { a.route, QString() }; };
    seams.ping = [&a](const QString &address) {
        a.pinged.append(address);
        return a.pingAnswers;
    };
    seams.endpoint = [&a](int, const QString &address) {
        // Keeps the address the flow proposed, then returns the test's endpoint instead, so the
        // choice of default address can be checked while the traffic goes to loopback.
        a.defaultAddress = address;
        return a.endpoint;
    };
    seams.familyAParamSource = [&a] { return a.paramSource; };
    seams.chooseDevType = [&a](QWidget *, const QVector<int> &) { return a.chosen; };
    seams.confirm = [&a](const QString &question) {
        a.confirmations.append(question);
        return a.confirmAnswer;
    };
    return seams;
}

// The page's views over the program's settings, which the connect flow reads too.
RtPageSettings appSettings()
{
    SystemSettings &settings = SystemSettings::instance();
    return { CaptureSettings(settings), ImageSettings(settings), UnitSettings(settings), FolderSettings(settings) };
}

// Owns one page with its seams installed and records its tips from construction on, so a test can
// compare the whole list of messages and not just the last one.
class Page final {
public:
    explicit Page(Answers &answers)
        : widget(std::make_unique<RtAnalysisWidget>(appSettings(), nullptr, presets.get()))
        , tips(widget.get(), &RtAnalysisWidget::showTip)
    {
        EmuRig::useSanitizerSensor(*widget->form().rtAnalysisView);
        // Has to happen before the first click, or the flow would put its questions to something
        // other than the test's answers.
        widget->setSeams(seamsOf(answers));
        widget->visibleStreamClient()->setTimeouts(3000, 3000);
    }
    RtAnalysisWidget *operator->() const { return widget.get(); }
    RtAnalysisForm &form() const { return widget->form(); }
    // Judges by the page the user sees: index 0 is the live view. It says nothing about sockets,
    // so tests check the clients separately.
    bool connected() const { return widget->form().stackedWidget->currentIndex() == 0; }
    QStringList tipTexts() const
    {
        QStringList texts;
        for (const QList<QVariant> &tip : tips)
            texts.append(tip.at(0).toString());
        return texts;
    }

    // The order of these three members matters: the widget is built with the preset store and the
    // spy with the widget, and destruction runs the other way round, so the store outlives the
    // widget that uses it.
    TestPresetStore presets;
    std::unique_ptr<RtAnalysisWidget> widget;
    QSignalSpy tips;
};

// Starts the camera with a calibration in its parameter answers, so that its frames have temperatures.
bool startCalibrated(Camera &camera, int devType, QStringList extra = {})
{
    const QString path = camera.dir.filePath(QStringLiteral("calibration.json"));
    // The camera is not started if the calibration cannot be written, so a false result covers
    // both failures. The file lies in the camera's own directory and lives as long as the camera
    // does.
    return RtEngine::writeCalibration(path, Fixtures::calibrationRecord())
        && camera.start(devType, extra << QStringLiteral("--calibration") << path);
}

QString cameraLostTip(int devType)
{
    return QStringLiteral("与%1的连接已断开").arg(deviceDisplayName(devType));
}

// Waits until the side panel shows the whole image's values.
bool showsValues(const RtAnalysisForm &f)
{
    // "--" is the placeholder for no value. The wait keeps events running and returns false after
    // 15 s instead of failing the test itself, so callers must wrap it in QVERIFY.
    return QTest::qWaitFor([&f] { return f.rtGTempMarkInfo->maxText() != QLatin1String("--"); }, 15000);
}

} // namespace

class TstRtConnectFlow final : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Test mode moves the standard locations away from the user's own folders. It comes first
        // because a later test has the page store downloaded parameter files under
        // AppDataLocation.
        QStandardPaths::setTestModeEnabled(true);
        SystemSettings::instance().setLoggedIn(false);
    }

    void connectsStreamsAndDisconnectsByConfirmation_data()
    {
        QTest::addColumn<int>("devType");
        QTest::newRow("family B type 4") << 4;
        QTest::newRow("family C type 13") << 13;
    }

    void connectsStreamsAndDisconnectsByConfirmation()
    {
        QFETCH(int, devType);
        ColorPaletteDb &palettes = ColorPaletteDb::instance();
        // Both rows are stored before the page connects. The spy below is created before the
        // click, so the single strip it counts, for palette 11, was announced while connecting.
        palettes.save(10, QStringLiteral("not a palette"));
        palettes.save(11,
                      QStringLiteral("{\"colorName\":\"\",\"stops\":[{\"pos\":0,\"rgb\":\"#000000\"},"
                                     "{\"pos\":1,\"rgb\":\"#ffffff\"}]}"));
        Camera camera;
        QVERIFY(startCalibrated(camera, devType));
        Answers answers;
        // The type is found by the second USB question. For that way the flow proposes
        // deviceIp(devType, true), while the route match in streamCloseKeepsTheControlLink expects
        // false.
        answers.usbSecond = devType;
        answers.endpoint = camera.endpoint(devType);
        Page page(answers);
        QSignalSpy strips(page.widget.get(), &RtAnalysisWidget::customColorPaletteImgChange);
        RtAnalysisForm &f = page.form();

        page->on_connectBtn_clicked();
        QVERIFY2(page.connected(), qPrintable(page.tipTexts().join(QLatin1Char('|'))));
        QCOMPARE(answers.defaultAddress, deviceIp(devType, true));
        // The ping goes to the endpoint's address, not to the default address that was proposed,
        // and is sent once.
        QCOMPARE(answers.pinged, QStringList { QStringLiteral("127.0.0.1") });
        QCOMPARE(page->connectedDevType(), devType);
        QCOMPARE(f.connectDevName->text(), deviceDisplayName(devType));
        // The two families differ in what they show: B has the focus button and the tip to return
        // the device to its main screen, C has the projection button and no such tip.
        const bool b = isFamilyB(devType);
        QCOMPARE(f.superOnBtn->isHidden(), false);
        QCOMPARE(f.imgModelWidget->isHidden(), false);
        QCOMPARE(f.focusAdjustBtn->isHidden(), !b);
        QCOMPARE(f.vexoAutoAdjustBtn->isHidden(), false);
        QCOMPARE(f.projectModeBtn->isHidden(), b);
        QVERIFY(f.projectModeBtn->isEnabled());
        QVERIFY(f.optWidget->isEnabled());
        QCOMPARE(f.colorPaletteBtn->currentId(), 3);
        QCOMPARE(page.tipTexts().contains(QStringLiteral("连接成功，请将设备返回主界面")), b);

        // The unreadable palette row is skipped; the unnamed one is captioned.
        QCOMPARE(strips.size(), 1);
        QCOMPARE(strips.at(0).at(0).toInt(), 11);
        QCOMPARE(strips.at(0).at(1).value<QImage>().size(), QSize(4, 256));
        // Palette 11 was saved with an empty colorName, so its button must carry the fallback
        // caption. The search goes through the child buttons because the caption belongs to the
        // button and not to the palette row.
        bool captioned = false;
        for (ColorpaletteBtn *button : f.colorPaletteBtn->findChildren<ColorpaletteBtn *>())
            captioned = captioned || (button->id() == 11 && button->customName() == QStringLiteral("自定义"));
        QVERIFY(captioned);

        // Frames of both kinds reach the view.
        RtAnalysisView *view = f.rtAnalysisView;
        // Connecting succeeds without promising a picture, so both kinds of frame are polled: y16
        // from the infrared stream and Y8 from the visible one.
        QTRY_VERIFY_WITH_TIMEOUT(!view->captureSnapshot().y16.isEmpty(), 15000);
        QTRY_VERIFY_WITH_TIMEOUT(!view->saveY8Data().isEmpty(), 15000);
        QVERIFY(showsValues(f));

        // The default confirmAnswer of 1 accepts, so this one call asks the question and then
        // disconnects.
        page->delConnectOrDisconnect();
        QCOMPARE(answers.confirmations, QStringList { QStringLiteral("是否断开") + deviceDisplayName(devType) });
        QTRY_VERIFY_WITH_TIMEOUT(!page.connected(), 10000);
        QCOMPARE(page->connectedDevType(), -1);
        QVERIFY(!f.optWidget->isEnabled());
        // Exactly one line shows that a single control connection was opened and closed. The
        // infrared log is only required to hold at least one TEARDOWN.
        QTRY_COMPARE_WITH_TIMEOUT(countContaining(camera.controlLog, QStringLiteral("disconnected")), 1, 5000);
        QTRY_VERIFY_WITH_TIMEOUT(countContaining(camera.irLog, QStringLiteral("TEARDOWN")) >= 1, 5000);
        QVERIFY(!page->irStreamClient()->isPlaying());
        QTRY_VERIFY(!page->visibleStreamClient()->isConnected());
        RtRig::checkSidePanelEmpty(f);
        QVERIFY(!page.tipTexts().contains(cameraLostTip(devType)));
    }

    void disconnectPaths_data()
    {
        QTest::addColumn<QString>("path");
        QTest::newRow("camera closes") << QStringLiteral("close");
        QTest::newRow("unplugged") << QStringLiteral("unplug");
        QTest::newRow("three no-data reports") << QStringLiteral("nodata");
        QTest::newRow("logout") << QStringLiteral("logout");
        QTest::newRow("declined confirmation") << QStringLiteral("declined");
    }

    void disconnectPaths()
    {
        QFETCH(QString, path);
        const int devType = 4;
        Camera camera;
        QVERIFY(startCalibrated(camera, devType,
                                path == QLatin1String("close")
                                    ? QStringList { QStringLiteral("--close-after"), QStringLiteral("150") }
                                    : QStringList {}));
        Answers answers;
        // Here the type comes from the first USB question, so this test also covers the other USB
        // way of connecting.
        answers.usbFirst = devType;
        answers.endpoint = camera.endpoint(devType);
        // Declining applies to every path, not just "declined". The other four must therefore end
        // the connection without a yes from the user; if one of them relied on the question, the
        // page would stay connected and the test would fail.
        answers.confirmAnswer = 0;
        Page page(answers);
        page->on_connectBtn_clicked();
        QVERIFY(page.connected());
        // In the "close" path the camera hangs up by itself, perhaps before any temperature is
        // shown, so waiting for values there could fail for no good reason.
        if (path != QLatin1String("close"))
            QVERIFY(showsValues(page.form()));
        if (path == QLatin1String("unplug")) {
            // A report for type 23 must not end a connection to type 4. The 200 ms give a wrongly
            // queued disconnect time to show before the matching report is sent.
            page->delDisconnectDevSignals(23);
            QTest::qWait(200);
            QVERIFY(page.connected());
            page->delDisconnectDevSignals(devType);
        } else if (path == QLatin1String("nodata")) {
            const QString tip = QStringLiteral("请确认设备处于主界面亮屏状态");
            // The first two reports only repeat the tip; the third shows it again and also
            // disconnects, which the checks after the branches wait for.
            for (int report = 1; report <= 2; ++report) {
                emit page->irStreamClient()->sendNoDataTip();
                QVERIFY(page.connected());
                QCOMPARE(page.tipTexts().count(tip), report);
            }
            emit page->irStreamClient()->sendNoDataTip();
            QCOMPARE(page.tipTexts().count(tip), 3);
        } else if (path == QLatin1String("logout")) {
            page->delDisconnect();
        } else if (path == QLatin1String("declined")) {
            page->delConnectOrDisconnect();
            // Leaves time for a delayed disconnect to show. The branch then returns, because the
            // checks below expect a closed connection.
            QTest::qWait(300);
            QVERIFY(page.connected());
            QVERIFY(page->tcpClient()->isSocketAlive());
            return;
        }
        QTRY_VERIFY_WITH_TIMEOUT(!page.connected(), 15000);
        QCOMPARE(page->connectedDevType(), -1);
        QVERIFY(!page->irStreamClient()->isPlaying());
        QVERIFY(!page->tcpClient()->isSocketAlive());
        RtRig::checkSidePanelEmpty(page.form());
        // Only a camera lost without the user asking is told, once.
        QCOMPARE(page.tipTexts().count(cameraLostTip(devType)), path == QLatin1String("close") ? 1 : 0);
    }

    // Closing the streams at the control client's request must not count as a disconnect. Both
    // streams have stopped by the time the emit returns, and 300 ms later the page and the control
    // link are still up.
    void streamCloseKeepsTheControlLink()
    {
        const int devType = 13;
        Camera camera;
        QVERIFY(camera.start(devType));
        Answers answers;
        // Only the route match knows the type here, which leads to the other default address
        // checked below.
        answers.route = devType;
        answers.endpoint = camera.endpoint(devType);
        Page page(answers);
        page->on_connectBtn_clicked();
        QVERIFY(page.connected());
        QCOMPARE(answers.defaultAddress, deviceIp(devType, false));
        emit page->tcpClient()->toCloseRtspStream();
        QVERIFY(!page->irStreamClient()->isPlaying());
        QVERIFY(!page->visibleStreamClient()->isConnected());
        QTest::qWait(300);
        QVERIFY(page.connected());
        QVERIFY(page->tcpClient()->isSocketAlive());
    }

    // Destruction without any disconnect call has to close the links by itself. The page lives in
    // an inner scope so that it is gone while the camera still runs and can log the closed control
    // link and the TEARDOWN.
    void destroyingAConnectedPageClosesEveryLink()
    {
        const int devType = 4;
        Camera camera;
        QVERIFY(camera.start(devType));
        Answers answers;
        answers.chosen = devType;
        answers.endpoint = camera.endpoint(devType);
        {
            Page page(answers);
            page->on_connectBtn_clicked();
            QVERIFY(page.connected());
        }
        QTRY_COMPARE_WITH_TIMEOUT(countContaining(camera.controlLog, QStringLiteral("disconnected")), 1, 5000);
        QTRY_VERIFY_WITH_TIMEOUT(countContaining(camera.irLog, QStringLiteral("TEARDOWN")) >= 1, 5000);
    }

    // Each row breaks one step of the flow, in the order ping, control link, infrared stream,
    // visible stream. An empty tip means that nothing may be shown, as when the user rejects the
    // type dialog.
    void failuresLeaveNoLinkOpen_data()
    {
        QTest::addColumn<int>("devType");
        QTest::addColumn<QString>("fault");
        QTest::addColumn<QString>("tip");
        QTest::newRow("no ping answer, on USB")
            << 4 << QStringLiteral("ping-usb") << QStringLiteral("请连接%1的热点").arg(deviceDisplayName(4));
        QTest::newRow("no ping answer, chosen") << 4 << QStringLiteral("ping") << QStringLiteral("连接失败");
        QTest::newRow("control port closed") << 13 << QStringLiteral("control") << QStringLiteral("连接失败");
        // The control link opens and is then dropped by the camera, so a successful connect alone
        // is not enough: the flow must notice the dead socket before it reports a connection.
        QTest::newRow("family C socket dead after 1 s") << 13 << QStringLiteral("dead") << QStringLiteral("连接失败");
        QTest::newRow("infrared stream refused") << 13 << QStringLiteral("ir") << QStringLiteral("连接失败");
        QTest::newRow("family B infrared stream refused") << 4 << QStringLiteral("ir") << QStringLiteral("连接失败");
        QTest::newRow("family B visible stream missing")
            << 4 << QStringLiteral("visible") << QStringLiteral("请确认设备处于主界面亮屏状态!");
        QTest::newRow("rejected type dialog") << -1 << QStringLiteral("none") << QString();
    }

    void failuresLeaveNoLinkOpen()
    {
        QFETCH(int, devType);
        QFETCH(QString, fault);
        QFETCH(QString, tip);
        Camera camera;
        // With the dialog rejected there is no type to emulate, yet a working type 4 camera still
        // runs, so the refusal and not a missing camera is what keeps the page unconnected.
        const int cameraType = devType == -1 ? 4 : devType;
        QVERIFY(camera.start(cameraType,
                             fault == QLatin1String("dead")
                                 ? QStringList { QStringLiteral("--close-after"), QStringLiteral("1") }
                                 : QStringList {}));
        Answers answers;
        answers.endpoint = camera.endpoint(cameraType);
        // How the type was found decides the message when the ping fails: found on USB, the tip
        // asks the user to join that device's hotspot; chosen in the dialog, it only says that
        // connecting failed.
        if (fault == QLatin1String("ping-usb"))
            answers.usbFirst = devType;
        else
            answers.chosen = devType;
        answers.pingAnswers = !fault.startsWith(QLatin1String("ping"));
        // Each of these faults redirects one link to a port from freePort and leaves the others
        // pointing at the running camera, so exactly one step fails.
        if (fault == QLatin1String("control"))
            answers.endpoint.controlPort = TestPeers::freePort();
        if (fault == QLatin1String("ir"))
            answers.endpoint.irPort = TestPeers::freePort();
        if (fault == QLatin1String("visible"))
            answers.endpoint.visibleUrl = QStringLiteral("rtsp://127.0.0.1:%1/").arg(TestPeers::freePort());
        Page page(answers);
        page->on_connectBtn_clicked();
        QVERIFY(!page.connected());
        QCOMPARE(page->connectedDevType(), -1);
        // The whole list is compared, so a second message for the same failure fails the test as
        // well.
        QCOMPARE(page.tipTexts(), tip.isEmpty() ? QStringList() : QStringList { tip });
        // The later the fault, the more links were already open, so every row checks all three
        // clients.
        QVERIFY(!page->tcpClient()->isSocketAlive());
        QVERIFY(!page->irStreamClient()->isPlaying());
        QVERIFY(!page->visibleStreamClient()->isConnected());
        QVERIFY(!page.form().optWidget->isEnabled());
    }

    // Two separate guards are tested. While a connection attempt is waiting, the button is enabled
    // again but a click must not start another flow; right after a click, the button itself is
    // disabled for a while.
    void secondClickDoesNothingWithinASecondOrDuringAWait()
    {
        const int devType = 4;
        Camera camera;
        QVERIFY(camera.start(devType));
        Answers answers;
        answers.chosen = devType;
        answers.endpoint = camera.endpoint(devType);
        // A visible stream server that accepts and never answers keeps the flow waiting.
        QTcpServer silent;
        QVERIFY(silent.listen(QHostAddress::LocalHost));
        answers.endpoint.visibleUrl = QStringLiteral("rtsp://127.0.0.1:%1/").arg(silent.serverPort());
        Page page(answers);
        // Stays -1 if the timer never fires during the wait, so the comparison with 0 also proves
        // that the inner click took place.
        int askedDuringWait = -1;
        // The timer fires inside the outer click, which runs events while it waits for the silent
        // server. At 1.5 s the button is enabled again, so the inner click is really delivered and
        // only the running flow can turn it away.
        QTimer::singleShot(1500, page.widget.get(), [&] {
            const int before = answers.usbAsked;
            QVERIFY(page->connectFlow()->isConnecting());
            QVERIFY(page.form().connectBtn->isEnabled());
            page.form().connectBtn->click();
            askedDuringWait = answers.usbAsked - before;
        });
        page.form().connectBtn->click();
        QCOMPARE(askedDuringWait, 0);
        QVERIFY(!page.connected());

        // With no ping answer the second attempt ends quickly, so the click returns while the
        // button is still disabled. click() on a disabled button does nothing, hence the unchanged
        // count.
        answers.pingAnswers = false;
        page.form().connectBtn->click();
        QVERIFY(!page.form().connectBtn->isEnabled());
        const int asked = answers.usbAsked;
        page.form().connectBtn->click();
        QCOMPARE(answers.usbAsked, asked);
        QTRY_VERIFY(page.form().connectBtn->isEnabled());
    }

    void familyAWithoutLoginAsksForIt()
    {
        SystemSettings::instance().setLoggedIn(false);
        Answers answers;
        answers.chosen = 16;
        Page page(answers);
        QSignalSpy logins(page.widget.get(), &RtAnalysisWidget::requestIpLogin);
        page->on_connectBtn_clicked();
        // The login request is not sent within the click but from a later turn of the event loop,
        // so the count is first 0 and then polled until it is 1.
        QCOMPARE(logins.size(), 0);
        QTRY_COMPARE(logins.size(), 1);
        QCOMPARE(logins.at(0).at(0).toInt(), 16);
        // No ping and no control link: the camera is left alone until the user has logged in.
        QVERIFY(answers.pinged.isEmpty());
        QVERIFY(!page.connected());
        QVERIFY(!page->tcpClient()->isSocketAlive());
    }

    void familyAWithAFailingDownloadStaysUnconnected()
    {
        SystemSettings &settings = SystemSettings::instance();
        settings.setLoggedIn(true);
        settings.setLoginMode(1);
        // No seam supplies a type here; the flow takes it from the stored login instead of asking.
        settings.setLoginDevType(17);
        settings.setLoginIp(QStringLiteral("127.0.0.1"));
        Answers answers;
        answers.paramSource.folderUrl = QStringLiteral("ftp://127.0.0.1:%1/userdata/apply/").arg(TestPeers::freePort());
        answers.paramSource.credentials = QStringLiteral("root:x");
        answers.endpoint.controlPort = TestPeers::freePort();
        Page page(answers);
        QSignalSpy queries(page.widget.get(), &RtAnalysisWidget::requestLenAndTempGear);
        page->on_connectBtn_clicked();
        // Reset before the first check, because a failing QCOMPARE leaves the function at once and
        // would let later tests run logged in.
        settings.setLoggedIn(false);
        // The lens and range query goes out once even though the download then fails, and the
        // failure is told by a single tip.
        QCOMPARE(queries.size(), 1);
        QCOMPARE(page.tipTexts(), QStringList { QStringLiteral("无法获取测温参数文件") });
        QVERIFY(!page.connected());
        QVERIFY(!page->tcpClient()->isSocketAlive());
    }

    // Stands up the three peers a family A connection needs: an FTP server with the parameter
    // files, an MQTT broker and a control camera. The login settings, the parameter source and the
    // MQTT settings must all point at them before the click.
    void familyAConnectsEndToEndWithTheLoginSet()
    {
        constexpr int devType = 16;
        QTemporaryDir cameraRoot;
        const QString apply = cameraRoot.path() + QStringLiteral("/userdata/apply");
        QVERIFY(QDir().mkpath(apply));
        // The numbers 0 and 1 given here are used again below to look for the downloaded file.
        // They have to stay in step with the lens type and range stored in the settings.
        QVERIFY(RtRig::writeFamilyAPair(apply, 0, 1));
        TestPeers::CameraFtpServer ftpServer;
        QVERIFY(ftpServer.start(cameraRoot.path(), QStringLiteral("pw")));
        const quint16 ftpPort = ftpServer.port();
        TestPeers::MqttBroker broker;
        QVERIFY(broker.start(QStringLiteral("ir-camera"), QStringLiteral("broker pass")));
        QTemporaryDir dir;
        TestPeers::PeerProcess control;
        const QString log = dir.filePath(QStringLiteral("control.log"));
        const quint16 port = EmuRig::startControlCamera(control, devType, log, 25);
        QVERIFY(port != 0);

        SystemSettings &settings = SystemSettings::instance();
        settings.setLoggedIn(true);
        settings.setLoginMode(1);
        settings.setLoginDevType(devType);
        settings.setLoginIp(QStringLiteral("127.0.0.1"));
        settings.setLensType(1);
        settings.setTempGear(1);
        settings.setQvoKeALoginUserName(QStringLiteral("root"));
        Answers answers;
        answers.paramSource.folderUrl = QStringLiteral("ftp://127.0.0.1:%1/userdata/apply/").arg(ftpPort);
        answers.paramSource.credentials = QStringLiteral("camera:pw");
        answers.paramSource.limits.connectTimeoutSec = 2;
        // Takes the type's own defaults for the loopback address and replaces only the control
        // port, which the emulator picked.
        answers.endpoint = defaultDeviceEndpoint(devType, QStringLiteral("127.0.0.1"));
        answers.endpoint.controlPort = port;
        Page page(answers);
        FamilyAMqttSettings mqtt;
        mqtt.userName = QStringLiteral("ir-camera");
        mqtt.password = QStringLiteral("broker pass");
        mqtt.port = broker.port();
        // The broker listens on a port of its own, so the client must be told before the click
        // that uses it.
        page->tcpClient()->setMqttSettings(mqtt);
        // Set up before connecting so that the worker's first report of loaded parameters is not
        // missed.
        QSignalSpy loaded(page.form().rtAnalysisView->worker(), &RtAnalysisThread::toSaveQvoKeATempParam);
        page->on_connectBtn_clicked();
        settings.setLoggedIn(false);
        QVERIFY2(page.connected(), qPrintable(page.tipTexts().join(QLatin1Char('|'))));
        // After a login the proposed address is the login address, and the ping is skipped.
        QCOMPARE(answers.defaultAddress, QStringLiteral("127.0.0.1"));
        QVERIFY(answers.pinged.isEmpty());
        const QString paramDir = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
        // The file must now exist in the application's data folder, which shows that the download
        // reached the disk and not just memory.
        QVERIFY(QFile::exists(familyATempParamFiles(paramDir, 0, 1).paramPath));
        QVERIFY(page.form().superOnBtn->isHidden());
        QVERIFY(page.form().imgModelWidget->isHidden());
        QVERIFY(page.form().vexoAutoAdjustBtn->isHidden());
        QVERIFY(page.form().projectModeBtn->isHidden());
        QTRY_VERIFY_WITH_TIMEOUT(loaded.size() >= 1, 15000);
        QTRY_VERIFY_WITH_TIMEOUT(!page.form().rtAnalysisView->captureSnapshot().y16.isEmpty(), 15000);
        QVERIFY(page.form().rtAnalysisView->fpsLabel() && !page.form().rtAnalysisView->fpsLabel()->isHidden());
        // The size came with the frames; the connection's wait for a picture ends without a tip.
        QCOMPARE(page.form().rtAnalysisView->sensorSize(), EmuRig::sensorOf(devType));
        QTimer *watch = page->connectFlow()->pictureWatch();
        QTRY_VERIFY_WITH_TIMEOUT(!watch->isActive(), 3 * watch->interval());
        QVERIFY2(page.tipTexts().isEmpty(), qPrintable(page.tipTexts().join(QLatin1Char('|'))));

        page->delConnectOrDisconnect();
        QTRY_VERIFY_WITH_TIMEOUT(!page.connected(), 10000);
        QTRY_COMPARE_WITH_TIMEOUT(countContaining(log, QStringLiteral("disconnected")), 1, 5000);
    }

    void deviceControlsReachTheCamera()
    {
        const int devType = 4;
        Camera camera;
        QVERIFY(camera.start(devType));
        Answers answers;
        answers.chosen = devType;
        answers.endpoint = camera.endpoint(devType);
        Page page(answers);
        RtAnalysisForm &f = page.form();
        page->on_connectBtn_clicked();
        QVERIFY(page.connected());

        // Custom palette 11 is defined, so the camera's answer shows it without announcing the page's
        // palette again (as it would for an undefined one).
        f.colorPaletteBtn->setCustomColorName(11, QStringLiteral("custom"));
        // Emitting the signal stands for the user picking the palette. Number 11 travels as 8, and
        // the button must come back to 11 once the camera has answered.
        emit f.colorPaletteBtn->colorPaletteIdChanged(11);
        QTRY_COMPARE_WITH_TIMEOUT(countContaining(camera.controlLog, QStringLiteral("paletteInfo:8")), 1, 5000);
        QTRY_COMPARE_WITH_TIMEOUT(f.colorPaletteBtn->currentId(), 11, 5000);
        QVERIFY(f.isothermModelWidget->isEnabled());

        // The baseline for the check that changes coming from the camera are not sent back to it.
        const int palettesSent = countContaining(camera.controlLog, QStringLiteral("paletteInfo:"));
        // First argument 0 carries a palette and 1 an image mode. Both arrive as if chosen on the
        // device, so the page only updates itself; echoing them could set page and camera
        // answering each other without end.
        emit page->tcpClient()->devChangeUiToPC(0, 8);
        QVERIFY(!f.isothermModelWidget->isEnabled());
        QCOMPARE(f.colorPaletteBtn->currentId(), 8);
        emit page->tcpClient()->devChangeUiToPC(1, 2);
        QTest::qWait(300);
        QCOMPARE(countContaining(camera.controlLog, QStringLiteral("paletteInfo:")), palettesSent);
        QCOMPARE(countContaining(camera.controlLog, QStringLiteral("imageMode:")), 0);

        // Mode 3 enables the automatic alignment button and mode 0 disables it, which is why the
        // button has to be enabled by hand further down.
        emit f.imgModelWidget->imgModelChange(3);
        QTRY_COMPARE_WITH_TIMEOUT(countContaining(camera.controlLog, QStringLiteral("imageMode:3")), 1, 5000);
        QVERIFY(f.vexoAutoAdjustBtn->isEnabled());
        emit f.imgModelWidget->imgModelChange(0);
        QVERIFY(!f.vexoAutoAdjustBtn->isEnabled());

        emit f.rtTempRangeSetting->temperatureRangeTypeChanged(2);
        QTRY_COMPARE_WITH_TIMEOUT(countContaining(camera.controlLog, QStringLiteral("changeGear:2")), 1, 5000);

        QSignalSpy stops(page.widget.get(), &RtAnalysisWidget::stopCaptureRequested);
        QSignalSpy freezes(page.widget.get(), &RtAnalysisWidget::enableFreezeFlag);
        // On type 4 the projection switch stops a running capture but neither freezes the page nor
        // locks its tools, unlike family C in projectionOnFamilyC.
        page->delProjectModeSwich(true);
        QCOMPARE(stops.size(), 1);
        QCOMPARE(stops.at(0).at(0).toBool(), true);
        QCOMPARE(freezes.size(), 0);
        QVERIFY(f.optWidget->isEnabled());

        QSignalSpy alignFlags(page.widget.get(), &RtAnalysisWidget::setVexoAutoAdjustFlag);
        // Image mode 0 left the button disabled, and click() would then do nothing.
        f.vexoAutoAdjustBtn->setEnabled(true);
        f.vexoAutoAdjustBtn->click();
        QCOMPARE(alignFlags.size(), 1);
        // One click gives two signals: the flag at once, and false by itself within 4 s, when the
        // button is also unchecked again.
        QTRY_COMPARE_WITH_TIMEOUT(alignFlags.size(), 2, 4000);
        QCOMPARE(alignFlags.at(1).at(0).toBool(), false);
        QVERIFY(!f.vexoAutoAdjustBtn->isChecked());

        // While focusing, the measuring tools are locked; leaving the mode must unlock them.
        page->delFocusAdjust(true);
        QVERIFY(!f.toolOptWidget->isEnabled());
        QCOMPARE(f.focusAdjustBtn->toolTip(), QStringLiteral("退出电动调焦"));
        page->delFocusAdjust(false);
        QVERIFY(f.toolOptWidget->isEnabled());
    }

    void projectionOnFamilyC()
    {
        const int devType = 13;
        Camera camera;
        QVERIFY(camera.start(devType));
        Answers answers;
        answers.chosen = devType;
        answers.endpoint = camera.endpoint(devType);
        Page page(answers);
        RtAnalysisForm &f = page.form();
        page->on_connectBtn_clicked();
        QVERIFY(page.connected());
        QSignalSpy freezes(page.widget.get(), &RtAnalysisWidget::enableFreezeFlag);
        f.projectModeBtn->click();
        QCOMPARE(freezes.size(), 1);
        QCOMPARE(freezes.at(0).at(0).toBool(), true);
        QCOMPARE(freezes.at(0).at(1).toBool(), true);
        // The tools are locked while projecting, but the full-screen button must stay usable.
        QVERIFY(!f.optWidget->isEnabled());
        QVERIFY(f.fullscreenBtn->isEnabled());
        QCOMPARE(f.projectModeBtn->toolTip(), QStringLiteral("退出投屏模式"));
        QTRY_COMPARE_WITH_TIMEOUT(countContaining(camera.controlLog, QStringLiteral("ProjectionMode 1")), 1, 5000);
        // Changing the range still reaches the camera during projection. This type logs it as
        // TempRange, where type 4 logs changeGear.
        emit f.rtTempRangeSetting->temperatureRangeTypeChanged(1);
        QTRY_VERIFY_WITH_TIMEOUT(countContaining(camera.controlLog, QStringLiteral("TempRange 1")) >= 1, 5000);
    }

    // Range 4 is a case of its own and asks for 100; the other two rows ask for one more than the
    // range type.
    void familyARangeAsksTheNetworkClient_data()
    {
        QTest::addColumn<int>("rangeType");
        QTest::addColumn<int>("gear");
        QTest::newRow("4 asks 100") << 4 << 100;
        QTest::newRow("0 asks 1") << 0 << 1;
        QTest::newRow("1 asks 2") << 1 << 2;
    }

    void familyARangeAsksTheNetworkClient()
    {
        QFETCH(int, rangeType);
        QFETCH(int, gear);
        QCOMPARE(familyATempGearOfRange(rangeType), gear);
        Answers answers;
        Page page(answers);
        // Nothing is connected here: setting the type on the name label is enough for the page to
        // treat the device as family A. The gear is then requested by a signal and not over the
        // control link.
        page.form().connectDevName->setDevType(16);
        QSignalSpy gears(page.widget.get(), &RtAnalysisWidget::setTempGearToDev);
        page->delTemperatureRangeTypeChanged(rangeType);
        QCOMPARE(gears.size(), 1);
        QCOMPARE(gears.at(0).at(0).toInt(), gear);
    }

    // The expected values go through toFamilyBPaletteIndex, so the rows fix only which palette
    // stands in for which (11 becomes 8, 7 becomes 10, 3 stays) and not the final numbers sent.
    void familyBPaletteIndices_data()
    {
        QTest::addColumn<int>("paletteId");
        QTest::addColumn<int>("sent");
        QTest::newRow("11 is sent as 8") << 11 << toFamilyBPaletteIndex(8);
        QTest::newRow("7 is sent as 10") << 7 << toFamilyBPaletteIndex(10);
        QTest::newRow("3 unchanged") << 3 << toFamilyBPaletteIndex(3);
    }

    void familyBPaletteIndices()
    {
        QFETCH(int, paletteId);
        QFETCH(int, sent);
        QCOMPARE(familyBCameraPaletteIndex(paletteId), sent);
    }
};

QTEST_MAIN(TstRtConnectFlow)
#include "tst_rtconnectflow.moc"
