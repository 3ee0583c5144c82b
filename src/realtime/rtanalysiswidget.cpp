#include "realtime/rtanalysiswidget.h"

#include "analysis/diffmeasuringinfo.h"
#include "analysis/gtemperaturemarkinfo.h"
#include "analysis/imageadjustsetting.h"
#include "analysis/imgmodelwidget.h"
#include "analysis/irparamsetting.h"
#include "analysis/isothermmodelwidget.h"
#include "analysis/marktoolwidget.h"
#include "analysis/measurementrangesetting.h"
#include "analysis/otheroptwidget.h"
#include "analysis/temperaturealarmsetting.h"
#include "analysis/temperaturemeasuringinfo.h"
#include "analysis/temperaturetooloptwidget.h"
#include "analysis/temptoolirparamsetting.h"
#include "analysis/transformoptwidget.h"
#include "base/systemsettings.h"
#include "base/units.h"
#include "browsing/capturecategorypicker.h"
#include "colorpalette/ui/colorpaletteshowbtn.h"
#include "colorpalette/ui/funscale.h"
#include "device/connectdevbtn.h"
#include "device/rtspclient.h"
#include "device/rtspclient2.h"
#include "device/tcpclient.h"
#include "realtime/rtanalysisform.h"
#include "realtime/rtanalysisthread.h"
#include "realtime/rtanalysisview.h"
#include "realtime/rtcapturepanel.h"
#include "realtime/rtconnectflow.h"
#include "realtime/rtdevicecontrols.h"
#include "realtime/rtmeasuringtoolchartwidget.h"
#include "realtime/rtpagelayout.h"
#include "realtime/rttoolchartselectwidget.h"
#include "realtime/rttoollistpanel.h"
#include "widgets/autowidthbtn.h"
#include "widgets/fontsizemanager.h"
#include "widgets/materialscrollbar.h"
#include "widgets/svgbuttons.h"
#include "widgets/switches.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QScrollArea>
#include <QSplitter>
#include <QStackedWidget>

#include <cmath>

namespace {

void giveMaterialScrollBars(QScrollArea *area)
{
    area->setVerticalScrollBar(new MaterialScrollBar(area, 8));
    auto *horizontal = new MaterialScrollBar(area, 8);
    horizontal->setOrientation(Qt::Horizontal);
    area->setHorizontalScrollBar(horizontal);
}

} // namespace

RtAnalysisWidget::RtAnalysisWidget(QWidget *parent, ToolPresetDb *presets)
    : QWidget(parent)
    , m_ui(std::make_unique<RtAnalysisForm>())
    , m_seams(RtPageSeams::standard())
{
    setObjectName(QStringLiteral("rtAnalysisPage"));
    m_ui->setupUi(this, presets);
    RtAnalysisForm &f = *m_ui;
    const int fontHeight = fontMetrics().height();
    m_state.fontHeight = fontHeight;
    m_state.scaleFactor = fontHeight / 20.0;
    m_state.spacing = int(m_state.scaleFactor * 9);
    m_state.controlSize = fontHeight + 10;
    m_state.separatorHeight = int(m_state.scaleFactor * 20);
    const SystemSettings &settings = SystemSettings::instance();
    m_state.tempUnit = tempUnitFromSymbol(settings.tempUnit());
    m_state.distanceUnit = distanceUnitFromName(settings.distanceUnit());

    m_layout = std::make_unique<RtPageLayout>(f, m_state);
    f.optWidget->installEventFilter(this);
    f.connectBtn->setExtraWidth(70);
    f.connectBtn->setExtraHeight(12);
    m_layout->applyMetrics();

    giveMaterialScrollBars(f.leftScrollArea);
    giveMaterialScrollBars(f.rightScrollArea);
    f.rtColorBar->setDpiScale(m_state.scaleFactor);
    f.rtColorBar->setFixedWidth(f.rtColorBar->scaleWidth());
    f.rtGTempMarkInfo->adjustLabelSizes();
    f.rtIrSetting->adjustLabelSizes();
    f.rtToolIrSetting->adjustLabelSize();
    f.rtTempRangeSetting->adjustSizes();
    f.imageAdjustSetting->adjustLabelSizes();
    f.superOnBtn->setUncheckedTrackColor(QColor(71, 72, 74));
    f.superOnBtn->hide();
    f.superOnName->hide();
    f.projectModeBtn->setEnabled(false);
    f.refreshProjectionToolTip();

    m_tcpClient = new TcpClient(this);
    m_irStream = new RtspClient2(0, this);
    m_visibleStream = new RtspClient(this);
    f.connectDevName->setText(tr("连接设备"));
    f.connectDevName->setDevType(-1);
    m_connectFlow = new RtConnectFlow(*this, *m_layout);
    m_deviceControls = new RtDeviceControls(*this);
    f.rtAnalysisView->worker()->setParamSource([this] { return m_seams.familyAParamSource(); });

    connectLinks();
    connectView();
    connectPanels();
    connectToolListAndCapture();
    connectHeader();
    connectFormControls();
    f.rtAnalysisView->installEventFilter(this);
    applyStartState();
    retranslate();
}

