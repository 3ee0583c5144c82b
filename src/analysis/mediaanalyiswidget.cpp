/*
 * Acts as the hub of the analysis page: it builds the form, hands parts of it to five worker
 * objects and wires widgets, workers and engine together. A user action typically enters a page
 * slot, which passes it to one worker; where a worker answers with a signal, the page emits it
 * again for the engine or for whoever uses the page. Engine results travel the other way, through
 * page slots into the tool results or the opened files. Scale factor, units, play state and the
 * last whole-image temperatures sit in one state object. The form has to exist before the workers,
 * and the workers before anything is connected.
 */
#include "analysis/mediaanalyiswidget.h"

#include "albumparts/qrcodeimageshow.h"
#include "analysis/analysiswidget.h"
#include "analysis/doodleoptwidget.h"
#include "analysis/measurementfileinfo.h"
#include "analysis/measuringtoolchartwidget.h"
#include "analysis/mediaanalysisform.h"
#include "analysis/mediaanalysisformparts.h"
#include "analysis/mediaexports.h"
#include "analysis/medialayout.h"
#include "analysis/mediaopenedfiles.h"
#include "analysis/mediatoolbar.h"
#include "analysis/mediatoolresults.h"
#include "analysis/toolchartselectwidget.h"
#include "base/units.h"
#include "colorpalette/ui/colorpaletteshowbtn.h"
#include "colorpalette/ui/funscale.h"
#include "graphics/graphicsview.h"
#include "measurecore/templistitem.h"
#include "measurepanels/addanalysisobjbtn.h"
#include "measurepanels/diffmeasuringinfo.h"
#include "measurepanels/gtemperaturemarkinfo.h"
#include "measurepanels/imageadjustsetting.h"
#include "measurepanels/imgmodelwidget.h"
#include "measurepanels/irparamsetting.h"
#include "measurepanels/isothermmodelwidget.h"
#include "measurepanels/list/analysislistwidget.h"
#include "measurepanels/list/analysisobjitem.h"
#include "measurepanels/marktoolwidget.h"
#include "measurepanels/otheroptwidget.h"
#include "measurepanels/temperaturemeasuringinfo.h"
#include "measurepanels/temperaturetooloptwidget.h"
#include "measurepanels/temptoolirparamsetting.h"
#include "measurepanels/transformoptwidget.h"
#include "media/ui/remarksetting.h"
#include "media/ui/vplayerwidget.h"
#include "widgets/fontsizemanager.h"
#include "widgets/materialscrollbar.h"
#include "widgets/svgbuttons.h"
#include "widgets/switches.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QResizeEvent>
#include <QScrollArea>
#include <QSplitter>

// Delegates to the constructor below with the standard seams, built from the folder settings, so
// both ways of creating the page run the same set-up.
MediaAnalyisWidget::MediaAnalyisWidget(const MediaPageSettings &settings, QWidget *parent)
    : MediaAnalyisWidget(settings, MediaAnalysisSeams::standard(settings.folders), parent)
{ }

// Members are initialised in the order of the class declaration, so ui and state exist before a
// worker is made from them. The worker pointers stay null until the body fills them, which means
// that a slot relaying to a worker may run only after that point.
MediaAnalyisWidget::MediaAnalyisWidget(const MediaPageSettings &settings, MediaAnalysisSeams pageSeams, QWidget *parent)
    : QWidget(parent)
    , m_settings(settings)
    , ui(std::make_unique<MediaAnalysisForm>())
    , seams(std::move(pageSeams))
{
    setObjectName(QStringLiteral("mediaAnalysisPage"));
    // The form is built first because the parts functions below take their widgets from it. The
    // engine then gets its image and folder settings before a file can be opened.
    ui->setupUi(this, settings.folders);
    ui->analysisWidget->setImageSettings(settings.image);
    ui->analysisWidget->imageView()->setFolderSettings(settings.folders);
    m_results = std::make_unique<MediaToolResults>(toolResultsParts(*ui), state, state, state);
    MediaOpenedFilesParts filesParts = openedFilesParts(*ui);
    // The opened files read the tool records through this callback, so they see what m_results
    // holds at the moment of the call rather than a list taken now. m_results is declared before
    // m_files and so is destroyed after it, which keeps the callback usable for as long as m_files
    // lives.
    filesParts.toolRecords = [this]() -> const MediaToolRecords & { return m_results->records(); };
    m_files = std::make_unique<MediaOpenedFiles>(filesParts, settings.folders, settings.image, state, state, seams);
    m_exports = std::make_unique<MediaExports>(exportsParts(*ui), settings.folders, state, seams);
    m_toolBar = std::make_unique<MediaToolBar>(toolBarParts(*ui), state, state, seams);
    // The layout asks the tool bar for the position of the image adjustment panel through this
    // function, so m_toolBar has to be created first. As the last member declared, m_layout is
    // also the first one destroyed, before the tool bar it refers to.
    m_layout = std::make_unique<MediaPageLayout>(pageLayoutParts(*ui), state,
                                                 [this] { return m_toolBar->imageAdjustPosition(); });
    construct();
}

