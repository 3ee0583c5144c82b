/*
 * Runs the statistics page for a set of photos: loads them in the background, keeps their records
 * and shows them as thumbnails, table, trend chart and statistics. Changes flow one way: the
 * records give the common tool names, both give the chart series, and the views are refilled from
 * these, so an update starts at the earliest stage it touches. A load spins a nested event loop
 * under m_loading; language, scale and unit changes arriving meanwhile are flagged and applied
 * after the merge.
 */
#include "multiimg/multiimgstatisticwidget.h"

#include "base/filenamelist.h"
#include "base/units.h"
#include "colorpalette/tooldrawing.h"
#include "measurepanels/addanalysisobjbtn.h"
#include "measurepanels/list/analysislistwidget.h"
#include "measurepanels/list/analysisobjitem.h"
#include "multiimg/countinfotablewidget.h"
#include "multiimg/imginfotablewidget.h"
#include "multiimg/mimganalysisdata.h"
#include "multiimg/mimgcsvexport.h"
#include "multiimg/mimgdialogs.h"
#include "multiimg/mimghoverlistwidget.h"
#include "multiimg/mimgpdfexport.h"
#include "multiimg/mimgresources.h"
#include "multiimg/mimgseries.h"
#include "multiimg/mimgstatisticform.h"
#include "multiimg/mimgtablefill.h"
#include "multiimg/mimgthumbnailstrip.h"
#include "multiimg/mimgtrendchart.h"
#include "widgets/desktopopen.h"
#include "widgets/fontsizemanager.h"
#include "widgets/labels.h"
#include "widgets/materialscrollbar.h"
#include "widgets/svgbuttons.h"
#include "widgets/waitingbox.h"

#include <QButtonGroup>
#include <QEvent>
#include <QEventLoop>
#include <QFutureWatcher>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QResizeEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QSplitter>
#include <QThreadPool>
#include <QTimer>
#include <QtConcurrent/QtConcurrentRun>

#include <algorithm>

