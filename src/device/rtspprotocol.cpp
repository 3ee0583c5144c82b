/*
 * Builds RTSP request texts, cuts whole answers out of received bytes and reads them into a
 * session state. Bytes enter through RtspAnswerAssembler::append, take() hands out one answer per
 * call, and parseRtspAnswer walks its lines and passes them to small readers that write into
 * RtspSessionState. That state adds up over the answers: a field keeps its value until a later
 * line sets it again, and tracks are appended. The request functions keep nothing, so the caller
 * supplies the sequence number and the session id.
 */
#include "device/rtspprotocol.h"

#include "device/devicelog.h"

#include <QRegularExpression>
#include <QStringList>

namespace {

const QRegularExpression &whiteSpace()
{
    static const QRegularExpression runs(QStringLiteral("\\s+"));
    return runs;
}

QStringList tokens(const QString &text)
{
    return text.split(whiteSpace(), Qt::SkipEmptyParts);
}

bool startsWithNoCase(const QString &line, const char *name)
{
    return line.startsWith(QLatin1String(name), Qt::CaseInsensitive);
}

QString afterFirstColon(const QString &line)
{
    const int colon = line.indexOf(QLatin1Char(':'));
    return colon < 0 ? QString() : line.mid(colon + 1);
}

// The ports of a "server_port=a-b" piece; the RTCP port is always the one above.
void readServerPort(const QString &piece, RtspSessionState &state)
{
    const int equals = piece.indexOf(QLatin1Char('='));
    if (equals < 0)
        return;
    const int dash = piece.indexOf(QLatin1Char('-'), equals + 1);
    bool ok = false;
    // In "server_port=6970-6971" the equals sign is at 11 and the dash at 16, so four characters
    // from 12 give 6970. Without a dash the length -1 takes the rest of the piece.
    const int port = piece.mid(equals + 1, dash < 0 ? -1 : dash - equals - 1).trimmed().toInt(&ok);
    // The limit is 65534 so that the RTCP port above it still fits into 65535. A refused value
    // leaves the ports as they were.
    if (!ok || port <= 0 || port > 65534)
        return;
    state.serverRtpPort = port;
    state.serverRtcpPort = port + 1;
}

void readPublic(const QString &line, RtspSessionState &state)
{
    static const std::pair<const char *, RtspMethod> names[] = {
        { "DESCRIBE", RtspMethod::DESCRIBE }, { "SETUP", RtspMethod::SETUP },
        { "TEARDOWN", RtspMethod::TEARDOWN }, { "PLAY", RtspMethod::PLAY },
        { "PAUSE", RtspMethod::PAUSE },       { "GET_PARAMETER", RtspMethod::GET_PARAMETER },
    };
    const QStringList items = line.section(QLatin1Char(':'), 1, 1).simplified().split(QLatin1Char(','));
    for (const QString &item : items) {
        for (const auto &name : names) {
            // Containing the name is enough, so blanks around an item do no harm. Flags are set
            // here and not cleared, so a later line adds to an earlier one.
            if (item.contains(QLatin1String(name.first)))
                state.supportedMethods[std::size_t(name.second)] = true;
        }
    }
}

void readSession(const QString &line, RtspSessionState &state)
{
    const int colon = line.indexOf(QLatin1Char(':'));
    const int semicolon = line.indexOf(QLatin1Char(';'));
    if (semicolon < 0) {
        state.sessionId = line.mid(colon + 1).simplified();
        return;
    }
    state.sessionId = line.mid(colon + 1, semicolon - colon - 1).simplified();
    // The default is restored first, so a session line with attributes but no timeout gives 50 and
    // not the value of an earlier answer.
    state.sessionTimeout = 50;
    const QStringList pieces = line.mid(semicolon + 1).split(QLatin1Char(';'));
    for (const QString &piece : pieces) {
        if (!piece.startsWith(QLatin1String("timeout")))
            continue;
        const int value = piece.mid(piece.indexOf(QLatin1Char('=')) + 1).toInt();
        // One second less than announced, so that a request comes before the session runs out: 60
        // becomes 59. Below 2 the value is kept, as 1 would become 0.
        state.sessionTimeout = value >= 2 ? value - 1 : value;
        qCDebug(lcDevice) << "timeOut" << state.sessionTimeout;
    }
}

void readTransport(const QString &line, RtspSessionState &state)
{
    const QStringList pieces = line.section(QLatin1Char(':'), 1, 1).trimmed().split(QLatin1Char(';'));
    for (const QString &piece : pieces) {
        if (startsWithNoCase(piece, "server_port"))
            readServerPort(piece, state);
    }
}

void readSdpLine(const QString &line, RtspSessionState &state)
{
    // An "m=" line opens a track and the "a=" lines behind it describe the last one opened.
    // Attributes before the first track concern the whole session and are dropped.
    if (line.startsWith(QLatin1String("m=video")) || line.startsWith(QLatin1String("m=audio"))) {
        const QStringList fields = tokens(line);
        if (fields.size() != 4)
            return;
        RtspTrack track;
        track.kind = line.startsWith(QLatin1String("m=video")) ? 0 : 1;
        track.transport = fields[2] == QLatin1String("RTP/AVP") ? 1 : 0;
        state.tracks.append(track);
    } else if (line.startsWith(QLatin1String("a=rtpmap"))) {
        // Behind the colon of "a=rtpmap:96 H265/90000" stand two fields, and the second one names
        // the codec.
        const QStringList fields = tokens(afterFirstColon(line));
        if (fields.size() == 2 && !state.tracks.isEmpty())
            state.tracks.last().isH265 = fields[1].contains(QLatin1String("H265"));
    } else if (line.startsWith(QLatin1String("a=control"))) {
        if (!state.tracks.isEmpty())
            state.tracks.last().control = afterFirstColon(line);
    }
}

// A request whose only further field is the session.
QByteArray sessionRequest(const char *method, const QString &url, qint64 cseq, const QString &sessionId)
{
    return QStringLiteral("%1 %2 RTSP/1.0\r\nCSeq: %3\r\nSession: %4\r\n\r\n")
        .arg(QLatin1String(method), url)
        .arg(cseq)
        .arg(sessionId)
        .toUtf8();
}

} // namespace