RtAnalysisWidget::~RtAnalysisWidget()
{
    m_capture.reset();
    m_toolList.reset();
    RtAnalysisView *view = m_ui->rtAnalysisView;
    disconnect(view, &RtAnalysisView::currentSelectTempAlertInfo, this, nullptr);
    disconnect(view, &RtAnalysisView::currentSelectTempTool, this, nullptr);
    m_tcpClient->disconnectDevice();
    m_irStream->disconnectFromServer();
    m_visibleStream->stopStream();
    // A view shown full screen has no parent and would outlive the page.
    if (!view->parentWidget())
        delete view;
}

void RtAnalysisWidget::setSeams(RtPageSeams seams)
{
    m_seams = std::move(seams);
}

int RtAnalysisWidget::connectedDevType() const
{
    return m_ui->connectDevName->devType();
}

void RtAnalysisWidget::applyStartState()
{
    RtAnalysisForm &f = *m_ui;
    enableLiveControls(false);
    f.stackedWidget->setCurrentIndex(1);
    f.rtIrSetting->updateIrParams(0.95, 25, 25, 50.0, 1.0, 25.0, 1.0);
    f.chartWidget->hide();
    f.imgModelWidget->hide();
    m_state.rangeMin = -2000.0;
    m_state.rangeMax = 10000.0;
    // The panels start in Celsius and metres; the page starts in the units of the settings.
    applyTemperatureUnit(m_state.tempUnit);
    f.rtIrSetting->setDistanceUnit(m_state.distanceUnit);
}

void RtAnalysisWidget::enableLiveControls(bool on)
{
    RtAnalysisForm &f = *m_ui;
    f.rtToolIrSetting->hide();
    f.rtToolAlertSetting->hide();
    for (QWidget *control : std::initializer_list<QWidget *> { f.optWidget, f.leftContent, f.rightContent, f.rtColorBar,
                                                               f.leftOptBar, f.fitScreenBtn, f.fullscreenBtn,
                                                               f.frozenBtn, f.photoBtn, f.superOnBtn, f.videoBtn })
        control->setEnabled(on);
}

