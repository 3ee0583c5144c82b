#pragma once

// The trend chart below the image of a recording: maximum, minimum and average of the whole image ("G",
// "全图") and of the chosen tools over the recording's time, with a title bar of name labels, statistic
// toggles, the export and extend buttons, and the hover readout while extended. Fed one set of points per
// analysed frame; keys are frame stamps in milliseconds / 1000, read as universal time. GUI thread only.

#include "analysis/ktrexportsnapshot.h"

#include <QColor>
#include <QMap>
#include <QStringList>
#include <QWidget>

#include <memory>

class DpiLabel;
class QCustomPlot;
class QMouseEvent;
class TempMeasureToolNameLabel;
class TrendChartHover;
class TrendChartSeries;
struct TempToolInfo;

class MeasuringToolChartWidget final : public QWidget {
    Q_OBJECT
public:
    explicit MeasuringToolChartWidget(QWidget *parent = nullptr);
    ~MeasuringToolChartWidget() override;

    void setLastToolName(const QString &name) { lastToolName = name; }
    void setTempUnit(int unit);
    int tempUnit() const;
    bool isMaxShown() const;
    bool isMinShown() const;
    bool isAvgShown() const;

    // Every time stamp (ms) an update accepted; the values are always 0.
    const QMap<qint64, int> &recordedTimes() const { return m_recordedTimes; }
    ChartStatValues globalValuesAt(double seconds, qint64 ms) const;
    ChartStatValues toolValuesAt(const QString &toolName, double seconds, qint64 ms) const;
    // What the CSV export copies from the chart, taken here on the GUI thread: the statistics, the unit and,
    // for every recorded time, the values of "G" and of each name of the list (without "G").
    ChartExportPoints exportPoints(const QStringList &toolNames) const;

    const TrendChartSeries &series() const { return *m_series; }
    const TrendChartHover &hover() const { return *m_hover; }
    QCustomPlot *plot() const { return customPlot; }
    const QStringList &showOrder() const { return m_showOrder; }
    // The title bar's name labels, markLabel_1 .. markLabel_6.
    const QList<TempMeasureToolNameLabel *> &nameLabels() const { return m_nameLabels; }
    // The text each name label was given, in the same order.
    const QStringList &nameLabelTexts() const { return m_labelTexts; }

signals:
    void openChartSelectWidget(int posX, int posY, bool isDown);
    void extendFullScreen(bool on);
    void showTip(const QString &tip);
    void toExportChartExcel(const QStringList &exportToolNames);

public slots:
    void updateGraph(const QMap<QString, QColor> &updateGraphToolNames, const QStringList &showToolNames,
                     bool isRepaint);
    void addGraphToChart(const QString &toolName, const QColor &color);
    void removeGraphToChart(const QString &toolName);
    void updateTemp(QMap<QString, TempToolInfo *> *mTempToolInfos, float gMaxTemp, float gMinTemp, float gAvgTemp,
                    qlonglong timeStamp);
    void updateToolTemp(const QString &toolName, float maxTemp, float minTemp, float avgTemp, qlonglong timeStamp,
                        bool isRepaint);
    void updateGTemp(float gMaxTemp, float gMinTemp, float gAvgTemp, qlonglong timeStamp);
    void setExtendBtn(bool isChecked);
    void setExtendBtn();
    void clearButGlobalChart();
    void clearChart();
    void clearAll();
    void setNewFont(const QFont &font);
    void dpiToChangedUI(double scaleFactor);
    void on_extendBtn_clicked();
    void mouseMove(QMouseEvent *event);
    void on_excelBtn_clicked();
    void on_maxTRB_clicked(bool checked);
    void on_minTRB_clicked(bool checked);
    void on_avgTRB_clicked(bool checked);

protected:
    void changeEvent(QEvent *event) override;

private:
    struct Form;

    void buildPlot();
    void updateButtonSizes();
    void applyStatisticChoice();
    void replot();
    // The name label at index shows the name in the colour.
    void showNameLabel(int index, const QString &name, const QColor &color);
    void hideNameLabelsFrom(int first);
    void recordTime(qlonglong timeStamp) { m_recordedTimes.insert(timeStamp, 0); }

    std::unique_ptr<Form> ui;
    DpiLabel *unitLabel = nullptr;
    QCustomPlot *customPlot = nullptr;
    std::unique_ptr<TrendChartSeries> m_series;
    std::unique_ptr<TrendChartHover> m_hover;
    QList<TempMeasureToolNameLabel *> m_nameLabels;
    QStringList m_labelTexts;
    QString lastToolName;
    QMap<qint64, int> m_recordedTimes;
    QStringList m_showOrder;
};
