/*
 * Keeps one record per measuring tool in the shared page state and passes each change on to the
 * result list, the difference rows, the histogram, the colour bar and the trend chart. New tool
 * values enter through updateToolInfoWidget(), whole-image values through setGlobalTemps().
 * Selecting, sorting and comparing read the stored records again, so the widgets hold nothing that
 * has to be asked back. The record map and the list of names are filled and emptied together: the
 * map owns the records, the list keeps the order in which tools were added.
 */
#include "analysis/mediatoolresults.h"

#include "analysis/histogramdisplaywidget.h"
#include "analysis/measuringtoolchartwidget.h"
#include "analysis/mediaanalysisstate.h"
#include "analysis/toolchartselectwidget.h"
#include "base/devicefamily.h"
#include "base/units.h"
#include "colorpalette/ui/funscale.h"
#include "measurecore/mediaanalysisrules.h"
#include "measurecore/templistitem.h"
#include "measurepanels/diffmeasuringinfo.h"
#include "measurepanels/gtemperaturemarkinfo.h"
#include "measurepanels/temperaturemeasuringinfo.h"
#include "measurepanels/temptoolirparamsetting.h"

#include <QVBoxLayout>

#include <cmath>

namespace {

// Doubles as the on/off state: histogramPanel() looks the widget up by this object name, so no
// pointer is kept that could outlive the widget.
const QString kHistogramName = QStringLiteral("histogramDisplayWidget");
// The histogram's row in the result column.
constexpr int kHistogramIndex = 3;

} // namespace

MediaToolResults::MediaToolResults(const MediaToolResultsParts &parts, MediaToolRecords &records,
                                   const MediaPageView &pageView, const MediaFileRecords &fileRecords, QObject *parent)
    : QObject(parent)
    , ui(parts)
    , state(records)
    , view(pageView)
    , files(fileRecords)
{ }

MediaToolResults::~MediaToolResults()
{
    // The records are freed through the reference, so the MediaToolRecords passed to the
    // constructor must outlive this object.
    deleteRecords();
}

void MediaToolResults::deleteRecords()
{
    // qDeleteAll() frees the records but leaves their pointers in the map, hence the clear() right
    // after it. Null entries are harmless here.
    qDeleteAll(state.mTempToolInfos);
    state.mTempToolInfos.clear();
    state.toolNames.clear();
}

// Creates the record on a tool's first result and overwrites it on later ones, then refreshes
// whatever shows it. A timestamp of -1 updates everything except the chart.
void MediaToolResults::updateToolInfoWidget(const TempToolAllInfo &info, qlonglong timestamp)
{
    const QString &name = info.toolName;
    TempToolInfo *record = nullptr;
    if (state.mTempToolInfos.contains(name)) {
        record = state.mTempToolInfos.value(name);
        // A name mapped to null is ignored, not given a new record.
        if (!record)
            return;
        record->maxTemp = info.max;
        record->minTemp = info.min;
        record->avgTemp = info.avg;
        record->points = info.tempDatas;
    } else {
        record = new TempToolInfo;
        record->name = name;
        record->maxTemp = info.max;
        record->minTemp = info.min;
        record->avgTemp = info.avg;
        record->points = info.tempDatas;
        // Map, name list and chart popup learn of a new tool together;
        // deleteTemperatureToolSuccess() takes it out of all three again.
        state.mTempToolInfos.insert(name, record);
        state.toolNames.append(name);
        ui.toolChartSelectWidget->addTool(name);
    }
    // New values can change a tool's place in a sorted list, so the list is rebuilt. Unsorted, the
    // row can be set where it stands.
    if (ui.tempToolInfo->sortType() != SortUnsorted)
        refillToolRowsSorted(ui.tempToolInfo->sortType());
    else
        ui.tempToolInfo->setItemValues(name, record->maxTemp, record->minTemp, record->avgTemp, false, false);
    if (ui.diffToolInfo->count() > 0)
        refreshDiffRows(name);
    if (HistogramDisplayWidget *histogram = histogramPanel(); histogram && name == state.selectedToolName)
        histogram->setHistogramData(*record, view.tempUnit);
    // The chart is told whether playback is paused through the last argument, whereas
    // delSendGlobalTemps() does not call it at all during playback.
    if (ui.chartWidget->isVisible() && timestamp != -1)
        ui.chartWidget->updateToolTemp(name, record->maxTemp, record->minTemp, record->avgTemp, timestamp,
                                       !view.isPlaying());
}

