#include "realtime/rtconnectflow.h"

#include "analysis/imgmodelwidget.h"
#include "analysis/irparamsetting.h"
#include "analysis/isothermmodelwidget.h"
#include "analysis/marktoolwidget.h"
#include "analysis/measurementrangesetting.h"
#include "analysis/temperaturetooloptwidget.h"
#include "base/colorpalettedb.h"
#include "base/colorpaletteunit.h"
#include "base/devicefamily.h"
#include "base/devicemodeltable.h"
#include "base/systemsettings.h"
#include "colorpalette/ui/colorpaletteshowbtn.h"
#include "colorpalette/ui/funscale.h"
#include "device/connectdevbtn.h"
#include "device/rtspclient.h"
#include "device/rtspclient2.h"
#include "device/tcpclient.h"
#include "realtime/realtimelog.h"
#include "realtime/rtanalysisform.h"
#include "realtime/rtanalysisview.h"
#include "realtime/rtanalysiswidget.h"
#include "realtime/rtpagelayout.h"
#include "widgets/autowidthbtn.h"
#include "widgets/svgbuttons.h"
#include "widgets/switches.h"
#include "widgets/waitingbox.h"

#include <QDir>
#include <QFutureWatcher>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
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
    return RtAnalysisWidget::tr("请确认设备处于主界面亮屏状态");
}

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

RtConnectFlow::RtConnectFlow(RtAnalysisWidget &page, RtPageLayout &layout)
    : QObject(&page)
    , page(page)
    , ui(page.form())
    , state(page.state())
    , layout(layout)
    , m_pictureWatch(new QTimer(this))
{
    m_pictureWatch->setSingleShot(true);
    m_pictureWatch->setInterval(kPictureWaitMs);
    connect(m_pictureWatch, &QTimer::timeout, this, [this] { ui.rtAnalysisView->checkPicture(); });
}

void RtConnectFlow::connectClicked()
{
    if (m_connecting)
        return;
    ui.connectBtn->setEnabled(false);
    QTimer::singleShot(kButtonLockMs, ui.connectBtn, [button = ui.connectBtn] { button->setEnabled(true); });
    m_connecting = true;
    const QPointer<RtAnalysisWidget> alive(&page);
    const Detection detection = detectDevice();
    if (!alive)
        return;
    if (detection.devType != -1)
        connectDevice(detection);
    m_connecting = false;
}

RtConnectFlow::Detection RtConnectFlow::detectDevice()
{
    const RtPageSeams &seams = page.seams();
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
        found.devType = seams.chooseDevType(&page, choices);
    return found;
}

bool RtConnectFlow::connectDevice(const Detection &detection)
{
    const int devType = detection.devType;
    const quint64 epoch = m_epoch;
    const QPointer<RtAnalysisWidget> alive(&page);
    const QString address = deviceIp(devType, detection.onUsb);
    qCDebug(lcRealtime) << "ip" << address << detection.bySecondIdentity;

    RtDeviceEndpoint endpoint = page.seams().endpoint(devType, address);
    QString paramDir;
    if (isFamilyB(devType) || isFamilyC(devType)) {
        if (!page.seams().ping(endpoint.host)) {
            fail(detection.onUsb ? RtAnalysisWidget::tr("请连接%1的热点").arg(deviceDisplayName(devType))
                                 : RtAnalysisWidget::tr("连接失败"));
            return false;
        }
        ui.rtAnalysisView->setIsEnableFpsCount(false);
    } else if (isFamilyA(devType)) {
        if (!prepareFamilyA(devType, paramDir))
            return false;
        if (!alive || !stillValid(epoch))
            return false;
        endpoint = page.seams().endpoint(devType, SystemSettings::instance().loginIp());
    }

    ui.rtAnalysisView->setDevice(devType, paramDir);
    // After the device reset, so the worker loads the parameter pair for this camera.
    if (isFamilyA(devType))
        applyFamilyALensAndGear(devType, paramDir);
    if (!page.tcpClient()->connectToDevice(devType, endpoint.host, endpoint.controlPort)) {
        page.tcpClient()->disconnectDevice();
        fail(RtAnalysisWidget::tr("连接失败"));
        return false;
    }
    resetStep();
    applyFamilyControls(devType);
    if (!openStreams(devType, endpoint))
        return false;
    if (!alive)
        return false;
    if (!stillValid(epoch)) {
        closeAllLinks();
        return false;
    }
    finishConnection(devType);
    return true;
}

