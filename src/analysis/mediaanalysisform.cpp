/*
 * Builds the widget tree of the analysis page: a file column on the left and, in a splitter, the
 * main column and the column of parameter panels. The build methods store the widgets in public
 * pointers, which the page then connects and updates. Several containers get no layout, so code
 * outside the form has to place their children. Columns come first, then the bars that live inside
 * them, then the floating panels, and last the texts, which need nearly every button to exist.
 */
#include "analysis/mediaanalysisform.h"

#include "albumparts/browsingresources.h"
#include "albumparts/qrcodeimageshow.h"
#include "analysis/analysiswidget.h"
#include "analysis/doodleoptwidget.h"
#include "analysis/measurementfileinfo.h"
#include "analysis/measuringtoolchartwidget.h"
#include "analysis/toolchartselectwidget.h"
#include "colorpalette/ui/colorpaletteshowbtn.h"
#include "colorpalette/ui/funscale.h"
#include "measurepanels/addanalysisobjbtn.h"
#include "measurepanels/analysispanelresources.h"
#include "measurepanels/diffmeasuringinfo.h"
#include "measurepanels/gtemperaturemarkinfo.h"
#include "measurepanels/imageadjustsetting.h"
#include "measurepanels/imgmodelwidget.h"
#include "measurepanels/irparamsetting.h"
#include "measurepanels/isothermmodelwidget.h"
#include "measurepanels/list/analysislistwidget.h"
#include "measurepanels/marktoolwidget.h"
#include "measurepanels/otheroptwidget.h"
#include "measurepanels/pageformparts.h"
#include "measurepanels/temperaturemeasuringinfo.h"
#include "measurepanels/temperaturetooloptwidget.h"
#include "measurepanels/temptoolirparamsetting.h"
#include "measurepanels/transformoptwidget.h"
#include "media/ui/remarksetting.h"
#include "media/ui/vplayerwidget.h"
#include "widgets/svgbuttons.h"
#include "widgets/switches.h"

#include <QCoreApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QSplitter>
#include <QVBoxLayout>

namespace {

// Inserted for %1 in the border rules below, so the divider lines of the page change colour
// together.
const QString kBorderColor = QStringLiteral("#1F1D1B");
const QString kHoverBorder
    = QStringLiteral("QToolButton{border:none;} QToolButton:hover{border:1px solid rgb(255,107,0);}");
// Hover and checked share one background, so a checked button looks the same with and without the
// pointer over it. An alpha of 128 out of 255 is about half opaque.
const QString kVideoBarButton = QStringLiteral(
    "QPushButton{border:none;} QPushButton:hover,QPushButton:checked{background-color:rgba(255,107,0,128);}");

// Here a checked button keeps its orange border and adds a light fill: an alpha of 51 out of 255
// is 20 percent.
const QString kHeadBarButton
    = QStringLiteral("QPushButton{border:none;border-radius:6px;} QPushButton:hover{border:1px solid rgb(255,107,0);}"
                     " QPushButton:checked{background-color:rgba(255,107,0,51);border:1px solid rgb(255,107,0);}");

// Used for the head bar and also for the doodle button in the left bar, which gives both bars the
// same look.
SvgPushButton *headBarButton(QWidget *parent, const QString &name, const QString &icon, bool checkable)
{
    return formIconButton(parent, name, icon, checkable, kHeadBarButton);
}

SvgPushButton *videoBarButton(QWidget *parent, const QString &name, const QString &icon, bool checkable)
{
    return formIconButton(parent, name, icon, checkable, kVideoBarButton);
}

// A head-bar toggle that opens a folded column and closes it again; checked while open.
SvgPushButton *columnToggle(QWidget *parent, const QString &name)
{
    // No icon is set here. The page gives each toggle its own arrow and hides it during
    // construction.
    auto *button = new SvgPushButton(parent);
    button->setObjectName(name);
    button->setCheckable(true);
    button->setFixedSize(30, 30);
    button->setStyleSheet(QStringLiteral(
        "QPushButton{border:none;} QPushButton:hover,QPushButton:checked{border:1px solid rgb(255,107,0);}"));
    return button;
}

} // namespace

