/*
 * Runs a small HTTP server that imitates a camera's web interface and can spoil its replies on
 * request. The command line is parsed into options, the server listens, and the port is printed
 * before the event loop starts. Bytes collect in a buffer per socket until a whole request can be
 * cut off; it is logged, a body is chosen by its path, and the configured fault decides how that
 * body is sent. Apart from a dropped connection, the replies close the connection once they are
 * finished.
 */
#include "httpcamerarole.h"

#include "commandlog.h"
#include "loopbackhost.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

#include <cstdio>

namespace {

const QString kRoleName = QStringLiteral("http-camera");

// Endless: 200 without a length, then a body that only ends when the time bound is reached.
enum class Fault { None, Delay, Status500, Drop, Split, Chunked, Endless };

// The endless body: every kEndlessTickMs the send queue is topped up with blocks of this size to
// kEndlessQueuedBytes, so the peer sends as fast as the client reads, up to about 500 MB/s.
constexpr int kEndlessBlockBytes = 256 * 1024;
// Refilling 1 MiB every 2 ms is what gives the rate of about 500 MB/s.
constexpr qint64 kEndlessQueuedBytes = 1024 * 1024;
constexpr int kEndlessTickMs = 2;

struct HttpOptions {
    QHostAddress host { QHostAddress::LocalHost };
    // 0 lets the system choose a free port, which run() then prints.
    quint16 port = 0;
    QString logPath;
    // user name -> password
    QHash<QString, QString> users;
    // path -> reply body replacing the built-in one
    QHash<QString, QByteArray> replies;
    Fault fault = Fault::None;
    // Empty: the fault bends every path.
    QString faultPath;
    int delayMs = 0;
    // How long the endless fault keeps sending before it closes the connection.
    int endlessSeconds = 30;
};

// Names must match exactly. An unknown name returns false and leaves fault as it was.
bool parseFault(const QString &name, Fault &fault)
{
    static const QHash<QString, Fault> names = {
        { QStringLiteral("none"), Fault::None },           { QStringLiteral("delay"), Fault::Delay },
        { QStringLiteral("status500"), Fault::Status500 }, { QStringLiteral("drop"), Fault::Drop },
        { QStringLiteral("split"), Fault::Split },         { QStringLiteral("chunked"), Fault::Chunked },
        { QStringLiteral("endless"), Fault::Endless },
    };
    if (!names.contains(name))
        return false;
    fault = names.value(name);
    return true;
}

// On false, error names the rejected option and options may be partly filled, so the caller must
// not use them.
bool parseOptions(const QCoreApplication &app, HttpOptions &options, QString &error)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("HTTP interface of the camera emulator"));
    parser.addHelpOption();
    // Declared so that the parser accepts the option; its value is read in isRequested(), before
    // parsing.
    parser.addOption({ QStringLiteral("role"), QStringLiteral("http-camera"), QStringLiteral("role") });
    parser.addOption(
        { QStringLiteral("host"), QStringLiteral("Loopback address (127.0.0.1)"), QStringLiteral("address") });
    parser.addOption(
        { QStringLiteral("port"), QStringLiteral("Port (0: any)"), QStringLiteral("n"), QStringLiteral("0") });
    parser.addOption({ QStringLiteral("log"), QStringLiteral("Request log file"), QStringLiteral("path") });
    parser.addOption(
        { QStringLiteral("user"), QStringLiteral("A user of the login table"), QStringLiteral("name:password") });
    parser.addOption({ QStringLiteral("reply"), QStringLiteral("Reply body of a path"), QStringLiteral("path=body") });
    parser.addOption({ QStringLiteral("fault"),
                       QStringLiteral("none, delay, status500, drop, split, chunked or endless"),
                       QStringLiteral("kind"), QStringLiteral("none") });
    parser.addOption({ QStringLiteral("fault-path"), QStringLiteral("Path the fault bends (default: all)"),
                       QStringLiteral("path") });
    parser.addOption({ QStringLiteral("delay-ms"), QStringLiteral("Reply delay of the delay fault"),
                       QStringLiteral("ms"), QStringLiteral("1000") });
    parser.addOption({ QStringLiteral("endless-s"), QStringLiteral("Seconds the endless fault keeps sending"),
                       QStringLiteral("s"), QStringLiteral("30") });
    // Does not return for --help or an unknown option: the parser then ends the process itself.
    parser.process(app);
    bool ok = false;
    const uint port = parser.value(QStringLiteral("port")).toUInt(&ok);
    // Tested before the cast to 16 bits, which would turn 65536 into 0. Negative numbers and text
    // already fail in toUInt().
    if (!ok || port > 65535) {
        error = QStringLiteral("bad --port");
        return false;
    }
    options.port = quint16(port);
    if (!parseLoopbackHost(parser.value(QStringLiteral("host")), options.host, error))
        return false;
    options.logPath = parser.value(QStringLiteral("log"));
    for (const QString &user : parser.values(QStringLiteral("user"))) {
        // The first colon separates, so a password may contain more: "a:b:c" is user "a" with
        // password "b:c". An empty name is rejected, an empty password is not, and a repeated name
        // keeps the last password.
        const int colon = user.indexOf(QLatin1Char(':'));
        if (colon <= 0) {
            error = QStringLiteral("bad --user");
            return false;
        }
        options.users.insert(user.left(colon), user.mid(colon + 1));
    }
    for (const QString &reply : parser.values(QStringLiteral("reply"))) {
        // Split at the first equals sign, so the body may contain others: "/a=b=c" answers path
        // "/a" with "b=c".
        const int equals = reply.indexOf(QLatin1Char('='));
        if (equals <= 0) {
            error = QStringLiteral("bad --reply");
            return false;
        }
        options.replies.insert(reply.left(equals), reply.mid(equals + 1).toUtf8());
    }
    if (!parseFault(parser.value(QStringLiteral("fault")), options.fault)) {
        error = QStringLiteral("bad --fault");
        return false;
    }
    options.faultPath = parser.value(QStringLiteral("fault-path"));
    options.delayMs = parser.value(QStringLiteral("delay-ms")).toInt(&ok);
    if (!ok || options.delayMs < 0) {
        error = QStringLiteral("bad --delay-ms");
        return false;
    }
    // 0 is accepted and ends the endless body at the first timer tick.
    options.endlessSeconds = parser.value(QStringLiteral("endless-s")).toInt(&ok);
    if (!ok || options.endlessSeconds < 0) {
        error = QStringLiteral("bad --endless-s");
        return false;
    }
    return true;
}

