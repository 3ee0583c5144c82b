/*
 * Binds each slot of the environment to the real device lookup, detection, ping or file system
 * call, so that a holder can swap single slots.
 */
#include "browsing/albumenvironment.h"

#include "base/devicefamily.h"

#include <QFile>
#include <QStorageInfo>

AlbumEnvironment AlbumEnvironment::system()
{
    AlbumEnvironment env;
    env.deviceAddress = [](int devType, bool usb) { return deviceIp(devType, usb); };
    env.ftpPortText = [](int devType) { return deviceFtpPortText(devType); };
    env.detectUsb = [](bool first) { return detectUsbDeviceType(first); };
    env.findRoute = [] { return findCameraRouteIps(); };
    env.ping = [](const QString &address) { return pingHost(address); };
    // Counts what the current user may use, which can be less than the free space; -1 when the
    // volume is not valid.
    env.freeBytes = [](const QString &folder) { return QStorageInfo(folder).bytesAvailable(); };
    env.copyFile = [](const QString &source, const QString &target) { return QFile::copy(source, target); };
    env.removeFile = [](const QString &path) { return QFile::remove(path); };
    return env;
}
