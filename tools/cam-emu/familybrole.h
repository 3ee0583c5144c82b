#pragma once

// Family B camera: bare command texts in (cut by their known forms, as nothing terminates them);
// typed replies out: a kind 0 Y16 stream from the connect on, parameter documents (kind 2 on
// "tempInfo", kind 1 after a gear change), smart-meter documents (kind 3), palette (kind 4) and
// image-mode (kind 5) bytes.

#include "camerasession.h"

class FamilyBRole final : public CameraSession {
    Q_OBJECT
public:
    FamilyBRole(QTcpSocket *socket, const EmulatorOptions &options, CommandLog &log, int connection);

    static QByteArray typedReply(int kind, const QByteArray &payload);
    static BadFrames badFrames();

private:
    void receive(QByteArray &buffer) override;
    void streamTick() override;
    // Handles one complete command; false when the buffer holds only the start of one.
    bool takeCommand(QByteArray &buffer);
    void sendParameters(int kind);

    int m_gear;
    int m_palette;
    int m_imageMode;
};
