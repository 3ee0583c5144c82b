// The live page's connect flow on a rig of real widgets and a real live view, without the page: what
// it asks of the page through its own signals when a connect fails, when the link drops and when the
// infrared stream keeps reporting no data. Connections to a camera are tst_rtconnectflow's.

#include "realtime/rtconnectflow.h"

#include "rtpresetstore.h"

#include "base/devicefamily.h"
#include "base/systemsettings.h"
#include "colorpalette/ui/colorpaletteshowbtn.h"
#include "colorpalette/ui/funscale.h"
#include "device/rtspclient.h"
#include "device/rtspclient2.h"
#include "device/tcpclient.h"
#include "device/ui/connectdevbtn.h"
#include "measurepanels/imgmodelwidget.h"
#include "measurepanels/irparamsetting.h"
#include "measurepanels/isothermmodelwidget.h"
#include "measurepanels/marktoolwidget.h"
#include "measurepanels/measurementrangesetting.h"
#include "measurepanels/temperaturetooloptwidget.h"
#include "realtime/rtanalysisview.h"
#include "realtime/rtpageseams.h"
#include "widgets/switches.h"

#include <QPushButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QStandardPaths>
#include <QtTest>

#include <memory>

namespace {

// Builds a real RtConnectFlow around bare widgets and logs what it asks for. The seams answer from
// plain fields, so a test sets those fields, calls a method of the flow and then reads requests,
// tips and the state of the widgets. The page is never shown. The flow is declared after the seams
// and the connections, so it is destroyed before them.
struct Rig {
    QWidget page;
    QPushButton *connectBtn = new QPushButton(&page);
    ConnectDevBtn *connectDevName = new ConnectDevBtn(&page);
    QPushButton *connectDevBtn = new QPushButton(&page);
    QPushButton *projectModeBtn = new QPushButton(&page);
    QStackedWidget *stackedWidget = new QStackedWidget(&page);
    // Set in the constructor's initialiser list. It must stay below stackedWidget: members are
    // initialised in the order of declaration, and the view takes that widget as its parent.
    RtAnalysisView *view;
    Toggle *superOnBtn = new Toggle(&page);
    QWidget *superOnName = new QWidget(&page);
    // The answer to the USB question. -1 stands for no camera, as it does for chosenType, the
    // answer of the type dialog.
    int usbType = -1;
    int chosenType = -1;
    // Stays false in all tests here, so a connect that depends on a ping answer ends in failure.
    bool pingAnswers = false;
    RtPageSeams seams;
    TcpClient control;
    RtspClient2 irStream { 0 };
    RtspClient visibleStream;
    // Held by pointer because it can be built only in the constructor's body, once the parts and
    // seams are filled in.
    std::unique_ptr<RtConnectFlow> flow;
    // The requests to the page, by name, in the order they came.
    QStringList requests;
    QStringList tips;

    explicit Rig(ToolPresetDb *presets)
        : view(new RtAnalysisView(stackedWidget, presets))
    {
        // The order fixes the indexes the tests rely on: 0 is the live view, 1 the empty page
        // standing for "not connected". The rig starts on 1.
        stackedWidget->addWidget(view);
        stackedWidget->addWidget(new QWidget(stackedWidget));
        stackedWidget->setCurrentIndex(1);
        projectModeBtn->setCheckable(true);
        connectDevName->setDevType(-1);

        // The lambda reads the field when it is called, so a test may set usbType after the rig is
        // built. Only a call with first set gets the type; other calls get -1.
        seams.usbDeviceType = [this](bool first) { return first ? usbType : -1; };
        // No route leads to a camera, which leaves usbType and chosenType as the rig's sources of
        // a device type.
        seams.routeMatch = [] { return CameraRouteMatch { -1, QString() }; };
        seams.ping = [this](const QString &) { return pingAnswers; };
        seams.endpoint = [](int devType, const QString &address) { return defaultDeviceEndpoint(devType, address); };
        seams.familyAParamSource = [] { return FamilyAParamSource(); };
        // Takes the place of the type dialog, which would wait for a user. A chosenType of -1 is a
        // rejected dialog.
        seams.chooseDevType = [this](QWidget *, const QVector<int> &) { return chosenType; };
        seams.confirm = [](const QString &) { return 1; };

        RtConnectFlowParts parts;
        parts.page = &page;
        parts.connectBtn = connectBtn;
        parts.connectDevName = connectDevName;
        parts.connectDevBtn = connectDevBtn;
        parts.projectModeBtn = projectModeBtn;
        parts.stackedWidget = stackedWidget;
        parts.view = view;
        parts.markToolWidget = new MarkToolWidget(&page);
        parts.toolOptWidget = new TemperatureToolOptWidget(&page);
        parts.rtColorBar = new FunScale(&page);
        parts.isothermModelWidget = new IsothermModelWidget(&page);
        parts.isoMenuBtn = new IsoMenuBtn(&page);
        parts.colorPaletteBtn = new ColorPaletteShowBtn(&page);
        parts.imgModelWidget = new ImgModelWidget(&page);
        parts.focusAdjustBtn = new QPushButton(&page);
        parts.vexoAutoAdjustBtn = new QPushButton(&page);
        parts.superOnBtn = superOnBtn;
        parts.superOnName = superOnName;
        parts.rtIrSetting = new IRParamSetting(&page);
        parts.rtTempRangeSetting = new MeasurementRangeSetting(&page);
        flow = std::make_unique<RtConnectFlow>(parts, seams, control, irStream, visibleStream);
        // Must come after the flow is built, since it connects to the flow's signals.
        record();
    }

