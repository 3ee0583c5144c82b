#include "realtime/rtpagelayout.h"

#include "analysis/imageadjustsetting.h"
#include "analysis/imgmodelwidget.h"
#include "analysis/isothermmodelwidget.h"
#include "analysis/marktoolwidget.h"
#include "analysis/otheroptwidget.h"
#include "analysis/temperaturetooloptwidget.h"
#include "analysis/transformoptwidget.h"
#include "colorpalette/ui/colorpaletteshowbtn.h"
#include "realtime/rtanalysisform.h"
#include "realtime/rtanalysisview.h"
#include "realtime/rtpagestate.h"
#include "widgets/svgbuttons.h"
#include "widgets/switches.h"

#include <QHBoxLayout>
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
constexpr int kClearedWindowBits = 0x12;

int rightOf(const QWidget *widget)
{
    return widget->x() + widget->width();
}

int bottomOf(const QWidget *widget)
{
    return widget->y() + widget->height();
}

} // namespace

RtPageLayout::RtPageLayout(RtAnalysisForm &ui, RtPageState &state)
    : ui(ui)
    , state(state)
{ }

void RtPageLayout::applyMetrics()
{
    const int d = state.controlSize;
    const int barHeight = state.fontHeight + 16;
    for (QWidget *bar : { ui.headerWidget, ui.leftTitle, ui.rightTitle, ui.bottomOptBar })
        bar->setFixedHeight(barHeight);
    for (QWidget *button :
         std::initializer_list<QWidget *> { ui.leftExpandBtn, ui.rightExpandBtn, ui.frozenBtn, ui.photoBtn, ui.videoBtn,
                                            ui.fitScreenBtn, ui.fullscreenBtn, ui.projectModeBtn })
        button->setFixedSize(d, d);
    const int iconSide = int(state.scaleFactor * 22);
    ui.connectDevBtn->setFixedSize(std::max(50, iconSide), iconSide);
    ui.connectDevBtn->setIconSize(QSize(iconSide, iconSide));
    const int toggleHeight = state.fontHeight + 10;
    ui.superOnBtn->setFixedSize(int(toggleHeight * 1.7), toggleHeight);
    const bool folded = isFolded();
    placeHeader();
    if (folded)
        fold();
    placeLeftBar();
}

void RtPageLayout::placeHeader()
{
    const int d = state.controlSize;
    const int e = state.separatorHeight;
    const int separatorY = (state.fontHeight - e + 16) / 2;
    ui.mouseTrackBtn->setGeometry(state.spacing, 3, d, d);
    ui.separators[0]->setGeometry(rightOf(ui.mouseTrackBtn) + state.spacing, separatorY, 1, e);

    ui.toolOptWidget->setButtonSize(d);
    ui.isothermModelWidget->setButtonSize(d);
    ui.otherOptWidget->setButtonSize(d);
    ui.transformOptWidget->setButtonSize(d);
    const QVector<QPair<QWidget *, int>> bars { { ui.toolOptWidget, ui.toolOptWidget->buttonsWidth() },
                                                { ui.isothermModelWidget, ui.isothermModelWidget->buttonsWidth() },
                                                { ui.otherOptWidget, ui.otherOptWidget->buttonsWidth() },
                                                { ui.transformOptWidget, ui.transformOptWidget->buttonsWidth() } };
    QWidget *previous = ui.separators[0];
    for (int i = 0; i < bars.size(); ++i) {
        QWidget *bar = bars.at(i).first;
        bar->setGeometry(rightOf(previous), 3, bars.at(i).second, d);
        bar->show();
        if (i + 1 < ui.separators.size()) {
            ui.separators[i + 1]->setGeometry(rightOf(bar), separatorY, 1, e);
            ui.separators[i + 1]->show();
            previous = ui.separators[i + 1];
        }
    }
    ui.isoMenuBtn->setButtonSize(d);
    ui.moreTransformMenuBtn->setButtonSize(d);
    ui.isoMenuBtn->setGeometry(rightOf(ui.transformOptWidget), 3, d, d);
    ui.moreTransformMenuBtn->setGeometry(rightOf(ui.isoMenuBtn) + state.spacing, 3, d, d);
    ui.isoMenuBtn->hide();
    ui.moreTransformMenuBtn->hide();

    const QSize popup = ui.colorPaletteBtn->popupSize();
    ui.colorPaletteBtn->setGeometry(ui.optWidget->width() - popup.width() - kPaletteMargin,
                                    (d - popup.height() + 6) / 2, popup.width(), popup.height());
    const int floatingStep = state.fontHeight + 19;
    ui.vexoAutoAdjustBtn->setGeometry(ui.colorPaletteBtn->x() - floatingStep, 3, d, d);
    ui.focusAdjustBtn->setGeometry(ui.vexoAutoAdjustBtn->x() - floatingStep, 3, d, d);
}