bool RtConnectFlow::prepareFamilyA(int devType, QString &paramDir)
{
    const SystemSettings &settings = SystemSettings::instance();
    if (!settings.isLoggedIn() || settings.loginMode() == 0 || settings.loginDevType() != devType) {
        QTimer::singleShot(kLoginRequestDelayMs, &page,
                           [page = &page, devType] { emit page->requestIpLogin(devType); });
        return false;
    }
    emit page.requestLenAndTempGear();
    paramDir = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    QDir().mkpath(paramDir);
    const FamilyAParamSource source = page.seams().familyAParamSource();

    const QPointer<RtAnalysisWidget> alive(&page);
    auto *box = new EWaitingBox(&page, 0, 0);
    QFutureWatcher<int> watcher;
    connect(&watcher, &QFutureWatcher<int>::finished, box, &EWaitingBox::cancelExec);
    watcher.setFuture(QtConcurrent::run([source, paramDir] {
        FtpFolderDownloadReport report;
        const int listed
            = ftpDownloadFolderFiles(source.folderUrl, source.credentials, paramDir, QStringLiteral(".txt"),
                                     QStringLiteral("temp_"), &report, source.limits);
        if (listed != 0)
            return listed;
        return report.failedName.isEmpty() ? 0 : (report.failedCode != 0 ? report.failedCode : 1);
    }));
    box->exec();
    watcher.waitForFinished();
    if (!alive)
        return false;
    box->close();
    const int result = watcher.result();
    if (result != 0) {
        qCDebug(lcRealtime) << "parameter download failed with code" << result;
        fail(RtAnalysisWidget::tr("连接失败"));
        return false;
    }
    ui.rtTempRangeSetting->updateLensType(devType, settings.lensType());
    ui.rtTempRangeSetting->updateTempType(devType, settings.tempGear() - 1);
    return true;
}

void RtConnectFlow::applyFamilyALensAndGear(int devType, const QString &paramDir)
{
    const SystemSettings &settings = SystemSettings::instance();
    RtAnalysisView *view = ui.rtAnalysisView;
    view->emitSetLensAndTempGearManual(devType, settings.lensType(), settings.tempGear(), paramDir);
    view->emitLensCompensation(settings.lensCompensation());
}

bool RtConnectFlow::openStreams(int devType, const RtDeviceEndpoint &endpoint)
{
    TcpClient *tcp = page.tcpClient();
    RtspClient2 *ir = page.irStreamClient();
    RtspClient *visible = page.visibleStreamClient();
    const QPointer<RtAnalysisWidget> alive(&page);
    const quint64 epoch = m_epoch;
    if (isFamilyB(devType)) {
        const bool irOpen = ir->connectToServer(endpoint.host, quint16(endpoint.irPort), endpoint.irUrl);
        if (!alive)
            return false;
        if (!irOpen || !stillValid(epoch)) {
            ir->disconnectFromServer();
            tcp->disconnectDevice();
            fail(RtAnalysisWidget::tr("连接失败"));
            return false;
        }
        auto *box = new EWaitingBox(&page, 0, 0);
        connect(visible, &RtspClient::sendConnectFlag, box, &EWaitingBox::cancelExec);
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
        waitWithEvents(&page, kFamilyCSettleMs);
        if (!alive)
            return false;
        if (!tcp->isSocketAlive() || !stillValid(epoch)) {
            tcp->disconnectDevice();
            fail(RtAnalysisWidget::tr("连接失败"));
            return false;
        }
        const bool irOpen = ir->connectToServer(endpoint.host, quint16(endpoint.irPort), endpoint.irUrl);
        if (!alive)
            return false;
        if (!irOpen || !stillValid(epoch)) {
            qCDebug(lcRealtime) << endpoint.irUrl << "filed";
            ir->disconnectFromServer();
            tcp->disconnectDevice();
            fail(RtAnalysisWidget::tr("连接失败"));
            return false;
        }
        if (!visible->startStream(endpoint.visibleUrl)) {
            qCDebug(lcRealtime) << endpoint.visibleUrl << "filed";
            ir->disconnectFromServer();
            tcp->disconnectDevice();
            fail(RtAnalysisWidget::tr("连接失败"));
            return false;
        }
        return true;
    }
    if (isFamilyA(devType)) {
        const SystemSettings &settings = SystemSettings::instance();
        const QString user = devType == 16 ? settings.qvoKeALoginUserName() : settings.qvoKfALoginUserName();
        if (user == QLatin1String("root"))
            ui.rtAnalysisView->setIsEnableFpsCount(true);
    }
    return true;
}

