/*
 * Filters the events of a top-level widget and of its native window so that a frameless window can
 * be dragged, resized and maximised. Widget events keep m_handle current and trigger the
 * corrections after a state change, while native window events drive the mouse state held in
 * m_drag. A press is classified by hitTest: on the border it starts a resize at once, on the
 * caption it waits for movement. Later moves and the release act on m_drag together with the
 * pointer position and geometry stored at the press.
 */
#include "widgets/framelesswindowagent.h"

#include <QGuiApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QScreen>
#include <QStyleHints>
#include <QTimer>
#include <QWidget>
#include <QWindow>

using windowhit::HitCode;

FramelessWindowAgent::FramelessWindowAgent(QWidget *window, int borderWidth)
    : QObject(window)
    , m_window(window)
    , m_borderWidth(borderWidth)
{
    m_window->installEventFilter(this);
    // The native window may not exist yet, in which case m_handle stays null until WinIdChange or
    // Show calls attachWindow() again.
    attachWindow();
}

void FramelessWindowAgent::setResizeable(bool resizeable)
{
    m_resizeable = resizeable;
}

void FramelessWindowAgent::setTitleBar(QWidget *titleBar, LabelsAsCaption labels)
{
    m_titleBar = titleBar;
    if (titleBar && labels == LabelsAsCaption::Yes) {
        // Finds the labels that exist at this moment; one added to the title bar later needs
        // another call.
        const auto found = titleBar->findChildren<QLabel *>();
        for (QLabel *label : found)
            m_captionWidgets.insert(label);
    }
}

HitCode FramelessWindowAgent::hitTest(QPoint globalPos) const
{
    windowhit::FrameGeometry frame;
    frame.window = m_window->frameGeometry();
    frame.borderWidth = m_borderWidth;
    frame.resizeable = m_resizeable;
    frame.maximised = m_window->isMaximized();
    frame.minimumSize = m_window->minimumSize();
    frame.maximumSize = m_window->maximumSize();
    const auto title = windowhit::probeTitleBar(m_titleBar, m_captionWidgets, globalPos, m_captionArea);
    return windowhit::hitTest(frame, globalPos, HitCode::Client, title);
}

void FramelessWindowAgent::attachWindow()
{
    QWindow *handle = m_window->windowHandle();
    // Covers repeated Show events, and also the case where both are null.
    if (handle == m_handle)
        return;
    if (m_handle)
        m_handle->removeEventFilter(this);
    m_handle = handle;
    if (m_handle)
        m_handle->installEventFilter(this);
}

bool FramelessWindowAgent::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_window) {
        if (event->type() == QEvent::WinIdChange || event->type() == QEvent::Show)
            attachWindow();
        else if (event->type() == QEvent::WindowStateChange)
            handleStateChange();
        // Widget events are only observed, so the widget still handles them itself.
        return false;
    }
    if (watched == m_handle)
        return handleWindowMouse(event);
    return false;
}

