#pragma once

// The damaged files kept aside during this run (keepDamagedFileAside), so that the user is told of
// each once. Thread-safe: a store may set its file aside on any thread; fileKeptAside is emitted on
// that thread, so a window connects to it queued.

#include <QList>
#include <QMutex>
#include <QObject>
#include <QString>

class DamagedFileNotices final : public QObject {
    Q_OBJECT
public:
    struct Notice {
        QString path; // where the file was
        QString asidePath; // where it lies now
    };

    static DamagedFileNotices &instance();

    void add(const QString &path, const QString &asidePath);
    // The notices not taken yet, oldest first; each is handed out once.
    QList<Notice> takeAll();

signals:
    void fileKeptAside();

private:
    QMutex m_mutex;
    QList<Notice> m_pending;
};
