#include "base/settingsfile.h"

#include "base/baselog.h"
#include "base/storefiles.h"
#include "platform/secretstore.h"

#include <QFileInfo>
#include <QMutexLocker>
#include <QSettings>
#include <QVariant>

namespace {

QString groupKey(const char *key)
{
    return QStringLiteral("setting/") + QLatin1String(key);
}

} // namespace

SettingsFile::SettingsFile(const QString &iniPath, const SecretStore &secrets)
    : m_iniPath(iniPath)
    , m_secrets(secrets)
{ }

// Destroying the INI object writes what is pending.
SettingsFile::~SettingsFile() = default;

void SettingsFile::load()
{
    QMutexLocker locker(&m_mutex);
    if (m_file)
        return;
    m_file = std::make_unique<QSettings>(m_iniPath, QSettings::IniFormat);
    if (m_file->status() == QSettings::FormatError) {
        m_file.reset();
        keepDamagedFileAside(m_iniPath);
        m_file = std::make_unique<QSettings>(m_iniPath, QSettings::IniFormat);
    }
    for (StoredSetting *setting : qAsConst(m_settings))
        setting->loadLocked();
    syncLocked();
    qCDebug(lcBase) << "init" << QFileInfo(m_iniPath).fileName();
}

void SettingsFile::setWriteFailureHandler(std::function<void()> handler)
{
    QMutexLocker locker(&m_mutex);
    m_writeFailed = std::move(handler);
}

// The stored value when the key is there (converted by the caller with the toolkit's rules,
// so a number key holding "abc" reads 0 and keeps its text); otherwise the default, written.
QVariant SettingsFile::readLocked(const char *key, const QVariant &defaultValue)
{
    const QString fullKey = groupKey(key);
    if (m_file->contains(fullKey))
        return m_file->value(fullKey);
    m_file->setValue(fullKey, defaultValue);
    return defaultValue;
}

// A sealed value is opened (one that does not open reads empty); a plain one is taken and
// written back sealed at once.
QString SettingsFile::readSealedLocked(const char *key, const QString &defaultValue)
{
    const QString fullKey = groupKey(key);
    if (!m_file->contains(fullKey)) {
        writeSealedLocked(key, defaultValue);
        return defaultValue;
    }
    const QString stored = m_file->value(fullKey).toString();
    if (SecretStore::isProtected(stored))
        return m_secrets.unprotect(stored);
    writeSealedLocked(key, stored);
    return stored;
}

bool SettingsFile::hasFileLocked() const
{
    if (m_file)
        return true;
    qCWarning(lcBase) << "系统配置为空";
    return false;
}

void SettingsFile::writeLocked(const char *key, const QVariant &value)
{
    if (!hasFileLocked())
        return;
    m_file->setValue(groupKey(key), value);
    syncLocked();
}

void SettingsFile::writeSealedLocked(const char *key, const QString &plain)
{
    if (!hasFileLocked())
        return;
    const QString sealed = m_secrets.protect(plain);
    if (sealed.isEmpty() && !plain.isEmpty()) {
        qCWarning(lcBase) << "SystemSettings: cannot seal" << key << "- not written";
        return;
    }
    writeLocked(key, sealed);
}

void SettingsFile::syncLocked()
{
    m_file->sync();
    if (m_file->status() != QSettings::AccessError || m_writeFailureSaid)
        return;
    m_writeFailureSaid = true;
    qCWarning(lcBase) << "SystemSettings: cannot write" << m_iniPath;
    if (m_writeFailed)
        m_writeFailed();
}
