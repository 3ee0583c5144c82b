/*
 * Runs an RTSP session over TCP and receives its video as RTP over UDP. connectToServer sends
 * OPTIONS, DESCRIBE and SETUP in turn and waits for each answer in a nested event loop, then sends
 * PLAY without waiting. Datagrams pass from readPendingDatagrams through the depacketizer to the
 * decoder, whose pictures leave as signals. The flags m_waiting, m_answered and m_aborted tie the
 * nested loop to the answers, the timer and a disconnect that arrives meanwhile.
 */
#include "device/rtspclient2.h"

#include "device/devicelog.h"
#include "device/nalunitdecoder.h"

#include <QElapsedTimer>
#include <QNetworkProxy>
#include <QTcpSocket>
#include <QUdpSocket>

#include <cstdlib>

namespace {

qint64 monotonicMs()
{
    // Counts from the first call, so only differences between readings mean anything; changes to
    // the system time do not disturb them.
    static const QElapsedTimer clock = [] {
        QElapsedTimer started;
        started.start();
        return started;
    }();
    return clock.elapsed();
}

// The no-data tip fires once this many whole seconds passed without a datagram.
constexpr qint64 kNoDataSeconds = 7;

} // namespace

RtspClient2::RtspClient2(int outputMode, QObject *parent)
    : RtspClient2(outputMode, Timing(), parent)
{ }

RtspClient2::RtspClient2(int outputMode, const Timing &timing, QObject *parent)
    : QObject(parent)
    , m_timing(timing)
    , m_outputMode(outputMode)
    , m_depacketizer([this](const QByteArray &unit) { decodeFrame(unit); })
    , m_clock(monotonicMs)
{
    m_answerTimer.setSingleShot(true);
    m_answerTimer.setInterval(m_timing.answerTimeoutMs);
    m_keepAliveTimer.setInterval(m_timing.tickIntervalMs);
    connect(&m_answerTimer, &QTimer::timeout, this, [this] {
        // A time-out is recorded as status 500, so connectToServer handles it like a refusal by
        // the server.
        m_statusCode = 500;
        m_answered = true;
        m_answerLoop.quit();
    });
    // Within one thread this connection is direct: endWait has set m_answered by the time the emit
    // in parseBufferedAnswers returns, and the loop condition there relies on that.
    connect(this, &RtspClient2::serverResponse, this, &RtspClient2::endWait);
    connect(&m_keepAliveTimer, &QTimer::timeout, this, &RtspClient2::toSendOptionKeepLive);
}

RtspClient2::~RtspClient2()
{
    disconnectFromServer();
}

void RtspClient2::setClock(Clock clock)
{
    m_clock = std::move(clock);
}

