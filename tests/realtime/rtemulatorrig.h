#pragma once

// The live view fed by the camera emulator on loopback: the emulator's control link and RTSP
// camera started on free ports at the test's sensor size, and the links connected to the view as
// the live page connects them.

#include "rtsanitizerbuild.h"

#include "base/devicefamily.h"
#include "base/toolpresetdb.h"
#include "device/rtspclient2.h"
#include "device/tcpclient.h"
#include "realtime/rtanalysisview.h"
#include "support/testpeers.h"

#include <QSize>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

namespace EmuRig {

inline QString roleOf(int devType)
{
    if (isFamilyA(devType))
        return QStringLiteral("family-a");
    return isFamilyB(devType) ? QStringLiteral("family-b") : QStringLiteral("family-c");
}

// The emulator's sensor: for family A, which has no registry row, a common size that the view
// takes from its frames; for the others the registry's, or the small one under ThreadSanitizer.
inline QSize sensorOf(int devType)
{
    return isFamilyA(devType) ? QSize(160, 120) : testSensorSize(irSize(devType));
}

// Under ThreadSanitizer the view is told the small sensor of the registry's cameras; family A's
// size always comes from its frames.
inline void useSanitizerSensor(RtAnalysisView &view)
{
    if (kThreadSanitizerBuild)
        view.setSensorSizeLookup([](int devType) { return isFamilyA(devType) ? QSize() : sensorOf(devType); });
}

// The live view on a preset store of its own, reset for devType.
class LiveView final {
public:
    explicit LiveView(int devType, const QString &irPropertiesDir = QString())
        : presets(dir.filePath(QStringLiteral("perset.db")))
        , view(nullptr, &presets)
    {
        useSanitizerSensor(view);
        view.setDevice(devType, irPropertiesDir);
    }

    QTemporaryDir dir;
    ToolPresetDb presets;
    RtAnalysisView view;
};

// Starts the emulator's control link of devType streaming at fps; its port, or 0.
inline quint16 startControlCamera(TestPeers::PeerProcess &peer, int devType, const QString &logPath, int fps,
                                  const QStringList &extra = {})
{
    const QSize sensor = sensorOf(devType);
    const QString role = roleOf(devType);
    return peer.startAndReadPort(QStringLiteral(CAM_EMU_PATH),
                                 QStringList { QStringLiteral("--log"), logPath, QStringLiteral("--role"), role,
                                               QStringLiteral("--type"), QString::number(devType),
                                               QStringLiteral("--width"), QString::number(sensor.width()),
                                               QStringLiteral("--height"), QString::number(sensor.height()),
                                               QStringLiteral("--fps"), QString::number(fps) }
                                     + extra,
                                 "port " + role.toLatin1());
}

// Starts the emulator's RTSP camera with an H.264 stream of devType's sensor size at fps; its port, or 0.
inline quint16 startRtspCamera(TestPeers::PeerProcess &peer, int devType, int fps)
{
    const QSize sensor = sensorOf(devType);
    return peer.startAndReadPort(QStringLiteral(CAM_EMU_PATH),
                                 { QStringLiteral("--role"), QStringLiteral("rtsp-camera"), QStringLiteral("--width"),
                                   QString::number(sensor.width()), QStringLiteral("--height"),
                                   QString::number(sensor.height()), QStringLiteral("--fps"), QString::number(fps) },
                                 "port rtsp-camera");
}

// The infrared stream client of the live page, on free client ports.
inline RtspClient2::Timing rtspTiming()
{
    RtspClient2::Timing timing;
    timing.baseClientPort = TestPeers::freeUdpPortPair();
    return timing;
}

// The links' frame and device-data signals to the view, as the live page connects them.
inline void wireLinks(TcpClient &control, RtspClient2 *stream, RtAnalysisView &view)
{
    QObject::connect(&control, &TcpClient::sendIrY8Data, &view, &RtAnalysisView::delSendIrY8Data);
    QObject::connect(&control, &TcpClient::sendIrTempY16Data, &view, &RtAnalysisView::delSendIrY16Data);
    QObject::connect(&control, &TcpClient::sendLensType, &view, &RtAnalysisView::delSendLensType);
    QObject::connect(&control, &TcpClient::sendTempType, &view, &RtAnalysisView::sendTempType);
    QObject::connect(&control, &TcpClient::sendLensCompensationData, &view, &RtAnalysisView::sendLensCompensationData);
    QObject::connect(&control, &TcpClient::sendRtTempParam, &view, &RtAnalysisView::sendRtTempParam);
    QObject::connect(&control, &TcpClient::sendSmartMeter, &view, &RtAnalysisView::delSendSmartMeter);
    QObject::connect(&control, &TcpClient::sendDevSn, &view, &RtAnalysisView::delSendDevSn);
    QObject::connect(&control, &TcpClient::sendVexoParam, &view, &RtAnalysisView::handleSendVexoParam);
    if (stream)
        QObject::connect(stream, &RtspClient2::sendY8data, &view, &RtAnalysisView::delSendIrY8Data);
}

} // namespace EmuRig