// m_dialogs is built from the member m_folders, so m_folders has to be declared before it. The
// form is set up before the strip, the chart and the tables, which all take widgets from it.
MultiImgStatisticWidget::MultiImgStatisticWidget(UnitSettings units, FolderSettings folders, ReportSettings report,
                                                 QWidget *parent)
    : QWidget(parent)
    , m_units(units)
    , m_folders(folders)
    , m_report(report)
    , m_form(std::make_unique<MImgStatisticForm>())
    , m_dialogs(std::make_unique<MImgModalDialogs>(m_folders))
{
    setObjectName(QStringLiteral("mimgcountPage"));
    m_form->setupUi(this);
    // A font 20 pixels high means scale 1; one 25 pixels high gives 1.25.
    m_scaleFactor = fontMetrics().height() / 20.0;
    ensureMultiImgResources();
    m_form->applyIcons();
    m_form->applyScale(float(m_scaleFactor));
    applyScaleLayout();
    m_thumbnails = std::make_unique<MImgThumbnailStrip>(*m_form->thumbnailListView);
    initChart();
    initTables();
    m_form->thumbnailListView->setIndexVisible(true);

    m_displayGroup = new QButtonGroup(this);
    // The button ids are the display choices themselves: displayChanged stores the clicked id as
    // it is, and readFileClicked looks up a saved choice by id.
    m_displayGroup->addButton(m_form->maxTRB, MImgShowMaximum);
    m_displayGroup->addButton(m_form->minTRB, MImgShowMinimum);
    m_displayGroup->addButton(m_form->avgTRB, MImgShowAverage);
    m_form->rightScrollArea->setVerticalScrollBar(new MaterialScrollBar(m_form->rightScrollArea, 8));
    m_form->rightScrollArea->setHorizontalScrollBar(new MaterialScrollBar(m_form->rightScrollArea, 8));

    connect(m_form->addObjBtn, &QAbstractButton::clicked, this, &MultiImgStatisticWidget::addAnalysisObjItem);
    connect(m_form->addItemBtn, &QAbstractButton::clicked, this, &MultiImgStatisticWidget::addAnalysisObjItem);
    connect(m_form->removeObjBtn, &QAbstractButton::clicked, this, &MultiImgStatisticWidget::delAnalysisObjItem);
    connect(m_form->saveBtn, &QAbstractButton::clicked, this, &MultiImgStatisticWidget::saveFileClicked);
    connect(m_form->toSaveBtn, &QAbstractButton::clicked, this, &MultiImgStatisticWidget::toSaveFileClicked);
    connect(m_form->readFileBtn, &QAbstractButton::clicked, this, &MultiImgStatisticWidget::readFileClicked);
    connect(m_form->excelBtn, &QAbstractButton::clicked, this, &MultiImgStatisticWidget::execlCliked);
    m_pdfExport = new MImgPdfExport({ m_report, m_units, m_folders }, this);
    connect(m_form->pdfBtn, &QAbstractButton::clicked, this, &MultiImgStatisticWidget::exportPdfClicked);
    connect(m_pdfExport, &MImgPdfExport::showTip, this, &MultiImgStatisticWidget::showTip);
    connect(m_pdfExport, &MImgPdfExport::showTipAndView, this, &MultiImgStatisticWidget::showTipAndView);
    connect(m_form->startTimeBtn, &QAbstractButton::clicked, this, &MultiImgStatisticWidget::setStartTimeClicked);
    connect(m_form->endTimeBtn, &QAbstractButton::clicked, this, &MultiImgStatisticWidget::setEndTimeClicked);
    connect(m_displayGroup, &QButtonGroup::idClicked, this, &MultiImgStatisticWidget::displayChanged);
    connect(m_form->countTableView, &CountInfoTableWidget::rowCheckStateChange, this,
            &MultiImgStatisticWidget::delRowCheckStateChange);
    connect(m_form->rightExpandBtn, &QAbstractButton::clicked, this, [this] { setSidePanelExpanded(true); });
    connect(m_form->splitter, &QSplitter::splitterMoved, this, &MultiImgStatisticWidget::splitterMoved);

    m_tempUnit = tempUnitFromSymbol(m_units.tempUnit());
    m_form->chartLabel->setText(tempUnitSymbol(m_tempUnit));
    setImageTableColumnWidths();
    // setSidePanelExpanded opens the panel to its maximum width, so that width has to be set
    // first.
    setRightPanelWidth();
    setSidePanelExpanded(true);
}

// Waits for a running load, so that none works on after the page is gone; an empty future returns
// at once.
MultiImgStatisticWidget::~MultiImgStatisticWidget()
{
    m_loadTask.waitForFinished();
}

void MultiImgStatisticWidget::initChart()
{
    m_chart = new MImgTrendChart(this, m_form->mainLayout);
    connect(m_chart, &MImgTrendChart::photoHovered, this, &MultiImgStatisticWidget::posChanged);
}

void MultiImgStatisticWidget::applyScaleLayout()
{
    m_form->applyScaleLayout(float(m_scaleFactor));
}

void MultiImgStatisticWidget::setSidePanelExpanded(bool expand)
{
    m_form->rightExpandBtn->setVisible(!expand);
    // The panel opens to its maximum width and the chart takes the rest: a larger size for the panel
    // would leave the splitter a band that neither of them fills.
    const int panel = expand ? m_form->rightWidget->maximumWidth() : 0;
    // A splitter 1600 wide and a panel of 310 give 1290 and 310. A splitter narrower than the
    // panel gives the chart 0, not a negative size.
    m_form->splitter->setSizes({ std::max(0, m_form->splitter->width() - panel), panel });
}

// Keeps the expand button in step with drags: it shows only while the panel has no width. Index 1
// is the handle between the chart side and the panel.
void MultiImgStatisticWidget::splitterMoved(int, int index)
{
    if (index != 1)
        return;
    const bool open = m_form->rightWidget->width() > 0;
    // isHidden tells the button's own state; isVisible would also be false while the page itself
    // is not shown.
    if (open && !m_form->rightExpandBtn->isHidden())
        m_form->rightExpandBtn->hide();
    else if (!open && m_form->rightExpandBtn->isHidden())
        m_form->rightExpandBtn->show();
}

