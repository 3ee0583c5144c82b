/*
 * Runs MTPDeviceManager against a scripted fake backend and checks opening, path lookup, and
 * copying by path or by suffix. Most tests build a fresh fixture with makeCamera, open kDeviceId
 * and then compare return values, the calls the backend recorded and the files left on disk.
 * Failures and cancellation are set up on the backend before the copy starts, and are counted in
 * reads of the stream. Except for m_dir, the tests share no state.
 */
#include "device/mtpdevicemanager.h"
#include "platform/fakemtpbackend.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

// QtTest stores column values in QVariant, so the types used in a table have to be declared as
// metatypes before addColumn and QFETCH name them.
Q_DECLARE_METATYPE(MtpAccess)
Q_DECLARE_METATYPE(QVector<MtpAccess>)

namespace {

const QString kDeviceId = QStringLiteral("usb#vid_04e8&pid_0860#1-5");

QByteArray pattern(int size)
{
    QByteArray bytes(size, Qt::Uninitialized);
    // i * 7 repeats every 256 bytes, and i / 251 shifts that cycle so that lost or repeated chunks
    // show up. Byte 0 is 0, while byte 65536 is 5, because 65536 * 7 ends in a zero byte and 65536
    // / 251 is 261, or 5 in eight bits.
    for (int i = 0; i < size; ++i)
        bytes[i] = char(i * 7 + i / 251);
    return bytes;
}

QByteArray readFile(const QString &path)
{
    QFile file(path);
    // The marker keeps a file that cannot be opened apart from an empty one.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    // A failed check returns only from this helper. The test is marked as failed, but its caller
    // runs on.
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), qint64(bytes.size()));
}

// A camera storage:
//   /top.jpg
//   /A/B/c.jpg, /A/B/IMG.JPG, /A/B/x.jpg/ (a folder), /A/B/d.jpg
//   /Dup/first.jpg and a second /Dup/second.jpg
//   /Hostile/ with names that must never become local paths, and ok.jpg
struct Camera {
    FakeMtpBackend *backend = nullptr; // owned by the manager
    // The manager owns the backend, so the raw pointer above is valid only as long as this object
    // lives.
    std::unique_ptr<MTPDeviceManager> manager;
    // Maps short fixture names to backend object ids. Looking up an unknown name with value()
    // gives an empty string, which the tests use for "no result".
    QHash<QString, QString> ids;
};