void RtConnectFlow::resetStep()
{
    m_pictureWatch->stop();
    state.noDataCount = 0;
    if (ui.fullscreenBtn->isChecked() || layout.isFullScreen())
        layout.setFullScreen(false);
    emit page.stopCaptureRequested(false);
    ui.connectDevName->setText(RtAnalysisWidget::tr("连接设备"));
    ui.connectDevName->setDevType(-1);
    ui.projectModeBtn->setChecked(false);
    ui.projectModeBtn->setEnabled(false);
    ui.refreshProjectionToolTip();
    ui.focusAdjustBtn->setChecked(false);
    state.focusOn = false;

    ui.rtAnalysisView->imgModelChange(0);
    ui.markToolWidget->setMarkStates(false, false, false, false);
    ui.toolOptWidget->clearTemperatureToolCheckState();
    ui.rtColorBar->resetSeekHandles();
    ui.isothermModelWidget->clearModeCheck();
    ui.isoMenuBtn->clearModeCheck();
    ui.imgModelWidget->clearModeCheck();
    if (!ui.toolOptWidget->isEnabled())
        ui.toolOptWidget->setEnabled(true);
    emit page.clearToolListRequested();
    ui.superOnBtn->hide();
    ui.superOnName->hide();
    ui.rtAnalysisView->setIsEnableFpsCount(false);
}

void RtConnectFlow::applyFamilyControls(int devType)
{
    const bool b = isFamilyB(devType);
    const bool c = isFamilyC(devType);
    const bool a = isFamilyA(devType);
    ui.superOnBtn->setToggleChecked(false);
    ui.superOnBtn->setVisible(b || c);
    ui.superOnName->setVisible(b || c);
    if (b || c)
        ui.imgModelWidget->setModeChecked(0);
    ui.imgModelWidget->setVisible(b || c);
    ui.imgModelWidget->setDualChannelVisible(!c);
    ui.focusAdjustBtn->setVisible(b);
    ui.vexoAutoAdjustBtn->setVisible(b || c);
    ui.toolOptWidget->setSmartOutlineEnabled(!a);
    ui.projectModeBtn->setEnabled(b || c);
    ui.refreshProjectionToolTip();
    ui.projectModeBtn->setVisible(c);

    const RtAnalysisImgInfo &info = *ui.rtAnalysisView->imgInfo();
    ui.rtIrSetting->updateIrParams(info.emissivity.load(), info.reflectTemp.load(), info.ambientTemp.load(),
                                   info.humidity.load(), info.distance.load(), info.atmosphereTemp.load(),
                                   info.airTrans.load());
}

void RtConnectFlow::finishConnection(int devType)
{
    ui.rtIrSetting->setDeviceRows(devType);
    ui.rtTempRangeSetting->setUnitAndDevice(devType, state.tempUnit);
    reloadCustomPalettes();
    ui.stackedWidget->setCurrentIndex(0);
    ui.markToolWidget->setMarkStates(true, true, true, true);
    ui.isoMenuBtn->column()->setModeChecked(0);
    ui.isoMenuBtn->setIsothermModelBtnChecked(0);
    ui.isothermModelWidget->setIsothermModelBtnChecked(0);
    ui.rtColorBar->changeIsothermMode(0);
    ui.colorPaletteBtn->setCheckedId(kDefaultPalette);
    ui.rtColorBar->delColorPaletteIdChanged(kDefaultPalette);
    page.enableLiveControls(true);
    layout.updateFloatingWidgetsPos();
    ui.connectDevName->setText(deviceDisplayName(devType));
    ui.connectDevName->setDevType(devType);
    ui.connectDevBtn->setEnabled(true);
    m_pictureWatch->start();
    if (isFamilyB(devType)) {
        const SystemSettings &settings = SystemSettings::instance();
        emit page.setIsOpenIrEdgeAndTWB(settings.irEdge(), settings.twb());
        emit page.showTip(RtAnalysisWidget::tr("连接成功，请将设备返回主界面"));
    }
}

