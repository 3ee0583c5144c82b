/*
 * Takes the live page from a click to a running camera and back. A connect finds the device type,
 * prepares its family, opens the control link, resets the page, opens the streams and only then
 * marks the page connected. The device type held by the name label is the connection state, -1
 * meaning none, and stack index 0 is the live view. Several steps wait in nested event loops, so
 * the page may be destroyed or the link lost meanwhile: m_epoch and guarded page pointers are
 * checked after such waits before the connect goes on.
 */
#include "realtime/rtconnectflow.h"

#include "base/colorpalettedb.h"
#include "base/colorpaletteunit.h"
#include "base/devicefamily.h"
#include "base/devicemodeltable.h"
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
#include "realtime/realtimelog.h"
#include "realtime/rtanalysisview.h"
#include "realtime/rtpageseams.h"
#include "realtime/rtpagetext.h"
#include "widgets/switches.h"
#include "widgets/waitingbox.h"

#include <QAbstractButton>
#include <QDir>
#include <QFutureWatcher>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLinearGradient>
#include <QPointer>
#include <QStackedWidget>
#include <QStandardPaths>
#include <QTimer>
#include <QtConcurrent>

namespace {

constexpr int kButtonLockMs = 1000;
constexpr int kLoginRequestDelayMs = 100;
constexpr int kFamilyCSettleMs = 1000;
constexpr int kFamilyCDisconnectMs = 2000;
constexpr int kStripWidth = 4;
constexpr int kDefaultPalette = 3;

QString noDataText()
{
    return RtPageText::tr("请确认设备处于主界面亮屏状态");
}

QString cameraLostText(int devType)
{
    return RtPageText::tr("与%1的连接已断开").arg(deviceDisplayName(devType));
}

// Events are handled during the wait, so callers must check afterwards that the page and the link
// still exist.
void waitWithEvents(QWidget *parent, int ms)
{
    auto *box = new WaitingBox(parent, 0, 0);
    box->show();
    box->waitFor(ms);
    box->close();
}

QImage paletteImage(const ColorPaletteUnit &unit)
{
    QLinearGradient gradient;
    for (const GradientUnit &stop : unit.stops())
        gradient.setColorAt(stop.pos(), stop.rgb());
    return colorBarPicture(gradient);
}

} // namespace

RtConnectFlow::RtConnectFlow(const RtConnectFlowParts &parts, const RtPageSeams &seams, TcpClient &control,
                             RtspClient2 &irStream, RtspClient &visibleStream, QObject *parent)
    : QObject(parent)
    , m_ui(parts)
    , m_seams(seams)
    , m_control(control)
    , m_irStream(irStream)
    , m_visibleStream(visibleStream)
    , m_pictureWatch(new QTimer(this))
{
    // Single shot: finishConnection() starts it once per connect and resetStep() stops it, so a
    // page that was reset gets no late picture check.
    m_pictureWatch->setSingleShot(true);
    m_pictureWatch->setInterval(kPictureWaitMs);
    connect(m_pictureWatch, &QTimer::timeout, this, [this] { m_ui.view->checkPicture(); });
}

void RtConnectFlow::connectClicked()
{
    // The button comes back after one second while a connect may still be waiting in a nested
    // loop; this flag, not the button, keeps a second connect from starting inside the first.
    if (m_connecting)
        return;
    m_ui.connectBtn->setEnabled(false);
    // The button is also the timer's context, so the callback is dropped if the button is
    // destroyed within that second.
    QTimer::singleShot(kButtonLockMs, m_ui.connectBtn, [button = m_ui.connectBtn] { button->setEnabled(true); });
    m_connecting = true;
    const QPointer<QWidget> alive(m_ui.page);
    const Detection detection = detectDevice();
    if (!alive)
        return;
    // A connect that did not finish leaves nothing of its camera on the page.
    if (detection.devType != -1 && !connectDevice(detection) && alive)
        m_ui.view->endConnection();
    m_connecting = false;
}

