// HttpCameraClient's request deadline against a camera on loopback whose reply body trickles.

#include "device/httpcameraclient.h"

#include <QHash>
#include <QList>
#include <QNetworkReply>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <QtTest>

namespace {

const QString kLocalBaseUrl = QStringLiteral("http://127.0.0.1");

// Answers a request for the lens type with a promised 100000-byte body that comes one byte per
// 100 ms, and every other request at once with {"value":1}.
class TricklingCamera final : public QObject {
public:
    TricklingCamera()
    {
        // The newConnection handler drains the queue until nextPendingConnection() returns null,
        // so several connections waiting at once are all picked up.
        connect(&m_server, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket *socket = m_server.nextPendingConnection())
                connect(socket, &QTcpSocket::readyRead, this, [this, socket] { answer(socket); });
        });
        connect(&m_trickle, &QTimer::timeout, this, [this] {
            // One timer feeds every trickling socket. At one byte per 100 ms the promised 100000
            // bytes would take nearly three hours, so the reply cannot finish within the test's
            // 5000 ms wait.
            for (QTcpSocket *socket : qAsConst(m_trickling))
                socket->write("x");
        });
        m_trickle.start(100);
    }

    // Port 0 lets the system choose a free port, so port() has a usable number only after this has
    // succeeded.
    bool listen() { return m_server.listen(QHostAddress::LocalHost, 0); }
    int port() const { return m_server.serverPort(); }

private:
    void answer(QTcpSocket *socket)
    {
        // A request may arrive in several pieces, so the bytes are gathered per socket until the
        // blank line that ends the headers.
        QByteArray &request = m_requests[socket];
        request += socket->readAll();
        if (!request.contains("\r\n\r\n"))
            return;
        if (request.startsWith("GET /ipc/infrared/dev-lens ")) {
            socket->write("HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nContent-Length: 100000\r\n\r\n{");
            m_trickling.append(socket);
        } else {
            socket->write("HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nContent-Length: 11\r\n\r\n"
                          "{\"value\":1}");
        }
        // Emptying the buffer lets a further request on the same connection be matched from its
        // first byte by startsWith.
        request.clear();
    }

    QTcpServer m_server;
    QTimer m_trickle;
    QHash<QTcpSocket *, QByteArray> m_requests;
    // The sockets are children of m_server, so these pointers outlive a connection that the client
    // drops.
    QList<QTcpSocket *> m_trickling;
};

HttpRequestItem item(HttpCommandId command)
{
    HttpRequestItem request;
    request.cmdType = int(command);
    return request;
}

} // namespace

class TestHttpCameraClient final : public QObject {
    Q_OBJECT
private slots:
    void tricklingReplyFailsAtItsDeadline();
};

void TestHttpCameraClient::tricklingReplyFailsAtItsDeadline()
{
    // Camera and client share this thread, so the camera answers only while an event loop runs, as
    // it does inside the QTRY macros.
    TricklingCamera camera;
    QVERIFY(camera.listen());
    HttpCameraClient client(camera.port(), 600);
    client.setBaseUrl(kLocalBaseUrl);
    QSignalSpy errors(&client, &HttpCameraClient::httpOccurError);
    QSignalSpy successes(&client, &HttpCameraClient::httpExecutSuccessful);
    client.enqueueRequest(item(HttpCommandId::GetDevLens));
    // A byte every 100 ms would keep a timeout that restarts with each byte from ever firing.
    QTRY_COMPARE_WITH_TIMEOUT(errors.count(), 1, 5000);
    // The expired deadline arrives as OperationCanceledError, paired with the command it belongs
    // to.
    QCOMPARE(errors.at(0),
             QVariantList({ int(HttpCommandId::GetDevLens), int(QNetworkReply::OperationCanceledError) }));
    QVERIFY(!client.isBusy());

    client.enqueueRequest(item(HttpCommandId::GetTempMode));
    QTRY_COMPARE_WITH_TIMEOUT(successes.count(), 1, 5000);
    QCOMPARE(successes.at(0).at(0).toInt(), int(HttpCommandId::GetTempMode));
    QCOMPARE(successes.at(0).at(1).value<QVariant>(), QVariant(1));
    // The count is still 1, so the cancelled request was reported once and the second request
    // raised no error.
    QCOMPARE(errors.count(), 1);
}

QTEST_GUILESS_MAIN(TestHttpCameraClient)
#include "tst_httpcameraclient.moc"