void RtAnalysisWidget::connectLinks()
{
    RtAnalysisView *view = m_ui->rtAnalysisView;
    TcpClient *tcp = m_tcpClient;
    connect(tcp, &TcpClient::disconnectedSignal, this, &RtAnalysisWidget::delDisconnectedSignal);
    connect(tcp, &TcpClient::sendIrY8Data, view, &RtAnalysisView::delSendIrY8Data);
    connect(tcp, &TcpClient::sendIrTempY16Data, view, &RtAnalysisView::delSendIrY16Data);
    connect(tcp, &TcpClient::toCloseRtspStream, this, &RtAnalysisWidget::delToCloseRtspStream);
    connect(tcp, &TcpClient::sendLensType, view, &RtAnalysisView::delSendLensType);
    connect(tcp, &TcpClient::sendLensType, m_ui->rtTempRangeSetting, &MeasurementRangeSetting::updateLensType);
    connect(tcp, &TcpClient::sendTempType, view, &RtAnalysisView::sendTempType);
    connect(tcp, &TcpClient::sendLensCompensationData, view, &RtAnalysisView::sendLensCompensationData);
    connect(tcp, &TcpClient::sendMenuTempGear, m_ui->rtTempRangeSetting, &MeasurementRangeSetting::updateTempType);
    connect(tcp, &TcpClient::sendRtTempParam, view, &RtAnalysisView::sendRtTempParam);
    connect(tcp, &TcpClient::sendSmartMeter, view, &RtAnalysisView::delSendSmartMeter);
    connect(tcp, &TcpClient::toFitThis, view, &RtAnalysisView::delFitScreen);
    connect(tcp, &TcpClient::sendDevSn, view, &RtAnalysisView::delSendDevSn);
    connect(tcp, &TcpClient::sendVexoParam, view, &RtAnalysisView::handleSendVexoParam);
    connect(tcp, &TcpClient::devChangeUiToPC, m_deviceControls, &RtDeviceControls::cameraChangedUi);

    connect(m_irStream, &RtspClient2::sendNoDataTip, this, &RtAnalysisWidget::delsendNoDataTip);
    connect(m_irStream, &RtspClient2::sendY8data, view,
            [view](const QByteArray &y8, int) { view->delSendIrY8Data(y8); });
    connect(m_visibleStream, &RtspClient::toShowImg, view, &RtAnalysisView::getVImg);
}

void RtAnalysisWidget::connectView()
{
    RtAnalysisForm &f = *m_ui;
    RtAnalysisView *view = f.rtAnalysisView;
    connect(view, &RtAnalysisView::sendFocusAdjustPoint, m_tcpClient, &TcpClient::setFocusAtPoint);
    connect(view, &RtAnalysisView::clearTemperatureToolCheckState, f.toolOptWidget,
            &TemperatureToolOptWidget::clearTemperatureToolCheckState);
    connect(view, &RtAnalysisView::sendTip, this, &RtAnalysisWidget::showTip);
    connect(view, &RtAnalysisView::exitFullScreenSignal, this, &RtAnalysisWidget::delExitFullScreenSignal);

    connect(this, &RtAnalysisWidget::setVexoAutoAdjustFlag, view, &RtAnalysisView::setVexoAutoAdjustFlag);
    connect(this, &RtAnalysisWidget::temperatureToolOpt, view, &RtAnalysisView::temperatureToolOpt);
    connect(this, &RtAnalysisWidget::colorScaleSeekValueChanged, f.rtColorBar, &FunScale::setScaleSeekValue);
    connect(this, &RtAnalysisWidget::customColorPaletteImgChange, view, &RtAnalysisView::customColorPaletteImgChange);
    connect(this, &RtAnalysisWidget::enableFreezeFlag, view, &RtAnalysisView::delEnableFreezeFlag);
    connect(this, &RtAnalysisWidget::setIsOpenIrEdgeAndTWB, view, &RtAnalysisView::setIsOpenIrEdgeAndTWB);
}

