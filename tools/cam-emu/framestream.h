#pragma once

// Writes a camera's frames to one connection, bent by the scenario: pieces apart in time,
// stream frames coalesced, a prefix of garbage, a bad length or short frames before the first
// frame, silence or a close after n stream frames.

#include "emulatoroptions.h"

#include <QByteArray>
#include <QList>
#include <QObject>

class QTcpSocket;
class QTimer;

// The family's bytes for the misbehaving prefix.
struct BadFrames {
    // A header with length 2,000,000.
    QByteArray badLengthHeader;
    // Frames too short for their image fields.
    QByteArray shortFrames;
};

class FrameStream final : public QObject {
    Q_OBJECT
public:
    FrameStream(QTcpSocket *socket, const Scenario &scenario, BadFrames badFrames, QObject *parent = nullptr);

    // A reply (not counted as a stream frame).
    void sendReply(const QByteArray &frame);
    // A frame of the stream; counted for silence and close.
    void sendStreamFrame(const QByteArray &frame);
    // False once the scenario silenced or closed the stream.
    bool isStreaming() const { return !m_silent; }
    // Bytes handed over but not yet written to the connection.
    qint64 backlog() const;

private:
    void write(const QByteArray &bytes);
    void writePrefix();
    void drain();

    QTcpSocket *m_socket;
    Scenario m_scenario;
    BadFrames m_badFrames;
    QTimer *m_pieceTimer;
    // Pieces waiting for their turn when frames are split.
    QList<QByteArray> m_pieces;
    QByteArray m_coalesced;
    int m_coalescedFrames = 0;
    int m_streamFrames = 0;
    bool m_prefixWritten = false;
    // A silent camera sends nothing at all, replies included.
    bool m_silent = false;
    bool m_closeAfterDrain = false;
};
