#pragma once

#include <QFileSystemWatcher>
#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QTimer>

// Watches the album root and its first-level folders (never single files, so the cost does not grow
// with the photos) and reports their changes in bursts: the notices of the file system and the
// program's own writes (noteChange) within a short interval come out as one folderChanges signal.
// GUI thread.
class AlbumFolderWatcher final : public QObject {
    Q_OBJECT
public:
    explicit AlbumFolderWatcher(QObject *parent = nullptr);

    // Watches albumRoot and its folders of these names; paths no longer among them are dropped.
    void watch(const QString &albumRoot, const QStringList &folderNames);
    // A folder the program wrote into: reported with the next burst.
    void noteChange(const QString &folder);

signals:
    // The folders that changed since the last burst, the root included when a folder came or went.
    void folderChanges(const QStringList &folders);

private:
    void flush();

    QFileSystemWatcher m_watcher;
    QTimer m_burst;
    QSet<QString> m_changed;
};
