#include "base/qrcodealbumdbhelper.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Rows of a table, read through a connection of the test's own.
QList<QStringList> rows(const QString &databasePath, const QString &statement)
{
    QList<QStringList> result;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("check"));
        db.setDatabaseName(databasePath);
        if (db.open()) {
            QSqlQuery query(db);
            query.exec(statement);
            while (query.next())
                result.append({ query.value(0).toString(), query.value(1).toString() });
        }
    }
    QSqlDatabase::removeDatabase(QStringLiteral("check"));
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
        const QString album = QStringLiteral("a'); DROP TABLE QrcodeAlbum; --");
        store.insert(album, QStringLiteral("/x/it's.jpg"));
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
        QrcodeAlbumDBHelper again(path);
        QVERIFY(again.isReady());
        again.insert(QStringLiteral("1"), QStringLiteral("/f.jpg"));
        QCOMPARE(rows(path, QStringLiteral("SELECT albumId, filePath FROM QrcodeAlbum")).size(), 1);
    }

    void storeThatCannotOpenIgnoresInserts()
    {
        QTemporaryDir dir;
        QrcodeAlbumDBHelper store(dir.path()); // a folder is no database file
        QVERIFY(!store.isReady());
        store.insert(QStringLiteral("1"), QStringLiteral("/f.jpg"));
    }
};

QTEST_APPLESS_MAIN(TestQrcodeAlbumDBHelper)
#include "tst_qrcodealbumdbhelper.moc"