    // As a finished connection leaves the page.
    void showConnected(int devType)
    {
        connectDevName->setDevType(devType);
        connectDevName->setText(QStringLiteral("camera"));
        stackedWidget->setCurrentIndex(0);
        // Enabled and checked on purpose: expectUnconnected() later wants both undone, and that
        // shows a reset only if they were set before.
        projectModeBtn->setEnabled(true);
        projectModeBtn->setChecked(true);
        // show() clears the widget's own hidden flag even though the page is not on screen.
        // Without it both widgets would count as hidden from the start, and the check for hiding
        // them would prove nothing.
        superOnBtn->show();
        superOnName->show();
    }

    // Turns each signal into a short text in one shared list, so a test can compare both which
    // requests came and their order. Tips go to a list of their own, so their place among the
    // requests is not recorded.
    void record()
    {
        RtConnectFlow *f = flow.get();
        // Makes a slot that logs a fixed name, for the signals whose arguments don't matter here.
        const auto named = [this](const QString &name) { return [this, name] { requests.append(name); }; };
        QObject::connect(f, &RtConnectFlow::tipRequested, &page, [this](const QString &tip) { tips.append(tip); });
        QObject::connect(f, &RtConnectFlow::ipLoginRequested, &page,
                         [this](int devType) { requests.append(QStringLiteral("login %1").arg(devType)); });
        QObject::connect(f, &RtConnectFlow::lensAndTempGearRequested, &page, named(QStringLiteral("lens")));
        QObject::connect(f, &RtConnectFlow::fullScreenExitRequested, &page, named(QStringLiteral("window")));
        // The flag is written as a digit: false gives "stop 0", the form kUnconnectedSteps
        // expects.
        QObject::connect(f, &RtConnectFlow::captureStopRequested, &page,
                         [this](bool keepDiff) { requests.append(QStringLiteral("stop %1").arg(keepDiff)); });
        QObject::connect(f, &RtConnectFlow::focusResetRequested, &page, named(QStringLiteral("focus")));
        QObject::connect(f, &RtConnectFlow::toolsClearRequested, &page, named(QStringLiteral("tools")));
        QObject::connect(f, &RtConnectFlow::liveControlsEnableRequested, &page,
                         [this](bool on) { requests.append(QStringLiteral("enable %1").arg(on)); });
        QObject::connect(f, &RtConnectFlow::floatingButtonsPlaceRequested, &page, named(QStringLiteral("place")));
    }

    // A failed check here returns from this helper only. The test is marked as failed, but its
    // function goes on with the line after the call.
    void expectUnconnected() const
    {
        QCOMPARE(connectDevName->devType(), -1);
        QCOMPARE(connectDevName->text(), QStringLiteral("连接设备"));
        QCOMPARE(stackedWidget->currentIndex(), 1);
        QVERIFY(!projectModeBtn->isChecked());
        QVERIFY(!projectModeBtn->isEnabled());
        QVERIFY(projectModeBtn->toolTip().isEmpty());
        // isHidden() looks at the widget's own flag. isVisible() would be false in any case, as
        // the page is never shown.
        QVERIFY(superOnBtn->isHidden());
        QVERIFY(superOnName->isHidden());
    }
};

// The full list of requests for a reset, in order. It is compared as a whole, so a missing, extra
// or moved step fails the test.
const QStringList kUnconnectedSteps { QStringLiteral("window"), QStringLiteral("stop 0"), QStringLiteral("focus"),
                                      QStringLiteral("tools"), QStringLiteral("enable 0") };

} // namespace