void MultiImgStatisticWidget::resizeEvent(QResizeEvent *event)
{
    // At full width the open panel is laid out again for the new width: opened while the page had
    // no size yet, it would leave the chart nothing.
    const bool closed = !m_form->rightExpandBtn->isHidden();
    // The splitter width is read when the timer fires, after this resize has been handled. With
    // the page as context, a pending call is dropped if the page is destroyed first.
    if (event->size().width() >= 1920)
        QTimer::singleShot(100, this, [this] { setSidePanelExpanded(true); });
    else if (event->size().width() < 1920 && !closed)
        QTimer::singleShot(100, this, [this] { setSidePanelExpanded(false); });
    QWidget::resizeEvent(event);
}

// The table row serves as the graph number, so table and chart must be filled from the same series
// in the same order, as refreshChart does.
void MultiImgStatisticWidget::delRowCheckStateChange(int row, bool checked)
{
    m_chart->setSeriesVisible(row, checked);
}

// Photo numbers count from 1 and rows from 0: photo 5 selects row 4. Table and strip can share the
// row because both are filled from m_imageRecords.
void MultiImgStatisticWidget::posChanged(int pos)
{
    ImgInfoTableWidget *table = m_form->imgTableWidget;
    AnalysisListWidget *list = m_form->thumbnailListView;
    if (pos == -1) {
        table->clearSelection();
        list->clearSelection();
        return;
    }
    const int row = pos - 1;
    table->selectRow(row);
    table->verticalScrollBar()->setValue(row);
    list->selectRow(row);
    list->verticalScrollBar()->setValue(row);
}

void MultiImgStatisticWidget::initTables()
{
    ImgInfoTableWidget *image = m_form->imgTableWidget;
    image->setHeaders(imageTableHeaders());
    image->setShowGrid(false);
    image->horizontalHeader()->setHighlightSections(false);
    image->verticalHeader()->hide();
    image->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    image->setSelectionBehavior(QAbstractItemView::SelectRows);
    // posChanged sets the scroll bar to a row number, which brings up that row only while
    // scrolling counts rows and not pixels.
    image->setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    image->setHorizontalScrollMode(QAbstractItemView::ScrollPerItem);
    image->horizontalHeader()->setDefaultSectionSize(72);
    image->horizontalHeader()->setStretchLastSection(true);
    image->setEditTriggers(QAbstractItemView::NoEditTriggers);

    CountInfoTableWidget *count = m_form->countTableView;
    count->setHeaders(countTableHeaders());
    count->verticalHeader()->hide();
    count->verticalHeader()->setMinimumSectionSize(26);
    count->setEditTriggers(QAbstractItemView::NoEditTriggers);
}

QStringList MultiImgStatisticWidget::imageTableHeaders() const
{
    return { tr("编号"), tr("名称"), tr("日期"), tr("时间"), tr("最高温"), tr("最低温"), tr("中心温") };
}

QStringList MultiImgStatisticWidget::countTableHeaders() const
{
    return { tr("选择"), tr("名称"), tr("最大值"), tr("最小值"), tr("平均值") };
}

QStringList MultiImgStatisticWidget::baseSeriesNames() const
{
    return { tr("最高温"), tr("最低温"), tr("中心温") };
}

// A null pointer is ignored, because m_dialogs is used elsewhere without a check.
void MultiImgStatisticWidget::setDialogs(std::unique_ptr<MImgDialogs> dialogs)
{
    if (dialogs)
        m_dialogs = std::move(dialogs);
}