void RtPageLayout::placeLeftBar()
{
    const int d = state.controlSize;
    ui.leftOptBar->setFixedWidth(d + 10);
    ui.markToolWidget->setButtonSize(d);
    ui.markToolWidget->setGeometry(QRect(QPoint(5, 0), ui.markToolWidget->sizeForButtons()));
    ui.leftBarSeparator->setGeometry(5, bottomOf(ui.markToolWidget), d, 1);
    ui.imgModelWidget->setButtonSize(d);
    ui.imgModelWidget->setGeometry(
        QRect(QPoint(5, bottomOf(ui.leftBarSeparator)), ui.imgModelWidget->sizeForButtons()));
}

void RtPageLayout::updateFloatingWidgetsPos()
{
    ui.colorPaletteBtn->move(ui.optWidget->width() - ui.colorPaletteBtn->width() - kPaletteMargin,
                             ui.colorPaletteBtn->y());
    QWidget *neighbour = ui.colorPaletteBtn;
    for (QWidget *button :
         { static_cast<QWidget *>(ui.vexoAutoAdjustBtn), static_cast<QWidget *>(ui.focusAdjustBtn) }) {
        if (button->isHidden())
            continue;
        button->move(neighbour->x() - button->width() - kFloatingGap, button->y());
        neighbour = button;
    }
}

bool RtPageLayout::isFolded() const
{
    return !ui.isoMenuBtn->isHidden();
}

void RtPageLayout::optWidgetResized()
{
    updateFloatingWidgetsPos();
    int leftmost = ui.colorPaletteBtn->x();
    for (QWidget *button :
         { static_cast<QWidget *>(ui.vexoAutoAdjustBtn), static_cast<QWidget *>(ui.focusAdjustBtn) }) {
        if (!button->isHidden())
            leftmost = std::min(leftmost, button->x());
    }
    const bool narrow = leftmost < rightOf(ui.transformOptWidget) + kFoldGap;
    if (narrow && !isFolded())
        fold();
    else if (!narrow && isFolded())
        unfold();
    if (ui.imageAdjustSetting->isVisible()) {
        const QWidget *bar = ui.otherOptWidget;
        const int collapsedOffset = ui.leftWidget->width() == 0 ? 38 : 0;
        ui.imageAdjustSetting->moveDialog(ui.leftWidget->width() + bar->x() + bar->width() + collapsedOffset - 30,
                                          bar->y() + bar->height() + 4);
    }
}

void RtPageLayout::fold()
{
    ui.separators[2]->hide();
    ui.isothermModelWidget->hide();
    ui.transformOptWidget->hide();
    ui.otherOptWidget->move(rightOf(ui.separators[1]), ui.otherOptWidget->y());
    ui.separators[3]->move(rightOf(ui.otherOptWidget), ui.separators[3]->y());
    ui.isoMenuBtn->move(rightOf(ui.separators[3]) + state.spacing, ui.isoMenuBtn->y());
    ui.moreTransformMenuBtn->move(rightOf(ui.isoMenuBtn) + state.spacing, ui.moreTransformMenuBtn->y());
    ui.isoMenuBtn->show();
    ui.moreTransformMenuBtn->show();
}

