/*
 * Opens SQLite databases through short-lived named connections and makes sure that a store's table
 * exists when the store is constructed. If the table can be neither found nor created, the
 * existing file is set aside and one more attempt is made on a fresh one. Statements are later
 * prepared with the store's table name filled in.
 */
#include "base/sqliteconnection.h"

#include "base/baselog.h"
#include "base/storefiles.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QThread>

QString appDataFilePath(const QString &fileName)
{
    // The location depends on the application and organisation names, so these must be set before
    // the first call.
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QLatin1Char('/') + fileName;
}

// Qt allows a connection to be used only in the thread that created it, so the thread id in
// hexadecimal is part of the name: base name qrcodealbum on thread 0x1f gives qrcodealbum@1f.
SqliteConnection::SqliteConnection(const QString &baseName, const QString &databasePath)
    : m_name(baseName + QLatin1Char('@') + QString::number(reinterpret_cast<quintptr>(QThread::currentThreadId()), 16))
{
    // SQLite creates a missing database file but not its folder.
    QDir().mkpath(QFileInfo(databasePath).absolutePath());
    m_db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_name);
    m_db.setDatabaseName(databasePath);
    m_db.open();
}

SqliteConnection::~SqliteConnection()
{
    m_db.close();
    // Qt requires that no QSqlDatabase object still refers to a connection when it is removed, so
    // the member is emptied first.
    m_db = QSqlDatabase();
    QSqlDatabase::removeDatabase(m_name);
}

bool SqliteConnection::exec(const QString &statement) const
{
    QSqlQuery q(m_db);
    return q.exec(statement);
}

bool SqliteConnection::hasTable(const QString &table) const
{
    QSqlQuery q(m_db);
    // SQLite reads the file only when a statement needs it, so a file that is not a database may
    // open and first fail here.
    if (!q.exec(QStringLiteral("SELECT name FROM sqlite_master WHERE type='table'")))
        return false;
    while (q.next()) {
        if (q.value(0).toString() == table)
            return true;
    }
    return false;
}

SqliteStore::TableState SqliteStore::prepareTable(const QString &connectionName, const QString &databasePath,
                                                  const QString &table, const QString &createStatement)
{
    // The connection is local, so it is closed on return and does not hold the file open while
    // openTable() moves it aside.
    const SqliteConnection connection(connectionName, databasePath);
    if (!connection.isOpen())
        return TableState::Unavailable;
    if (connection.hasTable(table))
        return TableState::Existing;
    return connection.exec(createStatement) ? TableState::Created : TableState::Unavailable;
}

SqliteStore::TableState SqliteStore::openTable(const QString &connectionName, const QString &databasePath,
                                               const QString &table, const QString &createStatement)
{
    const TableState state = prepareTable(connectionName, databasePath, table, createStatement);
    // Without a file at the path there is nothing to set aside, and a second attempt would meet
    // the same obstacle.
    if (state != TableState::Unavailable || !QFileInfo::exists(databasePath))
        return state;
    if (keepDamagedFileAside(databasePath).isEmpty())
        return state;
    const TableState fresh = prepareTable(connectionName, databasePath, table, createStatement);
    if (fresh == TableState::Unavailable)
        qCWarning(lcBase) << "SQLite store: a fresh database could not be started at" << databasePath;
    else
        qCWarning(lcBase) << "SQLite store: started a fresh database at" << databasePath;
    return fresh;
}

SqliteStore::SqliteStore(const QString &databasePath, const QString &connectionName, const QString &tableName,
                         const QString &createStatement)
    : m_databasePath(databasePath)
    , m_connectionName(connectionName)
    , m_tableName(tableName)
    , m_createStatement(createStatement)
    , m_tableState(openTable(connectionName, databasePath, tableName, createStatement))
{ }

QSqlQuery SqliteStore::prepare(const SqliteConnection &connection, const QString &statement) const
{
    QSqlQuery query = connection.query();
    // SQL cannot bind a table name as a value, so it is inserted into the text before preparing.
    query.prepare(statement.arg(m_tableName));
    return query;
}

bool execChangedRows(QSqlQuery &query)
{
    // A statement that runs but matches no row gives false, as does one whose row count is
    // unknown, which Qt reports as -1.
    return query.exec() && query.numRowsAffected() > 0;
}