QByteArray valueDocument(const QJsonValue &value)
{
    // For example, the number 2 becomes {"value":2}.
    return QJsonDocument(QJsonObject { { QStringLiteral("value"), value } }).toJson(QJsonDocument::Compact);
}

// One parsed request; complete once the body of its Content-Length has arrived.
struct HttpRequest {
    QByteArray method;
    QString path;
    QByteArray body;
};

// Cuts one request off the front of buffer; false while it is incomplete.
bool takeRequest(QByteArray &buffer, HttpRequest &request)
{
    // Nothing is removed until the whole request is present, so an incomplete one is simply parsed
    // again from its start after the next read.
    const int headerEnd = buffer.indexOf("\r\n\r\n");
    if (headerEnd < 0)
        return false;
    // Splitting at the line feed leaves a carriage return on the lines, which trimmed() removes
    // below.
    const QList<QByteArray> lines = buffer.left(headerEnd).split('\n');
    const QList<QByteArray> requestLine = lines.value(0).trimmed().split(' ');
    int length = 0;
    for (const QByteArray &line : lines) {
        const int colon = line.indexOf(':');
        // The header name is compared without regard to case. A negative or unreadable length
        // counts as 0, and the upper bound is 1 MiB.
        if (colon > 0 && line.left(colon).trimmed().toLower() == "content-length")
            length = qBound(0, line.mid(colon + 1).trimmed().toInt(), 1 << 20);
    }
    if (buffer.size() < headerEnd + 4 + length)
        return false;
    // value() returns an empty string for a missing part, so a malformed request line gives an
    // empty method or path, not an access out of range.
    request.method = requestLine.value(0);
    request.path = QString::fromUtf8(requestLine.value(1));
    request.body = buffer.mid(headerEnd + 4, length);
    buffer.remove(0, headerEnd + 4 + length);
    return true;
}

// Owns the listening socket and the receive buffers. The handlers are member pointers and lambdas,
// so the class needs no Q_OBJECT.
class HttpCameraServer final : public QObject {
public:
    explicit HttpCameraServer(HttpOptions options)
        : m_options(std::move(options))
        , m_log(m_options.logPath)
    {
        connect(&m_server, &QTcpServer::newConnection, this, &HttpCameraServer::accept);
    }

