/*
 * Queues notices about files kept aside until a receiver collects them. add() appends and then
 * signals, and takeAll() hands over the whole queue; a mutex guards it.
 */
#include "base/damagedfilenotices.h"

#include <QMutexLocker>

DamagedFileNotices &DamagedFileNotices::instance()
{
    static DamagedFileNotices notices;
    return notices;
}

void DamagedFileNotices::add(const QString &path, const QString &asidePath)
{
    {
        const QMutexLocker lock(&m_mutex);
        m_pending.append({ path, asidePath });
    }
    // Emitted after the lock is released, so that a directly connected slot can call takeAll()
    // without finding the mutex held.
    emit fileKeptAside();
}

QList<DamagedFileNotices::Notice> DamagedFileNotices::takeAll()
{
    const QMutexLocker lock(&m_mutex);
    QList<Notice> notices;
    // Swapping empties the queue in the same locked step, so each notice is handed out once.
    notices.swap(m_pending);
    return notices;
}
