/*
 * Strips the RTP header from a datagram and rebuilds the NAL units inside it. push checks the
 * sequence number and bounds, then pushH264 or pushH265 picks one of three paths by payload type:
 * a whole unit, several units in one packet, or a fragment collected in m_fuBuffer. The paths end
 * in emitUnit, which hands the sink a fresh copy, so the fragment buffer can be cleared right
 * afterwards.
 */
#include "device/rtpdepacketizer.h"

#include <utility>

namespace {

constexpr char kStartCode[] = { 0, 0, 0, 1 };
constexpr uchar kFragmentStart = 0x80;
constexpr uchar kFragmentEnd = 0x40;

int bigEndian16(const uchar *bytes)
{
    return (bytes[0] << 8) | bytes[1];
}

} // namespace

RtpDepacketizer::RtpDepacketizer(UnitSink sink)
    : m_sink(std::move(sink))
{ }

void RtpDepacketizer::reset()
{
    dropUnit();
    m_haveSequence = false;
}

bool RtpDepacketizer::push(const char *data, int size)
{
    if (size < kMinimumDatagramBytes)
        return false;
    const auto *bytes = reinterpret_cast<const uchar *>(data);
    const quint16 sequence = quint16(bigEndian16(bytes + 2));
    // The cast makes the number wrap, so 0 after 65535 is no gap. A gap discards the collected
    // fragments, but the present datagram is still processed.
    if (m_haveSequence && sequence != quint16(m_lastSequence + 1))
        dropUnit();
    m_haveSequence = true;
    m_lastSequence = sequence;

    // The low four bits count the CSRC entries of 4 bytes each: a count of 2 puts the payload at
    // 12 + 8 = 20.
    int offset = kFixedHeaderBytes + 4 * (bytes[0] & 0x0F);
    if (bytes[0] & 0x10) {
        if (offset + 4 > size)
            return false;
        // The extension's length field counts 32-bit words after its own 4-byte header, so a
        // length of 3 skips 16 bytes.
        offset += 4 + 4 * bigEndian16(bytes + offset + 2);
    }
    int end = size;
    if (bytes[0] & 0x20)
        end -= bytes[size - 1];
    // Also catches extension or padding lengths that run past the datagram, and guarantees the
    // payload handlers at least one byte to read.
    if (offset >= end)
        return false;
    if (m_isH265)
        pushH265(bytes + offset, end - offset);
    else
        pushH264(bytes + offset, end - offset);
    return true;
}

void RtpDepacketizer::pushH264(const uchar *payload, int size)
{
    const int type = payload[0] & 0x1F;
    if (type == 24) {
        pushAggregated(payload, size, 1);
    } else if (type == 28) {
        if (size < 2)
            return;
        const uchar fu = payload[1];
        if (fu & kFragmentStart) {
            // The unit's header is split over two bytes: 0x7C and 0x85 give 0x60 | 0x05 = 0x65.
            const char header = char((payload[0] & 0xE0) | (fu & 0x1F));
            startFragment(&header, 1, payload + 2, size - 2);
        } else {
            continueFragment(payload + 2, size - 2, fu & kFragmentEnd);
        }
    } else {
        emitUnit(payload, size);
    }
}

void RtpDepacketizer::pushH265(const uchar *payload, int size)
{
    const int type = (payload[0] >> 1) & 0x3F;
    if (type == 48) {
        if (size >= 4)
            pushAggregated(payload, size, 2);
    } else if (type == 49) {
        if (size < 3)
            return;
        const uchar fu = payload[2];
        if (fu & kFragmentStart) {
            // The type moves back to its place in the first header byte: for fu 0x93 it is 19,
            // which gives 0x26.
            const char header[2] = { char((fu & 0x3F) << 1), 0x01 };
            startFragment(header, 2, payload + 3, size - 3);
        } else {
            continueFragment(payload + 3, size - 3, fu & kFragmentEnd);
        }
    } else {
        emitUnit(payload, size);
    }
}

void RtpDepacketizer::pushAggregated(const uchar *payload, int size, int offset)
{
    while (offset + 2 <= size) {
        const int unitSize = bigEndian16(payload + offset);
        offset += 2;
        // A size beyond the remaining bytes ends the packet; units already emitted from it stand.
        if (unitSize > size - offset)
            return;
        if (unitSize > 0)
            emitUnit(payload + offset, unitSize);
        offset += unitSize;
    }
}

void RtpDepacketizer::startFragment(const char *header, int headerBytes, const uchar *rest, int restBytes)
{
    m_fuBuffer.clear();
    m_fuBuffer.append(header, headerBytes);
    m_fuBuffer.append(reinterpret_cast<const char *>(rest), restBytes);
    m_fuInProgress = true;
}

void RtpDepacketizer::continueFragment(const uchar *rest, int restBytes, bool end)
{
    // After a gap the rest of the broken unit arrives without its start, and is ignored until a
    // new start fragment.
    if (!m_fuInProgress)
        return;
    if (m_fuBuffer.size() + restBytes > kMaxUnitBytes) {
        dropUnit();
        return;
    }
    m_fuBuffer.append(reinterpret_cast<const char *>(rest), restBytes);
    if (!end)
        return;
    emitUnit(reinterpret_cast<const uchar *>(m_fuBuffer.constData()), m_fuBuffer.size());
    dropUnit();
}

void RtpDepacketizer::emitUnit(const uchar *unit, int size)
{
    QByteArray bytes;
    bytes.reserve(int(sizeof kStartCode) + size);
    bytes.append(kStartCode, int(sizeof kStartCode));
    bytes.append(reinterpret_cast<const char *>(unit), size);
    m_sink(bytes);
}

void RtpDepacketizer::dropUnit()
{
    m_fuBuffer.clear();
    m_fuInProgress = false;
}