    bool listen() { return m_server.listen(m_options.host, m_options.port); }
    quint16 port() const { return m_server.serverPort(); }

private:
    void accept()
    {
        // One signal may stand for several waiting connections, so they are taken until none is
        // left.
        while (QTcpSocket *socket = m_server.nextPendingConnection()) {
            // Counted from 1 and captured by value, so that log lines of parallel connections can
            // be told apart.
            const int connection = ++m_connections;
            // Deferred deletion matters here: answer() can abort the socket while readFrom() is
            // still looping over its buffer.
            connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            // The pointer serves as a key and is not dereferenced. Without the removal, a later
            // socket at the same address would inherit old bytes.
            connect(socket, &QObject::destroyed, this, [this, socket] { m_buffers.remove(socket); });
            connect(socket, &QTcpSocket::readyRead, this, [this, socket, connection] { readFrom(socket, connection); });
        }
    }

    void readFrom(QTcpSocket *socket, int connection)
    {
        QByteArray &buffer = m_buffers[socket];
        buffer.append(socket->readAll());
        HttpRequest request;
        // A read may complete several requests or none; an unfinished rest stays in the buffer.
        while (takeRequest(buffer, request)) {
            m_log.write(connection,
                        QStringLiteral("%1 %2 %3")
                            .arg(QString::fromLatin1(request.method), request.path, QString::fromUtf8(request.body)));
            answer(socket, request);
        }
    }

    QByteArray replyBody(const HttpRequest &request) const
    {
        // Checked first, so a configured reply also replaces the login and the other built-in
        // paths.
        if (m_options.replies.contains(request.path))
            return m_options.replies.value(request.path);
        if (request.path == QLatin1String("/ipc/system/user-login")) {
            const QJsonObject login = QJsonDocument::fromJson(request.body).object();
            const QString name = login.value(QStringLiteral("name")).toString();
            // The lookup of the name comes first because value() gives an empty string for an
            // unknown user, which would equal an empty password.
            const bool known = m_options.users.contains(name)
                && m_options.users.value(name) == login.value(QStringLiteral("password")).toString();
            // A refused login still answers with status 200; the result is the string in the body.
            return valueDocument(known ? QStringLiteral("0") : QStringLiteral("-1"));
        }
        if (request.path == QLatin1String("/ipc/infrared/dev-lens"))
            return valueDocument(2);
        if (request.path == QLatin1String("/ipc/infrared/temp-mode"))
            return valueDocument(1);
        if (request.path == QLatin1String("/ipc/infrared/jx-shot"))
            return valueDocument(QJsonArray { 0, 0, 128, 63 });
        return valueDocument(QStringLiteral("ok"));
    }

    void answer(QTcpSocket *socket, const HttpRequest &request)
    {
        // The path must match in full, including any query part.
        const bool faulty = m_options.faultPath.isEmpty() || m_options.faultPath == request.path;
        const Fault fault = faulty ? m_options.fault : Fault::None;
        const QByteArray body = replyBody(request);
        // The error status changes the first line alone; the body is the one a normal reply would
        // carry.
        QByteArray head = fault == Fault::Status500 ? "HTTP/1.1 500 Internal Server Error\r\n" : "HTTP/1.1 200 OK\r\n";
        head += "Content-Type: application/json\r\nConnection: close\r\n";
        // Turns null when the socket is deleted, so the delayed handlers below can tell that the
        // client has gone.
        QPointer<QTcpSocket> target(socket);
        switch (fault) {
        case Fault::Drop:
            // Closes at once without sending a byte of the reply.
            socket->abort();
            return;
        case Fault::Delay:
            // With the server as context object, a pending timer does not fire after the server is
            // destroyed.
            QTimer::singleShot(m_options.delayMs, this, [target, head, body] {
                if (target)
                    writeAndClose(target, head + contentLength(body) + body);
            });
            return;
        case Fault::Split:
        case Fault::Chunked: {
            // Split announces the full length and sends the body in two writes. Chunked gives no
            // total: the 11 bytes of {"value":2} go out as chunks of 5 and 6, then the zero chunk
            // that ends the body.
            const int half = body.size() / 2;
            QByteArray first = fault == Fault::Split
                ? head + contentLength(body) + body.left(half)
                : head + "Transfer-Encoding: chunked\r\n\r\n" + chunk(body.left(half));
            const QByteArray rest = fault == Fault::Split ? body.mid(half) : chunk(body.mid(half)) + "0\r\n\r\n";
            socket->write(first);
            // Sends the first half now, so that it does not merge with the rest 100 ms later.
            socket->flush();
            QTimer::singleShot(100, this, [target, rest] {
                if (target)
                    writeAndClose(target, rest);
            });
            return;
        }
        case Fault::Endless:
            // The header ends with neither a length nor chunked encoding, so the client has to
            // read until the connection closes.
            socket->write(head + "\r\n");
            sendEndlessly(socket);
            return;
        case Fault::None:
        case Fault::Status500:
            writeAndClose(socket, head + contentLength(body) + body);
            return;
        }
    }

