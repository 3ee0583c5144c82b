#pragma once

// Geometry of the media analysis page: the file-list column, the main and right columns of
// splitter_main, the result and image columns of splitter, the head bar placed by hand with its
// compact arrangement for narrow windows, the left bar and the sizes that follow the DPI factor.
// GUI thread only.

#include "measurepanels/headbarrows.h"

#include <QPoint>
#include <QSize>
#include <QVector>

#include <functional>

class AddAnalysisObjBtn;
class AnalysisListWidget;
class ColorPaletteShowBtn;
class DoodleOptWidget;
class ImageAdjustSetting;
class ImgModelWidget;
class IsoMenuBtn;
class IsothermModelWidget;
class MarkToolWidget;
class MoreTransformMenuBtn;
class OtherOptWidget;
class QAbstractButton;
class QScrollArea;
class QSplitter;
class QWidget;
class TemperatureToolOptWidget;
class TransformOptWidget;
struct MediaPageView;

// The widgets of the analysis page the layout sizes and places; all set by the page, none owned.
struct MediaPageLayoutParts {
    // File-list column.
    QWidget *leftSideWidget = nullptr;
    QWidget *listviewOptWidget = nullptr;
    QWidget *addObjBtn = nullptr;
    QWidget *removeObjBtn = nullptr;
    AnalysisListWidget *thumbnailListView = nullptr;
    QWidget *widget_5 = nullptr;
    AddAnalysisObjBtn *addItemBtn = nullptr;
    // Main and right columns; the body holds line_2 and splitter.
    QSplitter *splitter_main = nullptr;
    QWidget *headWidget = nullptr;
    QWidget *optWidget = nullptr;
    QAbstractButton *resultExpandBtn = nullptr;
    QAbstractButton *rightExpandBtn = nullptr;
    QWidget *bodyWidget = nullptr;
    QWidget *line_2 = nullptr;
    QSplitter *splitter = nullptr;
    QWidget *rightTitle = nullptr;
    QScrollArea *rightScrollArea = nullptr;
    // The image row, the bottom bar and the trend chart below them.
    QWidget *showWidget = nullptr;
    QWidget *bottomOptBar = nullptr;
    QWidget *chartWidget = nullptr;
    QWidget *superOnBtn = nullptr;
    QWidget *photoBtn = nullptr;
    QWidget *fitScreenBtn = nullptr;
    QWidget *fullscreenBtn = nullptr;
    // Head bar inside optWidget; separators[0..4] are separators 1 to 5.
    QWidget *saveBtn = nullptr;
    QWidget *pdfBtn = nullptr;
    QWidget *mouseTrackBtn = nullptr;
    QVector<QWidget *> separators;
    TemperatureToolOptWidget *toolOptWidget = nullptr;
    IsothermModelWidget *isothermModelWidget = nullptr;
    OtherOptWidget *otherOptWidget = nullptr;
    TransformOptWidget *transformOptWidget = nullptr;
    IsoMenuBtn *isoMenuBtn = nullptr;
    MoreTransformMenuBtn *moreTransformMenuBtn = nullptr;
    ColorPaletteShowBtn *colorPaletteBtn = nullptr;
    // Left bar beside the image and the popups placed by the bars.
    QWidget *leftOptBar = nullptr;
    MarkToolWidget *markToolWidget = nullptr;
    QWidget *leftBarSeparator1 = nullptr;
    ImgModelWidget *imgModelWidget = nullptr;
    QWidget *leftBarSeparator2 = nullptr;
    QWidget *doodleBtn = nullptr;
    DoodleOptWidget *doodleOptWidget = nullptr;
    ImageAdjustSetting *imageAdjustSetting = nullptr;
};

class MediaPageLayout final {
public:
    // Where the image-adjust popup opens in its parent.
    using PopupPosition = std::function<QPoint()>;

    // view: the page's scale and spacing, read.
    MediaPageLayout(const MediaPageLayoutParts &parts, const MediaPageView &pageView, PopupPosition adjustPosition);

    void relayout(QSize pageSize);
    void layoutBody(int index, int pageHeight);
    // A column opened by its toggle keeps the toggle, checked, to close it again; a column folded by
    // the page width closes the other folded one, so the image keeps its room.
    void showRightPanel(bool open, int pageHeight);
    void showResultPanel(bool open, int pageHeight);
    // The right column's panels changed their size: an open column too narrow for them widens, or
    // closes when the page has no room for that.
    void rightContentChanged(QSize pageSize);
    // The fixed heights and button sizes of the scale factor.
    void applySizes();
    void applyListScale();
    // The wide arrangement of the head bar with the palette button at the right.
    void placeHeadBar();
    // The head bar placed again for a new scale: the wide places first, then the arrangement its
    // width allows.
    void replaceHeadBar();
    void placeLeftBar();
    void repositionSideBarButton();
    // optWidget was resized: palette button, image-adjust popup, the compact or wide arrangement and,
    // where even the compact bar does not fit beside the palette button, more rows.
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
    // The bar's groups flow onto as many rows as its width needs; the head grows to hold them.
    void wrapHeadBar();
    // Back to one row, the places the arrangement gave.
    void unwrapHeadBar();

    MediaPageLayoutParts ui;
    const MediaPageView &view;
    PopupPosition imageAdjustPosition;
    HeadBarWrap headBarWrap;
    int paletteRow = 0;
    int chartMinimum = 0; // the trend chart's own minimum height
};
