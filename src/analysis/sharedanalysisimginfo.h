#pragma once

// The analysis view's per-file state behind a lock, shared by the view (GUI thread) and its worker.
// Every access takes the lock; callers copy what they need and never hold the lock across a
// computation: a worker slot takes a snapshot at its start and writes its results back at its end.

#include "measurecore/analysisimginfo.h"

#include <mutex>

class SharedAnalysisImgInfo final {
public:
    SharedAnalysisImgInfo() = default;
    SharedAnalysisImgInfo(const SharedAnalysisImgInfo &) = delete;
    SharedAnalysisImgInfo &operator=(const SharedAnalysisImgInfo &) = delete;

    AnalysisImgInfo snapshot() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_info;
    }

    // Runs change on the record under the lock; change must be short and must not call back here.
    template<typename Change> void update(Change &&change)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        change(m_info);
    }

    // Result of read over the record, taken under the lock.
    template<typename Read> auto read(Read &&read) const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return read(static_cast<const AnalysisImgInfo &>(m_info));
    }

private:
    mutable std::mutex m_mutex;
    AnalysisImgInfo m_info;
};
