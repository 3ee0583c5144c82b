/*
 * Computes the page's geometry from its size and scale factor, with splitter sizes and hand-set
 * positions. relayout works from the outside in: list column, right column, body, then result
 * column, and the panel toggles later change single columns and lay the body out again. The head
 * bar is placed as one wide row, swapped to a compact set when the palette button comes too close,
 * and wrapped onto more rows if needed, which in turn changes the body's height. The sizing
 * methods must run before the placing ones, since places are chained from the sizes of earlier
 * widgets.
 */
#include "analysis/medialayout.h"

#include "analysis/doodleoptwidget.h"
#include "analysis/mediaanalysisstate.h"
#include "colorpalette/ui/colorpaletteshowbtn.h"
#include "measurecore/mediaanalysisrules.h"
#include "measurepanels/addanalysisobjbtn.h"
#include "measurepanels/imageadjustsetting.h"
#include "measurepanels/imgmodelwidget.h"
#include "measurepanels/isothermmodelwidget.h"
#include "measurepanels/list/analysislistwidget.h"
#include "measurepanels/marktoolwidget.h"
#include "measurepanels/otheroptwidget.h"
#include "measurepanels/temperaturetooloptwidget.h"
#include "measurepanels/transformoptwidget.h"

#include <QAbstractButton>
#include <QFrame>
#include <QScrollArea>
#include <QScrollBar>
#include <QSplitter>

#include <algorithm>

namespace {

constexpr int kPaletteMargin = 5;
constexpr int kCompactGap = 20;

// One past the last pixel, unlike QRect::right(): x 10 and width 30 give 40, so a neighbour placed
// there touches without overlapping. A hidden widget still reports its last geometry, which the
// compact test relies on.
int rightOf(const QWidget *widget)
{
    return widget->x() + widget->width();
}

int bottomOf(const QWidget *widget)
{
    return widget->y() + widget->height();
}

// For a splitter of two columns; the other column takes the rest, or 0 if the width asked for
// exceeds the splitter. At 1000 wide, index 1 and width 300 give 700 and 300.
void setColumnWidth(QSplitter *splitter, int index, int width)
{
    const int rest = std::max(0, splitter->width() - width);
    splitter->setSizes(index == 0 ? QList<int> { width, rest } : QList<int> { rest, width });
}

} // namespace

// The chart's minimum height is taken once here because placeBody overwrites it; read later, it
// would be an already reduced value and the chart could not grow back. chartWidget must therefore
// be set in parts by now.
MediaPageLayout::MediaPageLayout(const MediaPageLayoutParts &parts, const MediaPageView &pageView,
                                 PopupPosition adjustPosition)
    : ui(parts)
    , view(pageView)
    , imageAdjustPosition(std::move(adjustPosition))
    , chartMinimum(parts.chartWidget->minimumHeight())
{ }

// Decides both foldable columns afresh from the page width, so a column opened or closed by its
// toggle loses that state. Page width 1200, a list of 160 and a right column of 300 leave 740 for
// the main column, 738 beside the 2 pixel line, and at scale 1 an unfolded result column leaves
// 438 for the image.
void MediaPageLayout::relayout(QSize pageSize)
{
    const int w = pageSize.width();
    const int h = pageSize.height();
    // The maximum width is the column's fixed width set by applyListScale, which must have run
    // before.
    const int listWidth = ui.leftSideWidget->maximumWidth();
    ui.leftSideWidget->setGeometry(0, 0, listWidth, h);
    const int splitterWidth = std::max(0, w - listWidth);
    ui.splitter_main->setGeometry(listWidth, 0, splitterWidth, h);

    const int mainWidth = placeRightColumn(w, splitterWidth);
    const int bodySplitterWidth = std::max(0, mainWidth - 2);
    placeBody(mainWidth, h, bodySplitterWidth);
    const bool resultFolded = resultColumnCollapsed(view.scaleFactor, w);
    ui.resultExpandBtn->setChecked(false);
    ui.resultExpandBtn->setVisible(resultFolded);
    const int resultWidth = resultFolded ? 0 : int(view.scaleFactor * 300);
    ui.splitter->setSizes({ resultWidth, std::max(0, bodySplitterWidth - resultWidth) });
}

