/*
 * Feeds analysed frames into the shared trend chart and reads them back for export. The update
 * slots turn a millisecond stamp into a key in seconds, put points into the series and move the
 * time window to that key. Accepted stamps are also kept in m_recordedTimes, which exportPoints
 * walks to look the values up again. Drawing, selection and hover come from the base class.
 */
#include "analysis/measuringtoolchartwidget.h"

#include "measurepanels/rectgraphmanger.h"
#include "measurepanels/trendcharthover.h"
#include "measurepanels/trendchartseries.h"

#include <QString>

namespace {

// The texts the trend chart translates in this context (Look::trContext), listed for lupdate.
[[maybe_unused]] const char *const kSharedTexts[] = {
    QT_TRANSLATE_NOOP("MeasuringToolChartWidget", "编辑"),   QT_TRANSLATE_NOOP("MeasuringToolChartWidget", "最大值"),
    QT_TRANSLATE_NOOP("MeasuringToolChartWidget", "最小值"), QT_TRANSLATE_NOOP("MeasuringToolChartWidget", "平均值"),
    QT_TRANSLATE_NOOP("MeasuringToolChartWidget", "全图"),
};

// The translation context must equal the one used in kSharedTexts, or the base class would not
// find those texts. With universal time a stamp of 0 reads as midnight in any local time zone.
TrendChartWidget::Look recordingChartLook()
{
    TrendChartWidget::Look look;
    look.trContext = "MeasuringToolChartWidget";
    look.initialSize = QSize(969, 210);
    look.timeWindowSeconds = 5.0;
    look.timeSpec = Qt::UTC;
    look.popupWidth = 280;
    return look;
}

} // namespace

MeasuringToolChartWidget::MeasuringToolChartWidget(QWidget *parent)
    : TrendChartWidget(recordingChartLook(), parent)
{ }

ChartStatValues MeasuringToolChartWidget::globalValuesAt(double seconds, qint64 ms) const
{
    return series().globalValuesAt(seconds, ms);
}

ChartStatValues MeasuringToolChartWidget::toolValuesAt(const QString &toolName, double seconds, qint64 ms) const
{
    return series().toolValuesAt(toolName, seconds, ms);
}

ChartExportPoints MeasuringToolChartWidget::exportPoints(const QStringList &toolNames) const
{
    ChartExportPoints points;
    points.maxShown = isMaxShown();
    points.minShown = isMinShown();
    points.avgShown = isAvgShown();
    points.tempUnit = tempUnit();
    points.toolNames = toolNames;
    // The map is ordered by stamp and holds a repeated stamp once, so frames come out in time
    // order without duplicates. The key is rebuilt with the division the update slots use: 1500 ms
    // gives 1.5 in both places.
    for (auto it = m_recordedTimes.cbegin(); it != m_recordedTimes.cend(); ++it) {
        const qint64 ms = it.key();
        const double seconds = double(ms) / 1000.0;
        ChartFrameValues frame;
        frame.global = globalValuesAt(seconds, ms);
        frame.tools.reserve(toolNames.size());
        // One entry is added per name in list order, so frame.tools[i] belongs to toolNames[i].
        for (const QString &name : toolNames)
            frame.tools.append(toolValuesAt(name, seconds, ms));
        points.frames.insert(ms, frame);
    }
    return points;
}

void MeasuringToolChartWidget::updateTemp(QMap<QString, TempToolInfo *> *mTempToolInfos, float gMaxTemp, float gMinTemp,
                                          float gAvgTemp, qlonglong timeStamp)
{
    // Recorded before the early return, so a frame counts for the export even while no curve is
    // selected.
    recordTime(timeStamp);
    if (mutableSeries().shownNames().isEmpty())
        return;
    const double key = double(timeStamp) / 1000.0;
    mutableSeries().putGlobalPoints(key, gMaxTemp, gMinTemp, gAvgTemp);
    // A null map is allowed and leaves just the whole-image points for this frame.
    if (mTempToolInfos)
        mutableSeries().putShownToolPoints(*mTempToolInfos, key);
    mutableSeries().showTimeWindow(key);
}

void MeasuringToolChartWidget::updateToolTemp(const QString &toolName, float maxTemp, float minTemp, float avgTemp,
                                              qlonglong timeStamp, bool isRepaint)
{
    // A tool without a series or not currently shown is ignored completely; unlike in updateTemp,
    // its stamp is not recorded either.
    RectGraphManger *toolSeries = mutableSeries().series(toolName);
    if (!toolSeries || !mutableSeries().shownNames().contains(toolName))
        return;
    recordTime(timeStamp);
    const double key = double(timeStamp) / 1000.0;
    mutableSeries().putToolPoints(toolSeries, key, maxTemp, minTemp, avgTemp);
    mutableSeries().showTimeWindow(key);
    if (isRepaint)
        replot();
    // The hover follows once per round of tools. With A, B and C shown and C set as the last name,
    // three calls for one stamp move it after C, when all three have their new points.
    if (toolName == lastToolName)
        mutableHover().followLatestPoint(showOrder());
}

// Stores the points and redraws whether or not the whole-image curve is selected.
void MeasuringToolChartWidget::updateGTemp(float gMaxTemp, float gMinTemp, float gAvgTemp, qlonglong timeStamp)
{
    recordTime(timeStamp);
    const double key = double(timeStamp) / 1000.0;
    mutableSeries().putGlobalPoints(key, gMaxTemp, gMinTemp, gAvgTemp);
    mutableSeries().showTimeWindow(key);
    replot();
    // The hover moves here only if the whole image is the sole selection; with tools shown as
    // well, updateToolTemp moves it after the last tool.
    const QSet<QString> &shown = mutableSeries().shownNames();
    if (shown.size() == 1 && mutableSeries().isGlobalShown())
        mutableHover().followLatestPoint(showOrder());
}

void MeasuringToolChartWidget::updateGraph(const QMap<QString, QColor> &updateGraphToolNames,
                                           const QStringList &showToolNames, bool isRepaint)
{
    applySelection(updateGraphToolNames, showToolNames, isRepaint);
}

// The recorded stamps must go together with the curves, or a later export would list times whose
// points are gone.
void MeasuringToolChartWidget::clearChart()
{
    TrendChartWidget::clearChart();
    m_recordedTimes.clear();
}

void MeasuringToolChartWidget::on_excelBtn_clicked()
{
    // With no statistic shown there is nothing to export, so the user gets a tip and the export
    // signal is not sent.
    if (!series().anyStatisticShown()) {
        emit showTip(tr("无折线图!"));
        return;
    }
    emit toExportChartExcel(exportNames(ExportFilter::AllShown));
}