void RtAnalysisWidget::connectPanels()
{
    RtAnalysisForm &f = *m_ui;
    RtAnalysisView *view = f.rtAnalysisView;
    connect(f.rtAlertSetting, &TemperatureAlarmSetting::temperatureAlarmValueChanged, view,
            &RtAnalysisView::temperatureAlarmValueChanged);
    connect(f.rtAlertSetting, &TemperatureAlarmSetting::temperatureAlarmStateChanged, view,
            &RtAnalysisView::temperatureAlarmStateChanged);
    connect(f.rtIrSetting, &IRParamSetting::irSettingParamValueChanged, view,
            &RtAnalysisView::delIrSettingParamValueChanged);
    connect(f.rtToolIrSetting, &TempToolIRParamSetting::toolEmsParamValueChanged, view,
            &RtAnalysisView::toolEmsParamValueChanged);
    connect(f.rtToolAlertSetting, &ToolTemperatureAlarmSetting::toolTempAlarmValueChanged, view,
            &RtAnalysisView::toolTempAlarmValueChanged);
    connect(f.rtToolAlertSetting, &ToolTemperatureAlarmSetting::toolTempAlarmStateChanged, view,
            &RtAnalysisView::toolTempAlarmStateChanged);
    connect(f.rtTempRangeSetting, &MeasurementRangeSetting::temperatureRangeTypeChanged, this,
            &RtAnalysisWidget::delTemperatureRangeTypeChanged);

    connect(f.rtColorBar, &FunScale::flipColorPaletteStateChanged, view, &RtAnalysisView::flipColorPaletteStateChanged);
    connect(f.rtColorBar, &FunScale::colorScaleSeekValueChanged, view, &RtAnalysisView::colorScaleSeekValueChanged);

    connect(f.imageAdjustSetting, &ImageAdjustSetting::brightnessValueChanged, view,
            &RtAnalysisView::brightnessValueChanged);
    connect(f.imageAdjustSetting, &ImageAdjustSetting::ratioValueChanged, view, &RtAnalysisView::ratioValueChanged);
    connect(f.imageAdjustSetting, &ImageAdjustSetting::toCloseSetting, this, [&f] {
        f.otherOptWidget->uncheckImageAdjust();
        f.imageAdjustSetting->hide();
    });
    connect(f.toolChartSelectWidget, &RtToolChartSelectWidget::addGraphToChart, f.chartWidget,
            &RtMeasuringToolChartWidget::addGraphToChart);
    connect(f.toolChartSelectWidget, &RtToolChartSelectWidget::removeGraphToChart, f.chartWidget,
            &RtMeasuringToolChartWidget::removeGraphToChart);
    connect(f.chartWidget, &RtMeasuringToolChartWidget::extendFullScreen, this,
            &RtAnalysisWidget::delExtendChartFullScreen);
    connect(f.chartWidget, &RtMeasuringToolChartWidget::showTip, this, &RtAnalysisWidget::showTip);
}

void RtAnalysisWidget::connectToolListAndCapture()
{
    RtAnalysisForm &f = *m_ui;
    const auto devType = [this] { return connectedDevType(); };
    m_toolList = std::make_unique<RtToolListPanel>(RtToolListParts::fromForm(f, devType), RtToolListSeams::standard());
    m_capture = std::make_unique<RtCapturePanel>(RtCaptureParts::fromForm(f, m_toolList.get(), devType),
                                                 RtCaptureSeams::standard());
    m_toolList->setTemperatureUnit(m_state.tempUnit);
    m_toolList->setScaleFactor(m_state.scaleFactor);
    m_toolList->connectForm(f);
    m_capture->connectForm(f);
    RtToolListPanel *list = m_toolList.get();
    connect(list, &RtToolListPanel::temperatureToolOpt, this, &RtAnalysisWidget::temperatureToolOpt);
    connect(list, &RtToolListPanel::colorScaleSeekValueChanged, this, &RtAnalysisWidget::colorScaleSeekValueChanged);
    connect(list, &RtToolListPanel::toUpdateTempToolNum, this, &RtAnalysisWidget::toUpdateTempToolNum);
    connect(list, &RtToolListPanel::customColorPaletteImgChange, this, &RtAnalysisWidget::customColorPaletteImgChange);
    connect(list, &RtToolListPanel::showTip, this, &RtAnalysisWidget::showTip);
    connect(this, &RtAnalysisWidget::clearToolListRequested, list, [list] {
        const double nan = std::nan("");
        list->delClearToolSignal();
        list->delSendGlobalTemps(nan, nan, nan, nan);
    });
    RtCapturePanel *capture = m_capture.get();
    connect(capture, &RtCapturePanel::showTip, this, &RtAnalysisWidget::showTip);
    connect(capture, &RtCapturePanel::showTipAndView, this, &RtAnalysisWidget::showTipAndView);
    connect(capture, &RtCapturePanel::enableFreezeFlag, this, &RtAnalysisWidget::enableFreezeFlag);
    connect(this, &RtAnalysisWidget::stopCaptureRequested, capture, &RtCapturePanel::captureStopStep);
}

