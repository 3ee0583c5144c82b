/*
 * Joins a thread so that its writes come before the caller's next step; the direct connection
 * makes the release store run on the ending thread.
 */
#include "workerthread.h"

WorkerThread::WorkerThread(QObject *parent)
    : QThread(parent)
{
    connect(
        this, &QThread::finished, this, [this] { m_ended.store(true, std::memory_order_release); },
        Qt::DirectConnection);
}

WorkerThread::~WorkerThread()
{
    stop();
}

void WorkerThread::stop()
{
    quit();
    wait();
    m_ended.load(std::memory_order_acquire);
}