// Goes from the surest source to the least: the two USB lookups, a login in mode 1, the network
// route, and last a question to the user. The first hit wins, so a plugged-in camera takes
// precedence over a login. The type stays -1 when nothing was found or chosen, and the caller then
// does nothing.
RtConnectFlow::Detection RtConnectFlow::detectDevice()
{
    const RtPageSeams &seams = m_seams;
    Detection found;
    found.devType = seams.usbDeviceType(false);
    if (found.devType != -1) {
        found.onUsb = true;
        found.bySecondIdentity = true;
        return found;
    }
    found.devType = seams.usbDeviceType(true);
    if (found.devType != -1) {
        found.onUsb = true;
        return found;
    }
    const SystemSettings &settings = SystemSettings::instance();
    if (settings.isLoggedIn() && settings.loginMode() == 1) {
        found.devType = settings.loginDevType();
        return found;
    }
    const QVector<int> choices = DeviceModelTable::instance().isDomesticEdition()
        ? QVector<int> { 0, 16, 8, 17, 1, 10, 11, 2, 9, 12 }
        : QVector<int> { 4, 6, 5, 7, 13, 14, 15 };
    found.devType = seams.routeMatch().devType;
    if (found.devType == -1)
        found.devType = seams.chooseDevType(m_ui.page, choices);
    return found;
}

bool RtConnectFlow::connectDevice(const Detection &detection)
{
    const int devType = detection.devType;
    // interrupt() raises m_epoch, so comparing with this copy after a wait shows whether the link
    // was dropped or a logout came in between.
    const quint64 epoch = m_epoch;
    const QPointer<QWidget> alive(m_ui.page);
    const QString address = deviceIp(devType, detection.onUsb);
    qCDebug(lcRealtime) << "ip" << address << detection.bySecondIdentity;

    RtDeviceEndpoint endpoint = m_seams.endpoint(devType, address);
    QString paramDir;
    if (isFamilyB(devType) || isFamilyC(devType)) {
        // Families B and C are pinged before anything on the page changes, so an unreachable
        // camera costs only a tip. Family A goes through its login and parameter download instead.
        if (!m_seams.ping(endpoint.host)) {
            fail(detection.onUsb ? RtPageText::tr("请连接%1的热点").arg(deviceDisplayName(devType))
                                 : RtPageText::tr("连接失败"));
            return false;
        }
        m_ui.view->setIsEnableFpsCount(false);
    } else if (isFamilyA(devType)) {
        if (!prepareFamilyA(devType, paramDir))
            return false;
        if (!alive || !stillValid(epoch))
            return false;
        // The first endpoint was built from the address of the device type; a family A camera is
        // reached at the address of its login, which is certain only after prepareFamilyA()
        // accepted that login.
        endpoint = m_seams.endpoint(devType, SystemSettings::instance().loginIp());
    }

    m_ui.view->setDevice(devType, paramDir);
    // After the device reset, so the worker loads the parameter pair for this camera.
    if (isFamilyA(devType))
        applyFamilyALensAndGear(devType, paramDir);
    if (!m_control.connectToDevice(devType, endpoint.host, endpoint.controlPort)) {
        m_control.disconnectDevice();
        fail(RtPageText::tr("连接失败"));
        return false;
    }
    // The reset must come before the two calls below: it hides and disables controls that
    // applyFamilyControls() turns on, and it switches off the frame-rate count that openStreams()
    // may switch on for family A.
    resetStep();
    applyFamilyControls(devType);
    if (!openStreams(devType, endpoint))
        return false;
    if (!alive)
        return false;
    // An interruption can arrive after the last check inside openStreams(); whatever was opened is
    // closed here without a tip.
    if (!stillValid(epoch)) {
        closeAllLinks();
        return false;
    }
    finishConnection(devType);
    return true;
}

