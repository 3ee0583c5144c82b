/*
 * Runs the part of a connection that the camera roles share: it collects received bytes for the
 * role's receive() and calls the role's streamTick() whenever a frame is due. Two clocks drive
 * streaming: a timer at a fixed frame rate, or, at 0 fps, the socket's bytesWritten signal with
 * the timer as a helper. Frames flow only between startStreaming() and stopStreaming().
 */
#include "camerasession.h"

#include "commandlog.h"
#include "framestream.h"

#include <QTcpSocket>
#include <QTimer>

namespace {

// Flat-out streaming keeps at most this much queued in the socket.
constexpr qint64 kFlatOutBacklog = 4 * 1024 * 1024;

} // namespace

CameraSession::CameraSession(QTcpSocket *socket, const EmulatorOptions &options, CommandLog &log, int connection,
                             const BadFrames &badFrames)
    : m_options(options)
    , m_stream(new FrameStream(socket, options.scenario, badFrames, this))
    , m_socket(socket)
    , m_log(log)
    , m_connection(connection)
    , m_streamTimer(new QTimer(this))
{
    // A socket from nextPendingConnection() is a child of the server; reparenting it ties its
    // lifetime to this session.
    socket->setParent(this);
    m_log.write(m_connection, QStringLiteral("connected"));
    connect(socket, &QTcpSocket::readyRead, this, &CameraSession::readAll);
    // Deletion is deferred because the socket, now a child of this session, is still emitting the
    // signal; deleting at once would destroy it in the middle of its own call.
    connect(socket, &QTcpSocket::disconnected, this, [this] {
        stopStreaming();
        m_log.write(m_connection, QStringLiteral("disconnected"));
        deleteLater();
    });
    connect(socket, &QTcpSocket::bytesWritten, this, &CameraSession::fillFlatOut);
    // Flat out, the timer only tops the backlog up between bytesWritten signals.
    m_streamTimer->setInterval(options.fps > 0.0 ? qMax(1, int(1000.0 / options.fps)) : 5);
    connect(m_streamTimer, &QTimer::timeout, this, [this] {
        if (m_options.fps > 0.0)
            streamTick();
        else
            fillFlatOut();
    });
}

CameraSession::~CameraSession() = default;

void CameraSession::logCommand(const QString &text)
{
    m_log.write(m_connection, text);
}

// The interval was set in the constructor: 30 fps gives int(33.3) = 33 ms, and above 1000 fps it
// stays at 1 ms.
void CameraSession::startStreaming()
{
    m_streaming = true;
    m_streamTimer->start();
}

void CameraSession::stopStreaming()
{
    m_streaming = false;
    m_streamTimer->stop();
}

QByteArray CameraSession::y16Pixels() const
{
    const int count = m_options.width * m_options.height;
    QByteArray pixels(count * 2, Qt::Uninitialized);
    auto *out = reinterpret_cast<uchar *>(pixels.data());
    const QRect &spot = m_options.hotSpot;
    for (int i = 0; i < count; ++i) {
        const bool hot = spot.contains(i % m_options.width, i / m_options.width);
        // The hot spot wins over the background, and the background over the ramp. The ramp wraps
        // at 16 bits: pixel 65535 of frame 1 holds 0.
        const quint16 value = hot       ? m_options.hotSpotCounts
            : m_options.background >= 0 ? quint16(m_options.background)
                                        : quint16(i + m_frameIndex);
        // Low byte first, so 0x1234 is stored as 34 12.
        out[2 * i] = uchar(value & 0xff);
        out[2 * i + 1] = uchar(value >> 8);
    }
    return pixels;
}

QByteArray CameraSession::y8Pixels() const
{
    const int count = m_options.width * m_options.height;
    QByteArray pixels(count, Qt::Uninitialized);
    const QRect &spot = m_options.hotSpot;
    // The preview shows the hot spot at full brightness over the moving ramp.
    for (int i = 0; i < count; ++i)
        pixels[i]
            = spot.contains(i % m_options.width, i / m_options.width) ? char(0xff) : char((i + m_frameIndex) & 0xff);
    return pixels;
}

void CameraSession::readAll()
{
    // Bytes are appended because TCP may split a command over several reads; what the role leaves
    // in the buffer is still there next time.
    m_received += m_socket->readAll();
    receive(m_received);
}

// Does nothing at a fixed frame rate, where the timer alone sets the pace. The loop tests its
// conditions again before each tick, since a tick can change them.
void CameraSession::fillFlatOut()
{
    if (!m_streaming || m_options.fps > 0.0)
        return;
    // A closed socket takes no bytes, so its backlog would never grow.
    while (m_streaming && m_socket->state() == QAbstractSocket::ConnectedState && m_stream->isStreaming()
           && m_stream->backlog() < kFlatOutBacklog)
        streamTick();
}
