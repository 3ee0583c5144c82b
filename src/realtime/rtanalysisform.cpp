/*
 * Builds the widget tree of the realtime page in code and leaves the pointers in the form's
 * members for the page to use. setupUi drives everything: it creates three panes in a splitter,
 * fills the header strip and the left bar that the middle pane provides, adds the hidden floating
 * panels and finally sets the texts. The build functions depend on that order, because later ones
 * use members that earlier ones assign. Nothing is connected to signals here; the code only
 * creates, styles, arranges and names widgets.
 */
#include "realtime/rtanalysisform.h"

#include "albumparts/capturecategorypicker.h"
#include "colorpalette/ui/colorpaletteshowbtn.h"
#include "colorpalette/ui/funscale.h"
#include "device/ui/connectdevbtn.h"
#include "measurepanels/diffmeasuringinfo.h"
#include "measurepanels/gtemperaturemarkinfo.h"
#include "measurepanels/imageadjustsetting.h"
#include "measurepanels/imgmodelwidget.h"
#include "measurepanels/irparamsetting.h"
#include "measurepanels/isothermmodelwidget.h"
#include "measurepanels/marktoolwidget.h"
#include "measurepanels/measurementrangesetting.h"
#include "measurepanels/otheroptwidget.h"
#include "measurepanels/pageformparts.h"
#include "measurepanels/temperaturealarmsetting.h"
#include "measurepanels/temperaturemeasuringinfo.h"
#include "measurepanels/temperaturetooloptwidget.h"
#include "measurepanels/temptoolirparamsetting.h"
#include "measurepanels/transformoptwidget.h"
#include "realtime/rtanalysisview.h"
#include "realtime/rtmeasuringtoolchartwidget.h"
#include "realtime/rtpageresources.h"
#include "realtime/rttoolchartselectwidget.h"
#include "realtime/timingphotowidget.h"
#include "widgets/autowidthbtn.h"
#include "widgets/svgbuttons.h"
#include "widgets/switches.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QLabel>
#include <QPixmap>
#include <QScrollArea>
#include <QSplitter>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {

// Inserted into the border rules of the panes and bars below, so the dividing lines share one
// colour.
const QString kBorderColor = QStringLiteral("#1F1D1B");
// Has no checked rule, so this style sheet shows only hovering. The two styles below fill the
// background for the checked state as well, with the same half-transparent orange as for hovering.
const QString kTrackButton
    = QStringLiteral("QPushButton{border:none;border-radius:6px;} QPushButton:hover{border:1px solid rgb(255,107,0);}");
const QString kCheckButton
    = QStringLiteral("QPushButton{border:none;border-radius:6px;}"
                     " QPushButton:hover,QPushButton:checked{background-color:rgba(255,107,0,128);}");
const QString kBottomButton = QStringLiteral(
    "QPushButton{border:none;} QPushButton:hover,QPushButton:checked{background-color:rgba(255,107,0,128);}");

// Qt style sheets also reach child widgets, so the rule is tied to the object name to keep borders
// and backgrounds off the contents. For leftWidget the result is "#leftWidget{border-right:1px
// solid #1F1D1B;}". Renaming the box later would detach its style. The attribute makes a plain
// widget paint the styled background, and the two-argument arg fills both places in one pass, so a
// percent sign in the style is not replaced again.
QWidget *styledBox(QWidget *parent, const QString &name, const QString &style)
{
    auto *box = new QWidget(parent);
    box->setObjectName(name);
    box->setAttribute(Qt::WA_StyledBackground);
    box->setStyleSheet(QStringLiteral("#%1{%2}").arg(name, style));
    return box;
}

} // namespace

