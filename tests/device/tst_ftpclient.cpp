/*
 * Tests the FTP client's functions, mostly by running them against an FTP server on the loopback
 * address. One folder tree is built and one server started before the first test, and the later
 * tests share both, reading from the tree while they write into a temporary folder of their own.
 * Listing parsing and download order are checked first on plain data without a connection. The
 * transfer tests then compare the curl result code, the folder report and the exact set of local
 * files left behind, so a stray partial file counts as a failure.
 */
#include "device/ftpclient.h"

#include "filetestutil.h"
#include "support/cameraftpserver.h"
#include "support/testpeers.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QMutex>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QtTest>

#include <curl/curl.h>

#include <atomic>
#include <chrono>
#include <thread>

namespace {

const QString kPassword = QStringLiteral("pw-Geheim42");
// Built from kPassword, which must stay above it: objects at namespace scope are initialised from
// top to bottom within a source file.
const QString kCredentials = QStringLiteral("camera:") + kPassword;
// Larger than what the loopback socket buffers hold, so the receive-speed limit shows.
constexpr int kBigSize = 4 * 1024 * 1024;

// Entries the server adds to the listings of "nul" and "long".
const QString kNulEntry = QStringLiteral("IMG20200101") + QChar(0) + QStringLiteral("000000.jpg");
// 3 + 279 + 18 = 300 characters, past the 255 bytes that common file systems allow for one name.
// The 14 digits before the suffix still form a valid stamp, older than those of the other files in
// the folder.
const QString kLongEntry
    = QStringLiteral("IMG") + QString(279, QLatin1Char('x')) + QStringLiteral("20200101000000.jpg");

using TestPeers::freePort;

// Multiplying by 7 alone would repeat every 256 bytes, so a lost or doubled block of that size
// could go unnoticed. The i / 251 term shifts each round: index 0 gives 0, and index 256 gives
// 1792 + 1, which is 1 after masking. At kBigSize the product stays near 29 million, well inside
// an int.
QByteArray pattern(int size)
{
    QByteArray bytes(size, Qt::Uninitialized);
    for (int i = 0; i < size; ++i)
        bytes[i] = static_cast<char>((i * 7 + i / 251) & 0xff);
    return bytes;
}

// Hidden files and subfolders are left out, and a missing folder gives an empty list just as an
// empty one does.
QStringList fileNames(const QString &folder)
{
    QStringList names = QDir(folder).entryList(QDir::Files);
    // entryList() sorts without regard to case by default. This second sort gives plain character
    // order, which the expected lists are written in: "IMG 2023..." comes before "IMG2023..."
    // because a space is lower than a digit.
    names.sort();
    return names;
}

// Guards messages while the collector is installed, since a Qt message handler serves the whole
// process and can be entered from several threads at once.
QMutex messagesMutex;
QStringList messages;

// Keeps the text of every message whatever its type, and passes nothing on, so these messages are
// not printed while it is installed.
void collectMessages(QtMsgType, const QMessageLogContext &, const QString &message)
{
    const QMutexLocker lock(&messagesMutex);
    messages.append(message);
}

} // namespace

