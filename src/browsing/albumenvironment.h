#pragma once

// What the album page asks of the system and of the registry, injectable for tests: camera
// endpoints, detection, reachability, free space and file operations. The defaults use the
// device registry, the USB bus, the route table, the ping probe and the local file system.

#include "base/cameradetection.h"

#include <QString>

#include <functional>

struct AlbumEnvironment {
    // The camera's address: by USB (usb true) or on its access point.
    std::function<QString(int devType, bool usb)> deviceAddress;
    std::function<QString(int devType)> ftpPortText;
    std::function<int(bool first)> detectUsb;
    std::function<CameraRouteMatch()> findRoute;
    std::function<bool(const QString &address)> ping;
    // Bytes available on the volume of the folder.
    std::function<qint64(const QString &folder)> freeBytes;
    // Creates target as a copy of source. Never replaces an existing target, and leaves nothing at
    // target when it fails (QFile::copy).
    std::function<bool(const QString &source, const QString &target)> copyFile;
    std::function<bool(const QString &path)> removeFile;

    static AlbumEnvironment system();
};