bool RtspClient2::connectToServer(const QString &host, quint16 port, const QString &url)
{
    // The nested event loop lets other slots run, so a second call can arrive while the first is
    // still waiting. It is turned away before it touches the first one's socket.
    if (m_waiting) {
        qCDebug(lcDevice) << "rtsp connect refused: a request is waiting for its answer";
        return false;
    }
    disconnectFromServer();
    m_aborted = false;
    // Starting value, counted in ticks of the keep-alive timer.
    m_session.sessionTimeout = 50;
    m_tcpSocket = new QTcpSocket(this);
    m_tcpSocket->connectToHost(host, port);
    if (!m_tcpSocket->waitForConnected(m_timing.connectTimeoutMs)) {
        m_tcpSocket->abort();
        // The second attempt goes without a proxy, in case the configured one was the obstacle.
        // Both attempts block the calling thread, for up to two connect time-outs together.
        m_tcpSocket->setProxy(QNetworkProxy::NoProxy);
        m_tcpSocket->connectToHost(host, port);
        if (!m_tcpSocket->waitForConnected(m_timing.connectTimeoutMs)) {
            qCDebug(lcDevice) << "err" << m_tcpSocket->errorString();
            m_tcpSocket->deleteLater();
            m_tcpSocket = nullptr;
            return false;
        }
    }
    m_requestUrl = url.isEmpty() ? QStringLiteral("rtsp://%1:%2").arg(host).arg(port) : url;
    m_serverAddress = m_tcpSocket->peerAddress();
    // The client's UDP ports are later bound to this address, the one that reaches the server.
    m_localAddress = m_tcpSocket->localAddress().toString();
    connect(m_tcpSocket, &QTcpSocket::readyRead, this, &RtspClient2::delRevDataSlot);

    // Requests raise the number before they are written, so OPTIONS goes out with 1.
    m_cseq = 0;
    m_session.supportedMethods.fill(false);
    // OPTIONS has to pass the support check before the server has listed anything.
    m_session.supportedMethods[std::size_t(RtspMethod::OPTIONS)] = true;
    sendOptions();
    if (!awaitAnswer())
        return false;
    if (m_statusCode != 200) {
        qCDebug(lcDevice) << "rtsp服务器异常1";
        return false;
    }
    sendDescribe();
    if (!awaitAnswer())
        return false;
    if (m_statusCode != 200 && m_session.tracks.isEmpty()) {
        qCDebug(lcDevice) << "rtsp服务器异常2";
        return false;
    }
    // Marks the port as unknown, so a value left from an earlier session cannot lead to a receiver
    // being created.
    m_session.serverRtpPort = -1;
    sendSetup();
    if (!awaitAnswer())
        return false;
    if (m_statusCode != 200 || m_session.tracks.isEmpty()) {
        qCDebug(lcDevice) << "rtsp服务器异常3";
        return false;
    }

    const RtspTrack first = m_session.tracks.first();
    m_depacketizer.reset();
    m_depacketizer.setH265(first.isH265);
    if (first.transport == 1 && m_session.serverRtpPort != -1 && m_rtpProbe)
        createReceiver();
    // Has no effect once createReceiver has taken the socket over; otherwise it gives the port
    // back.
    m_rtpProbe.reset();
    if (!initDecoder(first.isH265))
        return false;
    // The answer is not awaited: m_playing turns true later, when delRevDataSlot reads it. A true
    // result therefore does not mean that the server has accepted PLAY.
    sendPlay();
    m_keepAliveTimer.start();
    m_keepAliveTicks = 0;
    // The no-data time is measured from here until the first datagram arrives.
    m_lastDataMs = m_clock();
    return true;
}

void RtspClient2::disconnectFromServer()
{
    // Called from inside the nested loop, this makes the suspended connectToServer return false as
    // soon as control gets back to awaitAnswer.
    if (m_waiting) {
        m_aborted = true;
        m_answerTimer.stop();
        m_answerLoop.quit();
    }
    m_keepAliveTimer.stop();
    if (m_playing) {
        // Has to come while the TCP socket still exists, since the request is written to it.
        sendTeardown();
        m_playing = false;
    }
    m_session.tracks.clear();
    if (m_udpSocket) {
        // Cutting the signals first keeps the slots from running during the close; deleteLater
        // allows for a call that comes from one of the socket's own signals.
        m_udpSocket->disconnect(this);
        m_udpSocket->close();
        m_udpSocket->deleteLater();
        m_udpSocket = nullptr;
    }
    m_rtpProbe.reset();
    freeDecoder();
    m_depacketizer.reset();
    if (m_tcpSocket) {
        m_tcpSocket->disconnect(this);
        m_tcpSocket->disconnectFromHost();
        m_tcpSocket->deleteLater();
        m_tcpSocket = nullptr;
    }
    m_answers.clear();
}

bool RtspClient2::awaitAnswer()
{
    m_answered = false;
    m_waiting = true;
    // An answer may have come in the same read as an earlier one.
    parseBufferedAnswers();
    // A quit issued before exec is lost, so the loop is entered only if neither an answer nor an
    // abort has come yet.
    if (!m_answered && !m_aborted) {
        m_answerTimer.start(m_timing.answerTimeoutMs);
        m_answerLoop.exec();
    }
    m_answerTimer.stop();
    m_waiting = false;
    // True also after a time-out or a bad answer; callers must check m_statusCode too.
    return !m_aborted;
}

void RtspClient2::endWait(bool success)
{
    if (!success)
        m_statusCode = 500;
    m_answerTimer.stop();
    m_answered = true;
    m_answerLoop.quit();
}

void RtspClient2::delRevDataSlot()
{
    if (!m_tcpSocket)
        return;
    const QByteArray bytes = m_tcpSocket->readAll();
    // The socket is read even while playing, so that answers to keep-alive requests do not pile
    // up; their bytes are dropped.
    if (m_playing)
        return;
    m_answers.append(bytes);
    parseBufferedAnswers();
}

