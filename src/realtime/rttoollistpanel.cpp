/*
 * Keeps one record per measuring tool and spreads each result to the tool list, the comparison
 * rows and the chart's series popup, while whole-image figures go to the mark, the colour bar and
 * the chart. m_records owns the records; m_toolNames holds their order of arrival and m_toolOrder
 * each name's index in it, so the three must change together. Unsorted lists are updated in place,
 * sorted ones are rebuilt by a queued call. In the other direction, tool-bar presses are checked,
 * confirmed by dialogs where needed, and passed on as signals.
 */
#include "realtime/rttoollistpanel.h"

#include "base/colorpalettedb.h"
#include "base/devicefamily.h"
#include "base/units.h"
#include "colorpalette/ui/colorpalettedialog.h"
#include "colorpalette/ui/colorpaletteshowbtn.h"
#include "colorpalette/ui/custompaletteedit.h"
#include "colorpalette/ui/funscale.h"
#include "graphics/graphicsview.h"
#include "measurecore/mediaanalysisrules.h"
#include "measurecore/templistitem.h"
#include "measurepanels/analysistypes.h"
#include "measurepanels/cleartemptooltipdialog.h"
#include "measurepanels/diffmeasuringinfo.h"
#include "measurepanels/gtemperaturemarkinfo.h"
#include "measurepanels/imageadjustsetting.h"
#include "measurepanels/otheroptwidget.h"
#include "measurepanels/temperaturealarmsetting.h"
#include "measurepanels/temperaturemeasuringinfo.h"
#include "measurepanels/temperaturetooloptwidget.h"
#include "measurepanels/templistwidget.h"
#include "measurepanels/temptoolirparamsetting.h"
#include "realtime/rtanalysisview.h"
#include "realtime/rtmeasuringtoolchartwidget.h"
#include "realtime/rttoolchartselectwidget.h"
#include "widgets/mainwindowlookup.h"
#include "widgets/svgbuttons.h"

#include <QAbstractButton>
#include <QMainWindow>

#include <cmath>

namespace {

constexpr int kIsoModeTouch = 2;
constexpr int kImageAdjustGap = 38;
constexpr int kImageAdjustShift = 30;
constexpr int kImageAdjustDrop = 4;

// The range test relies on the enum values from ToolOptPoint to ToolOptCircle being consecutive;
// the smart outline lies outside and is tested by itself.
bool isDrawingTool(int optId)
{
    return (optId >= ToolOptPoint && optId <= ToolOptCircle) || optId == ToolOptSmartOutline;
}

// A figure still at its search start was never replaced by a measured value, so the record counts
// as empty.
bool hasValues(const TempToolInfo &record)
{
    return record.maxTemp != kMaxSearchStart && record.minTemp != kMinSearchStart;
}

} // namespace

// The dialogs sit behind functions so that a caller can replace them. paletteStore is not set
// here; the palette editor falls back to the shared store when it is null.
RtToolListSeams RtToolListSeams::standard()
{
    RtToolListSeams seams;
    seams.presetChoice = [](int presetNumber) {
        PresetTipDialog dialog(presetNumber, findMainWindow());
        return dialog.exec();
    };
    seams.clearToolsChoice = [] {
        ClearTempToolTipDialog dialog(findMainWindow());
        return dialog.exec();
    };
    seams.runPaletteDialog = [](ColorPaletteDialog &dialog) { return dialog.exec() == QDialog::Accepted; };
    return seams;
}

RtToolListPanel::RtToolListPanel(const RtToolListParts &parts, RtToolListSeams seams, QObject *parent)
    : QObject(parent)
    , m_ui(parts)
    , m_seams(std::move(seams))
{ }

RtToolListPanel::~RtToolListPanel()
{
    deleteRecords();
}

// The records are freed while the map still holds their pointers, then all three containers are
// emptied together. The selected name is left to the caller.
void RtToolListPanel::deleteRecords()
{
    qDeleteAll(m_records);
    m_records.clear();
    m_toolNames.clear();
    m_toolOrder.clear();
}

