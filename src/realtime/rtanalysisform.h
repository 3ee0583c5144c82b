#pragma once

// The widget tree of the live page: the left pane (connect title, whole-image values, tool list,
// comparisons, album category), the body (header with the code-built bars, the left option bar, the
// stack of the live view and the unconnected page, the colour bar, the bottom capture bar and the
// chart), the right pane of parameter panels, and the page's popups. Widgets only, no behaviour.
// GUI thread only.

#include "base/settingsviews.h"

#include <QCoreApplication>
#include <QVector>

class AutoWidthBtn;
class ColorPaletteShowBtn;
class ConnectDevBtn;
class CurAlbumCategoryWidget;
class DiffMeasuringInfo;
class FunScale;
class GTemperatureMarkInfo;
class IRParamSetting;
class ImageAdjustSetting;
class ImgModelWidget;
class IsoMenuBtn;
class IsothermModelWidget;
class MarkToolWidget;
class MeasurementRangeSetting;
class MoreTransformMenuBtn;
class OtherOptWidget;
class QLabel;
class QHBoxLayout;
class QPushButton;
class QScrollArea;
class QSplitter;
class QStackedWidget;
class QWidget;
class RtAnalysisView;
class RtMeasuringToolChartWidget;
class RtToolChartSelectWidget;
class SvgPushButton;
class TempToolIRParamSetting;
class TemperatureAlarmSetting;
class TemperatureMeasuringInfo;
class TemperatureToolOptWidget;
class TimingPhotoWidget;
class Toggle;
class ToolPresetDb;
class ToolTemperatureAlarmSetting;
class TransformOptWidget;

struct RtAnalysisForm {
    Q_DECLARE_TR_FUNCTIONS(RtAnalysisWidget)

public:
    QWidget *page = nullptr;

    QWidget *mainWidget = nullptr;
    QSplitter *splitter = nullptr;

    // Left pane.
    QWidget *leftWidget = nullptr;
    QWidget *leftTitle = nullptr;
    QPushButton *connectDevBtn = nullptr;
    ConnectDevBtn *connectDevName = nullptr;
    SvgPushButton *projectModeBtn = nullptr;
    QScrollArea *leftScrollArea = nullptr;
    QWidget *leftContent = nullptr;
    GTemperatureMarkInfo *rtGTempMarkInfo = nullptr;
    TemperatureMeasuringInfo *rtTempToolInfo = nullptr;
    DiffMeasuringInfo *diffToolInfo = nullptr;
    CurAlbumCategoryWidget *albumCategoryWidget = nullptr;

    // Body.
    QWidget *bodyWidget = nullptr;
    QWidget *headerWidget = nullptr;
    SvgPushButton *leftExpandBtn = nullptr;
    QWidget *optWidget = nullptr;
    SvgPushButton *rightExpandBtn = nullptr;
    QWidget *widget = nullptr;
    QWidget *showWidget = nullptr;
    QHBoxLayout *showLayout = nullptr;
    QWidget *leftOptBar = nullptr;
    QStackedWidget *stackedWidget = nullptr;
    RtAnalysisView *rtAnalysisView = nullptr;
    QWidget *noFileListPage = nullptr;
    QWidget *widget_3 = nullptr;
    QLabel *label_4 = nullptr;
    AutoWidthBtn *connectBtn = nullptr;
    FunScale *rtColorBar = nullptr;
    QWidget *bottomOptBar = nullptr;
    SvgPushButton *frozenBtn = nullptr;
    SvgPushButton *photoBtn = nullptr;
    SvgPushButton *videoBtn = nullptr;
    QLabel *superOnName = nullptr;
    Toggle *superOnBtn = nullptr;
    SvgPushButton *fitScreenBtn = nullptr;
    SvgPushButton *fullscreenBtn = nullptr;
    RtMeasuringToolChartWidget *chartWidget = nullptr;

    // Right pane.
    QWidget *rightWidget = nullptr;
    QWidget *rightTitle = nullptr;
    QLabel *label = nullptr;
    QScrollArea *rightScrollArea = nullptr;
    QWidget *rightContent = nullptr;
    TempToolIRParamSetting *rtToolIrSetting = nullptr;
    ToolTemperatureAlarmSetting *rtToolAlertSetting = nullptr;
    IRParamSetting *rtIrSetting = nullptr;
    MeasurementRangeSetting *rtTempRangeSetting = nullptr;
    TemperatureAlarmSetting *rtAlertSetting = nullptr;

    // Header controls inside optWidget, placed by geometry; separators[0..3] are separators 1 to 4.
    SvgPushButton *mouseTrackBtn = nullptr;
    QVector<QWidget *> separators;
    TemperatureToolOptWidget *toolOptWidget = nullptr;
    IsothermModelWidget *isothermModelWidget = nullptr;
    OtherOptWidget *otherOptWidget = nullptr;
    TransformOptWidget *transformOptWidget = nullptr;
    IsoMenuBtn *isoMenuBtn = nullptr;
    MoreTransformMenuBtn *moreTransformMenuBtn = nullptr;
    ColorPaletteShowBtn *colorPaletteBtn = nullptr;
    // The blend auto-align button; its tool tip reads "快门".
    SvgPushButton *vexoAutoAdjustBtn = nullptr;
    SvgPushButton *focusAdjustBtn = nullptr;

    // Left option bar.
    MarkToolWidget *markToolWidget = nullptr;
    QWidget *leftBarSeparator = nullptr;
    ImgModelWidget *imgModelWidget = nullptr;

    // Popups and overlays, children of the page.
    ImageAdjustSetting *imageAdjustSetting = nullptr;
    RtToolChartSelectWidget *toolChartSelectWidget = nullptr;
    TimingPhotoWidget *timingPhotoWidget = nullptr;

    // presets: the live view's tool presets, ToolPresetDb::instance() when null.
    void setupUi(QWidget *pageWidget, ToolPresetDb *presets, const FolderSettings &folders);
    void retranslateUi(QWidget *pageWidget);

private:
    QWidget *buildLeftPane(QWidget *parent, const FolderSettings &folders);
    QWidget *buildBody(QWidget *parent, ToolPresetDb *presets, const FolderSettings &folders);
    QWidget *buildUnconnectedPage(QWidget *parent);
    QWidget *buildBottomBar(QWidget *parent);
    QWidget *buildRightPane(QWidget *parent);
    void buildHeader();
    void buildLeftBar();
};
