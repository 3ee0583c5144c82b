/*
 * Removes the system frame from a window and routes caption and edge handling to a
 * FramelessWindowAgent. The helper filters the window's events to report state changes, and the
 * main-window base creates one helper for itself.
 */
#include "app/framelessmainwindow.h"

#include "widgets/framelesswindowagent.h"

#include <QEvent>

QFramelessHelper::QFramelessHelper(QWidget *window, QObject *parent)
    : QObject(parent)
    , m_window(window)
{
    // Changing the flags hides a window that is already visible, so create the helper before
    // showing it.
    m_window->setWindowFlags(m_window->windowFlags() | Qt::FramelessWindowHint | Qt::WindowMinimizeButtonHint);
    m_window->installEventFilter(this);
    m_agent = new FramelessWindowAgent(m_window, borderWidth);
}

void QFramelessHelper::setTitleBar(QWidget *titleBar)
{
    m_agent->setTitleBar(titleBar, FramelessWindowAgent::LabelsAsCaption::Yes);
    // Only the buttons of the main window's title bar take clicks; the rest drags the window.
    m_agent->setCaptionArea(windowhit::CaptionArea::AllButButtons);
}

windowhit::HitCode QFramelessHelper::hitTest(QPoint globalPos) const
{
    return m_agent->hitTest(globalPos);
}

void QFramelessHelper::showMinimized()
{
    m_window->showMinimized();
}

void QFramelessHelper::showMaximized()
{
    m_window->showMaximized();
}

void QFramelessHelper::showNormal()
{
    m_window->showNormal();
}

void QFramelessHelper::switchMaximizedNormal()
{
    if (m_window->isMaximized())
        m_window->showNormal();
    else
        m_window->showMaximized();
}

bool QFramelessHelper::eventFilter(QObject *watched, QEvent *event)
{
    // Any state but the normal one counts as max, minimised included. Going straight from
    // maximised to minimised therefore emits nothing.
    if (watched == m_window && event->type() == QEvent::WindowStateChange) {
        // The window system may confirm a state the widget already reported; say each change once.
        const bool max = m_window->windowState() != Qt::WindowNoState;
        if (max != m_maximized) {
            m_maximized = max;
            emit maximizedChanged(max);
        }
    }
    // The event is only observed; the window still handles it.
    return false;
}

QFramelessMainWindow::QFramelessMainWindow(QWidget *parent)
    : QMainWindow(parent)
    , m_framelessHelper(new QFramelessHelper(this, this))
{ }
