/*
 * Places the live page's widgets by arithmetic from one set of sizes, RtPageMetrics.
 * applyMetrics() takes those sizes and lays out the header as one row and the left bar;
 * optWidgetResized() then decides from the width at hand whether the header folds and whether it
 * flows onto more rows. The header is chained left to right, each control reading the right edge
 * of the one before, so moves must run in that order. Fold state, open panes and full screen are
 * not stored but read back from the iso menu button, the splitter's sizes and the view's parent.
 */
#include "realtime/rtpagelayout.h"

#include "colorpalette/ui/colorpaletteshowbtn.h"
#include "measurepanels/imageadjustsetting.h"
#include "measurepanels/imgmodelwidget.h"
#include "measurepanels/isothermmodelwidget.h"
#include "measurepanels/marktoolwidget.h"
#include "measurepanels/otheroptwidget.h"
#include "measurepanels/temperaturetooloptwidget.h"
#include "measurepanels/transformoptwidget.h"
#include "realtime/rtanalysisview.h"
#include "widgets/svgbuttons.h"
#include "widgets/switches.h"

#include <QAbstractButton>
#include <QSplitter>
#include <QStackedWidget>

#include <algorithm>

namespace {

constexpr int kPaletteMargin = 5;
constexpr int kFloatingGap = 9;
constexpr int kFoldGap = 20;
constexpr int kSplitterMargin = 8;
// Window-flag bits saved for full screen, and the ones cleared for the parentless window.
constexpr int kWindowTypeMask = 0x13;
// These bits and Qt::Window (0x1) together make up kWindowTypeMask, so leaving full screen can
// clear all of them and put the saved ones back.
constexpr int kClearedWindowBits = 0x12;

// The first free pixel right of the widget: x 10 and width 30 give 40, where QRect::right() would
// give 39.
int rightOf(const QWidget *widget)
{
    return widget->x() + widget->width();
}

int bottomOf(const QWidget *widget)
{
    return widget->y() + widget->height();
}

} // namespace

// The conversions truncate: font height 30 gives factor 1.5, spacing int(13.5) = 13, control size
// 40 and separator height 30.
RtPageMetrics RtPageMetrics::ofFontHeight(int fontHeight)
{
    RtPageMetrics metrics;
    metrics.fontHeight = fontHeight;
    metrics.scaleFactor = fontHeight / 20.0;
    metrics.spacing = int(metrics.scaleFactor * 9);
    metrics.controlSize = fontHeight + 10;
    metrics.separatorHeight = int(metrics.scaleFactor * 20);
    return metrics;
}

// Here the font height follows from the factor: 1.25 gives spacing 11, control size 35, and 25 for
// both separator and font height.
RtPageMetrics RtPageMetrics::ofDpiScale(float targetDpi)
{
    RtPageMetrics metrics;
    metrics.scaleFactor = targetDpi;
    metrics.spacing = int(targetDpi * 9);
    metrics.controlSize = int(targetDpi * 20 + 10);
    metrics.separatorHeight = int(targetDpi * 20);
    metrics.fontHeight = int(targetDpi * 20);
    return metrics;
}

RtPageLayout::RtPageLayout(const RtPageLayoutParts &parts)
    : m_ui(parts)
{ }