void MediaAnalysisForm::setupUi(QWidget *pageWidget, const FolderSettings &folders)
{
    // The icon resources are made available before the first widget is built, since the buttons
    // refer to them by path.
    ensureAnalysisPanelResources();
    ensureBrowsingResources();
    page = pageWidget;
    pageWidget->resize(1183, 764);
    // The page widget gets no layout of its own. The file column and the splitter are plain
    // children whose geometry has to be set from outside whenever the page is resized.
    leftSideWidget = buildFileColumn(pageWidget);
    splitter_main = new QSplitter(Qt::Horizontal, pageWidget);
    splitter_main->setObjectName(QStringLiteral("splitter_main"));
    // With a handle width of 0 the columns touch, and Qt still keeps a small area at the seam
    // where the mouse can grab it.
    splitter_main->setHandleWidth(0);
    splitter_main->setChildrenCollapsible(true);
    // Both columns already have the splitter as parent; the addWidget calls below fix their order,
    // main column first.
    mainWidget = buildMainColumn(splitter_main, folders);
    rightSideWidget = buildRightColumn(splitter_main, folders);
    splitter_main->addWidget(mainWidget);
    splitter_main->addWidget(rightSideWidget);
    // The bars can be filled only now, because optWidget and leftOptBar are created inside
    // buildMainColumn.
    buildHeadBar();
    buildLeftBar();
    // The three floating panels are children of the page and are created after the columns, so
    // they are stacked above them. They start hidden because a child widget otherwise appears
    // together with its parent.
    imageAdjustSetting = new ImageAdjustSetting(pageWidget);
    imageAdjustSetting->hide();
    doodleOptWidget = new DoodleOptWidget(pageWidget);
    doodleOptWidget->hide();
    toolChartSelectWidget = new ToolChartSelectWidget(pageWidget);
    toolChartSelectWidget->hide();
    // Comes last because it dereferences buttons and labels made by several of the build methods.
    // The page calls it again when the language changes.
    retranslateUi(pageWidget);
}

// Builds a strip with the add and remove buttons above a scroll area that holds the thumbnails and
// the large add button. The strip keeps a fixed height, and the scroll area takes the rest through
// its stretch of 1.
QWidget *MediaAnalysisForm::buildFileColumn(QWidget *pageWidget)
{
    auto *column = new QWidget(pageWidget);
    column->setObjectName(QStringLiteral("leftSideWidget"));
    column->setFixedWidth(166);
    auto *layout = new QVBoxLayout(column);
    layout->setObjectName(QStringLiteral("verticalLayout_5"));
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);

    listviewOptWidget = new QWidget(column);
    listviewOptWidget->setObjectName(QStringLiteral("listviewOptWidget"));
    listviewOptWidget->setAttribute(Qt::WA_StyledBackground);
    listviewOptWidget->setFixedHeight(36);
    // The selector uses the object name, so the line is drawn under this strip and not around the
    // buttons inside it. Changing the object name without the selector would remove the line.
    listviewOptWidget->setStyleSheet(
        QStringLiteral("#listviewOptWidget{border-bottom:1px solid %1;}").arg(kBorderColor));
    auto *buttons = new QHBoxLayout(listviewOptWidget);
    buttons->setSpacing(9);
    buttons->setContentsMargins(8, 0, 8, 0);
    addObjBtn = new SvgToolButton(listviewOptWidget);
    addObjBtn->setObjectName(QStringLiteral("addObjBtn"));
    addObjBtn->setStyleSheet(kHoverBorder);
    removeObjBtn = new SvgToolButton(listviewOptWidget);
    removeObjBtn->setObjectName(QStringLiteral("removeObjBtn"));
    removeObjBtn->setStyleSheet(kHoverBorder);
    buttons->addWidget(addObjBtn);
    buttons->addWidget(removeObjBtn);
    buttons->addStretch(1);
    layout->addWidget(listviewOptWidget);

    scrollArea = transparentScrollArea(column, QStringLiteral("scrollArea"));
    // Created without a parent because setWidget below takes ownership. The layout is installed
    // and filled before that call, as QScrollArea requires for the contents to show up.
    auto *contents = new QWidget;
    contents->setObjectName(QStringLiteral("scrollAreaWidgetContents"));
    contents->setStyleSheet(QStringLiteral("#scrollAreaWidgetContents{background:transparent;}"));
    auto *listLayout = new QVBoxLayout(contents);
    listLayout->setObjectName(QStringLiteral("verticalLayout_7"));
    listLayout->setSpacing(2);
    listLayout->setContentsMargins(0, 0, 0, 0);
    thumbnailListView = new AnalysisListWidget(contents);
    thumbnailListView->setObjectName(QStringLiteral("thumbnailListView"));
    thumbnailListView->setFrameShape(QFrame::NoFrame);
    listLayout->addWidget(thumbnailListView);
    widget_5 = new QWidget(contents);
    widget_5->setObjectName(QStringLiteral("widget_5"));
    auto *addLayout = new QHBoxLayout(widget_5);
    addLayout->setObjectName(QStringLiteral("horizontalLayout_7"));
    addLayout->setContentsMargins(0, 0, 0, 16);
    addItemBtn = new AddAnalysisObjBtn(widget_5);
    addItemBtn->setObjectName(QStringLiteral("addItemBtn"));
    addItemBtn->setFixedSize(140, 112);
    addItemBtn->setFocusPolicy(Qt::NoFocus);
    addLayout->addWidget(addItemBtn);
    listLayout->addWidget(widget_5);
    // The stretch at the end collects the free height, so the add button stays right below the
    // thumbnails when there are few of them.
    listLayout->addStretch(1);
    scrollArea->setWidget(contents);
    layout->addWidget(scrollArea, 1);
    return column;
}

