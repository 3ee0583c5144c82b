#include "app/mainwindow.h"
#include "base/damagedfilenotices.h"
#include "base/favoritejson.h"
#include "base/ftpaccountdb.h"
#include "base/markjson.h"
#include "base/qrcodealbumdbhelper.h"
#include "base/qrcoderecordsjson.h"
#include "base/systemsettings.h"
#include "base/toolpresetdb.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QMessageBox>
#include <QPushButton>
#include <QStandardPaths>
#include <QtTest>

#include <memory>

namespace {

void writeFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), qint64(bytes.size()));
}

// Every file under the folder with its bytes, by path relative to the folder.
QMap<QString, QByteArray> snapshot(const QString &folder)
{
    QMap<QString, QByteArray> files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile file(it.next());
        file.open(QIODevice::ReadOnly);
        files.insert(QDir(folder).relativeFilePath(file.fileName()), file.readAll());
    }
    return files;
}

// The box that tells of the damaged files kept aside: it names each file once, is closed with its
// button, and no other box follows.
void checkToldOnce(QWidget &window, const QStringList &paths)
{
    QMessageBox *box = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT((box = window.findChild<QMessageBox *>(QStringLiteral("damagedFilesBox"))), 5000);
    QCOMPARE(window.findChildren<QMessageBox *>().size(), 1);
    for (const QString &path : paths) {
        // Files set aside after the box opened join it.
        QTRY_VERIFY(box->text().contains(path));
        QCOMPARE(box->text().count(path), 1);
        const QStringList aside = QFileInfo(path).absoluteDir().entryList(
            { QFileInfo(path).fileName() + QStringLiteral(".damaged-*") }, QDir::Files);
        QCOMPARE(aside.size(), 1);
        QVERIFY(box->text().contains(aside.first()));
    }
    QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
    QTRY_VERIFY(window.findChildren<QMessageBox *>().isEmpty());
    QTest::qWait(100);
    QVERIFY(window.findChildren<QMessageBox *>().isEmpty());
}

} // namespace

// The real main window over a data folder that already holds the user's lists.
class TestMainWindowStores final : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    // First: the preset store is opened by the first window of the process.
    void damagedDatabasesAreKeptAsideAndTold();
    void damagedListsAreKeptAside();
    void startAndCloseKeepEveryFile_data();
    void startAndCloseKeepEveryFile();

private:
    // Builds and shows the window; with waitForDelayedStart, returns once its delayed start ran.
    void start(bool waitForDelayedStart);

    QString m_data;
    std::unique_ptr<MainWindow> m_window;
};

void TestMainWindowStores::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    m_data = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

void TestMainWindowStores::init()
{
    // The process-wide stores as a fresh run of the program has them.
    FavoriteJson::instance() = FavoriteJson();
    MarkJson::instance() = MarkJson();
    QrCodeRecordsJson::instance() = QrCodeRecordsJson();
    QDir(m_data).removeRecursively();
    QVERIFY(QDir().mkpath(m_data));
}

void TestMainWindowStores::cleanup()
{
    m_window.reset();
    QDir(m_data).removeRecursively();
}

void TestMainWindowStores::start(bool waitForDelayedStart)
{
    // The delayed start removes leftover voice notes and the work folders of Word exports that
    // died, right after loading the QR-code records.
    const QDir temp(SystemSettings::instance().appTempDir());
    const QString note = temp.filePath(QStringLiteral("left.aac"));
    const QString wordWork = temp.filePath(QStringLiteral("wordexport-dead01"));
    if (waitForDelayedStart) {
        writeFile(note, QByteArray());
        writeFile(wordWork + QStringLiteral("/template/word/document.xml"), "<w/>");
    }
    m_window = std::make_unique<MainWindow>();
    m_window->show();
    if (waitForDelayedStart) {
        QTRY_VERIFY_WITH_TIMEOUT(!QFileInfo::exists(note), 5000);
        QVERIFY(!QFileInfo::exists(wordWork));
    }
}

void TestMainWindowStores::damagedListsAreKeptAside()
{
    const SystemSettings &settings = SystemSettings::instance();
    const QString favorites = settings.favoriteConfigDir() + QStringLiteral("/favorite0.conf");
    const QString marks = settings.markConfigDir() + QStringLiteral("/mark0.conf");
    const QString picture = m_data + QStringLiteral("/album/a.jpg");
    writeFile(picture, "jpeg");
    writeFile(favorites, "{\"databaseName\":\"FavoriteBase\",\"favoriteFiles\":[\"");
    writeFile(settings.qrRecordFile(), "{\"qrcodeRecords\":[{\"dateTime\"");
    writeFile(marks, R"({"databaseName":"MarkBase","markFiles":[")" + picture.toUtf8() + R"("]})");
    const QMap<QString, QByteArray> before = snapshot(m_data);

    start(true);
    FavoriteJson::instance().load(settings.favoriteConfigDir());
    MarkJson::instance().load(settings.markConfigDir());
    QCOMPARE(FavoriteJson::instance().count(), 0);
    QCOMPARE(MarkJson::instance().files(), QStringList { picture });
    QVERIFY(QrCodeRecordsJson::instance().records().isEmpty());
    checkToldOnce(*m_window, { favorites, settings.qrRecordFile() });
    QVERIFY(m_window->close());

    // Each damaged file lies beside its old place with its bytes; nothing else is gone or changed.
    const QMap<QString, QByteArray> after = snapshot(m_data);
    for (auto it = before.cbegin(); it != before.cend(); ++it) {
        const QString path = m_data + QLatin1Char('/') + it.key();
        if (path != favorites && path != settings.qrRecordFile()) {
            QCOMPARE(after.value(it.key()), it.value());
            continue;
        }
        const QStringList aside = QFileInfo(path).absoluteDir().entryList(
            { QFileInfo(path).fileName() + QStringLiteral(".damaged-*") }, QDir::Files);
        QCOMPARE(aside.size(), 1);
        QCOMPARE(after.value(QDir(m_data).relativeFilePath(QFileInfo(path).absoluteDir().filePath(aside.first()))),
                 it.value());
    }
}

