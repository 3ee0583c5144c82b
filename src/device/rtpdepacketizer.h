#pragma once

// RTP payloads of H.264 (RFC 6184) and H.265 (RFC 7798) back to NAL units in byte-stream form,
// each with the start code 00 00 00 01 in front. The fixed header's CSRC list, extension and
// padding are honoured; a sequence gap drops the fragmented unit in progress. Pure: the units go to
// the sink synchronously; caller's thread.

#include <QByteArray>

#include <functional>

class RtpDepacketizer final {
public:
    using UnitSink = std::function<void(const QByteArray &unit)>;

    static constexpr int kFixedHeaderBytes = 12;
    // Datagrams shorter than this are dropped unread.
    static constexpr int kMinimumDatagramBytes = kFixedHeaderBytes + 2;
    // A fragmented unit growing past this is dropped.
    static constexpr int kMaxUnitBytes = 4 * 1024 * 1024;

    explicit RtpDepacketizer(UnitSink sink);

    void setH265(bool isH265) { m_isH265 = isH265; }
    // Forgets the unit in progress and the last sequence number.
    void reset();
    // One datagram; false when it was dropped as malformed (too short, offsets past its end).
    bool push(const char *data, int size);

private:
    void pushH264(const uchar *payload, int size);
    void pushH265(const uchar *payload, int size);
    // Aggregation packets: 16-bit big-endian sizes, each followed by its unit, from `offset`.
    void pushAggregated(const uchar *payload, int size, int offset);
    void startFragment(const char *header, int headerBytes, const uchar *rest, int restBytes);
    void continueFragment(const uchar *rest, int restBytes, bool end);
    void emitUnit(const uchar *unit, int size);
    void dropUnit();

    UnitSink m_sink;
    bool m_isH265 = false;
    // The unit rebuilt from fragments, header first, without start code.
    QByteArray m_fuBuffer;
    bool m_fuInProgress = false;
    bool m_haveSequence = false;
    quint16 m_lastSequence = 0;
};
