#pragma once

// The RTSP 1.0 control protocol of the cameras' infrared stream as pure functions: the request
// texts, the assembly of whole answers from the bytes of the control connection and the answer
// parser that updates the session state. Owns no socket; any thread.

#include <QByteArray>
#include <QString>
#include <QVector>

#include <array>

enum class RtspMethod { OPTIONS = 0, DESCRIBE = 1, SETUP = 2, TEARDOWN = 3, PLAY = 4, PAUSE = 5, GET_PARAMETER = 6 };
constexpr int kRtspMethodCount = 7;

// One media description of the session description.
struct RtspTrack {
    // 0 video, 1 audio.
    int kind = 0;
    // 1 for RTP over UDP ("RTP/AVP"), 0 for anything else.
    int transport = 0;
    bool isH265 = false;
    QString control;
};

// What the answers of one session have told the client so far.
struct RtspSessionState {
    std::array<bool, kRtspMethodCount> supportedMethods {};
    QString contentBase;
    QVector<RtspTrack> tracks;
    QString sessionId;
    // Seconds between keep-alive requests.
    int sessionTimeout = 50;
    // -1 until an answer names a server port.
    int serverRtpPort = -1;
    int serverRtcpPort = -1;

    bool supports(RtspMethod method) const { return supportedMethods[std::size_t(method)]; }
};

// The result of one answer: valid when its status line is "RTSP/1.0" with exactly three tokens;
// cseq is -1 without a "CSeq" header.
struct RtspAnswerResult {
    bool valid = false;
    int status = 0;
    qint64 cseq = -1;
};

// Parses one whole answer into state. Header names are matched by their start ignoring case;
// once "Content-Type" announces SDP every later line is an SDP line.
RtspAnswerResult parseRtspAnswer(const QByteArray &answer, RtspSessionState &state);

// The request texts; %1 the URL, CSeq decimal.
QByteArray rtspOptionsRequest(const QString &url, qint64 cseq);
QByteArray rtspDescribeRequest(const QString &url, qint64 cseq);
QByteArray rtspSetupUdpRequest(const QString &url, qint64 cseq, int clientRtpPort, int clientRtcpPort);
QByteArray rtspSetupTcpRequest(const QString &url, qint64 cseq);
QByteArray rtspPlayRequest(const QString &url, qint64 cseq, const QString &sessionId);
QByteArray rtspGetParameterRequest(const QString &url, qint64 cseq, const QString &sessionId);
QByteArray rtspTeardownRequest(const QString &url, qint64 cseq, const QString &sessionId);

// The SETUP URL: contentBase and control joined by one "/", or requestUrl, "/" and control
// without a content base.
QString rtspSetupUrl(const QString &contentBase, const QString &requestUrl, const QString &control);

// Cuts whole answers out of the bytes of the control connection: the header block up to
// "\r\n\r\n" plus the body its Content-Length announces. Bounded: a header block longer than
// kMaxHeaderBytes, a body longer than kMaxBodyBytes, or more than kMaxBufferedBytes appended
// without being taken makes the stream bad.
class RtspAnswerAssembler final {
public:
    static constexpr int kMaxHeaderBytes = 64 * 1024;
    static constexpr int kMaxBodyBytes = 1024 * 1024;
    static constexpr int kMaxBufferedBytes = 2 * (kMaxHeaderBytes + kMaxBodyBytes);

    enum class Take { Answer, NeedMore, Bad };

    // Bytes past kMaxBufferedBytes drop everything held, and the next take() is Bad.
    void append(const QByteArray &bytes);
    // An answer into `answer` (removed from the buffer); Bad clears the buffer.
    Take take(QByteArray &answer);
    void clear();
    int bufferedBytes() const { return m_buffer.size(); }

private:
    QByteArray m_buffer;
    bool m_overflowed = false;
};