// Brings the header back to the height of one row; more rows are worked out only in
// optWidgetResized().
void RtPageLayout::applyMetrics(const RtPageMetrics &metrics)
{
    m_metrics = metrics;
    const int d = m_metrics.controlSize;
    for (QWidget *bar : { m_ui.headerWidget, m_ui.leftTitle, m_ui.rightTitle, m_ui.bottomOptBar })
        bar->setFixedHeight(barHeight());
    for (QWidget *button :
         std::initializer_list<QWidget *> { m_ui.leftExpandBtn, m_ui.rightExpandBtn, m_ui.frozenBtn, m_ui.photoBtn,
                                            m_ui.videoBtn, m_ui.fitScreenBtn, m_ui.fullscreenBtn, m_ui.projectModeBtn })
        button->setFixedSize(d, d);
    // The button is at least 50 wide: at factor 1 a 22 pixel icon sits in a 50 x 22 button, at
    // factor 3 the button is 66 x 66.
    const int iconSide = int(m_metrics.scaleFactor * 22);
    m_ui.connectDevBtn->setFixedSize(std::max(50, iconSide), iconSide);
    m_ui.connectDevBtn->setIconSize(QSize(iconSide, iconSide));
    const int toggleHeight = m_metrics.fontHeight + 10;
    m_ui.superOnBtn->setFixedSize(int(toggleHeight * 1.7), toggleHeight);
    // Read before placeHeader(), which hides the iso menu button and with it the fold state.
    const bool folded = isFolded();
    placeHeader();
    if (folded)
        fold();
    placeLeftBar();
}

// Leaves 3 pixels above and below a control of fontHeight + 10: font height 20 gives 3 + 30 + 3 =
// 36.
int RtPageLayout::barHeight() const
{
    return m_metrics.fontHeight + 16;
}

void RtPageLayout::placeHeader()
{
    // The wrap state belongs to the old positions, which are all replaced below, so it is dropped
    // before any control moves.
    m_headerWrap.forget();
    m_floatingRow = 0;
    const int d = m_metrics.controlSize;
    const int e = m_metrics.separatorHeight;
    // Centres the separator in the bar: with font and separator height 20, y is 8 and 8 pixels
    // remain below it.
    const int separatorY = (m_metrics.fontHeight - e + 16) / 2;
    m_ui.mouseTrackBtn->setGeometry(m_metrics.spacing, 3, d, d);
    m_ui.separators[0]->setGeometry(rightOf(m_ui.mouseTrackBtn) + m_metrics.spacing, separatorY, 1, e);

    m_ui.toolOptWidget->setButtonSize(d);
    m_ui.isothermModelWidget->setButtonSize(d);
    m_ui.otherOptWidget->setButtonSize(d);
    m_ui.transformOptWidget->setButtonSize(d);
    // Built after the setButtonSize() calls, so that the widths are asked for at the new size.
    const QVector<QPair<QWidget *, int>> bars { { m_ui.toolOptWidget, m_ui.toolOptWidget->buttonsWidth() },
                                                { m_ui.isothermModelWidget, m_ui.isothermModelWidget->buttonsWidth() },
                                                { m_ui.otherOptWidget, m_ui.otherOptWidget->buttonsWidth() },
                                                { m_ui.transformOptWidget, m_ui.transformOptWidget->buttonsWidth() } };
    QWidget *previous = m_ui.separators[0];
    for (int i = 0; i < bars.size(); ++i) {
        QWidget *bar = bars.at(i).first;
        bar->setGeometry(rightOf(previous), 3, bars.at(i).second, d);
        bar->show();
        // Bar i is followed by separator i + 1; with four separators the last bar has none behind
        // it.
        if (i + 1 < m_ui.separators.size()) {
            m_ui.separators[i + 1]->setGeometry(rightOf(bar), separatorY, 1, e);
            m_ui.separators[i + 1]->show();
            previous = m_ui.separators[i + 1];
        }
    }
    m_ui.isoMenuBtn->setButtonSize(d);
    m_ui.moreTransformMenuBtn->setButtonSize(d);
    m_ui.isoMenuBtn->setGeometry(rightOf(m_ui.transformOptWidget), 3, d, d);
    m_ui.moreTransformMenuBtn->setGeometry(rightOf(m_ui.isoMenuBtn) + m_metrics.spacing, 3, d, d);
    // The outcome here is the unfolded arrangement; applyMetrics() folds it again if it was folded
    // before.
    m_ui.isoMenuBtn->hide();
    m_ui.moreTransformMenuBtn->hide();

    // Resized first, because the floating buttons are placed leftwards from the right edge by this
    // width.
    m_ui.colorPaletteBtn->resize(m_ui.colorPaletteBtn->popupSize());
    updateFloatingWidgetsPos();
    // Control size plus kFloatingGap, 30 + 9 = 39 at font height 20. Unlike
    // updateFloatingWidgetsPos(), the two lines below place hidden buttons too.
    const int floatingStep = m_metrics.fontHeight + 19;
    m_ui.vexoAutoAdjustBtn->setGeometry(m_ui.colorPaletteBtn->x() - floatingStep, 3, d, d);
    m_ui.focusAdjustBtn->setGeometry(m_ui.vexoAutoAdjustBtn->x() - floatingStep, 3, d, d);
}

