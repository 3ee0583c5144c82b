#pragma once

// The widget tree of the media analysis page: the form's columns (file list, head bar and body with
// the result column, the image row and the video bar, the parameter column), the head bar and the
// left bar made in code and the page's three overlays. Widgets only, no behaviour. GUI thread only.

#include "base/settingsviews.h"

#include <QCoreApplication>
#include <QVector>

class AddAnalysisObjBtn;
class AnalysisListWidget;
class AnalysisWidget;
class ColorPaletteShowBtn;
class DiffMeasuringInfo;
class DoodleOptWidget;
class FunScale;
class GTemperatureMarkInfo;
class IRParamSetting;
class ImageAdjustSetting;
class ImgModelWidget;
class IsoMenuBtn;
class IsothermModelWidget;
class MarkToolWidget;
class MeasurementFileInfo;
class MeasuringToolChartWidget;
class MoreTransformMenuBtn;
class OtherOptWidget;
class QFrame;
class QHBoxLayout;
class QLabel;
class QScrollArea;
class QSplitter;
class QVBoxLayout;
class QWidget;
class QrCodeImageShow;
class RemarkSetting;
class SvgPushButton;
class SvgToolButton;
class TempToolIRParamSetting;
class TemperatureMeasuringInfo;
class TemperatureToolOptWidget;
class Toggle;
class ToolChartSelectWidget;
class TransformOptWidget;
class VPlayerWidget;

struct MediaAnalysisForm {
    Q_DECLARE_TR_FUNCTIONS(MediaAnalyisWidget)

public:
    QWidget *page = nullptr; // the page the form was set up on; parent of the dialogs it runs

    // File-list column.
    QWidget *leftSideWidget = nullptr;
    QWidget *listviewOptWidget = nullptr;
    SvgToolButton *addObjBtn = nullptr;
    SvgToolButton *removeObjBtn = nullptr;
    QScrollArea *scrollArea = nullptr;
    AnalysisListWidget *thumbnailListView = nullptr;
    QWidget *widget_5 = nullptr;
    AddAnalysisObjBtn *addItemBtn = nullptr;

    // Main and right columns.
    QSplitter *splitter_main = nullptr;
    QWidget *mainWidget = nullptr;
    QWidget *headWidget = nullptr;
    QWidget *optWidget = nullptr;
    // Open and close the result and right columns where the page folds them.
    SvgPushButton *resultExpandBtn = nullptr;
    SvgPushButton *rightExpandBtn = nullptr;
    QWidget *bodyWidget = nullptr;
    QFrame *line_2 = nullptr;
    QSplitter *splitter = nullptr;
    QWidget *leftWidget = nullptr;
    QScrollArea *leftScrollArea = nullptr;
    QWidget *leftContent = nullptr;
    QVBoxLayout *leftSideBarLayout = nullptr;
    GTemperatureMarkInfo *gTemperatureMarkInfo = nullptr;
    TemperatureMeasuringInfo *tempToolInfo = nullptr;
    DiffMeasuringInfo *diffToolInfo = nullptr;
    QWidget *widget = nullptr;
    QWidget *showWidget = nullptr;
    QHBoxLayout *showLayout = nullptr;
    QWidget *leftOptBar = nullptr;
    AnalysisWidget *analysisWidget = nullptr;
    FunScale *colorBar = nullptr;
    QWidget *bottomOptBar = nullptr;
    VPlayerWidget *playerWidget = nullptr;
    QLabel *superOnName = nullptr;
    Toggle *superOnBtn = nullptr;
    SvgPushButton *photoBtn = nullptr;
    SvgPushButton *fitScreenBtn = nullptr;
    SvgPushButton *fullscreenBtn = nullptr;
    MeasuringToolChartWidget *chartWidget = nullptr;
    QWidget *rightSideWidget = nullptr;
    QWidget *rightTitle = nullptr;
    QLabel *label = nullptr;
    QScrollArea *rightScrollArea = nullptr;
    QWidget *rightContent = nullptr;
    IRParamSetting *irSetting = nullptr;
    TempToolIRParamSetting *toolIrSetting = nullptr;
    MeasurementFileInfo *measurementFileInfo = nullptr;
    RemarkSetting *remarkWidget = nullptr;
    QrCodeImageShow *qrCodeWidget = nullptr;

    // Head bar, placed by geometry; separators[0..4] are separators 1 to 5.
    SvgPushButton *saveBtn = nullptr;
    SvgPushButton *pdfBtn = nullptr;
    SvgPushButton *mouseTrackBtn = nullptr;
    QVector<QWidget *> separators;
    TemperatureToolOptWidget *toolOptWidget = nullptr;
    IsothermModelWidget *isothermModelWidget = nullptr;
    OtherOptWidget *otherOptWidget = nullptr;
    TransformOptWidget *transformOptWidget = nullptr;
    IsoMenuBtn *isoMenuBtn = nullptr;
    MoreTransformMenuBtn *moreTransformMenuBtn = nullptr;
    ColorPaletteShowBtn *colorPaletteBtn = nullptr;

    // Left bar beside the image.
    MarkToolWidget *markToolWidget = nullptr;
    QWidget *leftBarSeparator1 = nullptr;
    ImgModelWidget *imgModelWidget = nullptr;
    QWidget *leftBarSeparator2 = nullptr;
    SvgPushButton *doodleBtn = nullptr;

    // Overlays, children of the page.
    ImageAdjustSetting *imageAdjustSetting = nullptr;
    DoodleOptWidget *doodleOptWidget = nullptr;
    ToolChartSelectWidget *toolChartSelectWidget = nullptr;

    void setupUi(QWidget *pageWidget, const FolderSettings &folders);
    void retranslateUi(QWidget *pageWidget);

private:
    QWidget *buildFileColumn(QWidget *pageWidget);
    QWidget *buildMainColumn(QWidget *parent, const FolderSettings &folders);
    QWidget *buildImageColumn(QWidget *parent, const FolderSettings &folders);
    QWidget *buildRightColumn(QWidget *parent, const FolderSettings &folders);
    void buildHeadBar();
    void buildLeftBar();
};