// Returns only after the photos are merged, yet events are still handled meanwhile. A call that
// arrives during a load is dropped, not queued.
void MultiImgStatisticWidget::loadFiles(const QStringList &paths)
{
    if (m_loading)
        return;
    m_loading = true;
    QPointer<MultiImgStatisticWidget> self(this);
    auto *box = new WaitingBox(this, 0, 0);
    box->show();
    // QtConcurrent copies the arguments, so the task works on a snapshot of the loaded paths and
    // the thumbnail size.
    m_loadTask = QtConcurrent::run(QThreadPool::globalInstance(), &MImgImageLoader::loadFilesTask, paths, m_loadedPaths,
                                   m_form->thumbnailListView->thumbnailSize());
    // Events are handled while the task runs; the wait ends when it finishes.
    QEventLoop loop;
    QFutureWatcher<MImgLoadResult> watcher;
    // Connected before setFuture, so the end of the task is not missed. The watcher signals
    // through the event loop, so a task that ends between the check and exec still quits the loop.
    connect(&watcher, &QFutureWatcherBase::finished, &loop, &QEventLoop::quit);
    watcher.setFuture(m_loadTask);
    if (!m_loadTask.isFinished())
        loop.exec();
    // An event handled in the loop may have destroyed the page; no member may be touched then.
    if (!self)
        return;
    box->close();
    mergeLoad(m_loadTask.result());
    m_loadTask = QFuture<MImgLoadResult>();
    // Cleared before the pending refreshes, since updateTempUnit would otherwise only set its flag
    // again.
    m_loading = false;
    runPendingRefreshes();
}

// Adds to the records already held. Thumbnails go in before the strip is refilled, so these photos
// are not decoded again, and names and series are rebuilt before the table and the chart read
// them.
void MultiImgStatisticWidget::mergeLoad(const MImgLoadResult &result)
{
    for (const MImgImageRecord &record : result.records) {
        // A photo that comes back with the same path and time replaces its record.
        m_imageRecords.insert(MImgImageKey(record.path, record.time), record);
        m_loadedPaths.insert(record.path);
    }
    m_thumbnails->addThumbnails(result.thumbnails);
    updateCommonToolNames();
    buildChartSeries();
    refreshThumbnailList();
    refreshImageTable();
    refreshChart();
    if (!result.unreadable.isEmpty())
        emit showTip(textWithFileNames(tr("此文件不能分析"), result.unreadable));
}

// Several changes of one kind during a load leave a single flag, so each kind runs once, with the
// values that hold by then.
void MultiImgStatisticWidget::runPendingRefreshes()
{
    const int pending = m_pendingRefreshes;
    m_pendingRefreshes = 0;
    if (pending & PendingLanguage)
        applyLanguage();
    if (pending & PendingDpi)
        applyDpi();
    if (pending & PendingUnit)
        updateTempUnit();
}

// Has to run before buildChartSeries and refreshImageTable, which both read m_commonToolNames.
void MultiImgStatisticWidget::updateCommonToolNames()
{
    m_commonToolNames = ::commonToolNames(m_imageRecords);
}

void MultiImgStatisticWidget::buildChartSeries()
{
    // The leading :: is needed to reach the free function, which the member of the same name hides
    // here.
    m_chartSeries
        = ::buildChartSeries(m_imageRecords, m_commonToolNames, m_displayChoice, m_tempUnit, baseSeriesNames());
}

void MultiImgStatisticWidget::refreshImageTable()
{
    fillImageTable(*m_form->imgTableWidget, imageTableHeaders(), m_imageRecords, m_commonToolNames, m_displayChoice,
                   m_tempUnit);
    setImageTableColumnWidths();
    if (m_imageRecords.isEmpty()) {
        m_form->imgNumValue->clear();
        m_form->firstPTimeValue->clear();
        m_form->tailPTimeValue->clear();
        // Empty button texts make setTrimmedTime return at once, as there is no range to trim.
        m_form->startTimeBtn->setText(QString());
        m_form->endTimeBtn->setText(QString());
        return;
    }
    // Relies on the records being in time order, as do the trims in setTrimmedTime.
    const QDateTime first = m_imageRecords.first().time;
    const QDateTime last = m_imageRecords.last().time;
    m_form->imgNumValue->setText(QString::number(m_imageRecords.size()));
    m_form->firstPTimeValue->setText(first.toString(kMImgTimeFormat));
    m_form->tailPTimeValue->setText(last.toString(kMImgTimeFormat));
    // The chosen range is kept in the button texts between refreshes, so the old text goes in to
    // work out the new one.
    m_form->startTimeBtn->setText(coveringStartText(m_form->startTimeBtn->text(), first));
    m_form->endTimeBtn->setText(coveringEndText(m_form->endTimeBtn->text(), last));
}

