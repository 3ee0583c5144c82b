/*
 * Plays an RTSP server whose answers and stream can be bent by options. RtspCameraServer creates
 * one RtspConnection per client, which collects bytes into requests, logs each one and answers it.
 * A SETUP binds the RTP socket and notes the client's port, PLAY starts the RtpSender and TEARDOWN
 * stops it. The answer fault decides how the finished text is written, while the stream faults are
 * handed to the sender and its packetiser. Everything runs in the one event loop, with timers for
 * the delayed writes.
 */
#include "rtspcamerarole.h"

#include "commandlog.h"
#include "rtpsender.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QHash>
#include <QPointer>
#include <QRegularExpression>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

#include <cstdio>

namespace {

const QString kRoleName = QStringLiteral("rtsp-camera");

// Split writes an answer in two halves, Joined appends the answer to the expected next request,
// NoCseq leaves the CSeq line out, Multiword lengthens the reason phrase and Late delays the
// write.
enum class AnswerFault { None, Split, Joined, NoCseq, Multiword, Late };

struct RtspOptions {
    quint16 port = 0;
    QString logPath;
    QString publicMethods = QStringLiteral("OPTIONS, DESCRIBE, SETUP, TEARDOWN, PLAY, GET_PARAMETER");
    bool audioFirst = false;
    bool contentBase = true;
    bool serverPort = true;
    QString videoTransport = QStringLiteral("RTP/AVP");
    QString session = QStringLiteral("12345678;timeout=60");
    AnswerFault fault = AnswerFault::None;
    // Empty: the fault bends every method.
    QString faultMethod;
    int lateMs = 2500;
    RtpStreamOptions stream;
};

bool parseFault(const QString &name, AnswerFault &fault)
{
    static const QHash<QString, AnswerFault> names = {
        { QStringLiteral("none"), AnswerFault::None },           { QStringLiteral("split"), AnswerFault::Split },
        { QStringLiteral("joined"), AnswerFault::Joined },       { QStringLiteral("no-cseq"), AnswerFault::NoCseq },
        { QStringLiteral("multiword"), AnswerFault::Multiword }, { QStringLiteral("late"), AnswerFault::Late },
    };
    if (!names.contains(name))
        return false;
    fault = names.value(name);
    return true;
}

// Names add up over repeated options. csrc and extension are valid RTP and change the packetiser's
// headers; the others set fault flags in the sender. An unknown name gives false.
bool parseRtpFaults(const QStringList &names, RtpStreamOptions &stream)
{
    for (const QString &name : names) {
        if (name == QLatin1String("runt"))
            stream.faults.runt = true;
        else if (name == QLatin1String("lost-fu-start"))
            stream.faults.lostFragmentStart = true;
        else if (name == QLatin1String("bad-stap"))
            stream.faults.badAggregate = true;
        else if (name == QLatin1String("csrc"))
            stream.packetizer.csrcCount = 2;
        else if (name == QLatin1String("extension"))
            stream.packetizer.extension = true;
        else if (name == QLatin1String("foreign-port"))
            stream.faults.foreignPort = true;
        else if (name == QLatin1String("foreign-host"))
            stream.faults.foreignHost = true;
        else
            return false;
    }
    return true;
}

bool parseOptions(const QCoreApplication &app, RtspOptions &options, QString &error)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("RTSP server of the camera emulator"));
    parser.addHelpOption();
    // An option with a fallback always has a value, so the number checks below pass when it isn't
    // given. Those without one read as empty, which is why public and session are taken only when
    // set and otherwise keep the defaults of RtspOptions.
    const auto value = [&parser](const char *name, const char *help, const char *fallback = nullptr) {
        QCommandLineOption option(QString::fromLatin1(name), QString::fromLatin1(help), QStringLiteral("value"));
        if (fallback)
            option.setDefaultValue(QString::fromLatin1(fallback));
        parser.addOption(option);
    };
    // Declared so that process() doesn't end the program over an unknown option; its value isn't
    // read here.
    value("role", "rtsp-camera");
    value("port", "Port on 127.0.0.1 (0: any)", "0");
    value("log", "Request log file");
    value("public", "Public header of the OPTIONS answer");
    value("session", "Session header value of the SETUP answer");
    value("codec", "h264 or h265", "h264");
    value("video-transport", "Third token of the SDP video line", "RTP/AVP");
    value("answer-fault", "none, split, joined, no-cseq, multiword or late", "none");
    value("fault-method", "Method the answer fault bends (default: all)");
    value("late-ms", "Delay of the late answers", "2500");
    value("mtu", "Largest RTP datagram", "1400");
    value("fps", "Frames per second", "25");
    value("width", "Frame width", "640");
    value("height", "Frame height", "512");
    value("frames", "Frames sent (0: no end)", "0");
    value("rtp-fault", "runt, lost-fu-start, bad-stap, csrc, extension, foreign-port or foreign-host (repeatable)");
    parser.addOption({ QStringLiteral("audio-first"), QStringLiteral("An audio line before the video line") });
    parser.addOption({ QStringLiteral("no-content-base"), QStringLiteral("No Content-Base header") });
    parser.addOption({ QStringLiteral("no-server-port"), QStringLiteral("No server_port in the SETUP answer") });
    parser.process(app);

    bool portOk = false, lateOk = false, mtuOk = false, fpsOk = false, framesOk = false, widthOk = false,
         heightOk = false;
    // Kept in full width for the range check below: 70000 would become 4464 in the 16-bit field
    // and pass unnoticed.
    const uint port = parser.value(QStringLiteral("port")).toUInt(&portOk);
    options.port = quint16(port);
    options.logPath = parser.value(QStringLiteral("log"));
    if (parser.isSet(QStringLiteral("public")))
        options.publicMethods = parser.value(QStringLiteral("public"));
    if (parser.isSet(QStringLiteral("session")))
        options.session = parser.value(QStringLiteral("session"));
    options.audioFirst = parser.isSet(QStringLiteral("audio-first"));
    options.contentBase = !parser.isSet(QStringLiteral("no-content-base"));
    options.serverPort = !parser.isSet(QStringLiteral("no-server-port"));
    options.videoTransport = parser.value(QStringLiteral("video-transport"));
    options.faultMethod = parser.value(QStringLiteral("fault-method"));
    options.lateMs = parser.value(QStringLiteral("late-ms")).toInt(&lateOk);
    options.stream.h265 = parser.value(QStringLiteral("codec")) == QLatin1String("h265");
    // The packetiser has its own codec flag, which must match the encoder's, or the unit headers
    // would be read in the wrong format.
    options.stream.packetizer.h265 = options.stream.h265;
    options.stream.packetizer.mtu = parser.value(QStringLiteral("mtu")).toInt(&mtuOk);
    options.stream.fps = parser.value(QStringLiteral("fps")).toInt(&fpsOk);
    options.stream.frames = parser.value(QStringLiteral("frames")).toInt(&framesOk);
    options.stream.width = parser.value(QStringLiteral("width")).toInt(&widthOk);
    options.stream.height = parser.value(QStringLiteral("height")).toInt(&heightOk);
    // The encoders take even sizes only.
    const bool sizeOk = widthOk && heightOk && options.stream.width >= 16 && options.stream.height >= 16
        && options.stream.width % 2 == 0 && options.stream.height % 2 == 0;
    // The MTU floor keeps fragments from shrinking to nothing: the longest header here is 28 bytes
    // and H.265 fragments add 3, so 69 of 100 remain for data.
    if (!portOk || port > 65535 || !lateOk || !mtuOk || options.stream.packetizer.mtu < 100 || !fpsOk
        || options.stream.fps <= 0 || !framesOk || !sizeOk) {
        error = QStringLiteral("bad numeric option");
        return false;
    }
    if (!parseFault(parser.value(QStringLiteral("answer-fault")), options.fault)) {
        error = QStringLiteral("bad --answer-fault");
        return false;
    }
    if (!parseRtpFaults(parser.values(QStringLiteral("rtp-fault")), options.stream)) {
        error = QStringLiteral("bad --rtp-fault");
        return false;
    }
    return true;
}

