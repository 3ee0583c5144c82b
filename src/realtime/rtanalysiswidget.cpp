/*
 * Builds the live page and joins its parts; the work itself is done in those parts. The
 * constructor lays out the form, creates the camera links and the objects for connecting, device
 * control, tool list and capture, then wires them by signal. Frames run from the links straight
 * into the view, whose measurements go on to the tool list. Requests from the parts mostly come
 * back as signals or slots of the page, which passes them to the view, the layout or another part.
 * The page itself keeps the two display units and hands them out, and the connected device type is
 * read from the device button, where -1 means none.
 */
#include "realtime/rtanalysiswidget.h"

#include "albumparts/capturecategorypicker.h"
#include "base/systemsettings.h"
#include "base/units.h"
#include "colorpalette/ui/colorpaletteshowbtn.h"
#include "colorpalette/ui/funscale.h"
#include "device/rtspclient.h"
#include "device/rtspclient2.h"
#include "device/tcpclient.h"
#include "device/ui/connectdevbtn.h"
#include "graphics/graphicsview.h"
#include "measurecore/templistitem.h"
#include "measurepanels/diffmeasuringinfo.h"
#include "measurepanels/gtemperaturemarkinfo.h"
#include "measurepanels/imageadjustsetting.h"
#include "measurepanels/imgmodelwidget.h"
#include "measurepanels/irparamsetting.h"
#include "measurepanels/isothermmodelwidget.h"
#include "measurepanels/marktoolwidget.h"
#include "measurepanels/measurementrangesetting.h"
#include "measurepanels/otheroptwidget.h"
#include "measurepanels/temperaturealarmsetting.h"
#include "measurepanels/temperaturemeasuringinfo.h"
#include "measurepanels/temperaturetooloptwidget.h"
#include "measurepanels/temptoolirparamsetting.h"
#include "measurepanels/transformoptwidget.h"
#include "realtime/rtanalysisform.h"
#include "realtime/rtanalysisformparts.h"
#include "realtime/rtanalysisthread.h"
#include "realtime/rtanalysisview.h"
#include "realtime/rtcapturepanel.h"
#include "realtime/rtconnectflow.h"
#include "realtime/rtdevicecontrols.h"
#include "realtime/rtmeasuringtoolchartwidget.h"
#include "realtime/rtpagetext.h"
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

// The area takes ownership of a scroll bar given to it and deletes the one it had, so nothing has
// to be freed here and an earlier pointer to an old bar is invalid afterwards. The orientation is
// set before the horizontal bar is handed over.
void giveMaterialScrollBars(QScrollArea *area)
{
    area->setVerticalScrollBar(new MaterialScrollBar(area, 8));
    auto *horizontal = new MaterialScrollBar(area, 8);
    horizontal->setOrientation(Qt::Horizontal);
    area->setHorizontalScrollBar(horizontal);
}

} // namespace