// Expects to run once per form, since it overwrites the member pointers and buildHeader appends to
// the separator list. The resources are ensured first because the buttons and the picture below
// load their images from resource paths while they are being built.
void RtAnalysisForm::setupUi(QWidget *pageWidget, ToolPresetDb *presets, const FolderSettings &folders)
{
    ensureRtPageResources();
    page = pageWidget;
    pageWidget->resize(1162, 674);
    auto *pageLayout = new QVBoxLayout(pageWidget);
    pageLayout->setObjectName(QStringLiteral("verticalLayout_2"));
    pageLayout->setSpacing(0);
    pageLayout->setContentsMargins(0, 0, 0, 0);
    mainWidget = new QWidget(pageWidget);
    mainWidget->setObjectName(QStringLiteral("mainWidget"));
    pageLayout->addWidget(mainWidget);

    // mainWidget gets no layout here, so nothing in this function sizes the splitter to it; its
    // geometry has to be set by whoever uses the form.
    splitter = new QSplitter(Qt::Horizontal, mainWidget);
    splitter->setObjectName(QStringLiteral("splitter"));
    // With a width of 0 there is no visible gap between the panes. Qt then lets the grab area
    // overlap the neighbouring panes by a few pixels, so they can still be dragged, and a pane can
    // be dragged down to nothing because children may collapse.
    splitter->setHandleWidth(0);
    splitter->setChildrenCollapsible(true);
    leftWidget = buildLeftPane(splitter, folders);
    bodyWidget = buildBody(splitter, presets, folders);
    rightWidget = buildRightPane(splitter);
    // These calls fix the order from left to right and thereby the indexes: 0 is the left pane, 1
    // the body and 2 the right pane. Code that addresses panes by index, such as the stretch
    // factor below, depends on it.
    splitter->addWidget(leftWidget);
    splitter->addWidget(bodyWidget);
    splitter->addWidget(rightWidget);
    // Only the body gets a stretch factor, so when the window widens the extra width goes to the
    // image area and the side panes keep theirs.
    splitter->setStretchFactor(1, 1);

    // Must follow buildBody, which creates optWidget and leftOptBar, the parents of everything
    // these two functions add.
    buildHeader();
    buildLeftBar();
    // This panel and the next two are children of the page itself and belong to no layout, so they
    // can float above the splitter. They are hidden at once because they would otherwise appear
    // together with the page.
    imageAdjustSetting = new ImageAdjustSetting(pageWidget);
    imageAdjustSetting->hide();
    toolChartSelectWidget = new RtToolChartSelectWidget(pageWidget);
    toolChartSelectWidget->hide();
    timingPhotoWidget = new TimingPhotoWidget(pageWidget);
    timingPhotoWidget->hide();
    // Index 1 is the unconnected page, added second in buildBody; index 0 is the live view. The
    // form therefore starts by offering the connect button.
    stackedWidget->setCurrentIndex(1);
    // Comes last because it dereferences widgets from all the build functions, including the
    // buttons made in buildHeader.
    retranslateUi(pageWidget);
}