// Widths of the fixed columns from the page font; the tool columns keep the default.
void MultiImgStatisticWidget::setImageTableColumnWidths()
{
    const QFontMetrics metrics(font());
    const auto widthOf = [&](const QString &text) { return metrics.boundingRect(text).width() + 30; };
    ImgInfoTableWidget *table = m_form->imgTableWidget;
    table->horizontalHeader()->setDefaultSectionSize(widthOf(tr("最高温")));
    table->verticalHeader()->setDefaultSectionSize(metrics.boundingRect(tr("最高温")).height());
    const QString texts[] = { QStringLiteral("IMGyyyyMMddhhmmss.jpg"),
                              QStringLiteral("yyyy/MM/dd"),
                              QStringLiteral("HH:mm:ss"),
                              tr("最高温"),
                              tr("最低温"),
                              tr("中心温") };
    // Column 1 takes texts[0] and column 6 texts[5]; column 0 keeps the default width. The second
    // bound skips columns the table does not have.
    for (int column = 1; column <= 6 && column < table->model()->columnCount(); ++column)
        table->setColumnWidth(column, widthOf(texts[column - 1]));
}

// The statistics table at the page's scale, its panel no wider than the names and the value columns need.
void MultiImgStatisticWidget::setRightPanelWidth()
{
    CountInfoTableWidget *table = m_form->countTableView;
    table->setScale(float(m_scaleFactor));
    table->verticalHeader()->setDefaultSectionSize(labelTextSize(QStringLiteral("00.00")).height());
    // A name 50 wide and fixed columns of 250 allow 50 + 250 + 10 = 310. Only the limit is set
    // here; setSidePanelExpanded turns it into the actual width.
    m_form->rightWidget->setMaximumWidth(labelTextSize(tr("中心温")).width() + table->fixedColumnsWidth() + 10);
}

void MultiImgStatisticWidget::refreshThumbnailList()
{
    m_thumbnails->refresh(m_imageRecords);
}

void MultiImgStatisticWidget::refreshChart()
{
    m_chart->refresh(m_chartSeries, m_imageRecords.size(), m_tempUnit);
    fillCountTable(*m_form->countTableView, m_chartSeries, m_tempUnit);
    // Cleared after the fill, so that no series rows remain when there are no photos.
    if (m_imageRecords.isEmpty())
        m_form->countTableView->clear();
}

// For callers that have already taken the photos out of the strip: the steps run in order of
// dependence and leave the thumbnails alone.
void MultiImgStatisticWidget::refreshAfterChange()
{
    updateCommonToolNames();
    buildChartSeries();
    refreshImageTable();
    refreshChart();
}

void MultiImgStatisticWidget::addAnalysisObjItem()
{
    const QStringList paths = m_dialogs->pickPhotoPaths(this);
    if (!paths.isEmpty())
        loadFiles(paths);
}

// Takes the photo of the first selected thumbnail out of the loaded paths, the records and the
// strip. The three must agree, since files are saved from the paths and the views are built from
// the records.
void MultiImgStatisticWidget::delAnalysisObjItem()
{
    const QList<AnalysisObjItem *> selected = m_form->thumbnailListView->selectedItems();
    if (selected.isEmpty() || !selected.first())
        return;
    // A copy, because the row it comes from is removed below while the path is still in use.
    const QString path = selected.first()->path;
    m_loadedPaths.remove(path);
    for (auto it = m_imageRecords.begin(); it != m_imageRecords.end(); ++it) {
        if (it->path == path) {
            // erase invalidates the iterator, so the loop has to end here.
            m_imageRecords.erase(it);
            break;
        }
    }
    // The common names depend on the whole set of records, so a removal can change them too.
    updateCommonToolNames();
    m_thumbnails->removePath(path);
    buildChartSeries();
    refreshImageTable();
    refreshChart();
}