RtspAnswerResult parseRtspAnswer(const QByteArray &answer, RtspSessionState &state)
{
    RtspAnswerResult result;
    // Skipping empty parts drops the blank line between header and body, so the SDP lines follow
    // the headers directly.
    const QStringList lines = QString::fromUtf8(answer).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    // An answer refused here or by the token count below leaves the state untouched.
    if (lines.isEmpty() || !lines.first().startsWith(QLatin1String("RTSP/1.0")))
        return result;
    const QStringList statusLine = tokens(lines.first());
    if (statusLine.size() != 3)
        return result;
    result.valid = true;
    result.status = statusLine[1].toInt();
    bool sdp = false;
    for (int i = 1; i < lines.size(); ++i) {
        const QString &line = lines[i];
        if (sdp) {
            readSdpLine(line, state);
        } else if (startsWithNoCase(line, "Cseq")) {
            bool ok = false;
            const qint64 cseq = afterFirstColon(line).trimmed().toLongLong(&ok);
            // A number that cannot be read counts like a missing header.
            result.cseq = ok ? cseq : -1;
        } else if (startsWithNoCase(line, "Public")) {
            readPublic(line, state);
        } else if (startsWithNoCase(line, "Content-Base")) {
            state.contentBase = afterFirstColon(line).simplified();
        } else if (startsWithNoCase(line, "Content-Type")) {
            sdp = line.endsWith(QLatin1String("sdp"));
        } else if (startsWithNoCase(line, "Session")) {
            readSession(line, state);
        } else if (startsWithNoCase(line, "Transport")) {
            readTransport(line, state);
        } else if (startsWithNoCase(line, "client_port") && line.contains(QLatin1String("server_port"))) {
            // Transport attributes may stand on a line of their own: from
            // "client_port=8780-8781;server_port=6970-6971" the part "server_port=6970-6971" is
            // cut out.
            readServerPort(line.mid(line.indexOf(QLatin1String("server_port"))).section(QLatin1Char(';'), 0, 0), state);
        }
    }
    return result;
}

QByteArray rtspOptionsRequest(const QString &url, qint64 cseq)
{
    return QStringLiteral("OPTIONS %1 RTSP/1.0\r\nCSeq: %2\r\n\r\n").arg(url).arg(cseq).toUtf8();
}

QByteArray rtspDescribeRequest(const QString &url, qint64 cseq)
{
    return QStringLiteral("DESCRIBE %1 RTSP/1.0\r\nCSeq: %2\r\nAccept: application/sdp\r\nUser-Agent: Qvo PC\r\n\r\n")
        .arg(url)
        .arg(cseq)
        .toUtf8();
}

