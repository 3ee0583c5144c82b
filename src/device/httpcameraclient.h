#pragma once

// The HTTP client of the network cameras: commands wait in a queue and go out strictly one at a
// time; each completion is reported by one signal. GUI thread only (the manager works
// asynchronously, nothing blocks).

#include "device/httpcommands.h"

#include <QList>
#include <QNetworkAccessManager>
#include <QObject>
#include <QTimer>

class QNetworkReply;

class HttpCameraClient final : public QObject {
    Q_OBJECT
public:
    static constexpr int defaultTransferTimeoutMs = 10000;
    // Largest reply body taken (the camera's JPEG is the largest reply); a longer one fails the
    // command with UnknownContentError.
    static constexpr qint64 maxReplyBodyBytes = 8 * 1024 * 1024;

    // port -1 uses the scheme's port 80; a request that has not finished within transferTimeoutMs
    // is aborted and reported as failed.
    explicit HttpCameraClient(int port = -1, int transferTimeoutMs = defaultTransferTimeoutMs,
                              QObject *parent = nullptr);
    ~HttpCameraClient() override;

    // "http://" followed by the camera's address; a command sent while it is anything else fails.
    void setBaseUrl(const QString &baseUrl) { m_baseUrl = baseUrl; }
    QString baseUrl() const { return m_baseUrl; }

    // Busy while a command is queued; the first one is in flight.
    bool isBusy() const { return !m_requestQueue.isEmpty(); }
    QList<HttpRequestItem> requestQueue() const { return m_requestQueue; }

    // Appends the command; an idle client sends it at once.
    void enqueueRequest(const HttpRequestItem &item);

signals:
    // A command failed: errorNum is the reply's network error (UnknownContentError for a body over
    // maxReplyBodyBytes), or -1 when the camera refused a login.
    void httpOccurError(int delCmdType, int errorNum);
    // A command succeeded; reslut is its result, invalid when the reply did not supply one.
    void httpExecutSuccessful(int delCmdType, const QVariant &reslut);
    // A login was accepted; emitted just before httpExecutSuccessful with UserLogin.
    void loginAccepted(const HttpRequestItem &item);

private:
    void dispatchRequest();
    // The request in flight outlived transferTimeoutMs: it is aborted, and httpFinished reports it.
    void abortOverdueReply();
    void httpReadyRead();
    void httpFinished();
    // Moves what the reply has buffered into the body; false, with nothing moved, when the body
    // would outgrow maxReplyBodyBytes.
    bool takeReplyBytes(QNetworkReply *reply);
    // The head could not be sent: it is reported and dropped, and the queue goes on.
    void dropUnsendableHead();
    void reportResult(const HttpRequestItem &head, const QVariant &result);

    QNetworkAccessManager m_manager;
    QNetworkReply *m_reply = nullptr;
    // Runs from the request's start to its end: a trickling body does not extend it.
    QTimer m_deadline;
    QUrl m_url;
    QList<HttpRequestItem> m_requestQueue;
    QString m_baseUrl;
    // The body of the reply in flight; parsed whole once it has finished.
    QByteArray m_body;
    // The reply in flight was aborted for its size.
    bool m_bodyTooLarge = false;
    int m_port = -1;
    int m_transferTimeoutMs = defaultTransferTimeoutMs;
};
