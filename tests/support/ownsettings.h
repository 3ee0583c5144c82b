#pragma once

// A SystemSettings over an INI file of the test's own, loaded, so that a test hands a widget views
// over it instead of arranging the process-wide settings. Header-only.

#include "base/systemsettings.h"
#include "platform/secretstore.h"

#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QVariant>

struct OwnSettings {
    QTemporaryDir dir;
    SecretStore secrets { dir.filePath(QStringLiteral("secret.key")) };
    SystemSettings settings { iniPath(), secrets };

    OwnSettings() { settings.loadSettings(); }

    QString iniPath() const { return dir.filePath(QStringLiteral("systemSetting.ini")); }

    QByteArray iniBytes() const
    {
        QFile file(iniPath());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // The value under the key in the group "setting", read from the file.
    QVariant stored(const char *key) const
    {
        QSettings ini(iniPath(), QSettings::IniFormat);
        return ini.value(QStringLiteral("setting/") + QLatin1String(key));
    }
};
