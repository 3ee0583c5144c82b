#pragma once

// The RTSP 1.0 client of a camera's infrared video: OPTIONS, DESCRIBE, SETUP and PLAY on the
// control connection, keep-alive requests, the no-data tip and TEARDOWN; then the RTP receiver on
// UDP, depacketised and decoded into luma frames (output mode 0) or RGB images.
//
// Lives on the thread that creates it (the GUI thread); sockets, timers, the nested answer loop
// and the decoder all run there. A request waits for its answer in a nested event loop of at most
// answerTimeoutMs; while it waits, disconnectFromServer ends the wait (the pending
// connectToServer returns false) and a second connectToServer is refused.
//
// Only RTP over UDP yields frames: for a TCP-interleaved transport SETUP is sent in its TCP form,
// but the interleaved data on the control connection is never read.

#include "device/rtpdepacketizer.h"
#include "device/rtspprotocol.h"

#include <QByteArray>
#include <QEventLoop>
#include <QHostAddress>
#include <QImage>
#include <QObject>
#include <QString>
#include <QTimer>

#include <functional>
#include <memory>

class NalUnitDecoder;
class QTcpSocket;
class QUdpSocket;

class RtspClient2 final : public QObject {
    Q_OBJECT
public:
    struct Timing {
        int connectTimeoutMs = 1000;
        int answerTimeoutMs = 2000;
        int tickIntervalMs = 1000;
        // The first client RTP port tried; then every second port above it.
        quint16 baseClientPort = 8780;
    };
    // Milliseconds of a monotonic clock.
    using Clock = std::function<qint64()>;

    RtspClient2(int outputMode, QObject *parent = nullptr);
    RtspClient2(int outputMode, const Timing &timing, QObject *parent = nullptr);
    ~RtspClient2() override;

    // Opens the session up to a sent PLAY; false when a step fails. Blocks in nested event loops.
    bool connectToServer(const QString &host, quint16 port, const QString &url);
    void disconnectFromServer();

    bool initDecoder(bool isH265);
    void freeDecoder();
    void decodeFrame(const QByteArray &bytes);

    // Replaces the monotonic clock of the no-data check.
    void setClock(Clock clock);

    bool isPlaying() const { return m_playing; }
    int statusCode() const { return m_statusCode; }
    const RtspSessionState &session() const { return m_session; }
    QString setupUrl() const { return m_setupUrl; }
    int clientRtpPort() const { return m_clientRtpPort; }
    int clientRtcpPort() const { return m_clientRtcpPort; }
    bool hasRtpReceiver() const { return m_udpSocket != nullptr; }

signals:
    void serverResponse(bool success);
    void sendNoDataTip();
    void sendY8data(QByteArray y8, int size);
    void toShowImg(QImage img);

public slots:
    void delRevDataSlot();
    void readPendingDatagrams();
    void toSendOptionKeepLive();

private:
    void sendOptions();
    void sendDescribe();
    void sendSetup();
    void sendPlay();
    void sendGetParameter();
    void sendTeardown();
    // Takes the next sequence number when the method is supported and writes the request.
    bool sendRequest(RtspMethod method, const char *unsupportedLog, const std::function<QByteArray()> &text);
    // Waits for the answer; false when the wait was ended by disconnectFromServer.
    bool awaitAnswer();
    void parseBufferedAnswers();
    void endWait(bool success);
    // Binds the client RTP port (kept as the receiver) and probes the RTCP port above it.
    bool chooseClientPorts();
    void createReceiver();

    Timing m_timing;
    int m_outputMode;
    QEventLoop m_answerLoop;
    QTimer m_answerTimer;
    QTimer m_keepAliveTimer;
    QTcpSocket *m_tcpSocket = nullptr;
    QHostAddress m_serverAddress;
    QString m_requestUrl;
    QString m_localAddress;
    qint64 m_cseq = 0;
    RtspMethod m_lastMethod = RtspMethod::OPTIONS;
    bool m_playing = false;
    int m_statusCode = 500;
    RtspSessionState m_session;
    QString m_setupUrl;
    int m_keepAliveTicks = 0;
    int m_clientRtpPort = 0;
    int m_clientRtcpPort = 0;
    RtspAnswerAssembler m_answers;
    // A wait is open; it was answered; disconnectFromServer ended it.
    bool m_waiting = false;
    bool m_answered = false;
    bool m_aborted = false;
    // The RTP port bound while choosing the ports; it becomes the receiver.
    std::unique_ptr<QUdpSocket> m_rtpProbe;
    QUdpSocket *m_udpSocket = nullptr;
    RtpDepacketizer m_depacketizer;
    std::unique_ptr<NalUnitDecoder> m_decoder;
    QByteArray m_datagram;
    Clock m_clock;
    qint64 m_lastDataMs = 0;
};