// Stacks the parts top down, each reading the bottom of the one above. The bar is 10 wider than a
// button, which leaves 5 on either side.
void RtPageLayout::placeLeftBar()
{
    const int d = m_metrics.controlSize;
    m_ui.leftOptBar->setFixedWidth(d + 10);
    m_ui.markToolWidget->setButtonSize(d);
    m_ui.markToolWidget->setGeometry(QRect(QPoint(5, 0), m_ui.markToolWidget->sizeForButtons()));
    m_ui.leftBarSeparator->setGeometry(5, bottomOf(m_ui.markToolWidget), d, 1);
    m_ui.imgModelWidget->setButtonSize(d);
    m_ui.imgModelWidget->setGeometry(
        QRect(QPoint(5, bottomOf(m_ui.leftBarSeparator)), m_ui.imgModelWidget->sizeForButtons()));
}

// Works from the right: an optWidget 1000 wide and a palette button 100 wide give x = 895, and a
// button 30 wide beside it goes to 895 - 30 - 9 = 856.
void RtPageLayout::updateFloatingWidgetsPos()
{
    const int rowTop = m_floatingRow * barHeight();
    const int d = m_metrics.controlSize;
    m_ui.colorPaletteBtn->move(m_ui.optWidget->width() - m_ui.colorPaletteBtn->width() - kPaletteMargin,
                               (d - m_ui.colorPaletteBtn->height() + 6) / 2 + rowTop);
    QWidget *neighbour = m_ui.colorPaletteBtn;
    for (QWidget *button :
         { static_cast<QWidget *>(m_ui.vexoAutoAdjustBtn), static_cast<QWidget *>(m_ui.focusAdjustBtn) }) {
        // A hidden button takes no room; the next shown one moves up to the same neighbour.
        if (button->isHidden())
            continue;
        button->move(neighbour->x() - button->width() - kFloatingGap, 3 + rowTop);
        neighbour = button;
    }
}

int RtPageLayout::floatingLeft() const
{
    int leftmost = m_ui.colorPaletteBtn->x();
    for (QWidget *button :
         { static_cast<QWidget *>(m_ui.vexoAutoAdjustBtn), static_cast<QWidget *>(m_ui.focusAdjustBtn) }) {
        if (!button->isHidden())
            leftmost = std::min(leftmost, button->x());
    }
    return leftmost;
}

// isHidden() reports the button's own state, so the answer also holds while the page is not on
// screen. Showing or hiding this button elsewhere would change the fold state.
bool RtPageLayout::isFolded() const
{
    return !m_ui.isoMenuBtn->isHidden();
}

void RtPageLayout::optWidgetResized()
{
    // The width is judged on the one-row arrangement, so wrapping is undone and the floating
    // buttons return to row 0 first.
    m_headerWrap.unwrap();
    m_floatingRow = 0;
    updateFloatingWidgetsPos();
    // fold() hides transformOptWidget without moving it, so its right edge still marks the
    // unfolded width and both directions share one threshold. With that edge at 700, the header is
    // folded while the floating buttons start left of 720.
    const bool narrow = floatingLeft() < rightOf(m_ui.transformOptWidget) + kFoldGap;
    if (narrow && !isFolded())
        fold();
    else if (!narrow && isFolded())
        unfold();
    wrapHeader();
    // Comes after folding and wrapping, since both can move the bar the popup hangs from. A left
    // pane 300 wide and a bar ending at 500 give x = 770; with the pane closed it is 500 + 38 - 30
    // = 508.
    if (m_ui.imageAdjustSetting->isVisible()) {
        const QWidget *bar = m_ui.otherOptWidget;
        const int collapsedOffset = m_ui.leftWidget->width() == 0 ? 38 : 0;
        m_ui.imageAdjustSetting->moveDialog(m_ui.leftWidget->width() + bar->x() + bar->width() + collapsedOffset - 30,
                                            bar->y() + bar->height() + 4);
    }
}