void RtAnalysisWidget::connectHeader()
{
    RtAnalysisForm &f = *m_ui;
    RtAnalysisView *view = f.rtAnalysisView;
    connect(f.mouseTrackBtn, &QPushButton::clicked, view, &RtAnalysisView::mouseTrackingOpenStateChange);
    connect(f.isothermModelWidget, &IsothermModelWidget::isothermModelChanged, f.rtColorBar,
            &FunScale::changeIsothermMode);
    connect(f.isothermModelWidget, &IsothermModelWidget::isothermModelChanged, f.isoMenuBtn,
            &IsoMenuBtn::setIsothermModelBtnChecked);
    connect(f.isoMenuBtn, &IsoMenuBtn::isothermModelChanged, f.rtColorBar, &FunScale::changeIsothermMode);
    connect(f.isoMenuBtn, &IsoMenuBtn::isothermModelChanged, f.isothermModelWidget,
            &IsothermModelWidget::setIsothermModelBtnChecked);
    connect(f.transformOptWidget, &TransformOptWidget::transformTypeChanged, view,
            &RtAnalysisView::transformTypeChanged);
    connect(f.moreTransformMenuBtn, &MoreTransformMenuBtn::transformTypeChanged, view,
            &RtAnalysisView::transformTypeChanged);
    connect(f.colorPaletteBtn, &ColorPaletteShowBtn::colorPaletteIdChanged, f.rtColorBar,
            &FunScale::delColorPaletteIdChanged);
    connect(f.colorPaletteBtn, &ColorPaletteShowBtn::colorPaletteIdChanged, view,
            &RtAnalysisView::delColorPaletteIdChanged);
    connect(f.colorPaletteBtn, &ColorPaletteShowBtn::colorPaletteIdChanged, m_deviceControls,
            &RtDeviceControls::paletteChosen);
    connect(f.focusAdjustBtn, &QPushButton::clicked, this, &RtAnalysisWidget::delFocusAdjust);
    connect(f.vexoAutoAdjustBtn, &QPushButton::clicked, this, &RtAnalysisWidget::delVexoAdjust);

    connect(f.markToolWidget, &MarkToolWidget::sendMarkOpenState, view, &RtAnalysisView::delSendMarkOpenState);
    connect(f.imgModelWidget, &ImgModelWidget::imgModelChange, view, &RtAnalysisView::imgModelChange);
    connect(f.imgModelWidget, &ImgModelWidget::imgModelChange, m_deviceControls, &RtDeviceControls::imageModeChosen);
}

void RtAnalysisWidget::connectFormControls()
{
    RtAnalysisForm &f = *m_ui;
    RtAnalysisView *view = f.rtAnalysisView;
    connect(f.connectBtn, &AutoWidthBtn::btnHeightChanged, this, [&f](int h) {
        f.connectBtn->setStyleSheet(QStringLiteral("QPushButton{border:none;color:rgb(255, 255, 255);background-color: "
                                                   "rgb(255, 107, 0); border-radius: %1px;}QPushButton:hover{"
                                                   "background-color: #FF8A00;}")
                                        .arg(h / 2));
    });
    connect(f.connectBtn, &QPushButton::clicked, this, &RtAnalysisWidget::on_connectBtn_clicked);
    connect(f.connectDevBtn, &QPushButton::clicked, this, &RtAnalysisWidget::delConnectOrDisconnect);
    connect(f.connectDevName, &QPushButton::clicked, this, &RtAnalysisWidget::delConnectOrDisconnect);
    connect(f.projectModeBtn, &QPushButton::clicked, this, &RtAnalysisWidget::delProjectModeSwich);
    connect(f.superOnBtn, &Toggle::clicked, view, &RtAnalysisView::toChangeOpenSRState);
    connect(f.fitScreenBtn, &QPushButton::clicked, view, &RtAnalysisView::delFitScreen);
    connect(f.fullscreenBtn, &QPushButton::clicked, this, &RtAnalysisWidget::delFullScreen);
    connect(f.leftExpandBtn, &QPushButton::clicked, this, [this] { m_layout->openLeftPane(); });
    connect(f.rightExpandBtn, &QPushButton::clicked, this, [this] { m_layout->openRightPane(); });
    connect(f.splitter, &QSplitter::splitterMoved, this, [this] { m_layout->splitterMoved(); });
}

