/*
 * Spaces out drag steps: one is due only after a mark and once the minimum interval has passed
 * since it.
 */
#include "colorpalette/ui/dragthrottle.h"

DragThrottle::DragThrottle(int minIntervalMs, MonotonicClock clock)
    : m_minIntervalMs(minIntervalMs)
    , m_clock(std::move(clock))
{ }

void DragThrottle::setClock(MonotonicClock clock)
{
    m_clock = std::move(clock);
    // Restamps, because times from two clocks cannot be compared.
    if (m_marked)
        mark();
}

void DragThrottle::mark()
{
    m_lastMs = m_clock();
    m_marked = true;
}

bool DragThrottle::isDue() const
{
    return m_marked && m_clock() - m_lastMs >= m_minIntervalMs;
}