// The order in this body matters: form, layout, links, then the parts that take references or
// pointers to them, then the connections, and last the start state and texts, which already call
// into the finished parts.
RtAnalysisWidget::RtAnalysisWidget(const RtPageSettings &settings, QWidget *parent, ToolPresetDb *presets)
    : QWidget(parent)
    , m_settings(settings)
    , m_ui(std::make_unique<RtAnalysisForm>())
    , m_seams(RtPageSeams::standard())
{
    setObjectName(QStringLiteral("rtAnalysisPage"));
    m_ui->setupUi(this, presets, settings.folders);
    RtAnalysisForm &f = *m_ui;
    f.rtAnalysisView->setImageSettings(settings.image);
    f.rtAnalysisView->irView()->setFolderSettings(settings.folders);
    // Read before the parts exist because the flow and the tool list are given the temperature
    // unit right after they are made, and applyStartState later hands both units to the panels.
    m_tempUnit = tempUnitFromSymbol(settings.units.tempUnit());
    m_distanceUnit = distanceUnitFromName(settings.units.distanceUnit());

    // The layout has to exist before the filter goes onto optWidget, because eventFilter calls it
    // on every resize of that widget.
    m_layout = std::make_unique<RtPageLayout>(pageLayoutParts(f));
    f.optWidget->installEventFilter(this);
    f.connectBtn->setExtraWidth(70);
    f.connectBtn->setExtraHeight(12);
    // At start the metrics come from the height of the page's font; dpiToChangedUI later replaces
    // them with metrics made from a scale. The scale factor read on the next line is therefore
    // valid only after this call.
    m_layout->applyMetrics(RtPageMetrics::ofFontHeight(fontMetrics().height()));
    const double scale = m_layout->metrics().scaleFactor;

    giveMaterialScrollBars(f.leftScrollArea);
    giveMaterialScrollBars(f.rightScrollArea);
    f.rtColorBar->setDpiScale(scale);
    // The bar's width is fixed, so it does not follow a new scale by itself. Each setDpiScale
    // needs this line after it, here and in dpiToChangedUI.
    f.rtColorBar->setFixedWidth(f.rtColorBar->scaleWidth());
    f.rtGTempMarkInfo->adjustLabelSizes();
    f.rtIrSetting->adjustLabelSizes();
    f.rtToolIrSetting->adjustLabelSize();
    f.rtTempRangeSetting->adjustSizes();
    f.imageAdjustSetting->adjustLabelSizes();
    f.superOnBtn->setUncheckedTrackColor(QColor(71, 72, 74));
    f.superOnBtn->hide();
    f.superOnName->hide();
    // The projection button is not among the controls that enableLiveControls switches, so
    // enabling the page does not enable it.
    f.projectModeBtn->setEnabled(false);
    refreshProjectionToolTip(*f.projectModeBtn);

    // The three links are children of the page and are deleted with it. They are made before the
    // flow and the device controls, which receive them by reference.
    m_tcpClient = new TcpClient(this);
    m_irStream = new RtspClient2(0, this);
    m_visibleStream = new RtspClient(this);
    f.connectDevName->setText(tr("连接设备"));
    // -1 marks the state without a device. connectedDevType returns this value, and retranslate
    // and applyTemperatureUnit test for it.
    f.connectDevName->setDevType(-1);
    // Handed over as a function, not as a number, so that the parts get the type of the camera
    // connected at the moment they ask.
    const auto devType = [this] { return connectedDevType(); };
    m_connectFlow = new RtConnectFlow(connectFlowParts(f), m_seams, *m_tcpClient, *m_irStream, *m_visibleStream, this);
    m_connectFlow->setTemperatureUnit(m_tempUnit);
    m_deviceControls = new RtDeviceControls(deviceControlsParts(f, devType), *m_tcpClient, this);
    m_toolList = std::make_unique<RtToolListPanel>(toolListParts(f, devType), RtToolListSeams::standard());
    // Calls through m_toolList at the time of use, so the tool list must exist for as long as the
    // capture panel may ask for the pairs. That is why the panel is made after it and destroyed
    // before it.
    const auto diffPairs = [this] { return m_toolList->diffPairs(); };
    m_capture = std::make_unique<RtCapturePanel>(captureParts(f, diffPairs, devType), settings.capture,
                                                 RtCaptureSeams::standard());
    m_toolList->setTemperatureUnit(m_tempUnit);
    m_toolList->setScaleFactor(scale);
    // The lambda reads m_seams when it is called, so a set given later through setSeams takes
    // effect here without wiring it again.
    f.rtAnalysisView->worker()->setParamSource([this] { return m_seams.familyAParamSource(); });

    connectLinks();
    connectView();
    connectPanels();
    connectFlowAndDeviceControls();
    connectToolList();
    connectCapture();
    connectHeader();
    connectFormControls();
    f.rtAnalysisView->installEventFilter(this);
    // Comes after the connections and after all parts are made, since it reaches into the flow and
    // the tool list through applyTemperatureUnit. retranslate then asks the device controls for
    // the focus state.
    applyStartState();
    retranslate();
}

// Takes the page down in the reverse order of use: the capture panel goes first because it holds a
// function that calls the tool list, then the list, then the links are stopped while the view that
// receives their frames still exists.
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

// Replaces the whole set given at construction. The tool list and the capture panel were built
// with seam sets of their own, which this call does not touch.
void RtAnalysisWidget::setSeams(RtPageSeams seams)
{
    m_seams = std::move(seams);
}