// A request without a CSeq line keeps -1, and the answer echoes that number.
struct RtspRequest {
    QString method;
    qint64 cseq = -1;
    QString transport;
};

// Splits one header block into lines. Header names are compared in lower case, so their spelling
// doesn't matter.
RtspRequest parseRequest(const QByteArray &bytes)
{
    RtspRequest request;
    const QStringList lines = QString::fromUtf8(bytes).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    request.method = lines.value(0).section(QLatin1Char(' '), 0, 0);
    // The request line passes through here too, but the text before its first colon, such as
    // "describe rtsp", matches neither name.
    for (const QString &line : lines) {
        const QString name = line.section(QLatin1Char(':'), 0, 0).trimmed().toLower();
        // Takes everything after the first colon, so a value that holds colons itself stays whole.
        const QString value = line.section(QLatin1Char(':'), 1).trimmed();
        if (name == QLatin1String("cseq"))
            request.cseq = value.toLongLong();
        else if (name == QLatin1String("transport"))
            request.transport = value;
    }
    return request;
}

// One control connection and its session.
class RtspConnection final : public QObject {
public:
    // The socket is the parent: when it is deleted after the disconnect, the connection goes with
    // it, and so do the sender and its timer. options and log are only referenced and must outlive
    // the connection.
    RtspConnection(QTcpSocket *socket, int number, const RtspOptions &options, CommandLog &log)
        : QObject(socket)
        , m_socket(socket)
        , m_number(number)
        , m_options(options)
        , m_log(log)
        , m_sender(options.stream, this)
    {
        connect(socket, &QTcpSocket::readyRead, this, &RtspConnection::read);
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    }

private:
    void read()
    {
        m_buffer.append(m_socket->readAll());
        // TCP keeps no message borders, so a read may bring half a request or several. Each pass
        // takes one block up to its blank line, and an incomplete rest waits in m_buffer.
        // Content-Length isn't looked at: requests are taken to have no body.
        for (int end = m_buffer.indexOf("\r\n\r\n"); end >= 0; end = m_buffer.indexOf("\r\n\r\n")) {
            const QByteArray bytes = m_buffer.left(end + 4);
            m_buffer.remove(0, end + 4);
            const RtspRequest request = parseRequest(bytes);
            // Base64 keeps the request's line breaks out of the log, so each request stays on one
            // line with its exact bytes.
            m_log.write(m_number, request.method + QLatin1Char(' ') + QString::fromLatin1(bytes.toBase64()));
            answer(request);
        }
    }

