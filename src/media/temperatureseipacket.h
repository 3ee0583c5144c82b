#pragma once

// The in-band temperature packet of radiometric MP4 recordings: one H.264 NAL unit of type 6
// with payload type 5, a 4-byte little-endian payload length of its own, the payload unescaped
// and the stop byte 0x80. The recorder's pending-block queue decides where the packets go.

#include <QByteArray>
#include <QList>

#include <optional>

namespace TemperatureSeiPacket {

// Bytes before the payload in the start-code form: start code, NAL header, payload type, length.
constexpr int kHeaderSize = 10;
// Payload bytes in front of the temperature block (the identifier slot).
constexpr int kIdentifierSize = 16;

// The packet as the stream carries it: 00 00 00 01, 06, 05, n (u32 LE),
// payload, 80; payload.size() + 11 bytes.
QByteArray annexB(const QByteArray &payload);
// The same NAL unit as an MP4 sample stores it: the start code replaced by the NAL length
// (n + 7, u32 BE), so the muxer writes it unchanged.
QByteArray lengthPrefixed(const QByteArray &payload);
// The payload the live page fills: 16 zero bytes, then the recorder form's temperature block
// (focal-plane temperature x 100, six zero bytes, one truncated 16-bit count per pixel).
QByteArray livePayload(float fpaCelsius, const float *counts, int pixelCount);

} // namespace TemperatureSeiPacket

struct PendingTempBlock {
    qint64 pts = 0; // frame number, in the encoder's time base of 1/fps
    QByteArray payload;
};

// The recorder's queue of blocks waiting for their place in the main video stream: a block is
// queued for frame k when k mod N = 0 and k != 0 (frame 0 is kept aside by the recorder), and
// one is taken at every N-th packet of the main stream.
class TemperatureSeiQueue final {
public:
    // Empties the queue and starts the countdown at interval (at least 1).
    void reset(int interval);
    // Queues the block of frame k when it is a sampled frame other than frame 0.
    void queueFrame(qint64 k, const QByteArray &payload);
    // Called for each main-stream packet before it is muxed: the block to write in front of it,
    // if this packet is an insertion point and a block waits.
    std::optional<PendingTempBlock> takeAtPacket();
    // Puts a taken block back in front and makes the next packet an insertion point (a block
    // cannot stand before the first packet of the stream).
    void deferToNextPacket(PendingTempBlock block);
    // Blocks that never found a place (dropped when the recording ends).
    void clear() { m_pending.clear(); }
    int pendingCount() const { return m_pending.size(); }
    int interval() const { return m_interval; }

private:
    QList<PendingTempBlock> m_pending;
    qint64 m_countdown = 1;
    int m_interval = 1;
};
