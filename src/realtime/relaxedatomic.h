#pragma once

// A value read and written whole from several threads without ordering: each load and store is a
// relaxed atomic access, so a reader sees either the old or the new value, never a torn one.

#include <atomic>

template<typename T> class RelaxedAtomic final {
public:
    RelaxedAtomic() = default;
    RelaxedAtomic(T value) // NOLINT: reads like the plain field it stands for
        : m_value(value)
    { }
    RelaxedAtomic(const RelaxedAtomic &) = delete;
    RelaxedAtomic &operator=(const RelaxedAtomic &other)
    {
        store(other.load());
        return *this;
    }

    T load() const { return m_value.load(std::memory_order_relaxed); }
    void store(T value) { m_value.store(value, std::memory_order_relaxed); }
    operator T() const { return load(); }
    RelaxedAtomic &operator=(T value)
    {
        store(value);
        return *this;
    }

private:
    std::atomic<T> m_value {};
};
