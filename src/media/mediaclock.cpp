/*
 * Extrapolates a media time from the last value set and the monotonic time passed since. Setting
 * stores the value's offset from the system time, and reading adds the current time to it. After
 * the followed serial changes, readings are NaN until a value with the new serial is set.
 */
#include "media/mediaclock.h"

extern "C" {
#include <libavutil/time.h>
}

#include <cmath>
#include <limits>

double MediaClock::now()
{
    return double(av_gettime_relative()) / 1000000.0;
}

void MediaClock::init(const std::atomic<int> *queueSerial)
{
    {
        std::lock_guard<std::mutex> locker(m_mutex);
        m_speed = 1.0;
        m_queueSerial = queueSerial ? queueSerial : &m_serial;
    }
    // set locks m_mutex itself, so the lock above has to be released first.
    m_paused = false;
    set(std::numeric_limits<double>::quiet_NaN(), -1);
}

double MediaClock::get() const
{
    std::lock_guard<std::mutex> locker(m_mutex);
    if (m_queueSerial->load() != m_serial.load())
        return std::numeric_limits<double>::quiet_NaN();
    if (m_paused)
        return m_pts;
    const double time = now();
    // At speed 1.0 the last term is zero: 5.0 set at time 100 gives a drift of -95 and reads 7.0
    // at time 102.
    return m_drift + time - (time - m_lastUpdated) * (1.0 - m_speed);
}

void MediaClock::setAt(double pts, int serial, double time)
{
    std::lock_guard<std::mutex> locker(m_mutex);
    m_pts = pts;
    m_lastUpdated = time;
    m_drift = pts - time;
    m_serial = serial;
}

void MediaClock::set(double pts, int serial)
{
    setAt(pts, serial, now());
}

double MediaClock::lastUpdated() const
{
    std::lock_guard<std::mutex> locker(m_mutex);
    return m_lastUpdated;
}

void MediaClock::syncToSlave(MediaClock &clock, const MediaClock &slave)
{
    const double value = clock.get();
    const double slaveValue = slave.get();
    if (!std::isnan(slaveValue) && (std::isnan(value) || std::fabs(value - slaveValue) > NoSyncThreshold))
        clock.set(slaveValue, slave.serial());
}