// Builds the fixture without opening a device. The script applies to kDeviceId only, not to the
// phone listed before it.
Camera makeCamera(FakeMtpBackend::OpenScript script = FakeMtpBackend::OpenScript::Opens)
{
    auto backend = std::make_unique<FakeMtpBackend>();
    Camera camera;
    // The pointer has to be taken before the backend is moved into the manager at the end of this
    // function.
    camera.backend = backend.get();
    backend->addDevice(QStringLiteral("usb#vid_1111&pid_2222#1-1"), QStringLiteral("Phone"));
    backend->addDevice(kDeviceId, QString(), script);
    QHash<QString, QString> &ids = camera.ids;
    ids[QStringLiteral("root")] = backend->addStorage(QStringLiteral("Internal"));
    // A second storage makes the choice matter: the root id the tests expect is that of the first
    // one.
    backend->addStorage(QStringLiteral("Card"));
    ids[QStringLiteral("top.jpg")] = backend->addFile(ids[QStringLiteral("root")], QStringLiteral("top.jpg"), "top");
    ids[QStringLiteral("A")] = backend->addFolder(ids[QStringLiteral("root")], QStringLiteral("A"));
    ids[QStringLiteral("B")] = backend->addFolder(ids[QStringLiteral("A")], QStringLiteral("B"));
    ids[QStringLiteral("c.jpg")] = backend->addFile(ids[QStringLiteral("B")], QStringLiteral("c.jpg"), pattern(5000));
    backend->addFile(ids[QStringLiteral("B")], QStringLiteral("IMG.JPG"), "upper");
    ids[QStringLiteral("x.jpg")] = backend->addFolder(ids[QStringLiteral("B")], QStringLiteral("x.jpg"));
    ids[QStringLiteral("d.jpg")] = backend->addFile(ids[QStringLiteral("B")], QStringLiteral("d.jpg"), "dddd");
    ids[QStringLiteral("Dup")] = backend->addFolder(ids[QStringLiteral("root")], QStringLiteral("Dup"));
    backend->addFile(ids[QStringLiteral("Dup")], QStringLiteral("first.jpg"), "first");
    // The second folder named Dup is kept under its own key, so a test can tell which of the two a
    // path reached.
    ids[QStringLiteral("Dup2")] = backend->addFolder(ids[QStringLiteral("root")], QStringLiteral("Dup"));
    backend->addFile(ids[QStringLiteral("Dup2")], QStringLiteral("second.jpg"), "second");
    ids[QStringLiteral("Hostile")] = backend->addFolder(ids[QStringLiteral("root")], QStringLiteral("Hostile"));
    // All of these names end in .jpg, so the suffix filter alone would let them through. They hold
    // parent-folder steps with either slash, a line break and a terminal control sequence.
    for (const QString &name : { QStringLiteral("../evil.jpg"), QStringLiteral("..\\evil.jpg"),
                                 QStringLiteral("line\nbreak.jpg"), QStringLiteral("\x1b]0;x\x07.jpg") })
        backend->addFile(ids[QStringLiteral("Hostile")], name, "evil");
    // An ordinary file added after the hostile names shows that skipping them does not end the
    // copy.
    backend->addFile(ids[QStringLiteral("Hostile")], QStringLiteral("ok.jpg"), "ok");
    camera.manager = std::make_unique<MTPDeviceManager>(std::move(backend));
    return camera;
}

QStringList entriesOf(const QString &folder)
{
    // Hidden entries are included so that a leftover temporary file would be noticed. Sorting by
    // name makes the lists comparable.
    return QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name);
}

} // namespace

class TestMtpDeviceManager final : public QObject {
    Q_OBJECT

private slots:
    void listsDevicesInOrder();
    void opensWithReadOnlyFallback_data();
    void opensWithReadOnlyFallback();
    void nothingWorksWithoutAnOpenDevice();
    void resolvesPaths_data();
    void resolvesPaths();
    void downloadsByPath_data();
    void downloadsByPath();
    void suffixCopySkipsCaseFoldersAndHostileNames();
    void suffixCopyKeepsGoingAfterAFailure();
    void failedCopyLeavesTheOldFile_data();
    void failedCopyLeavesTheOldFile();
    void cancelStopsAfterAnyChunk_data();
    void cancelStopsAfterAnyChunk();
    void chunkSizeIsClamped_data();
    void chunkSizeIsClamped();

private:
    // Lives as long as the test object and is shared by the tests that use it, so files left here
    // would be visible to later rows.
    QTemporaryDir m_dir;
};

void TestMtpDeviceManager::listsDevicesInOrder()
{
    Camera camera = makeCamera();
    // The listing is asked for before any device is opened, and must keep the order in which the
    // backend holds the devices.
    const QVector<MtpDeviceInfo> devices = camera.manager->listDevices();
    QCOMPARE(devices.size(), 2);
    QCOMPARE(devices.at(0).name, QStringLiteral("Phone"));
    QCOMPARE(devices.at(0).vid, QStringLiteral("1111"));
    // This device was added with a null friendly name, so the fallback "MTP" appears.
    QCOMPARE(devices.at(1).name, QStringLiteral("MTP"));
    QCOMPARE(devices.at(1).vid, QStringLiteral("04e8"));
    QCOMPARE(devices.at(1).pid, QStringLiteral("0860"));
    QCOMPARE(devices.at(1).id, kDeviceId);
}