// Tears down in three steps: cut the signals that lead into the page, delete the child widgets,
// then let the members go in reverse order of declaration. The workers outlive the widgets, so
// their destructors must not touch a widget. ui owns the struct of pointers, not the widgets
// behind them.
MediaAnalyisWidget::~MediaAnalyisWidget()
{
    // These two engine signals end in slots that write state.playState or call m_results. They are
    // cut by name ahead of the sweep over the children below.
    disconnect(ui->analysisWidget, &AnalysisWidget::playStateChanged, this, &MediaAnalyisWidget::playStateChanged);
    disconnect(ui->analysisWidget, &AnalysisWidget::currentSelectTempTool, this,
               &MediaAnalyisWidget::currentSelectTempTool);
    // The widgets go first, while the panels they report to are still whole; nothing reaches the page.
    for (QObject *child : findChildren<QObject *>())
        child->disconnect(this);
    // Direct children are enough, because a widget deletes its own children; a list with the
    // nested ones as well would delete them twice.
    qDeleteAll(findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly));
}

AnalysisWidget *MediaAnalyisWidget::analysisWidget() const
{
    return ui->analysisWidget;
}

void MediaAnalyisWidget::construct()
{
    // A font height of 20 pixels counts as scale 1.0, so a height of 25 gives 1.25. The sizes
    // below depend on this factor, which is why it is stored first; later changes arrive through
    // dpiToChangedUI.
    state.scaleFactor = fontMetrics().height() / 20.0;
    // Replaces the fixed limit of 400 set by the form. At a factor of 1.25 the result column may
    // grow to 375 pixels.
    ui->leftWidget->setMaximumWidth(int(state.scaleFactor * 300));
    m_layout->applyListScale();
    // The cast drops the fraction: at a factor of 1.25, 11.25 becomes 11. The spacing is stored
    // before applySizes runs, as in dpiToChangedUI.
    state.spacing = int(state.scaleFactor * 9);
    m_layout->applySizes();
    ui->addObjBtn->setIconName(QStringLiteral(":/base/ic_add_obj"), 8);
    ui->removeObjBtn->setIconName(QStringLiteral(":/base/ic_rem_obj"), 8);
    ui->resultExpandBtn->setIconName(QStringLiteral(":/base/ic_leftexpand"), 8);
    ui->resultExpandBtn->hide();
    ui->rightExpandBtn->setIconName(QStringLiteral(":/base/ic_rightexpand"), 8);
    ui->rightExpandBtn->hide();
    // eventFilter acts on resizes of optWidget and leftWidget and on layout requests of
    // rightContent. A widget not registered here never reaches those branches.
    ui->optWidget->installEventFilter(this);
    ui->leftWidget->installEventFilter(this);
    ui->rightContent->installEventFilter(this);
    m_layout->placeHeadBar();
    m_layout->placeLeftBar();
    ui->doodleOptWidget->hide();
    // The form leaves the chart visible, so the page has to start it hidden here.
    ui->chartWidget->hide();
    fitPanelLabels();

    connect(ui->addItemBtn, &QPushButton::clicked, this, &MediaAnalyisWidget::addAnalyObjItem);
    connect(ui->thumbnailListView, &AnalysisListWidget::itemDoubleClicked, this,
            &MediaAnalyisWidget::thumbnailListViewAnalysisClicked);
    for (QScrollArea *area : { ui->leftScrollArea, ui->rightScrollArea }) {
        // The scroll area takes ownership of the new bar and deletes the one it had. The
        // horizontal bar comes from the same constructor call and is therefore turned explicitly.
        area->setVerticalScrollBar(new MaterialScrollBar(area, 8));
        auto *horizontal = new MaterialScrollBar(area, 8);
        horizontal->setOrientation(Qt::Horizontal);
        area->setHorizontalScrollBar(horizontal);
    }
    // scaleWidth is read after the factor is set, so that the width belongs to the new scale. The
    // fixed width then overrides the minimum of 122 given by the form.
    ui->colorBar->setDpiScale(state.scaleFactor);
    ui->colorBar->setFixedWidth(ui->colorBar->scaleWidth());
    // The button is checkable, so clicked carries its new state: true opens the result column,
    // false folds it. The height is read at the time of the click because the page may have been
    // resized since it was built.
    connect(ui->resultExpandBtn, &QPushButton::clicked, this,
            [this](bool open) { m_layout->showResultPanel(open, height()); });
    connect(ui->rightExpandBtn, &QPushButton::clicked, this,
            [this](bool open) { m_layout->showRightPanel(open, height()); });
    // Dragging the splitter changes the columns without resizing the page, so resizeEvent does not
    // run and the body has to be laid out from here.
    connect(ui->splitter_main, &QSplitter::splitterMoved, this,
            [this](int, int index) { m_layout->layoutBody(index, height()); });
    ui->chartWidget->dpiToChangedUI(state.scaleFactor);

    ui->superOnBtn->setUncheckedTrackColor(QColor(71, 72, 74));
    ui->superOnBtn->hide();
    ui->superOnName->hide();
    // The page starts without an open file, so the panels start disabled. This runs before the
    // connections are made, so changes to the widgets cannot set off the handlers wired below.
    setPanelsEnabled(false);

    // Qt calls the receivers of a signal in the order in which they were connected. Moving a
    // connection within or between these three methods can therefore change which receiver acts
    // first.
    connectControls();
    connectEngine();
    connectChart();
    // Puts the whole-image readings into their empty state by sending kNaN for all four
    // temperatures. The timestamp is -1, as in applyUnitSettings, since these values do not come
    // from a frame.
    delSendGlobalTemps(MediaAnalysisState::kNaN, MediaAnalysisState::kNaN, MediaAnalysisState::kNaN,
                       MediaAnalysisState::kNaN, -1);
    ui->toolIrSetting->hide();
}