QString MultiImgStatisticWidget::configFileFilter() const
{
    return tr("配置文件") + QStringLiteral("(*.json)");
}

// Stores the paths and not the records, as readFileClicked loads the photos again. A failed write
// is reported here, so callers add only the success message.
bool MultiImgStatisticWidget::saveConfigFile(const QString &path)
{
    MImgAnalysisData config;
    config.setNote(m_form->messMedackV->toPlainText());
    config.setFilePaths(m_loadedPaths.values());
    config.setStatisticalType(m_displayChoice);
    if (writeMImgAnalysisFile(path, config))
        return true;
    emit showTip(tr("无法打开指定路径") + QStringLiteral("!"));
    return false;
}

// With a file name shown the current file is overwritten; else the name is asked for and becomes
// the current file, even when the write failed.
void MultiImgStatisticWidget::saveFileClicked()
{
    if (m_imageRecords.isEmpty()) {
        emit showTip(tr("无分析图片") + QStringLiteral("!"));
        return;
    }
    // The shown name tells whether there is a current file and m_configPath where it lies, so the
    // two have to be set together.
    if (!m_form->fileNameValue->text().isEmpty()) {
        if (saveConfigFile(m_configPath))
            emit showTip(tr("保存成功"));
        return;
    }
    const QString path = m_dialogs->saveFileName(this, tr("保存"), m_folders.mImgDir(), configFileFilter());
    if (path.isEmpty())
        return;
    const bool saved = saveConfigFile(path);
    // For dir/line.json this shows line.json; without a slash lastIndexOf gives -1 and the whole
    // path is shown.
    m_form->fileNameValue->setText(path.mid(path.lastIndexOf(QLatin1Char('/')) + 1));
    m_configPath = path;
    if (saved)
        emit showTip(tr("保存成功"));
}

// The current file stays the current one.
void MultiImgStatisticWidget::toSaveFileClicked()
{
    if (m_imageRecords.isEmpty()) {
        emit showTip(tr("无分析图片，无法保存") + QStringLiteral("!"));
        return;
    }
    const QString path = m_dialogs->saveFileName(this, tr("另存为"), m_folders.albumDir(), configFileFilter());
    if (!path.isEmpty() && saveConfigFile(path))
        emit showTip(tr("保存成功"));
}

// Nothing is cleared until the file has been read, so a file that fails leaves the page as it was.
// The call is refused during a load, because loadFiles would drop the paths after the page had
// been emptied.
void MultiImgStatisticWidget::readFileClicked()
{
    if (m_loading)
        return;
    const QString path = m_dialogs->openFileName(this, tr("打开"), m_folders.albumDir(), configFileFilter());
    if (path.isEmpty())
        return;
    MImgAnalysisData config;
    const MImgAnalysisFileRead read = readMImgAnalysisFile(path, config);
    if (read == MImgAnalysisFileRead::Unopenable)
        return;
    if (read == MImgAnalysisFileRead::Invalid) {
        emit showTip(tr("打开失败") + QStringLiteral("!"));
        return;
    }
    m_form->fileNameValue->clear();
    m_form->firstPTimeValue->clear();
    m_form->tailPTimeValue->clear();
    m_form->messMedackV->clear();
    // A choice that names no display button falls back to the maximum.
    const int choice = config.statisticalType();
    m_displayChoice = m_displayGroup->button(choice) ? choice : MImgShowMaximum;
    // setChecked does not emit idClicked, so the choice is stored directly. It has to stand before
    // loadFiles, whose merge builds the series with it.
    m_displayGroup->button(m_displayChoice)->setChecked(true);
    // Leftover paths would be handed to the loader as already loaded, and leftover records would
    // mix with those of the file.
    m_loadedPaths.clear();
    m_imageRecords.clear();
    loadFiles(config.filePaths());
    m_form->fileNameValue->setText(path.mid(path.lastIndexOf(QLatin1Char('/')) + 1));
    m_form->messMedackV->setPlainText(config.note());
    m_configPath = path;
}