void TestMtpDeviceManager::opensWithReadOnlyFallback_data()
{
    QTest::addColumn<int>("script");
    QTest::addColumn<bool>("opened");
    QTest::addColumn<QVector<MtpAccess>>("accesses");

    using Script = FakeMtpBackend::OpenScript;
    // The last column lists the attempts in order. Read-write comes first, and read-only is tried
    // only after a denial. Any other failure ends after the one attempt.
    QTest::newRow("full access") << int(Script::Opens) << true << QVector<MtpAccess> { MtpAccess::ReadWrite };
    QTest::newRow("read only") << int(Script::DeniesReadWrite) << true
                               << QVector<MtpAccess> { MtpAccess::ReadWrite, MtpAccess::ReadOnly };
    QTest::newRow("denied") << int(Script::DeniesAll) << false
                            << QVector<MtpAccess> { MtpAccess::ReadWrite, MtpAccess::ReadOnly };
    QTest::newRow("other failure") << int(Script::Fails) << false << QVector<MtpAccess> { MtpAccess::ReadWrite };
}

void TestMtpDeviceManager::opensWithReadOnlyFallback()
{
    QFETCH(int, script);
    QFETCH(bool, opened);
    QFETCH(QVector<MtpAccess>, accesses);

    Camera camera = makeCamera(FakeMtpBackend::OpenScript(script));
    QCOMPARE(camera.manager->openDevice(kDeviceId), opened);
    QCOMPARE(camera.backend->openAccesses(), accesses);
    // The client name and version must reach the backend even when the open then fails.
    QCOMPARE(camera.backend->lastClient().name, QStringLiteral("Qt MTP Client"));
    QCOMPARE(camera.backend->lastClient().majorVersion, 1u);
    QCOMPARE(camera.backend->lastClient().minorVersion, 0u);
    QCOMPARE(camera.backend->lastClient().revision, 0u);
    // After a failed open both ids are empty, so callers can use them to tell whether a device is
    // open.
    QCOMPARE(camera.manager->currentDeviceId(), opened ? kDeviceId : QString());
    QCOMPARE(camera.manager->rootId(), opened ? camera.ids.value(QStringLiteral("root")) : QString());

    // The files of a device opened read-only copy as well.
    const QString local = m_dir.filePath(QStringLiteral("open.jpg"));
    QCOMPARE(camera.manager->downloadFile(QStringLiteral("/A/B/c.jpg"), local), opened);
    QCOMPARE(readFile(local), opened ? pattern(5000) : QByteArray("<missing>"));
    // The next row may expect this file to be missing, so it must not find the copy made by this
    // one.
    QFile::remove(local);
}

void TestMtpDeviceManager::nothingWorksWithoutAnOpenDevice()
{
    Camera camera = makeCamera();
    QVERIFY(camera.manager->resolvePath(QStringLiteral("/A/B/")).isEmpty());
    QVERIFY(camera.manager->listObjects(QString()).isEmpty());
    QVERIFY(!camera.manager->downloadFile(QStringLiteral("/top.jpg"), m_dir.filePath(QStringLiteral("t.jpg"))));

    // A failed second open closes the first device.
    QVERIFY(camera.manager->openDevice(kDeviceId));
    // The id is not in the backend. The device opened before is closed all the same, and the
    // manager does not fall back to it.
    QVERIFY(!camera.manager->openDevice(QStringLiteral("usb#vid_9999&pid_9999#9-9")));
    QVERIFY(camera.manager->currentDeviceId().isEmpty());
    QVERIFY(camera.backend->openDeviceId().isEmpty());
    QVERIFY(!camera.manager->downloadFilesBySuffix(QStringLiteral("/A/B"), m_dir.path(), QStringLiteral(".jpg")));
    QVERIFY(!QFile::exists(m_dir.filePath(QStringLiteral("t.jpg"))));
}

