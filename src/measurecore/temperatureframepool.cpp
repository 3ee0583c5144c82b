/*
 * Cycles a fixed set of float buffers through the states Free, Writing and Published. acquire
 * moves a slot to Writing, publish moves it on and wraps it in a shared handle, and either
 * giveBack or the handle's deleter returns it to Free and wakes a waiting acquire. All state
 * changes happen under one mutex, held in a block that outlives the pool while handles exist.
 */
#include "measurecore/temperatureframepool.h"

#include <algorithm>
#include <condition_variable>
#include <mutex>
#include <vector>

struct TemperatureFramePool::Shared {
    enum class State { Free, Writing, Published };
    struct Slot {
        std::vector<float> values;
        State state = State::Free;
    };

    std::mutex mutex;
    std::condition_variable released;
    std::vector<Slot> buffers;

    // Identifies a slot by its data pointer, which stays stable because the vectors are not
    // resized after construction. The caller must hold the mutex.
    Slot *slotOf(const float *buffer)
    {
        for (Slot &slot : buffers) {
            if (slot.values.data() == buffer)
                return &slot;
        }
        return nullptr;
    }

    // The from state guards the transition: an unknown pointer, or a buffer that has already moved
    // on, is ignored.
    void setFree(const float *buffer, State from)
    {
        {
            std::lock_guard<std::mutex> lock(mutex);
            Slot *slot = slotOf(buffer);
            if (!slot || slot->state != from)
                return;
            slot->state = State::Free;
        }
        // Notified after the lock is released, so the woken thread does not block on it at once.
        released.notify_all();
    }
};

TemperatureFramePool::TemperatureFramePool(int bufferCount, std::size_t valuesPerBuffer)
    : m_shared(std::make_shared<Shared>())
    , m_valuesPerBuffer(valuesPerBuffer)
{
    m_shared->buffers.resize(std::size_t(std::max(bufferCount, 1)));
    for (Shared::Slot &slot : m_shared->buffers)
        slot.values.resize(valuesPerBuffer);
}

TemperatureFramePool::~TemperatureFramePool() = default;

float *TemperatureFramePool::acquire(std::chrono::milliseconds wait)
{
    std::unique_lock<std::mutex> lock(m_shared->mutex);
    Shared::Slot *found = nullptr;
    // The predicate runs under the lock before the first wait and after each wake, so a free slot
    // is taken without delay and spurious wakes do no harm.
    m_shared->released.wait_for(lock, wait, [&] {
        for (Shared::Slot &slot : m_shared->buffers) {
            if (slot.state == Shared::State::Free) {
                found = &slot;
                return true;
            }
        }
        return false;
    });
    if (!found)
        return nullptr;
    found->state = Shared::State::Writing;
    return found->values.data();
}

TemperatureFrame TemperatureFramePool::publish(float *buffer, int width, int height)
{
    const std::vector<float> *values = nullptr;
    {
        std::lock_guard<std::mutex> lock(m_shared->mutex);
        Shared::Slot *slot = m_shared->slotOf(buffer);
        if (!slot || slot->state != Shared::State::Writing)
            return {};
        // Both factors are widened before multiplying, so large dimensions do not overflow int.
        if (width <= 0 || height <= 0 || std::size_t(width) * std::size_t(height) > slot->values.size()) {
            slot->state = Shared::State::Free;
            return {};
        }
        slot->state = Shared::State::Published;
        values = &slot->values;
    }
    // The deleter keeps the buffers alive and marks the slot free under the pool's lock, so the
    // next writer sees every read of the last holder finished.
    std::shared_ptr<Shared> shared = m_shared;
    // The handle does not own the vector: its deleter only changes the slot's state, and the
    // captured pointer keeps the storage alive.
    std::shared_ptr<const std::vector<float>> handle(values, [shared](const std::vector<float> *released) {
        shared->setFree(released->data(), Shared::State::Published);
    });
    return TemperatureFrame(std::move(handle), width, height);
}

void TemperatureFramePool::giveBack(float *buffer)
{
    m_shared->setFree(buffer, Shared::State::Writing);
}