// Stacks a fixed title row over a scroll area that takes the remaining height. The returned pane
// is not yet placed; setupUi adds it to the splitter.
QWidget *RtAnalysisForm::buildLeftPane(QWidget *parent, const FolderSettings &folders)
{
    auto *pane = styledBox(parent, QStringLiteral("leftWidget"),
                           QStringLiteral("border-right:1px solid %1;").arg(kBorderColor));
    auto *layout = new QVBoxLayout(pane);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);

    leftTitle = styledBox(pane, QStringLiteral("leftTitle"),
                          QStringLiteral("border-right:1px solid %1;border-bottom:1px solid %1;").arg(kBorderColor));
    // The same 36 pixels as the right title and the minimum of the middle header, so the lines
    // below the three run level as long as the header needs no more height.
    leftTitle->setFixedHeight(36);
    auto *title = new QHBoxLayout(leftTitle);
    title->setObjectName(QStringLiteral("horizontalLayout_7"));
    title->setSpacing(2);
    title->setContentsMargins(0, 0, 8, 0);
    connectDevBtn = new QPushButton(leftTitle);
    connectDevBtn->setObjectName(QStringLiteral("connectDevBtn"));
    connectDevBtn->setFixedWidth(50);
    // Without a focus policy, a click on the button does not take the keyboard focus away from
    // another widget, and the Tab key skips it.
    connectDevBtn->setFocusPolicy(Qt::NoFocus);
    connectDevBtn->setStyleSheet(QStringLiteral("QPushButton{border:none;}"));
    connectDevBtn->setIcon(QIcon(QStringLiteral(":/base/ic_connect_btn.svg")));
    connectDevBtn->setIconSize(QSize(22, 22));
    connectDevName = new ConnectDevBtn(leftTitle);
    connectDevName->setObjectName(QStringLiteral("connectDevName"));
    connectDevName->setFocusPolicy(Qt::NoFocus);
    connectDevName->setStyleSheet(
        QStringLiteral("QPushButton{border:none;color:rgba(255, 107, 0, 1);text-align:left;}"));
    projectModeBtn = formIconButton(
        leftTitle, QStringLiteral("projectModeBtn"), QStringLiteral(":/analysis/ic_projectionmode"), true,
        QStringLiteral("QPushButton{border:none;border-radius:6px;}"
                       " QPushButton:hover,QPushButton:checked{border:1px solid rgb(255,107,0);}"));
    title->addWidget(connectDevBtn);
    // The name takes all the width left over, which keeps the connect button at the left edge and
    // the mode button at the right.
    title->addWidget(connectDevName, 1);
    title->addWidget(projectModeBtn);
    layout->addWidget(leftTitle);

    leftScrollArea = transparentScrollArea(pane, QStringLiteral("leftScrollArea"));
    // Created without a parent because setWidget below hands it to the scroll area, which then
    // owns it. Its layout is installed before that call, since Qt does not show a scroll area's
    // widget whose layout is added afterwards.
    leftContent = new QWidget;
    leftContent->setObjectName(QStringLiteral("leftContent"));
    leftContent->setStyleSheet(QStringLiteral("#leftContent{background:transparent;}"));
    auto *content = new QVBoxLayout(leftContent);
    content->setObjectName(QStringLiteral("verticalLayout_9"));
    content->setSpacing(10);
    rtGTempMarkInfo = new GTemperatureMarkInfo(leftContent);
    rtGTempMarkInfo->setObjectName(QStringLiteral("rtGTempMarkInfo"));
    rtTempToolInfo = new TemperatureMeasuringInfo(leftContent);
    rtTempToolInfo->setObjectName(QStringLiteral("rtTempToolInfo"));
    // The layout does not squeeze a panel below its minimum. This panel, the next one and the
    // album widget together claim 249 + 249 + 58 = 556 pixels before spacing and margins.
    rtTempToolInfo->setMinimumHeight(249);
    diffToolInfo = new DiffMeasuringInfo(leftContent);
    diffToolInfo->setObjectName(QStringLiteral("diffToolInfo"));
    diffToolInfo->setMinimumHeight(249);
    albumCategoryWidget = new CurAlbumCategoryWidget(folders, leftContent);
    albumCategoryWidget->setObjectName(QStringLiteral("albumCategoryWidget"));
    albumCategoryWidget->setMinimumHeight(58);
    content->addWidget(rtGTempMarkInfo);
    content->addWidget(rtTempToolInfo);
    content->addWidget(diffToolInfo);
    // Takes up the spare height, so the measuring panels stay at the top and the album category
    // sits at the bottom of the pane.
    content->addStretch(1);
    content->addWidget(albumCategoryWidget);
    leftScrollArea->setWidget(leftContent);
    layout->addWidget(leftScrollArea, 1);
    return pane;
}