// Stacks the head bar above a body that holds the result panels and the image column side by side.
// It also creates optWidget and leaves it empty until buildHeadBar runs.
QWidget *MediaAnalysisForm::buildMainColumn(QWidget *parent, const FolderSettings &folders)
{
    auto *column = new QWidget(parent);
    column->setObjectName(QStringLiteral("mainWidget"));
    auto *layout = new QVBoxLayout(column);
    layout->setObjectName(QStringLiteral("verticalLayout_2"));
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);

    headWidget = new QWidget(column);
    headWidget->setObjectName(QStringLiteral("headWidget"));
    headWidget->setAttribute(Qt::WA_StyledBackground);
    headWidget->setFixedHeight(36);
    headWidget->setStyleSheet(QStringLiteral("#headWidget{border-bottom:1px solid %1;}").arg(kBorderColor));
    auto *head = new QHBoxLayout(headWidget);
    head->setObjectName(QStringLiteral("horizontalLayout"));
    head->setSpacing(6);
    head->setContentsMargins(0, 0, 6, 0);
    optWidget = new QWidget(headWidget);
    optWidget->setObjectName(QStringLiteral("optWidget"));
    optWidget->setAttribute(Qt::WA_StyledBackground);
    optWidget->setStyleSheet(
        QStringLiteral("#optWidget{color:white;font-size:14px;border-left:1px solid %1;}").arg(kBorderColor));
    resultExpandBtn = columnToggle(headWidget, QStringLiteral("resultExpandBtn"));
    rightExpandBtn = columnToggle(headWidget, QStringLiteral("rightExpandBtn"));
    head->addWidget(resultExpandBtn);
    // optWidget is the one item here with a stretch, so it takes the width left by the two
    // toggles, and all of it when both are hidden.
    head->addWidget(optWidget, 8);
    head->addWidget(rightExpandBtn);
    layout->addWidget(headWidget);

    // The body has no layout, so the line and the inner splitter inside it do not follow its size
    // by themselves. The page has them arranged through its layout worker.
    bodyWidget = new QWidget(column);
    bodyWidget->setObjectName(QStringLiteral("bodyWidget"));
    line_2 = new QFrame(bodyWidget);
    line_2->setObjectName(QStringLiteral("line_2"));
    line_2->setFrameShape(QFrame::VLine);
    line_2->setStyleSheet(QStringLiteral("background-color: rgb(37, 40, 43);"));
    splitter = new QSplitter(Qt::Horizontal, bodyWidget);
    splitter->setObjectName(QStringLiteral("splitter"));
    splitter->setHandleWidth(0);

    leftWidget = new QWidget(splitter);
    leftWidget->setObjectName(QStringLiteral("leftWidget"));
    // A starting limit only; the page replaces it with 300 times the scale factor.
    leftWidget->setMaximumWidth(400);
    auto *resultLayout = new QVBoxLayout(leftWidget);
    resultLayout->setObjectName(QStringLiteral("verticalLayout_6"));
    resultLayout->setContentsMargins(0, 0, 0, 0);
    leftScrollArea = transparentScrollArea(leftWidget, QStringLiteral("leftScrollArea"));
    leftContent = new QWidget;
    leftContent->setObjectName(QStringLiteral("leftContent"));
    leftContent->setStyleSheet(QStringLiteral("#leftContent{background:transparent;}"));
    leftSideBarLayout = new QVBoxLayout(leftContent);
    leftSideBarLayout->setObjectName(QStringLiteral("leftSideBarLayout"));
    gTemperatureMarkInfo = new GTemperatureMarkInfo(leftContent);
    gTemperatureMarkInfo->setObjectName(QStringLiteral("gTemperatureMarkInfo"));
    tempToolInfo = new TemperatureMeasuringInfo(leftContent);
    tempToolInfo->setObjectName(QStringLiteral("tempToolInfo"));
    tempToolInfo->setMinimumHeight(249);
    diffToolInfo = new DiffMeasuringInfo(leftContent);
    diffToolInfo->setObjectName(QStringLiteral("diffToolInfo"));
    leftSideBarLayout->addWidget(gTemperatureMarkInfo);
    leftSideBarLayout->addWidget(tempToolInfo);
    leftSideBarLayout->addWidget(diffToolInfo);
    leftSideBarLayout->addSpacerItem(new QSpacerItem(20, 500, QSizePolicy::Minimum, QSizePolicy::Expanding));
    // Index 3 is the spacer, after the three panels at 0, 1 and 2. Adding a panel above it moves
    // the spacer to 4, and this number has to move with it, or the new item at 3 would be
    // stretched.
    leftSideBarLayout->setStretch(3, 1);
    leftScrollArea->setWidget(leftContent);
    resultLayout->addWidget(leftScrollArea);
    splitter->addWidget(leftWidget);
    splitter->addWidget(buildImageColumn(splitter, folders));
    layout->addWidget(bodyWidget, 1);
    return column;
}

