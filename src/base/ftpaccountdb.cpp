#include "base/ftpaccountdb.h"

#include "base/sqliteconnection.h"
#include "platform/secretstore.h"

#include <QDebug>
#include <QSqlRecord>

FtpAccountDb::FtpAccountDb(const QString &databasePath, const SecretStore &secrets)
    : m_databasePath(databasePath)
    , m_secrets(secrets)
    , m_ready(prepareSqliteTable(m_connectionName, m_databasePath, m_tableName, m_createStatement))
{ }

FtpAccountDb &FtpAccountDb::instance()
{
    static FtpAccountDb store(appDataFilePath(QStringLiteral("ftp.db")), SecretStore::instance());
    return store;
}

void FtpAccountDb::account(int devType, FtpAccount &account) const
{
    if (!m_ready)
        return;
    const SqliteConnection connection(m_connectionName, m_databasePath);
    if (!connection.isOpen())
        return;
    QSqlQuery query = connection.query();
    query.prepare(QStringLiteral("SELECT * FROM %1 WHERE devType = ?").arg(m_tableName));
    query.addBindValue(devType);
    if (!query.exec() || !query.next())
        return;
    const QSqlRecord columns = query.record();
    const int idColumn = columns.indexOf(QStringLiteral("id"));
    const int nameColumn = columns.indexOf(QStringLiteral("ftpName"));
    const int pwdColumn = columns.indexOf(QStringLiteral("ftpPwd"));
    const int isAnonymousColumn = columns.indexOf(QStringLiteral("isAnonymous"));
    const QString storedPwd = query.value(pwdColumn).toString();
    const int isAnonymous = query.value(isAnonymousColumn).toInt();
    account.ftpName = query.value(nameColumn).toString();
    account.ftpPwd = m_secrets.unprotect(storedPwd);
    account.isAnonymous = isAnonymous != 0;
    qDebug() << "query.value(isAnonymousCol).toInt()" << isAnonymous;

    if (storedPwd.isEmpty() || SecretStore::isProtected(storedPwd))
        return;
    const QString protectedPwd = m_secrets.protect(account.ftpPwd);
    if (protectedPwd.isEmpty())
        return;
    const QVariant rowId = query.value(idColumn);
    query.finish();
    // Overwrite the freed bytes of the plain value instead of leaving them in the file.
    connection.exec(QStringLiteral("PRAGMA secure_delete = ON"));
    QSqlQuery upgrade = connection.query();
    upgrade.prepare(QStringLiteral("UPDATE %1 SET ftpPwd = ? WHERE id = ?").arg(m_tableName));
    upgrade.addBindValue(protectedPwd);
    upgrade.addBindValue(rowId);
    upgrade.exec();
}

void FtpAccountDb::save(int devType, const FtpAccount &account)
{
    if (!m_ready)
        return;
    const SqliteConnection connection(m_connectionName, m_databasePath);
    if (!connection.isOpen())
        return;
    const QString storedPwd = m_secrets.protect(account.ftpPwd);
    QSqlQuery update = connection.query();
    update.prepare(
        QStringLiteral("UPDATE %1 SET ftpName = ?, ftpPwd = ?, isAnonymous = ? WHERE devType = ?").arg(m_tableName));
    update.addBindValue(account.ftpName);
    update.addBindValue(storedPwd);
    update.addBindValue(account.isAnonymous);
    update.addBindValue(devType);
    if (update.exec() && update.numRowsAffected() > 0)
        return;
    QSqlQuery insert = connection.query();
    insert.prepare(
        QStringLiteral("INSERT INTO %1 (devType, ftpName, ftpPwd, isAnonymous) VALUES (?, ?, ?, ?)").arg(m_tableName));
    insert.addBindValue(devType);
    insert.addBindValue(account.ftpName);
    insert.addBindValue(storedPwd);
    insert.addBindValue(account.isAnonymous);
    insert.exec();
}