// The stores open their databases on first use (the preset store while the window is built, the
// others when a page first needs them); each damaged one is kept aside with its bytes and a fresh
// one takes what is saved next.
void TestMainWindowStores::damagedDatabasesAreKeptAsideAndTold()
{
    QStringList paths;
    for (const char *name : { "ftp.db", "perset.db", "qrcodeAlbum.db" }) {
        paths << m_data + QLatin1Char('/') + QLatin1String(name);
        writeFile(paths.last(), QByteArray("not a database ").repeated(100));
    }
    // The settings are read once per run, by the first window.
    const QString ini = m_data + QStringLiteral("/systemSetting.ini");
    const QByteArray damagedIni = "[setting]\ncompany=ACME\n[bro";
    writeFile(ini, damagedIni);
    start(true);
    FtpAccount account;
    account.ftpName = QStringLiteral("admin");
    FtpAccountDb::instance().save(13, account);
    ToolPresetRecord tool;
    tool.toolRect = QPolygonF(QVector<QPointF> { QPointF(1, 2), QPointF(3, 4) });
    ToolPresetDb::instance().replacePresets(13, 1, { tool });
    QrcodeAlbumDBHelper::instance().insert(QStringLiteral("1"), QStringLiteral("/f.jpg"));
    checkToldOnce(*m_window, paths + QStringList { ini });
    QCOMPARE(SystemSettings::instance().company(), QStringLiteral("xx"));
    const QStringList iniAside = QDir(m_data).entryList({ QStringLiteral("systemSetting.ini.damaged-*") }, QDir::Files);
    QCOMPARE(iniAside.size(), 1);
    QFile keptIni(QDir(m_data).filePath(iniAside.first()));
    QVERIFY(keptIni.open(QIODevice::ReadOnly));
    QCOMPARE(keptIni.readAll(), damagedIni);

    FtpAccount stored;
    FtpAccountDb::instance().account(13, stored);
    QCOMPARE(stored.ftpName, QStringLiteral("admin"));
    QList<ToolPresetRecord> presets;
    ToolPresetDb::instance().presets(13, 1, presets);
    QCOMPARE(presets.size(), 1);
    QVERIFY(QrcodeAlbumDBHelper::instance().isReady());
    for (const QString &path : paths) {
        const QStringList aside = QFileInfo(path).absoluteDir().entryList(
            { QFileInfo(path).fileName() + QStringLiteral(".damaged-*") }, QDir::Files);
        QFile kept(QFileInfo(path).absoluteDir().filePath(aside.first()));
        QVERIFY(kept.open(QIODevice::ReadOnly));
        QCOMPARE(kept.readAll(), QByteArray("not a database ").repeated(100));
    }
}

void TestMainWindowStores::startAndCloseKeepEveryFile_data()
{
    QTest::addColumn<bool>("waitForDelayedStart");
    QTest::addColumn<bool>("albumLoadsTheLists");
    QTest::newRow("closed at once") << false << false;
    QTest::newRow("closed after the QR-code records loaded") << true << false;
    QTest::newRow("closed after the album loaded the lists") << true << true;
}

// Lists in the form the stores write them come back byte for byte, whether or not anything
// loaded them before the window closed.
void TestMainWindowStores::startAndCloseKeepEveryFile()
{
    QFETCH(bool, waitForDelayedStart);
    QFETCH(bool, albumLoadsTheLists);
    const SystemSettings &settings = SystemSettings::instance();
    const QByteArray a = (m_data + QStringLiteral("/album/a.jpg")).toUtf8();
    const QByteArray b = (m_data + QStringLiteral("/album/b.mp4")).toUtf8();
    writeFile(QString::fromUtf8(a), "jpeg");
    writeFile(QString::fromUtf8(b), "mp4");
    writeFile(settings.favoriteConfigDir() + QStringLiteral("/favorite0.conf"),
              R"({"databaseName":"FavoriteBase","favoriteFiles":[")" + a + R"(",")" + b + R"("]})");
    writeFile(settings.markConfigDir() + QStringLiteral("/mark0.conf"),
              R"({"databaseName":"MarkBase","markFiles":[")" + b + R"("]})");
    writeFile(settings.qrRecordFile(),
              R"({"qrcodeRecords":[{"dateTime":"2024/03/05 14:07:09:042","qrCode":"first"},)"
              R"({"dateTime":"2024/03/06 08:00:00:000","qrCode":"second"}]})");
    const QMap<QString, QByteArray> before = snapshot(m_data);

    QElapsedTimer sinceStart;
    start(waitForDelayedStart);
    sinceStart.start();
    if (albumLoadsTheLists) {
        FavoriteJson::instance().load(settings.favoriteConfigDir());
        MarkJson::instance().load(settings.markConfigDir());
        QCOMPARE(FavoriteJson::instance().count(), 2);
    }
    QVERIFY(m_window->close());
    if (!waitForDelayedStart)
        QVERIFY(sinceStart.elapsed() < 100);
    m_window.reset();

    const QMap<QString, QByteArray> after = snapshot(m_data);
    for (auto it = before.cbegin(); it != before.cend(); ++it)
        QCOMPARE(after.value(it.key(), "<missing>"), it.value());
}

QTEST_MAIN(TestMainWindowStores)
#include "tst_mainwindowstores.moc"
