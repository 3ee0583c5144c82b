#include "widgets/waitingbox.h"

#include "widgets/loaddingwidget.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

namespace {

int runningBoxes = 0; // GUI thread only

// The box covers the parent only to take its pointer input and paints nothing, so showing and hiding
// it must not repaint what it covers: its updates stay off and it is never put on screen (Qt would
// otherwise repaint the parent under it, all of it in a window composed through OpenGL). The
// indicator is the parent's child above it, so each of its turns repaints only its own rectangle.
LoaddingWidget *coverParent(QWidget *box, QWidget *parent, int dx, int dy)
{
    box->setAttribute(Qt::WA_DeleteOnClose);
    if (parent) {
        box->setUpdatesEnabled(false);
        box->setAttribute(Qt::WA_DontShowOnScreen);
        box->setGeometry(0, 0, parent->width(), parent->height());
    }
    auto *indicator = new LoaddingWidget(parent ? parent : box);
    indicator->move(box->x() + dx + (box->width() - indicator->width()) / 2,
                    box->y() + dy + (box->height() - indicator->height()) / 2);
    indicator->hide();
    return indicator;
}

// The indicator follows the box: shown above it with it (unless switched off), hidden with it,
// destroyed with it.
void showIndicator(QWidget *box, LoaddingWidget *indicator, bool wanted)
{
    box->raise();
    if (!wanted || !indicator)
        return;
    indicator->raise();
    indicator->show();
}

void dropIndicator(QWidget *box, LoaddingWidget *indicator)
{
    if (indicator && indicator->parentWidget() != box)
        delete indicator;
}

} // namespace

WaitingBox::WaitingBox(QWidget *parent, int dx, int dy)
    : QWidget(parent)
    , m_indicator(coverParent(this, parent, dx, dy))
{ }

WaitingBox::~WaitingBox()
{
    dropIndicator(this, m_indicator);
}

void WaitingBox::hideBox()
{
    m_indicatorShown = false;
    if (m_indicator)
        m_indicator->hide();
}

bool WaitingBox::waitFor(int msec)
{
    // The thread sleeps between events: a timer wakes it at the end, so that the wait takes no
    // processor time from the work it waits for.
    QTimer wake;
    wake.setTimerType(Qt::PreciseTimer);
    wake.setSingleShot(true);
    QElapsedTimer elapsed;
    elapsed.start();
    while (elapsed.elapsed() < msec) {
        wake.start(static_cast<int>(msec - elapsed.elapsed()));
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    }
    return true;
}

void WaitingBox::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    showIndicator(this, m_indicator, m_indicatorShown);
}

void WaitingBox::hideEvent(QHideEvent *event)
{
    if (m_indicator)
        m_indicator->hide();
    QWidget::hideEvent(event);
}

EWaitingBox::EWaitingBox(QWidget *parent, int dx, int dy)
    : QWidget(parent)
    , m_indicator(coverParent(this, parent, dx, dy))
    , m_loop(new QEventLoop(this))
{
    hide();
}

EWaitingBox::~EWaitingBox()
{
    dropIndicator(this, m_indicator);
}

int EWaitingBox::exec()
{
    show();
    ++runningBoxes;
    const int result = m_loop->exec();
    --runningBoxes;
    return result;
}

bool EWaitingBox::anyRunning()
{
    return runningBoxes > 0;
}

void EWaitingBox::cancelExec()
{
    QTimer::singleShot(200, this, [this] { m_loop->exit(0); });
}

void EWaitingBox::cancelExecBoolResult(bool flag)
{
    m_result = flag;
    QTimer::singleShot(100, this, [this] { m_loop->exit(0); });
}

void EWaitingBox::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    showIndicator(this, m_indicator, true);
}

void EWaitingBox::hideEvent(QHideEvent *event)
{
    if (m_indicator)
        m_indicator->hide();
    QWidget::hideEvent(event);
}