// The isotherm bar and separators[2] keep their positions while hidden; unfold() relies on that to
// put otherOptWidget back behind them.
void RtPageLayout::fold()
{
    m_ui.separators[2]->hide();
    m_ui.isothermModelWidget->hide();
    m_ui.transformOptWidget->hide();
    m_ui.otherOptWidget->move(rightOf(m_ui.separators[1]), m_ui.otherOptWidget->y());
    m_ui.separators[3]->move(rightOf(m_ui.otherOptWidget), m_ui.separators[3]->y());
    m_ui.isoMenuBtn->move(rightOf(m_ui.separators[3]) + m_metrics.spacing, m_ui.isoMenuBtn->y());
    m_ui.moreTransformMenuBtn->move(rightOf(m_ui.isoMenuBtn) + m_metrics.spacing, m_ui.moreTransformMenuBtn->y());
    m_ui.isoMenuBtn->show();
    m_ui.moreTransformMenuBtn->show();
}

void RtPageLayout::unfold()
{
    m_ui.isoMenuBtn->hide();
    m_ui.moreTransformMenuBtn->hide();
    m_ui.isothermModelWidget->show();
    m_ui.separators[2]->show();
    m_ui.otherOptWidget->move(rightOf(m_ui.separators[2]), m_ui.otherOptWidget->y());
    m_ui.separators[3]->move(rightOf(m_ui.otherOptWidget), m_ui.separators[3]->y());
    m_ui.transformOptWidget->move(rightOf(m_ui.separators[3]), m_ui.transformOptWidget->y());
    m_ui.transformOptWidget->show();
}

void RtPageLayout::wrapHeader()
{
    const QVector<QWidget *> items { m_ui.mouseTrackBtn,       m_ui.toolOptWidget,      m_ui.isothermModelWidget,
                                     m_ui.otherOptWidget,      m_ui.transformOptWidget, m_ui.isoMenuBtn,
                                     m_ui.moreTransformMenuBtn };
    const HeadBarWrap::End end
        = m_headerWrap.wrap(items + m_ui.separators, m_ui.separators, m_ui.optWidget->width() - kPaletteMargin,
                            m_metrics.spacing, barHeight());
    // The header then grows down to the row of the floating buttons: row 1 at font height 20 gives
    // 2 x 36 = 72. The side titles get the same height to stay level with it.
    m_floatingRow = end.rowFor(floatingLeft(), kFoldGap);
    updateFloatingWidgetsPos();
    const int headerHeight = (m_floatingRow + 1) * barHeight();
    for (QWidget *bar : { m_ui.headerWidget, m_ui.leftTitle, m_ui.rightTitle })
        bar->setFixedHeight(headerHeight);
}

void RtPageLayout::pageResized(int pageWidth)
{
    const QList<int> sizes = m_ui.splitter->sizes();
    int left = sizes.value(0);
    int right = sizes.value(2);
    const int paneWidth = int(m_metrics.scaleFactor * 300);
    // At factor 1 the limit is 1300: a page of 1299 closes both side panes, one of 1300 opens any
    // that is closed, even if it was closed by hand.
    if (m_metrics.scaleFactor * 600 + 700 > pageWidth) {
        left = 0;
        right = 0;
    } else {
        left = left == 0 ? paneWidth : left;
        right = right == 0 ? paneWidth : right;
    }
    m_ui.leftExpandBtn->setVisible(left == 0);
    m_ui.rightExpandBtn->setVisible(right == 0);
    placeSplitter(left, right);
}

