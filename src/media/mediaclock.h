#pragma once

// A playback clock that follows the serial of a packet queue (or its own serial when free
// running) and reads NaN once that serial has moved on. Guarded by its own lock: the players
// set and read their clocks from the read, display and audio threads.

#include <atomic>
#include <mutex>

class MediaClock final {
public:
    // Microsecond monotonic time in seconds.
    static double now();

    // Follows the serial at queueSerial, or the clock's own serial when null.
    void init(const std::atomic<int> *queueSerial);
    double get() const;
    void set(double pts, int serial);
    void setAt(double pts, int serial, double time);
    // Sets clock to slave's value and serial when slave is a number and clock is not, or they are
    // more than 10 s apart.
    static void syncToSlave(MediaClock &clock, const MediaClock &slave);

    int serial() const { return m_serial.load(); }
    void setPaused(bool paused) { m_paused = paused; }
    double lastUpdated() const;
    const std::atomic<int> *serialAddress() const { return &m_serial; }

private:
    static constexpr double NoSyncThreshold = 10.0;

    double m_pts = 0.0;
    double m_drift = 0.0;
    double m_lastUpdated = 0.0;
    double m_speed = 1.0;
    std::atomic<int> m_serial { -1 };
    std::atomic<bool> m_paused { false };
    const std::atomic<int> *m_queueSerial = &m_serial;
    mutable std::mutex m_mutex;
};