void RtspClient2::parseBufferedAnswers()
{
    QByteArray answer;
    // An answer that ended the open wait leaves later ones for the requests that follow.
    while (!m_playing && !(m_waiting && m_answered)) {
        const RtspAnswerAssembler::Take taken = m_answers.take(answer);
        if (taken == RtspAnswerAssembler::Take::NeedMore)
            return;
        if (taken == RtspAnswerAssembler::Take::Bad) {
            emit serverResponse(false);
            // Assembly stops here, whereas an answer that is complete but invalid is skipped and
            // the next one is tried.
            return;
        }
        const RtspAnswerResult result = parseRtspAnswer(answer, m_session);
        if (!result.valid) {
            emit serverResponse(false);
            continue;
        }
        m_statusCode = result.status;
        // An answer to another request counts as a failure: CSeq 2 arriving while 3 is current
        // ends the wait with status 500.
        if (result.cseq != m_cseq) {
            emit serverResponse(false);
            continue;
        }
        // Ends the loop as well; from now on delRevDataSlot discards what it reads.
        if (m_lastMethod == RtspMethod::PLAY)
            m_playing = true;
        emit serverResponse(true);
    }
    if (m_playing)
        m_answers.clear();
}

bool RtspClient2::sendRequest(RtspMethod method, const char *unsupportedLog, const std::function<QByteArray()> &text)
{
    if (!m_tcpSocket)
        return false;
    if (!m_session.supports(method)) {
        qCDebug(lcDevice) << unsupportedLog;
        return false;
    }
    // The number is raised before text() runs, which is why the request is passed as a callback:
    // it is then built with the new CSeq. A refused request leaves the number unchanged.
    ++m_cseq;
    m_lastMethod = method;
    m_tcpSocket->write(text());
    return true;
}

void RtspClient2::sendOptions()
{
    sendRequest(RtspMethod::OPTIONS, "", [this] { return rtspOptionsRequest(m_requestUrl, m_cseq); });
}

void RtspClient2::sendDescribe()
{
    sendRequest(RtspMethod::DESCRIBE, "rtsp server not support DESCRIBE",
                [this] { return rtspDescribeRequest(m_requestUrl, m_cseq); });
}

void RtspClient2::sendSetup()
{
    if (!m_tcpSocket)
        return;
    if (!m_session.supports(RtspMethod::SETUP)) {
        qCDebug(lcDevice) << "rtsp server not support SETUP";
        return;
    }
    if (m_session.tracks.isEmpty())
        return;
    // Done by hand instead of through sendRequest, because the control URL and the client ports
    // must be worked out before the text can be built.
    ++m_cseq;
    m_lastMethod = RtspMethod::SETUP;
    QString control;
    for (const RtspTrack &track : qAsConst(m_session.tracks)) {
        if (track.kind == 0) {
            control = track.control;
            break;
        }
    }
    if (control.isEmpty()) {
        qCDebug(lcDevice) << "streamIdStr is empty";
        return;
    }
    m_setupUrl = rtspSetupUrl(m_session.contentBase, m_requestUrl, control);
    // Any transport other than 1 is requested over the TCP connection and needs no client ports.
    if (m_session.tracks.first().transport != 1) {
        m_tcpSocket->write(rtspSetupTcpRequest(m_setupUrl, m_cseq));
        return;
    }
    if (!chooseClientPorts()) {
        qCDebug(lcDevice) << "no free client port";
        return;
    }
    m_tcpSocket->write(rtspSetupUdpRequest(m_setupUrl, m_cseq, m_clientRtpPort, m_clientRtcpPort));
}

void RtspClient2::sendPlay()
{
    sendRequest(RtspMethod::PLAY, "rtsp server not support PLAY",
                [this] { return rtspPlayRequest(m_setupUrl, m_cseq, m_session.sessionId); });
}

void RtspClient2::sendGetParameter()
{
    sendRequest(RtspMethod::GET_PARAMETER, "rtsp server not support GET_PARAMETER",
                [this] { return rtspGetParameterRequest(m_requestUrl, m_cseq, m_session.sessionId); });
}

void RtspClient2::sendTeardown()
{
    qCDebug(lcDevice) << "sendTeardown" << m_setupUrl;
    // Flushed at once because disconnectFromServer closes the socket soon after.
    if (sendRequest(RtspMethod::TEARDOWN, "rtsp server not support TEARDOWN",
                    [this] { return rtspTeardownRequest(m_setupUrl, m_cseq, m_session.sessionId); }))
        m_tcpSocket->flush();
}