// Stacks the image row, the video bar and the chart. The image row and the chart both have a
// stretch of 1, so they share the spare height when both are visible, and the image row gets all
// of it while the chart is hidden.
QWidget *MediaAnalysisForm::buildImageColumn(QWidget *parent, const FolderSettings &folders)
{
    widget = new QWidget(parent);
    widget->setObjectName(QStringLiteral("widget"));
    widget->setAttribute(Qt::WA_StyledBackground);
    widget->setStyleSheet(QStringLiteral("#widget{border-left:1px solid %1;}").arg(kBorderColor));
    auto *layout = new QVBoxLayout(widget);
    layout->setObjectName(QStringLiteral("verticalLayout_8"));
    layout->setSpacing(0);
    // The left margin of 1 leaves room for the border line, which the contents would otherwise
    // cover.
    layout->setContentsMargins(1, 0, 0, 0);

    showWidget = new QWidget(widget);
    showWidget->setObjectName(QStringLiteral("showWidget"));
    showLayout = new QHBoxLayout(showWidget);
    showLayout->setObjectName(QStringLiteral("showLayout"));
    showLayout->setSpacing(0);
    showLayout->setContentsMargins(0, 0, 0, 0);
    leftOptBar = new QWidget(showWidget);
    leftOptBar->setObjectName(QStringLiteral("leftOptBar"));
    leftOptBar->setMinimumWidth(40);
    // The engine sits between the left tool bar and the colour bar and is the one item with a
    // stretch, so a wider window enlarges the image and not the bars.
    analysisWidget = new AnalysisWidget(folders.storePaths(), showWidget);
    analysisWidget->setObjectName(QStringLiteral("analysisWidget"));
    colorBar = new FunScale(showWidget);
    colorBar->setObjectName(QStringLiteral("colorBar"));
    colorBar->setMinimumWidth(122);
    showLayout->addWidget(leftOptBar);
    showLayout->addWidget(analysisWidget, 1);
    showLayout->addWidget(colorBar);
    layout->addWidget(showWidget, 1);

    bottomOptBar = new QWidget(widget);
    bottomOptBar->setObjectName(QStringLiteral("bottomOptBar"));
    bottomOptBar->setMinimumHeight(40);
    auto *bottom = new QHBoxLayout(bottomOptBar);
    bottom->setObjectName(QStringLiteral("horizontalLayout_5"));
    bottom->setContentsMargins(0, 0, 20, 0);
    // A stretch of 0 takes no spare width while the player bar, with its stretch of 1, is visible.
    // When the player is hidden this item can still expand, which keeps the buttons at the right
    // edge.
    bottom->addStretch(0);
    playerWidget = new VPlayerWidget(bottomOptBar);
    playerWidget->setObjectName(QStringLiteral("playerWidget"));
    superOnName = new QLabel(bottomOptBar);
    superOnName->setObjectName(QStringLiteral("superOnName"));
    superOnName->setStyleSheet(QStringLiteral("color: white;"));
    superOnBtn = new Toggle(bottomOptBar);
    superOnBtn->setObjectName(QStringLiteral("superOnBtn"));
    superOnBtn->setFixedSize(48, 30);
    photoBtn = videoBarButton(bottomOptBar, QStringLiteral("photoBtn"), QStringLiteral(":/analysis/ic_photo"), true);
    // Not checkable, unlike its two neighbours, so it acts on each click and keeps no state.
    fitScreenBtn = videoBarButton(bottomOptBar, QStringLiteral("fitScreenBtn"),
                                  QStringLiteral(":/analysis/ic_fit_screen"), false);
    fullscreenBtn = videoBarButton(bottomOptBar, QStringLiteral("fullscreenBtn"),
                                   QStringLiteral(":/analysis/ic_fullscreen"), true);
    bottom->addWidget(playerWidget, 1);
    bottom->addWidget(superOnName);
    bottom->addWidget(superOnBtn);
    bottom->addWidget(photoBtn);
    bottom->addWidget(fitScreenBtn);
    bottom->addWidget(fullscreenBtn);
    layout->addWidget(bottomOptBar);

    chartWidget = new MeasuringToolChartWidget(widget);
    chartWidget->setObjectName(QStringLiteral("chartWidget"));
    layout->addWidget(chartWidget, 1);
    return widget;
}