QStringList RtToolListPanel::diffPairs() const
{
    QStringList names;
    for (const TempListItem *row : m_ui.diffToolInfo->items())
        names.append(row->name);
    return names;
}

void RtToolListPanel::updateToolInfoWidget(const TempToolAllInfo &tempToolInfo, qlonglong)
{
    // In project mode live results are ignored, so records and rows keep their last values.
    if (m_ui.projectModeBtn->isChecked())
        return;
    const QString &name = tempToolInfo.toolName;
    TempToolInfo *record = m_records.value(name);
    const bool isNew = !record;
    if (isNew) {
        record = new TempToolInfo;
        record->name = name;
        m_records.insert(name, record);
        // The index is taken before the name is appended: with two tools present, the third gets
        // index 2, which is its place in m_toolNames.
        m_toolOrder.insert(name, m_toolNames.size());
        m_toolNames.append(name);
    } else {
        // From the previous flags: the icon of an active alarm blinks.
        record->alarmIconState = nextAlarmIcon(record->maxAlarm, record->minAlarm, record->alarmIconState);
    }
    record->maxTemp = tempToolInfo.max;
    record->minTemp = tempToolInfo.min;
    record->avgTemp = tempToolInfo.avg;
    record->points = tempToolInfo.tempDatas;
    record->maxAlarm = tempToolInfo.highAlarm;
    record->minAlarm = tempToolInfo.lowAlarm;
    // New tools are announced only after the record is filled and stored, so a slot that reads the
    // records finds real values.
    if (isNew) {
        m_ui.toolChartSelectWidget->addTool(name);
        emit toUpdateTempToolNum(m_records.size());
    }
    // A changed value can move a row in a sorted list, so the whole order is worked out again;
    // unsorted rows keep their place.
    if (m_ui.rtTempToolInfo->sortType() != SortUnsorted)
        scheduleRebuild();
    else
        updateUnsortedRow(*record);
    if (m_ui.diffToolInfo->count() > 0)
        refreshDiffRows(name);
}

void RtToolListPanel::updateUnsortedRow(const TempToolInfo &record)
{
    // Unsorted rows follow the tool-name order after the whole-image row; a lookup by name would
    // scan the list for every result.
    TempListWidget *list = m_ui.rtTempToolInfo->listWidget();
    // Index 0 is list row 1, because row 0 is the whole image. An unknown name gives -2 + 1 = -1
    // and fails the test below.
    const int row = m_toolOrder.value(record.name, -2) + 1;
    const QList<TempListItem *> rows = list->items();
    // The name is compared as well, since the list may not match the stored order at this moment;
    // the update by name then takes over.
    if (row > 0 && row < rows.size() && rows.at(row)->name == record.name)
        list->updateRow(row, record.maxTemp, record.minTemp, record.avgTemp, record.maxAlarm, record.minAlarm);
    else
        m_ui.rtTempToolInfo->setItemValues(record.name, record.maxTemp, record.minTemp, record.avgTemp, record.maxAlarm,
                                           record.minAlarm);
}

// Results arriving before the event loop runs share one rebuild: ten tools in one batch sort the
// list once, not ten times.
void RtToolListPanel::scheduleRebuild()
{
    if (m_rebuildPending)
        return;
    m_rebuildPending = true;
    QMetaObject::invokeMethod(this, &RtToolListPanel::rebuildSorted, Qt::QueuedConnection);
}

void RtToolListPanel::rebuildSorted()
{
    // The flag is cleared before the early return; otherwise a switch to unsorted would leave it
    // set and block later rebuilds.
    m_rebuildPending = false;
    // The sort type is read again because it may have changed between queueing and running.
    const int sortType = m_ui.rtTempToolInfo->sortType();
    if (sortType == SortUnsorted)
        return;
    QVector<TempListItem> rows;
    rows.reserve(m_records.size());
    for (const TempToolInfo *record : sortedToolRecords(m_records, sortType))
        rows.append({ record->name, record->maxTemp, record->minTemp, record->avgTemp, record->maxAlarm,
                      record->minAlarm, record->alarmIconState });
    m_ui.rtTempToolInfo->replaceToolRows(rows);
    // The rows have just been replaced, so the selection is put back by name.
    m_ui.rtTempToolInfo->selectByName(m_selectedToolName);
}

