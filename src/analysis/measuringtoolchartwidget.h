#pragma once

// The trend chart below the image of a recording: maximum, minimum and average of the whole image ("G",
// "全图") and of the chosen tools over the recording's time, with a title bar of name labels, statistic
// toggles, the export and extend buttons, and the hover readout while extended. Fed one set of points per
// analysed frame; keys are frame stamps in milliseconds / 1000, read as universal time. GUI thread only.

#include "analysis/ktrexportsnapshot.h"
#include "measurepanels/trendchartwidget.h"

#include <QColor>
#include <QMap>
#include <QStringList>

struct TempToolInfo;

class MeasuringToolChartWidget final : public TrendChartWidget {
    Q_OBJECT
public:
    explicit MeasuringToolChartWidget(QWidget *parent = nullptr);

    void setLastToolName(const QString &name) { lastToolName = name; }

    // Every time stamp (ms) an update accepted; the values are always 0.
    const QMap<qint64, int> &recordedTimes() const { return m_recordedTimes; }
    ChartStatValues globalValuesAt(double seconds, qint64 ms) const;
    ChartStatValues toolValuesAt(const QString &toolName, double seconds, qint64 ms) const;
    // What the CSV export copies from the chart, taken here on the GUI thread: the statistics, the unit and,
    // for every recorded time, the values of "G" and of each name of the list (without "G").
    ChartExportPoints exportPoints(const QStringList &toolNames) const;

signals:
    void toExportChartExcel(const QStringList &exportToolNames);

public slots:
    void updateGraph(const QMap<QString, QColor> &updateGraphToolNames, const QStringList &showToolNames,
                     bool isRepaint);
    void updateTemp(QMap<QString, TempToolInfo *> *mTempToolInfos, float gMaxTemp, float gMinTemp, float gAvgTemp,
                    qlonglong timeStamp);
    void updateToolTemp(const QString &toolName, float maxTemp, float minTemp, float avgTemp, qlonglong timeStamp,
                        bool isRepaint);
    void updateGTemp(float gMaxTemp, float gMinTemp, float gAvgTemp, qlonglong timeStamp);
    void clearChart() override;
    void on_excelBtn_clicked() override;

private:
    void recordTime(qlonglong timeStamp) { m_recordedTimes.insert(timeStamp, 0); }

    QString lastToolName;
    QMap<qint64, int> m_recordedTimes;
};