void RtAnalysisWidget::on_connectBtn_clicked()
{
    m_connectFlow->connectClicked();
}

void RtAnalysisWidget::delConnectOrDisconnect()
{
    m_connectFlow->connectOrDisconnect();
}

void RtAnalysisWidget::delDisconnect()
{
    m_connectFlow->disconnectByLogout();
}

void RtAnalysisWidget::delDisconnectedSignal()
{
    m_connectFlow->linkDropped();
}

void RtAnalysisWidget::delDisconnectDevSignals(int devType)
{
    m_connectFlow->deviceRemoved(devType);
}

void RtAnalysisWidget::delToCloseRtspStream()
{
    m_connectFlow->closeStreamsRequested();
}

void RtAnalysisWidget::delsendNoDataTip()
{
    m_connectFlow->noDataReported();
}

void RtAnalysisWidget::delProjectModeSwich(bool isCheck)
{
    m_deviceControls->projectModeSwitch(isCheck);
}

void RtAnalysisWidget::delFocusAdjust(bool isCheck)
{
    m_deviceControls->focusAdjust(isCheck);
}

void RtAnalysisWidget::delVexoAdjust(bool isCheck)
{
    m_deviceControls->vexoAdjust(isCheck);
}

void RtAnalysisWidget::delTemperatureRangeTypeChanged(int tRangetype)
{
    m_deviceControls->temperatureRangeChanged(tRangetype);
}

void RtAnalysisWidget::delFullScreen()
{
    m_layout->setFullScreen(true);
}

void RtAnalysisWidget::delExitFullScreenSignal()
{
    m_layout->setFullScreen(false);
}

void RtAnalysisWidget::delExtendChartFullScreen(bool on)
{
    m_layout->setChartFullScreen(on);
}

void RtAnalysisWidget::updateFloatingWidgetsPos()
{
    m_layout->updateFloatingWidgetsPos();
}

void RtAnalysisWidget::dpiToChangedUI(float targetDpi, int fontSize)
{
    RtAnalysisForm &f = *m_ui;
    setPixelFontSize(this, fontSize);
    const QFont pageFont = font();
    for (QWidget *widget : std::initializer_list<QWidget *> { f.connectDevName, f.label, f.superOnName, f.rtColorBar })
        widget->setFont(pageFont);
    f.connectBtn->setBtnFont(pageFont);
    f.toolChartSelectWidget->setNewFont(pageFont);
    m_state.scaleFactor = targetDpi;
    m_toolList->setScaleFactor(targetDpi);
    m_state.spacing = int(targetDpi * 9);
    m_state.controlSize = int(targetDpi * 20 + 10);
    m_state.separatorHeight = int(targetDpi * 20);
    m_state.fontHeight = int(targetDpi * 20);
    f.rtColorBar->setDpiScale(targetDpi);
    f.rtColorBar->setFixedWidth(f.rtColorBar->scaleWidth());
    m_layout->applyMetrics();
    f.rtGTempMarkInfo->setNewFont(pageFont);
    f.rtTempToolInfo->setNewFont(pageFont);
    f.diffToolInfo->setNewFont(pageFont);
    f.rtIrSetting->setNewFont(pageFont);
    f.rtToolIrSetting->setNewFont(pageFont);
    f.rtTempRangeSetting->setNewFont(pageFont);
    f.rtAlertSetting->setNewFont(pageFont);
    f.rtToolAlertSetting->setNewFont(pageFont);
    f.imageAdjustSetting->setNewFont(pageFont);
    f.albumCategoryWidget->setLabelFont(pageFont);
    f.chartWidget->setNewFont(pageFont);
    m_layout->pageResized(width());
    m_layout->resizeOpenPanes();
    m_layout->optWidgetResized();
}