    // Builds the answer and also carries out the request: SETUP stores the client port and binds,
    // PLAY starts the stream, TEARDOWN stops it. It must therefore run once per request, and a
    // stream may begin before a late PLAY answer is written. Any other method gets a bare 200 with
    // its CSeq.
    QByteArray answerText(const RtspRequest &request, AnswerFault fault)
    {
        QByteArray text = fault == AnswerFault::Multiword ? "RTSP/1.0 200 OK Then\r\n" : "RTSP/1.0 200 OK\r\n";
        if (fault != AnswerFault::NoCseq)
            text += "CSeq: " + QByteArray::number(request.cseq) + "\r\n";
        QByteArray body;
        // The port is read from the socket because the listening port may have been picked by the
        // system.
        const QByteArray base = "rtsp://127.0.0.1:" + QByteArray::number(m_socket->localPort()) + "/ravolive/1/";
        if (request.method == QLatin1String("OPTIONS")) {
            text += "Public: " + m_options.publicMethods.toUtf8() + "\r\n";
        } else if (request.method == QLatin1String("DESCRIBE")) {
            if (m_options.contentBase)
                text += "Content-Base: " + base + "\r\n";
            text += "Content-Type: application/sdp\r\n";
            // The session-level control "*" stands for the base address; the tracks below add
            // their relative "trackID" to it.
            body = "v=0\r\no=- 0 0 IN IP4 127.0.0.1\r\ns=Emulated camera\r\nt=0 0\r\na=control:*\r\n";
            if (m_options.audioFirst)
                body += "m=audio 0 RTP/AVP 97\r\na=rtpmap:97 MPEG4-GENERIC/44100/2\r\na=control:trackID=1\r\n";
            body += "m=video 0 " + m_options.videoTransport.toUtf8() + " 96\r\na=rtpmap:96 "
                + (m_options.stream.h265 ? "H265" : "H264") + "/90000\r\na=control:trackID=0\r\n";
        } else if (request.method == QLatin1String("SETUP")) {
            // "RTP/AVP;unicast;client_port=5000-5001" gives 5000. Without client_port the text is
            // empty and the port becomes 0, which keeps PLAY from starting a stream.
            m_clientPort = quint16(
                request.transport.section(QStringLiteral("client_port="), 1).section(QLatin1Char('-'), 0, 0).toUInt());
            QByteArray transport = "Transport: " + request.transport.toUtf8();
            if (m_options.serverPort) {
                // Binds on the first SETUP only; a repeated one gets the same port. With
                // --no-server-port nothing is bound, m_serverPort stays 0 and PLAY sends no
                // stream.
                const quint16 serverPort = m_serverPort ? m_serverPort : (m_serverPort = m_sender.bind());
                transport
                    += ";server_port=" + QByteArray::number(serverPort) + "-" + QByteArray::number(serverPort + 1);
            }
            text += transport + "\r\nSession: " + m_options.session.toUtf8() + "\r\n";
        } else if (request.method == QLatin1String("PLAY")) {
            // Only the identifier goes back here: "12345678;timeout=60" is cut to "12345678".
            text += "Session: " + m_options.session.section(QLatin1Char(';'), 0, 0).toUtf8() + "\r\n";
            // Needs an earlier SETUP on this connection that left both ports set. The stream goes
            // to the address the control connection comes from.
            if (m_serverPort && m_clientPort)
                m_sender.start(m_socket->peerAddress(), m_clientPort);
        } else if (request.method == QLatin1String("TEARDOWN")) {
            m_sender.stop();
        }
        // Counted in bytes after the body is complete. Only DESCRIBE has a body, so the other
        // answers carry no length.
        if (!body.isEmpty())
            text += "Content-Length: " + QByteArray::number(body.size()) + "\r\n";
        return text + "\r\n" + body;
    }