// The image table as shown; the untitled last column has no cells.
void MultiImgStatisticWidget::execlCliked()
{
    const QString start = m_folders.albumDir() + QStringLiteral("/") + tr("多图统计") + QStringLiteral("_")
        + QDate::currentDate().toString(QStringLiteral("yyyyMMdd"));
    const QString path = m_dialogs->saveFileName(this, tr("导出"), start, QStringLiteral("(*.CSV)"));
    if (path.isEmpty())
        return;
    // The titles are the two lists that refreshImageTable fills the table from, in the same order,
    // so they match the exported columns.
    if (!writeMImgCsvFile(path, imageTableHeaders() + m_commonToolNames, m_form->imgTableWidget->rows())) {
        emit showTip(tr("文件占用，请关闭后重新导出"));
        return;
    }
    openOnDesktop(this, path);
}

// The choice changes neither the photos nor their common names, so the work starts at the series.
void MultiImgStatisticWidget::displayChanged(int id)
{
    m_displayChoice = id;
    buildChartSeries();
    refreshImageTable();
    refreshChart();
}

void MultiImgStatisticWidget::exportPdfClicked()
{
    m_pdfExport->run(m_scaleFactor, m_chartSeries, m_form->messMedackV->toPlainText(), m_imageRecords);
}

void MultiImgStatisticWidget::setStartTimeClicked()
{
    setTrimmedTime(true);
}

void MultiImgStatisticWidget::setEndTimeClicked()
{
    setTrimmedTime(false);
}

// A trim removes photos for good; widening the range again brings none back.
void MultiImgStatisticWidget::setTrimmedTime(bool start)
{
    QPushButton *button = start ? m_form->startTimeBtn : m_form->endTimeBtn;
    // The texts are empty while there are no photos, so there is no range to start from.
    if (button->text().isEmpty())
        return;
    const QDateTime from = QDateTime::fromString(m_form->startTimeBtn->text(), kMImgTimeFormat);
    const QDateTime to = QDateTime::fromString(m_form->endTimeBtn->text(), kMImgTimeFormat);
    const QDateTime chosen = m_dialogs->pickDateTime(this, m_scaleFactor, start ? from : to);
    if (!chosen.isValid())
        return;
    // secsTo is negative when its argument is the earlier time, so a start after the end is
    // refused from either button; equal times pass.
    if (start ? chosen.secsTo(to) < 0 : from.secsTo(chosen) < 0) {
        emit showTip(tr("开始时间不能大于结束时间") + QStringLiteral("!"));
        return;
    }
    // Set before refreshAfterChange, because refreshImageTable reads the button texts.
    button->setText(chosen.toString(kMImgTimeFormat));
    int removed = 0;
    if (start) {
        removed = startTrimCount(m_imageRecords, chosen);
        // The strip has its rows in record order, so its first row belongs to the record just
        // erased, and takeFirst returns the path to forget.
        for (int i = 0; i < removed; ++i) {
            m_imageRecords.erase(m_imageRecords.begin());
            m_loadedPaths.remove(m_thumbnails->takeFirst());
        }
    } else {
        // With 10 records and 7 to keep, 3 are taken from the end, one by one, in both the records
        // and the strip.
        removed = m_imageRecords.size() - endTrimKeepCount(m_imageRecords, chosen);
        for (int i = 0; i < removed; ++i) {
            m_imageRecords.erase(std::prev(m_imageRecords.end()));
            m_loadedPaths.remove(m_thumbnails->takeLast());
        }
    }
    if (removed > 0)
        refreshAfterChange();
}