// Stacks a title above a scroll area with the parameter, file, remark and QR code panels.
// rightContent is stored as a member because the page watches its layout requests to fit the
// column again.
QWidget *MediaAnalysisForm::buildRightColumn(QWidget *parent, const FolderSettings &folders)
{
    auto *column = new QWidget(parent);
    column->setObjectName(QStringLiteral("rightSideWidget"));
    column->setAttribute(Qt::WA_StyledBackground);
    column->setStyleSheet(QStringLiteral("#rightSideWidget{border-left:1px solid %1;}").arg(kBorderColor));
    auto *layout = new QVBoxLayout(column);
    layout->setObjectName(QStringLiteral("verticalLayout"));
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    rightTitle = new QWidget(column);
    rightTitle->setObjectName(QStringLiteral("rightTitle"));
    rightTitle->setAttribute(Qt::WA_StyledBackground);
    rightTitle->setStyleSheet(QStringLiteral("#rightTitle{border-bottom:1px solid %1;}").arg(kBorderColor));
    auto *title = new QHBoxLayout(rightTitle);
    title->setContentsMargins(0, 0, 0, 0);
    label = new QLabel(rightTitle);
    label->setObjectName(QStringLiteral("label"));
    label->setAlignment(Qt::AlignCenter);
    label->setStyleSheet(QStringLiteral("color: white;"));
    title->addWidget(label);
    layout->addWidget(rightTitle);

    auto *rightWidget = new QWidget(column);
    rightWidget->setObjectName(QStringLiteral("rightWidget"));
    auto *rightLayout = new QVBoxLayout(rightWidget);
    rightLayout->setContentsMargins(0, 0, 0, 0);
    rightScrollArea = transparentScrollArea(rightWidget, QStringLiteral("rightScrollArea"));
    rightContent = new QWidget;
    rightContent->setObjectName(QStringLiteral("rightContent"));
    rightContent->setStyleSheet(QStringLiteral("#rightContent{background:transparent;color:white;}"));
    auto *panels = new QVBoxLayout(rightContent);
    panels->setObjectName(QStringLiteral("verticalLayout_4"));
    panels->setContentsMargins(0, 0, 0, 10);
    irSetting = new IRParamSetting(rightContent);
    irSetting->setObjectName(QStringLiteral("irSetting"));
    // Sits directly below the general parameters, in the same layout. A hidden widget takes no
    // space there, so the panels below move up while this one is hidden, as it is at the start.
    toolIrSetting = new TempToolIRParamSetting(rightContent);
    toolIrSetting->setObjectName(QStringLiteral("toolIrSetting"));
    measurementFileInfo = new MeasurementFileInfo(rightContent);
    measurementFileInfo->setObjectName(QStringLiteral("measurementFileInfo"));
    remarkWidget = new RemarkSetting(folders.storePaths(), rightContent);
    remarkWidget->setObjectName(QStringLiteral("remarkWidget"));
    remarkWidget->setMinimumHeight(266);
    qrCodeWidget = new QrCodeImageShow(folders, rightContent);
    qrCodeWidget->setObjectName(QStringLiteral("qrCodeWidget"));
    panels->addWidget(irSetting);
    panels->addWidget(toolIrSetting);
    panels->addWidget(measurementFileInfo);
    panels->addWidget(remarkWidget);
    panels->addWidget(qrCodeWidget);
    // The expanding spacer takes the height left over, so the panels keep to the top when the
    // column is taller than they are.
    panels->addSpacerItem(new QSpacerItem(20, 14, QSizePolicy::Minimum, QSizePolicy::Expanding));
    rightScrollArea->setWidget(rightContent);
    rightLayout->addWidget(rightScrollArea);
    layout->addWidget(rightWidget, 1);
    return column;
}

