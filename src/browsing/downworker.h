#pragma once

#include "browsing/ftpdowninfo.h"

#include <QObject>
#include <QPair>

#include <atomic>

class MTPDeviceManager;

// One camera file fetched on its own, by value for a pool thread.
struct SingleDownload {
    int transType = 0; // 0 FTP, 1 MTP
    int devType = -1; // the camera's device type
    QString url; // FTP: the full URL
    QString devicePath; // MTP: the device path
    QString savePath;
    QString nameAndPwd;
};
// Fetches the file (FTP with the device type's speed cap, or MTP) and stamps the model tag of a
// family B 640 camera after the download has renamed its part file; abandoned as soon as cancel,
// when given, reads true. (ok, libcurl code; 0 for MTP).
QPair<bool, int> downloadSingleFileTask(const SingleDownload &download, MTPDeviceManager *mtpManager,
                                        const std::atomic<bool> *cancel = nullptr);

// Runs one bulk download of camera files. Lives on a thread made for that download: the records
// arrive by value in the queued downFtpFiles call and results leave in queued signals.
// cancelDown and setCancelled are called from the GUI thread while a run is busy; the failed flag
// and name are read by the GUI thread after the run has stopped.
class DownWorker final : public QObject {
    Q_OBJECT
public:
    explicit DownWorker(MTPDeviceManager *mtpManager, QObject *parent = nullptr);

    bool isFailed() const { return m_failedFlag; }
    // True when the last run ended because of a cancel, between files or inside one.
    bool wasCancelled() const { return m_cancelled; }
    QString failedFileName() const { return m_failedName; }
    void setCancelled(bool cancelled) { m_cancelFlag = cancelled; }

    // The album root downloads land in; the settings' album folder when empty.
    void setAlbumRoot(const QString &root) { m_albumRoot = root; }

signals:
    void downFtpResult(int row, const QString &saveFilePath);
    void downFtpInterrupt();

public slots:
    // transType 0 FTP (credentials "user:password", speed cap in bytes per second), 1 MTP.
    void downFtpFiles(int transType, const QList<FtpDownInfo> &ftpFileInfos, const QString &nameAndPwd,
                      qlonglong maxDownBytes);
    void cancelDown() { m_cancelFlag = true; }

private:
    bool transfer(int transType, const FtpDownInfo &info, const QString &savePath, const QString &nameAndPwd,
                  qlonglong maxDownBytes);

    MTPDeviceManager *m_mtpManager = nullptr; // not owned
    std::atomic<bool> m_cancelFlag { false };
    bool m_failedFlag = false;
    bool m_cancelled = false;
    QString m_failedName;
    QString m_albumRoot;
};