// Makes sure of a login for this very device type and fetches the temperature parameter files into
// the application data folder, which is handed back through paramDir. False ends the connect,
// either with a tip or with a login request.
bool RtConnectFlow::prepareFamilyA(int devType, QString &paramDir)
{
    const SystemSettings &settings = SystemSettings::instance();
    if (!settings.isLoggedIn() || settings.loginMode() == 0 || settings.loginDevType() != devType) {
        // Sent from a timer so that this connect attempt can return and clear its busy flag before
        // the login is asked for.
        QTimer::singleShot(kLoginRequestDelayMs, this, [this, devType] { emit ipLoginRequested(devType); });
        return false;
    }
    emit lensAndTempGearRequested();
    paramDir = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    QDir().mkpath(paramDir);
    // Read here and copied into the worker's lambda together with the folder, so the download
    // thread touches no member of this object.
    const FamilyAParamSource source = m_seams.familyAParamSource();

    const QPointer<QWidget> alive(m_ui.page);
    auto *box = new EWaitingBox(m_ui.page, 0, 0);
    QFutureWatcher<int> watcher;
    // Connected before the future is set; otherwise a very quick download could finish unnoticed
    // and leave the box waiting.
    connect(&watcher, &QFutureWatcher<int>::finished, box, &EWaitingBox::cancelExec);
    watcher.setFuture(QtConcurrent::run([source, paramDir] {
        FtpFolderDownloadReport report;
        const int listed
            = ftpDownloadFolderFiles(source.folderUrl, source.credentials, paramDir, QStringLiteral(".txt"),
                                     QStringLiteral("temp_"), &report, source.limits);
        if (listed != 0)
            return listed;
        // One file that failed fails the whole download. A failure reported with code 0 becomes 1,
        // so it is not taken for success.
        return report.failedName.isEmpty() ? 0 : (report.failedCode != 0 ? report.failedCode : 1);
    }));
    box->exec();
    // The box may close before the download ends; this blocks until the worker is done, so the
    // result below exists.
    watcher.waitForFinished();
    if (!alive)
        return false;
    box->close();
    const int result = watcher.result();
    if (result != 0) {
        qCDebug(lcRealtime) << "parameter download failed with code" << result;
        fail(RtPageText::tr("无法获取测温参数文件"));
        return false;
    }
    m_ui.rtTempRangeSetting->updateLensType(devType, settings.lensType());
    // The stored gear counts from 1 and this widget from 0: gear 1 selects type 0. The view gets
    // the unshifted gear in applyFamilyALensAndGear().
    m_ui.rtTempRangeSetting->updateTempType(devType, settings.tempGear() - 1);
    return true;
}

void RtConnectFlow::applyFamilyALensAndGear(int devType, const QString &paramDir)
{
    const SystemSettings &settings = SystemSettings::instance();
    RtAnalysisView *view = m_ui.view;
    view->emitSetLensAndTempGearManual(devType, settings.lensType(), settings.tempGear(), paramDir);
    view->emitLensCompensation(settings.lensCompensation());
}