int MediaPageLayout::placeRightColumn(int pageWidth, int splitterWidth)
{
    const int needed = rightContentWidth();
    const bool collapse = rightColumnCollapsed(view.scaleFactor, needed, pageWidth);
    const int rightWidth = collapse ? 0 : rightColumnWidth(view.scaleFactor, needed);
    ui.rightExpandBtn->setChecked(false);
    ui.rightExpandBtn->setVisible(collapse);
    const int mainWidth = std::max(0, splitterWidth - rightWidth);
    ui.splitter_main->setSizes({ mainWidth, rightWidth });
    return mainWidth;
}

// The scroll bar is counted even while hidden, so its appearance does not cut into the panels:
// content 280, bar 17 and frame 1 need 299.
int MediaPageLayout::rightContentWidth() const
{
    const QScrollArea *area = ui.rightScrollArea;
    return area->widget()->minimumSizeHint().width() + area->verticalScrollBar()->sizeHint().width()
        + 2 * area->frameWidth();
}

void MediaPageLayout::rightContentChanged(QSize pageSize)
{
    // A closed column stays closed, and one already wide enough keeps its width, so this does not
    // narrow a column the user has widened.
    const int open = ui.splitter_main->sizes().value(1);
    if (open == 0 || open >= rightContentWidth())
        return;
    placeRightColumn(pageSize.width(), ui.splitter_main->width());
    layoutBody(0, pageSize.height());
}

void MediaPageLayout::placeBody(int mainWidth, int pageHeight, int splitterWidth)
{
    const int headHeight = ui.headWidget->height();
    const int bodyHeight = std::max(0, pageHeight - headHeight);
    ui.bodyWidget->setGeometry(0, headHeight, mainWidth, bodyHeight);
    ui.line_2->setGeometry(0, 0, 2, bodyHeight);
    ui.splitter->setGeometry(2, 0, splitterWidth, bodyHeight);
    // The trend chart yields what the image row needs; at least 1, as 0 would bring its size hint back.
    const int chartRoom = bodyHeight - ui.bottomOptBar->height() - ui.showWidget->minimumSizeHint().height();
    // With a body of 500, a bar of 40 and an image row of 400, a chart minimum of 150 drops to 60;
    // negative room gives 1. The inner max keeps the upper bound from falling below the lower one,
    // which std::clamp requires.
    ui.chartWidget->setMinimumHeight(std::clamp(chartRoom, 1, std::max(1, chartMinimum)));
}

// Works from the splitter's present sizes, so it fits after a column was moved or set. Index 1
// lets the right toggle appear only while that column is closed; callers here pass 0 to leave the
// toggle as they set it.
void MediaPageLayout::layoutBody(int index, int pageHeight)
{
    const QList<int> sizes = ui.splitter_main->sizes();
    const int mainWidth = sizes.value(0);
    placeBody(mainWidth, pageHeight, mainWidth);
    if (index == 1)
        ui.rightExpandBtn->setVisible(sizes.value(1) == 0);
}

void MediaPageLayout::showRightPanel(bool open, int pageHeight)
{
    // A result toggle that is not hidden marks a column folded by the page width; an unfolded
    // result column is left open beside the right one.
    if (open && !ui.resultExpandBtn->isHidden() && ui.splitter->sizes().value(0) > 0) {
        ui.resultExpandBtn->setChecked(false);
        setColumnWidth(ui.splitter, 0, 0);
    }
    ui.rightExpandBtn->setChecked(open);
    ui.rightExpandBtn->show();
    setColumnWidth(ui.splitter_main, 1, open ? rightColumnWidth(view.scaleFactor, rightContentWidth()) : 0);
    layoutBody(0, pageHeight);
}

