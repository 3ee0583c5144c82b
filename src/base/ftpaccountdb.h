#pragma once

// The FTP account that last worked, one row per device type, in ftp.db. Passwords are stored
// protected by SecretStore; a plain-text password written before is read as it is and stored
// protected at once. Safe to use from any thread: every operation opens its own connection.

#include "base/sqliteconnection.h"

#include <QString>

class SecretStore;

struct FtpAccount {
    QString ftpName;
    QString ftpPwd;
    bool isAnonymous = false;
};

class FtpAccountDb final : public SqliteStore {
public:
    FtpAccountDb(const QString &databasePath, const SecretStore &secrets);
    // The store on the application-data folder's ftp.db and the user's SecretStore.
    static FtpAccountDb &instance();

    // Fills the account from the device type's row; leaves it untouched when there is none.
    void account(int devType, FtpAccount &account) const;
    // Stores the account as the device type's row.
    void save(int devType, const FtpAccount &account);

private:
    const SecretStore &m_secrets;
};