// Fits labels and icons to the fonts the panels have at the time of the call, so new fonts must be
// set first. It runs once during construction and again from applyFonts.
void MediaAnalyisWidget::fitPanelLabels()
{
    ui->gTemperatureMarkInfo->adjustLabelSizes();
    ui->tempToolInfo->relayoutForFont();
    ui->irSetting->adjustLabelSizes();
    ui->toolIrSetting->adjustLabelSize();
    ui->measurementFileInfo->adjustLabelSizes();
    ui->qrCodeWidget->adjustIconSize();
}

// Connections 5 to 38 of the page's table, in its order.
void MediaAnalyisWidget::connectControls()
{
    MediaAnalysisForm &f = *ui;
    AnalysisWidget *engine = f.analysisWidget;
    // A doodle choice makes a round trip: the page slot passes it to the tool bar, whose own
    // doodleOptChange is relayed by the page signal to the engine. The tool bar can thus act
    // before the engine hears of it. Temperature tools and custom palettes take the same kind of
    // path.
    connect(f.doodleOptWidget, &DoodleOptWidget::doodleOptChange, this, &MediaAnalyisWidget::delDoodleOptChange);
    connect(f.doodleBtn, &QPushButton::clicked, this, &MediaAnalyisWidget::deldoodleBtnClicked);
    connect(f.otherOptWidget, &OtherOptWidget::changeOtherOptBtnCheckState, this,
            &MediaAnalyisWidget::delChangeOtherOptBtnCheckState);
    // The button in the list header and the large one under the thumbnails share this slot, so
    // both add files in the same way.
    connect(f.addObjBtn, &QToolButton::clicked, this, &MediaAnalyisWidget::addAnalyObjItem);
    connect(f.removeObjBtn, &QToolButton::clicked, this, &MediaAnalyisWidget::remAnalyObjItem);
    connect(f.colorPaletteBtn, &ColorPaletteShowBtn::colorPaletteIdChanged, f.colorBar,
            &FunScale::delColorPaletteIdChanged);
    connect(f.colorPaletteBtn, &ColorPaletteShowBtn::requsetEditCustomColorPalette, this,
            &MediaAnalyisWidget::delRequsetEditCustomColorPalette);
    // The palette signal has three receivers, called in this order: the colour bar, the tool bar
    // and, further down, the engine.
    connect(f.colorPaletteBtn, &ColorPaletteShowBtn::colorPaletteIdChanged, this,
            [this](int id) { m_toolBar->colorPaletteChosen(id); });
    connect(f.isothermModelWidget, &IsothermModelWidget::isothermModelChanged, f.colorBar,
            &FunScale::changeIsothermMode);
    // The isotherm buttons and the compact menu both drive the colour bar, and each sets the
    // checked button of the other. The setters must not emit isothermModelChanged again for a mode
    // that is already set, or the two would keep calling each other.
    connect(f.isoMenuBtn, &IsoMenuBtn::isothermModelChanged, f.colorBar, &FunScale::changeIsothermMode);
    connect(f.isoMenuBtn, &IsoMenuBtn::isothermModelChanged, f.isothermModelWidget,
            &IsothermModelWidget::setIsothermModelBtnChecked);
    connect(f.isothermModelWidget, &IsothermModelWidget::isothermModelChanged, f.isoMenuBtn,
            &IsoMenuBtn::setIsothermModelBtnChecked);
    // Limits that come from the tool results enter the colour bar here through the page signal.
    // Limits that the colour bar reports itself go straight to the engine by a separate connection
    // below.
    connect(this, &MediaAnalyisWidget::colorScaleSeekValueChanged, f.colorBar, &FunScale::setScaleSeekValue);
    connect(f.toolOptWidget, &TemperatureToolOptWidget::temperatureToolOpt, this,
            &MediaAnalyisWidget::delTemperatureToolOpt);
    connect(f.imgModelWidget, &ImgModelWidget::imgModelChange, engine, &AnalysisWidget::imgModelChange);
    connect(this, &MediaAnalyisWidget::temperatureToolOpt, engine, &AnalysisWidget::temperatureToolOpt);
    // The tool bar handles the click before the engine switches tracking, because its connection
    // is made first.
    connect(f.mouseTrackBtn, &QPushButton::clicked, this,
            [this](bool checked) { m_toolBar->mouseTrackClicked(checked); });
    connect(f.mouseTrackBtn, &QPushButton::clicked, engine, &AnalysisWidget::mouseTrackingOpenStateChange);
    connect(f.markToolWidget, &MarkToolWidget::sendMarkOpenState, engine, &AnalysisWidget::delSendMarkOpenState);
    connect(f.transformOptWidget, &TransformOptWidget::transformTypeChanged, engine,
            &AnalysisWidget::transformTypeChanged);
    // The transform buttons and the menu feed the same engine slot, so a transform works alike
    // from either control.
    connect(f.moreTransformMenuBtn, &MoreTransformMenuBtn::transformTypeChanged, engine,
            &AnalysisWidget::transformTypeChanged);
    connect(f.imageAdjustSetting, &ImageAdjustSetting::brightnessValueChanged, engine,
            &AnalysisWidget::brightnessValueChanged);
    connect(f.imageAdjustSetting, &ImageAdjustSetting::ratioValueChanged, engine, &AnalysisWidget::ratioValueChanged);
    connect(f.imageAdjustSetting, &ImageAdjustSetting::toCloseSetting, this, [this] { m_toolBar->closeImageAdjust(); });
    connect(this, &MediaAnalyisWidget::doodleOptChange, engine, &AnalysisWidget::delDoodleOptChange);
    connect(f.irSetting, &IRParamSetting::irSettingParamValueChanged, engine,
            &AnalysisWidget::delIrSettingParamValueChanged);
    connect(f.colorBar, &FunScale::flipColorPaletteStateChanged, engine, &AnalysisWidget::flipColorPaletteStateChanged);
    connect(f.colorBar, &FunScale::colorScaleSeekValueChanged, engine, &AnalysisWidget::colorScaleSeekValueChanged);
    connect(f.colorPaletteBtn, &ColorPaletteShowBtn::colorPaletteIdChanged, engine,
            &AnalysisWidget::delColorPaletteIdChanged);
    connect(this, &MediaAnalyisWidget::customColorPaletteImgChange, engine,
            &AnalysisWidget::customColorPaletteImgChange);
    connect(f.toolIrSetting, &TempToolIRParamSetting::toolEmsParamValueChanged, engine,
            &AnalysisWidget::toolEmsParamValueChanged);
    connect(engine, &AnalysisWidget::clearTemperatureToolCheckState, f.toolOptWidget,
            &TemperatureToolOptWidget::clearTemperatureToolCheckState);
}