    void answer(const RtspRequest &request)
    {
        // This request was already answered together with the one before. Whatever its method, it
        // is logged but neither answered nor carried out.
        if (m_skipNextAnswer) {
            m_skipNextAnswer = false;
            return;
        }
        // An empty --fault-method bends every answer; otherwise the names must match exactly,
        // including case.
        const bool bent = m_options.faultMethod.isEmpty() || m_options.faultMethod == request.method;
        const AnswerFault fault = bent ? m_options.fault : AnswerFault::None;
        QByteArray text = answerText(request, fault);
        // The timers below fire after this call has returned. The QPointer turns null if the
        // socket is deleted in the meantime, and the write is then dropped.
        QPointer<QTcpSocket> socket(m_socket);
        switch (fault) {
        case AnswerFault::Split: {
            // Both halves are cut at the same place, so nothing is lost or doubled: 101 bytes
            // become 50 and 51.
            const QByteArray rest = text.mid(text.size() / 2);
            m_socket->write(text.left(text.size() / 2));
            // Hands the first half to the system now; together with the pause it lets the client
            // see an unfinished answer.
            m_socket->flush();
            QTimer::singleShot(50, this, [socket, rest] {
                if (socket)
                    socket->write(rest);
            });
            return;
        }
        case AnswerFault::Joined: {
            // The answer of the next request rides along; that request then gets none of its own.
            RtspRequest next = request;
            next.method = nextMethod(request.method);
            // Assumes that the client counts up by one: OPTIONS with CSeq 1 is sent along with a
            // DESCRIBE answer for CSeq 2.
            next.cseq = request.cseq + 1;
            // For a method without a known successor the answer goes out alone, and the next
            // request is answered as usual.
            if (!next.method.isEmpty()) {
                text += answerText(next, AnswerFault::None);
                m_skipNextAnswer = true;
            }
            m_socket->write(text);
            return;
        }
        case AnswerFault::Late:
            // Only the write is delayed; the text is already built and the request carried out.
            // The event loop keeps running, so further requests are read meanwhile.
            QTimer::singleShot(m_options.lateMs, this, [socket, text] {
                if (socket)
                    socket->write(text);
            });
            return;
        case AnswerFault::None:
        case AnswerFault::NoCseq:
        case AnswerFault::Multiword:
            m_socket->write(text);
            return;
        }
    }