class TstRtConnectFlowRig final : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        // The family A row needs this: the login is requested because no one is logged in.
        SystemSettings::instance().setLoggedIn(false);
    }

    void failedConnectsSayWhyAndTouchNothingElse_data()
    {
        QTest::addColumn<int>("usbType");
        QTest::addColumn<int>("chosenType");
        QTest::addColumn<QStringList>("tips");
        QTest::addColumn<QStringList>("requests");
        // Type 4 comes from USB, and the tip names the hotspot to join. The next row has the same
        // missing ping answer for a chosen type and expects the general failure tip.
        QTest::newRow("no ping answer, on USB")
            << 4 << -1 << QStringList { QStringLiteral("请连接%1的热点").arg(deviceDisplayName(4)) } << QStringList();
        QTest::newRow("no ping answer, chosen")
            << -1 << 13 << QStringList { QStringLiteral("连接失败") } << QStringList();
        // pingAnswers is false here too, yet no tip is expected: the flow asks for the login
        // instead of reporting a failed connection.
        QTest::newRow("family A without login")
            << -1 << 16 << QStringList() << QStringList { QStringLiteral("login 16") };
        QTest::newRow("type dialog rejected") << -1 << -1 << QStringList() << QStringList();
    }

    void failedConnectsSayWhyAndTouchNothingElse()
    {
        QFETCH(int, usbType);
        QFETCH(int, chosenType);
        QFETCH(QStringList, tips);
        QFETCH(QStringList, requests);
        Rig rig(m_presets.get());
        rig.usbType = usbType;
        rig.chosenType = chosenType;
        rig.flow->connectClicked();
        QVERIFY(!rig.flow->isConnecting());
        // When connectClicked() returns, the attempt is already over but the button is still
        // locked. It is released later from the event loop, which the last check of this test
        // waits for.
        QVERIFY(!rig.connectBtn->isEnabled());
        // The login request comes after a short delay; wait for it or for nothing.
        QTest::qWait(300);
        QCOMPARE(rig.tips, tips);
        QCOMPARE(rig.requests, requests);
        QCOMPARE(rig.connectDevName->devType(), -1);
        QCOMPARE(rig.stackedWidget->currentIndex(), 1);
        // None of these cases may get as far as opening the control connection.
        QVERIFY(!rig.control.isSocketAlive());
        QTRY_VERIFY(rig.connectBtn->isEnabled());
    }

    void droppedLinkResetsThePageInOrder_data()
    {
        QTest::addColumn<int>("devType");
        QTest::addColumn<bool>("resets");
        QTest::newRow("family B") << 4 << true;
        QTest::newRow("family C") << 13 << true;
        QTest::newRow("family A") << 16 << true;
        QTest::newRow("nothing connected") << -1 << false;
    }

    void droppedLinkResetsThePageInOrder()
    {
        QFETCH(int, devType);
        QFETCH(bool, resets);
        Rig rig(m_presets.get());
        // In the row without a device the rig stays as built, so the row shows that a dropped link
        // then asks for nothing.
        if (devType != -1)
            rig.showConnected(devType);
        QSignalSpy interrupted(rig.flow.get(), &RtConnectFlow::interrupted);
        rig.flow->linkDropped();
        // Sent once in every row, also when nothing was connected; only the requests and the tip
        // depend on a connected device.
        QCOMPARE(interrupted.size(), 1);
        QCOMPARE(rig.requests, resets ? kUnconnectedSteps : QStringList());
        // The user did not ask: the lost camera is told by its name.
        QCOMPARE(rig.tips,
                 resets ? QStringList { QStringLiteral("与%1的连接已断开").arg(deviceDisplayName(devType)) }
                        : QStringList());
        if (resets)
            rig.expectUnconnected();
    }

    // A silent family A camera whose link was opened again is told by its name, unless the user
    // was ending the connection.
    void reopenedLinkIsTold()
    {
        Rig rig(m_presets.get());
        // With no camera connected there is no name to tell, so the call must stay silent.
        rig.flow->linkReopened();
        QVERIFY(rig.tips.isEmpty());
        rig.showConnected(16);
        rig.flow->linkReopened();
        QCOMPARE(rig.tips, QStringList { QStringLiteral("与%1的连接已断开").arg(deviceDisplayName(16)) });
        // Unlike linkDropped(), a reopened link only tells the user. The page keeps its connected
        // state.
        QVERIFY(rig.requests.isEmpty());
    }

    void thirdNoDataReportDisconnectsFamilyB()
    {
        const QString noData = QStringLiteral("请确认设备处于主界面亮屏状态");
        Rig rig(m_presets.get());
        rig.showConnected(4);
        rig.flow->noDataReported();
        rig.flow->noDataReported();
        // The first two reports warn and change nothing else; the camera stays connected.
        QCOMPARE(rig.tips, (QStringList { noData, noData }));
        QVERIFY(rig.requests.isEmpty());
        QCOMPARE(rig.connectDevName->devType(), 4);

        rig.flow->noDataReported();
        // The third report adds one more tip and also runs the whole reset.
        QCOMPARE(rig.tips.size(), 3);
        QCOMPARE(rig.requests, kUnconnectedSteps);
        rig.expectUnconnected();

        // The count starts again with the next connection; other families ignore the reports.
        rig.requests.clear();
        // Had the old count been kept, this next report would disconnect again. It must only add
        // the fourth tip.
        rig.showConnected(4);
        rig.flow->noDataReported();
        QVERIFY(rig.requests.isEmpty());
        rig.showConnected(13);
        rig.flow->noDataReported();
        // Three tips from the first connection and one from the second make 4. The report for type
        // 13 adds none.
        QCOMPARE(rig.tips.size(), 4);
        QVERIFY(rig.requests.isEmpty());
    }

private:
    TestPresetStore m_presets;
};

QTEST_MAIN(TstRtConnectFlowRig)
#include "tst_rtconnectflowrig.moc"