// Connections 39 to 65 of the page's table, in its order.
void MediaAnalyisWidget::connectEngine()
{
    MediaAnalysisForm &f = *ui;
    AnalysisWidget *engine = f.analysisWidget;
    connect(engine, &AnalysisWidget::updateToolInfoWidget, this, &MediaAnalyisWidget::updateToolInfoWidget);
    connect(engine, &AnalysisWidget::currentSelectTempTool, this, &MediaAnalyisWidget::currentSelectTempTool);
    // sendTip here and the engine's showTip below both end in the page's showTip, so one event
    // must use just one of them or its message appears twice.
    connect(engine, &AnalysisWidget::sendTip, this, &MediaAnalyisWidget::showTip);
    connect(engine, &AnalysisWidget::sendDiffToolNames, this, &MediaAnalyisWidget::delDiffToolNames);
    connect(engine, &AnalysisWidget::deleteTemperatureToolSuccess, this,
            &MediaAnalyisWidget::deleteTemperatureToolSuccess);
    connect(engine, &AnalysisWidget::clearToolSignal, this, &MediaAnalyisWidget::delClearToolSignal);
    connect(engine, &AnalysisWidget::sendGlobalTemps, this, &MediaAnalyisWidget::delSendGlobalTemps);
    connect(engine, &AnalysisWidget::sendIsoMaxMinTemp, this, &MediaAnalyisWidget::delSendIsoMaxMinTemp);
    connect(engine, &AnalysisWidget::exitFullScreenSignal, this, &MediaAnalyisWidget::delExitFullScreenSignal);
    connect(engine, &AnalysisWidget::durationChanged, f.playerWidget, &VPlayerWidget::durationChanged);
    connect(engine, &AnalysisWidget::positionChanged, f.playerWidget, &VPlayerWidget::positionChanged);
    // The player bar hears of a new play state before the page stores it in state.playState,
    // because this connection is made first. Code that the player bar runs in response still finds
    // the old value there.
    connect(engine, &AnalysisWidget::playStateChanged, f.playerWidget, &VPlayerWidget::playStateChanged);
    connect(engine, &AnalysisWidget::toUpdateUi, this, &MediaAnalyisWidget::toUpdateUi);
    connect(engine, &AnalysisWidget::playStateChanged, this, &MediaAnalyisWidget::playStateChanged);
    connect(engine, &AnalysisWidget::showTip, this, &MediaAnalyisWidget::showTip);
    connect(engine, &AnalysisWidget::toUpdateImgThumbnail, this, &MediaAnalyisWidget::delUpdateImgThumbnail);
    connect(engine, &AnalysisWidget::toAddModifyDir, this, &MediaAnalyisWidget::toAddModifyDir);
    connect(engine, &AnalysisWidget::toSelectExportKtrTemp, this, &MediaAnalyisWidget::toSelectExportKtrTemp);
    // This is the return path of the player bar: the engine reports duration, position and play
    // state to it, and it sends seek, start, play and pause back.
    connect(f.playerWidget, &VPlayerWidget::seek, engine, &AnalysisWidget::videoseek);
    connect(f.playerWidget, &VPlayerWidget::sendStartPlay, engine, &AnalysisWidget::sendStartPlay);
    connect(f.playerWidget, &VPlayerWidget::play, engine, &AnalysisWidget::viodplay);
    connect(f.playerWidget, &VPlayerWidget::pause, engine, &AnalysisWidget::videopause);
    connect(f.remarkWidget, &RemarkSetting::recordFinish, engine, &AnalysisWidget::saveVoiceRecordPath);
    connect(f.fitScreenBtn, &QPushButton::clicked, engine, &AnalysisWidget::delFitScreen);
    connect(f.superOnBtn, &Toggle::clicked, engine, &AnalysisWidget::setIsOpenSuper);
    connect(f.tempToolInfo, &TemperatureMeasuringInfo::temperatureInfoSortTypeChanged, this,
            &MediaAnalyisWidget::temperatureInfoSortTypeChanged);
    // A click in the result list selects the tool of the same name in the engine, so names have to
    // match between the two. A null item is ignored. The page is the context object, so the sweep
    // in the destructor removes this connection as well.
    connect(f.tempToolInfo, &TemperatureMeasuringInfo::itemClicked, this, [engine](TempListItem *item) {
        if (item)
            engine->selectToolByName(item->name);
    });
}

