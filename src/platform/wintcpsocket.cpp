/*
 * Carries a TCP stream between two threads: the owner connects, sends and asks for the stop, while
 * the thread started afterwards receives and emits what arrives. The two share the descriptor and
 * a few atomics. Neither a stop request nor the end of the loop closes the descriptor; that waits
 * for the destructor, after the thread has been joined. Received bytes count against a budget
 * until the receiver hands them back through releaseReceivedBytes, which bounds the memory held by
 * queued chunks.
 */
#include "platform/wintcpsocket.h"

#include "platform/platformlog.h"

#include <QElapsedTimer>

#include <arpa/inet.h>
#include <cerrno>
#include <netinet/in.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <vector>

namespace {

constexpr int kConnectTimeoutMs = 3000;
constexpr int kIdlePollMs = 10;
constexpr int kSendWaitMs = 1000;

// poll() on one descriptor, restarted after signals within the same total time.
int pollOne(int fd, short events, int timeoutMs)
{
    QElapsedTimer clock;
    clock.start();
    for (;;) {
        pollfd entry { fd, events, 0 };
        // With a 3000 ms timeout and a signal after 1200 ms, the next poll waits 1800 ms. The
        // floor of 0 matters because a negative timeout makes poll wait without limit.
        const int remaining = qMax(0, timeoutMs - int(clock.elapsed()));
        const int result = ::poll(&entry, 1, remaining);
        if (result >= 0 || errno != EINTR)
            return result;
    }
}

} // namespace

WinTcpSocket::WinTcpSocket(QObject *parent)
    : QThread(parent)
{ }

WinTcpSocket::~WinTcpSocket()
{
    // Stopping by destruction is not an error, so a loop that still runs ends with
    // disConnect(false). The join must finish before the descriptor is closed, as the loop polls
    // and reads it.
    m_stopWithError = false;
    if (isRunning()) {
        m_stopRequested = true;
        wait();
    }
    // Pairs with the loop's release: its last use of the socket comes before the close.
    m_loopEnded.load(std::memory_order_acquire);
    closeHandle();
}

bool WinTcpSocket::connectToHost(const QString &ip, int port)
{
    m_stopWithError = false;
    sockaddr_in address {};
    address.sin_family = AF_INET;
    // An out-of-range port wraps in this cast, 65536 to 0, but the check below refuses it before
    // the address is used.
    address.sin_port = htons(quint16(port));
    // A malformed address fails here instead of dialling what inet_addr would make of it.
    if (port < 0 || port > 65535 || ::inet_pton(AF_INET, ip.toUtf8().constData(), &address.sin_addr) != 1) {
        qCDebug(lcPlatform) << "Invalid address:" << ip << port;
        return false;
    }

    m_socketHandle = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, IPPROTO_TCP);
    if (m_socketHandle < 0) {
        qCDebug(lcPlatform, "socket failed with error: %ld\n", long(errno));
        return false;
    }
    // In non-blocking mode connect returns at once with EINPROGRESS, so the wait is bounded by
    // pollOne and not by the system's own, much longer, connect timeout.
    int nonBlocking = 1;
    if (::ioctl(m_socketHandle, FIONBIO, &nonBlocking) != 0) {
        qCDebug(lcPlatform).nospace() << "ioctlsocket failed: " << errno;
        closeHandle();
        return false;
    }
    if (::connect(m_socketHandle, reinterpret_cast<const sockaddr *>(&address), sizeof(address)) != 0
        && errno != EINPROGRESS) {
        qCDebug(lcPlatform, "Connect error. Error Code: %d\n", errno);
        closeHandle();
        return false;
    }

    const int ready = pollOne(m_socketHandle, POLLOUT, kConnectTimeoutMs);
    if (ready < 0) {
        qCDebug(lcPlatform).nospace() << "select failed: " << errno;
        closeHandle();
        return false;
    }
    if (ready == 0) {
        qCDebug(lcPlatform) << "Connection timed out.";
        closeHandle();
        return false;
    }
    // Writability only says that the attempt has finished; a refused connection makes the socket
    // writable too. SO_ERROR tells the two apart, 0 meaning connected.
    int pendingError = 0;
    socklen_t size = sizeof(pendingError);
    if (::getsockopt(m_socketHandle, SOL_SOCKET, SO_ERROR, &pendingError, &size) != 0) {
        qCDebug(lcPlatform).nospace() << "getsockopt failed: " << errno;
        closeHandle();
        return false;
    }
    if (pendingError != 0) {
        qCDebug(lcPlatform).nospace() << "Connection failed: " << pendingError;
        closeHandle();
        return false;
    }

    m_localAddress.clear();
    sockaddr_in local {};
    socklen_t localSize = sizeof(local);
    char text[22] = {};
    // A failure here leaves the local address empty but does not fail the connection.
    if (::getsockname(m_socketHandle, reinterpret_cast<sockaddr *>(&local), &localSize) == 0
        && ::inet_ntop(AF_INET, &local.sin_addr, text, sizeof(text)))
        m_localAddress = QString::fromLatin1(text);
    m_idleRounds = 0;
    // Set only once the connection is established: sendData and peekAlive refuse until then, and a
    // loop started earlier would end at once without a signal.
    m_open = true;
    return true;
}

