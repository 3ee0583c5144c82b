/*
 * Feeds live temperatures into the trend chart and exports the curves as CSV. updateTemp stores a
 * sample, counts it and queues a replot; just before the plot draws, showNewSamples moves the time
 * window and the hover on by the counted samples. This spreads the cost of fast samples over fewer
 * repaints. The selection set through updateGraph decides whether samples are stored at all.
 */
#include "realtime/rtmeasuringtoolchartwidget.h"

#include "base/writeguard.h"
#include "measurepanels/trendcharthover.h"
#include "measurepanels/trendchartseries.h"
#include "realtime/rtchartcsv.h"
#include "widgets/savefiledialog.h"

#include <qcustomplot.h>

#include <QDate>
#include <QDateTime>

namespace {

// Must equal the context string in the QT_TRANSLATE_NOOP marks, or the lookup finds no translation
// and the source text is shown.
constexpr char kContext[] = "RtMeasuringToolChartWidget";

// The texts the trend chart translates in this context (Look::trContext), listed for lupdate.
[[maybe_unused]] const char *const kSharedTexts[] = {
    QT_TRANSLATE_NOOP("RtMeasuringToolChartWidget", "编辑"),
    QT_TRANSLATE_NOOP("RtMeasuringToolChartWidget", "最大值"),
    QT_TRANSLATE_NOOP("RtMeasuringToolChartWidget", "最小值"),
    QT_TRANSLATE_NOOP("RtMeasuringToolChartWidget", "平均值"),
    QT_TRANSLATE_NOOP("RtMeasuringToolChartWidget", "全图"),
};

TrendChartWidget::Look liveChartLook()
{
    TrendChartWidget::Look look;
    look.trContext = kContext;
    look.initialSize = QSize(1020, 210);
    look.timeWindowSeconds = 20.0;
    look.timeSpec = Qt::LocalTime;
    look.popupWidth = 312;
    return look;
}

// QT_TRANSLATE_NOOP only marks a text for lupdate and hands it on unchanged; the translation
// happens here, at each call.
QString trText(const char *text)
{
    return QCoreApplication::translate(kContext, text);
}

} // namespace

RtMeasuringToolChartWidget::RtMeasuringToolChartWidget(FolderSettings folders, QWidget *parent)
    : TrendChartWidget(liveChartLook(), parent)
    , m_folders(folders)
    , m_clock([] { return QDateTime::currentMSecsSinceEpoch(); })
    , m_saveFileAsk([](QWidget *owner, const QString &title, const QString &path, const QString &filter) {
        return SaveFileDialog::getSaveFileName(owner, title, path, filter);
    })
{
    // beforeReplot comes ahead of the drawing, so a window moved in the slot already shows in that
    // same repaint.
    connect(plot(), &QCustomPlot::beforeReplot, this, &RtMeasuringToolChartWidget::showNewSamples);
}

void RtMeasuringToolChartWidget::updateGraph(const QMap<QString, QColor> &updateGraphToolMaps, bool isRepaint,
                                             const QStringList &toolOrderNames)
{
    applySelection(updateGraphToolMaps, toolOrderNames, isRepaint);
}

void RtMeasuringToolChartWidget::updateTemp(QMap<QString, TempToolInfo *> *mTempToolInfos, float maxTemp, float minTemp,
                                            float avgTemp)
{
    TrendChartSeries &chartSeries = mutableSeries();
    // With no curve selected the sample is dropped, so the chart has a gap for that time.
    if (chartSeries.shownNames().isEmpty())
        return;
    // Milliseconds become seconds as a double, so 1500 ms gives 1.5 and samples within one second
    // keep separate keys. The 20.0 second time window uses the same unit.
    const double key = double(m_clock()) / 1000.0;
    chartSeries.putGlobalPoints(key, maxTemp, minTemp, avgTemp);
    // Without a tool map the whole-image points above are still stored.
    if (mTempToolInfos)
        chartSeries.putShownToolPoints(*mTempToolInfos, key);
    ++m_unshownSamples;
    // Samples that come before the plot is drawn again are drawn together.
    plot()->replot(QCustomPlot::rpQueuedReplot);
}

void RtMeasuringToolChartWidget::showNewSamples()
{
    // The plot also redraws for reasons other than new samples; the window and the hover then stay
    // where they are.
    if (m_unshownSamples == 0)
        return;
    mutableSeries().showLatestTimeWindow();
    // The count matters because several samples can share one repaint: three updateTemp calls
    // before the draw pass 3 here. It is reset only afterwards, so the next repaint starts from
    // zero.
    mutableHover().followLatestPoint(showOrder(), m_unshownSamples);
    m_unshownSamples = 0;
}

void RtMeasuringToolChartWidget::setTemperatureUnit(int unit)
{
    setTempUnit(unit);
}

void RtMeasuringToolChartWidget::on_excelBtn_clicked()
{
    if (!series().anyStatisticShown()) {
        emit showTip(trText(QT_TRANSLATE_NOOP("RtMeasuringToolChartWidget", "无折线图!")));
        return;
    }
    const QString proposed = m_folders.albumDir() + QLatin1Char('/')
        + trText(QT_TRANSLATE_NOOP("RtMeasuringToolChartWidget", "测温统计")) + QLatin1Char('_')
        + QDate::currentDate().toString(QStringLiteral("yyyyMMdd"));
    const QString path = m_saveFileAsk(this, trText(QT_TRANSLATE_NOOP("RtMeasuringToolChartWidget", "导出")), proposed,
                                       QStringLiteral("(*.csv)"));
    // An empty path means the dialog was cancelled, which ends the export without a tip.
    if (path.isEmpty())
        return;
    // The heads are filled by position, so their order must follow the fields of RtChartCsvHeads.
    const RtChartCsvHeads heads { trText(QT_TRANSLATE_NOOP("RtMeasuringToolChartWidget", "时间")),
                                  trText(QT_TRANSLATE_NOOP("RtMeasuringToolChartWidget", "全图")),
                                  trText(QT_TRANSLATE_NOOP("RtMeasuringToolChartWidget", "最大值")),
                                  trText(QT_TRANSLATE_NOOP("RtMeasuringToolChartWidget", "最小值")),
                                  trText(QT_TRANSLATE_NOOP("RtMeasuringToolChartWidget", "平均值")) };
    // Written whole to a temporary file beside the target, which replaces the target only when complete.
    GuardedSaveFile file(path);
    // The order matters: each step runs only if the one before it succeeded, so commit is never
    // reached after a failed write and the existing target stays as it was. A failure in any of
    // the three gives the same tip.
    if (!file.open(QIODevice::WriteOnly)
        || !writeRtChartCsv(series(), exportNames(ExportFilter::WithSeries), heads, file) || !file.commit()) {
        emit showTip(trText(QT_TRANSLATE_NOOP("RtMeasuringToolChartWidget", "文件占用，请重新导出")));
        return;
    }
    emit showTip(trText(QT_TRANSLATE_NOOP("RtMeasuringToolChartWidget", "导出成功")));
}
