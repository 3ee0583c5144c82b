#pragma once

// What both players share about playing: the play state and its slots, the pause and step flags,
// the seek request, the read and display threads with their abort flag and the read thread's
// wake-up. A player supplies whether a file is open, the clocks that follow a pause and the
// bodies of the two threads.
//
// Threads: the slots run on the GUI thread; from startPlay until stopThreads the read and display
// threads run. The flags cross threads as atomics; the seek fields are written before the request
// flag is raised. playStateChanged comes from the GUI thread and the read thread.

#include <QObject>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <thread>
#include <vector>

class PlaybackControl : public QObject {
    Q_OBJECT
public:
    // 0 stopped, 1 playing, 2 paused.
    int playState() const { return m_playState.load(); }

public slots:
    // Starts the threads leaving the player paused (state 2); refused without an open file or
    // while the threads of a start still run.
    void startPlay();
    void paly();
    void pause();

signals:
    void playStateChanged(int state);

protected:
    struct PendingSeek {
        int64_t target = 0; // microseconds
        int64_t step = 0; // +1 s forward, -1 s backward, in microseconds
        int flags = 0;
    };

    explicit PlaybackControl(QObject *parent = nullptr);
    ~PlaybackControl() override;

    virtual bool isOpen() const = 0;
    // Pauses (pausing true) or resumes the player's clocks; runs under the pause lock just before
    // the paused flag changes.
    virtual void toggleClocks(bool pausing) = 0;
    virtual void read_thread() = 0;
    virtual void play_thread() = 0;
    // Runs in startPlay after the state is reported, before the threads start.
    virtual void aboutToStart() { }

    // Clears the abort, pause, step and seek flags for a newly opened file.
    void resetPlayback();
    bool aborted() const { return m_abort.load(); }
    bool paused() const { return m_paused.load() != 0; }
    bool stepping() const { return m_step.load() != 0; }
    void setPlayState(int state);
    void setPaused(bool paused);
    // After a frame shown in step mode the player pauses again.
    void pauseAfterStep();

    // Nothing while a seek is pending; wakes the read thread.
    void requestSeek(int64_t target, int64_t step, int flags);
    bool seekRequested() const { return m_seekRequest.load() != 0; }
    PendingSeek pendingSeek() const;
    // Clears the request; a paused player resumes to show one frame of the new position.
    void seekDone();

    // The read thread's wait for a seek request, a drained decoder or the timeout.
    void waitToRead(std::chrono::milliseconds timeout);
    std::condition_variable &continueReading() { return m_continueReading; }
    // End of playback: pause, report state 2 and after 200 ms seek to the start (unless aborted
    // meanwhile), then report position 0 once.
    void rewindAtEnd();
    // Sets the abort flag, wakes the read thread and joins both threads.
    void stopThreads();

    std::atomic<double> m_position { -1.0 }; // seconds; -1 when stopped
    std::atomic<bool> m_emitZeroPosition { false };

private:
    void togglePause(); // callers hold m_pauseMutex

    std::atomic<bool> m_abort { false };
    std::atomic<int> m_paused { 0 };
    std::atomic<int> m_step { 0 };
    std::atomic<int> m_playState { 0 };
    std::atomic<int> m_seekRequest { 0 };
    std::atomic<int> m_seekFlags { 0 };
    std::atomic<int64_t> m_seekTarget { 0 };
    std::atomic<int64_t> m_seekStep { 0 };
    std::condition_variable m_continueReading;
    std::vector<std::thread> m_threads;
    // A check of paused and step and the toggle are one step.
    std::mutex m_pauseMutex;
    // The GUI thread and the read thread both request seeks; a pending one is never overwritten.
    std::mutex m_seekMutex;
};