// Stacks the header over a column made of the image row, the bottom bar and the chart. It creates
// the containers that setupUi fills afterwards: optWidget in the header and leftOptBar beside the
// image.
QWidget *RtAnalysisForm::buildBody(QWidget *parent, ToolPresetDb *presets, const FolderSettings &folders)
{
    auto *body = new QWidget(parent);
    body->setObjectName(QStringLiteral("bodyWidget"));
    auto *layout = new QVBoxLayout(body);
    layout->setObjectName(QStringLiteral("verticalLayout"));
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);

    headerWidget = styledBox(body, QStringLiteral("headerWidget"),
                             QStringLiteral("border-bottom:1px solid %1;").arg(kBorderColor));
    headerWidget->setMinimumHeight(36);
    auto *header = new QHBoxLayout(headerWidget);
    header->setObjectName(QStringLiteral("horizontalLayout_2"));
    header->setContentsMargins(6, 0, 6, 0);
    const QString expandStyle
        = QStringLiteral("QPushButton{border:none;} QPushButton:hover{border:1px solid rgb(255,107,0);}");
    leftExpandBtn = formIconButton(headerWidget, QStringLiteral("leftExpandBtn"),
                                   QStringLiteral(":/base/ic_leftexpand"), false, expandStyle);
    // Both side panes start out visible, so their expand buttons start hidden. A hidden widget
    // takes no room in the layout, which gives optWidget the whole header width within the
    // margins.
    leftExpandBtn->hide();
    optWidget = new QWidget(headerWidget);
    optWidget->setObjectName(QStringLiteral("optWidget"));
    rightExpandBtn = formIconButton(headerWidget, QStringLiteral("rightExpandBtn"),
                                    QStringLiteral(":/base/ic_rightexpand"), false, expandStyle);
    rightExpandBtn->hide();
    header->addWidget(leftExpandBtn);
    header->addWidget(optWidget, 1);
    header->addWidget(rightExpandBtn);
    layout->addWidget(headerWidget);

    widget = new QWidget(body);
    widget->setObjectName(QStringLiteral("widget"));
    auto *column = new QVBoxLayout(widget);
    column->setObjectName(QStringLiteral("verticalLayout_8"));
    column->setSpacing(0);
    column->setContentsMargins(0, 0, 0, 0);
    showWidget = new QWidget(widget);
    showWidget->setObjectName(QStringLiteral("showWidget"));
    // The one layout in this form that is kept in a member, so code outside this function can
    // rearrange the image row.
    showLayout = new QHBoxLayout(showWidget);
    showLayout->setObjectName(QStringLiteral("horizontalLayout_6"));
    showLayout->setSpacing(0);
    showLayout->setContentsMargins(0, 0, 0, 0);
    leftOptBar = new QWidget(showWidget);
    leftOptBar->setObjectName(QStringLiteral("leftOptBar"));
    leftOptBar->setMinimumWidth(40);
    stackedWidget = new QStackedWidget(showWidget);
    stackedWidget->setObjectName(QStringLiteral("stackedWidget"));
    rtAnalysisView = new RtAnalysisView(stackedWidget, presets);
    rtAnalysisView->setObjectName(QStringLiteral("rtAnalysisView"));
    // The order of these two calls defines the page numbers of the stack: the live view is 0 and
    // the unconnected page 1. Swapping them would make setupUi start on the wrong page.
    stackedWidget->addWidget(rtAnalysisView);
    stackedWidget->addWidget(buildUnconnectedPage(stackedWidget));
    rtColorBar = new FunScale(showWidget);
    rtColorBar->setObjectName(QStringLiteral("rtColorBar"));
    rtColorBar->setMinimumWidth(122);
    showLayout->addWidget(leftOptBar);
    // Only the stack stretches. The bar on the left and the colour scale on the right claim at
    // least 40 + 122 = 162 pixels of the row, and the image gets the rest.
    showLayout->addWidget(stackedWidget, 1);
    showLayout->addWidget(rtColorBar);
    column->addWidget(showWidget, 1);
    column->addWidget(buildBottomBar(widget));
    chartWidget = new RtMeasuringToolChartWidget(folders, widget);
    chartWidget->setObjectName(QStringLiteral("chartWidget"));
    // The chart has the same stretch as the image row, so while it is visible the two share the
    // height evenly, as far as their minimum sizes allow. Of a 640 pixel column the bottom bar
    // takes 40, which leaves 300 for each. When the chart is hidden, the image row gets all 600.
    column->addWidget(chartWidget, 1);
    layout->addWidget(widget, 1);
    return body;
}

