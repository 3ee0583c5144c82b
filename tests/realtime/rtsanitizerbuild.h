#pragma once

// Under ThreadSanitizer the worker converts a full sensor frame in tens of seconds: the live tests
// there run on a small sensor.

#include <QSize>

#if defined(__SANITIZE_THREAD__)
constexpr bool kThreadSanitizerBuild = true;
#else
constexpr bool kThreadSanitizerBuild = false;
#endif

// The sensor the tests give the view: sensor, or 80 x 60 under ThreadSanitizer; no size stays none.
inline QSize testSensorSize(const QSize &sensor)
{
    return kThreadSanitizerBuild && !sensor.isEmpty() ? QSize(80, 60) : sensor;
}
