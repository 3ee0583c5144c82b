#pragma once

// Tool results of the media analysis page: the record per tool name, the result list in its sort
// order, the selected tool with its emissivity panel and isotherm band, the comparison groups (at most
// 16), the whole-image values and what the trend chart and its choice popup get of them. The records
// live in the page state. GUI thread only; the engine's results arrive by queued signals as copies.

#include <QColor>
#include <QMap>
#include <QObject>
#include <QString>
#include <QStringList>

class HistogramDisplayWidget;
struct MediaAnalysisForm;
struct MediaAnalysisState;
struct TempToolAllInfo;
struct TempToolInfo;

class MediaToolResults final : public QObject {
    Q_OBJECT
public:
    static constexpr int kMaxDiffGroups = 16;

    MediaToolResults(MediaAnalysisForm &ui, MediaAnalysisState &state, QObject *parent = nullptr);
    ~MediaToolResults() override;

    void updateToolInfoWidget(const TempToolAllInfo &info, qlonglong timestamp);
    void temperatureInfoSortTypeChanged(int sortType);
    void currentSelectTempTool(const QString &toolName, float ems);
    void deleteTemperatureToolSuccess(const QString &toolName);
    void delClearToolSignal();
    void delSendGlobalTemps(double gMax, double gMin, double gCenter, double gAvg, qlonglong timestamp);
    void delDiffToolNames(const QString &first, const QString &second);
    // The whole-image texts, panel row and bar markers of the state's values.
    void showGlobalTemps();

    // The chart's request for its choice popup at the chart position.
    void openChartSelectWidget(int posX, int posY, bool isDown);
    void selectToolNamesChanged(const QMap<QString, QColor> &updateGraphToolNames, const QStringList &showNames,
                                const QString &lastToolName);

    // The histogram panel, a child of leftWidget named "histogramDisplayWidget"; null while it is off.
    HistogramDisplayWidget *histogramPanel() const;
    // Takes the histogram panel out of the result column and deletes it later.
    void removeHistogramPanel();

signals:
    void colorScaleSeekValueChanged(int isoModeIndex, double seekDown, double seekUp);
    void showTip(const QString &message);

private:
    void refillToolRowsSorted(int sortType);
    void appendRow(const TempToolInfo &record);
    void selectCurrentRow();
    void refreshDiffRows(const QString &toolName);
    void addDiffGroup(const QString &first, const QString &second);
    void removeDiffGroup(const QString &first, const QString &second);
    void removeDiffGroupsOf(const QString &toolName);
    void clearHistogram();
    void deleteRecords();

    MediaAnalysisForm &ui;
    MediaAnalysisState &state;
};