// Qt Test runs the private slots in the order they are declared, with initTestCase() first and
// cleanupTestCase() last. A slot ending in _data supplies the rows for the slot of the same name.
class TestFtpClient final : public QObject {
    Q_OBJECT
private slots:
    // If a check fails in here, Qt Test runs none of the test functions, so they may rely on the
    // tree and the port being ready.
    void initTestCase()
    {
        const QString root = m_root.path();
        QDir(root).mkpath(QStringLiteral("list/DCIM"));
        QDir(root).mkpath(QStringLiteral("list/100MEDIA"));
        QDir(root).mkpath(QStringLiteral("endless"));
        writeFile(root + QStringLiteral("/list/a.jpg"), "a");
        // Lies one level above the "evil" folder, so the entry "../x.jpg" names a file that really
        // exists. A client that followed it would get content rather than a not-found error.
        writeFile(root + QStringLiteral("/x.jpg"), "outside");
        writeFile(root + QStringLiteral("/big.bin"), pattern(kBigSize));
        // Base64 text of half the size of big.bin, about 2.8 million bytes. It differs from
        // big.bin in length and content, so data mixed up between two parallel downloads would
        // show.
        writeFile(root + QStringLiteral("/other.bin"), pattern(kBigSize / 2).toBase64());
        writeFile(root + QStringLiteral("/empty.jpg"), QByteArray());
        writeFile(root + QStringLiteral("/photos/IMG20240102030405.jpg"), "new");
        writeFile(root + QStringLiteral("/photos/IMG20231231235959.jpg"), "old");
        writeFile(root + QStringLiteral("/photos/IMG 20230101000000.jpg"), "spaced");
        writeFile(root + QStringLiteral("/photos/IMG20220101000000.JPG"), "upper");
        writeFile(root + QStringLiteral("/photos/notes.txt"), "notes");
        writeFile(root + QStringLiteral("/broken/IMG20200101000000.jpg"), "first");
        // The link points at nothing: the name exists in the folder but there is no content to
        // send. Its 2021 stamp places the failure between a good file of 2020 and one of 2022.
        QVERIFY(QFile::link(root + QStringLiteral("/nothing"), root + QStringLiteral("/broken/IMG20210101000000.jpg")));
        writeFile(root + QStringLiteral("/broken/IMG20220101000000.jpg"), "third");
        writeFile(root + QStringLiteral("/evil/IMG20200101000000.jpg"), "inside");
        for (const QString &folder : { QStringLiteral("/nul/"), QStringLiteral("/long/") }) {
            writeFile(root + folder + QStringLiteral("IMG20210101000000.jpg"), "one");
            writeFile(root + folder + QStringLiteral("IMG20220101000000.jpg"), "two");
        }
        writeFile(root + QStringLiteral("/long/long-name"), "long");

        // Started once the tree is complete. The port is read only after a successful start, and
        // url() depends on it.
        QVERIFY2(m_server.start(root, kPassword), "the FTP server did not start");
        m_port = m_server.port();
    }

    // Runs before the test object is destroyed, so the server stops while the folder tree it
    // serves still exists.
    void cleanupTestCase() { m_server.stop(); }

    void listingNames_data()
    {
        QTest::addColumn<QByteArray>("listing");
        QTest::addColumn<QStringList>("folders");
        // The result keeps the order of the listing, DCIM before 100MEDIA. The file a.jpg and the
        // two dot entries must drop out.
        QTest::newRow("names") << QByteArray("DCIM\r\n100MEDIA\r\na.jpg\r\n.\r\n..\r\n")
                               << QStringList { QStringLiteral("DCIM"), QStringLiteral("100MEDIA") };
        // Covers three things at once: a name taken out of a long-format line, a blank line that
        // yields no name, and a last line without a line end.
        QTest::newRow("long listing") << QByteArray("drwxr-xr-x 1 owner group 0 Jan 1 00:00 Photos\r\n\r\nDATA")
                                      << QStringList { QStringLiteral("Photos"), QStringLiteral("DATA") };
        QTest::newRow("lf line ends") << QByteArray("A\nB\n\n")
                                      << QStringList { QStringLiteral("A"), QStringLiteral("B") };
        QTest::newRow("utf-8") << QByteArray("照片\r\n") << QStringList { QStringLiteral("照片") };
    }
    // Runs both steps in a row, raw bytes to names and then names to folders, so a failing row may
    // come from either one.
    void listingNames()
    {
        QFETCH(QByteArray, listing);
        QFETCH(QStringList, folders);
        QCOMPARE(ftpSubfolderNames(ftpListingNames(listing)), folders);
    }