void RtConnectFlow::reloadCustomPalettes()
{
    ui.colorPaletteBtn->clearCustomColorPalettes();
    QMap<int, QString> stored;
    ColorPaletteDb::instance().loadAll(stored);
    for (auto it = stored.cbegin(); it != stored.cend(); ++it) {
        const QJsonDocument document = QJsonDocument::fromJson(it.value().toUtf8());
        if (!document.isObject())
            continue;
        ColorPaletteUnit unit;
        unit.readJson(document.object());
        unit.setColorIndex(it.key());
        ui.colorPaletteBtn->setCustomColorName(
            it.key(), unit.colorName().isEmpty() ? RtAnalysisWidget::tr("自定义") : unit.colorName());
        ui.colorPaletteBtn->setCustomColorPalette(it.key(), unit);
        const QImage image = paletteImage(unit);
        ui.rtColorBar->setColorPaletteImage(it.key(), image);
        emit page.customColorPaletteImgChange(it.key(), image.copy(0, 0, kStripWidth, image.height()));
    }
}

void RtConnectFlow::connectOrDisconnect()
{
    const int devType = ui.connectDevName->devType();
    if (devType == -1) {
        connectClicked();
        return;
    }
    const QPointer<RtAnalysisWidget> alive(&page);
    const int answer = page.seams().confirm(RtAnalysisWidget::tr("是否断开") + ui.connectDevName->text());
    if (!alive || answer <= 0 || ui.connectDevName->devType() != devType)
        return;
    if (isFamilyC(devType)) {
        page.irStreamClient()->disconnectFromServer();
        page.visibleStreamClient()->stopStream();
        waitWithEvents(&page, kFamilyCDisconnectMs);
        if (!alive)
            return;
    }
    page.tcpClient()->disconnectDevice();
}

void RtConnectFlow::disconnectByLogout()
{
    interrupt();
    page.tcpClient()->disconnectDevice();
}

void RtConnectFlow::linkDropped()
{
    interrupt();
    const int devType = ui.connectDevName->devType();
    if (devType == -1 || ui.stackedWidget->currentIndex() != 0)
        return;
    if (isFamilyB(devType) || isFamilyC(devType)) {
        page.irStreamClient()->disconnectFromServer();
        page.visibleStreamClient()->stopStream();
    }
    toUnconnected();
}

void RtConnectFlow::deviceRemoved(int devType)
{
    if (devType == 23)
        return;
    interrupt();
    if (ui.connectDevName->devType() == -1 || ui.stackedWidget->currentIndex() != 0)
        return;
    // The streams go too: a session left open would refuse the next connect.
    page.irStreamClient()->disconnectFromServer();
    page.visibleStreamClient()->stopStream();
    page.tcpClient()->disconnectDevice();
    if (ui.connectDevName->devType() != -1)
        toUnconnected();
}

void RtConnectFlow::closeStreamsRequested()
{
    const int devType = ui.connectDevName->devType();
    if (devType == -1 || ui.stackedWidget->currentIndex() != 0 || !(isFamilyB(devType) || isFamilyC(devType)))
        return;
    page.irStreamClient()->disconnectFromServer();
    page.visibleStreamClient()->stopStream();
}

void RtConnectFlow::noDataReported()
{
    if (!isFamilyB(ui.connectDevName->devType()))
        return;
    ++state.noDataCount;
    if (state.noDataCount > 2) {
        page.irStreamClient()->disconnectFromServer();
        page.visibleStreamClient()->stopStream();
        if (ui.stackedWidget->currentIndex() == 0) {
            page.tcpClient()->disconnectDevice();
            if (ui.connectDevName->devType() != -1)
                toUnconnected();
        }
    }
    emit page.showTip(noDataText());
}

void RtConnectFlow::interrupt()
{
    ++m_epoch;
    emit interrupted();
}

void RtConnectFlow::toUnconnected()
{
    resetStep();
    page.enableLiveControls(false);
    ui.stackedWidget->setCurrentIndex(1);
}

void RtConnectFlow::closeAllLinks()
{
    page.irStreamClient()->disconnectFromServer();
    page.visibleStreamClient()->stopStream();
    page.tcpClient()->disconnectDevice();
}

void RtConnectFlow::fail(const QString &message)
{
    emit page.showTip(message);
}
