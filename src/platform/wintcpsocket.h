#pragma once

// The TCP transport of the camera control link, on POSIX sockets. The object lives on the GUI
// thread, which connects, sends, peeks and asks for the stop; run() is the receive loop on the
// object's own thread and emits its three signals there (queued to receivers on other threads).

#include <QByteArray>
#include <QString>
#include <QThread>

#include <atomic>

class WinTcpSocket final : public QThread {
    Q_OBJECT
public:
    // Bytes of emitted but not yet parsed chunks above which whole chunks are dropped.
    static constexpr qint64 kMaxUnparsedBytes = 8 * 1024 * 1024;
    static constexpr int kReceiveBufferSize = 4 * 1024 * 1024;
    // Empty 10 ms polls after which sendNoDataTip is emitted (about 7 s of silence).
    static constexpr int kIdleRoundsPerTip = 701;

    explicit WinTcpSocket(QObject *parent = nullptr);
    // Stops and waits for a loop that still runs, then closes the socket.
    ~WinTcpSocket() override;

    // Connects to an IPv4 literal, waiting at most 3 s. Call once, before start().
    bool connectToHost(const QString &ip, int port);
    // Asks the loop to stop (it then emits disConnect(isHasErr)) and shuts the send direction down.
    void disconnectForHost(bool isHasErr);
    bool peekAlive() const;
    // Sends all bytes; a partial send waits for writability for at most 1 s in all.
    bool sendData(const QByteArray &data);

    // The local IPv4 address of the connection, empty until connected.
    QString localAddress() const { return m_localAddress; }
    // The receiver has parsed `bytes` bytes of emitted chunks; frees that much of the budget.
    void releaseReceivedBytes(qint64 bytes);

signals:
    // A copy of exactly the bytes of one receive.
    void readyRead(const QByteArray &data);
    // Once, when the loop ends: the stop's flag on request, true on peer close or receive error.
    void disConnect(bool isHasErr);
    void sendNoDataTip();

protected:
    void run() override;

private:
    void closeHandle();
    void receiveLoop();
    void endLoop(bool isHasErr);

    // Owned descriptor: closed by a failed connect or the destructor only, so that a send on the
    // GUI thread never reaches a reused descriptor.
    int m_socketHandle = -1;
    // The connection counts as open for sends, peeks and the loop.
    std::atomic<bool> m_open { false };
    std::atomic<bool> m_loopEnded { false }; // set by the receive thread as its last step
    QString m_localAddress;
    std::atomic<bool> m_stopRequested { false };
    std::atomic<bool> m_stopWithError { false };
    std::atomic<qint64> m_unparsedBytes { 0 };
    qint64 m_idleRounds = 0;
};