void MediaPageLayout::showResultPanel(bool open, int pageHeight)
{
    // Closing passes false, which skips the branch that would close the result column, so the two
    // methods do not chase each other.
    if (open && ui.splitter_main->sizes().value(1) > 0)
        showRightPanel(false, pageHeight);
    ui.resultExpandBtn->setChecked(open);
    ui.resultExpandBtn->show();
    setColumnWidth(ui.splitter, 0, open ? int(view.scaleFactor * 300) : 0);
}

void MediaPageLayout::applyListScale()
{
    // The list takes the scale first, as the thumbnail size and row height read below come from
    // it.
    ui.thumbnailListView->setScaleFactor(float(view.scaleFactor));
    ui.leftSideWidget->setFixedWidth(int(view.scaleFactor * 160));
    ui.addItemBtn->setScaleFactor(float(view.scaleFactor));
    ui.addItemBtn->setFixedSize(ui.thumbnailListView->thumbnailSize());
    ui.widget_5->setFixedSize(int(view.scaleFactor * 160), ui.thumbnailListView->rowHeight());
}

// Sets the head back to a single row's height; if the bar is wrapped, optWidgetResized has to
// follow to restore the extra rows.
void MediaPageLayout::applySizes()
{
    const HeadBarMetrics m = headBarMetrics(view.scaleFactor);
    for (QWidget *bar : { ui.headWidget, ui.listviewOptWidget, ui.rightTitle, ui.bottomOptBar })
        bar->setFixedHeight(m.barHeight);
    // The list type is spelled out because the pointers have mixed types, from which the loop
    // could not deduce one.
    for (QWidget *button : std::initializer_list<QWidget *> { ui.addObjBtn, ui.removeObjBtn, ui.rightExpandBtn,
                                                              ui.photoBtn, ui.fitScreenBtn, ui.fullscreenBtn })
        button->setFixedSize(m.button, m.button);
    // Follows the parent's font: a text height of 16 gives 26 high and int(44.2) = 44 wide.
    const int h = ui.superOnBtn->parentWidget()->fontMetrics().height() + 10;
    ui.superOnBtn->setFixedSize(int(h * 1.7), h);
}

// Places from left to right, each widget from the right edge of the one before, so the order of
// the calls counts. It changes positions but not visibility; replaceHeadBar handles that.
void MediaPageLayout::placeHeadBar()
{
    headBarWrap.forget();
    paletteRow = 0;
    const HeadBarMetrics m = headBarMetrics(view.scaleFactor);
    const int a = m.button;
    ui.saveBtn->setGeometry(m.spacing, 3, a, a);
    ui.pdfBtn->setGeometry(rightOf(ui.saveBtn) + m.spacing, 3, a, a);
    ui.separators[0]->setGeometry(rightOf(ui.pdfBtn) + m.spacing, m.separatorY, 1, m.separator);
    ui.mouseTrackBtn->setGeometry(rightOf(ui.separators[0]) + m.spacing, 3, a, a);
    ui.separators[1]->setGeometry(rightOf(ui.mouseTrackBtn) + m.spacing, m.separatorY, 1, m.separator);

    ui.toolOptWidget->setButtonSize(a);
    ui.isothermModelWidget->setButtonSize(a);
    ui.otherOptWidget->setButtonSize(a);
    ui.transformOptWidget->setButtonSize(a);
    const QVector<QPair<QWidget *, int>> bars { { ui.toolOptWidget, ui.toolOptWidget->buttonsWidth() },
                                                { ui.isothermModelWidget, ui.isothermModelWidget->buttonsWidth() },
                                                { ui.otherOptWidget, ui.otherOptWidget->buttonsWidth() },
                                                { ui.transformOptWidget, ui.transformOptWidget->buttonsWidth() } };
    QWidget *previous = ui.separators[1];
    // With five separators, the first three bars are followed by separators 2, 3 and 4, and the
    // last bar has none after it.
    for (int i = 0; i < bars.size(); ++i) {
        QWidget *bar = bars.at(i).first;
        bar->setGeometry(rightOf(previous), 3, bars.at(i).second, a);
        if (i + 2 < ui.separators.size()) {
            ui.separators[i + 2]->setGeometry(rightOf(bar), m.separatorY, 1, m.separator);
            previous = ui.separators[i + 2];
        }
    }
    ui.isoMenuBtn->setButtonSize(a);
    ui.moreTransformMenuBtn->setButtonSize(a);
    ui.isoMenuBtn->setGeometry(rightOf(ui.transformOptWidget), 3, a, a);
    ui.moreTransformMenuBtn->setGeometry(rightOf(ui.isoMenuBtn) + m.spacing, 3, a, a);
    const QSize popup = ui.colorPaletteBtn->popupSize();
    ui.colorPaletteBtn->setGeometry(ui.optWidget->width() - popup.width() - kPaletteMargin,
                                    (ui.optWidget->height() - popup.height()) / 2, popup.width(), popup.height());
}