void MediaToolResults::appendRow(const TempToolInfo &record)
{
    ui.tempToolInfo->appendItem(record.name, record.maxTemp, record.minTemp, record.avgTemp, false, false, 0);
}

void MediaToolResults::selectCurrentRow()
{
    ui.tempToolInfo->selectByName(state.selectedToolName);
}

// Clearing the rows drops the row that was selected, so the selection is put back by name once the
// list is filled.
void MediaToolResults::refillToolRowsSorted(int sortType)
{
    ui.tempToolInfo->clearToolRows();
    for (const TempToolInfo *record : sortedToolRecords(state.mTempToolInfos, sortType)) {
        if (record)
            appendRow(*record);
    }
    selectCurrentRow();
}

void MediaToolResults::temperatureInfoSortTypeChanged(int sortType)
{
    if (sortType != SortUnsorted) {
        refillToolRowsSorted(sortType);
        return;
    }
    // The unsorted order is the order of adding, which state.toolNames keeps, so the list is
    // walked and the map serves for lookup.
    ui.tempToolInfo->clearToolRows();
    for (const QString &name : qAsConst(state.toolNames)) {
        if (const TempToolInfo *record = state.mTempToolInfos.value(name))
            appendRow(*record);
    }
    selectCurrentRow();
}

// An empty name means that nothing is selected any more. The name is stored before the record is
// looked up, so it stays selected even if no record exists yet.
void MediaToolResults::currentSelectTempTool(const QString &toolName, float ems)
{
    state.selectedToolName = toolName;
    ui.tempToolInfo->selectByName(toolName);
    if (toolName.isEmpty()) {
        clearHistogram();
        if (!std::isnan(state.gMaxTemp)) {
            // In mode 2 the colour scale follows the selection: without a tool it is given the
            // whole-image extremes in place of the tool's.
            if (ui.colorBar->isothermMode() == 2)
                emit colorScaleSeekValueChanged(2, state.gMaxTemp, state.gMinTemp);
            ui.toolIrSetting->hide();
        }
        return;
    }
    const TempToolInfo *record = state.mTempToolInfos.value(toolName);
    if (!record)
        return;
    const int devType = ui.devType();
    if (isFamilyB(devType) || isFamilyC(devType)) {
        ui.toolIrSetting->setToolName(toolName);
        ui.toolIrSetting->setEmissivity(ems);
        ui.toolIrSetting->show();
    }
    // A record whose extremes still equal the start values of the search has measured nothing, and
    // such values must not reach the colour scale.
    const bool hasValues = record->maxTemp != kMaxSearchStart && record->minTemp != kMinSearchStart;
    if (!toolName.startsWith(QLatin1String("P")) && hasValues && ui.colorBar->isothermMode() == 2)
        emit colorScaleSeekValueChanged(2, record->maxTemp, record->minTemp);
}

void MediaToolResults::deleteTemperatureToolSuccess(const QString &toolName)
{
    TempToolInfo *record = state.mTempToolInfos.value(toolName);
    // An unknown name yields null from value(), so a repeated delete ends here without touching a
    // widget.
    if (toolName.isEmpty() || !record)
        return;
    ui.tempToolInfo->removeItemByName(toolName);
    removeDiffGroupsOf(toolName);
    clearHistogram();
    state.toolNames.removeAll(toolName);
    state.mTempToolInfos.remove(toolName);
    ui.toolChartSelectWidget->removeTool(toolName);
    // Freed last, after the map has let go of the pointer, so no lookup can return a deleted
    // record.
    delete record;
}