    void folderDownloadOrder_data()
    {
        QTest::addColumn<QStringList>("entries");
        QTest::addColumn<QString>("prefix");
        QTest::addColumn<QStringList>("order");
        // The suffix match respects case, so the .JPG file is dropped along with notes.txt.
        QTest::newRow("oldest first") << QStringList { QStringLiteral("IMG20240102030405.jpg"),
                                                       QStringLiteral("IMG20231231235959.jpg"),
                                                       QStringLiteral("notes.txt"),
                                                       QStringLiteral("IMG20220101000000.JPG") }
                                      << QString()
                                      << QStringList { QStringLiteral("IMG20231231235959.jpg"),
                                                       QStringLiteral("IMG20240102030405.jpg") };
        // Both names carry the same stamp, so the name decides and a comes before b. The second b
        // entry must not cause a second download.
        QTest::newRow("equal stamps by name, once each")
            << QStringList { QStringLiteral("b20240101000000.jpg"), QStringLiteral("a20240101000000.jpg"),
                             QStringLiteral("b20240101000000.jpg") }
            << QString()
            << QStringList { QStringLiteral("a20240101000000.jpg"), QStringLiteral("b20240101000000.jpg") };
        // With now at noon on 1 June 2025, a.jpg has no room for a 14-digit stamp and counts as
        // now, which puts it between the years 2000 and 2999. The name with 14 letters x is long
        // enough but is no date, so it goes behind even 2999.
        QTest::newRow("short name is now, invalid stamp last")
            << QStringList { QStringLiteral("IMG29991231000000.jpg"), QStringLiteral("IMGxxxxxxxxxxxxxx.jpg"),
                             QStringLiteral("a.jpg"), QStringLiteral("IMG20000101000000.jpg") }
            << QString()
            << QStringList { QStringLiteral("IMG20000101000000.jpg"), QStringLiteral("a.jpg"),
                             QStringLiteral("IMG29991231000000.jpg"), QStringLiteral("IMGxxxxxxxxxxxxxx.jpg") };
        // The prefix must match in case and stand at the start: TEMP_ fails the first condition
        // and x_temp_ the second.
        QTest::newRow("prefix") << QStringList { QStringLiteral("temp_20240101000000.jpg"),
                                                 QStringLiteral("TEMP_20230101000000.jpg"),
                                                 QStringLiteral("x_temp_.jpg") }
                                << QStringLiteral("temp_") << QStringList { QStringLiteral("temp_20240101000000.jpg") };
    }
    void folderDownloadOrder()
    {
        QFETCH(QStringList, entries);
        QFETCH(QString, prefix);
        QFETCH(QStringList, order);
        // A fixed time keeps the place of names without a stamp independent of the day the test
        // runs.
        const QDateTime now(QDate(2025, 6, 1), QTime(12, 0));
        QCOMPARE(ftpFolderDownloadOrder(entries, QStringLiteral(".jpg"), prefix, now), order);
    }

    void listsSubfolders()
    {
        QCOMPARE(ftpListSubfolders(url("/list/"), kCredentials),
                 QStringList({ QStringLiteral("100MEDIA"), QStringLiteral("DCIM") }));
    }

    // The server's listing of "endless" goes on for 20 s; both listing calls give up at their bound.
    void endlessListingFails()
    {
        // The subfolder call has no error code, so a failure looks the same as a folder without
        // subfolders. The folder download below does return a code; curl gives CURLE_WRITE_ERROR
        // when the receiving callback does not take the data, so this is not a time-out.
        QVERIFY(ftpListSubfolders(url("/endless/"), kCredentials).isEmpty());
        QTemporaryDir local;
        QCOMPARE(
            ftpDownloadFolderFiles(url("/endless/"), kCredentials, local.path(), QStringLiteral(".jpg"), QString()),
            int(CURLE_WRITE_ERROR));
        QVERIFY(fileNames(local.path()).isEmpty());
    }

    // Names with a space travel percent-encoded; an existing local copy is replaced.
    void downloadsFolderFiles()
    {
        QTemporaryDir local;
        writeFile(local.filePath(QStringLiteral("IMG20231231235959.jpg")), "stale");
        FtpFolderDownloadReport report;
        QCOMPARE(ftpDownloadFolderFiles(url("/photos/"), kCredentials, local.path(), QStringLiteral(".jpg"), QString(),
                                        &report),
                 0);
        // Three of the five files count: the .JPG file and notes.txt do not match the suffix.
        QCOMPARE(report.fetchedCount, 3);
        QVERIFY(report.failedName.isEmpty());
        QCOMPARE(fileNames(local.path()),
                 QStringList({ QStringLiteral("IMG 20230101000000.jpg"), QStringLiteral("IMG20231231235959.jpg"),
                               QStringLiteral("IMG20240102030405.jpg") }));
        QCOMPARE(readFile(local.filePath(QStringLiteral("IMG20231231235959.jpg"))), QByteArray("old"));
        QCOMPARE(readFile(local.filePath(QStringLiteral("IMG 20230101000000.jpg"))), QByteArray("spaced"));
    }