// Connections 66 to 77 of the page's table, in its order, and the panels' relays to the page and to each other.
void MediaAnalyisWidget::connectChart()
{
    MediaAnalysisForm &f = *ui;
    connect(f.toolChartSelectWidget, &ToolChartSelectWidget::addGraphToChart, f.chartWidget,
            &MeasuringToolChartWidget::addGraphToChart);
    connect(f.toolChartSelectWidget, &ToolChartSelectWidget::removeGraphToChart, f.chartWidget,
            &MeasuringToolChartWidget::removeGraphToChart);
    connect(f.toolChartSelectWidget, &ToolChartSelectWidget::selectToolNamesChanged, this,
            [this](const QMap<QString, QColor> &colors, const QStringList &shown, const QString &last) {
                // Passes on the colours by tool name, the names shown and the last one chosen, so
                // that the tool results know the selection while the chart gets its graphs
                // directly from the two connections above.
                m_results->selectToolNamesChanged(colors, shown, last);
            });
    connect(f.chartWidget, &MeasuringToolChartWidget::openChartSelectWidget, this,
            [this](int x, int y, bool isDown) { m_results->openChartSelectWidget(x, y, isDown); });
    connect(f.chartWidget, &MeasuringToolChartWidget::extendFullScreen, this,
            &MediaAnalyisWidget::delExtendChartFullScreen);
    connect(f.chartWidget, &MeasuringToolChartWidget::showTip, this, &MediaAnalyisWidget::showTip);
    connect(f.pdfBtn, &QPushButton::clicked, this, &MediaAnalyisWidget::delPdfExport);
    connect(f.saveBtn, &QPushButton::clicked, this, &MediaAnalyisWidget::delSave);
    connect(f.fullscreenBtn, &QPushButton::clicked, this, &MediaAnalyisWidget::delFullScreen);
    connect(f.photoBtn, &QPushButton::clicked, this, &MediaAnalyisWidget::delPhoto);
    connect(f.qrCodeWidget, &QrCodeImageShow::exportFailed, this, [this] { emit showTip(tr("导出失败")); });
    // The false is the isAdd argument of showTipAndView, so the receiver can tell this file from
    // one that has been added.
    connect(f.qrCodeWidget, &QrCodeImageShow::exported, this,
            [this](const QString &path) { emit showTipAndView(tr("导出成功"), path, false); });
    connect(f.remarkWidget, &RemarkSetting::showTip, this, &MediaAnalyisWidget::showTip);
    connect(f.chartWidget, &MeasuringToolChartWidget::toExportChartExcel, this,
            &MediaAnalyisWidget::handleExportChartExcel);

    connect(m_results.get(), &MediaToolResults::colorScaleSeekValueChanged, this,
            &MediaAnalyisWidget::colorScaleSeekValueChanged);
    connect(m_results.get(), &MediaToolResults::tipRequested, this, &MediaAnalyisWidget::showTip);
    connect(m_files.get(), &MediaOpenedFiles::tipRequested, this, &MediaAnalyisWidget::showTip);
    connect(m_exports.get(), &MediaExports::tipRequested, this, &MediaAnalyisWidget::showTip);
    connect(m_toolBar.get(), &MediaToolBar::tipRequested, this, &MediaAnalyisWidget::showTip);
    // Runs from worker to worker without a page slot. The tool bar knows nothing of the tool
    // results; the connection made here is the link between them.
    connect(m_toolBar.get(), &MediaToolBar::histogramToggled, m_results.get(), &MediaToolResults::showHistogramPanel);
    connect(m_files.get(), &MediaOpenedFiles::toUpdateImgThumbnail, this, &MediaAnalyisWidget::toUpdateImgThumbnail);
    // The opened files can read the tool records but have no pointer for changing the results, so
    // clearing them, removing the histogram and setting whole-image temperatures are asked for by
    // signal.
    connect(m_files.get(), &MediaOpenedFiles::histogramRemovalRequested, m_results.get(),
            &MediaToolResults::removeHistogramPanel);
    connect(m_files.get(), &MediaOpenedFiles::toolResultsCleared, m_results.get(),
            &MediaToolResults::delClearToolSignal);
    connect(m_files.get(), &MediaOpenedFiles::wholeImageTempsChanged, m_results.get(),
            &MediaToolResults::setGlobalTemps);
    connect(m_exports.get(), &MediaExports::openPdf, this, &MediaAnalyisWidget::openPdf);
    connect(m_exports.get(), &MediaExports::exportExcel, this, &MediaAnalyisWidget::exportExcel);
    connect(m_exports.get(), &MediaExports::toGetTempInfo, this, &MediaAnalyisWidget::toGetTempInfo);
    // Closes the round trips begun in connectControls: the page signals emitted here are the ones
    // already connected to the engine there.
    connect(m_toolBar.get(), &MediaToolBar::temperatureToolOpt, this, &MediaAnalyisWidget::temperatureToolOpt);
    connect(m_toolBar.get(), &MediaToolBar::doodleOptChange, this, &MediaAnalyisWidget::doodleOptChange);
    connect(m_toolBar.get(), &MediaToolBar::customColorPaletteImgChange, this,
            &MediaAnalyisWidget::customColorPaletteImgChange);
}