// Centres a block of fixed size, holding a picture and the connect button, in the page that is
// shown while no device is connected. The button's caption comes later from retranslateUi.
QWidget *RtAnalysisForm::buildUnconnectedPage(QWidget *parent)
{
    noFileListPage = styledBox(parent, QStringLiteral("noFileListPage"), QStringLiteral("background:rgb(51, 52, 56);"));
    auto *outer = new QVBoxLayout(noFileListPage);
    widget_3 = new QWidget(noFileListPage);
    widget_3->setObjectName(QStringLiteral("widget_3"));
    widget_3->setFixedSize(348, 300);
    auto *inner = new QVBoxLayout(widget_3);
    inner->setAlignment(Qt::AlignHCenter);
    label_4 = new QLabel(widget_3);
    label_4->setObjectName(QStringLiteral("label_4"));
    label_4->setFixedSize(249, 196);
    label_4->setPixmap(QPixmap(QStringLiteral(":/base/ic_unconnect_dev.png")));
    // Scales the picture to exactly 249 by 196 pixels. Qt does not preserve the aspect ratio here,
    // so a replacement picture should have the same proportions.
    label_4->setScaledContents(true);
    connectBtn = new AutoWidthBtn(widget_3);
    connectBtn->setObjectName(QStringLiteral("connectBtn"));
    connectBtn->setExtraWidth(70);
    connectBtn->setExtraHeight(12);
    // The disabled rule greys the button out, so switching it off is visible even though the
    // custom colours replace the native look.
    connectBtn->setStyleSheet(
        QStringLiteral("QPushButton{border:none;color:rgb(255, 255, 255);background-color: rgb(255, "
                       "107, 0);}QPushButton:hover{background-color: #FF8A00;}"
                       "QPushButton:disabled{background-color: rgb(125, 125, 125);}"));
    inner->addWidget(label_4, 0, Qt::AlignHCenter);
    inner->addWidget(connectBtn, 0, Qt::AlignHCenter);
    outer->addWidget(widget_3, 0, Qt::AlignCenter);
    return noFileListPage;
}

// Lays out one row in which the stretch separates the capture buttons on the left from the image
// and screen controls on the right.
QWidget *RtAnalysisForm::buildBottomBar(QWidget *parent)
{
    bottomOptBar = styledBox(parent, QStringLiteral("bottomOptBar"),
                             QStringLiteral("border-top:1px solid %1;border-bottom:1px solid %1;").arg(kBorderColor));
    // The fixed height keeps the bar from taking part when the image row and the chart divide the
    // column.
    bottomOptBar->setFixedHeight(40);
    auto *bottom = new QHBoxLayout(bottomOptBar);
    bottom->setObjectName(QStringLiteral("horizontalLayout_5"));
    bottom->setSpacing(9);
    bottom->setContentsMargins(46, 0, 46, 0);
    frozenBtn = formIconButton(bottomOptBar, QStringLiteral("frozenBtn"), QStringLiteral(":/analysis/ic_frozen"), true,
                               kBottomButton);
    photoBtn = formIconButton(bottomOptBar, QStringLiteral("photoBtn"), QStringLiteral(":/analysis/ic_photo"), true,
                              kBottomButton);
    videoBtn = formIconButton(bottomOptBar, QStringLiteral("videoBtn"), QStringLiteral(":/analysis/ic_video"), true,
                              kBottomButton);
    superOnName = new QLabel(bottomOptBar);
    superOnName->setObjectName(QStringLiteral("superOnName"));
    superOnName->setStyleSheet(QStringLiteral("color: white;"));
    superOnBtn = new Toggle(bottomOptBar);
    superOnBtn->setObjectName(QStringLiteral("superOnBtn"));
    superOnBtn->setFixedSize(48, 30);
    fitScreenBtn = formIconButton(bottomOptBar, QStringLiteral("fitScreenBtn"),
                                  QStringLiteral(":/analysis/ic_fit_screen"), false, kBottomButton);
    fullscreenBtn = formIconButton(bottomOptBar, QStringLiteral("fullscreenBtn"),
                                   QStringLiteral(":/analysis/ic_fullscreen"), true, kBottomButton);
    bottom->addWidget(frozenBtn);
    bottom->addWidget(photoBtn);
    bottom->addWidget(videoBtn);
    bottom->addStretch(1);
    bottom->addWidget(superOnName);
    bottom->addWidget(superOnBtn);
    bottom->addWidget(fitScreenBtn);
    bottom->addWidget(fullscreenBtn);
    return bottomOptBar;
}

