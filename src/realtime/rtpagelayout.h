#pragma once

// Geometry of the live page: the header controls placed by hand with their folded arrangement for
// narrow pages, the floating right-aligned header buttons, the left option bar, the side panes of the
// splitter, full screen of the live view and of the chart, and the sizes that follow the DPI factor.
// GUI thread only.

#include "measurepanels/headbarrows.h"

#include <QPointer>
#include <QVector>

class ColorPaletteShowBtn;
class ImageAdjustSetting;
class ImgModelWidget;
class IsoMenuBtn;
class IsothermModelWidget;
class MarkToolWidget;
class MoreTransformMenuBtn;
class OtherOptWidget;
class QAbstractButton;
class QSplitter;
class QStackedWidget;
class QWidget;
class RtAnalysisView;
class TemperatureToolOptWidget;
class TransformOptWidget;

// Sizes of the page that follow the font height, later the DPI factor.
struct RtPageMetrics {
    // Font height / 20 at construction, later the DPI factor.
    double scaleFactor = 1.0;
    // int(scale x 9).
    int spacing = 9;
    // Header control size d and separator height e.
    int controlSize = 30;
    int separatorHeight = 20;
    int fontHeight = 20;

    static RtPageMetrics ofFontHeight(int fontHeight);
    // The sizes for a DPI factor, computed in the factor's single precision.
    static RtPageMetrics ofDpiScale(float targetDpi);
};

// The widgets of the live page the layout places; all set by the page, none owned.
struct RtPageLayoutParts {
    QWidget *mainWidget = nullptr;
    QSplitter *splitter = nullptr;
    QWidget *leftWidget = nullptr;
    QWidget *leftTitle = nullptr;
    QWidget *rightTitle = nullptr;
    QAbstractButton *connectDevBtn = nullptr;
    QWidget *projectModeBtn = nullptr;
    QWidget *headerWidget = nullptr;
    QWidget *leftExpandBtn = nullptr;
    QWidget *rightExpandBtn = nullptr;
    QWidget *optWidget = nullptr;
    QWidget *showWidget = nullptr;
    QWidget *leftOptBar = nullptr;
    QStackedWidget *stackedWidget = nullptr;
    RtAnalysisView *view = nullptr;
    QWidget *bottomOptBar = nullptr;
    QWidget *frozenBtn = nullptr;
    QWidget *photoBtn = nullptr;
    QWidget *videoBtn = nullptr;
    QWidget *superOnBtn = nullptr;
    QWidget *fitScreenBtn = nullptr;
    QAbstractButton *fullscreenBtn = nullptr;
    // Header controls inside optWidget; separators[0..3] are separators 1 to 4.
    QWidget *mouseTrackBtn = nullptr;
    QVector<QWidget *> separators;
    TemperatureToolOptWidget *toolOptWidget = nullptr;
    IsothermModelWidget *isothermModelWidget = nullptr;
    OtherOptWidget *otherOptWidget = nullptr;
    TransformOptWidget *transformOptWidget = nullptr;
    IsoMenuBtn *isoMenuBtn = nullptr;
    MoreTransformMenuBtn *moreTransformMenuBtn = nullptr;
    ColorPaletteShowBtn *colorPaletteBtn = nullptr;
    QWidget *vexoAutoAdjustBtn = nullptr;
    QWidget *focusAdjustBtn = nullptr;
    // Left option bar.
    MarkToolWidget *markToolWidget = nullptr;
    QWidget *leftBarSeparator = nullptr;
    ImgModelWidget *imgModelWidget = nullptr;
    ImageAdjustSetting *imageAdjustSetting = nullptr;
};

class RtPageLayout final {
public:
    explicit RtPageLayout(const RtPageLayoutParts &parts);

    const RtPageMetrics &metrics() const { return m_metrics; }
    // Takes the metrics, then sizes and places everything for them, keeping the header's fold state.
    void applyMetrics(const RtPageMetrics &metrics);
    void placeHeader();
    void placeLeftBar();
    // Palette button at the right, then the blend auto-align and focus buttons when shown.
    void updateFloatingWidgetsPos();
    // optWidget was resized: floating buttons, folding, the image-adjust popup and, where even the
    // folded header does not fit beside the floating buttons, more rows.
    void optWidgetResized();
    bool isFolded() const;
    // The page was resized: side panes and splitter.
    void pageResized(int pageWidth);
    // Open side panes take int(scale x 300) again.
    void resizeOpenPanes();
    void openLeftPane();
    void openRightPane();
    // A splitter move: a pane of width 0 shows its expand button, an open one hides it.
    void splitterMoved();
    // On: the top-level window hidden, the view a full-screen window of its own. Off: all back.
    void setFullScreen(bool on);
    bool isFullScreen() const;
    void setChartFullScreen(bool on);

private:
    int barHeight() const;
    // Left edge of the palette button and the shown floating buttons beside it.
    int floatingLeft() const;
    void fold();
    void unfold();
    // The header's groups flow onto as many rows as its width needs; the header grows to hold them.
    void wrapHeader();
    void openPane(int index);
    void placeSplitter(int left, int right);

    RtPageLayoutParts m_ui;
    RtPageMetrics m_metrics;
    HeadBarWrap m_headerWrap;
    int m_floatingRow = 0; // the header row of the palette and floating buttons
    // The top-level window hidden while the view is full screen, and the view's saved flag bits.
    QPointer<QWidget> m_fullScreenTopWindow;
    int m_savedWindowFlags = 0;
};