    void folderDownloadStopsAtTheFailedFile()
    {
        QTemporaryDir local;
        FtpFolderDownloadReport report;
        // The return value is 0 because the listing itself worked. The failure of a single file is
        // told only through the report, so a caller that ignores the report would miss it.
        QCOMPARE(ftpDownloadFolderFiles(url("/broken/"), kCredentials, local.path(), QStringLiteral(".jpg"), QString(),
                                        &report),
                 0);
        QCOMPARE(report.fetchedCount, 1);
        QCOMPARE(report.failedName, QStringLiteral("IMG20210101000000.jpg"));
        QCOMPARE(report.failedCode, int(CURLE_REMOTE_FILE_NOT_FOUND));
        // The 2022 file exists on the server but is absent here, which shows that the run ended at
        // the failed file instead of going on to the next.
        QCOMPARE(fileNames(local.path()), QStringList { QStringLiteral("IMG20200101000000.jpg") });
    }

    void listingEntryOutsideTheFolderIsRefused()
    {
        QTemporaryDir local;
        // The download goes into a subfolder, so that a write through "../" would land in local,
        // where the last check can see it.
        const QString target = local.filePath(QStringLiteral("target"));
        QDir().mkdir(target);
        FtpFolderDownloadReport report;
        QCOMPARE(
            ftpDownloadFolderFiles(url("/evil/"), kCredentials, target, QStringLiteral(".jpg"), QString(), &report), 0);
        QCOMPARE(report.fetchedCount, 1);
        QCOMPARE(report.skippedNames, QStringList { QStringLiteral("../x.jpg") });
        QCOMPARE(fileNames(target), QStringList { QStringLiteral("IMG20200101000000.jpg") });
        QVERIFY(!QFile::exists(local.filePath(QStringLiteral("x.jpg"))));
    }

    // The server lists the entry before the files; the 300-character one is fetched first.
    void unstorableEntryIsSkipped_data()
    {
        QTest::addColumn<QByteArray>("folder");
        QTest::addColumn<QString>("entry");
        QTest::newRow("NUL byte") << QByteArray("/nul/") << kNulEntry;
        QTest::newRow("over 255 bytes") << QByteArray("/long/") << kLongEntry;
    }
    // Unlike a failed file, a skipped one does not end the run: failedName stays empty and both
    // newer files still arrive. The report gives the entry in full, not shortened.
    void unstorableEntryIsSkipped()
    {
        QFETCH(QByteArray, folder);
        QFETCH(QString, entry);
        QTemporaryDir local;
        FtpFolderDownloadReport report;
        QCOMPARE(ftpDownloadFolderFiles(url(folder.constData()), kCredentials, local.path(), QStringLiteral(".jpg"),
                                        QString(), &report),
                 0);
        QCOMPARE(report.failedName, QString());
        QCOMPARE(fileNames(local.path()),
                 QStringList({ QStringLiteral("IMG20210101000000.jpg"), QStringLiteral("IMG20220101000000.jpg") }));
        QCOMPARE(report.fetchedCount, 2);
        QCOMPARE(report.skippedNames, QStringList { entry });
    }

    void downloadsWithSpeedLimit()
    {
        QTemporaryDir local;
        const QString path = local.filePath(QStringLiteral("big.bin"));
        int code = -1;
        QElapsedTimer timer;
        timer.start();
        // Half of kBigSize per second means about two seconds for the whole file. The check asks
        // for only one, which leaves room for an initial burst. code starts at -1, so the 0
        // expected below must come from the call.
        QVERIFY(ftpDownloadFile(url("/big.bin"), kCredentials, path, kBigSize / 2, code));
        QVERIFY2(timer.elapsed() >= 1000, "4 MiB at 2 MiB/s took under a second");
        QCOMPARE(code, 0);
        QCOMPARE(readFile(path), pattern(kBigSize));
        QCOMPARE(fileNames(local.path()), QStringList { QStringLiteral("big.bin") });
    }

    void zeroByteFileGivesEmptyLocalFile()
    {
        QTemporaryDir local;
        const QString path = local.filePath(QStringLiteral("empty.jpg"));
        int code = -1;
        QVERIFY(ftpDownloadFile(url("/empty.jpg"), kCredentials, path, 0, code));
        // Checked apart from the size, because QFileInfo also reports 0 bytes for a file that does
        // not exist.
        QVERIFY(QFile::exists(path));
        QCOMPARE(QFileInfo(path).size(), 0);
    }