// Rows are appended in m_toolNames order, which the index arithmetic of updateUnsortedRow depends
// on.
void RtToolListPanel::refillUnsorted()
{
    m_ui.rtTempToolInfo->clearToolRows();
    for (const QString &name : qAsConst(m_toolNames)) {
        if (const TempToolInfo *record = m_records.value(name))
            m_ui.rtTempToolInfo->appendItem(name, record->maxTemp, record->minTemp, record->avgTemp, record->maxAlarm,
                                            record->minAlarm, record->alarmIconState);
    }
    m_ui.rtTempToolInfo->selectByName(m_selectedToolName);
}

void RtToolListPanel::temperatureInfoSortTypeChanged(int sortType)
{
    if (sortType == SortUnsorted)
        refillUnsorted();
    else
        rebuildSorted();
}

// Recomputes the comparison rows that involve toolName, or all of them when it is empty, as after
// a unit change.
void RtToolListPanel::refreshDiffRows(const QString &toolName)
{
    QVector<QPair<QString, DiffValues>> updates;
    for (const TempListItem *row : m_ui.diffToolInfo->items()) {
        QString first;
        QString second;
        if (!splitDiffName(row->name, &first, &second)
            || (!toolName.isEmpty() && first != toolName && second != toolName))
            continue;
        const TempToolInfo *a = m_records.value(first);
        const TempToolInfo *b = m_records.value(second);
        // If either tool has no record the row gets default values instead of stale ones.
        updates.append({ row->name, a && b ? diffValues(*a, *b, m_unit) : DiffValues {} });
    }
    // Values are written after the walk, so the list is not changed while its rows are being read.
    for (const auto &update : qAsConst(updates))
        m_ui.diffToolInfo->setItemValues(update.first, update.second.max, update.second.min, update.second.avg);
}

// Works as a toggle: a listed pair of one kind is removed, an unlisted one is added. Tools of
// different kinds are neither added nor removed.
void RtToolListPanel::delDiffToolNames(const QString &diffNameA, const QString &diffNameB)
{
    const bool sameKind = sameToolFamily(diffNameA, diffNameB);
    if (m_ui.diffToolInfo->containsPair(diffNameA, diffNameB)) {
        if (sameKind) {
            // The pair may be listed in either order, so both row names are tried.
            m_ui.diffToolInfo->removeItemByName(diffRowName(diffNameA, diffNameB));
            m_ui.diffToolInfo->removeItemByName(diffRowName(diffNameB, diffNameA));
        }
        return;
    }
    // The limit is tested after the removal branch, so a full list can still be reduced.
    if (m_ui.diffToolInfo->count() >= kMaxDiffGroups) {
        emit showTip(tr("对比组数已达上限"));
        return;
    }
    if (!sameKind)
        return;
    const TempToolInfo *a = m_records.value(diffNameA);
    const TempToolInfo *b = m_records.value(diffNameB);
    const DiffValues values = a && b ? diffValues(*a, *b, m_unit) : DiffValues {};
    m_ui.diffToolInfo->appendItem(diffRowName(diffNameA, diffNameB), values.max, values.min, values.avg);
}

// The names are copied first and the rows removed afterwards, because a removal changes the list
// being walked.
void RtToolListPanel::removeDiffRowsOf(const QString &toolName)
{
    QStringList doomed;
    for (const TempListItem *row : m_ui.diffToolInfo->items()) {
        const QStringList parts = diffNameParts(row->name);
        if (parts.first() == toolName || parts.last() == toolName)
            doomed.append(row->name);
    }
    for (const QString &name : qAsConst(doomed))
        m_ui.diffToolInfo->removeItemByName(name);
}