void MultiImgStatisticWidget::updateTempUnit()
{
    // m_tempUnit stays unchanged until the merge is done. The later call reads m_units again, so
    // the latest unit counts.
    if (m_loading) {
        m_pendingRefreshes |= PendingUnit;
        return;
    }
    const int unit = tempUnitFromSymbol(m_units.tempUnit());
    if (unit == m_tempUnit)
        return;
    m_tempUnit = unit;
    buildChartSeries();
    refreshImageTable();
    refreshChart();
    m_form->chartLabel->setText(tempUnitSymbol(m_tempUnit));
}

// Both values are stored at once even during a load, so the last pair counts. Applying them waits,
// because the running loader was given the old thumbnail size and remake has to follow the merge
// of its thumbnails.
void MultiImgStatisticWidget::dpiToChangedUI(float targetDpi, int fontSize)
{
    m_scaleFactor = targetDpi;
    m_fontPixelSize = fontSize;
    if (m_loading) {
        m_pendingRefreshes |= PendingDpi;
        return;
    }
    applyDpi();
}

// The font, the scaled head bar and strip; the thumbnails are made again at the new size with the
// same photos in the same order and no selection.
void MultiImgStatisticWidget::applyDpi()
{
    // The page font comes first, as the steps below copy font() or measure with it. A size of 0 or
    // less leaves it alone.
    if (m_fontPixelSize > 0)
        setPixelFontSize(this, m_fontPixelSize);
    for (QWidget *widget : m_form->dpiFontWidgets())
        widget->setFont(font());
    m_chart->hoverList()->setFont(font());
    m_form->applyScale(float(m_scaleFactor));
    applyScaleLayout();
    m_thumbnails->remake(m_imageRecords);
    m_chart->setFont(font());
    m_form->countTableView->setTableFont(font());
    m_form->imgTableWidget->setTableFont(font());
    // Measures texts, so it has to follow the font changes above.
    refitTexts();
    renameBaseRows();
}

// Sizes that follow the texts: the hover list's name column, the labels, both tables' headers.
void MultiImgStatisticWidget::refitTexts()
{
    m_chart->hoverList()->setItemSize(labelTextSize(tr("中心温")));
    for (DpiLabel *label :
         { m_form->maxTName, m_form->minTName, m_form->avgTName, m_form->fileNameName, m_form->fileNameValue,
           m_form->imgNumName, m_form->imgNumValue, m_form->firstPTimeName, m_form->firstPTimeValue,
           m_form->tailPTimeName, m_form->tailPTimeValue, m_form->messMedackN })
        label->adjustSizeToText();
    m_form->imgTableWidget->setHeaders(imageTableHeaders());
    setImageTableColumnWidths();
    m_form->countTableView->setHeaders(countTableHeaders());
    setRightPanelWidth();
}

// The base series take the first three rows, in the order of baseSeriesNames. A table with fewer
// rows, such as one emptied for want of photos, is left alone.
void MultiImgStatisticWidget::renameBaseRows()
{
    const QStringList names = baseSeriesNames();
    if (m_form->countTableView->count() > 2) {
        for (int i = 0; i < 3; ++i)
            m_form->countTableView->setRowName(i, names.at(i));
    }
}

// During a load the change is only flagged, and loadFiles applies it after the merge. The base
// class gets the event in either case.
void MultiImgStatisticWidget::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        if (m_loading)
            m_pendingRefreshes |= PendingLanguage;
        else
            applyLanguage();
    }
    QWidget::changeEvent(event);
}

// The base names are held in the table, in the graphs and in m_chartSeries, so each is renamed.
// This is done in place because refreshChart would build new graphs, which start out visible even
// where the user had hidden a series.
void MultiImgStatisticWidget::applyLanguage()
{
    m_form->retranslateUi();
    refitTexts();
    renameBaseRows();
    const QStringList names = baseSeriesNames();
    if (m_chart->graphs().size() > 2) {
        for (int i = 0; i < 3; ++i)
            m_chart->renameGraph(i, names.at(i));
    }
    // exportPdfClicked hands over m_chartSeries, which would otherwise keep the names of the
    // former language.
    if (m_chartSeries.size() > 2) {
        for (int i = 0; i < 3; ++i)
            m_chartSeries[i].name = names.at(i);
    }
}