void TestMtpDeviceManager::resolvesPaths_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("folder"); // key of the fixture ids; empty for no result

    // Text after the last slash counts as a file name and is not looked up. "/A/B/" therefore
    // gives B, while "/A/B" gives A, the folder that holds B.
    QTest::newRow("file in B") << QStringLiteral("/A/B/c.jpg") << QStringLiteral("B");
    QTest::newRow("B with slash") << QStringLiteral("/A/B/") << QStringLiteral("B");
    QTest::newRow("B without slash") << QStringLiteral("/A/B") << QStringLiteral("A");
    QTest::newRow("no further slash") << QStringLiteral("/top.jpg") << QStringLiteral("root");
    QTest::newRow("root") << QStringLiteral("/") << QStringLiteral("root");
    QTest::newRow("empty") << QString() << QStringLiteral("root");
    // An empty segment stops the walk and returns the folder reached so far, so "/A//B/" gives A
    // and not an error.
    QTest::newRow("empty segment ends the walk") << QStringLiteral("/A//B/") << QStringLiteral("A");
    QTest::newRow("leading empty segment") << QStringLiteral("//A/") << QStringLiteral("root");
    // The first folder with a matching name wins. The file itself lies in the second Dup, but the
    // walk does not look at it.
    QTest::newRow("first of equal names") << QStringLiteral("/Dup/second.jpg") << QStringLiteral("Dup");
    QTest::newRow("folder named like a file") << QStringLiteral("/A/B/x.jpg/") << QStringLiteral("x.jpg");
    QTest::newRow("file is no folder") << QStringLiteral("/top.jpg/") << QString();
    QTest::newRow("missing segment") << QStringLiteral("/A/Z/c.jpg") << QString();
    QTest::newRow("case differs") << QStringLiteral("/a/B/") << QString();
}

void TestMtpDeviceManager::resolvesPaths()
{
    QFETCH(QString, path);
    QFETCH(QString, folder);
    Camera camera = makeCamera();
    QVERIFY(camera.manager->openDevice(kDeviceId));
    QCOMPARE(camera.manager->resolvePath(path), camera.ids.value(folder));
}

void TestMtpDeviceManager::downloadsByPath_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QByteArray>("content"); // empty for a failed download

    QTest::newRow("nested") << QStringLiteral("/A/B/d.jpg") << QByteArray("dddd");
    QTest::newRow("in the first storage") << QStringLiteral("/top.jpg") << QByteArray("top");
    QTest::newRow("first of equal folders") << QStringLiteral("/Dup/first.jpg") << QByteArray("first");
    // The lookup does not go back to try the second folder of the same name, so a file that exists
    // only there cannot be reached by path.
    QTest::newRow("only in the second of equal folders") << QStringLiteral("/Dup/second.jpg") << QByteArray();
    QTest::newRow("missing file") << QStringLiteral("/A/B/none.jpg") << QByteArray();
    QTest::newRow("a folder") << QStringLiteral("/A/B/x.jpg") << QByteArray();
    QTest::newRow("no file name") << QStringLiteral("/A/B/") << QByteArray();
}

void TestMtpDeviceManager::downloadsByPath()
{
    QFETCH(QString, path);
    QFETCH(QByteArray, content);
    Camera camera = makeCamera();
    QVERIFY(camera.manager->openDevice(kDeviceId));
    QTemporaryDir target;
    const QString local = target.filePath(QStringLiteral("saved.jpg"));
    QCOMPARE(camera.manager->downloadFile(path, local), !content.isEmpty());
    // A failed download must leave the folder empty, with no target file and no partial one.
    QCOMPARE(entriesOf(target.path()), content.isEmpty() ? QStringList() : QStringList { QStringLiteral("saved.jpg") });
    if (!content.isEmpty())
        QCOMPARE(readFile(local), content);
}

