#pragma once

// The FTP account that last worked, one row per device type, in ftp.db. Passwords are stored
// protected by SecretStore; a plain-text password written before is read as it is and stored
// protected at once. Safe to use from any thread: every operation opens its own connection.

#include <QString>

class SecretStore;

struct FtpAccount {
    QString ftpName;
    QString ftpPwd;
    bool isAnonymous = false;
};

class FtpAccountDb final {
public:
    FtpAccountDb(const QString &databasePath, const SecretStore &secrets);
    // The store on the application-data folder's ftp.db and the user's SecretStore.
    static FtpAccountDb &instance();

    bool isReady() const { return m_ready; }
    // Fills the account from the device type's row; leaves it untouched when there is none.
    void account(int devType, FtpAccount &account) const;
    // Stores the account as the device type's row.
    void save(int devType, const FtpAccount &account);

private:
    const QString m_databasePath;
    const SecretStore &m_secrets;
    const QString m_tableName = QStringLiteral("Ftp");
    const QString m_connectionName = QStringLiteral("ftp");
    const QString m_createStatement = QStringLiteral(
        "CREATE TABLE IF NOT EXISTS Ftp (id INTEGER PRIMARY KEY AUTOINCREMENT, devType INTEGER NOT NULL, "
        "ftpName TEXT, ftpPwd TEXT, isAnonymous INTEGER DEFAULT 0)");
    const bool m_ready = false;
};