RtPageState RtAnalysisWidget::state() const
{
    RtPageState state;
    // RtPageState derives from RtPageMetrics, so the cast assigns the layout's metrics to the base
    // part in one step. Only the two units remain to be filled in by hand.
    static_cast<RtPageMetrics &>(state) = m_layout->metrics();
    state.tempUnit = m_tempUnit;
    state.distanceUnit = m_distanceUnit;
    return state;
}

// The device button is the single place where the type is kept; the page has no copy that could
// drift from it. The result is -1 while no camera is connected.
int RtAnalysisWidget::connectedDevType() const
{
    return m_ui->connectDevName->devType();
}

void RtAnalysisWidget::applyStartState()
{
    RtAnalysisForm &f = *m_ui;
    enableLiveControls(false);
    f.stackedWidget->setCurrentIndex(1);
    // Set while the panel is still in its initial Celsius and metres, so this call has to stay
    // ahead of the unit changes below.
    f.rtIrSetting->updateIrParams(0.95, 25, 25, 50.0, 1.0, 25.0, 1.0);
    f.chartWidget->hide();
    f.imgModelWidget->hide();
    // The panels start in Celsius and metres; the page starts in the units of the settings.
    applyTemperatureUnit(m_tempUnit);
    // Needed here because refreshFromSettings passes a distance unit on only when it differs from
    // m_distanceUnit, and that member already holds the unit from the settings. Without this line
    // the panel would stay in metres until the user changed the unit.
    f.rtIrSetting->setDistanceUnit(m_distanceUnit);
}

// Switches the controls that make sense only with a live picture. The two panels for a single tool
// are hidden for both values of on, so enabling the page starts without them as well. Disabling a
// container such as leftContent also disables the widgets inside it.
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

// Routes everything the camera links deliver. The preview may come from the TCP link or from the
// infrared stream and ends in the same view slot; temperature frames come from the TCP link alone,
// and visible images from the visible stream alone.
void RtAnalysisWidget::connectLinks()
{
    RtAnalysisView *view = m_ui->rtAnalysisView;
    TcpClient *tcp = m_tcpClient;
    // A dropped link goes through the page's slot to the flow, while a reopened one reaches the
    // flow directly on the next line.
    connect(tcp, &TcpClient::disconnectedSignal, this, &RtAnalysisWidget::delDisconnectedSignal);
    connect(tcp, &TcpClient::linkReopened, m_connectFlow, &RtConnectFlow::linkReopened);
    connect(tcp, &TcpClient::sendIrY8Data, view, &RtAnalysisView::delSendIrY8Data);
    connect(tcp, &TcpClient::sendIrTempY16Data, view, &RtAnalysisView::delSendIrY16Data);
    connect(tcp, &TcpClient::toCloseRtspStream, this, &RtAnalysisWidget::delToCloseRtspStream);
    // The lens type has two receivers: the view, and the range panel. A new consumer of the type
    // needs its own connection beside these two.
    connect(tcp, &TcpClient::sendLensType, view, &RtAnalysisView::delSendLensType);
    connect(tcp, &TcpClient::sendLensType, m_ui->rtTempRangeSetting, &MeasurementRangeSetting::updateLensType);
    // Joins a signal to a signal: the view sends it on unchanged, and whoever listens to the view
    // gets it without knowing the link. The lens compensation and the temperature parameters below
    // travel the same way.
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
    // The stream's second argument is not used by the view and is dropped here. Naming view as the
    // context ends the connection when the view is deleted, so the captured pointer is not used
    // after that.
    connect(m_irStream, &RtspClient2::sendY8data, view,
            [view](const QByteArray &y8, int) { view->delSendIrY8Data(y8); });
    connect(m_visibleStream, &RtspClient::toShowImg, view, &RtAnalysisView::getVImg);
}

