#pragma once

// Family A camera: 16-byte binary commands in; after Start a stream of kind 4 (Y8) and kind 5
// (Y16) frames with the focal-plane and board temperatures; Stop halts it.

#include "camerasession.h"

class FamilyARole final : public CameraSession {
    Q_OBJECT
public:
    FamilyARole(QTcpSocket *socket, const EmulatorOptions &options, CommandLog &log, int connection);

    // kind 4 or 5 with its image; L = 8 + image bytes.
    static QByteArray imageFrame(int kind, int fpaCentidegrees, int boardCentidegrees, const QByteArray &image);
    static BadFrames badFrames();

private:
    void receive(QByteArray &buffer) override;
    void streamTick() override;
};
