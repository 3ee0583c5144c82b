/*
 * Runs a popup as a blocking call: exec shows it and waits in a local event loop until closeEvent
 * ends that loop. The answer travels through m_result, not through the loop's exit code. Key
 * presses on the two choice buttons are handled by an event filter.
 */
#include "widgets/overlaypopup.h"

#include <QAbstractButton>
#include <QEventLoop>
#include <QKeyEvent>
#include <QMouseEvent>

OverlayPopup::OverlayPopup(QWidget *parent, int refusalResult)
    : QWidget(parent)
    , m_loop(new QEventLoop(this))
    , m_refusalResult(refusalResult)
{
    if (parent)
        setGeometry(0, 0, parent->width(), parent->height());
    hide();
}

int OverlayPopup::exec()
{
    show();
    raise();
    if (m_initialFocus)
        m_initialFocus->setFocus(Qt::OtherFocusReason);
    m_loop->exec();
    return m_result;
}

void OverlayPopup::setChoiceButtons(QAbstractButton *first, QAbstractButton *second)
{
    m_first = first;
    m_second = second;
    first->installEventFilter(this);
    second->installEventFilter(this);
}

// The result is stored first, because close leads to closeEvent, which lets exec return m_result.
void OverlayPopup::finish(int result)
{
    m_result = result;
    close();
}

// A close that does not come through finish also ends the loop, and exec then returns whatever
// m_result last held.
void OverlayPopup::closeEvent(QCloseEvent *event)
{
    m_loop->exit(0);
    QWidget::closeEvent(event);
}

void OverlayPopup::mousePressEvent(QMouseEvent *event)
{
    // The frame's geometry is relative to its parent and the press position to the popup, so the
    // frame must be a direct child of the popup.
    if (m_contentFrame && !m_contentFrame->geometry().contains(event->pos()))
        finish(m_refusalResult);
}

bool OverlayPopup::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress || (watched != m_first && watched != m_second))
        return QWidget::eventFilter(watched, event);
    auto *button = static_cast<QAbstractButton *>(watched);
    switch (static_cast<QKeyEvent *>(event)->key()) {
    case Qt::Key_Left:
    case Qt::Key_Right:
        (button == m_first ? m_second : m_first)->setFocus(Qt::OtherFocusReason);
        break;
    case Qt::Key_Return:
        button->click();
        break;
    default:
        break;
    }
    // Returning true keeps the key press from the button, including keys that did nothing here.
    return true;
}