void MediaPageLayout::replaceHeadBar()
{
    placeHeadBar();
    // Hiding moreTransformMenuBtn makes isCompact() false. Otherwise optWidgetResized would skip
    // makeCompact, and the compact buttons would stay at the wide places just set.
    if (isCompact()) {
        // Back to the wide places first; the size check below settles the arrangement again.
        ui.moreTransformMenuBtn->hide();
        ui.isoMenuBtn->hide();
        ui.isothermModelWidget->show();
        ui.transformOptWidget->show();
        ui.separators[4]->show();
    }
    optWidgetResized();
}

// Runs from top to bottom, each item from the bottom of the one before; the button size is set
// before sizeForButtons is read.
void MediaPageLayout::placeLeftBar()
{
    const HeadBarMetrics m = headBarMetrics(view.scaleFactor);
    const int a = m.button;
    ui.leftOptBar->setFixedWidth(a + 10);
    ui.markToolWidget->setButtonSize(a);
    ui.markToolWidget->setGeometry(QRect(QPoint(5, 0), ui.markToolWidget->sizeForButtons()));
    ui.leftBarSeparator1->setGeometry(5, bottomOf(ui.markToolWidget) + 1, a, 1);
    ui.imgModelWidget->setButtonSize(a);
    ui.imgModelWidget->setGeometry(
        QRect(QPoint(5, bottomOf(ui.leftBarSeparator1) + 1), ui.imgModelWidget->sizeForButtons()));
    ui.leftBarSeparator2->setGeometry(5, bottomOf(ui.imgModelWidget), a, 1);
    ui.doodleBtn->setGeometry(5, bottomOf(ui.leftBarSeparator2) + m.spacing, a, a);
    // The image row keeps the whole bar; the trend chart below yields.
    ui.leftOptBar->setMinimumHeight(bottomOf(ui.doodleBtn) + m.spacing);
    ui.doodleOptWidget->setButtonSize(a);
}

void MediaPageLayout::repositionSideBarButton()
{
    // The y offset follows the row: row 1 with a bar height of 40 gives 45.
    ui.colorPaletteBtn->move(ui.optWidget->width() - ui.colorPaletteBtn->width() - kPaletteMargin,
                             kPaletteMargin + paletteRow * headBarMetrics(view.scaleFactor).barHeight);
}

bool MediaPageLayout::isCompact() const
{
    // isHidden() rather than isVisible(), so the answer does not depend on whether the page itself
    // is on screen.
    return !ui.moreTransformMenuBtn->isHidden();
}