void TestMtpDeviceManager::suffixCopySkipsCaseFoldersAndHostileNames()
{
    Camera camera = makeCamera();
    QVERIFY(camera.manager->openDevice(kDeviceId));
    QTemporaryDir parent;
    const QString cache = parent.filePath(QStringLiteral("cache"));
    QVERIFY(QDir().mkpath(cache));
    // The old c.jpg checks that a suffix copy replaces an existing file.
    writeFile(cache + QStringLiteral("/c.jpg"), "old");

    // Here the path names the folder to copy from even without a trailing slash, unlike in
    // resolvePath, where "/A/B" gives A.
    QVERIFY(camera.manager->downloadFilesBySuffix(QStringLiteral("/A/B"), cache, QStringLiteral(".jpg")));
    // IMG.JPG is left out because the suffix match is case-sensitive, and x.jpg because it is a
    // folder.
    QCOMPARE(entriesOf(cache), (QStringList { QStringLiteral("c.jpg"), QStringLiteral("d.jpg") }));
    QCOMPARE(readFile(cache + QStringLiteral("/c.jpg")), pattern(5000));

    QVERIFY(camera.manager->downloadFilesBySuffix(QStringLiteral("/Hostile"), cache, QStringLiteral(".jpg")));
    QCOMPARE(entriesOf(cache),
             (QStringList { QStringLiteral("c.jpg"), QStringLiteral("d.jpg"), QStringLiteral("ok.jpg") }));
    // Had "../evil.jpg" been used as a path, it would have landed next to the cache folder, so the
    // parent is checked as well.
    QCOMPARE(entriesOf(parent.path()), QStringList { QStringLiteral("cache") });

    QVERIFY(!camera.manager->downloadFilesBySuffix(QStringLiteral("/Z"), cache, QStringLiteral(".jpg")));
}

void TestMtpDeviceManager::suffixCopyKeepsGoingAfterAFailure()
{
    Camera camera = makeCamera();
    // The number picks the read that fails: 0 is the opening of the stream and 1 the first read.
    camera.backend->failStream(camera.ids.value(QStringLiteral("c.jpg")), 1);
    QVERIFY(camera.manager->openDevice(kDeviceId));
    QTemporaryDir cache;
    // The call still returns true although c.jpg failed. True does not mean that every matching
    // file was copied.
    QVERIFY(camera.manager->downloadFilesBySuffix(QStringLiteral("/A/B"), cache.path(), QStringLiteral(".jpg")));
    QCOMPARE(entriesOf(cache.path()), QStringList { QStringLiteral("d.jpg") });
}

void TestMtpDeviceManager::failedCopyLeavesTheOldFile_data()
{
    QTest::addColumn<int>("failingRead");

    QTest::newRow("open of the stream") << 0;
    QTest::newRow("first read") << 1;
    // c.jpg takes one 64 KiB read and the empty read that ends it.
    QTest::newRow("final read") << 2;
}

void TestMtpDeviceManager::failedCopyLeavesTheOldFile()
{
    QFETCH(int, failingRead);
    Camera camera = makeCamera();
    camera.backend->failStream(camera.ids.value(QStringLiteral("c.jpg")), failingRead);
    QVERIFY(camera.manager->openDevice(kDeviceId));
    QTemporaryDir target;
    const QString local = target.filePath(QStringLiteral("c.jpg"));
    writeFile(local, "old");
    // The user's own "<name>.part" is no file of the copy's.
    writeFile(local + QStringLiteral(".part"), "my part");
    // The old bytes must survive even a failure of the final read, so the target may be replaced
    // only once the stream has ended.
    QVERIFY(!camera.manager->downloadFile(QStringLiteral("/A/B/c.jpg"), local));
    // An exact listing also shows that the copy removed whatever temporary file it wrote.
    QCOMPARE(entriesOf(target.path()), QStringList({ QStringLiteral("c.jpg"), QStringLiteral("c.jpg.part") }));
    QCOMPARE(readFile(local), QByteArray("old"));
    QCOMPARE(readFile(local + QStringLiteral(".part")), QByteArray("my part"));
}

