#pragma once

// Cuts the frames of one control-link framing out of a byte stream. Pure: no socket, no signals,
// no state beyond the bytes not yet consumed. Used on one thread at a time.

#include <QByteArray>

// The byte layout of the frames a camera family sends.
enum class ControlFraming {
    // Family A: AA 55, i32 length L at 2, kind u8 at 6; kinds 4 and 5 are L + 12 bytes with L
    // payload bytes from 8, any other kind L + 10 bytes and nothing of it read.
    BinaryFrame,
    // Family B: AA 55, kind u8 at 2, i32 length N at 3, N payload bytes from 7, 2 trailer bytes.
    TypedReply,
    // Family C: FF 5A 5A FF, i32 length N at 4, kind u16 at 8, N payload bytes from 10.
    SystemFrame,
};

// One complete frame. The pointer addresses the parser's buffer and stays valid until the next
// append() or clear().
struct ControlFrame {
    int kind = -1;
    const char *payload = nullptr;
    int payloadSize = 0;
};

class ControlFrameParser final {
public:
    enum class Result {
        Frame, // a frame was cut out; call next() again
        NeedMore, // no complete frame in what is buffered
        Bad, // a bad header was dropped (up to the next marker, or all but a possible partial
             // marker when there is none); call next() again
    };

    // Largest length field a header may carry.
    static constexpr int kMaxLength = 0x140008;
    // Bytes kept when nothing can start a frame: a marker may be arriving in pieces.
    static constexpr int kKeptTailBytes = 3;

    explicit ControlFrameParser(ControlFraming framing = ControlFraming::BinaryFrame);

    // Forgets every buffered byte and switches to `framing`.
    void reset(ControlFraming framing);
    void clear() { reset(m_framing); }
    // Adds received bytes; consumed bytes before them are moved out first (one compaction per call).
    void append(const QByteArray &bytes);
    Result next(ControlFrame &frame);

    ControlFraming framing() const { return m_framing; }
    // Offset, from the first unconsumed byte, of a header whose frame is not complete yet; -1 when
    // there is none.
    int pendingFrameStart() const { return m_pending < 0 ? -1 : m_pending - m_begin; }
    int bufferedBytes() const { return m_buffer.size() - m_begin; }

private:
    int headerSize() const;
    int markerSize() const;
    int findMarker(int from) const;
    // Drops everything but a possible partial marker at the end.
    void dropUnframeable();
    void compact();

    ControlFraming m_framing;
    QByteArray m_buffer;
    // First unconsumed byte of m_buffer.
    int m_begin = 0;
    // Absolute offset in m_buffer of the header of an incomplete frame, or -1.
    int m_pending = -1;
};
