#pragma once

// One setting declared once: its key in the INI file, its default and its value, read when the
// file loads and written through the file at each change. Reads and writes take the file's lock;
// the ...Locked members expect it held.
//
// Before the file loads a setting reads as T() (or the value given for that time) and a change
// stays in memory.

#include "base/settingsfile.h"

#include <QMutexLocker>
#include <QVariant>

#include <functional>
#include <utility>

// How a value is kept in the file: as it is, or sealed by the file's SecretStore.
enum class SettingStorage { Plain, Sealed };

template<typename T, SettingStorage Storage = SettingStorage::Plain> class SettingValue final : public StoredSetting {
public:
    using Default = std::function<T()>;

    // The default as a value; the setting reads beforeLoading until the file loads.
    SettingValue(SettingsFile &file, const char *key, T defaultValue, T beforeLoading = T())
        : SettingValue(file, key, Default([defaultValue] { return defaultValue; }))
    {
        m_value = std::move(beforeLoading);
    }
    // The default worked out while the file loads.
    SettingValue(SettingsFile &file, const char *key, Default defaultValue)
        : m_file(file)
        , m_key(key)
        , m_default(std::move(defaultValue))
    {
        file.add(*this);
    }
    // The default is the value of another setting, declared (and so read) before this one.
    SettingValue(SettingsFile &file, const char *key, const SettingValue &defaultFrom)
        : SettingValue(file, key, Default([&defaultFrom] { return defaultFrom.valueLocked(); }))
    { }
    SettingValue(const SettingValue &) = delete;
    SettingValue &operator=(const SettingValue &) = delete;

    T get() const
    {
        QMutexLocker locker(&m_file.mutex());
        return m_value;
    }
    void set(const T &value)
    {
        QMutexLocker locker(&m_file.mutex());
        setLocked(value);
    }

    T valueLocked() const { return m_value; }
    void setLocked(const T &value)
    {
        m_value = value;
        if constexpr (Storage == SettingStorage::Sealed)
            m_file.writeSealedLocked(m_key, value);
        else
            m_file.writeLocked(m_key, QVariant::fromValue(value));
    }

    void loadLocked() override
    {
        if constexpr (Storage == SettingStorage::Sealed)
            m_value = m_file.readSealedLocked(m_key, m_default());
        else
            m_value = m_file.readLocked(m_key, QVariant::fromValue(m_default())).template value<T>();
    }

private:
    SettingsFile &m_file;
    const char *const m_key;
    const Default m_default;
    T m_value {};
};

// A password setting: kept sealed in the file, plain in memory.
using SealedSetting = SettingValue<QString, SettingStorage::Sealed>;

// A run-time value under the settings' lock, never stored.
template<typename T> class RunTimeValue final {
public:
    explicit RunTimeValue(const SettingsFile &file)
        : m_mutex(file.mutex())
    { }
    RunTimeValue(const RunTimeValue &) = delete;
    RunTimeValue &operator=(const RunTimeValue &) = delete;

    T get() const
    {
        QMutexLocker locker(&m_mutex);
        return m_value;
    }
    void set(const T &value)
    {
        QMutexLocker locker(&m_mutex);
        m_value = value;
    }

private:
    QMutex &m_mutex;
    T m_value {};
};