void WinTcpSocket::disconnectForHost(bool isHasErr)
{
    if (!m_open) {
        qCDebug(lcPlatform) << "disconnectForHost connectSocket == INVALID_SOCKET";
        return;
    }
    // The flag first, so that the loop passes the value that belongs to this request.
    m_stopWithError = isHasErr;
    // The loop checks this before each poll of at most 10 ms, so it notices an idle stop quickly.
    // The descriptor stays open because the loop may be polling or reading it at this moment.
    m_stopRequested = true;
    qCDebug(lcPlatform) << "disconnectForHost" << isHasErr;
    ::shutdown(m_socketHandle, SHUT_WR);
}

bool WinTcpSocket::peekAlive() const
{
    // A link asked to stop is down, whatever the peer has still sent or not yet closed.
    if (!m_open || m_stopRequested)
        return false;
    // Peeking leaves the byte in the socket, so the receive loop still gets it. A result of 0
    // means the peer has closed its side.
    char byte = 0;
    const ssize_t result = ::recv(m_socketHandle, &byte, 1, MSG_PEEK | MSG_DONTWAIT);
    if (result > 0)
        return true;
    if (result == 0)
        return false;
    // Having no data yet (EAGAIN) also ends up here and counts as alive; only these three errors
    // mean that the link is gone.
    return errno != ECONNABORTED && errno != ECONNRESET && errno != ENOTCONN;
}

bool WinTcpSocket::sendData(const QByteArray &data)
{
    if (!m_open)
        return false;
    const char *next = data.constData();
    qint64 remaining = data.size();
    QElapsedTimer clock;
    clock.start();
    while (remaining > 0) {
        const ssize_t sent = ::send(m_socketHandle, next, size_t(remaining), MSG_NOSIGNAL | MSG_DONTWAIT);
        if (sent > 0) {
            next += sent;
            remaining -= sent;
            continue;
        }
        if (sent < 0 && errno == EINTR)
            continue;
        if (sent < 0 && errno != EAGAIN && errno != EWOULDBLOCK)
            return false;
        // The clock covers the whole call and is not restarted by progress: if the socket fills
        // after 400 ms, 600 ms of waiting are left. After 1 s the next full socket fails the call,
        // with part of the data possibly already sent.
        const int waitMs = kSendWaitMs - int(clock.elapsed());
        if (waitMs <= 0 || pollOne(m_socketHandle, POLLOUT, waitMs) <= 0) {
            qCDebug(lcPlatform) << "send stalled," << remaining << "bytes not sent";
            return false;
        }
    }
    return true;
}

void WinTcpSocket::releaseReceivedBytes(qint64 bytes)
{
    // Balances the addition in receiveLoop. Bytes that are never handed back shrink the budget for
    // the rest of the object's life.
    m_unparsedBytes -= bytes;
}

void WinTcpSocket::run()
{
    receiveLoop();
    m_loopEnded.store(true, std::memory_order_release);
}

void WinTcpSocket::receiveLoop()
{
    // Used only by this loop; one per object, allocated once per connection.
    std::vector<char> receiveBuffer(kReceiveBufferSize);
    bool droppingReported = false;
    while (m_open) {
        if (m_stopRequested) {
            emit disConnect(m_stopWithError);
            return;
        }
        const int ready = pollOne(m_socketHandle, POLLIN, kIdlePollMs);
        if (ready == 0) {
            // The first 700 empty polls in a row pass silently, the 701st emits the tip and the
            // count starts again, so lasting silence repeats the tip about every 7 s.
            if (++m_idleRounds >= kIdleRoundsPerTip) {
                m_idleRounds = 0;
                emit sendNoDataTip();
            }
            continue;
        }
        // A failed poll is handled like a failed receive; errno still holds the poll's error for
        // the checks below.
        const ssize_t received
            = ready < 0 ? -1 : ::recv(m_socketHandle, receiveBuffer.data(), receiveBuffer.size(), MSG_DONTWAIT);
        if (received < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR))
            continue;
        if (received < 0) {
            qCDebug(lcPlatform, "recv failed with error: %d\n", errno);
            endLoop(true);
            return;
        }
        if (received == 0) {
            m_idleRounds = 0;
            endLoop(true);
            return;
        }
        m_idleRounds = 0;
        // While the receiver is blocked the queued copies would pile up without bound: above the
        // budget whole chunks are dropped and the parser resynchronises on the next marker.
        if (m_unparsedBytes + received > kMaxUnparsedBytes) {
            // With 6 MiB unparsed, a 3 MiB chunk is dropped because 9 exceeds 8, while a 2 MiB
            // chunk makes exactly 8 and passes. The flag limits the message to one per run of
            // drops.
            if (!droppingReported)
                qCDebug(lcPlatform) << "receiver busy, dropping received chunks";
            droppingReported = true;
            continue;
        }
        droppingReported = false;
        // Counted before the emit, since a receiver on another thread may release the bytes
        // straight away. The chunk is a deep copy because the buffer is overwritten by the next
        // receive.
        m_unparsedBytes += received;
        emit readyRead(QByteArray(receiveBuffer.data(), int(received)));
    }
}

void WinTcpSocket::closeHandle()
{
    // Can be called repeatedly: the handle becomes -1 after the close, so a second call closes
    // nothing.
    m_open = false;
    if (m_socketHandle >= 0)
        ::close(m_socketHandle);
    m_socketHandle = -1;
}

void WinTcpSocket::endLoop(bool isHasErr)
{
    // Cleared before the signal, so whoever handles disConnect already finds sends and peeks
    // refused. If a stop with false was requested and the peer then closes, the signal carries
    // false although the loop passed true.
    m_open = false;
    // A stop asked for meanwhile (its shutdown may be what closed the peer) keeps its own flag.
    emit disConnect(m_stopRequested ? bool(m_stopWithError) : isHasErr);
}
