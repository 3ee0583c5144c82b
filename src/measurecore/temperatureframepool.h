#pragma once

// A fixed set of temperature buffers, allocated once, that a worker fills and publishes as read-only
// TemperatureFrame handles. A buffer is handed out for writing only while no handle refers to it;
// the last handle of a published buffer gives it back, on whatever thread drops it. The buffers
// stay alive until the pool and every handle are gone.
//
// acquire and publish belong to the one writing thread; handles may be copied and dropped anywhere.

#include "base/temperatureframe.h"

#include <chrono>
#include <cstddef>
#include <memory>

class TemperatureFramePool final {
public:
    TemperatureFramePool(int bufferCount, std::size_t valuesPerBuffer);
    ~TemperatureFramePool();
    TemperatureFramePool(const TemperatureFramePool &) = delete;
    TemperatureFramePool &operator=(const TemperatureFramePool &) = delete;

    std::size_t valuesPerBuffer() const { return m_valuesPerBuffer; }

    // A buffer of valuesPerBuffer floats that nobody reads, waiting up to wait for one to be given
    // back; null when every buffer is still held. The caller publishes it or hands it back.
    float *acquire(std::chrono::milliseconds wait);
    // The handle of an acquired buffer whose first width × height values are written; from here on
    // the buffer is read-only until its last handle is dropped. A null frame (buffer returned) when
    // the size does not fit.
    TemperatureFrame publish(float *buffer, int width, int height);
    // Returns an acquired buffer unpublished.
    void giveBack(float *buffer);

private:
    struct Shared;
    std::shared_ptr<Shared> m_shared;
    std::size_t m_valuesPerBuffer = 0;
};