// The second half of this method turns signals of the page into input for the view and the colour
// bar. Several parts can raise the same page signal, such as the freeze request from both the
// capture panel and the device controls, and none of them has to know the view.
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
    // This one goes to the colour bar and not to the view. The view learns of a new range from the
    // bar's own signal, connected in connectPanels.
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
    // The settings of a single tool are passed on as signals of the view, by tool name, whereas
    // the picture-wide alarm and measurement values above end in slots of the view.
    connect(f.rtToolIrSetting, &TempToolIRParamSetting::toolEmsParamValueChanged, view,
            &RtAnalysisView::toolEmsParamValueChanged);
    connect(f.rtToolAlertSetting, &ToolTemperatureAlarmSetting::toolTempAlarmValueChanged, view,
            &RtAnalysisView::toolTempAlarmValueChanged);
    connect(f.rtToolAlertSetting, &ToolTemperatureAlarmSetting::toolTempAlarmStateChanged, view,
            &RtAnalysisView::toolTempAlarmStateChanged);
    // A range choice concerns the camera, so it goes through the page to the device controls.
    // Their request for a gear comes back as the page's setTempGearToDev signal.
    connect(f.rtTempRangeSetting, &MeasurementRangeSetting::temperatureRangeTypeChanged, this,
            &RtAnalysisWidget::delTemperatureRangeTypeChanged);

    connect(f.rtColorBar, &FunScale::flipColorPaletteStateChanged, view, &RtAnalysisView::flipColorPaletteStateChanged);
    connect(f.rtColorBar, &FunScale::colorScaleSeekValueChanged, view, &RtAnalysisView::colorScaleSeekValueChanged);

    connect(f.imageAdjustSetting, &ImageAdjustSetting::brightnessValueChanged, view,
            &RtAnalysisView::brightnessValueChanged);
    connect(f.imageAdjustSetting, &ImageAdjustSetting::ratioValueChanged, view, &RtAnalysisView::ratioValueChanged);
    // The button is unchecked along with hiding the panel; otherwise it would stay pressed with
    // nothing open. f refers to the form that m_ui holds, not to a local object, so capturing it
    // by reference stays valid after this method returns.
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

// Carries the requests of the flow and the device controls to the rest of the page. Both may ask
// to stop a capture, to exchange edge or freeze settings and to switch the live controls, and they
// share the page's signals and slots for that.
void RtAnalysisWidget::connectFlowAndDeviceControls()
{
    RtConnectFlow *flow = m_connectFlow;
    connect(flow, &RtConnectFlow::tipRequested, this, &RtAnalysisWidget::showTip);
    connect(flow, &RtConnectFlow::ipLoginRequested, this, &RtAnalysisWidget::requestIpLogin);
    connect(flow, &RtConnectFlow::lensAndTempGearRequested, this, &RtAnalysisWidget::requestLenAndTempGear);
    connect(flow, &RtConnectFlow::irEdgeAndTwbRequested, this, &RtAnalysisWidget::setIsOpenIrEdgeAndTWB);
    connect(flow, &RtConnectFlow::customPaletteStripChanged, this, &RtAnalysisWidget::customColorPaletteImgChange);
    connect(flow, &RtConnectFlow::fullScreenExitRequested, this, &RtAnalysisWidget::delExitFullScreenSignal);
    // Ends in the capture panel's captureStopStep through connectCapture. All these objects live
    // in the same thread, so a request raised there runs the step before the emitting code
    // continues.
    connect(flow, &RtConnectFlow::captureStopRequested, this, &RtAnalysisWidget::stopCaptureRequested);
    connect(flow, &RtConnectFlow::focusResetRequested, m_deviceControls, &RtDeviceControls::leaveFocus);
    connect(flow, &RtConnectFlow::toolsClearRequested, this, &RtAnalysisWidget::clearToolListRequested);
    connect(flow, &RtConnectFlow::liveControlsEnableRequested, this, &RtAnalysisWidget::enableLiveControls);
    connect(flow, &RtConnectFlow::floatingButtonsPlaceRequested, this, &RtAnalysisWidget::updateFloatingWidgetsPos);

    RtDeviceControls *controls = m_deviceControls;
    connect(controls, &RtDeviceControls::captureStopRequested, this, &RtAnalysisWidget::stopCaptureRequested);
    connect(controls, &RtDeviceControls::freezeRequested, this, &RtAnalysisWidget::enableFreezeFlag);
    connect(controls, &RtDeviceControls::liveControlsEnableRequested, this, &RtAnalysisWidget::enableLiveControls);
    connect(controls, &RtDeviceControls::vexoAutoAdjustFlagChanged, this, &RtAnalysisWidget::setVexoAutoAdjustFlag);
    connect(controls, &RtDeviceControls::tempGearRequested, this, &RtAnalysisWidget::setTempGearToDev);
}