    // Keeps the socket's send queue filled until the time bound, then closes the connection.
    void sendEndlessly(QTcpSocket *socket)
    {
        // As a child of the socket, the timer is deleted along with it.
        auto *timer = new QTimer(socket);
        QElapsedTimer clock;
        clock.start();
        const QByteArray block(kEndlessBlockBytes, '7');
        const qint64 limitMs = qint64(m_options.endlessSeconds) * 1000;
        // The lambda copies the started clock and the block, as both locals are gone when the
        // timer fires.
        connect(timer, &QTimer::timeout, socket, [socket, timer, clock, block, limitMs] {
            // Also ends the sending early when the client has disconnected.
            if (clock.elapsed() >= limitMs || socket->state() != QAbstractSocket::ConnectedState) {
                timer->stop();
                socket->disconnectFromHost();
                return;
            }
            // The queue shrinks only as data leaves for the client, so a slow reader limits how
            // much is produced and memory stays bounded by about 1.25 MiB.
            while (socket->bytesToWrite() < kEndlessQueuedBytes) {
                if (socket->write(block) < 0)
                    return;
            }
        });
        timer->start(kEndlessTickMs);
    }

    static QByteArray contentLength(const QByteArray &body)
    {
        // Includes the blank line that ends the headers, so it must be the last header added.
        return "Content-Length: " + QByteArray::number(body.size()) + "\r\n\r\n";
    }

    static QByteArray chunk(const QByteArray &data)
    {
        // The size is hexadecimal, as chunked encoding requires: 26 bytes are announced as "1a".
        return QByteArray::number(data.size(), 16) + "\r\n" + data + "\r\n";
    }

    static void writeAndClose(QTcpSocket *socket, const QByteArray &bytes)
    {
        socket->write(bytes);
        // The socket closes after the queued bytes have been written, so the reply is not cut off.
        socket->disconnectFromHost();
    }

    // Must stay declared before m_log, whose constructor argument is read from it; members are
    // initialised in declaration order.
    HttpOptions m_options;
    CommandLog m_log;
    QTcpServer m_server;
    QHash<QTcpSocket *, QByteArray> m_buffers;
    int m_connections = 0;
};

} // namespace

bool HttpCameraRole::isRequested(const QStringList &arguments)
{
    // Works on the raw arguments and accepts both "--role http-camera" and "--role=http-camera".
    // If nothing follows "--role", value() yields an empty string and the test fails.
    const int role = arguments.indexOf(QStringLiteral("--role"));
    return (role >= 0 && arguments.value(role + 1) == kRoleName)
        || arguments.contains(QStringLiteral("--role=") + kRoleName);
}

int HttpCameraRole::run(const QCoreApplication &app)
{
    HttpOptions options;
    QString error;
    if (!parseOptions(app, options, error)) {
        std::fprintf(stderr, "cam-emu: %s\n", qPrintable(error));
        // Exit code 2 stands for bad options, 1 for a port that could not be opened.
        return 2;
    }
    HttpCameraServer server(std::move(options));
    if (!server.listen()) {
        std::fprintf(stderr, "cam-emu: cannot listen for HTTP on loopback\n");
        return 1;
    }
    // Printed after listen() has succeeded, so with port 0 the line carries the port really in
    // use.
    std::printf("port %s %u\n", qPrintable(kRoleName), unsigned(server.port()));
    // Output to a pipe is buffered; without the flush, a process waiting for the port line might
    // not see it while the server runs.
    std::fflush(stdout);
    return QCoreApplication::exec();
}