// Returns whether the path was added. Thumbnail filling is requested in either case and once per
// call, so code that adds many paths should call m_files directly and request it once at the end,
// as dpiToChangedUI does.
bool MediaAnalyisWidget::addAnalysisItem(const QString &path)
{
    const bool added = m_files->addAnalysisItem(path);
    m_files->fillThumbnailsSoon();
    return added;
}

void MediaAnalyisWidget::openAnalysisFile(const QString &path, float scale)
{
    m_files->openAnalysisFile(path, scale);
}

void MediaAnalyisWidget::setPanelsEnabled(bool enabled)
{
    m_files->setPanelsEnabled(enabled);
}

void MediaAnalyisWidget::delAnalysis(const QString &filePath)
{
    m_files->delAnalysis(filePath);
}

void MediaAnalyisWidget::delAnalysiss(const QStringList &filePaths)
{
    m_files->delAnalysiss(filePaths);
}

void MediaAnalyisWidget::addAnalyObjItem()
{
    m_files->addAnalyObjItem();
}

void MediaAnalyisWidget::remAnalyObjItem()
{
    m_files->remAnalyObjItem();
}

void MediaAnalyisWidget::thumbnailListViewAnalysisClicked(AnalysisObjItem *item)
{
    // The copied string holds its own reference to the text, so the path stays valid even if the
    // list drops the item while the file is being opened.
    if (item)
        m_files->openAnalysisFile(QString(item->path), item->scale);
}

// Leaves the frame index unused. The details are read from the engine at the moment of the signal,
// so they belong to what the engine holds then, paired with the timestamp passed in.
void MediaAnalyisWidget::toUpdateUi(int, qlonglong timeStamp)
{
    m_files->applyFrameInfo(ui->analysisWidget->analysisImgInfo(), timeStamp);
}

// The declaration calls this parameter state. Using that name here would hide the member, and the
// assignment would no longer compile.
void MediaAnalyisWidget::playStateChanged(int playState)
{
    state.playState = playState;
}

void MediaAnalyisWidget::delUpdateImgThumbnail(const QString &filepath, const QImage &img)
{
    m_files->delUpdateImgThumbnail(filepath, img);
}

void MediaAnalyisWidget::updateToolInfoWidget(const TempToolAllInfo &tempToolInfo, qlonglong timestamp)
{
    m_results->updateToolInfoWidget(tempToolInfo, timestamp);
}

void MediaAnalyisWidget::temperatureInfoSortTypeChanged(int sortType)
{
    m_results->temperatureInfoSortTypeChanged(sortType);
}

void MediaAnalyisWidget::currentSelectTempTool(const QString &toolName, float ems)
{
    m_results->currentSelectTempTool(toolName, ems);
}

void MediaAnalyisWidget::deleteTemperatureToolSuccess(const QString &toolName)
{
    m_results->deleteTemperatureToolSuccess(toolName);
}