// First the inputs of the tool list, which are the view's measurements and the choices on the
// panels, then its outputs, which go to signals of the page. A tool-bar click thus passes the list
// before the view gets it as temperatureToolOpt.
void RtAnalysisWidget::connectToolList()
{
    RtAnalysisForm &f = *m_ui;
    RtToolListPanel *list = m_toolList.get();
    RtAnalysisView *view = f.rtAnalysisView;
    connect(view, &RtAnalysisView::updateToolInfoWidget, list, &RtToolListPanel::updateToolInfoWidget);
    connect(view, &RtAnalysisView::sendGlobalTemps, list, &RtToolListPanel::delSendGlobalTemps);
    connect(view, &RtAnalysisView::sendIsoMaxMinTemp, list, &RtToolListPanel::delSendIsoMaxMinTemp);
    connect(view, &RtAnalysisView::sendDiffToolNames, list, &RtToolListPanel::delDiffToolNames);
    connect(view, &RtAnalysisView::currentSelectTempTool, list, &RtToolListPanel::currentSelectTempTool);
    connect(view, &RtAnalysisView::currentSelectTempAlertInfo, list, &RtToolListPanel::currentSelectTempAlertInfo);
    connect(view, &RtAnalysisView::deleteTemperatureToolSuccess, list, &RtToolListPanel::deleteTemperatureToolSuccess);
    connect(view, &RtAnalysisView::clearToolSignal, list, &RtToolListPanel::delClearToolSignal);
    connect(view, &RtAnalysisView::toChangeRealTempRange, list, &RtToolListPanel::delToChangeRealTempRange);
    connect(view, &RtAnalysisView::toChangeTempRange, list, &RtToolListPanel::delToChangeTempRange);
    connect(f.toolOptWidget, &TemperatureToolOptWidget::temperatureToolOpt, list,
            &RtToolListPanel::delTemperatureToolOpt);
    connect(f.otherOptWidget, &OtherOptWidget::changeOtherOptBtnCheckState, list,
            &RtToolListPanel::delChangeOtherOptBtnCheckState);
    connect(f.colorPaletteBtn, &ColorPaletteShowBtn::requsetEditCustomColorPalette, list,
            &RtToolListPanel::delRequsetEditCustomColorPalette);
    connect(f.rtTempToolInfo, &TemperatureMeasuringInfo::temperatureInfoSortTypeChanged, list,
            &RtToolListPanel::temperatureInfoSortTypeChanged);
    connect(f.rtTempToolInfo, &TemperatureMeasuringInfo::itemClicked, list, &RtToolListPanel::toolListItemClicked);
    connect(f.chartWidget, &RtMeasuringToolChartWidget::openChartSelectWidget, list,
            &RtToolListPanel::openChartSelectWidget);
    connect(f.toolChartSelectWidget, &RtToolChartSelectWidget::selectToolNamesChanged, list,
            &RtToolListPanel::selectToolNamesChanged);

    connect(list, &RtToolListPanel::temperatureToolOpt, this, &RtAnalysisWidget::temperatureToolOpt);
    connect(list, &RtToolListPanel::colorScaleSeekValueChanged, this, &RtAnalysisWidget::colorScaleSeekValueChanged);
    connect(list, &RtToolListPanel::toUpdateTempToolNum, this, &RtAnalysisWidget::toUpdateTempToolNum);
    connect(list, &RtToolListPanel::customColorPaletteImgChange, this, &RtAnalysisWidget::customColorPaletteImgChange);
    connect(list, &RtToolListPanel::showTip, this, &RtAnalysisWidget::showTip);
    // Empties the list first and then overwrites the four global temperatures with NaN, because 0
    // is a valid reading in Celsius. With list as the context, the connection ends when the
    // destructor resets m_toolList.
    connect(this, &RtAnalysisWidget::clearToolListRequested, list, [list] {
        const double nan = std::nan("");
        list->delClearToolSignal();
        list->delSendGlobalTemps(nan, nan, nan, nan);
    });
}

