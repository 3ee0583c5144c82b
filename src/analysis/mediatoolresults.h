#pragma once

// Tool results of the media analysis page: the record per tool name, the result list in its sort
// order, the selected tool with its emissivity panel and isotherm band, the comparison groups (at most
// 16), the whole-image values and what the trend chart and its choice popup get of them. The records
// live in the page state and are written here only. GUI thread only; the engine's results arrive by
// queued signals as copies.

#include <QColor>
#include <QMap>
#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>

class DiffMeasuringInfo;
class FunScale;
class GTemperatureMarkInfo;
class HistogramDisplayWidget;
class MeasuringToolChartWidget;
class QVBoxLayout;
class QWidget;
class TempToolIRParamSetting;
class TemperatureMeasuringInfo;
class ToolChartSelectWidget;
struct MediaFileRecords;
struct MediaPageView;
struct MediaToolRecords;
struct TempToolAllInfo;
struct TempToolInfo;

// The widgets of the analysis page the tool results drive; all set by the page, none owned.
struct MediaToolResultsParts {
    TemperatureMeasuringInfo *tempToolInfo = nullptr;
    DiffMeasuringInfo *diffToolInfo = nullptr;
    GTemperatureMarkInfo *gTemperatureMarkInfo = nullptr;
    TempToolIRParamSetting *toolIrSetting = nullptr;
    FunScale *colorBar = nullptr;
    MeasuringToolChartWidget *chartWidget = nullptr;
    ToolChartSelectWidget *toolChartSelectWidget = nullptr;
    // The result column, its layout and the widgets the chart's choice popup is placed by.
    QWidget *leftWidget = nullptr;
    QVBoxLayout *leftSideBarLayout = nullptr;
    QWidget *leftSideWidget = nullptr;
    QWidget *optWidget = nullptr;
    QWidget *showWidget = nullptr;
    QWidget *bottomOptBar = nullptr;
    // The open file's device type, -1 while none is open.
    std::function<int()> devType;
};

class MediaToolResults final : public QObject {
    Q_OBJECT
public:
    static constexpr int kMaxDiffGroups = 16;

    // records: written here only; view and files: the page's and the opened files' values, read.
    MediaToolResults(const MediaToolResultsParts &parts, MediaToolRecords &records, const MediaPageView &pageView,
                     const MediaFileRecords &fileRecords, QObject *parent = nullptr);
    ~MediaToolResults() override;

    const MediaToolRecords &records() const { return state; }

    void updateToolInfoWidget(const TempToolAllInfo &info, qlonglong timestamp);
    void temperatureInfoSortTypeChanged(int sortType);
    void currentSelectTempTool(const QString &toolName, float ems);
    void deleteTemperatureToolSuccess(const QString &toolName);
    void delClearToolSignal();
    void delSendGlobalTemps(double gMax, double gMin, double gCenter, double gAvg, qlonglong timestamp);
    void delDiffToolNames(const QString &first, const QString &second);
    // Stores the whole-image values and shows their texts, panel row and bar markers.
    void setGlobalTemps(double gMax, double gMin, double gCenter, double gAvg);

    // The chart's request for its choice popup at the chart position.
    void openChartSelectWidget(int posX, int posY, bool isDown);
    void selectToolNamesChanged(const QMap<QString, QColor> &updateGraphToolNames, const QStringList &showNames,
                                const QString &lastToolName);

    // Shows the histogram panel in the result column, filled from the selected tool's record, or
    // removes it.
    void showHistogramPanel(bool on);
    // Takes the histogram panel out of the result column and deletes it later.
    void removeHistogramPanel();

signals:
    void colorScaleSeekValueChanged(int isoModeIndex, double seekDown, double seekUp);
    void tipRequested(const QString &message);

private:
    void refillToolRowsSorted(int sortType);
    void appendRow(const TempToolInfo &record);
    void selectCurrentRow();
    void refreshDiffRows(const QString &toolName);
    void addDiffGroup(const QString &first, const QString &second);
    void removeDiffGroup(const QString &first, const QString &second);
    void removeDiffGroupsOf(const QString &toolName);
    // The histogram panel, a child of leftWidget named "histogramDisplayWidget"; null while it is off.
    HistogramDisplayWidget *histogramPanel() const;
    void clearHistogram();
    void deleteRecords();

    MediaToolResultsParts ui;
    MediaToolRecords &state;
    const MediaPageView &view;
    const MediaFileRecords &files;
};
