/*
 * Checks the path from a camera to the local album without a real camera: connecting and listing,
 * turning cached thumbnails into grid items, and downloading the full files. Over FTP, a listing
 * fills the cache folder, the items are built from that cache, and their remote paths name the
 * files to fetch; a fake backend takes the same steps for MTP. Downloads are tested through the
 * worker, the single-file task and the whole page. The tests share the settings, the account store
 * and one cache folder, so the per-test setup puts logins and folders back to known values.
 */
#include "albumparts/albumrules.h"
#include "albumparts/lazyfilebrowselistwidget.h"
#include "albumparts/lazyfileobjitem.h"
#include "base/devicefamily.h"
#include "base/ftpaccountdb.h"
#include "base/systemsettings.h"
#include "browsing/albumdevicelink.h"
#include "browsing/browsingpage.h"
#include "browsing/downworker.h"
#include "device/mtpdevicemanager.h"
#include "filemodel/modeltag.h"
#include "loopbackcamera.h"
#include "platform/fakemtpbackend.h"
#include "support/cameraftpserver.h"
#include "support/testpeers.h"

#include <QDir>
#include <QElapsedTimer>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

namespace {
// Both the servers and the settings use it. Tests of refused logins put another password into the
// settings and leave the server alone.
const QString kPassword = QStringLiteral("secret");
// 2024-03-05 12:00:00 as 14 digits. Family B takes it into the full file's name; family C also
// takes the date folder from its first eight digits.
const QString kStamp = QStringLiteral("20240305120000");
constexpr int kFamilyB = 4; // "/pic_thumbnail", "/video", "/pic"
constexpr int kFamilyC = 13; // a 640 model with date folders under "/UDISK"

// Makes missing folders itself, so a test can name a deep camera path directly. Returning closes
// the file, which puts the bytes on disk before the server looks.
void write(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// Gives no error for a missing file, just no bytes.
QByteArray read(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Ends in a 20-byte model field, 9 characters and 11 zeros, behind 500 bytes of filler. A download
// that stamps the file replaces that field.
QByteArray taggedPhoto()
{
    return QByteArray(500, 'p') + QByteArray("OLD-MODEL").append(QByteArray(11, '\0'));
}

} // namespace

// Each test builds its own server and link. Anything carried over from an earlier test sits in the
// shared cache folder, the settings or the account store.
class TestAlbumDeviceLink : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void familyBListingFillsCacheAndItems();
    void familyCItemsLiveInDateFolders();
    void refusedLoginRetriesAnonymousAndRemembersIt();
    void refusedTwiceAsksForLogin();
    void loginDialogCancelledEndsSilently();
    void closedPortAsksToStartFtp();
    void unreachableCameraHints_data();
    void unreachableCameraHints();
    void emptyListing();
    void hostileListingNamesStayOutOfTheCache();
    void bulkDownloadStopsAtMissingThird();
    void cancelBetweenFilesIsNoFailure();
    void cancelInsideAFileLeavesNoPart();
    void speedCapHolds();
    void pageBulkDownloadMarksItems();
    void singleDownloadStampsTaggedFilesOnly();
    void mtpConnectThroughFake();

private:
    // The same folder for all tests, unlike the camera and album folders. A listing must therefore
    // clear what an earlier one left there.
    QString cacheDir() const { return m_work.filePath(QStringLiteral("cache")); }

    QTemporaryDir m_work;
    QString m_cameraRoot;
    QString m_albumRoot;
};

void TestAlbumDeviceLink::initTestCase()
{
    // Has to precede loadSettings, so that standard paths resolved during loading are the test
    // ones.
    QStandardPaths::setTestModeEnabled(true);
    qRegisterMetaType<QList<FtpDownInfo>>();
    SystemSettings::instance().loadSettings();
}

// Restores the right passwords for both families, since some tests set a wrong one for family B.
// The album and camera folders are named after the test function, so files of one test can't
// satisfy another.
void TestAlbumDeviceLink::init()
{
    m_cameraRoot = m_work.filePath(QStringLiteral("camera-%1").arg(QString::fromUtf8(QTest::currentTestFunction())));
    m_albumRoot = m_work.filePath(QStringLiteral("album-%1").arg(QString::fromUtf8(QTest::currentTestFunction())));
    QDir().mkpath(m_albumRoot);
    SystemSettings &settings = SystemSettings::instance();
    settings.setAlbumDir(m_albumRoot);
    settings.setFamilyBFtpUser(QStringLiteral("camera"));
    settings.setFamilyBFtpPassword(kPassword);
    settings.setFamilyCFtpUser(QStringLiteral("camera"));
    settings.setFamilyCFtpPassword(kPassword);
    // Some tests end with an anonymous or typed-in login saved. Without this reset, the next test
    // would start from that account and not from the settings.
    FtpAccountDb::instance().save(kFamilyB, FtpAccount());
}

// Follows two thumbnails from the camera into the cache and on to items. The IMG one leads to a
// .jpg in "/pic" and the VIDEO one to an .mp4 in "/video", both without the prefix.
void TestAlbumDeviceLink::familyBListingFillsCacheAndItems()
{
    write(m_cameraRoot + QLatin1String("/pic_thumbnail/IMG") + kStamp + QLatin1String(".jpg"), "thumb1");
    write(m_cameraRoot + QLatin1String("/pic_thumbnail/VIDEO") + kStamp + QLatin1String(".jpg"), "thumb2");
    // Not an image, so it must not reach the cache.
    write(m_cameraRoot + QLatin1String("/pic_thumbnail/notes.txt"), "skip");
    // Left over from an imagined earlier connection; the exact folder listing further down shows
    // that it was removed.
    write(cacheDir() + QLatin1String("/stale.jpg"), "old");
    TestPeers::CameraFtpServer server;
    QVERIFY(server.start(m_cameraRoot, kPassword));
    // FTP cameras need neither the MTP manager nor a parent, so both pointers are null.
    AlbumDeviceLink link(nullptr, nullptr);
    link.setEnvironment(loopbackCamera(server.port()));
    QSignalSpy tips(&link, &AlbumDeviceLink::showTip);
    QVERIFY(link.toConnectDevice(kFamilyB, cacheDir()));
    // 0 stands for FTP; the MTP test expects 1.
    QCOMPARE(link.transType, 0);
    QCOMPARE(link.nameAndPwd, QStringLiteral("camera:") + kPassword);
    QCOMPARE(link.ftpListUrl, QStringLiteral("ftp://127.0.0.1:%1/pic_thumbnail").arg(server.port()));
    // Over FTP the link reports no success of its own, whereas it does send a tip when an MTP
    // camera connects.
    QVERIFY(tips.isEmpty());
    QDir cache(cacheDir());
    QCOMPARE(cache.entryList(QDir::Files, QDir::Name),
             (QStringList { QLatin1String("IMG") + kStamp + QLatin1String(".jpg"),
                            QLatin1String("VIDEO") + kStamp + QLatin1String(".jpg") }));

    // Reads the cache the connection has just filled, so it must come after toConnectDevice. The
    // caller owns the returned items and deletes them.
    QList<LazyFileObjItem *> items = link.deviceFileItems(cacheDir(), kFamilyB);
    QCOMPARE(items.size(), 2);
    QStringList urls;
    for (LazyFileObjItem *item : items) {
        QVERIFY(item->needsDownload);
        QVERIFY(item->filePath.isEmpty());
        urls << item->remoteUrl;
    }
    // Sorted because the order of the items is not part of this check.
    urls.sort();
    QCOMPARE(urls,
             (QStringList { QLatin1String("/pic/") + kStamp + QLatin1String(".jpg"),
                            QLatin1String("/video/") + kStamp + QLatin1String(".mp4") }));
    qDeleteAll(items);
}

// Thumbnails lie in one flat folder, the full files in a folder per day. The stamp 20240305120000
// gives "2024-03-05", and the name keeps its VIDEO prefix, which family B drops; only the
// extension changes to .mp4.
void TestAlbumDeviceLink::familyCItemsLiveInDateFolders()
{
    write(m_cameraRoot + QLatin1String("/UDISK/ThumbnailImage/VIDEO") + kStamp + QLatin1String(".jpg"), "thumb");
    TestPeers::CameraFtpServer server;
    QVERIFY(server.start(m_cameraRoot, kPassword));
    AlbumDeviceLink link(nullptr, nullptr);
    link.setEnvironment(loopbackCamera(server.port()));
    QVERIFY(link.toConnectDevice(kFamilyC, cacheDir()));
    QList<LazyFileObjItem *> items = link.deviceFileItems(cacheDir(), kFamilyC);
    QCOMPARE(items.size(), 1);
    QCOMPARE(items[0]->fileName, QLatin1String("VIDEO") + kStamp + QLatin1String(".mp4"));
    QCOMPARE(items[0]->remoteUrl,
             QLatin1String("/UDISK/SourceImage/2024-03-05/VIDEO") + kStamp + QLatin1String(".mp4"));
    qDeleteAll(items);
}

// With the wrong password in the settings, the first login is refused and the link tries again as
// anonymous. The login that worked is saved for the camera type.
void TestAlbumDeviceLink::refusedLoginRetriesAnonymousAndRemembersIt()
{
    write(m_cameraRoot + QLatin1String("/pic_thumbnail/IMG") + kStamp + QLatin1String(".jpg"), "thumb");
    SystemSettings::instance().setFamilyBFtpPassword(QStringLiteral("wrong"));
    TestPeers::CameraFtpServer server;
    // The third argument lets the anonymous user in; the other tests leave it out, and there the
    // second attempt is refused too.
    QVERIFY(server.start(m_cameraRoot, kPassword, QStringLiteral("anonymous")));
    AlbumDeviceLink link(nullptr, nullptr);
    link.setEnvironment(loopbackCamera(server.port()));
    QVERIFY(link.toConnectFtpDevice(kFamilyB, cacheDir()));
    // The user name, a colon and an empty password: the form in which downloads take the login.
    QCOMPARE(link.nameAndPwd, QStringLiteral("anonymous:"));
    FtpAccount stored;
    FtpAccountDb::instance().account(kFamilyB, stored);
    QVERIFY(stored.isAnonymous);

    // A fresh link shares no members with the first, so what it knows about the login comes from
    // the account store and the settings.
    AlbumDeviceLink next(nullptr, nullptr);
    next.setEnvironment(loopbackCamera(server.port()));
    int logins = 0;
    // Counts calls and declines. Should the link fall back to asking, the counter would show it.
    next.setPrompts({ [&](QString &, QString &) {
                         ++logins;
                         return false;
                     },
                      [](const QVector<int> &) { return -1; } });
    QVERIFY(next.toConnectFtpDevice(kFamilyB, cacheDir()));
    QCOMPARE(next.nameAndPwd, QStringLiteral("anonymous:"));
    QCOMPARE(logins, 0);
}

// The password from the settings fails, then the anonymous attempt, and only then is the user
// asked. The login entered there is used for the connection and saved.
void TestAlbumDeviceLink::refusedTwiceAsksForLogin()
{
    write(m_cameraRoot + QLatin1String("/pic_thumbnail/IMG") + kStamp + QLatin1String(".jpg"), "thumb");
    SystemSettings::instance().setFamilyBFtpPassword(QStringLiteral("wrong"));
    TestPeers::CameraFtpServer server;
    QVERIFY(server.start(m_cameraRoot, kPassword));
    AlbumDeviceLink link(nullptr, nullptr);
    link.setEnvironment(loopbackCamera(server.port()));
    // A starting value the link would not offer, so that an empty offered name is told apart from
    // a prompt that was never called.
    QString offeredUser = QStringLiteral("unset");
    // Both arguments are references: the prompt writes the login into them and returns true to go
    // on with it, or false to give up.
    link.setPrompts({ [&](QString &user, QString &password) {
                         offeredUser = user;
                         user = QStringLiteral("camera");
                         password = kPassword;
                         return true;
                     },
                      [](const QVector<int> &) { return -1; } });
    QVERIFY(link.toConnectFtpDevice(kFamilyB, cacheDir()));
    QCOMPARE(offeredUser, QString());
    FtpAccount stored;
    FtpAccountDb::instance().account(kFamilyB, stored);
    QCOMPARE(stored.ftpName, QStringLiteral("camera"));
    QCOMPARE(stored.ftpPwd, kPassword);
    QVERIFY(!stored.isAnonymous);
}

// The user has just dismissed the dialog, so the connection fails without a further message.
void TestAlbumDeviceLink::loginDialogCancelledEndsSilently()
{
    SystemSettings::instance().setFamilyBFtpPassword(QStringLiteral("wrong"));
    // The folder exists, so the refused login is the only reason for the failure.
    QDir().mkpath(m_cameraRoot + QLatin1String("/pic_thumbnail"));
    TestPeers::CameraFtpServer server;
    QVERIFY(server.start(m_cameraRoot, kPassword));
    AlbumDeviceLink link(nullptr, nullptr);
    link.setEnvironment(loopbackCamera(server.port()));
    link.setPrompts({ [](QString &, QString &) { return false; }, [](const QVector<int> &) { return -1; } });
    QSignalSpy tips(&link, &AlbumDeviceLink::showTip);
    QVERIFY(!link.toConnectFtpDevice(kFamilyB, cacheDir()));
    QVERIFY(tips.isEmpty());
}

// The ping succeeds and the port is closed, so the camera itself is there. That is why the tip
// names the FTP service and not the hotspot or the USB mode.
void TestAlbumDeviceLink::closedPortAsksToStartFtp()
{
    AlbumDeviceLink link(nullptr, nullptr);
    link.setEnvironment(loopbackCamera(TestPeers::freePort()));
    QSignalSpy tips(&link, &AlbumDeviceLink::showTip);
    QVERIFY(!link.toConnectFtpDevice(kFamilyB, cacheDir()));
    QCOMPARE(tips.size(), 1);
    QCOMPARE(tips[0][0].toString(), QStringLiteral("请开启%1的FTP服务").arg(deviceDisplayName(kFamilyB)));
}

// Each row gives a camera type, whether USB is connected, and the hint expected. The %1 is filled
// with the camera's display name when the tip is compared.
void TestAlbumDeviceLink::unreachableCameraHints_data()
{
    QTest::addColumn<int>("devType");
    QTest::addColumn<bool>("usb");
    QTest::addColumn<QString>("tip");
    QTest::newRow("B access point") << kFamilyB << false << "请连接%1的热点和开启FTP服务";
    QTest::newRow("B USB") << kFamilyB << true << "请打开%1的数据共享开关和开启FTP服务";
    QTest::newRow("C access point") << kFamilyC << false << "请连接%1的热点";
    QTest::newRow("C USB") << kFamilyC << true << "请设置%1的USB模式";
}

void TestAlbumDeviceLink::unreachableCameraHints()
{
    QFETCH(int, devType);
    QFETCH(bool, usb);
    QFETCH(QString, tip);
    AlbumDeviceLink link(nullptr, nullptr);
    // The port does not matter here: the ping below fails, and no transfer is tried after that.
    AlbumEnvironment env = loopbackCamera(1);
    QStringList asked;
    // The two addresses differ only by the USB flag, so the address that was pinged shows which
    // way the link took.
    env.deviceAddress
        = [&](int, bool byUsb) { return byUsb ? QStringLiteral("127.0.0.2") : QStringLiteral("127.0.0.3"); };
    env.ping = [&](const QString &address) {
        asked << address;
        return false;
    };
    link.setEnvironment(env);
    link.usbConnected = usb;
    QSignalSpy tips(&link, &AlbumDeviceLink::showTip);
    QVERIFY(!link.toConnectFtpDevice(devType, cacheDir()));
    // One ping to one address: the link does not go on to try the other way in.
    QCOMPARE(asked, QStringList { usb ? QStringLiteral("127.0.0.2") : QStringLiteral("127.0.0.3") });
    QCOMPARE(tips.size(), 1);
    QCOMPARE(tips[0][0].toString(), tip.arg(deviceDisplayName(devType)));
}

// A camera without pictures is a successful connection, not an error. The empty item list also
// depends on the cache being cleared, as earlier tests may have left thumbnails there.
void TestAlbumDeviceLink::emptyListing()
{
    QDir().mkpath(m_cameraRoot + QLatin1String("/pic_thumbnail"));
    TestPeers::CameraFtpServer server;
    QVERIFY(server.start(m_cameraRoot, kPassword));
    AlbumDeviceLink link(nullptr, nullptr);
    link.setEnvironment(loopbackCamera(server.port()));
    QVERIFY(link.toConnectFtpDevice(kFamilyB, cacheDir()));
    QVERIFY(link.deviceFileItems(cacheDir(), kFamilyB).isEmpty());
    QVERIFY(link.deviceFolderNames.isEmpty());
}

// Calls the listing task directly on a folder with awkward names. Names from the camera become
// local file names, so each must stay inside the cache folder.
void TestAlbumDeviceLink::hostileListingNamesStayOutOfTheCache()
{
    write(m_cameraRoot + QLatin1String("/hostile/IMG") + kStamp + QLatin1String(".jpg"), "thumb");
    // A space and a '#' have to be encoded in a URL; an unencoded '#' would start the fragment and
    // cut the name short.
    write(m_cameraRoot + QLatin1String("/hostile/IMG a#1.jpg"), "thumb");
    // Lies one level above the listed folder, so a request for "../x.jpg" would find a real file
    // on the camera.
    write(m_cameraRoot + QLatin1String("/x.jpg"), "outside");
    TestPeers::CameraFtpServer server;
    QVERIFY(server.start(m_cameraRoot, kPassword));
    const QString url = QStringLiteral("ftp://127.0.0.1:%1/hostile").arg(server.port());
    const auto result
        = AlbumDeviceLink::listDeviceFilesTask(cacheDir(), false, url, QLatin1String("camera:") + kPassword);
    // The listing still counts as a success, although not every entry ended up in the cache.
    QCOMPARE(result.first, 0);
    // The stamped file comes first; "a\r\nDELE b.jpg" arrives as the entries "a" and "DELE b.jpg",
    // whose failed transfer ends the folder download.
    QStringList cached = QDir(cacheDir()).entryList(QDir::Files, QDir::Name);
    QCOMPARE(cached, QStringList { QLatin1String("IMG") + kStamp + QLatin1String(".jpg") });
    // m_work is the parent of the cache folder, so this is where a name such as "../x.jpg" would
    // have been written.
    QVERIFY(!QFile::exists(m_work.filePath(QStringLiteral("x.jpg"))));
}

// Five records with the third file missing on the camera: files 1 and 2 are saved, 3 fails, and 4
// and 5 are not tried.
void TestAlbumDeviceLink::bulkDownloadStopsAtMissingThird()
{
    QList<FtpDownInfo> records;
    TestPeers::CameraFtpServer server;
    for (int i = 1; i <= 5; ++i) {
        if (i != 3)
            write(m_cameraRoot + QStringLiteral("/pic/IMG_%1.jpg").arg(i), QByteArray(1000 + i, 'x'));
    }
    QVERIFY(server.start(m_cameraRoot, kPassword));
    // Built only after the server has started, because the URLs need its port.
    for (int i = 1; i <= 5; ++i)
        records << FtpDownInfo { QStringLiteral("ftp://127.0.0.1:%1/pic/IMG_%2.jpg").arg(server.port()).arg(i), i,
                                 QString(), QStringLiteral("IMG_%1.jpg").arg(i) };
    // Takes the name of the second download in advance. That download must then be saved as
    // IMG_2_N1.jpg and leave this file as it is.
    write(m_albumRoot + QLatin1String("/IMG_2.jpg"), "already here");
    DownWorker worker(nullptr);
    worker.setAlbumRoot(m_albumRoot);
    QSignalSpy results(&worker, &DownWorker::downFtpResult);
    QSignalSpy interrupted(&worker, &DownWorker::downFtpInterrupt);
    // Called directly, so it runs on the test's thread and all signals are in the spies when it
    // returns. The last argument caps the speed; 104857600 bytes per second is far above what
    // files of about 1 KB need.
    worker.downFtpFiles(0, records, QLatin1String("camera:") + kPassword, 0x6400000);
    QCOMPARE(results.size(), 2);
    QCOMPARE(results[1][1].toString(), m_albumRoot + QLatin1String("/IMG_2_N1.jpg"));
    QCOMPARE(read(m_albumRoot + QLatin1String("/IMG_2.jpg")), QByteArray("already here"));
    QCOMPARE(interrupted.size(), 1);
    // A missing file counts as a failure and is named, unlike a cancel between two files.
    QVERIFY(worker.isFailed());
    QCOMPARE(worker.failedFileName(), QStringLiteral("IMG_3.jpg"));
    QVERIFY(!QFile::exists(m_albumRoot + QLatin1String("/IMG_3.jpg")));
    QVERIFY(!QFile::exists(m_albumRoot + QLatin1String("/IMG_4.jpg")));
}

// Cancelling after a whole file has been saved ends the run early, but nothing went wrong, so the
// worker must not report a failure.
void TestAlbumDeviceLink::cancelBetweenFilesIsNoFailure()
{
    for (int i = 1; i <= 3; ++i)
        write(m_cameraRoot + QStringLiteral("/pic/IMG_%1.jpg").arg(i), "x");
    TestPeers::CameraFtpServer server;
    QVERIFY(server.start(m_cameraRoot, kPassword));
    QList<FtpDownInfo> records;
    for (int i = 1; i <= 3; ++i)
        records << FtpDownInfo { QStringLiteral("ftp://127.0.0.1:%1/pic/IMG_%2.jpg").arg(server.port()).arg(i), i,
                                 QString(), QStringLiteral("IMG_%1.jpg").arg(i) };
    DownWorker worker(nullptr);
    worker.setAlbumRoot(m_albumRoot);
    // The direct connection runs cancelDown inside the emit for the first file, before the worker
    // turns to the second. A queued call would not run until downFtpFiles had returned.
    connect(&worker, &DownWorker::downFtpResult, &worker, &DownWorker::cancelDown, Qt::DirectConnection);
    QSignalSpy results(&worker, &DownWorker::downFtpResult);
    QSignalSpy interrupted(&worker, &DownWorker::downFtpInterrupt);
    worker.downFtpFiles(0, records, QLatin1String("camera:") + kPassword, 0);
    QCOMPARE(results.size(), 1);
    // The run still ends with the interrupt signal, so a listener has to ask isFailed() to tell a
    // cancel from an error.
    QCOMPARE(interrupted.size(), 1);
    QVERIFY(!worker.isFailed());
}

// Here the cancel hits a running transfer. Unlike a cancel between files, this counts as a failure
// and names the file, and nothing of it may stay in the album.
void TestAlbumDeviceLink::cancelInsideAFileLeavesNoPart()
{
    write(m_cameraRoot + QLatin1String("/pic/IMG_1.jpg"), QByteArray(4000, 'x'));
    TestPeers::CameraFtpServer server;
    QVERIFY(server.start(m_cameraRoot, kPassword));
    const QList<FtpDownInfo> records { { QStringLiteral("ftp://127.0.0.1:%1/pic/IMG_1.jpg").arg(server.port()), 0,
                                         QString(), QStringLiteral("IMG_1.jpg") } };
    // downFtpFiles blocks until it is done, so it needs a thread of its own for the test to cancel
    // it meanwhile.
    QThread thread;
    // Has no parent, since an object with one can't be moved to another thread. It is deleted when
    // the thread finishes.
    auto *worker = new DownWorker(nullptr);
    worker->setAlbumRoot(m_albumRoot);
    worker->moveToThread(&thread);
    connect(&thread, &QThread::finished, worker, &QObject::deleteLater);
    thread.start();
    QSignalSpy interrupted(worker, &DownWorker::downFtpInterrupt);
    // The "slow" user reads at 64 bytes/s, so the transfer is still running when the cancel comes.
    QMetaObject::invokeMethod(
        worker, [worker, records] { worker->downFtpFiles(0, records, QLatin1String("slow:") + kPassword, 0); });
    // At 64 bytes/s about 45 of the 4000 bytes have arrived by then.
    QTest::qWait(700);
    // Called straight from the test's thread. Sent as a queued call, it would wait behind the
    // running download and come too late.
    worker->cancelDown();
    // The whole file would take over a minute, so an interrupt within ten seconds can only come
    // from the cancel.
    QVERIFY(interrupted.wait(10000));
    // The worker's state is read before the thread is told to quit, because the worker is deleted
    // after that.
    QVERIFY(worker->isFailed());
    QCOMPARE(worker->failedFileName(), QStringLiteral("IMG_1.jpg"));
    thread.quit();
    // Waits for the thread to end, so it can't still be changing the album folder when the folder
    // is listed.
    thread.wait();
    QCOMPARE(QDir(m_albumRoot).entryList(QDir::Files), QStringList());
}

// Times one large download with family C's speed limit. The login and the "/video" folder don't
// matter for that; only the cap passed to the worker does.
void TestAlbumDeviceLink::speedCapHolds()
{
    const int size = 6 * 1024 * 1024;
    write(m_cameraRoot + QLatin1String("/video/VIDEO_1.mp4"), QByteArray(size, 'v'));
    TestPeers::CameraFtpServer server;
    QVERIFY(server.start(m_cameraRoot, kPassword));
    const QList<FtpDownInfo> records { { QStringLiteral("ftp://127.0.0.1:%1/video/VIDEO_1.mp4").arg(server.port()), 0,
                                         QString(), QStringLiteral("VIDEO_1.mp4") } };
    DownWorker worker(nullptr);
    worker.setAlbumRoot(m_albumRoot);
    QSignalSpy results(&worker, &DownWorker::downFtpResult);
    QElapsedTimer clock;
    clock.start();
    worker.downFtpFiles(0, records, QLatin1String("camera:") + kPassword, downloadSpeedLimit(kFamilyC));
    const qint64 elapsedMs = clock.elapsed();
    QCOMPARE(results.size(), 1);
    // Shows that the measured time covers a complete transfer and not one that broke off.
    QCOMPARE(QFileInfo(m_albumRoot + QLatin1String("/VIDEO_1.mp4")).size(), qint64(size));
    // 6 MiB at 4 MiB/s takes 1.5 s; allow for the limiter's first burst.
    QVERIFY2(elapsedMs >= 1000, qPrintable(QString::number(elapsedMs)));
}

// Takes the same download through the real page, with its own grid and select mode, to show that
// the parts are wired together there.
void TestAlbumDeviceLink::pageBulkDownloadMarksItems()
{
    write(m_cameraRoot + QLatin1String("/pic_thumbnail/IMG") + kStamp + QLatin1String(".jpg"), "thumb");
    write(m_cameraRoot + QLatin1String("/pic/") + kStamp + QLatin1String(".jpg"), taggedPhoto());
    TestPeers::CameraFtpServer server;
    QVERIFY(server.start(m_cameraRoot, kPassword));
    BrowsingPage page(SystemSettings::instance());
    page.delayedStart();
    AlbumEnvironment env = loopbackCamera(server.port());
    // The helper reports no route, so without this the connect button would find no camera.
    env.findRoute = [] { return CameraRouteMatch { kFamilyB, QStringLiteral("127.0.0.1") }; };
    page.setEnvironment(env);
    QSignalSpy tips(&page, &BrowsingPage::showTip);
    page.delConnectOrDisconnet();
    LazyFileBrowseListWidget *grid = page.form().lazyWidget;
    QCOMPARE(grid->count(), 1);
    page.switchSelectMode(1);
    grid->selectAll();
    // The progress dialog closes by itself once the last file is in.
    page.delDownClicked();
    const QString saved = m_albumRoot + QLatin1String("/") + kStamp + QLatin1String(".jpg");
    QCOMPARE(tips.last().at(0).toString(), QStringLiteral("下载成功，并保存到本地相册"));
    QCOMPARE(read(saved).right(20), ModelTag::bytes(kFamilyB));
    QVERIFY(!grid->items().at(0)->needsDownload);
    QCOMPARE(grid->items().at(0)->filePath, saved);
    // After a successful download the page leaves the select mode that was switched on above.
    QCOMPARE(page.selectMode(), 0);
}

// Uses the single-file task without a link or a page. It returns whether the download worked and
// an error code, which is 0 on success.
void TestAlbumDeviceLink::singleDownloadStampsTaggedFilesOnly()
{
    // 424 bytes that do not end in a model field. The video must arrive byte for byte, while the
    // photo gets its last 20 bytes replaced.
    QByteArray mp4 = QByteArray(400, 'm') + QByteArray::fromHex("0000001c6d6f6f760000000000000000000000016d766864");
    write(m_cameraRoot + QLatin1String("/pic/IMG_1.jpg"), taggedPhoto());
    write(m_cameraRoot + QLatin1String("/video/VIDEO_1.mp4"), mp4);
    TestPeers::CameraFtpServer server;
    QVERIFY(server.start(m_cameraRoot, kPassword));
    const QString base = QStringLiteral("ftp://127.0.0.1:%1").arg(server.port());
    const QString photo = m_albumRoot + QLatin1String("/IMG_1.jpg");
    const QString video = m_albumRoot + QLatin1String("/VIDEO_1.mp4");
    // The fields are, in order: 0 for FTP or 1 for MTP, the camera type, the FTP URL, the path on
    // an MTP device, the local file and the login. FTP needs no manager, hence the null pointer.
    auto result = downloadSingleFileTask(
        { 0, kFamilyB, base + QLatin1String("/pic/IMG_1.jpg"), QString(), photo, QLatin1String("camera:") + kPassword },
        nullptr);
    QCOMPARE(result, qMakePair(true, 0));
    QCOMPARE(read(photo).right(20), ModelTag::bytes(kFamilyB));
    result = downloadSingleFileTask({ 0, kFamilyB, base + QLatin1String("/video/VIDEO_1.mp4"), QString(), video,
                                      QLatin1String("camera:") + kPassword },
                                    nullptr);
    QCOMPARE(result.first, true);
    QCOMPARE(read(video), mp4);
    // The wrong password is refused before the missing file can matter, so the code returned
    // belongs to the login.
    result = downloadSingleFileTask({ 0, kFamilyB, base + QLatin1String("/pic/none.jpg"), QString(),
                                      m_albumRoot + QLatin1String("/none.jpg"), QStringLiteral("camera:wrong") },
                                    nullptr);
    QCOMPARE(result, qMakePair(false, 67));
}

// Connects, lists and downloads through a fake MTP backend. The camera is recognised by the USB
// ids inside its device id, so the test builds such an id from the program's own table.
void TestAlbumDeviceLink::mtpConnectThroughFake()
{
    constexpr int kMtpType = 19;
    // Makes sure that type 19 is still handled over MTP; otherwise the rest would test something
    // else.
    QCOMPARE(deviceFtpKind(kMtpType), 1);
    const quint32 usbId = deviceUsbIdMap(true).value(kMtpType);
    auto backend = std::make_unique<FakeMtpBackend>();
    // The low 16 bits of usbId are the vendor id and the high 16 the product id, each written as
    // four hex digits. A value of 0x00120034 would give vid_0034 and pid_0012.
    const QString id = QStringLiteral("\\\\?\\usb#vid_%1&pid_%2#0001#{6ac27878}")
                           .arg(usbId & 0xffff, 4, 16, QLatin1Char('0'))
                           .arg(usbId >> 16, 4, 16, QLatin1Char('0'));
    // Added before the camera, so a link that simply took the first device would pick the wrong
    // one.
    backend->addDevice(QStringLiteral("other"), QStringLiteral("Phone"));
    backend->addDevice(id, QStringLiteral("Camera"));
    const QString storage = backend->addStorage(QStringLiteral("Internal"));
    backend->addFile(storage, QLatin1String("IMG") + kStamp + QLatin1String(".jpg"), "thumb");
    backend->addFile(storage, QStringLiteral("readme.txt"), "skip");
    // Takes over the backend and leaves the local pointer null, so all devices and files must be
    // added before this line. It is declared before the link, which keeps a pointer to it, and so
    // outlives it.
    MTPDeviceManager manager(std::move(backend));
    AlbumDeviceLink link(&manager, nullptr);
    link.setEnvironment(loopbackCamera(1));
    QSignalSpy tips(&link, &AlbumDeviceLink::showTip);
    QVERIFY(link.toConnectDevice(kMtpType, cacheDir()));
    QCOMPARE(link.transType, 1);
    QCOMPARE(manager.currentDeviceId(), id);
    QCOMPARE(tips[0][0].toString(), QStringLiteral("连接成功"));
    QList<LazyFileObjItem *> items = link.mtpFileItems(cacheDir(), kMtpType);
    // Only the stamped image becomes an item; readme.txt is left out.
    QCOMPARE(items.size(), 1);
    // The path starts below the storage, without the name "Internal".
    QCOMPARE(items[0]->remoteUrl, QLatin1String("/IMG") + kStamp + QLatin1String(".jpg"));
    const QString saved = m_albumRoot + QLatin1String("/IMG.jpg");
    // With 1 as the first field the file comes through the manager, so the URL and the login stay
    // empty and the item's remote path is used.
    QVERIFY(downloadSingleFileTask({ 1, kMtpType, QString(), items[0]->remoteUrl, saved, QString() }, &manager).first);
    QCOMPARE(read(saved), QByteArray("thumb"));
    qDeleteAll(items);
}

QTEST_MAIN(TestAlbumDeviceLink)
#include "tst_albumdevicelink.moc"