void RtAnalysisWidget::connectCapture()
{
    RtAnalysisForm &f = *m_ui;
    RtCapturePanel *capture = m_capture.get();
    // The clicked signal comes from the user's press and not from setChecked, so code can correct
    // a button's state without starting a freeze, a photo or a recording.
    connect(f.frozenBtn, &QAbstractButton::clicked, capture, &RtCapturePanel::frozenClicked);
    connect(f.photoBtn, &QAbstractButton::clicked, capture, &RtCapturePanel::delPhotoClicked);
    connect(f.videoBtn, &QAbstractButton::clicked, capture, &RtCapturePanel::delVideoClicked);
    CurAlbumCategoryWidget *category = f.albumCategoryWidget;
    // The capture panel is asked before the category changes, and when it refuses nothing happens.
    // The connection belongs to capture and ends with it, which keeps the raw pointer in the
    // lambda valid for as long as it can run.
    connect(category, &CurAlbumCategoryWidget::toChangeAlbumCategory, capture, [capture, category] {
        if (capture->mayChangeAlbumCategory())
            category->delChangeAlbumCategory();
    });

    connect(capture, &RtCapturePanel::showTip, this, &RtAnalysisWidget::showTip);
    connect(capture, &RtCapturePanel::showTipAndView, this, &RtAnalysisWidget::showTipAndView);
    connect(capture, &RtCapturePanel::enableFreezeFlag, this, &RtAnalysisWidget::enableFreezeFlag);
    // The way back for stop requests from the flow and the device controls, which know nothing of
    // the capture panel.
    connect(this, &RtAnalysisWidget::stopCaptureRequested, capture, &RtCapturePanel::captureStopStep);
    // Takes the pointer of the tool list at this moment, so the list has to be built before this
    // method runs and must not be replaced later without connecting again.
    connect(capture, &RtCapturePanel::closeChartAndPopups, m_toolList.get(), &RtToolListPanel::closeChartAndPopups);
}

void RtAnalysisWidget::connectHeader()
{
    RtAnalysisForm &f = *m_ui;
    RtAnalysisView *view = f.rtAnalysisView;
    connect(f.mouseTrackBtn, &QPushButton::clicked, view, &RtAnalysisView::mouseTrackingOpenStateChange);
    // The isotherm mode can be chosen in two places. Each choice goes to the colour bar and to the
    // other control, which keeps both showing the same mode. The two setters must not emit
    // isothermModelChanged themselves, or the change would run back and forth between the
    // controls.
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
    // One palette choice has three receivers: the colour bar, the view that colours the picture,
    // and the device controls.
    connect(f.colorPaletteBtn, &ColorPaletteShowBtn::colorPaletteIdChanged, f.rtColorBar,
            &FunScale::delColorPaletteIdChanged);
    connect(f.colorPaletteBtn, &ColorPaletteShowBtn::colorPaletteIdChanged, view,
            &RtAnalysisView::delColorPaletteIdChanged);
    connect(f.colorPaletteBtn, &ColorPaletteShowBtn::colorPaletteIdChanged, m_deviceControls,
            &RtDeviceControls::paletteChosen);
    connect(f.focusAdjustBtn, &QPushButton::clicked, this, &RtAnalysisWidget::delFocusAdjust);
    connect(f.vexoAutoAdjustBtn, &QPushButton::clicked, this, &RtAnalysisWidget::delVexoAdjust);

    connect(f.markToolWidget, &MarkToolWidget::sendMarkOpenState, view, &RtAnalysisView::delSendMarkOpenState);
    // As with the palette, an image mode goes both to the view and to the device controls.
    connect(f.imgModelWidget, &ImgModelWidget::imgModelChange, view, &RtAnalysisView::imgModelChange);
    connect(f.imgModelWidget, &ImgModelWidget::imgModelChange, m_deviceControls, &RtDeviceControls::imageModeChosen);
}

