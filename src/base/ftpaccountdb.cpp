/*
 * Keeps FTP accounts in a SQLite table, converting passwords through SecretStore on the way in and
 * out. Reading can also write: account replaces a password it finds unprotected. save tries an
 * UPDATE and inserts when that changed nothing.
 */
#include "base/ftpaccountdb.h"

#include "base/baselog.h"
#include "platform/secretstore.h"

#include <QSqlRecord>

// The secret store is held by reference and must outlive this object.
FtpAccountDb::FtpAccountDb(const QString &databasePath, const SecretStore &secrets)
    : SqliteStore(databasePath, QStringLiteral("ftp"), QStringLiteral("Ftp"),
                  QStringLiteral("CREATE TABLE IF NOT EXISTS Ftp (id INTEGER PRIMARY KEY AUTOINCREMENT, "
                                 "devType INTEGER NOT NULL, ftpName TEXT, ftpPwd TEXT, isAnonymous INTEGER DEFAULT 0)"))
    , m_secrets(secrets)
{ }

FtpAccountDb &FtpAccountDb::instance()
{
    static FtpAccountDb store(appDataFilePath(QStringLiteral("ftp.db")), SecretStore::instance());
    return store;
}

void FtpAccountDb::account(int devType, FtpAccount &account) const
{
    withConnection([&](SqliteConnection &connection) {
        QSqlQuery query = prepare(connection, QStringLiteral("SELECT * FROM %1 WHERE devType = ?"));
        query.addBindValue(devType);
        // Returning before any assignment leaves the caller's account as it was.
        if (!query.exec() || !query.next())
            return;
        const QSqlRecord columns = query.record();
        // The raw stored text is kept beside the readable password, because the check below needs
        // to see which form the row holds.
        const QString storedPwd = query.value(columns.indexOf(QStringLiteral("ftpPwd"))).toString();
        const int isAnonymous = query.value(columns.indexOf(QStringLiteral("isAnonymous"))).toInt();
        const QVariant rowId = query.value(columns.indexOf(QStringLiteral("id")));
        account.ftpName = query.value(columns.indexOf(QStringLiteral("ftpName"))).toString();
        account.ftpPwd = m_secrets.unprotect(storedPwd);
        account.isAnonymous = isAnonymous != 0;
        qCDebug(lcBase) << "query.value(isAnonymousCol).toInt()" << isAnonymous;
        // Ends the SELECT before the same connection writes to the table.
        query.finish();

        // A password stored in the clear by an earlier version is protected at once.
        if (storedPwd.isEmpty() || SecretStore::isProtected(storedPwd))
            return;
        const QString protectedPwd = m_secrets.protect(account.ftpPwd);
        // An empty result must not be written, as it would replace the stored password with
        // nothing.
        if (protectedPwd.isEmpty())
            return;
        // Overwrite the freed bytes of the plain value instead of leaving them in the file.
        connection.exec(QStringLiteral("PRAGMA secure_delete = ON"));
        QSqlQuery upgrade = prepare(connection, QStringLiteral("UPDATE %1 SET ftpPwd = ? WHERE id = ?"));
        upgrade.addBindValue(protectedPwd);
        // The row id limits the change to the row just read.
        upgrade.addBindValue(rowId);
        upgrade.exec();
    });
}

void FtpAccountDb::save(int devType, const FtpAccount &account)
{
    withConnection([&](SqliteConnection &connection) {
        const QString storedPwd = m_secrets.protect(account.ftpPwd);
        QSqlQuery update = prepare(
            connection, QStringLiteral("UPDATE %1 SET ftpName = ?, ftpPwd = ?, isAnonymous = ? WHERE devType = ?"));
        update.addBindValue(account.ftpName);
        update.addBindValue(storedPwd);
        update.addBindValue(account.isAnonymous);
        update.addBindValue(devType);
        // The table has no UNIQUE constraint on devType, so inserting unconditionally would add a
        // second row for the type; the INSERT is reached only when the UPDATE reports no changed
        // row.
        if (execChangedRows(update))
            return;
        QSqlQuery insert = prepare(
            connection, QStringLiteral("INSERT INTO %1 (devType, ftpName, ftpPwd, isAnonymous) VALUES (?, ?, ?, ?)"));
        insert.addBindValue(devType);
        insert.addBindValue(account.ftpName);
        insert.addBindValue(storedPwd);
        insert.addBindValue(account.isAnonymous);
        insert.exec();
    });
}