// The middle pane gets the rest, never below 0: an area of 1300 with two side panes of 300 leaves
// 1300 - 600 - 16 = 684.
void RtPageLayout::placeSplitter(int left, int right)
{
    const QSize area = m_ui.mainWidget->size();
    m_ui.splitter->setGeometry(kSplitterMargin, 0, std::max(0, area.width() - 2 * kSplitterMargin), area.height());
    m_ui.splitter->setSizes({ left, std::max(0, area.width() - left - right - 2 * kSplitterMargin), right });
}

// Width 0 means closed and stays 0, so the expand buttons need no update here.
void RtPageLayout::resizeOpenPanes()
{
    const QList<int> sizes = m_ui.splitter->sizes();
    const int paneWidth = int(m_metrics.scaleFactor * 300);
    placeSplitter(sizes.value(0) == 0 ? 0 : paneWidth, sizes.value(2) == 0 ? 0 : paneWidth);
}

void RtPageLayout::openLeftPane()
{
    openPane(0);
}

void RtPageLayout::openRightPane()
{
    openPane(2);
}

void RtPageLayout::openPane(int index)
{
    QList<int> sizes = m_ui.splitter->sizes();
    // The indexing below needs all three panes.
    if (sizes.size() != 3)
        return;
    sizes[index] = int(m_metrics.scaleFactor * 300);
    (index == 0 ? m_ui.leftExpandBtn : m_ui.rightExpandBtn)->hide();
    placeSplitter(sizes[0], sizes[2]);
}

void RtPageLayout::splitterMoved()
{
    const QList<int> sizes = m_ui.splitter->sizes();
    m_ui.leftExpandBtn->setVisible(sizes.value(0) == 0);
    m_ui.rightExpandBtn->setVisible(sizes.value(2) == 0);
}

bool RtPageLayout::isFullScreen() const
{
    return m_ui.view->parentWidget() == nullptr;
}

void RtPageLayout::setFullScreen(bool on)
{
    RtAnalysisView *view = m_ui.view;
    // A repeated request stops here, so the saved window and flags are not overwritten by those of
    // full screen.
    if (on == isFullScreen())
        return;
    if (on) {
        m_fullScreenTopWindow = m_ui.stackedWidget->window();
        m_fullScreenTopWindow->hide();
        // Saved before setParent() and setWindowFlags(), which change the flags. Both also hide
        // the widget, hence the explicit showFullScreen().
        m_savedWindowFlags = int(view->windowFlags()) & kWindowTypeMask;
        m_ui.stackedWidget->removeWidget(view);
        view->setParent(nullptr);
        view->setWindowFlags(Qt::WindowFlags((int(view->windowFlags()) & ~kClearedWindowBits) | Qt::Window));
        view->showFullScreen();
        view->delFitScreen();
        view->showExitFullScreenBtn(true);
        return;
    }
    // The QPointer is null if the window was destroyed in the meantime.
    if (m_fullScreenTopWindow)
        m_fullScreenTopWindow->show();
    view->setParent(m_ui.stackedWidget);
    view->setWindowFlags(Qt::WindowFlags((int(view->windowFlags()) & ~kWindowTypeMask) | m_savedWindowFlags));
    view->showExitFullScreenBtn(false);
    // Inserting alone does not switch away from a page already shown, so the view is also made
    // current.
    m_ui.stackedWidget->insertWidget(0, view);
    m_ui.stackedWidget->setCurrentIndex(0);
    view->delFitScreen();
    // Keeps the button in step when full screen was left by other means.
    m_ui.fullscreenBtn->setChecked(false);
}

// No earlier state is kept: turning it off shows both widgets, whatever they were before.
void RtPageLayout::setChartFullScreen(bool on)
{
    m_ui.showWidget->setVisible(!on);
    m_ui.bottomOptBar->setVisible(!on);
}
