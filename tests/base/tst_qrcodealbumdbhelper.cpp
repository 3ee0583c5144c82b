/*
 * Checks that QrcodeAlbumDBHelper makes its database usable on construction and that insert() adds
 * rows to it. Each test starts from a different state on disk: no folder, no table, a damaged
 * file, or a folder that cannot be made. isReady() tells whether the store opened, and rows() then
 * reads the database by its path to see what was stored.
 */
#include "base/qrcodealbumdbhelper.h"

#include "filetestutil.h"
#include "sqlitecheck.h"

#include <QTemporaryDir>
#include <QtTest>

namespace {

// Takes the first two columns as text; value() gives an empty one where a row has fewer. CREATE
// TABLE returns no rows, so the list is empty and only the statement's effect matters.
QList<QStringList> rows(const QString &databasePath, const QString &statement)
{
    QList<QStringList> result;
    for (const QVariantList &row : sqliteRows(databasePath, statement))
        result.append({ row.value(0).toString(), row.value(1).toString() });
    return result;
}

} // namespace

class TestQrcodeAlbumDBHelper final : public QObject {
    Q_OBJECT
private slots:
    // The data folder does not exist yet; values are stored as given, quotes included.
    void createsFolderAndStoresRows()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("new/AppData/qrcodeAlbum.db"));
        QrcodeAlbumDBHelper store(path);
        QVERIFY(store.isReady());
        // Pasted into the SQL text, this value's quote would end the string literal early. Reading
        // it back unchanged shows that it was stored as plain data.
        const QString album = QStringLiteral("a'); DROP TABLE QrcodeAlbum; --");
        store.insert(album, QStringLiteral("/x/it's.jpg"));
        // The same pair again must add a second row, not replace the first or be refused.
        store.insert(album, QStringLiteral("/x/it's.jpg"));
        const QStringList row { album, QStringLiteral("/x/it's.jpg") };
        QCOMPARE(rows(path, QStringLiteral("SELECT albumId, filePath FROM QrcodeAlbum ORDER BY id")),
                 QList<QStringList>({ row, row }));
    }

    void existingFileWithoutTableGetsIt()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("qrcodeAlbum.db"));
        rows(path, QStringLiteral("CREATE TABLE Other (x TEXT)"));
        QVERIFY(QrcodeAlbumDBHelper(path).isReady());
        // The temporary store above is already destroyed, so this one meets a file that has the
        // table.
        QrcodeAlbumDBHelper again(path);
        QVERIFY(again.isReady());
        again.insert(QStringLiteral("1"), QStringLiteral("/f.jpg"));
        QCOMPARE(rows(path, QStringLiteral("SELECT albumId, filePath FROM QrcodeAlbum")).size(), 1);
    }

    // A file that does not open as a database is kept aside with its bytes; the fresh database
    // takes the next row.
    void damagedDatabaseIsKeptAside()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("qrcodeAlbum.db"));
        const QByteArray damaged = writeDamagedDatabase(path);
        QrcodeAlbumDBHelper store(path);
        QVERIFY(store.isReady());
        store.insert(QStringLiteral("1"), QStringLiteral("/f.jpg"));
        QCOMPARE(rows(path, QStringLiteral("SELECT albumId, filePath FROM QrcodeAlbum")),
                 QList<QStringList>({ { QStringLiteral("1"), QStringLiteral("/f.jpg") } }));
        QCOMPARE(keptAsideBytes(path), QList<QByteArray> { damaged });
    }

    // No database can be made where a file stands in place of the folder.
    void storeThatCannotOpenIgnoresInserts()
    {
        QTemporaryDir dir;
        // A plain file in the folder's place stops even root, which missing permissions would not.
        writeFile(dir.filePath(QStringLiteral("AppData")), "a file");
        const QString path = dir.filePath(QStringLiteral("AppData/qrcodeAlbum.db"));
        QrcodeAlbumDBHelper store(path);
        QVERIFY(!store.isReady());
        store.insert(QStringLiteral("1"), QStringLiteral("/f.jpg"));
        QVERIFY(!QFileInfo::exists(path));
        QCOMPARE(readFile(dir.filePath(QStringLiteral("AppData"))), QByteArray("a file"));
    }
};

QTEST_APPLESS_MAIN(TestQrcodeAlbumDBHelper)
#include "tst_qrcodealbumdbhelper.moc"