bool RtspClient2::chooseClientPorts()
{
    m_rtpProbe.reset();
    const QHostAddress local(m_localAddress);
    // Tries every second port and keeps the first one that binds, so nobody else can take it
    // before createReceiver. If 50000 is the base and is busy, 50002 comes next.
    for (int port = m_timing.baseClientPort; port <= 65534 && !m_rtpProbe; port += 2) {
        auto socket = std::make_unique<QUdpSocket>();
        if (socket->bind(local, quint16(port), QAbstractSocket::DontShareAddress)) {
            m_rtpProbe = std::move(socket);
            m_clientRtpPort = port;
        }
    }
    if (!m_rtpProbe)
        return false;
    // The search starts just above the RTP port: after 50002 it tries 50003, then 50005. This
    // probe closes on leaving the block, so the number is tested but not held.
    for (int port = m_clientRtpPort + 1; port <= 65535; port += 2) {
        QUdpSocket probe;
        if (probe.bind(local, quint16(port), QAbstractSocket::DontShareAddress)) {
            m_clientRtcpPort = port;
            return true;
        }
    }
    m_rtpProbe.reset();
    return false;
}

void RtspClient2::createReceiver()
{
    // Ownership moves from the unique_ptr to this object as QObject parent, so later resets of
    // m_rtpProbe leave the receiver alone.
    m_udpSocket = m_rtpProbe.release();
    m_udpSocket->setParent(this);
    qCDebug(lcDevice) << "rtpClientUdpPort" << m_clientRtpPort;
    qCDebug(lcDevice) << "rtcpClientUdpPort" << m_clientRtcpPort;
    connect(m_udpSocket, &QUdpSocket::readyRead, this, &RtspClient2::readPendingDatagrams);
}

void RtspClient2::toSendOptionKeepLive()
{
    if (!m_playing)
        return;
    // With a sessionTimeout of 50 and a tick of 1000 ms, a keep-alive request goes out every 50
    // seconds.
    if (++m_keepAliveTicks >= m_session.sessionTimeout) {
        if (m_session.supports(RtspMethod::GET_PARAMETER))
            sendGetParameter();
        else
            sendOptions();
        m_keepAliveTicks = 0;
    }
    const qint64 now = m_clock();
    // The division drops the fraction: 7999 ms gives 7 and stays quiet, 8000 ms gives 8 and fires.
    if (std::llabs(now - m_lastDataMs) / 1000 > kNoDataSeconds) {
        // Restarting the measurement spaces the tips out; otherwise each further tick would emit
        // one.
        m_lastDataMs = now;
        emit sendNoDataTip();
    }
}

void RtspClient2::readPendingDatagrams()
{
    if (!m_udpSocket)
        return;
    while (m_udpSocket->hasPendingDatagrams()) {
        const qint64 size = m_udpSocket->pendingDatagramSize();
        m_datagram.resize(int(qMax<qint64>(size, 0)));
        QHostAddress sender;
        quint16 senderPort = 0;
        const qint64 read = m_udpSocket->readDatagram(m_datagram.data(), m_datagram.size(), &sender, &senderPort);
        if (read < 0)
            return;
        // Only the server's RTP port may feed the decoder.
        if (senderPort != m_session.serverRtpPort
            || !sender.isEqual(m_serverAddress, QHostAddress::ConvertV4MappedToIPv4))
            continue;
        // Set after the sender check, so datagrams from elsewhere do not hold back the no-data
        // tip.
        m_lastDataMs = m_clock();
        m_depacketizer.push(m_datagram.constData(), int(read));
    }
}

bool RtspClient2::initDecoder(bool isH265)
{
    // The decoder object and its sinks are made once and reused by later sessions; init replaces
    // the codec inside. Mode 0 gives luma through sendY8data, other modes give images through
    // toShowImg.
    if (!m_decoder) {
        const auto output = m_outputMode == 0 ? NalUnitDecoder::Output::Luma : NalUnitDecoder::Output::Rgb;
        m_decoder = std::make_unique<NalUnitDecoder>(
            output, [this](const QByteArray &y8, int, int) { emit sendY8data(y8, y8.size()); },
            [this](const QImage &image) { emit toShowImg(image); });
    }
    return m_decoder->init(isH265);
}

void RtspClient2::freeDecoder()
{
    // Frees the codec but keeps the object, which then ignores bytes until the next init.
    if (m_decoder)
        m_decoder->release();
}

void RtspClient2::decodeFrame(const QByteArray &bytes)
{
    if (m_decoder)
        m_decoder->decode(bytes);
}