// The native window sees every mouse event before the widget under the cursor does, so the border band
// and the caption work even where child widgets cover the whole window.
bool FramelessWindowAgent::handleWindowMouse(QEvent *event)
{
    switch (event->type()) {
    case QEvent::MouseMove: {
        auto *mouse = static_cast<QMouseEvent *>(event);
        if (m_drag == Drag::PendingMove) {
            // Until the drag distance is reached the moves are swallowed. With a distance of 10,
            // an offset of (6, 3) counts 9 and waits, while (6, 4) counts 10 and starts the move.
            if ((mouse->globalPos() - m_dragStartPos).manhattanLength()
                < QGuiApplication::styleHints()->startDragDistance())
                return true;
            // Only a drag hands the pointer to the window system: a grab taken at the press would
            // swallow the second click of a double-click on the title bar.
            m_drag = m_handle->startSystemMove() ? Drag::None : Drag::Move;
        }
        // Not an else branch: when the window system has just refused the move, this same event
        // already shifts the window.
        if (m_drag == Drag::Move) {
            m_window->move(m_dragStartGeometry.topLeft() + mouse->globalPos() - m_dragStartPos);
            return true;
        }
        // The offset is measured from the press and applied to the geometry of that time, so
        // clamping at a size limit does not add up over many moves.
        if (m_drag == Drag::Resize) {
            m_window->setGeometry(windowhit::resizedGeometry(m_dragStartGeometry, m_dragEdges,
                                                             mouse->globalPos() - m_dragStartPos,
                                                             m_window->minimumSize(), m_window->maximumSize()));
            return true;
        }
        // The cursor follows the pointer only while no button is held, so it does not change
        // during a drag.
        if (mouse->buttons() == Qt::NoButton)
            updateCursor(hitTest(mouse->globalPos()));
        return false;
    }
    case QEvent::MouseButtonPress: {
        auto *mouse = static_cast<QMouseEvent *>(event);
        if (mouse->button() != Qt::LeftButton)
            return false;
        const HitCode code = hitTest(mouse->globalPos());
        if (windowhit::isResizeCode(code)) {
            const Qt::Edges edges = windowhit::resizeEdges(code);
            // If the window system takes over the resize, m_drag stays None and the later moves
            // are not handled by hand.
            if (!m_handle->startSystemResize(edges)) {
                m_drag = Drag::Resize;
                m_dragEdges = edges;
                m_dragStartPos = mouse->globalPos();
                // setGeometry() works without the window frame, hence geometry() here; move()
                // places the frame, hence frameGeometry() in the caption case.
                m_dragStartGeometry = m_window->geometry();
            }
            return true;
        }
        if (code == HitCode::Caption) {
            m_drag = Drag::PendingMove;
            m_dragStartPos = mouse->globalPos();
            m_dragStartGeometry = m_window->frameGeometry();
            return true;
        }
        return false;
    }
    case QEvent::MouseButtonRelease:
        // Swallows the release that belongs to a press consumed above, including a plain click on
        // the caption that never became a drag.
        if (m_drag != Drag::None) {
            m_drag = Drag::None;
            return true;
        }
        return false;
    case QEvent::MouseButtonDblClick: {
        auto *mouse = static_cast<QMouseEvent *>(event);
        // A window that may not be resized is not maximised by a double-click either.
        if (!m_resizeable || mouse->button() != Qt::LeftButton || hitTest(mouse->globalPos()) != HitCode::Caption)
            return false;
        if (m_window->isMaximized())
            m_window->showNormal();
        else
            m_window->showMaximized();
        return true;
    }
    default:
        return false;
    }
}

void FramelessWindowAgent::handleStateChange()
{
    if (m_window->isMaximized()) {
        // The window system applies the maximised geometry after the state change has been processed.
        QTimer::singleShot(0, m_window, [window = m_window] {
            // Checked again because the window may have left the maximised state before the timer
            // fires.
            if (!window->isMaximized() || !window->screen())
                return;
            const QRect area = window->screen()->availableGeometry();
            const QRect clamped = windowhit::clampToArea(window->geometry(), area);
            if (clamped != window->geometry())
                window->setGeometry(clamped);
        });
        return;
    }
    // Minimised and full-screen windows are left alone. The virtual geometry spans all screens of
    // the desktop, so a window on a second screen is not measured against the primary one alone.
    if (m_window->windowState() == Qt::WindowNoState && QGuiApplication::primaryScreen()) {
        const QRect available = QGuiApplication::primaryScreen()->availableVirtualGeometry();
        const QPoint topLeft = windowhit::keepTitleOnScreen(m_window->frameGeometry(), available);
        if (topLeft != m_window->frameGeometry().topLeft())
            m_window->move(topLeft);
    }
}

void FramelessWindowAgent::updateCursor(HitCode code)
{
    if (windowhit::isResizeCode(code)) {
        m_window->setCursor(windowhit::cursorShape(code));
        // Remembers that the cursor was set here, so that leaving the band undoes it once and
        // other moves do not call unsetCursor().
        m_cursorSet = true;
    } else if (m_cursorSet) {
        m_window->unsetCursor();
        m_cursorSet = false;
    }
}
