#pragma once

#include <QThread>

#include <atomic>

// A thread for a worker object, stopped by its owner. stop() quits the event loop and waits; after
// it returns, every write the thread made is ordered before the caller's next step through a flag
// the thread releases on its way out (Qt's own wait is invisible to ThreadSanitizer).
class WorkerThread : public QThread {
public:
    explicit WorkerThread(QObject *parent = nullptr);
    ~WorkerThread() override;

    void stop();

private:
    std::atomic<bool> m_ended { false };
};
