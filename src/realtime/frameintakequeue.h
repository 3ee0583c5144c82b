#pragma once

// The live view's waiting frames of one kind (GUI thread). At most two wait; a frame that arrives
// while two wait is discarded, and whenever a frame arrives while the worker is idle the most
// recently queued waiting frame goes on to the worker. Nothing else takes frames out.

#include <QByteArray>
#include <QVector>

#include <optional>

template<typename Frame> class FrameIntakeQueue final {
public:
    static constexpr int kMaxWaiting = 2;

    // Queues the frame and returns the one to hand to the worker, if any.
    std::optional<Frame> offer(Frame frame, bool workerBusy)
    {
        m_waiting.append(std::move(frame));
        if (m_waiting.size() > kMaxWaiting) {
            m_waiting.removeLast();
            ++m_discarded;
        }
        if (m_waiting.isEmpty() || workerBusy)
            return std::nullopt;
        return m_waiting.takeLast();
    }

    void clear() { m_waiting.clear(); }
    const QVector<Frame> &waiting() const { return m_waiting; }
    // Frames discarded because two were waiting.
    int discardedCount() const { return m_discarded; }

private:
    QVector<Frame> m_waiting;
    int m_discarded = 0;
};

// A raw 16-bit frame with the board and focal-plane temperatures (°C) the link delivered with it.
struct Y16QueueEntry {
    QByteArray irTempY16Data;
    float boardTemp = 0.0f;
    float realFPATemp = 0.0f;
};
