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

// Opens the database (creating the file when missing) and makes sure the table exists, running
// the creation statement when it does not. Returns whether the store is ready.
bool prepareSqliteTable(const QString &connectionName, const QString &databasePath, const QString &table,
                        const QString &createStatement);