// Mirrors the left pane, with a fixed title over a scroll area, but its border is on the left
// side, facing the body.
QWidget *RtAnalysisForm::buildRightPane(QWidget *parent)
{
    auto *pane = styledBox(parent, QStringLiteral("rightWidget"),
                           QStringLiteral("border-left:1px solid %1;").arg(kBorderColor));
    auto *layout = new QVBoxLayout(pane);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    rightTitle = styledBox(pane, QStringLiteral("rightTitle"),
                           QStringLiteral("border-bottom:1px solid %1;").arg(kBorderColor));
    rightTitle->setFixedHeight(36);
    auto *title = new QHBoxLayout(rightTitle);
    title->setContentsMargins(0, 0, 0, 0);
    label = new QLabel(rightTitle);
    label->setObjectName(QStringLiteral("label"));
    label->setAlignment(Qt::AlignCenter);
    label->setStyleSheet(QStringLiteral("color: white;"));
    title->addWidget(label);
    layout->addWidget(rightTitle);

    rightScrollArea = transparentScrollArea(pane, QStringLiteral("rightScrollArea"));
    // Has no parent until setWidget passes it to the scroll area, as with the left content.
    rightContent = new QWidget;
    rightContent->setObjectName(QStringLiteral("rightContent"));
    rightContent->setStyleSheet(QStringLiteral("#rightContent{background:transparent;color:white;}"));
    auto *panels = new QVBoxLayout(rightContent);
    panels->setObjectName(QStringLiteral("verticalLayout_4"));
    panels->setSpacing(10);
    panels->setContentsMargins(0, 0, 0, 10);
    rtToolIrSetting = new TempToolIRParamSetting(rightContent);
    rtToolIrSetting->setObjectName(QStringLiteral("rtToolIrSetting"));
    rtToolAlertSetting = new ToolTemperatureAlarmSetting(rightContent);
    rtToolAlertSetting->setObjectName(QStringLiteral("rtToolAlertSetting"));
    rtIrSetting = new IRParamSetting(rightContent);
    rtIrSetting->setObjectName(QStringLiteral("rtIrSetting"));
    rtTempRangeSetting = new MeasurementRangeSetting(rightContent);
    rtTempRangeSetting->setObjectName(QStringLiteral("rtTempRangeSetting"));
    rtAlertSetting = new TemperatureAlarmSetting(rightContent);
    rtAlertSetting->setObjectName(QStringLiteral("rtAlertSetting"));
    // The element type is spelled out because the five pointers have different classes and a bare
    // braced list would not compile. The order in the list is the order of the panels from top to
    // bottom.
    for (QWidget *panel : std::initializer_list<QWidget *> { rtToolIrSetting, rtToolAlertSetting, rtIrSetting,
                                                             rtTempRangeSetting, rtAlertSetting })
        panels->addWidget(panel);
    // Absorbs spare height below the last panel, so the panels are not spread apart when the pane
    // is tall.
    panels->addStretch(1);
    rightScrollArea->setWidget(rightContent);
    layout->addWidget(rightScrollArea, 1);
    return pane;
}