// The figures are stored even when parts of the page do not show them, so that a unit change or a
// cleared selection can use them without a new frame.
void RtToolListPanel::delSendGlobalTemps(double gMaxTemp, double gMinTemp, double gCenterTemp, double gAvgTemp)
{
    m_gMax = gMaxTemp;
    m_gMin = gMinTemp;
    m_gCenter = gCenterTemp;
    m_gAvg = gAvgTemp;
    showGlobalTexts();
    // A NaN average marks figures that must not reach the colour bar.
    if (!std::isnan(gAvgTemp))
        m_ui.rtColorBar->upDataShiledMaxMinTemp(gMaxTemp, gMinTemp);
    // The chart takes a sample only while it is visible and not frozen. It is handed the address
    // of the record map, so records must leave the map before they are freed.
    if (m_ui.chartWidget->isVisible() && !m_ui.frozenBtn->isChecked())
        m_ui.chartWidget->updateTemp(&m_records, float(gMaxTemp), float(gMinTemp), float(gAvgTemp));
}

// Serves both new figures and a unit change; it reads only stored members, so it can run at any
// time.
void RtToolListPanel::showGlobalTexts()
{
    const auto text = [this](double value) { return formatTemperatureText(value, m_unit, m_rangeLow, m_rangeHigh); };
    m_ui.rtGTempMarkInfo->setTemperatureTexts(text(m_gCenter), text(m_gMax), text(m_gMin));
    m_ui.rtTempToolInfo->updateGlobalRow(float(m_gMax), float(m_gMin), float(m_gAvg));
}

// m_unit is set first because the texts and the comparison rows below are computed from it.
void RtToolListPanel::setTemperatureUnit(int unit)
{
    m_unit = unit;
    m_ui.rtTempToolInfo->setTemperatureUnit(unit);
    m_ui.diffToolInfo->setTemperatureUnit(unit);
    m_ui.chartWidget->setTemperatureUnit(unit);
    showGlobalTexts();
    refreshDiffRows(QString());
}

void RtToolListPanel::delSendIsoMaxMinTemp(double maxIsoTemp, double minIsoTemp)
{
    m_ui.rtColorBar->upDataColorScaleTempMaxMinValue(maxIsoTemp, minIsoTemp, false);
}

// The stored limits are read by the next showGlobalTexts; the list and the colour bar receive them
// at once.
void RtToolListPanel::delToChangeRealTempRange(double minRealRangeTemp, double maxRealRangeTemp)
{
    m_rangeLow = minRealRangeTemp;
    m_rangeHigh = maxRealRangeTemp;
    m_ui.rtTempToolInfo->setDisplayRange(minRealRangeTemp, maxRealRangeTemp);
    m_ui.rtColorBar->setRangeLimits(minRealRangeTemp, maxRealRangeTemp);
}

void RtToolListPanel::delToChangeTempRange(double minRangeTemp, double maxRangeTemp)
{
    m_ui.rtColorBar->updateManualIsoMaxMinTemp(minRangeTemp, maxRangeTemp);
}

void RtToolListPanel::delTemperatureToolOpt(int optId)
{
    if (optId == ToolOptPreset1 || optId == ToolOptPreset2) {
        // The dialog result decides: 1 emits true, 0 emits false, and anything else emits nothing
        // and only unchecks the bar.
        const int choice = m_seams.presetChoice(optId == ToolOptPreset1 ? 1 : 2);
        if (choice == 0 || choice == 1)
            emit temperatureToolOpt(optId, choice == 1);
        else
            m_ui.toolOptWidget->clearTemperatureToolCheckState();
        return;
    }
    if (optId == ToolOptDelete) {
        m_ui.view->cancelToolOpt();
        // The question appears only when nothing is selected and records exist, that is, when
        // everything would go. The conditions short-circuit, so a selected tool is deleted without
        // asking.
        if (!m_selectedToolName.isEmpty() || m_records.isEmpty() || m_seams.clearToolsChoice() == 1)
            emit temperatureToolOpt(ToolOptDelete, false);
        return;
    }
    // Only tools that add a record are held to the limit; shields and compare mode pass. The bar
    // is unchecked because no operation starts.
    if (isDrawingTool(optId) && m_records.size() >= kMaxToolRecords) {
        m_ui.toolOptWidget->clearTemperatureToolCheckState();
        emit showTip(tr("测温分析数量已达上限"));
        return;
    }
    emit temperatureToolOpt(optId, false);
}

