/*
 * Answers from sysfs alone whether a wireless interface is up, reading the folder afresh on each
 * call and stopping at the first match.
 */
#include "platform/wirelessprobe.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <utility>

namespace {

bool isWireless(const QDir &interfaceDir)
{
    // Either entry is enough to count as wireless.
    return QFileInfo::exists(interfaceDir.filePath(QStringLiteral("wireless")))
        || QFileInfo::exists(interfaceDir.filePath(QStringLiteral("phy80211")));
}

bool isUp(const QDir &interfaceDir)
{
    QFile operstate(interfaceDir.filePath(QStringLiteral("operstate")));
    // The kernel ends the word with a newline, hence the trim. Any other state, or a file that
    // cannot be read, counts as not up.
    return operstate.open(QIODevice::ReadOnly) && operstate.readAll().trimmed() == "up";
}

} // namespace

WirelessProbe::WirelessProbe(QString sysfsRoot)
    : m_sysfsRoot(std::move(sysfsRoot))
{ }

bool WirelessProbe::isAnyConnected() const
{
    const QDir netDir(m_sysfsRoot + QStringLiteral("/class/net"));
    // The entries of class/net are symbolic links to the device folders.
    const QStringList names = netDir.entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    // A missing class/net folder gives an empty list and therefore false.
    for (const QString &name : names) {
        const QDir interfaceDir(netDir.filePath(name));
        if (isWireless(interfaceDir) && isUp(interfaceDir))
            return true;
    }
    return false;
}