void RtPageLayout::unfold()
{
    ui.isoMenuBtn->hide();
    ui.moreTransformMenuBtn->hide();
    ui.isothermModelWidget->show();
    ui.separators[2]->show();
    ui.otherOptWidget->move(rightOf(ui.separators[2]), ui.otherOptWidget->y());
    ui.separators[3]->move(rightOf(ui.otherOptWidget), ui.separators[3]->y());
    ui.transformOptWidget->move(rightOf(ui.separators[3]), ui.transformOptWidget->y());
    ui.transformOptWidget->show();
}

void RtPageLayout::pageResized(int pageWidth)
{
    const QList<int> sizes = ui.splitter->sizes();
    int left = sizes.value(0);
    int right = sizes.value(2);
    const int paneWidth = int(state.scaleFactor * 300);
    if (state.scaleFactor * 600 + 700 > pageWidth) {
        left = 0;
        right = 0;
    } else {
        left = left == 0 ? paneWidth : left;
        right = right == 0 ? paneWidth : right;
    }
    ui.leftExpandBtn->setVisible(left == 0);
    ui.rightExpandBtn->setVisible(right == 0);
    placeSplitter(left, right);
}

void RtPageLayout::placeSplitter(int left, int right)
{
    const QSize area = ui.mainWidget->size();
    ui.splitter->setGeometry(kSplitterMargin, 0, std::max(0, area.width() - 2 * kSplitterMargin), area.height());
    ui.splitter->setSizes({ left, std::max(0, area.width() - left - right - 2 * kSplitterMargin), right });
}

void RtPageLayout::resizeOpenPanes()
{
    const QList<int> sizes = ui.splitter->sizes();
    const int paneWidth = int(state.scaleFactor * 300);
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
    QList<int> sizes = ui.splitter->sizes();
    if (sizes.size() != 3)
        return;
    sizes[index] = int(state.scaleFactor * 300);
    (index == 0 ? ui.leftExpandBtn : ui.rightExpandBtn)->hide();
    placeSplitter(sizes[0], sizes[2]);
}

void RtPageLayout::splitterMoved()
{
    const QList<int> sizes = ui.splitter->sizes();
    ui.leftExpandBtn->setVisible(sizes.value(0) == 0);
    ui.rightExpandBtn->setVisible(sizes.value(2) == 0);
}

bool RtPageLayout::isFullScreen() const
{
    return ui.rtAnalysisView->parentWidget() == nullptr;
}

void RtPageLayout::setFullScreen(bool on)
{
    RtAnalysisView *view = ui.rtAnalysisView;
    if (on == isFullScreen())
        return;
    if (on) {
        state.fullScreenTopWindow = ui.stackedWidget->window();
        state.fullScreenTopWindow->hide();
        state.savedWindowFlags = int(view->windowFlags()) & kWindowTypeMask;
        ui.stackedWidget->removeWidget(view);
        view->setParent(nullptr);
        view->setWindowFlags(Qt::WindowFlags((int(view->windowFlags()) & ~kClearedWindowBits) | Qt::Window));
        view->showFullScreen();
        view->delFitScreen();
        view->showExitFullScreenBtn(true);
        return;
    }
    if (state.fullScreenTopWindow)
        state.fullScreenTopWindow->show();
    view->setParent(ui.stackedWidget);
    view->setWindowFlags(Qt::WindowFlags((int(view->windowFlags()) & ~kWindowTypeMask) | state.savedWindowFlags));
    view->showExitFullScreenBtn(false);
    ui.stackedWidget->insertWidget(0, view);
    ui.stackedWidget->setCurrentIndex(0);
    view->delFitScreen();
    ui.fullscreenBtn->setChecked(false);
}

void RtPageLayout::setChartFullScreen(bool on)
{
    ui.showWidget->setVisible(!on);
    ui.bottomOptBar->setVisible(!on);
}