void RtAnalysisWidget::refreshFromSettings()
{
    RtAnalysisForm &f = *m_ui;
    SystemSettings &settings = SystemSettings::instance();
    const int unit = tempUnitFromSymbol(settings.tempUnit());
    if (unit != m_state.tempUnit)
        applyTemperatureUnit(unit);
    const int distance = distanceUnitFromName(settings.distanceUnit());
    if (distance != m_state.distanceUnit) {
        m_state.distanceUnit = distance;
        f.rtIrSetting->setDistanceUnit(distance);
    }
    const bool timedPhoto = settings.pModel() != 0;
    f.photoBtn->setIconName(
        timedPhoto ? QStringLiteral(":/analysis/ic_timed_photo") : QStringLiteral(":/analysis/ic_photo"), 8);
    f.photoBtn->setToolTip(timedPhoto ? tr("定时拍照") : tr("拍照"));
    const bool timedVideo = settings.vModel() != 0;
    f.videoBtn->setIconName(
        timedVideo ? QStringLiteral(":/analysis/ic_timed_video") : QStringLiteral(":/analysis/ic_video"), 8);
    f.videoBtn->setToolTip(timedVideo ? tr("定时录像") : tr("录像"));
    const QString album = settings.albumDir();
    const QString category = settings.albumCategoryDir();
    if (category.startsWith(album) && category != album)
        f.albumCategoryWidget->setCurrentCategory(false, category.mid(album.size() + 1));
    else
        f.albumCategoryWidget->setCurrentCategory(true, QString());
    emit setIsOpenIrEdgeAndTWB(settings.irEdge(), settings.twb());
}

void RtAnalysisWidget::applyTemperatureUnit(int unit)
{
    RtAnalysisForm &f = *m_ui;
    m_state.tempUnit = unit;
    m_toolList->setTemperatureUnit(unit);
    f.toolChartSelectWidget->resetSelection();
    f.chartWidget->clearAll();
    f.chartWidget->setTemperatureUnit(unit);
    f.rtTempToolInfo->setTemperatureUnit(unit);
    f.diffToolInfo->setTemperatureUnit(unit);
    f.rtIrSetting->setTemperatureUnit(unit);
    f.rtColorBar->setTempUnit(unit);
    f.rtAnalysisView->setTempUnitType(unit);
    const int devType = connectedDevType();
    f.rtTempRangeSetting->setTemperatureUnit(devType == -1 ? 0 : devType, unit);
    f.rtAlertSetting->setTemperatureUnit(unit);
    f.rtToolAlertSetting->setTemperatureUnit(unit);
}

void RtAnalysisWidget::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QWidget::changeEvent(event);
}

void RtAnalysisWidget::retranslate()
{
    RtAnalysisForm &f = *m_ui;
    f.retranslateUi(this);
    f.focusAdjustBtn->setToolTip(m_state.focusOn ? tr("退出电动调焦") : tr("开启电动调焦"));
    if (connectedDevType() == -1)
        f.connectDevName->setText(tr("连接设备"));
    f.refreshProjectionToolTip();
}

void RtAnalysisWidget::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    m_layout->pageResized(width());
}

bool RtAnalysisWidget::eventFilter(QObject *watched, QEvent *event)
{
    RtAnalysisForm &f = *m_ui;
    if (watched == f.optWidget && event->type() == QEvent::Resize)
        m_layout->optWidgetResized();
    else if (watched == f.rtAnalysisView && event->type() == QEvent::KeyPress
             && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape && m_layout->isFullScreen())
        m_layout->setFullScreen(false);
    return QWidget::eventFilter(watched, event);
}