void RtToolListPanel::currentSelectTempTool(const QString &toolName, float ems)
{
    // The name is kept even if its record does not exist yet, so a later rebuild can select the
    // row.
    m_selectedToolName = toolName;
    m_ui.rtTempToolInfo->selectByName(toolName);
    if (toolName.isEmpty()) {
        m_ui.rtToolIrSetting->hide();
        // In this isotherm mode the colour scale follows the selection; with none it returns to
        // the whole image, unless that maximum is still NaN.
        if (!std::isnan(m_gMax) && m_ui.rtColorBar->isothermMode() == kIsoModeTouch)
            emit colorScaleSeekValueChanged(kIsoModeTouch, m_gMax, m_gMin);
        return;
    }
    const TempToolInfo *record = m_records.value(toolName);
    if (!record)
        return;
    // Family A gets no per-tool parameter panel, though its list selection and scale still follow.
    if (!isFamilyA(m_ui.connectedDevType())) {
        m_ui.rtToolIrSetting->setToolName(toolName);
        m_ui.rtToolIrSetting->setEmissivity(ems);
        m_ui.rtToolIrSetting->show();
    }
    // The scale is left alone for a tool without measured values and for names beginning with P.
    if (hasValues(*record) && !toolName.startsWith(QLatin1String("P"))
        && m_ui.rtColorBar->isothermMode() == kIsoModeTouch)
        emit colorScaleSeekValueChanged(kIsoModeTouch, record->maxTemp, record->minTemp);
}

void RtToolListPanel::currentSelectTempAlertInfo(const QString &toolName, const AlertDataItem &alertDataItem)
{
    // Hiding comes before the family test, so an open panel closes whatever device is connected.
    if (toolName.isEmpty()) {
        m_ui.rtToolAlertSetting->hide();
        return;
    }
    if (isFamilyA(m_ui.connectedDevType()))
        return;
    m_ui.rtToolAlertSetting->setToolName(toolName);
    m_ui.rtToolAlertSetting->setAlarmParam(alertDataItem);
    m_ui.rtToolAlertSetting->show();
}

void RtToolListPanel::deleteTemperatureToolSuccess(const QString &toolName)
{
    TempToolInfo *record = m_records.value(toolName);
    if (toolName.isEmpty() || !record)
        return;
    m_ui.rtTempToolInfo->removeItemByName(toolName);
    removeDiffRowsOf(toolName);
    m_toolNames.removeAll(toolName);
    // Later tools move up one place, so the indices are rebuilt: after deleting B from A, B, C,
    // tool C goes from index 2 to 1.
    m_toolOrder.clear();
    for (int k = 0; k < m_toolNames.size(); ++k)
        m_toolOrder.insert(m_toolNames.at(k), k);
    m_ui.toolChartSelectWidget->removeTool(toolName);
    // The record leaves the map before it is freed, so the map never holds a dangling pointer.
    m_records.remove(toolName);
    delete record;
    emit toUpdateTempToolNum(m_records.size());
}

// The selected name is cleared here because deleteRecords does not touch it. The series popup and
// the chart drop their tools but keep the whole image.
void RtToolListPanel::delClearToolSignal()
{
    m_ui.rtTempToolInfo->clearToolRows();
    m_ui.diffToolInfo->clearSelection();
    m_selectedToolName.clear();
    deleteRecords();
    m_ui.toolChartSelectWidget->clearButGlobal();
    m_ui.chartWidget->clearButGlobalChart();
    emit toUpdateTempToolNum(0);
}

void RtToolListPanel::delRequsetEditCustomColorPalette(int customColorPaletteId, const QString &customColorName)
{
    ColorPaletteDialog dialog(m_ui.page);
    dialog.setColorPaletteUnit(m_ui.colorPaletteBtn->customColorPalette(customColorPaletteId));
    dialog.setColorName(customColorName);
    // A cancelled dialog ends here, before the store, the button or the colour bar is changed.
    if (!m_seams.runPaletteDialog(dialog))
        return;
    ColorPaletteDb &store = m_seams.paletteStore ? *m_seams.paletteStore : ColorPaletteDb::instance();
    const QImage strip
        = storeEditedCustomPalette(dialog, customColorPaletteId, *m_ui.colorPaletteBtn, *m_ui.rtColorBar, store);
    emit customColorPaletteImgChange(customColorPaletteId, strip);
}

