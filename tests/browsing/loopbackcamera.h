#pragma once

// The album's environment for a camera whose storage is served on 127.0.0.1 and port: the camera
// answers there only, and no camera is found by USB or behind a route.

#include "browsing/albumenvironment.h"

inline AlbumEnvironment loopbackCamera(quint16 port)
{
    AlbumEnvironment env = AlbumEnvironment::system();
    env.deviceAddress = [](int, bool) { return QStringLiteral("127.0.0.1"); };
    env.ftpPortText = [port](int) { return QString::number(port); };
    env.ping = [](const QString &address) { return address == QLatin1String("127.0.0.1"); };
    env.detectUsb = [](bool) { return -1; };
    env.findRoute = [] { return CameraRouteMatch(); };
    return env;
}
