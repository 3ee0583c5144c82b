#pragma once

#include <QtGlobal>

#include <functional>

// Milliseconds on a monotonic clock; only differences between two readings mean anything.
using MonotonicClock = std::function<qint64()>;

// The process's monotonic clock (QElapsedTimer).
MonotonicClock monotonicClock();
