#pragma once

// One accepted connection of the emulator: the base of the family roles. It owns the socket,
// the frame stream and the stream timer, and hands received bytes to the role.

#include "emulatoroptions.h"

#include <QByteArray>
#include <QObject>

class CommandLog;
class FrameStream;
class QTcpSocket;
class QTimer;
struct BadFrames;

class CameraSession : public QObject {
    Q_OBJECT
public:
    // Takes the socket over; the session deletes itself when the connection ends.
    CameraSession(QTcpSocket *socket, const EmulatorOptions &options, CommandLog &log, int connection,
                  const BadFrames &badFrames);
    ~CameraSession() override;

protected:
    // Bytes received from the client; the role cuts its commands out of them.
    virtual void receive(QByteArray &buffer) = 0;
    // Writes the stream frames of one period.
    virtual void streamTick() = 0;

    void logCommand(const QString &text);
    void startStreaming();
    void stopStreaming();
    // Pixel values of the frame: value i is (i + frame index) for Y16, the same modulo 256 for Y8;
    // Y16 pixels inside the hot spot hold its counts, those outside it the background when one is set.
    QByteArray y16Pixels() const;
    QByteArray y8Pixels() const;

    const EmulatorOptions m_options;
    FrameStream *m_stream = nullptr;
    int m_frameIndex = 0;

private:
    void readAll();
    void fillFlatOut();

    QTcpSocket *m_socket;
    CommandLog &m_log;
    int m_connection;
    QTimer *m_streamTimer;
    QByteArray m_received;
    bool m_streaming = false;
};