void MediaAnalyisWidget::delClearToolSignal()
{
    m_results->delClearToolSignal();
}

void MediaAnalyisWidget::delDiffToolNames(const QString &diffNameA, const QString &diffNameB)
{
    m_results->delDiffToolNames(diffNameA, diffNameB);
}

// Serves three callers: the engine's signal, the reset at the end of construction and the refresh
// after a change of unit. Values from the opened files bypass it and go to setGlobalTemps.
void MediaAnalyisWidget::delSendGlobalTemps(double gMaxTemp, double gMinTemp, double gCenterTemp, double gAvgTemp,
                                            qlonglong timestamp)
{
    m_results->delSendGlobalTemps(gMaxTemp, gMinTemp, gCenterTemp, gAvgTemp, timestamp);
}

// Unlike its neighbours, this slot updates the colour bar directly and leaves the tool results
// out.
void MediaAnalyisWidget::delSendIsoMaxMinTemp(double maxIsoTemp, double minIsoTemp)
{
    ui->colorBar->upDataColorScaleTempMaxMinValue(maxIsoTemp, minIsoTemp, false);
}

void MediaAnalyisWidget::delSave()
{
    m_exports->delSave();
}

void MediaAnalyisWidget::delPhoto()
{
    m_exports->delPhoto();
}

void MediaAnalyisWidget::delPdfExport()
{
    m_exports->delPdfExport();
}

void MediaAnalyisWidget::setPdfSelectTemplateType(int newPdfSelectTemplateType)
{
    m_exports->setPdfSelectTemplateType(newPdfSelectTemplateType);
}

void MediaAnalyisWidget::handleExportChartExcel(const QStringList &exportToolNames)
{
    m_exports->handleExportChartExcel(exportToolNames);
}

// Takes no argument, so the checked state sent by the button is dropped and the request is always
// to enter full screen. Leaving it is handled by delExitFullScreenSignal, which the engine
// triggers.
void MediaAnalyisWidget::delFullScreen()
{
    m_exports->setFullScreen(true);
}

void MediaAnalyisWidget::delExitFullScreenSignal()
{
    m_exports->setFullScreen(false);
}

void MediaAnalyisWidget::toSelectExportKtrTemp()
{
    m_exports->toSelectExportKtrTemp();
}

void MediaAnalyisWidget::delTemperatureToolOpt(int optId)
{
    m_toolBar->delTemperatureToolOpt(optId);
}

void MediaAnalyisWidget::deldoodleBtnClicked(bool isCheck)
{
    m_toolBar->deldoodleBtnClicked(isCheck);
}

void MediaAnalyisWidget::delDoodleOptChange(int optId)
{
    m_toolBar->delDoodleOptChange(optId);
}

void MediaAnalyisWidget::delChangeOtherOptBtnCheckState(int btnType, bool isCheck)
{
    m_toolBar->delChangeOtherOptBtnCheckState(btnType, isCheck);
}

void MediaAnalyisWidget::delExtendChartFullScreen(bool on)
{
    m_toolBar->delExtendChartFullScreen(on);
}

void MediaAnalyisWidget::delRequsetEditCustomColorPalette(int customColorPaletteId, const QString &customColorName)
{
    m_toolBar->delRequsetEditCustomColorPalette(customColorPaletteId, customColorName);
}

void MediaAnalyisWidget::repositionSideBarButton()
{
    m_layout->repositionSideBarButton();
}

// Compares the configured units with those in state and reworks the panels just for a real change,
// so calling it again with the same settings does not clear the chart.
void MediaAnalyisWidget::applyUnitSettings()
{
    const int unit = tempUnitFromSymbol(m_settings.units.tempUnit());
    const int dist = distanceUnitFromName(m_settings.units.distanceUnit());
    if (unit != state.tempUnit) {
        // The new unit is stored before the widgets are updated, so code that reads state during
        // these calls finds it. The selection and the curves go before the chart changes unit, so
        // no curve drawn in the old unit remains.
        state.tempUnit = unit;
        ui->toolChartSelectWidget->resetSelection();
        ui->chartWidget->clearAll();
        ui->chartWidget->setTempUnit(unit);
        ui->tempToolInfo->setTemperatureUnit(unit);
        ui->diffToolInfo->setTemperatureUnit(unit);
        ui->irSetting->setTemperatureUnit(unit);
        ui->colorBar->setTempUnit(unit);
        ui->analysisWidget->setTempUnitType(unit);
        // The last known temperatures are sent through again so that the display follows the new
        // unit without waiting for another frame.
        delSendGlobalTemps(state.gMaxTemp, state.gMinTemp, state.gCenterTemp, state.gAvgTemp, -1);
        m_files->updateGearText();
    }
    // The time text, edge and twb settings have no earlier value in state to compare with, so they
    // are passed on at each call.
    ui->analysisWidget->setTimeTextVisible(m_settings.image.dateTimeMark());
    if (dist != state.distanceUnit) {
        state.distanceUnit = dist;
        ui->irSetting->setDistanceUnit(dist);
    }
    ui->analysisWidget->setIrEdgeAndTwb(m_settings.image.irEdge(), m_settings.image.twb());
}