// Opens what the family needs on top of the control link: B and C an infrared and then a visible
// stream, A none. Each failing step closes the links opened before it and shows a tip, so after
// false only the view is left for connectClicked() to clean up.
bool RtConnectFlow::openStreams(int devType, const RtDeviceEndpoint &endpoint)
{
    TcpClient *tcp = &m_control;
    RtspClient2 *ir = &m_irStream;
    RtspClient *visible = &m_visibleStream;
    const QPointer<QWidget> alive(m_ui.page);
    const quint64 epoch = m_epoch;
    if (isFamilyB(devType)) {
        const bool irOpen = ir->connectToServer(endpoint.host, quint16(endpoint.irPort), endpoint.irUrl);
        if (!alive)
            return false;
        if (!irOpen || !stillValid(epoch)) {
            ir->disconnectFromServer();
            tcp->disconnectDevice();
            fail(RtPageText::tr("连接失败"));
            return false;
        }
        auto *box = new EWaitingBox(m_ui.page, 0, 0);
        connect(visible, &RtspClient::sendConnectFlag, box, &EWaitingBox::cancelExec);
        // Either the stream's answer or interrupt() ends the wait, so the result is judged
        // afterwards by isConnected() and the epoch, not by the box.
        connect(this, &RtConnectFlow::interrupted, box, &EWaitingBox::cancelExec);
        visible->startStream(endpoint.visibleUrl);
        box->exec();
        if (!alive)
            return false;
        box->close();
        if (!visible->isConnected() || !stillValid(epoch)) {
            visible->stopStream();
            ir->disconnectFromServer();
            tcp->disconnectDevice();
            fail(noDataText() + QStringLiteral("!"));
            return false;
        }
        return true;
    }
    if (isFamilyC(devType)) {
        // This family gets a second after the control link opens before its streams are requested,
        // and the control socket must have survived that second.
        waitWithEvents(m_ui.page, kFamilyCSettleMs);
        if (!alive)
            return false;
        if (!tcp->isSocketAlive() || !stillValid(epoch)) {
            tcp->disconnectDevice();
            fail(RtPageText::tr("连接失败"));
            return false;
        }
        const bool irOpen = ir->connectToServer(endpoint.host, quint16(endpoint.irPort), endpoint.irUrl);
        if (!alive)
            return false;
        if (!irOpen || !stillValid(epoch)) {
            qCDebug(lcRealtime) << endpoint.irUrl << "filed";
            ir->disconnectFromServer();
            tcp->disconnectDevice();
            fail(RtPageText::tr("连接失败"));
            return false;
        }
        // Here the return value alone decides; unlike family B, there is no wait for the visible
        // stream to report its connection.
        if (!visible->startStream(endpoint.visibleUrl)) {
            qCDebug(lcRealtime) << endpoint.visibleUrl << "filed";
            ir->disconnectFromServer();
            tcp->disconnectDevice();
            fail(RtPageText::tr("连接失败"));
            return false;
        }
        return true;
    }
    if (isFamilyA(devType)) {
        const SystemSettings &settings = SystemSettings::instance();
        const QString user = devType == 16 ? settings.qvoKeALoginUserName() : settings.qvoKfALoginUserName();
        if (user == QLatin1String("root"))
            m_ui.view->setIsEnableFpsCount(true);
    }
    return true;
}

// Brings the page to its unconnected state. It runs both in the middle of a connect and from
// toUnconnected(), so it must not touch the links: during a connect the control link is already
// open.
void RtConnectFlow::resetStep()
{
    m_pictureWatch->stop();
    m_noDataCount = 0;
    // Cleared for the next connection, whose loss would otherwise go unreported; linkDropped()
    // must therefore read it before resetting.
    m_endRequested = false;
    emit fullScreenExitRequested();
    emit captureStopRequested(false);
    m_ui.connectDevName->setText(RtPageText::tr("连接设备"));
    // From here until finishConnection() the type is -1, so a link lost in the middle of a connect
    // only interrupts it and the connect does its own cleanup.
    m_ui.connectDevName->setDevType(-1);
    m_ui.projectModeBtn->setChecked(false);
    m_ui.projectModeBtn->setEnabled(false);
    refreshProjectionToolTip(*m_ui.projectModeBtn);
    emit focusResetRequested();

    m_ui.view->imgModelChange(0);
    m_ui.markToolWidget->setMarkStates(false, false, false, false);
    m_ui.toolOptWidget->clearTemperatureToolCheckState();
    m_ui.rtColorBar->resetSeekHandles();
    m_ui.isothermModelWidget->clearModeCheck();
    m_ui.isoMenuBtn->clearModeCheck();
    m_ui.imgModelWidget->clearModeCheck();
    if (!m_ui.toolOptWidget->isEnabled())
        m_ui.toolOptWidget->setEnabled(true);
    emit toolsClearRequested();
    m_ui.superOnBtn->hide();
    m_ui.superOnName->hide();
    m_ui.view->setIsEnableFpsCount(false);
}

