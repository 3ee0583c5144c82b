#pragma once

// The live page's side of the tool traffic: one trend record per live tool for the tool list, the
// comparison table and the live trend chart; the tool bar's limits, presets and delete confirmation;
// the whole-image values and the colour bar's ranges; the per-tool emissivity and alarm panels; the
// custom palette editor, the image-adjust popup and the chart popups. GUI thread only; the view's
// results arrive by queued signals as copies.
//
// With a sort type set, the list is rebuilt at most once per event-loop turn: the first result after
// a rebuild arms a queued rebuild, later results of the same turn only update their records.

#include "base/temptooltypes.h"

#include <QColor>
#include <QHash>
#include <QImage>
#include <QMap>
#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <limits>

class ColorPaletteDb;
class ColorPaletteDialog;
class ColorPaletteShowBtn;
class DiffMeasuringInfo;
class FunScale;
class GTemperatureMarkInfo;
class ImageAdjustSetting;
class OtherOptWidget;
class QAbstractButton;
class QWidget;
class RtAnalysisView;
class RtMeasuringToolChartWidget;
class RtToolChartSelectWidget;
struct TempListItem;
class TempToolIRParamSetting;
class TemperatureMeasuringInfo;
class TemperatureToolOptWidget;
class ToolTemperatureAlarmSetting;

// The widgets of the live page the tool list drives; all set by the page, none owned.
struct RtToolListParts {
    QWidget *page = nullptr;
    QWidget *leftWidget = nullptr;
    QWidget *optWidget = nullptr;
    QWidget *showWidget = nullptr;
    QWidget *bottomOptBar = nullptr;
    RtAnalysisView *view = nullptr;
    TemperatureMeasuringInfo *rtTempToolInfo = nullptr;
    DiffMeasuringInfo *diffToolInfo = nullptr;
    GTemperatureMarkInfo *rtGTempMarkInfo = nullptr;
    FunScale *rtColorBar = nullptr;
    TempToolIRParamSetting *rtToolIrSetting = nullptr;
    ToolTemperatureAlarmSetting *rtToolAlertSetting = nullptr;
    TemperatureToolOptWidget *toolOptWidget = nullptr;
    OtherOptWidget *otherOptWidget = nullptr;
    ImageAdjustSetting *imageAdjustSetting = nullptr;
    ColorPaletteShowBtn *colorPaletteBtn = nullptr;
    RtMeasuringToolChartWidget *chartWidget = nullptr;
    RtToolChartSelectWidget *toolChartSelectWidget = nullptr;
    QAbstractButton *frozenBtn = nullptr;
    QAbstractButton *projectModeBtn = nullptr;
    // The connected device type, -1 while none is.
    std::function<int()> connectedDevType;
};

// The popups the tool list asks through; replaceable by tests.
struct RtToolListSeams {
    // PresetTipDialog over the main window: 0 read, 1 save, anything else closed.
    std::function<int(int presetNumber)> presetChoice;
    // ClearTempToolTipDialog over the main window: 1 confirmed.
    std::function<int()> clearToolsChoice;
    // Runs the palette editor set up on the page's palette; true when accepted.
    std::function<bool(ColorPaletteDialog &dialog)> runPaletteDialog;
    // The store of custom palettes; ColorPaletteDb::instance() when null.
    ColorPaletteDb *paletteStore = nullptr;

    static RtToolListSeams standard();
};

class RtToolListPanel final : public QObject {
    Q_OBJECT
public:
    static constexpr int kMaxToolRecords = 1000;
    static constexpr int kMaxDiffGroups = 16;

    RtToolListPanel(const RtToolListParts &parts, RtToolListSeams seams, QObject *parent = nullptr);
    ~RtToolListPanel() override;

    // Owned records by tool name; the map's size is the live tool count.
    const QMap<QString, TempToolInfo *> &records() const { return m_records; }
    const QStringList &toolNames() const { return m_toolNames; }
    const QString &selectedToolName() const { return m_selectedToolName; }
    // The comparison rows' names ("a△b"), in table order.
    QStringList diffPairs() const;
    // True while a sorted rebuild waits for the next event-loop turn.
    bool isRebuildPending() const { return m_rebuildPending; }

    // The page's temperature unit: list, table and chart, and the whole-image texts again at once.
    void setTemperatureUnit(int unit);
    void setScaleFactor(double scale) { m_scale = scale; }

    // Hides the image-adjust popup and the chart with its full-screen state, shows the image again
    // and resets the chart and its popup's tools (the capture stop step's share).
    void closeChartAndPopups();

public slots:
    void updateToolInfoWidget(const TempToolAllInfo &tempToolInfo, qlonglong timestamp);
    void delSendGlobalTemps(double gMaxTemp, double gMinTemp, double gCenterTemp, double gAvgTemp);
    void delSendIsoMaxMinTemp(double maxIsoTemp, double minIsoTemp);
    void delTemperatureToolOpt(int optId);
    void delDiffToolNames(const QString &diffNameA, const QString &diffNameB);
    void currentSelectTempTool(const QString &toolName, float ems);
    void currentSelectTempAlertInfo(const QString &toolName, const AlertDataItem &alertDataItem);
    void deleteTemperatureToolSuccess(const QString &toolName);
    void delClearToolSignal();
    void delRequsetEditCustomColorPalette(int customColorPaletteId, const QString &customColorName);
    void delChangeOtherOptBtnCheckState(int btnType, bool isCheck);
    void delToChangeRealTempRange(double minRealRangeTemp, double maxRealRangeTemp);
    void delToChangeTempRange(double minRangeTemp, double maxRangeTemp);
    void temperatureInfoSortTypeChanged(int sortType);
    void openChartSelectWidget(int posX, int posY, bool isDown);
    void selectToolNamesChanged(const QMap<QString, QColor> &updateGraphToolNames);
    void toolListItemClicked(TempListItem *item);
    void closeImageAdjust();

signals:
    void temperatureToolOpt(int optId, bool isOpenExtend);
    void colorScaleSeekValueChanged(int isoModeIndex, double seekDown, double seekUp);
    void toUpdateTempToolNum(int num);
    void customColorPaletteImgChange(int colorPaletteId, const QImage &img);
    void showTip(const QString &message);

private:
    void hideChart();
    void updateUnsortedRow(const TempToolInfo &record);
    void scheduleRebuild();
    void rebuildSorted();
    void refillUnsorted();
    // The comparison rows of that tool, or every row for an empty name.
    void refreshDiffRows(const QString &toolName);
    void removeDiffRowsOf(const QString &toolName);
    void showGlobalTexts();
    void deleteRecords();

    RtToolListParts m_ui;
    RtToolListSeams m_seams;
    QMap<QString, TempToolInfo *> m_records;
    QStringList m_toolNames;
    QHash<QString, int> m_toolOrder; // position in m_toolNames
    QString m_selectedToolName;
    double m_gMax = std::numeric_limits<double>::quiet_NaN();
    double m_gMin = std::numeric_limits<double>::quiet_NaN();
    double m_gCenter = std::numeric_limits<double>::quiet_NaN();
    double m_gAvg = std::numeric_limits<double>::quiet_NaN();
    double m_rangeLow = -2000.0;
    double m_rangeHigh = 10000.0;
    int m_unit = 0;
    double m_scale = 1.0;
    bool m_rebuildPending = false;
};