void MediaToolResults::delClearToolSignal()
{
    ui.tempToolInfo->clearToolRows();
    ui.diffToolInfo->clearSelection();
    clearHistogram();
    state.selectedToolName.clear();
    deleteRecords();
    ui.toolChartSelectWidget->clearToolsButGlobal();
    ui.chartWidget->clearButGlobalChart();
}

// The whole-image values are stored and shown on each call. The chart gets them on top of that
// when it is visible, playback is paused and the timestamp is not -1.
void MediaToolResults::delSendGlobalTemps(double gMax, double gMin, double gCenter, double gAvg, qlonglong timestamp)
{
    setGlobalTemps(gMax, gMin, gCenter, gAvg);
    if (ui.chartWidget->isVisible() && !view.isPlaying() && timestamp != -1)
        ui.chartWidget->updateGTemp(float(gMax), float(gMin), float(gAvg), timestamp);
}

void MediaToolResults::setGlobalTemps(double gMax, double gMin, double gCenter, double gAvg)
{
    state.gMaxTemp = gMax;
    state.gMinTemp = gMin;
    state.gCenterTemp = gCenter;
    state.gAvgTemp = gAvg;
    // Formats with the current unit and the range limits of the open file, so all three texts
    // follow the same rules.
    const auto text = [this](double value) {
        return formatTemperatureText(value, view.tempUnit, files.rangeLower, files.rangeUpper);
    };
    ui.gTemperatureMarkInfo->setTemperatureTexts(text(state.gCenterTemp), text(state.gMaxTemp), text(state.gMinTemp));
    ui.tempToolInfo->updateGlobalRow(float(state.gMaxTemp), float(state.gMinTemp), float(state.gAvgTemp));
    ui.colorBar->upDataShiledMaxMinTemp(state.gMaxTemp, state.gMinTemp);
}

// Works as a toggle: a pair already in the list is removed, a new one is added. Removal is handled
// before the limit, so a full list of 16 can still be reduced, while a further new pair gets the
// tip.
void MediaToolResults::delDiffToolNames(const QString &first, const QString &second)
{
    if (ui.diffToolInfo->containsPair(first, second)) {
        if (sameToolFamily(first, second))
            removeDiffGroup(first, second);
        return;
    }
    if (ui.diffToolInfo->count() >= kMaxDiffGroups) {
        emit tipRequested(tr("对比组数已达上限"));
        return;
    }
    if (sameToolFamily(first, second))
        addDiffGroup(first, second);
}

void MediaToolResults::addDiffGroup(const QString &first, const QString &second)
{
    const TempToolInfo *a = state.mTempToolInfos.value(first);
    const TempToolInfo *b = state.mTempToolInfos.value(second);
    // Both tools need a record. If one is missing the request is dropped without a tip.
    if (!a || !b)
        return;
    const DiffValues values = diffValues(*a, *b, view.tempUnit);
    ui.diffToolInfo->appendItem(diffRowName(first, second), values.max, values.min, values.avg);
}

// The row may have been named in either order, so both names are tried: a pair added as A and B is
// also removed when asked for as B and A.
void MediaToolResults::removeDiffGroup(const QString &first, const QString &second)
{
    ui.diffToolInfo->removeItemByName(diffRowName(first, second));
    ui.diffToolInfo->removeItemByName(diffRowName(second, first));
}

void MediaToolResults::removeDiffGroupsOf(const QString &toolName)
{
    if (toolName.isEmpty())
        return;
    // Names are collected first and removed afterwards, because removing a row while walking
    // items() would change the list under the loop. The strings are copies and stay valid when
    // their row is gone.
    QStringList doomed;
    for (const TempListItem *row : ui.diffToolInfo->items()) {
        const QStringList parts = diffNameParts(row->name);
        if (parts.first() == toolName || parts.last() == toolName)
            doomed.append(row->name);
    }
    for (const QString &name : qAsConst(doomed))
        ui.diffToolInfo->removeItemByName(name);
}