void RtConnectFlow::applyFamilyControls(int devType)
{
    const bool b = isFamilyB(devType);
    const bool c = isFamilyC(devType);
    const bool a = isFamilyA(devType);
    m_ui.superOnBtn->setToggleChecked(false);
    m_ui.superOnBtn->setVisible(b || c);
    m_ui.superOnName->setVisible(b || c);
    if (b || c)
        m_ui.imgModelWidget->setModeChecked(0);
    m_ui.imgModelWidget->setVisible(b || c);
    m_ui.imgModelWidget->setDualChannelVisible(!c);
    m_ui.focusAdjustBtn->setVisible(b);
    m_ui.vexoAutoAdjustBtn->setVisible(b || c);
    m_ui.toolOptWidget->setSmartOutlineEnabled(!a);
    m_ui.projectModeBtn->setEnabled(b || c);
    refreshProjectionToolTip(*m_ui.projectModeBtn);
    // Family B leaves the button enabled but hidden; it is shown for family C only.
    m_ui.projectModeBtn->setVisible(c);

    const RtAnalysisImgInfo &info = *m_ui.view->imgInfo();
    m_ui.rtIrSetting->updateIrParams(info.emissivity.load(), info.reflectTemp.load(), info.ambientTemp.load(),
                                     info.humidity.load(), info.distance.load(), info.atmosphereTemp.load(),
                                     info.airTrans.load());
}

// Runs only once all links are up. Tools, isotherm mode, palette and colour bar are set to the
// same start values for each camera, whatever the previous session left.
void RtConnectFlow::finishConnection(int devType)
{
    m_ui.rtIrSetting->setDeviceRows(devType);
    m_ui.rtTempRangeSetting->setUnitAndDevice(devType, m_tempUnit);
    // Must precede the choice of the default palette below, because it clears the custom palettes
    // of the palette button.
    reloadCustomPalettes();
    m_ui.stackedWidget->setCurrentIndex(0);
    m_ui.markToolWidget->setMarkStates(true, true, true, true);
    m_ui.isoMenuBtn->column()->setModeChecked(0);
    m_ui.isoMenuBtn->setIsothermModelBtnChecked(0);
    m_ui.isothermModelWidget->setIsothermModelBtnChecked(0);
    m_ui.rtColorBar->changeIsothermMode(0);
    m_ui.colorPaletteBtn->setCheckedId(kDefaultPalette);
    m_ui.rtColorBar->delColorPaletteIdChanged(kDefaultPalette);
    m_ui.rtColorBar->clearEndTexts();
    emit liveControlsEnableRequested(true);
    emit floatingButtonsPlaceRequested();
    m_ui.connectDevName->setText(deviceDisplayName(devType));
    // Setting the type makes the page count as connected; from now on the slots for lost links and
    // removed devices act on it.
    m_ui.connectDevName->setDevType(devType);
    m_ui.connectDevBtn->setEnabled(true);
    m_pictureWatch->start();
    if (isFamilyB(devType)) {
        const SystemSettings &settings = SystemSettings::instance();
        emit irEdgeAndTwbRequested(settings.irEdge(), settings.twb());
        emit tipRequested(RtPageText::tr("连接成功，请将设备返回主界面"));
    }
}

void RtConnectFlow::reloadCustomPalettes()
{
    m_ui.colorPaletteBtn->clearCustomColorPalettes();
    QMap<int, QString> stored;
    ColorPaletteDb::instance().loadAll(stored);
    for (auto it = stored.cbegin(); it != stored.cend(); ++it) {
        const QJsonDocument document = QJsonDocument::fromJson(it.value().toUtf8());
        // An entry that is not a JSON object is skipped and the others still load.
        if (!document.isObject())
            continue;
        ColorPaletteUnit unit;
        unit.readJson(document.object());
        // The database key replaces an index read from the JSON, so button, colour bar and strip
        // use the same number.
        unit.setColorIndex(it.key());
        m_ui.colorPaletteBtn->setCustomColorName(
            it.key(), unit.colorName().isEmpty() ? RtPageText::tr("自定义") : unit.colorName());
        m_ui.colorPaletteBtn->setCustomColorPalette(it.key(), unit);
        const QImage image = paletteImage(unit);
        m_ui.rtColorBar->setColorPaletteImage(it.key(), image);
        emit customPaletteStripChanged(it.key(), image.copy(0, 0, kStripWidth, image.height()));
    }
}

