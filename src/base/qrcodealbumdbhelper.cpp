#include "base/qrcodealbumdbhelper.h"

#include "base/sqliteconnection.h"

QrcodeAlbumDBHelper::QrcodeAlbumDBHelper(const QString &databasePath)
    : m_databasePath(databasePath)
    , m_ready(prepareSqliteTable(m_connectionName, m_databasePath, m_tableName, m_createStatement))
{ }

QrcodeAlbumDBHelper &QrcodeAlbumDBHelper::instance()
{
    static QrcodeAlbumDBHelper store(appDataFilePath(QStringLiteral("qrcodeAlbum.db")));
    return store;
}

void QrcodeAlbumDBHelper::insert(const QString &albumId, const QString &filePath)
{
    if (!m_ready)
        return;
    const SqliteConnection connection(m_connectionName, m_databasePath);
    if (!connection.isOpen())
        return;
    QSqlQuery query = connection.query();
    query.prepare(QStringLiteral("INSERT INTO %1(albumId,filePath) VALUES(?,?)").arg(m_tableName));
    query.addBindValue(albumId);
    query.addBindValue(filePath);
    query.exec();
}
