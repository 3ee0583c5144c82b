#pragma once

// The controls of the media analysis page that act on the open file: the measuring-tool bar with its
// limit, presets and delete confirmation, mouse tracking, doodles with their pen panel, the other
// options (trend chart, histogram, 3-D view, image adjustment), the chart's extended mode and the
// palette button with the custom palette editor. GUI thread only.

#include <QImage>
#include <QObject>
#include <QPoint>
#include <QString>

class AnalysisWidget;
class ColorPaletteShowBtn;
class DoodleOptWidget;
class FunScale;
class ImageAdjustSetting;
class MeasuringToolChartWidget;
class OtherOptWidget;
class QAbstractButton;
class QWidget;
class TemperatureToolOptWidget;
class ToolChartSelectWidget;
struct MediaAnalysisSeams;
struct MediaPageView;
struct MediaToolRecords;

// The widgets of the analysis page the tool bar drives; all set by the page, none owned.
struct MediaToolBarParts {
    // The parent of the dialogs.
    QWidget *page = nullptr;
    AnalysisWidget *analysisWidget = nullptr;
    TemperatureToolOptWidget *toolOptWidget = nullptr;
    QAbstractButton *doodleBtn = nullptr;
    DoodleOptWidget *doodleOptWidget = nullptr;
    OtherOptWidget *otherOptWidget = nullptr;
    ImageAdjustSetting *imageAdjustSetting = nullptr;
    MeasuringToolChartWidget *chartWidget = nullptr;
    ToolChartSelectWidget *toolChartSelectWidget = nullptr;
    ColorPaletteShowBtn *colorPaletteBtn = nullptr;
    FunScale *colorBar = nullptr;
    // Disabled while an alarm palette is chosen.
    QWidget *isothermModelWidget = nullptr;
    QWidget *isoMenuBtn = nullptr;
    // The columns the chart's extended mode hides and the doodle panel is placed by.
    QWidget *thumbnailListView = nullptr;
    QWidget *leftWidget = nullptr;
    QWidget *leftOptBar = nullptr;
    QWidget *showWidget = nullptr;
    QWidget *bottomOptBar = nullptr;
};

class MediaToolBar final : public QObject {
    Q_OBJECT
public:
    static constexpr int kMaxToolRecords = 1000;

    // view and records: the page's values and the tool results, read; seams: not owned.
    MediaToolBar(const MediaToolBarParts &parts, const MediaPageView &pageView, const MediaToolRecords &toolRecords,
                 const MediaAnalysisSeams &pageSeams, QObject *parent = nullptr);

    void delTemperatureToolOpt(int optId);
    void mouseTrackClicked(bool checked);
    void deldoodleBtnClicked(bool isCheck);
    void delDoodleOptChange(int optId);
    void positionDoodlePanel();
    void delChangeOtherOptBtnCheckState(int btnType, bool isCheck);
    void delExtendChartFullScreen(bool on);
    void colorPaletteChosen(int paletteId);
    void delRequsetEditCustomColorPalette(int customColorPaletteId, const QString &customColorName);
    // The popup's own close request: the image-adjust button unchecked and the popup hidden.
    void closeImageAdjust();
    // Where the image-adjust popup opens: beside and below the other-options bar.
    QPoint imageAdjustPosition() const;

signals:
    void temperatureToolOpt(int optId, bool isOpenExtend);
    void doodleOptChange(int optId);
    void customColorPaletteImgChange(int colorPaletteId, const QImage &img);
    void tipRequested(const QString &message);
    // The histogram button: the panel is to be shown or removed.
    void histogramToggled(bool on);

private:
    void toggleChart(bool isCheck);
    void show3D();

    MediaToolBarParts ui;
    const MediaPageView &view;
    const MediaToolRecords &records;
    const MediaAnalysisSeams &seams;
};