void RtConnectFlow::connectOrDisconnect()
{
    const int devType = m_ui.connectDevName->devType();
    if (devType == -1) {
        connectClicked();
        return;
    }
    const QPointer<QWidget> alive(m_ui.page);
    const int answer = m_seams.confirm(RtPageText::tr("是否断开") + m_ui.connectDevName->text());
    // The camera may have gone or changed while the question was open; the answer counts only for
    // the one it named.
    if (!alive || answer <= 0 || m_ui.connectDevName->devType() != devType)
        return;
    // Set before any link closes, so linkDropped() does not report the user's own disconnect as a
    // lost camera.
    m_endRequested = true;
    // Family C has its streams closed first and then gets two seconds before the control link
    // goes.
    if (isFamilyC(devType)) {
        m_irStream.disconnectFromServer();
        m_visibleStream.stopStream();
        waitWithEvents(m_ui.page, kFamilyCDisconnectMs);
        if (!alive)
            return;
    }
    m_control.disconnectDevice();
}

void RtConnectFlow::disconnectByLogout()
{
    // Comes first so that a connect still waiting is abandoned too, not just a finished
    // connection.
    interrupt();
    m_endRequested = true;
    m_control.disconnectDevice();
}

void RtConnectFlow::linkDropped()
{
    // Done before the checks below, since during a connect the type is still -1 and they would
    // return early.
    interrupt();
    const int devType = m_ui.connectDevName->devType();
    if (devType == -1 || m_ui.stackedWidget->currentIndex() != 0)
        return;
    if (isFamilyB(devType) || isFamilyC(devType)) {
        m_irStream.disconnectFromServer();
        m_visibleStream.stopStream();
    }
    if (!m_endRequested)
        emit tipRequested(cameraLostText(devType));
    toUnconnected();
}

void RtConnectFlow::linkReopened()
{
    const int devType = m_ui.connectDevName->devType();
    if (devType != -1 && m_ui.stackedWidget->currentIndex() == 0 && !m_endRequested)
        emit tipRequested(cameraLostText(devType));
}

void RtConnectFlow::deviceRemoved(int devType)
{
    if (devType == 23)
        return;
    interrupt();
    if (m_ui.connectDevName->devType() == -1 || m_ui.stackedWidget->currentIndex() != 0)
        return;
    // The streams go too: a session left open would refuse the next connect.
    m_irStream.disconnectFromServer();
    m_visibleStream.stopStream();
    m_control.disconnectDevice();
    // The type is already -1 if closing the control link has led to a reset of the page; the check
    // avoids a second one.
    if (m_ui.connectDevName->devType() != -1)
        toUnconnected();
}

// Closes only the streams of families B and C; the control link and the connected state of the
// page stay.
void RtConnectFlow::closeStreamsRequested()
{
    const int devType = m_ui.connectDevName->devType();
    if (devType == -1 || m_ui.stackedWidget->currentIndex() != 0 || !(isFamilyB(devType) || isFamilyC(devType)))
        return;
    m_irStream.disconnectFromServer();
    m_visibleStream.stopStream();
}

void RtConnectFlow::noDataReported()
{
    if (!isFamilyB(m_ui.connectDevName->devType()))
        return;
    ++m_noDataCount;
    // The first two reports only show the tip; the third also closes the streams and, in the live
    // view, the connection. The count returns to 0 with resetStep().
    if (m_noDataCount > 2) {
        m_irStream.disconnectFromServer();
        m_visibleStream.stopStream();
        if (m_ui.stackedWidget->currentIndex() == 0) {
            m_control.disconnectDevice();
            if (m_ui.connectDevName->devType() != -1)
                toUnconnected();
        }
    }
    emit tipRequested(noDataText());
}

// Makes waiting connect steps give up: the new epoch marks them outdated, and the signal closes
// the box in which family B waits for its visible stream.
void RtConnectFlow::interrupt()
{
    ++m_epoch;
    emit interrupted();
}

void RtConnectFlow::toUnconnected()
{
    m_ui.view->endConnection();
    resetStep();
    emit liveControlsEnableRequested(false);
    // With index 1 shown, a further drop or removal report finds no live view and returns early.
    m_ui.stackedWidget->setCurrentIndex(1);
}

void RtConnectFlow::closeAllLinks()
{
    m_irStream.disconnectFromServer();
    m_visibleStream.stopStream();
    m_control.disconnectDevice();
}

void RtConnectFlow::fail(const QString &message)
{
    emit tipRequested(message);
}