void MediaPageLayout::optWidgetResized()
{
    // Back to one row first, as the comparisons below need single-row positions. With the
    // transform bar ending at 700, a palette button at 715 asks for compact and one at 720 for
    // wide; the hidden bar keeps its wide place, so the same limit serves both ways.
    unwrapHeadBar();
    repositionSideBarButton();
    if (ui.colorPaletteBtn->x() < rightOf(ui.transformOptWidget) + kCompactGap && !isCompact())
        makeCompact();
    else if (ui.transformOptWidget->isHidden()
             && ui.colorPaletteBtn->x() >= rightOf(ui.transformOptWidget) + kCompactGap)
        makeWide();
    wrapHeadBar();
    if (ui.imageAdjustSetting->isVisible()) {
        const QPoint at = imageAdjustPosition();
        ui.imageAdjustSetting->moveDialog(at.x(), at.y());
    }
}

void MediaPageLayout::wrapHeadBar()
{
    const HeadBarMetrics m = headBarMetrics(view.scaleFactor);
    const QVector<QWidget *> items { ui.saveBtn,
                                     ui.pdfBtn,
                                     ui.mouseTrackBtn,
                                     ui.toolOptWidget,
                                     ui.isothermModelWidget,
                                     ui.otherOptWidget,
                                     ui.transformOptWidget,
                                     ui.isoMenuBtn,
                                     ui.moreTransformMenuBtn };
    // Hidden widgets are passed too, and the separators go in both among the items and as a list
    // of their own.
    const HeadBarWrap::End end = headBarWrap.wrap(items + ui.separators, ui.separators,
                                                  ui.optWidget->width() - kPaletteMargin, m.spacing, m.barHeight);
    paletteRow = end.rowFor(ui.colorPaletteBtn->x(), kCompactGap);
    repositionSideBarButton();
    // The head ends with the palette button's row: row 1 at a bar height of 40 gives 80. The right
    // title gets the same height to stay level with it.
    const int headHeight = (paletteRow + 1) * m.barHeight;
    // An unchanged height needs no new body layout.
    if (headHeight == ui.headWidget->height())
        return;
    ui.headWidget->setFixedHeight(headHeight);
    ui.rightTitle->setFixedHeight(headHeight);
    layoutBody(0, ui.splitter_main->height());
}

void MediaPageLayout::unwrapHeadBar()
{
    headBarWrap.unwrap();
    paletteRow = 0;
}

// Two menu buttons stand in for the isotherm and transform bars, and the rest closes up from left
// to right, each move using the one before. transformOptWidget is hidden but not moved, as its
// right edge tells optWidgetResized when the wide bar fits again.
void MediaPageLayout::makeCompact()
{
    ui.separators[4]->hide();
    ui.isothermModelWidget->hide();
    ui.transformOptWidget->hide();
    ui.otherOptWidget->move(rightOf(ui.separators[2]), ui.otherOptWidget->y());
    ui.separators[3]->move(rightOf(ui.otherOptWidget), ui.separators[3]->y());
    ui.isoMenuBtn->move(rightOf(ui.separators[3]) + view.spacing, ui.isoMenuBtn->y());
    ui.moreTransformMenuBtn->move(rightOf(ui.isoMenuBtn) + view.spacing, ui.moreTransformMenuBtn->y());
    ui.isoMenuBtn->show();
    ui.moreTransformMenuBtn->show();
}

// Undoes makeCompact. The isotherm bar and separators[4] were not moved there, so they serve as
// fixed points: separators[3] and the other bar are chained from the first, the transform bar from
// the second.
void MediaPageLayout::makeWide()
{
    ui.isoMenuBtn->hide();
    ui.moreTransformMenuBtn->hide();
    ui.isothermModelWidget->show();
    ui.separators[4]->show();
    ui.separators[3]->move(rightOf(ui.isothermModelWidget), ui.separators[3]->y());
    ui.otherOptWidget->move(rightOf(ui.separators[3]), ui.otherOptWidget->y());
    ui.transformOptWidget->move(rightOf(ui.separators[4]), ui.transformOptWidget->y());
    ui.transformOptWidget->show();
}