void RtToolListPanel::delChangeOtherOptBtnCheckState(int btnType, bool isCheck)
{
    if (btnType == OtherOptImageAdjust) {
        if (!isCheck) {
            m_ui.imageAdjustSetting->hide();
            return;
        }
        const QWidget *bar = m_ui.otherOptWidget;
        const int leftWidth = m_ui.leftWidget->width();
        // The gap is added only when the left panel has no width. With a bar at x 10 and 60 wide,
        // a 300 wide panel gives 300 + 70 - 30 = 340, and none gives 70 + 38 - 30 = 78.
        const int x = leftWidth + bar->x() + bar->width() + (leftWidth == 0 ? kImageAdjustGap : 0) - kImageAdjustShift;
        m_ui.imageAdjustSetting->showDialog(x, bar->y() + bar->height() + kImageAdjustDrop);
        return;
    }
    if (btnType != OtherOptChart)
        return;
    if (isCheck) {
        m_ui.chartWidget->show();
        m_ui.toolChartSelectWidget->setToolNames(m_toolNames);
        return;
    }
    hideChart();
}

// Undoes the chart's extended state as well: the picture area and the bottom bar are shown again
// if they were hidden. isHidden is used because isVisible is also false when just a parent is
// hidden.
void RtToolListPanel::hideChart()
{
    m_ui.chartWidget->hide();
    m_ui.chartWidget->setExtendBtn(false);
    if (m_ui.showWidget->isHidden())
        m_ui.showWidget->show();
    if (m_ui.bottomOptBar->isHidden())
        m_ui.bottomOptBar->show();
    m_ui.chartWidget->clearAll(); // every curve checked again, no samples
}

void RtToolListPanel::closeImageAdjust()
{
    m_ui.otherOptWidget->uncheckImageAdjust();
    m_ui.imageAdjustSetting->hide();
}

// Unlike a cleared tool list, this empties the series popup with clearTools, not clearButGlobal.
void RtToolListPanel::closeChartAndPopups()
{
    m_ui.imageAdjustSetting->hide();
    hideChart();
    m_ui.toolChartSelectWidget->clearTools();
    m_ui.otherOptWidget->uncheckAll();
}

void RtToolListPanel::openChartSelectWidget(int posX, int posY, bool isDown)
{
    RtToolChartSelectWidget *popup = m_ui.toolChartSelectWidget;
    // The popup covers the whole page, so the panel position below must be in page coordinates.
    popup->setGeometry(m_ui.page->rect());
    popup->setToolNames(m_toolNames);
    const int x = posX + m_ui.leftWidget->width();
    // The offsets are the heights of the widgets above the button: with posY 5 and an option bar
    // of 40, a downward popup opens at 45; otherwise the bottom bar and picture heights are added
    // too.
    const int y = isDown ? posY + m_ui.optWidget->height()
                         : posY + m_ui.bottomOptBar->height() + m_ui.optWidget->height() + m_ui.showWidget->height();
    popup->showDialog(x, y, isDown, m_scale);
    m_ui.view->delFitScreen();
}

// The full name list goes along with the chosen series, and the frozen state is read at the moment
// of the call.
void RtToolListPanel::selectToolNamesChanged(const QMap<QString, QColor> &updateGraphToolNames)
{
    m_ui.chartWidget->updateGraph(updateGraphToolNames, m_ui.frozenBtn->isChecked(), m_toolNames);
}

// Only the canvas is told; m_selectedToolName is set in currentSelectTempTool, not here. A null
// item is ignored.
void RtToolListPanel::toolListItemClicked(TempListItem *item)
{
    if (item)
        m_ui.view->irView()->selectToolByName(item->name);
}
