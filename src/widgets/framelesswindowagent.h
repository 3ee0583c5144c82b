#pragma once

#include "widgets/windowhittest.h"

#include <QObject>
#include <QPointer>
#include <QRect>
#include <QSet>

class QWidget;
class QWindow;

// Gives a frameless top-level widget its moving and resizing back: a resize band along the edges and a
// title bar that moves the window, through the window system (QWindow::startSystemMove/Resize) or, where
// that is refused, by moving and resizing the widget by hand. Also keeps a maximised window inside the
// screen's available area and a restored window's top on screen. GUI thread only.
class FramelessWindowAgent final : public QObject {
public:
    enum class LabelsAsCaption { No, Yes };

    FramelessWindowAgent(QWidget *window, int borderWidth);

    void setResizeable(bool resizeable);
    bool isResizeable() const { return m_resizeable; }

    // Labels among the title bar's descendants are added to the caption widgets (the set is never cleared).
    void setTitleBar(QWidget *titleBar, LabelsAsCaption labels);
    QWidget *titleBar() const { return m_titleBar; }
    void setCaptionArea(windowhit::CaptionArea area) { m_captionArea = area; }

    windowhit::HitCode hitTest(QPoint globalPos) const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    enum class Drag { None, PendingMove, Move, Resize }; // PendingMove: pressed on the caption, not yet dragged

    void attachWindow();
    bool handleWindowMouse(QEvent *event);
    void handleStateChange();
    void updateCursor(windowhit::HitCode code);

    QWidget *m_window = nullptr;
    QPointer<QWindow> m_handle;
    QPointer<QWidget> m_titleBar;
    QSet<QWidget *> m_captionWidgets;
    windowhit::CaptionArea m_captionArea = windowhit::CaptionArea::ListedWidgets;
    int m_borderWidth = 5;
    bool m_resizeable = true;
    bool m_cursorSet = false;
    Drag m_drag = Drag::None;
    Qt::Edges m_dragEdges;
    QPoint m_dragStartPos;
    QRect m_dragStartGeometry;
};