// Creates the tools as children of optWidget but neither puts them in a layout nor positions them.
// Until other code arranges them they all sit at the top left corner of the strip.
void RtAnalysisForm::buildHeader()
{
    mouseTrackBtn = formIconButton(optWidget, QStringLiteral("mouseTrackBtn"),
                                   QStringLiteral(":/analysis/ic_mouse_track"), true, kTrackButton);
    // Appended and not assigned, so a second run would leave the earlier four separators in the
    // list ahead of the new ones.
    for (int i = 0; i < 4; ++i)
        separators.append(barSeparator(optWidget));
    toolOptWidget = new TemperatureToolOptWidget(optWidget);
    isothermModelWidget = new IsothermModelWidget(optWidget);
    otherOptWidget = new OtherOptWidget(optWidget);
    otherOptWidget->hideHistogramAnd3D();
    transformOptWidget = new TransformOptWidget(optWidget);
    isoMenuBtn = new IsoMenuBtn(optWidget);
    // This menu button and the next start hidden, so the strip first shows the full tool groups;
    // code that wants the menus has to show them explicitly.
    isoMenuBtn->hide();
    moreTransformMenuBtn = new MoreTransformMenuBtn(optWidget);
    moreTransformMenuBtn->hide();
    colorPaletteBtn = new ColorPaletteShowBtn(optWidget);
    vexoAutoAdjustBtn = formIconButton(optWidget, QStringLiteral("vexoAutoAdjustBtn"),
                                       QStringLiteral(":/analysis/ic_vexo_autoadjust"), true, kCheckButton);
    focusAdjustBtn = formIconButton(optWidget, QStringLiteral("focusAdjustBtn"),
                                    QStringLiteral(":/analysis/ic_focusAdjust"), true, kCheckButton);
}

// Gives leftOptBar its tools in the same way as buildHeader does for the strip: as children only,
// without a layout.
void RtAnalysisForm::buildLeftBar()
{
    markToolWidget = new MarkToolWidget(leftOptBar);
    leftBarSeparator = barSeparator(leftOptBar);
    imgModelWidget = new ImgModelWidget(leftOptBar);
}

// Sets translatable texts and touches no state, so it can be called again after a language change.
// It needs a completely built form, as it reaches into the panes and the header without null
// checks. The source strings are Chinese and appear as they are when no translation is loaded.
void RtAnalysisForm::retranslateUi(QWidget *pageWidget)
{
    pageWidget->setWindowTitle(tr("Form"));
    connectBtn->setBtnText(tr("连接设备"));
    frozenBtn->setToolTip(tr("冻结"));
    photoBtn->setToolTip(tr("拍照"));
    videoBtn->setToolTip(tr("录像"));
    fitScreenBtn->setToolTip(tr("1:1"));
    fullscreenBtn->setToolTip(tr("全屏"));
    leftExpandBtn->setToolTip(tr("展开侧栏"));
    rightExpandBtn->setToolTip(tr("展开侧栏"));
    superOnName->setText(tr("超分"));
    label->setText(tr("测温参数"));
    mouseTrackBtn->setToolTip(tr("鼠标追踪"));
    // The key is a plain literal outside tr, so it stays V in every language.
    mouseTrackBtn->setShortcut(QKeySequence(QStringLiteral("V")));
    isoMenuBtn->setToolTip(tr("等温线"));
    moreTransformMenuBtn->setToolTip(tr("更多"));
    vexoAutoAdjustBtn->setToolTip(tr("快门"));
}