// Creates the head bar controls as children of optWidget without placing them. Their positions
// come from the page's layout worker, so the order of creation here does not decide the order on
// screen.
void MediaAnalysisForm::buildHeadBar()
{
    saveBtn = headBarButton(optWidget, QStringLiteral("saveBtn"), QStringLiteral(":/base/ic_save"), false);
    pdfBtn = headBarButton(optWidget, QStringLiteral("pdfBtn"), QStringLiteral(":/base/ic_pdf"), false);
    mouseTrackBtn
        = headBarButton(optWidget, QStringLiteral("mouseTrackBtn"), QStringLiteral(":/analysis/ic_mouse_track"), true);
    // The separators are appended to a list, so a second call to setupUi on the same form would
    // leave ten of them instead of five.
    for (int i = 0; i < 5; ++i)
        separators.append(barSeparator(optWidget));
    toolOptWidget = new TemperatureToolOptWidget(optWidget);
    isothermModelWidget = new IsothermModelWidget(optWidget);
    otherOptWidget = new OtherOptWidget(optWidget);
    transformOptWidget = new TransformOptWidget(optWidget);
    // The two menu buttons offer in compact form what the isotherm and transform controls above
    // do, and they start hidden. The page connects both forms, so either one can be used.
    isoMenuBtn = new IsoMenuBtn(optWidget);
    isoMenuBtn->hide();
    moreTransformMenuBtn = new MoreTransformMenuBtn(optWidget);
    moreTransformMenuBtn->hide();
    colorPaletteBtn = new ColorPaletteShowBtn(optWidget);
}

// Fills leftOptBar in the same way: children are created here and placed by the page, which does
// so at construction and again after a change of scale.
void MediaAnalysisForm::buildLeftBar()
{
    markToolWidget = new MarkToolWidget(leftOptBar);
    leftBarSeparator1 = barSeparator(leftOptBar);
    imgModelWidget = new ImgModelWidget(leftOptBar);
    leftBarSeparator2 = barSeparator(leftOptBar);
    doodleBtn = headBarButton(leftOptBar, QStringLiteral("doodleBtn"), QStringLiteral(":/analysis/ic_doodle"), true);
}

// Touches texts and the one shortcut but creates nothing, so it can be repeated at any time after
// setupUi. A new control with fixed text needs its line here, or it keeps the old language after a
// switch.
void MediaAnalysisForm::retranslateUi(QWidget *pageWidget)
{
    pageWidget->setWindowTitle(tr("Form"));
    addObjBtn->setToolTip(tr("添加分析对象"));
    removeObjBtn->setToolTip(tr("移除分析对象"));
    resultExpandBtn->setToolTip(tr("展开侧栏"));
    rightExpandBtn->setToolTip(tr("展开侧栏"));
    photoBtn->setToolTip(tr("拍照"));
    fitScreenBtn->setToolTip(tr("1:1"));
    fullscreenBtn->setToolTip(tr("全屏"));
    superOnName->setText(tr("超分"));
    label->setText(tr("测温参数"));
    saveBtn->setToolTip(tr("保存"));
    pdfBtn->setToolTip(tr("PDF"));
    mouseTrackBtn->setToolTip(tr("鼠标追踪"));
    // The first argument is the translation context and the second the key, so a translation file
    // must list "V" under exactly this context. Without an entry the lookup returns "V" itself.
    // The shortcut acts like a click, so the same handlers run.
    mouseTrackBtn->setShortcut(QKeySequence(QCoreApplication::translate("鼠标追踪", "V")));
    isoMenuBtn->setToolTip(tr("等温线"));
    moreTransformMenuBtn->setToolTip(tr("更多"));
}