QByteArray rtspSetupUdpRequest(const QString &url, qint64 cseq, int clientRtpPort, int clientRtcpPort)
{
    return QStringLiteral("SETUP %1 RTSP/1.0\r\nCSeq: %2\r\nTransport: RTP/AVP;unicast;client_port=%3-%4\r\n\r\n")
        .arg(url)
        .arg(cseq)
        .arg(clientRtpPort)
        .arg(clientRtcpPort)
        .toUtf8();
}

QByteArray rtspSetupTcpRequest(const QString &url, qint64 cseq)
{
    return QStringLiteral("SETUP %1 RTSP/1.0\r\nCSeq: %2\r\nTransport: RTP/AVP/TCP;unicast;interleaved=0-1\r\n\r\n")
        .arg(url)
        .arg(cseq)
        .toUtf8();
}

QByteArray rtspPlayRequest(const QString &url, qint64 cseq, const QString &sessionId)
{
    return QStringLiteral("PLAY %1 RTSP/1.0\r\nRange: npt=0.000-\r\nCSeq: %2\r\nSession: %3\r\n\r\n")
        .arg(url)
        .arg(cseq)
        .arg(sessionId)
        .toUtf8();
}

QByteArray rtspGetParameterRequest(const QString &url, qint64 cseq, const QString &sessionId)
{
    return sessionRequest("GET_PARAMETER", url, cseq, sessionId);
}

QByteArray rtspTeardownRequest(const QString &url, qint64 cseq, const QString &sessionId)
{
    return sessionRequest("TEARDOWN", url, cseq, sessionId);
}

QString rtspSetupUrl(const QString &contentBase, const QString &requestUrl, const QString &control)
{
    if (contentBase.isEmpty())
        return requestUrl + QLatin1Char('/') + control;
    return contentBase.endsWith(QLatin1Char('/')) ? contentBase + control : contentBase + QLatin1Char('/') + control;
}

void RtspAnswerAssembler::append(const QByteArray &bytes)
{
    // Compared by subtraction, so a large block cannot overflow the sum; the buffer stays within
    // the limit, so the right side is not negative. After an overflow, further bytes are dropped
    // until take() or clear() resets the flag.
    if (m_overflowed || bytes.size() > kMaxBufferedBytes - m_buffer.size()) {
        m_buffer.clear();
        m_overflowed = true;
        return;
    }
    m_buffer.append(bytes);
}

void RtspAnswerAssembler::clear()
{
    m_buffer.clear();
    m_overflowed = false;
}

RtspAnswerAssembler::Take RtspAnswerAssembler::take(QByteArray &answer)
{
    if (m_overflowed) {
        m_overflowed = false;
        return Take::Bad;
    }
    const int headerEnd = m_buffer.indexOf("\r\n\r\n");
    if (headerEnd < 0) {
        // An unfinished header may still be completed by later bytes, but past the limit waiting
        // longer would only let the buffer grow.
        if (m_buffer.size() <= kMaxHeaderBytes)
            return Take::NeedMore;
        m_buffer.clear();
        return Take::Bad;
    }
    if (headerEnd + 4 > kMaxHeaderBytes) {
        m_buffer.clear();
        return Take::Bad;
    }
    qint64 bodyLength = 0;
    // Splitting at the line feed leaves a carriage return at the line ends, which trimmed()
    // removes from the value. If the length is given twice, the last one counts.
    const QList<QByteArray> lines = m_buffer.left(headerEnd).split('\n');
    for (const QByteArray &line : lines) {
        const int colon = line.indexOf(':');
        if (colon > 0 && line.left(colon).trimmed().toLower() == "content-length") {
            bool ok = false;
            bodyLength = line.mid(colon + 1).trimmed().toLongLong(&ok);
            // The range is checked before the cast to int below, so the total cannot exceed 65536
            // + 1048576 bytes.
            if (!ok || bodyLength < 0 || bodyLength > kMaxBodyBytes) {
                m_buffer.clear();
                return Take::Bad;
            }
        }
    }
    const int total = headerEnd + 4 + int(bodyLength);
    if (m_buffer.size() < total)
        return Take::NeedMore;
    // With the header end at 100 and a body of 50 the total is 154; of 200 buffered bytes 46 stay
    // for the next call.
    answer = m_buffer.left(total);
    m_buffer.remove(0, total);
    return Take::Answer;
}