// Sets the fonts first and measures afterwards, because the fitting calls depend on the font
// already in place. The chart scale comes from state, so dpiToChangedUI stores the new factor
// before calling this.
void MediaAnalyisWidget::applyFonts(const QFont &font)
{
    ui->analysisWidget->applyFont(font);
    ui->gTemperatureMarkInfo->setNewFont(font);
    ui->tempToolInfo->setNewFont(font);
    ui->tempToolInfo->relayoutForFont();
    ui->diffToolInfo->setNewFont(font);
    ui->diffToolInfo->relayoutForFont();
    ui->irSetting->setNewFont(font);
    ui->toolIrSetting->setNewFont(font);
    ui->measurementFileInfo->setNewFont(font);
    ui->qrCodeWidget->updateFont(font);
    ui->remarkWidget->updateFont(font);
    ui->imageAdjustSetting->setNewFont(font);
    fitPanelLabels();
    // fitPanelLabels does not cover the image adjustment panel, so it is fitted separately. The
    // same holds for diffToolInfo, which is laid out above.
    ui->imageAdjustSetting->adjustLabelSizes();
    ui->chartWidget->setNewFont(font);
    ui->chartWidget->dpiToChangedUI(state.scaleFactor);
}

// Despite its name, targetDpi is used as the scale factor itself: 1.5 gives a spacing of 13 and a
// result column of at most 450 pixels. The font is changed before it is read back, and the factor
// is stored before the layout calls that follow.
void MediaAnalyisWidget::dpiToChangedUI(float targetDpi, int fontSize)
{
    setPixelFontSize(this, fontSize);
    const QFont font = this->font();
    ui->label->setFont(font);
    ui->superOnName->setFont(font);
    ui->toolChartSelectWidget->setNewFont(font);
    ui->playerWidget->updateFont(font);

    state.scaleFactor = targetDpi;
    state.spacing = int(targetDpi * 9);
    ui->colorBar->setFont(font);
    ui->colorBar->setDpiScale(state.scaleFactor);
    ui->colorBar->setFixedWidth(ui->colorBar->scaleWidth());
    ui->leftWidget->setMaximumWidth(int(state.scaleFactor * 300));

    // The thumbnail rows are rebuilt for the new scale. Their paths and the current row are saved
    // before clearAll, and the list scale is applied before the rows return, so that they are
    // created under it.
    QStringList paths;
    for (const AnalysisObjItem *item : ui->thumbnailListView->items())
        paths.append(item->path);
    const int currentRow = ui->thumbnailListView->currentRow();
    ui->thumbnailListView->clearAll();
    m_layout->applyListScale();
    for (const QString &path : qAsConst(paths))
        m_files->addAnalysisItem(path);
    m_files->fillThumbnailsSoon();
    m_files->fitListHeight();
    // The value -1 means that no row was current, and then nothing is selected.
    if (currentRow != -1)
        ui->thumbnailListView->selectRow(currentRow);

    m_layout->relayout(size());
    m_layout->applySizes();
    // The palette button gets its font before the head bar is placed again, so the bar is arranged
    // with the button in its new font.
    ui->colorPaletteBtn->setBtnFont(font);
    m_layout->replaceHeadBar();
    m_layout->placeLeftBar();
    applyFonts(font);

    // Closes the histogram and the image adjustment panel, which were placed for the old scale,
    // and clears their buttons so that the checked states match.
    ui->otherOptWidget->uncheckHistogramAndAdjust();
    ui->imageAdjustSetting->hide();
    m_results->removeHistogramPanel();
}

// Needs m_layout. The resize in setupUi happens while the page is still hidden, and Qt holds the
// event back until the page is shown, by which time the constructor has finished.
void MediaAnalyisWidget::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    m_layout->relayout(event->size());
}

bool MediaAnalyisWidget::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Resize) {
        // The doodle panel floats over the page and is not in a layout, so it has to be moved when
        // the result column changes width. While hidden it is left alone.
        if (watched == ui->optWidget)
            m_layout->optWidgetResized();
        else if (watched == ui->leftWidget && ui->doodleOptWidget->isVisible())
            m_toolBar->positionDoodlePanel();
    } else if (event->type() == QEvent::LayoutRequest && watched == ui->rightContent) {
        // A layout request comes when the contents of the right column need new space, for example
        // when a panel is shown or hidden, and the page itself gets no resize then.
        m_layout->rightContentChanged(size());
    }
    // The event is observed and not consumed: the base class returns false, so the watched widget
    // still receives it.
    return QWidget::eventFilter(watched, event);
}

void MediaAnalyisWidget::changeEvent(QEvent *event)
{
    if (event->type() != QEvent::LanguageChange) {
        QWidget::changeEvent(event);
        return;
    }
    // Resets the fixed texts of the form, then lets the opened files renew the location text,
    // which retranslateUi does not set.
    ui->retranslateUi(this);
    m_files->retranslateLocation();
}
