#pragma once

// The visible-light stream's worker thread: run() opens the RTSP input through FFmpeg (RTP over
// UDP, a 2,048,000-byte receive buffer), reads and decodes the best video stream and emits every
// picture as an RGB888 image. The object lives on its creator's (GUI) thread; its signals are
// emitted from the worker thread and carry copied values.
//
// FFmpeg's interrupt callback, installed before the input opens, aborts any blocking call once a
// stop is requested, once the open has taken longer than openTimeoutMs, or once a read has got no
// packet for readTimeoutMs (all on a monotonic clock).

#include <QElapsedTimer>
#include <QImage>
#include <QString>
#include <QThread>

#include <atomic>

class RtspPlayter final : public QThread {
    Q_OBJECT
public:
    static constexpr int kDefaultOpenTimeoutMs = 10000;
    static constexpr int kDefaultReadTimeoutMs = 10000;

    explicit RtspPlayter(QObject *parent = nullptr);
    ~RtspPlayter() override;

    // Set before start().
    void setUrl(const QString &url) { m_url = url; }
    void setUseUdp(bool useUdp) { m_useUdp = useUdp; }
    void setTimeouts(int openTimeoutMs, int readTimeoutMs);

    // Any thread: makes the loop and a blocked FFmpeg call return.
    void requestStop() { m_stopRequested = true; }

signals:
    void connectFlag(bool flag);
    void streamEnd();
    void toShowImg(QImage img);

protected:
    void run() override;

private:
    static int interruptCallback(void *opaque);
    void restartDeadline(int timeoutMs);
    void play();

    QString m_url;
    bool m_useUdp = true;
    int m_openTimeoutMs = kDefaultOpenTimeoutMs;
    int m_readTimeoutMs = kDefaultReadTimeoutMs;
    std::atomic<bool> m_stopRequested { false };
    // Set by run() as its last step.
    std::atomic<bool> m_runFinished { false };
    // Milliseconds of m_clock after which the blocked call is aborted.
    std::atomic<qint64> m_deadlineMs { 0 };
    QElapsedTimer m_clock;
};
