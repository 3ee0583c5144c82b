#pragma once

// Settings pages under test: the settings file of SystemSettings in a private home folder, values read
// back through a second QSettings on that file, and fonts of a known metrics height. Header-only.

#include "base/systemsettings.h"

#include <QFile>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QWidget>
#include <QtTest>

namespace SettingTest {

// Call once before anything touches SystemSettings; home must outlive the test.
inline void useSettingsIn(const QTemporaryDir &home)
{
    qputenv("HOME", QFile::encodeName(home.path()));
    QStandardPaths::setTestModeEnabled(true);
    SystemSettings::instance().loadSettings();
}

inline QString iniPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/systemSetting.ini");
}

inline QByteArray iniBytes()
{
    QFile file(iniPath());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The value under the key in the group "setting", read from the file.
inline QVariant stored(const char *key)
{
    QSettings ini(iniPath(), QSettings::IniFormat);
    return ini.value(QStringLiteral("setting/") + QLatin1String(key));
}

// A family whose metrics height is its pixel size plus one at every size (fonts-dejavu-extra).
inline QString knownMetricsFamily()
{
    return QStringLiteral("DejaVu Math TeX Gyre");
}

// A font whose metrics height is exactly height, of the known family when it has one; fails the test
// when no system font has that height.
inline QFont fontOfHeight(int height)
{
    QStringList families = QFontDatabase().families();
    families.prepend(knownMetricsFamily());
    for (const QString &family : qAsConst(families)) {
        QFont font(family);
        for (int pixels = 1; pixels < 200; ++pixels) {
            font.setPixelSize(pixels);
            if (QFontMetrics(font).height() == height)
                return font;
        }
    }
    qFatal("no font of metrics height %d", height);
    return QFont();
}

template<typename T> T *child(const QWidget &parent, const char *name)
{
    T *found = parent.findChild<T *>(QLatin1String(name));
    if (found == nullptr)
        qFatal("no child %s", name);
    return found;
}

} // namespace SettingTest