void RtAnalysisWidget::connectFormControls()
{
    RtAnalysisForm &f = *m_ui;
    RtAnalysisView *view = f.rtAnalysisView;
    // A style sheet radius is a fixed number of pixels, so the sheet is built again at each new
    // height. Half the height gives round ends: 40 yields 20px, and 41 also yields 20px because
    // the division drops the remainder.
    connect(f.connectBtn, &AutoWidthBtn::btnHeightChanged, this, [&f](int h) {
        f.connectBtn->setStyleSheet(QStringLiteral("QPushButton{border:none;color:rgb(255, 255, 255);background-color: "
                                                   "rgb(255, 107, 0); border-radius: %1px;}QPushButton:hover{"
                                                   "background-color: #FF8A00;}")
                                        .arg(h / 2));
    });
    connect(f.connectBtn, &QPushButton::clicked, this, &RtAnalysisWidget::on_connectBtn_clicked);
    // The device button and its name label button share one slot, and the flow decides from its
    // own state whether a press connects or disconnects.
    connect(f.connectDevBtn, &QPushButton::clicked, this, &RtAnalysisWidget::delConnectOrDisconnect);
    connect(f.connectDevName, &QPushButton::clicked, this, &RtAnalysisWidget::delConnectOrDisconnect);
    connect(f.projectModeBtn, &QPushButton::clicked, this, &RtAnalysisWidget::delProjectModeSwich);
    connect(f.superOnBtn, &Toggle::clicked, view, &RtAnalysisView::toChangeOpenSRState);
    connect(f.fitScreenBtn, &QPushButton::clicked, view, &RtAnalysisView::delFitScreen);
    connect(f.fullscreenBtn, &QPushButton::clicked, this, &RtAnalysisWidget::delFullScreen);
    connect(f.leftExpandBtn, &QPushButton::clicked, this, [this] { m_layout->openLeftPane(); });
    connect(f.rightExpandBtn, &QPushButton::clicked, this, [this] { m_layout->openRightPane(); });
    // The handle's position and index are left out; the layout gets only the notice that something
    // moved.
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

// A logout, a dropped link and a removed device enter the flow through separate calls, so the flow
// can tell an ending chosen by the user from one that came from outside.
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

// Reached from the infrared stream alone; the visible stream has no such connection.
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

// Several paths end here: the view's exit signal and the flow's request. The Escape key calls the
// layout directly from eventFilter with the same effect.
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
    // Shutter and focus buttons that come or go with a camera change what fits in the header's rows.
    m_layout->optWidgetResized();
}

// Applies a new scale and font size to the whole page. targetDpi is a factor and not dots per
// inch: it goes to the same setters that receive the layout's scaleFactor in the constructor.
void RtAnalysisWidget::dpiToChangedUI(float targetDpi, int fontSize)
{
    RtAnalysisForm &f = *m_ui;
    setPixelFontSize(this, fontSize);
    // Taken after the size was set on the page, so that the parts below receive the page's new
    // font.
    const QFont pageFont = font();
    for (QWidget *widget : std::initializer_list<QWidget *> { f.connectDevName, f.label, f.superOnName, f.rtColorBar })
        widget->setFont(pageFont);
    f.connectBtn->setBtnFont(pageFont);
    f.toolChartSelectWidget->setNewFont(pageFont);
    m_toolList->setScaleFactor(targetDpi);
    f.rtColorBar->setDpiScale(targetDpi);
    f.rtColorBar->setFixedWidth(f.rtColorBar->scaleWidth());
    // Comes after the colour bar has its new width and before the layout calls at the end, which
    // work out the page again with these metrics.
    m_layout->applyMetrics(RtPageMetrics::ofDpiScale(targetDpi));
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
    // A new scale need not change the size of the page or the header, so no resize event can be
    // relied on. The calls that resizeEvent and eventFilter would make are therefore made here,
    // after all fonts are set.
    m_layout->pageResized(width());
    m_layout->resizeOpenPanes();
    m_layout->optWidgetResized();
}

