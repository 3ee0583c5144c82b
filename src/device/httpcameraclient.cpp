/*
 * Drives camera requests around m_requestQueue, whose head is the command being handled.
 * dispatchRequest turns the head into a URL and starts the transfer, httpReadyRead collects bytes
 * in m_body, and httpFinished parses the body, reports the result and starts the next command. The
 * size limit, the deadline and network errors all meet in httpFinished, because aborting a reply
 * makes it finish. A successful command stays queued until its signals have returned, whereas a
 * failed transfer empties the queue before it is reported.
 */
#include "device/httpcameraclient.h"

#include "device/devicelog.h"

#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>

HttpCameraClient::HttpCameraClient(int port, int transferTimeoutMs, QObject *parent)
    : QObject(parent)
    , m_port(port)
    , m_transferTimeoutMs(transferTimeoutMs)
{
    m_deadline.setSingleShot(true);
    connect(&m_deadline, &QTimer::timeout, this, &HttpCameraClient::abortOverdueReply);
}

HttpCameraClient::~HttpCameraClient()
{
    // abort() emits finished at once; without the disconnect, httpFinished would run and emit
    // signals on a client that is being destroyed.
    if (m_reply) {
        m_reply->disconnect(this);
        m_reply->abort();
    }
}

void HttpCameraClient::enqueueRequest(const HttpRequestItem &item)
{
    // The head stays queued while it is handled, so a non-empty queue means work is already under
    // way, and dispatching again would overwrite m_reply in mid-transfer.
    const bool wasIdle = m_requestQueue.isEmpty();
    m_requestQueue.append(item);
    if (wasIdle)
        dispatchRequest();
}

void HttpCameraClient::dispatchRequest()
{
    // Cleared before the empty check, so an idle client does not hold on to the last body, which
    // may be several megabytes.
    m_body.clear();
    m_bodyTooLarge = false;
    if (m_requestQueue.isEmpty())
        return;
    const HttpRequestItem head = m_requestQueue.first();
    HttpCommandSpec spec;
    m_url = httpCommandSpec(head.cmdType, spec) ? httpRequestUrl(m_baseUrl, m_port, spec.path) : QUrl();
    if (!m_url.isValid()) {
        qCWarning(lcDevice) << "no camera address for command" << head.cmdType;
        // Reported from the event loop, so a caller that queued it is not re-entered.
        QTimer::singleShot(0, this, &HttpCameraClient::dropUnsendableHead);
        return;
    }
    QNetworkRequest request(m_url);
    if (spec.method == HttpMethod::Post) {
        request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));
        m_reply = m_manager.post(request, httpRequestBody(head));
    } else {
        m_reply = m_manager.get(request);
    }
    // The reply buffers no more than one body may hold, so a peer that never stops sending waits
    // for the reads below instead of filling memory.
    m_reply->setReadBufferSize(maxReplyBodyBytes);
    connect(m_reply, &QNetworkReply::finished, this, &HttpCameraClient::httpFinished);
    connect(m_reply, &QNetworkReply::readyRead, this, &HttpCameraClient::httpReadyRead);
    m_deadline.start(m_transferTimeoutMs);
}

void HttpCameraClient::abortOverdueReply()
{
    if (!m_reply)
        return;
    qCDebug(lcDevice) << "http request not finished within" << m_transferTimeoutMs << "ms";
    m_reply->abort();
}

bool HttpCameraClient::takeReplyBytes(QNetworkReply *reply)
{
    // Checked before reading, so m_body never passes the limit: with 8388000 bytes held and 1000
    // waiting, 8389000 exceeds 8388608 and nothing is moved. A body of exactly 8388608 bytes is
    // accepted.
    if (m_body.size() + reply->bytesAvailable() > maxReplyBodyBytes) {
        qCDebug(lcDevice) << "http reply body larger than" << maxReplyBodyBytes << "bytes";
        m_bodyTooLarge = true;
        return false;
    }
    m_body.append(reply->readAll());
    return true;
}

void HttpCameraClient::httpReadyRead()
{
    // The abort finishes the reply, and httpFinished reports the failure.
    if (!m_bodyTooLarge && !takeReplyBytes(m_reply))
        m_reply->abort();
}

void HttpCameraClient::httpFinished()
{
    m_deadline.stop();
    // m_reply is reset before anything is reported, since a slot may queue a command that stores a
    // new reply there. deleteLater is needed because this runs inside the reply's own signal.
    QNetworkReply *reply = m_reply;
    m_reply = nullptr;
    reply->deleteLater();
    const HttpRequestItem head = m_requestQueue.first();
    // The order matters: takeReplyBytes runs last, to collect what arrived since the last
    // readyRead, and may itself set m_bodyTooLarge, which then replaces the reply's own error
    // code.
    const bool failed = reply->error() != QNetworkReply::NoError || m_bodyTooLarge || !takeReplyBytes(reply);
    if (failed) {
        const int error = m_bodyTooLarge ? int(QNetworkReply::UnknownContentError) : int(reply->error());
        qCDebug(lcDevice) << "http error" << head.cmdType << error;
        // Every waiting command is dropped; one queued from the report below is sent.
        m_requestQueue.clear();
        m_body.clear();
        emit httpOccurError(head.cmdType, error);
        return;
    }
    if (static_cast<HttpCommandId>(head.cmdType) == HttpCommandId::GetFixedJpeg)
        qCDebug(lcDevice) << "fileData" << m_body.size();
    const QVariant result = httpReplyResult(head.cmdType, m_body);
    reportResult(head, result);
    // Removed only after the signals: a command queued by a slot finds the queue non-empty and
    // waits for the dispatch below instead of starting a second request.
    m_requestQueue.removeFirst();
    dispatchRequest();
}

void HttpCameraClient::reportResult(const HttpRequestItem &head, const QVariant &result)
{
    qCDebug(lcDevice) << "http result" << result.toString();
    const auto command = static_cast<HttpCommandId>(head.cmdType);
    if (command == HttpCommandId::GetDevLens)
        qCDebug(lcDevice) << "镜头类型" << result.toInt();
    if (command == HttpCommandId::GetTempMode)
        qCDebug(lcDevice) << "温度挡位" << result.toInt();
    if (command != HttpCommandId::UserLogin) {
        emit httpExecutSuccessful(head.cmdType, result);
        return;
    }
    // loginResult gives an empty string for a refused login, so the transfer succeeded here but
    // the command is reported as failed, and the queue still goes on.
    if (result.toString().isEmpty()) {
        emit httpOccurError(head.cmdType, -1);
        return;
    }
    emit loginAccepted(head);
    emit httpExecutSuccessful(head.cmdType, result);
}

void HttpCameraClient::dropUnsendableHead()
{
    if (m_requestQueue.isEmpty())
        return;
    const HttpRequestItem head = m_requestQueue.takeFirst();
    emit httpOccurError(head.cmdType, int(QNetworkReply::ProtocolUnknownError));
    dispatchRequest();
}
