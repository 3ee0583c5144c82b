#pragma once

// The SQLite stores open one connection per operation and remove it afterwards, so no
// connection outlives a call. The connection name carries the calling thread's id:
// operations of one store running on two threads at once never share a connection.

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QVariant>

// Path of a store's database file in the application-data folder.
QString appDataFilePath(const QString &fileName);

// One named connection of the SQLite driver for the span of one operation. The folder of the
// database file is created first, so a fresh application-data folder never stops a store from
// opening. Construct it before any query and let queries go out of scope first.
// Within one thread, only one connection of a given base name may be alive at a time.
class SqliteConnection final {
public:
    SqliteConnection(const QString &baseName, const QString &databasePath);
    ~SqliteConnection();
    SqliteConnection(const SqliteConnection &) = delete;
    SqliteConnection &operator=(const SqliteConnection &) = delete;

    bool isOpen() const { return m_db.isOpen(); }
    QSqlDatabase &database() { return m_db; }
    // A query on this connection; the caller prepares and binds it.
    QSqlQuery query() const { return QSqlQuery(m_db); }
    // Runs a fixed statement that holds no outside value.
    bool exec(const QString &statement) const;
    // Whether sqlite_master names a table exactly (case-sensitive) so.
    bool hasTable(const QString &table) const;

private:
    QString m_name;
    QSqlDatabase m_db;
};

// Base of the stores that keep one table in one SQLite file. Whether the table exists or was
// created is decided once, at construction; a store that is not ready does nothing later. An
// existing file that does not open or whose table cannot be prepared is kept aside
// (keepDamagedFileAside) and a fresh database started in its place.
// Safe to use from any thread: every operation opens its own connection.
class SqliteStore {
public:
    bool isReady() const { return m_tableState != TableState::Unavailable; }

protected:
    enum class TableState { Unavailable, Existing, Created };

    // Opens the database (creating the file when missing) and runs the creation statement when
    // the table is missing.
    SqliteStore(const QString &databasePath, const QString &connectionName, const QString &tableName,
                const QString &createStatement);
    ~SqliteStore() = default;
    SqliteStore(const SqliteStore &) = delete;
    SqliteStore &operator=(const SqliteStore &) = delete;

    TableState tableState() const { return m_tableState; }
    const QString &createStatement() const { return m_createStatement; }

    // Runs work(SqliteConnection &) on a connection of its own when the store is ready and the
    // database opens.
    template<typename Work> void withConnection(Work &&work) const
    {
        if (!isReady())
            return;
        SqliteConnection connection(m_connectionName, m_databasePath);
        if (connection.isOpen())
            work(connection);
    }
    // A query prepared from the statement with %1 replaced by the table name; values are bound by
    // the caller.
    QSqlQuery prepare(const SqliteConnection &connection, const QString &statement) const;

private:
    static TableState prepareTable(const QString &connectionName, const QString &databasePath, const QString &table,
                                   const QString &createStatement);
    static TableState openTable(const QString &connectionName, const QString &databasePath, const QString &table,
                                const QString &createStatement);

    const QString m_databasePath;
    const QString m_connectionName;
    const QString m_tableName;
    const QString m_createStatement;
    const TableState m_tableState;
};

// Executes a prepared UPDATE; true when it changed at least one row.
bool execChangedRows(QSqlQuery &query);
