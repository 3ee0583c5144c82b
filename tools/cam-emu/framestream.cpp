/*
 * Passes finished frames to a socket while applying the faults of a scenario. Replies and stream
 * frames both send the one-time prefix first and stop if the stream is silent; stream frames are
 * then counted and may be joined before writing. With splitting on, bytes wait in a queue that a
 * timer empties piece by piece, and a requested close waits for that queue.
 */
#include "framestream.h"

#include <QTcpSocket>
#include <QTimer>

namespace {

// Bytes that hold neither AA 55 nor FF 5A 5A FF.
QByteArray garbage(int size)
{
    QByteArray bytes(size, Qt::Uninitialized);
    // Values run from 0x10 to 0x4F, below every byte of both markers.
    for (int i = 0; i < size; ++i)
        bytes[i] = char(0x10 + i % 0x40);
    return bytes;
}

} // namespace

// A silence limit of 0 starts the stream silent, so even the prefix is withheld.
FrameStream::FrameStream(QTcpSocket *socket, const Scenario &scenario, BadFrames badFrames, QObject *parent)
    : QObject(parent)
    , m_socket(socket)
    , m_scenario(scenario)
    , m_badFrames(std::move(badFrames))
    , m_pieceTimer(new QTimer(this))
    , m_silent(scenario.silentAfterFrames == 0)
{
    m_pieceTimer->setInterval(m_scenario.pieceDelayMs);
    connect(m_pieceTimer, &QTimer::timeout, this, &FrameStream::drain);
}

void FrameStream::sendReply(const QByteArray &frame)
{
    writePrefix();
    if (m_silent)
        return;
    write(frame);
}

void FrameStream::sendStreamFrame(const QByteArray &frame)
{
    writePrefix();
    if (m_silent)
        return;
    ++m_streamFrames;
    m_coalesced += frame;
    if (++m_coalescedFrames >= m_scenario.coalesceFrames) {
        write(m_coalesced);
        m_coalesced.clear();
        m_coalescedFrames = 0;
    }
    if (m_streamFrames == m_scenario.silentAfterFrames)
        m_silent = true;
    if (m_streamFrames == m_scenario.closeAfterFrames) {
        m_silent = true;
        m_closeAfterDrain = true;
        // Needed because the timer may not be running; with an empty queue this call closes at
        // once.
        drain();
    }
}

qint64 FrameStream::backlog() const
{
    qint64 pending = m_socket->bytesToWrite();
    for (const QByteArray &piece : m_pieces)
        pending += piece.size();
    return pending;
}

void FrameStream::writePrefix()
{
    if (m_prefixWritten || m_silent)
        return;
    m_prefixWritten = true;
    if (m_scenario.garbageBytes > 0)
        write(garbage(m_scenario.garbageBytes));
    if (m_scenario.shortFrames)
        write(m_badFrames.shortFrames);
    if (m_scenario.badLength == Scenario::BadLength::WithLaterMarker) {
        write(m_badFrames.badLengthHeader + garbage(64));
    } else if (m_scenario.badLength == Scenario::BadLength::WithoutLaterMarker) {
        write(m_badFrames.badLengthHeader + garbage(4096));
        // The callers test m_silent again after the prefix, so their own frame is dropped.
        m_silent = true;
    }
}

void FrameStream::write(const QByteArray &bytes)
{
    if (m_scenario.splitPieces <= 1 && m_pieces.isEmpty()) {
        m_socket->write(bytes);
        return;
    }
    const int pieces = qMin(m_scenario.splitPieces, qMax(1, bytes.size()));
    // The last piece takes the remainder: 10 bytes in 3 pieces give 3, 3 and 4.
    const int step = bytes.size() / pieces;
    for (int i = 0; i < pieces; ++i) {
        const int from = i * step;
        m_pieces.append(bytes.mid(from, i + 1 == pieces ? -1 : step));
    }
    if (!m_pieceTimer->isActive()) {
        drain();
        m_pieceTimer->start();
    }
}

void FrameStream::drain()
{
    if (!m_pieces.isEmpty()) {
        m_socket->write(m_pieces.takeFirst());
        // Pushes the piece out now, so that the socket does not join it with the next.
        m_socket->flush();
    }
    if (m_pieces.isEmpty()) {
        m_pieceTimer->stop();
        if (m_closeAfterDrain)
            m_socket->disconnectFromHost();
    }
}
