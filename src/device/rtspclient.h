#pragma once

// The visible-light stream of a camera: owns at most one RtspPlayter, reports its open result and
// forwards its images. GUI thread; the player's signals arrive queued.

#include <QImage>
#include <QObject>
#include <QString>

class RtspPlayter;

class RtspClient final : public QObject {
    Q_OBJECT
public:
    explicit RtspClient(QObject *parent = nullptr);
    ~RtspClient() override;

    // Replaces a running player with a new one for url; always true.
    bool startStream(const QString &url);
    // Stops the player and waits for its thread.
    void stopStream();
    bool isConnected() const { return m_connected; }
    // The open and read time-outs of the players started after this call.
    void setTimeouts(int openTimeoutMs, int readTimeoutMs);

signals:
    void sendConnectFlag(bool flag);
    void toShowImg(QImage img);
    void streamEnd();

public slots:
    void delConnected(bool flag);
    void delStreamEnd();

private:
    RtspPlayter *m_player = nullptr;
    bool m_connected = false;
    int m_openTimeoutMs;
    int m_readTimeoutMs;
};