void MediaToolResults::refreshDiffRows(const QString &toolName)
{
    // Values are worked out in a first pass and written in a second, so the rows are not modified
    // while they are being walked. A row with a missing record is left out and keeps its last
    // values.
    QVector<QPair<QString, DiffValues>> updates;
    for (const TempListItem *row : ui.diffToolInfo->items()) {
        const QStringList parts = diffNameParts(row->name);
        if (parts.first() != toolName && parts.last() != toolName)
            continue;
        const TempToolInfo *a = state.mTempToolInfos.value(parts.first());
        const TempToolInfo *b = parts.size() > 1 ? state.mTempToolInfos.value(parts.at(1)) : nullptr;
        if (a && b)
            updates.append({ row->name, diffValues(*a, *b, view.tempUnit) });
    }
    for (const auto &update : qAsConst(updates))
        ui.diffToolInfo->setItemValues(update.first, update.second.max, update.second.min, update.second.avg);
}

HistogramDisplayWidget *MediaToolResults::histogramPanel() const
{
    return ui.leftWidget->findChild<HistogramDisplayWidget *>(kHistogramName);
}

void MediaToolResults::clearHistogram()
{
    if (HistogramDisplayWidget *histogram = histogramPanel())
        histogram->clearHistogram();
}

void MediaToolResults::showHistogramPanel(bool on)
{
    if (!on) {
        removeHistogramPanel();
        return;
    }
    HistogramDisplayWidget *histogram = histogramPanel();
    if (!histogram) {
        histogram = new HistogramDisplayWidget(ui.leftWidget);
        histogram->setObjectName(kHistogramName);
        // The height is cut to whole pixels: a scale factor of 1.1 gives 268.4 and so 268.
        histogram->setFixedHeight(int(view.scaleFactor * 244));
    }
    ui.leftSideBarLayout->insertWidget(kHistogramIndex, histogram, 0);
    histogram->show();
    if (const TempToolInfo *record = state.mTempToolInfos.value(state.selectedToolName);
        record && !state.selectedToolName.isEmpty())
        histogram->setHistogramData(*record, view.tempUnit);
}

void MediaToolResults::removeHistogramPanel()
{
    HistogramDisplayWidget *histogram = histogramPanel();
    if (!histogram)
        return;
    ui.leftSideBarLayout->removeWidget(histogram);
    // deleteLater() leaves the widget a child of leftWidget until the event loop runs again.
    // Without its name it can no longer be found, so switching the panel on in the meantime
    // creates a new one instead of reusing the one about to go.
    histogram->setObjectName(QString());
    histogram->close();
    histogram->deleteLater();
}

void MediaToolResults::openChartSelectWidget(int posX, int posY, bool isDown)
{
    QWidget *page = ui.toolChartSelectWidget->parentWidget();
    ui.toolChartSelectWidget->setGeometry(page->rect());
    ui.toolChartSelectWidget->updateTools(state.toolNames);
    // Turns the chart position into a page position by adding the widths of the two columns to its
    // left: 10 with columns of 60 and 300 becomes 370.
    const int x = posX + ui.leftSideWidget->width() + ui.leftWidget->width();
    // With isDown the option bar's height alone is added, otherwise also the heights of the
    // display area and the bottom bar. A posY of 20 with heights 40, 500 and 50 gives 60 or 610.
    const int y = isDown ? posY + ui.optWidget->height()
                         : posY + ui.optWidget->height() + ui.showWidget->height() + ui.bottomOptBar->height();
    ui.toolChartSelectWidget->showDialog(x, y, isDown, view.scaleFactor);
}

void MediaToolResults::selectToolNamesChanged(const QMap<QString, QColor> &updateGraphToolNames,
                                              const QStringList &showNames, const QString &lastToolName)
{
    ui.chartWidget->setLastToolName(lastToolName);
    ui.chartWidget->updateGraph(updateGraphToolNames, showNames, !view.isPlaying());
    // While paused, the newly chosen curves are filled at once from the stored records, at the
    // file's last time stamp.
    if (!view.isPlaying())
        ui.chartWidget->updateTemp(&state.mTempToolInfos, float(state.gMaxTemp), float(state.gMinTemp),
                                   float(state.gAvgTemp), files.lastTimeStamp);
}
