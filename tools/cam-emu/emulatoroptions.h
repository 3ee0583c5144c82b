#pragma once

// What the emulator's command line chose: the camera role, its stream and the scenario that
// bends its writes.

#include <QHostAddress>
#include <QJsonObject>
#include <QRect>
#include <QString>
#include <QStringList>

class QCoreApplication;

enum class CameraRole { FamilyA, FamilyB, FamilyC };

// Ways the emulator misbehaves on the wire.
struct Scenario {
    enum class BadLength { None, WithLaterMarker, WithoutLaterMarker };

    // Every frame is written in this many pieces, pieceDelayMs apart (so they arrive apart).
    int splitPieces = 1;
    int pieceDelayMs = 30;
    // This many stream frames are written together in one write.
    int coalesceFrames = 1;
    // Bytes without a marker written before the first frame.
    int garbageBytes = 0;
    // A header with length 2,000,000 before the first frame; without a later marker nothing
    // follows it but bytes without a marker.
    BadLength badLength = BadLength::None;
    // Frames too short for their image fields written before the first frame.
    bool shortFrames = false;
    // Stream frames sent before the camera falls silent (the connection stays); -1 never.
    int silentAfterFrames = -1;
    // Stream frames sent before the camera closes the connection; -1 never.
    int closeAfterFrames = -1;
    // Connections accepted before the listener closes, so the next one is refused; -1 no limit.
    int acceptLimit = -1;
};

struct EmulatorOptions {
    CameraRole role = CameraRole::FamilyA;
    // A loopback address (127.0.0.1 by default) and port (0: any free one).
    QHostAddress host { QHostAddress::LocalHost };
    quint16 port = 0;
    QString logPath;
    // Device type; family C types 9 and 15 carry a float focal-plane temperature.
    int devType = -1;
    int width = 160;
    int height = 120;
    // Stream frames per second; 0 streams as fast as the connection takes them.
    double fps = 30.0;
    // Family A: only Y16 frames instead of Y8 and Y16.
    bool y16Only = false;
    // Temperatures of the stream in hundredths of a degree.
    int fpaCentidegrees = 2512;
    int boardCentidegrees = 3050;
    // Device state reported by the camera.
    int lensType = 1;
    int tempMode = 0;
    int tempGear = 1;
    int palette = 0;
    int imageMode = 2;
    QString serialNumber = QStringLiteral("EMU0001");
    int alignLeft = 12;
    int alignTop = -3;
    // Family C: the JSON reply leaves "tempRange" out.
    bool withoutTempRange = false;
    // Family B: a smart-meter document follows each parameter reply.
    bool smartMeter = false;
    // Calibration document of the parameter answers (family B under "lensInfo", family C in both
    // sets of "tempConfig"); empty: none is sent.
    QJsonObject calibration;
    // Raw (Y16) pixels inside hotSpot read hotSpotCounts in every frame, and family A preview (Y8)
    // pixels there are 255; none while it is empty.
    QRect hotSpot;
    quint16 hotSpotCounts = 0;
    // Raw (Y16) counts of every pixel outside the hot spot; -1: the moving ramp.
    int background = -1;
    Scenario scenario;

    // Parses the application's arguments; on an error `error` says what is wrong.
    static bool parse(const QCoreApplication &app, EmulatorOptions &options, QString &error);
};

QString roleName(CameraRole role);
