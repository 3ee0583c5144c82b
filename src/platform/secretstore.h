#pragma once

// Protection of stored secrets (camera login passwords) for the current user.
//
// Values are sealed with libsodium's crypto_secretbox under a random 32-byte key kept in a
// file of mode 0600. The stored form is "enc1:" followed by base64(nonce + box). A stored
// value without that prefix is legacy plain text and is returned as it is; callers write it
// back protected. Secrets are never logged.
//
// Thread-safe: the key is created or loaded once, on first use, under a lock.

#include <QMutex>
#include <QString>

#include <array>

class SecretStore final {
public:
    // The key file is created on first use (mode 0600) together with its missing folders.
    explicit SecretStore(const QString &keyFilePath);
    ~SecretStore();
    SecretStore(const SecretStore &) = delete;
    SecretStore &operator=(const SecretStore &) = delete;

    // Key file "secret.key" in the writable application-data folder.
    static SecretStore &instance();

    // "enc1:" + base64(nonce + box); empty for an empty value, and empty when no key can be had.
    QString protect(const QString &plain) const;
    // The plain value; a legacy unprefixed value as it is; empty when the value does not open.
    QString unprotect(const QString &stored) const;
    static bool isProtected(const QString &stored);

private:
    static constexpr std::size_t kKeySize = 32;

    // Loads or creates the key once; false when neither works. Takes the lock.
    bool ensureKey() const;

    const QString m_keyFilePath;
    mutable QMutex m_mutex;
    mutable bool m_keyTried = false;
    mutable bool m_keyReady = false;
    mutable std::array<unsigned char, kKeySize> m_key {};
};
