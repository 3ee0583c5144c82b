#include "app/mainwindow.h"
#include "base/favoritejson.h"
#include "base/markjson.h"
#include "base/qrcoderecordsjson.h"
#include "base/systemsettings.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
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

} // namespace

// The real main window over a data folder that already holds the user's lists.
class TestMainWindowStores final : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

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
    // The delayed start removes leftover voice notes right after loading the QR-code records.
    const QString note = QDir(SystemSettings::instance().appTempDir()).filePath(QStringLiteral("left.aac"));
    if (waitForDelayedStart)
        writeFile(note, QByteArray());
    m_window = std::make_unique<MainWindow>();
    m_window->show();
    if (waitForDelayedStart)
        QTRY_VERIFY_WITH_TIMEOUT(!QFileInfo::exists(note), 5000);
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
