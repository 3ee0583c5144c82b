#pragma once

#include "base/monotonicclock.h"

// Lets drag steps through at most once per interval. A step is due when at least minIntervalMs
// have passed since the last mark; before the first mark no step is due.
class DragThrottle final {
public:
    explicit DragThrottle(int minIntervalMs, MonotonicClock clock = monotonicClock());

    // A mark taken on the old clock means nothing on the new one; it becomes now.
    void setClock(MonotonicClock clock);
    // Remembers now as the time of the last step.
    void mark();
    bool isDue() const;

private:
    int m_minIntervalMs = 0;
    MonotonicClock m_clock;
    qint64 m_lastMs = 0;
    bool m_marked = false;
};