    // The user's own "<name>.part" is no file of the download's either.
    void failureKeepsTheExistingFile()
    {
        QTemporaryDir local;
        const QString path = local.filePath(QStringLiteral("kept.jpg"));
        writeFile(path, "mine");
        writeFile(path + QStringLiteral(".part"), "my part");
        // Starts as success, so the error code checked below must have been set by the call.
        int code = 0;
        QVERIFY(!ftpDownloadFile(url("/missing.jpg"), kCredentials, path, 0, code));
        QCOMPARE(code, int(CURLE_REMOTE_FILE_NOT_FOUND));
        QCOMPARE(readFile(path), QByteArray("mine"));
        QCOMPARE(readFile(path + QStringLiteral(".part")), QByteArray("my part"));
        // The exact list also rules out a third file, such as a leftover of the failed transfer.
        QCOMPARE(fileNames(local.path()), QStringList({ QStringLiteral("kept.jpg"), QStringLiteral("kept.jpg.part") }));
    }

    void cancelStopsTheDownload()
    {
        QTemporaryDir local;
        const QString path = local.filePath(QStringLiteral("big.bin"));
        writeFile(path, "mine");
        writeFile(path + QStringLiteral(".part"), "my part");
        // Atomic because this thread writes it while the worker reads it. result can be a plain
        // bool, since it is read only after join().
        std::atomic<bool> cancel { false };
        bool result = true;
        QElapsedTimer timer;
        timer.start();
        // At a sixteenth of kBigSize per second the full transfer would take about 16 seconds.
        // Ending in under 6 therefore shows that the flag stopped it, not the end of the file.
        std::thread worker(
            [&] { result = ftpDownloadToFile(url("/big.bin"), kCredentials, path, &cancel, kBigSize / 16); });
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
        cancel = true;
        // Must come before the first check: a failing QVERIFY returns from the function, and
        // destroying a thread that is still joinable terminates the program.
        worker.join();
        QVERIFY(!result);
        QVERIFY(timer.elapsed() < 6000);
        QCOMPARE(readFile(path), QByteArray("mine"));
        QCOMPARE(readFile(path + QStringLiteral(".part")), QByteArray("my part"));
        QCOMPARE(fileNames(local.path()), QStringList({ QStringLiteral("big.bin"), QStringLiteral("big.bin.part") }));
    }

    void twoDownloadsOnTwoThreads()
    {
        QTemporaryDir local;
        bool first = false;
        bool second = false;
        // The speed limit stretches both transfers to a second or more, so that they overlap. Each
        // thread writes only its own result and its own local file.
        std::thread a([&] {
            first = ftpDownloadToFile(url("/big.bin"), kCredentials, local.filePath(QStringLiteral("a")), nullptr,
                                      kBigSize / 2);
        });
        std::thread b([&] {
            second = ftpDownloadToFile(url("/other.bin"), kCredentials, local.filePath(QStringLiteral("b")), nullptr,
                                       kBigSize / 2);
        });
        // Both threads are joined before any check, since an early return would destroy a running
        // thread and the variables it refers to.
        a.join();
        b.join();
        QVERIFY(first);
        QVERIFY(second);
        QCOMPARE(readFile(local.filePath(QStringLiteral("a"))), pattern(kBigSize));
        QCOMPARE(readFile(local.filePath(QStringLiteral("b"))), pattern(kBigSize / 2).toBase64());
    }

    void stalledTransferFails()
    {
        QTemporaryDir local;
        const QString path = local.filePath(QStringLiteral("big.bin"));
        FtpTransferLimits limits;
        // Together these two limits make curl give up with CURLE_OPERATION_TIMEDOUT once the speed
        // has stayed below 1000 bytes per second for one second.
        limits.lowSpeedBytesPerSec = 1000;
        limits.lowSpeedTimeSec = 1;
        int code = 0;
        QVERIFY(!ftpDownloadFile(url("/big.bin"), QStringLiteral("slow:") + kPassword, path, 0, code, limits));
        QCOMPARE(code, int(CURLE_OPERATION_TIMEDOUT));
        QVERIFY(fileNames(local.path()).isEmpty());
    }

    void wrongLoginIsRefused()
    {
        const QString wrong = QStringLiteral("camera:wrong");
        QVERIFY(ftpListSubfolders(url("/list/"), wrong).isEmpty());
        QTemporaryDir local;
        int code = 0;
        QVERIFY(!ftpDownloadFile(url("/x.jpg"), wrong, local.filePath(QStringLiteral("x.jpg")), 0, code));
        QCOMPARE(code, int(CURLE_LOGIN_DENIED));
        // Here the login already fails for the listing, so the code comes back as the return value
        // and not through a report.
        QCOMPARE(ftpDownloadFolderFiles(url("/photos/"), wrong, local.path(), QStringLiteral(".jpg"), QString()),
                 int(CURLE_LOGIN_DENIED));
        QVERIFY(fileNames(local.path()).isEmpty());
    }

