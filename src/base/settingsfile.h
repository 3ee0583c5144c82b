#pragma once

// The INI file behind SystemSettings: the group "setting", the one lock that guards the file and
// every value read from it, and the settings declared over it, read in the order they were added.
// Every write is synced at once.

#include <QMutex>
#include <QString>
#include <QVector>

#include <functional>
#include <memory>

class QSettings;
class QVariant;
class SecretStore;

// A value kept in the file, read when the file loads.
class StoredSetting {
public:
    virtual ~StoredSetting() = default;
    // Reads the value, writing the default when the key is missing. The file's lock is held.
    virtual void loadLocked() = 0;
};

class SettingsFile final {
public:
    // secrets seals the password keys and must outlive this.
    SettingsFile(const QString &iniPath, const SecretStore &secrets);
    ~SettingsFile();
    SettingsFile(const SettingsFile &) = delete;
    SettingsFile &operator=(const SettingsFile &) = delete;

    QMutex &mutex() const { return m_mutex; }
    // Called by each setting as it is constructed; setting must outlive this.
    void add(StoredSetting &setting) { m_settings.append(&setting); }

    // Opens the file and reads every setting added (see SystemSettings::loadSettings); calls after
    // the first do nothing.
    void load();
    // Called, with the lock held, the first time the file cannot be written; the handler must not
    // use the settings.
    void setWriteFailureHandler(std::function<void()> handler);

    // The helpers below expect the lock to be held. The reads are made while loading; before it
    // a write changes nothing.
    QVariant readLocked(const char *key, const QVariant &defaultValue);
    void writeLocked(const char *key, const QVariant &value);
    QString readSealedLocked(const char *key, const QString &defaultValue);
    void writeSealedLocked(const char *key, const QString &plain);

private:
    bool hasFileLocked() const;
    // Writes the file and says its first failure.
    void syncLocked();

    const QString m_iniPath;
    const SecretStore &m_secrets;
    mutable QMutex m_mutex;
    std::unique_ptr<QSettings> m_file;
    QVector<StoredSetting *> m_settings;
    std::function<void()> m_writeFailed;
    bool m_writeFailureSaid = false;
};
