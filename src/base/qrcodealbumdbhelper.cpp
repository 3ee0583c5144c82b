/*
 * Supplies the base store with the names and the CREATE statement of one table, and adds rows
 * through a prepared statement on the connection that withConnection hands over.
 */
#include "base/qrcodealbumdbhelper.h"

QrcodeAlbumDBHelper::QrcodeAlbumDBHelper(const QString &databasePath)
    : SqliteStore(databasePath, QStringLiteral("qrcodealbum"), QStringLiteral("QrcodeAlbum"),
                  QStringLiteral("CREATE TABLE IF NOT EXISTS QrcodeAlbum (id INTEGER PRIMARY KEY AUTOINCREMENT,"
                                 "albumId TEXT NOT NULL,filePath TEXT NOT NULL)"))
{ }

QrcodeAlbumDBHelper &QrcodeAlbumDBHelper::instance()
{
    static QrcodeAlbumDBHelper store(appDataFilePath(QStringLiteral("qrcodeAlbum.db")));
    return store;
}

void QrcodeAlbumDBHelper::insert(const QString &albumId, const QString &filePath)
{
    withConnection([&](SqliteConnection &connection) {
        // prepare() puts the table name in place of %1. The two values are bound in the order of
        // the question marks, so a quote in a path cannot break the statement.
        QSqlQuery query = prepare(connection, QStringLiteral("INSERT INTO %1(albumId,filePath) VALUES(?,?)"));
        query.addBindValue(albumId);
        query.addBindValue(filePath);
        query.exec();
    });
}
