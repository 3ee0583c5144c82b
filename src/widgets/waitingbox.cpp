#include "widgets/waitingbox.h"

#include "widgets/loaddingwidget.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

namespace {

LoaddingWidget *coverParent(QWidget *box, QWidget *parent, int dx, int dy)
{
    box->setAttribute(Qt::WA_DeleteOnClose);
    if (parent)
        box->setGeometry(0, 0, parent->width(), parent->height());
    auto *indicator = new LoaddingWidget(box);
    indicator->move(dx + (box->width() - indicator->width()) / 2, dy + (box->height() - indicator->height()) / 2);
    return indicator;
}

} // namespace

WaitingBox::WaitingBox(QWidget *parent, int dx, int dy)
    : QWidget(parent)
    , m_indicator(coverParent(this, parent, dx, dy))
{ }

void WaitingBox::hideBox()
{
    m_indicator->hide();
}

bool WaitingBox::waitFor(int msec)
{
    QElapsedTimer elapsed;
    elapsed.start();
    while (elapsed.elapsed() < msec) {
        const int left = static_cast<int>(msec - elapsed.elapsed());
        QCoreApplication::processEvents(QEventLoop::AllEvents, qBound(1, left, 100));
    }
    return true;
}

EWaitingBox::EWaitingBox(QWidget *parent, int dx, int dy)
    : QWidget(parent)
    , m_indicator(coverParent(this, parent, dx, dy))
    , m_loop(new QEventLoop(this))
{
    hide();
}

int EWaitingBox::exec()
{
    show();
    return m_loop->exec();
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