// Brings the page in line with the settings after they may have changed. It can be called at any
// time once the page is built, and calling it twice without a change leaves the chart and its
// selection alone.
void RtAnalysisWidget::refreshFromSettings()
{
    RtAnalysisForm &f = *m_ui;
    const RtPageSettings &settings = m_settings;
    const int unit = tempUnitFromSymbol(settings.units.tempUnit());
    // The comparison is needed because applyTemperatureUnit clears the chart and the tool
    // selection, which should not happen when some other setting was changed.
    if (unit != m_tempUnit)
        applyTemperatureUnit(unit);
    const int distance = distanceUnitFromName(settings.units.distanceUnit());
    if (distance != m_distanceUnit) {
        m_distanceUnit = distance;
        f.rtIrSetting->setDistanceUnit(distance);
    }
    // Any value other than 0 counts as a timed mode, for photos here and for recordings below;
    // only the icon and the tip depend on it.
    const bool timedPhoto = settings.capture.pModel() != 0;
    f.photoBtn->setIconName(
        timedPhoto ? QStringLiteral(":/analysis/ic_timed_photo") : QStringLiteral(":/analysis/ic_photo"), 8);
    f.photoBtn->setToolTip(timedPhoto ? tr("定时拍照") : tr("拍照"));
    const bool timedVideo = settings.capture.vModel() != 0;
    f.videoBtn->setIconName(
        timedVideo ? QStringLiteral(":/analysis/ic_timed_video") : QStringLiteral(":/analysis/ic_video"), 8);
    f.videoBtn->setToolTip(timedVideo ? tr("定时录像") : tr("录像"));
    const QString album = settings.folders.albumDir();
    const QString category = settings.folders.albumCategoryDir();
    // A category folder below the album is shown by its path relative to it. With the album
    // "C:/album" and the folder "C:/album/roof", mid(9) skips the eight characters and the
    // separator and leaves "roof". The album folder itself, or a folder elsewhere, selects the
    // default entry with an empty name.
    if (category.startsWith(album) && category != album)
        f.albumCategoryWidget->setCurrentCategory(false, category.mid(album.size() + 1));
    else
        f.albumCategoryWidget->setCurrentCategory(true, QString());
    // Sent on each call, without comparing against earlier values as is done for the units, so the
    // view is given the current pair every time.
    emit setIsOpenIrEdgeAndTWB(settings.image.irEdge(), settings.image.twb());
}

// The one place that hands a temperature unit to the parts. A new panel that shows temperatures
// has to be added here, or it keeps its old unit after a change in the settings.
void RtAnalysisWidget::applyTemperatureUnit(int unit)
{
    RtAnalysisForm &f = *m_ui;
    m_tempUnit = unit;
    m_connectFlow->setTemperatureUnit(unit);
    m_toolList->setTemperatureUnit(unit);
    // Selection and curves are cleared before the chart gets the new unit, so that it does not mix
    // points of two units on one axis. The user has to choose the tools for the chart again.
    f.toolChartSelectWidget->resetSelection();
    f.chartWidget->clearAll();
    f.chartWidget->setTemperatureUnit(unit);
    f.rtTempToolInfo->setTemperatureUnit(unit);
    f.diffToolInfo->setTemperatureUnit(unit);
    f.rtIrSetting->setTemperatureUnit(unit);
    f.rtColorBar->setTempUnit(unit);
    f.rtAnalysisView->setTempUnitType(unit);
    const int devType = connectedDevType();
    // The range panel is given a device type and not the mark for none, so -1 becomes 0 here while
    // other types pass unchanged.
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

// The form's texts are set first, and the texts that depend on the state afterwards, since the
// form knows nothing of the focus or the connection. Runs at the end of construction and at each
// language change.
void RtAnalysisWidget::retranslate()
{
    RtAnalysisForm &f = *m_ui;
    f.retranslateUi(this);
    f.focusAdjustBtn->setToolTip(m_deviceControls->isFocusOn() ? tr("退出电动调焦") : tr("开启电动调焦"));
    // Only the text for the state without a device is translated here; with a camera connected
    // this line leaves the button's text as it is.
    if (connectedDevType() == -1)
        f.connectDevName->setText(tr("连接设备"));
    refreshProjectionToolTip(*f.projectModeBtn);
}

void RtAnalysisWidget::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    m_layout->pageResized(width());
}

// Watches the header for size changes and the view for Escape. The view needs a filter because it
// has no parent while shown full screen, so its key presses do not travel up to the page. Escape
// counts only in full screen, and the event type is tested before the cast to a key event.
bool RtAnalysisWidget::eventFilter(QObject *watched, QEvent *event)
{
    RtAnalysisForm &f = *m_ui;
    if (watched == f.optWidget && event->type() == QEvent::Resize)
        m_layout->optWidgetResized();
    else if (watched == f.rtAnalysisView && event->type() == QEvent::KeyPress
             && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape && m_layout->isFullScreen())
        m_layout->setFullScreen(false);
    // The base class returns false, so the watched widget still handles the event after the layout
    // has reacted.
    return QWidget::eventFilter(watched, event);
}
