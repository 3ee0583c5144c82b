#pragma once

// Geometry of the media analysis page: the file-list column, the main and right columns of
// splitter_main, the result and image columns of splitter, the head bar placed by hand with its
// compact arrangement for narrow windows, the left bar and the sizes that follow the DPI factor.
// GUI thread only.

#include <QSize>

class MediaToolBar;
struct MediaAnalysisForm;
struct MediaAnalysisState;

class MediaPageLayout final {
public:
    MediaPageLayout(MediaAnalysisForm &ui, MediaAnalysisState &state, MediaToolBar &toolBar);

    void relayout(QSize pageSize);
    void layoutBody(int index, int pageHeight);
    void showRightPanel(bool open, int pageHeight);
    // The right column's panels changed their size: an open column too narrow for them widens, or
    // closes when the page has no room for that.
    void rightContentChanged(QSize pageSize);
    // The fixed heights and button sizes of the scale factor.
    void applySizes();
    void applyListScale();
    // The wide arrangement of the head bar with the palette button at the right.
    void placeHeadBar();
    void placeLeftBar();
    void repositionSideBarButton();
    // optWidget was resized: palette button, image-adjust popup and the compact or wide arrangement.
    void optWidgetResized();
    // The bar is compact exactly while the transform menu button is shown.
    bool isCompact() const;

private:
    void placeBody(int mainWidth, int pageHeight, int splitterWidth);
    // Sizes the right column in splitter_main for the page width; returns the main column's width.
    int placeRightColumn(int pageWidth, int splitterWidth);
    // The width the right column's panels need, with the vertical scroll bar.
    int rightContentWidth() const;
    void makeCompact();
    void makeWide();

    MediaAnalysisForm &ui;
    MediaAnalysisState &state;
    MediaToolBar &toolBar;
};
