/*
 * Exercises the palette store on real SQLite files, in temporary folders except for the
 * process-wide instance, which opens in the test-mode data folder. Rows are written with save or
 * with plain SQL beside an open store and read back with loadAll. Two tests read through a second
 * store on the same path, so their results come from the file and not from memory. The threading
 * test also collects Qt messages in a shared list, so that a warning raised on any thread fails
 * it.
 */
#include "base/colorpalettedb.h"

#include "filetestutil.h"
#include "sqlitecheck.h"

#include <QDir>
#include <QMutex>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <atomic>
#include <thread>
#include <vector>

namespace {

// A query without a result counts as 0, because value(0) falls back to default-constructed values.
int rowCount(const QString &databasePath)
{
    return sqliteRows(databasePath, QStringLiteral("SELECT COUNT(*) FROM ColorPalette")).value(0).value(0).toInt();
}

// Guards the list while the handler is installed, as Qt calls a message handler on the thread that
// raised the message. The test clears and reads the list without the lock, which works only
// because no worker runs at those moments.
QMutex warningsMutex;
QStringList warnings;

void collectWarnings(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    if (type == QtDebugMsg)
        return;
    const QMutexLocker lock(&warningsMutex);
    warnings.append(message);
}

} // namespace

class TestColorPaletteDb final : public QObject {
    Q_OBJECT
private slots:
    // The process-wide store lives in the application-data folder, which need not exist yet.
    void instanceCreatesTheDataFolder()
    {
        // Test mode comes first: it moves the writable location away from the user's real data,
        // and the folder is deleted below. The application name must also be set before the path
        // is asked for, because it is part of that path.
        QStandardPaths::setTestModeEnabled(true);
        QCoreApplication::setApplicationName(QStringLiteral("tst_colorpalettedb"));
        const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
        QDir(folder).removeRecursively();
        QVERIFY(ColorPaletteDb::instance().isReady());
        QVERIFY(QFile::exists(folder + QStringLiteral("/colorpalette.db")));
    }

    void saveInsertsThenUpdates()
    {
        QTemporaryDir dir;
        // AppData does not exist in the temporary folder yet, so the store has to create it before
        // SQLite can open the file.
        const QString path = dir.filePath(QStringLiteral("AppData/colorpalette.db"));
        ColorPaletteDb store(path);
        QVERIFY(store.isReady());
        store.save(10, QStringLiteral(R"({"colorName":"a"})"));
        // An apostrophe ends a text literal in SQL, so this palette shows that an update stores
        // such text unchanged.
        store.save(10, QStringLiteral("{\"colorName\":\"it's b\"}"));
        store.save(11, QStringLiteral(R"({"colorName":"c"})"));
        // A null text leaves the stored palette of 11 as it was, so the "c" palette is expected
        // below.
        store.save(11, QString());
        QCOMPARE(rowCount(path), 2);

        // loadAll adds to the map it is given: 3 has no row in the database and its entry must
        // survive.
        QMap<int, QString> palettes { { 3, QStringLiteral("kept") } };
        ColorPaletteDb(path).loadAll(palettes);
        const QMap<int, QString> expected { { 3, QStringLiteral("kept") },
                                            { 10, QStringLiteral("{\"colorName\":\"it's b\"}") },
                                            { 11, QStringLiteral(R"({"colorName":"c"})") } };
        QCOMPARE(palettes, expected);
    }

    void duplicateIdsGiveTheLastRow()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("colorpalette.db"));
        ColorPaletteDb store(path);
        // Inserted past the store, since save would update the row of 12 and not add a second one.
        // Both rows can exist because the table does not force colorIndex to be unique.
        sqliteRows(path,
                   QStringLiteral("INSERT INTO ColorPalette (colorIndex, colorPaletteData) VALUES (12, 'first')"));
        sqliteRows(path, QStringLiteral("INSERT INTO ColorPalette (colorIndex, colorPaletteData) VALUES (12, 'last')"));
        QMap<int, QString> palettes;
        store.loadAll(palettes);
        QCOMPARE(palettes.value(12), QStringLiteral("last"));
    }

    // A file that does not open as a database is kept aside with its bytes, and a fresh database
    // takes new palettes.
    void damagedDatabaseIsKeptAside_data()
    {
        QTest::addColumn<bool>("folder");
        QTest::newRow("not a database") << false;
        QTest::newRow("a folder in its place") << true;
    }
    void damagedDatabaseIsKeptAside()
    {
        QFETCH(bool, folder);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("colorpalette.db"));
        // 7400 bytes of text, far more than the 100-byte SQLite header, so the file is refused for
        // its content. An empty file would open as a new database.
        const QByteArray garbage = QByteArray("not a database, but the user's bytes ").repeated(200);
        if (folder)
            QVERIFY(QDir().mkdir(path));
        else
            writeFile(path, garbage);
        ColorPaletteDb store(path);
        QVERIFY(store.isReady());
        store.save(10, QStringLiteral("ten"));
        QMap<int, QString> palettes;
        // Opening the path again must accept the fresh database, as moving it aside too would
        // leave two kept items below.
        ColorPaletteDb(path).loadAll(palettes);
        QCOMPARE(palettes, (QMap<int, QString> { { 10, QStringLiteral("ten") } }));

        // AllEntries is needed because the kept item is a folder in one of the rows.
        const QStringList aside = QDir(dir.path())
                                      .entryList({ QStringLiteral("colorpalette.db.damaged-*") },
                                                 QDir::AllEntries | QDir::NoDotAndDotDot, QDir::Name);
        QCOMPARE(aside.size(), 1);
        if (folder)
            QVERIFY(QFileInfo(dir.filePath(aside.at(0))).isDir());
        else
            QCOMPARE(readFile(dir.filePath(aside.at(0))), garbage);
    }

    // The analysis worker and the GUI thread load while a palette is saved.
    void operationsOnSeveralThreadsAtOnce()
    {
        QTemporaryDir dir;
        ColorPaletteDb store(dir.filePath(QStringLiteral("colorpalette.db")));
        store.save(10, QStringLiteral("ten"));
        warnings.clear();
        const QtMessageHandler previous = qInstallMessageHandler(collectWarnings);
        std::atomic<int> wrongLoads { 0 };
        std::vector<std::thread> threads;
        for (int t = 0; t < 3; ++t) {
            // The workers count wrong loads and do not compare in place, because a failed QCOMPARE
            // would only return from the lambda.
            threads.emplace_back([&store, &wrongLoads] {
                for (int i = 0; i < 100; ++i) {
                    QMap<int, QString> palettes;
                    store.loadAll(palettes);
                    if (palettes.value(10) != QLatin1String("ten"))
                        ++wrongLoads;
                }
            });
        }
        for (int i = 0; i < 100; ++i)
            store.save(11, QString::number(i));
        for (std::thread &thread : threads)
            thread.join();
        // The threads are joined and the old handler is back before the first comparison. A failed
        // QCOMPARE returns at once, and destroying a std::thread that was not joined ends the
        // program.
        qInstallMessageHandler(previous);
        QCOMPARE(wrongLoads.load(), 0);
        QCOMPARE(warnings, QStringList());
        QMap<int, QString> palettes;
        store.loadAll(palettes);
        // The saves run from 0 to 99 on one thread, so the last one must win.
        QCOMPARE(palettes.value(11), QStringLiteral("99"));
    }
};

QTEST_APPLESS_MAIN(TestColorPaletteDb)
#include "tst_colorpalettedb.moc"
