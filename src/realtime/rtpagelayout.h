#pragma once

// Geometry of the live page: the header controls placed by hand with their folded arrangement for
// narrow pages, the floating right-aligned header buttons, the left option bar, the side panes of the
// splitter, full screen of the live view and of the chart, and the sizes that follow the DPI factor.
// GUI thread only.

struct RtAnalysisForm;
struct RtPageState;

class RtPageLayout final {
public:
    RtPageLayout(RtAnalysisForm &ui, RtPageState &state);

    // Sizes and places everything for the state's metrics, keeping the header's fold state.
    void applyMetrics();
    void placeHeader();
    void placeLeftBar();
    // Palette button at the right, then the blend auto-align and focus buttons when shown.
    void updateFloatingWidgetsPos();
    // optWidget was resized: floating buttons, folding, the image-adjust popup.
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
    void setFullScreen(bool on);
    bool isFullScreen() const;
    void setChartFullScreen(bool on);

private:
    void fold();
    void unfold();
    void openPane(int index);
    void placeSplitter(int left, int right);

    RtAnalysisForm &ui;
    RtPageState &state;
};