void TestMtpDeviceManager::cancelStopsAfterAnyChunk_data()
{
    QTest::addColumn<int>("cancelRead"); // 0: never
    QTest::addColumn<bool>("existing");

    // The file takes reads of 65536, 65536 and 18928 bytes and a fourth, empty one.
    QTest::newRow("never") << 0 << false;
    QTest::newRow("never, replaces") << 0 << true;
    QTest::newRow("first chunk") << 1 << false;
    QTest::newRow("last chunk") << 3 << false;
    QTest::newRow("last chunk, keeps the old file") << 3 << true;
    QTest::newRow("final empty read") << 4 << false;
}

void TestMtpDeviceManager::cancelStopsAfterAnyChunk()
{
    QFETCH(int, cancelRead);
    QFETCH(bool, existing);
    Camera camera = makeCamera();
    const QByteArray content = pattern(150000);
    camera.backend->addFile(camera.ids.value(QStringLiteral("root")), QStringLiteral("v.mp4"), content);
    // Fixes the number of reads: 150000 bytes are 2 * 65536 + 18928, and one empty read ends the
    // stream.
    camera.backend->setPreferredChunkSize(65536);
    std::atomic<bool> cancel { false };
    // Without a cancel point the flag stays false, and the copy runs to its end.
    if (cancelRead > 0)
        camera.backend->setCancelPoint(&cancel, cancelRead);
    QVERIFY(camera.manager->openDevice(kDeviceId));
    QTemporaryDir target;
    const QString local = target.filePath(QStringLiteral("v.mp4"));
    if (existing)
        writeFile(local, "old");

    const bool done = camera.manager->downloadFileCancellable(QStringLiteral("/v.mp4"), local, &cancel);
    QCOMPARE(done, cancelRead == 0);
    // No read may follow the one that raised the flag. Cancelling at read 3 leaves 3 requests, and
    // an undisturbed copy makes 4.
    QCOMPARE(camera.backend->readRequests().size(), cancelRead == 0 ? 4 : cancelRead);
    // Cancelling at read 4 counts as well: all the data has arrived by then, yet no new file may
    // appear.
    QCOMPARE(entriesOf(target.path()), done || existing ? QStringList { QStringLiteral("v.mp4") } : QStringList());
    if (done)
        QCOMPARE(readFile(local), content);
    else if (existing)
        QCOMPARE(readFile(local), QByteArray("old"));
}

void TestMtpDeviceManager::chunkSizeIsClamped_data()
{
    QTest::addColumn<qint64>("reported");
    QTest::addColumn<qint64>("used");

    // The size the device reports is held between 64 KiB and 8 MiB. Zero and negative values rise
    // to the lower bound, and 2^40 drops to the upper one.
    QTest::newRow("zero") << qint64(0) << qint64(64 * 1024);
    QTest::newRow("negative") << qint64(-1) << qint64(64 * 1024);
    QTest::newRow("one byte") << qint64(1) << qint64(64 * 1024);
    QTest::newRow("inside") << qint64(1024 * 1024) << qint64(1024 * 1024);
    QTest::newRow("huge") << (qint64(1) << 40) << qint64(8 * 1024 * 1024);
}

void TestMtpDeviceManager::chunkSizeIsClamped()
{
    QFETCH(qint64, reported);
    QFETCH(qint64, used);
    Camera camera = makeCamera();
    camera.backend->setPreferredChunkSize(reported);
    QVERIFY(camera.manager->openDevice(kDeviceId));
    QTemporaryDir target;
    QVERIFY(camera.manager->downloadFile(QStringLiteral("/A/B/c.jpg"), target.filePath(QStringLiteral("c.jpg"))));
    // The 5000-byte file takes one read for its data and one empty read that ends it, and both
    // must ask for the clamped size.
    QCOMPARE(camera.backend->readRequests(), (QVector<qint64> { used, used }));
}

// No application object is created, so the manager calls tested here have to finish without an
// event loop.
QTEST_APPLESS_MAIN(TestMtpDeviceManager)
#include "tst_mtpdevicemanager.moc"