    void refusedConnectionFails()
    {
        const QString closed = QStringLiteral("ftp://127.0.0.1:%1/").arg(freePort());
        QVERIFY(ftpListSubfolders(closed, kCredentials).isEmpty());
        QTemporaryDir local;
        int code = 0;
        QVERIFY(!ftpDownloadFile(closed + QStringLiteral("x.jpg"), kCredentials, local.filePath(QStringLiteral("x")), 0,
                                 code));
        QCOMPARE(code, int(CURLE_COULDNT_CONNECT));
    }

    // A peer that accepts the connection and never greets runs into the 5 s connect time-out.
    void silentPeerHitsConnectTimeout()
    {
        // The test never accepts a connection itself. The system completes the TCP handshake for a
        // listening socket, so the client connects and then waits for a greeting that does not
        // come.
        QTcpServer silent;
        QVERIFY(silent.listen(QHostAddress::LocalHost, 0));
        QTemporaryDir local;
        int code = 0;
        QElapsedTimer timer;
        timer.start();
        QVERIFY(!ftpDownloadFile(QStringLiteral("ftp://127.0.0.1:%1/x.jpg").arg(silent.serverPort()), kCredentials,
                                 local.filePath(QStringLiteral("x")), 0, code));
        QCOMPARE(code, int(CURLE_OPERATION_TIMEDOUT));
        // The lower bound shows that the client really waited instead of failing at once; the
        // upper one leaves slack for a busy machine.
        QVERIFY(timer.elapsed() >= 4000);
        QVERIFY(timer.elapsed() < 20000);
    }

    void credentialsNeverReachTheLog()
    {
        messages.clear();
        // The client's texts are debug lines of its folder, off by default.
        QLoggingCategory::setFilterRules(QStringLiteral("thermal.device.debug=true"));
        // The previous handler is put back before the first check, because a failing check returns
        // early and would leave the collector installed for the rest of the process.
        const QtMessageHandler previous = qInstallMessageHandler(collectMessages);
        QTemporaryDir local;
        // Puts the password into the URL as well, so a message that quotes the folder address
        // would reveal it. The "broken" folder takes the client through a successful and a failed
        // file.
        const QString withUserInfo = QStringLiteral("ftp://camera:%1@127.0.0.1:%2/broken/").arg(kPassword).arg(m_port);
        ftpDownloadFolderFiles(withUserInfo, kCredentials, local.path(), QStringLiteral(".jpg"), QString());
        // A wrong password that still contains the right one, so the same search also covers what
        // is logged after a refused login.
        ftpDownloadFolderFiles(url("/photos/"), QStringLiteral("camera:") + kPassword + QStringLiteral("x"),
                               local.path(), QStringLiteral(".jpg"), QString());
        // Already set before the call, which takes the download through its cancelled path.
        std::atomic<bool> cancel { true };
        ftpDownloadToFile(url("/big.bin"), kCredentials, local.filePath(QStringLiteral("c")), &cancel, 0);
        qInstallMessageHandler(previous);
        QLoggingCategory::setFilterRules(QString());
        // Without a minimum count the loop below would pass on an empty list, for example if the
        // debug lines were not switched on.
        QVERIFY(messages.size() >= 4);
        for (const QString &message : qAsConst(messages))
            QVERIFY2(!message.contains(kPassword), qPrintable(message));
    }

private:
    // The path must begin with a slash, as it directly follows the port. It is inserted last, so a
    // percent sign in it is not taken for a placeholder.
    QString url(const char *path) const
    {
        return QStringLiteral("ftp://127.0.0.1:%1%2").arg(m_port).arg(QLatin1String(path));
    }

    // Declared before the server and therefore destroyed after it, which removes the folder tree
    // last.
    QTemporaryDir m_root;
    TestPeers::CameraFtpServer m_server;
    quint16 m_port = 0;
};

// Creates a QCoreApplication, so no display is needed. The moc file is included below because the
// Q_OBJECT class is defined in a source file, not in a header.
QTEST_GUILESS_MAIN(TestFtpClient)
#include "tst_ftpclient.moc"