    // Only DESCRIBE can be foretold: its answer needs nothing from the request but the CSeq and
    // changes no state. A SETUP answer depends on the Transport line the client has yet to send.
    static QString nextMethod(const QString &method)
    {
        if (method == QLatin1String("OPTIONS"))
            return QStringLiteral("DESCRIBE");
        return QString();
    }

    QTcpSocket *m_socket;
    int m_number;
    const RtspOptions &m_options;
    CommandLog &m_log;
    // A member that also has this connection as its parent. It is destroyed as a member first and
    // leaves the parent's child list by that, so it isn't deleted twice.
    RtpSender m_sender;
    QByteArray m_buffer;
    // 0 means not bound yet, and for m_clientPort that no usable SETUP has come.
    quint16 m_serverPort = 0;
    quint16 m_clientPort = 0;
    bool m_skipNextAnswer = false;
};

class RtspCameraServer final : public QObject {
public:
    explicit RtspCameraServer(RtspOptions options)
        : m_options(std::move(options))
        , m_log(m_options.logPath)
    {
        connect(&m_server, &QTcpServer::newConnection, this, [this] {
            // One signal may stand for several waiting clients, so the queue is emptied. Each
            // connection belongs to its socket, which is why the pointer isn't kept; the numbers
            // in the log start at 1.
            while (QTcpSocket *socket = m_server.nextPendingConnection())
                new RtspConnection(socket, ++m_connections, m_options, m_log);
        });
    }

    bool listen() { return m_server.listen(QHostAddress::LocalHost, m_options.port); }
    quint16 port() const { return m_server.serverPort(); }

private:
    // The order of these members matters. m_log is built from m_options, so the options come
    // first. The accepted sockets are children of m_server, which is destroyed before both, so no
    // connection outlives the options and the log it refers to.
    RtspOptions m_options;
    CommandLog m_log;
    QTcpServer m_server;
    int m_connections = 0;
};

} // namespace

bool RtspCameraRole::isRequested(const QStringList &arguments)
{
    // value() gives an empty string past the end, so a "--role" without a value is no match. Both
    // spellings, "--role name" and "--role=name", count.
    const int role = arguments.indexOf(QStringLiteral("--role"));
    return (role >= 0 && arguments.value(role + 1) == kRoleName)
        || arguments.contains(QStringLiteral("--role=") + kRoleName);
}

int RtspCameraRole::run(const QCoreApplication &app)
{
    RtspOptions options;
    QString error;
    if (!parseOptions(app, options, error)) {
        std::fprintf(stderr, "cam-emu: %s\n", qPrintable(error));
        return 2;
    }
    // The options move into the server, which keeps them for its connections; the local copy isn't
    // used afterwards.
    RtspCameraServer server(std::move(options));
    if (!server.listen()) {
        std::fprintf(stderr, "cam-emu: cannot listen for RTSP on 127.0.0.1\n");
        return 1;
    }
    // Prints the real port, as the default 0 lets the system choose one. The flush is needed
    // because output to a pipe is buffered and a waiting test would otherwise not see the line.
    std::printf("port %s %u\n", qPrintable(kRoleName), unsigned(server.port()));
    std::fflush(stdout);
    return QCoreApplication::exec();
}
