/*
 * Hands out callables that share one timer, started by whichever is called first, so their
 * readings compare.
 */
#include "base/monotonicclock.h"

#include <QElapsedTimer>

MonotonicClock monotonicClock()
{
    return [] {
        static const QElapsedTimer timer = [] {
            QElapsedTimer started;
            started.start();
            return started;
        }();
        return timer.elapsed();
    };
}
