#pragma once

// A whole camera on loopback for the live page's connect flow: the emulator's control link, its
// RTSP camera for the infrared stream and the GStreamer server for the visible stream, on free
// ports, and the endpoint that points the page at them. Needs CAM_EMU_PATH and VISIBLE_SERVER_PATH.

#include "rtemulatorrig.h"

#include "base/devicefamily.h"
#include "realtime/rtpageseams.h"
#include "support/testpeers.h"

#include <QSize>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

namespace EmuRig {

struct Camera {
    QTemporaryDir dir;
    TestPeers::PeerProcess control;
    TestPeers::PeerProcess infrared;
    TestPeers::PeerProcess visible;
    quint16 controlPort = 0;
    quint16 irPort = 0;
    quint16 visiblePort = 0;
    QString controlLog;
    QString irLog;

    // controlExtra: more options of the control link.
    bool start(int devType, const QStringList &controlExtra = {})
    {
        controlLog = dir.filePath(QStringLiteral("control.log"));
        irLog = dir.filePath(QStringLiteral("rtsp.log"));
        controlPort = startControlCamera(control, devType, controlLog, 25, controlExtra);
        const QSize sensor = sensorOf(devType);
        irPort = infrared.startAndReadPort(
            QStringLiteral(CAM_EMU_PATH),
            { QStringLiteral("--role"), QStringLiteral("rtsp-camera"), QStringLiteral("--log"), irLog,
              QStringLiteral("--width"), QString::number(sensor.width()), QStringLiteral("--height"),
              QString::number(sensor.height()), QStringLiteral("--fps"), QStringLiteral("15") },
            "port rtsp-camera");
        visiblePort = visible.startAndReadPort(QStringLiteral("/usr/bin/python3"),
                                               { QStringLiteral(VISIBLE_SERVER_PATH) }, "port visible-rtsp");
        return controlPort != 0 && irPort != 0 && visiblePort != 0;
    }

    RtDeviceEndpoint endpoint(int devType) const
    {
        RtDeviceEndpoint e = defaultDeviceEndpoint(devType, QStringLiteral("127.0.0.1"));
        e.controlPort = controlPort;
        e.irPort = irPort;
        if (!e.irUrl.isEmpty())
            e.irUrl = QStringLiteral("rtsp://127.0.0.1:%1/ravolive/1").arg(irPort);
        if (!e.visibleUrl.isEmpty())
            e.visibleUrl = isFamilyB(devType) ? QStringLiteral("rtsp://127.0.0.1:%1/").arg(visiblePort)
                                              : QStringLiteral("rtsp://127.0.0.1:%1/ravolive/0").arg(visiblePort);
        return e;
    }
};

} // namespace EmuRig
