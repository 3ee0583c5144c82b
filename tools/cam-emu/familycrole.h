#pragma once

// Family C camera: ":SYSTem:" commands behind the FF 5A 5A FF header in; text replies (the JSON
// answer to "ALL?", "ON\n", the alignment line) and, after "TempY16 ON", temperature frames out
// until "TempY16 OFF". "TempRange n" changes the gear the frames carry.

#include "camerasession.h"

class FamilyCRole final : public CameraSession {
    Q_OBJECT
public:
    FamilyCRole(QTcpSocket *socket, const EmulatorOptions &options, CommandLog &log, int connection);

    static QByteArray systemFrame(int kind, const QByteArray &payload);
    static BadFrames badFrames(int devType);

private:
    void receive(QByteArray &buffer) override;
    void streamTick() override;
    void handleCommand(const QString &text);
    bool hasFloatFpa() const;

    int m_gear;
};
