#pragma once

#include "browsing/albumenvironment.h"

#include <QObject>
#include <QPair>
#include <QStringList>
#include <QVector>

#include <functional>

class MTPDeviceManager;
class QWidget;
struct LazyFileObjItem;

// The album's link to a camera's storage: resolves the camera's device type, connects over FTP
// (with the stored, default, anonymous or typed login) or MTP, lists the camera's thumbnails into
// the cache folder and builds the grid items of the device category. Keeps the connection state
// the downloads reuse. GUI thread; the FTP listing runs on the global pool while the GUI thread
// waits under a wait box over the overlay parent.
class AlbumDeviceLink final : public QObject {
    Q_OBJECT
public:
    struct Prompts {
        // The FTP login dialog, prefilled; false when cancelled.
        std::function<bool(QString &user, QString &password)> askFtpLogin;
        // The device-type choice; -1 when cancelled.
        std::function<int(const QVector<int> &types)> chooseDevType;
    };

    AlbumDeviceLink(MTPDeviceManager *mtpManager, QWidget *overlayParent, QObject *parent = nullptr);

    void setEnvironment(const AlbumEnvironment &env) { m_env = env; }
    void setPrompts(const Prompts &prompts) { m_prompts = prompts; }
    MTPDeviceManager *mtpManager() const { return m_mtpManager; }

    static QVector<int> offeredDeviceTypes();
    // The connected type when there is one; else a camera found by USB ids (usbConnected true),
    // one behind a default route (usbConnected false), or the user's choice; -1 for none.
    int resolveDeviceType(int connectedType);
    // Sets transType and connects by the type's file-access kind; true once the camera's files
    // are listed into the cache folder.
    bool toConnectDevice(int devType, const QString &cacheDir);
    bool toConnectFtpDevice(int devType, const QString &cacheDir);
    bool toConnectMtpDevice(int devType, const QString &cacheDir);
    // Runs listDeviceFilesTask on the pool behind a wait box; stores the folder names and
    // returns the listing's code (0 success, else libcurl's result).
    int toListDeviceFiles(const QString &cacheDir, const QString &listUrl, const QString &credentials, bool listNames);
    static QPair<int, QStringList> listDeviceFilesTask(const QString &cacheDir, bool listNames, const QString &listUrl,
                                                       const QString &credentials);
    // Removes the "*.jpg" files of the folder, or creates it (one level) when missing.
    static void clearDeviceCache(const QString &folder);

    // Grid items of the cached thumbnails (newest first), folder items first; the caller owns them.
    QList<LazyFileObjItem *> deviceFileItems(const QString &cacheDir, int devType) const;
    QList<LazyFileObjItem *> mtpFileItems(const QString &cacheDir, int devType) const;
    // True while the address the connection uses still answers.
    bool connectionAnswers() const;

    int transType = 3;
    bool usbConnected = false;
    QString ftpBaseUrl;
    QString ftpListUrl;
    QString nameAndPwd;
    bool folderListing = false;
    QStringList deviceFolderNames;
    QString connectedAddress;

signals:
    void showTip(const QString &message);

private:
    void saveAccount(int devType, const QString &user, const QString &password, bool anonymous);

    MTPDeviceManager *m_mtpManager = nullptr;
    QWidget *m_overlayParent = nullptr;
    AlbumEnvironment m_env = AlbumEnvironment::system();
    Prompts m_prompts;
};
