/*
 * Turns the NAL units of one frame into RTP packets. packetize() walks the units in order and
 * picks fragmenting, aggregating or a single packet by comparing sizes with the room the MTU
 * leaves after the header. Every packet starts with header(), which advances m_sequence, so a
 * packet that is built but not sent shows up at the receiver as a gap. The sequence runs on across
 * calls, badAggregate() included.
 */
#include "rtppacketizer.h"

namespace {

void appendBigEndian16(QByteArray &bytes, int value)
{
    bytes.append(char((value >> 8) & 0xFF));
    bytes.append(char(value & 0xFF));
}

void appendBigEndian32(QByteArray &bytes, quint32 value)
{
    appendBigEndian16(bytes, int(value >> 16));
    appendBigEndian16(bytes, int(value & 0xFFFF));
}

} // namespace

RtpPacketizer::RtpPacketizer(const RtpPacketizerOptions &options)
    : m_options(options)
{ }

// Must agree with what header() writes: 12 fixed bytes, 4 per CSRC and 8 for the extension. Two
// CSRCs with the extension give 28.
int RtpPacketizer::headerBytes() const
{
    return 12 + 4 * m_options.csrcCount + (m_options.extension ? 8 : 0);
}

QByteArray RtpPacketizer::header(quint32 timestamp, bool marker)
{
    QByteArray bytes;
    // Version 2, the extension bit and the CSRC count share this byte: two CSRCs with the
    // extension give 0x92.
    bytes.append(char(0x80 | (m_options.extension ? 0x10 : 0) | (m_options.csrcCount & 0x0F)));
    bytes.append(char((marker ? 0x80 : 0) | 96));
    appendBigEndian16(bytes, m_sequence++);
    appendBigEndian32(bytes, timestamp);
    appendBigEndian32(bytes, m_ssrc);
    for (int i = 0; i < m_options.csrcCount; ++i)
        appendBigEndian32(bytes, 0xC0000000u + quint32(i));
    if (m_options.extension) {
        appendBigEndian16(bytes, 0xBEDE);
        // The length counts 32-bit words after the extension's own 4 bytes, hence 1 for the single
        // word below.
        appendBigEndian16(bytes, 1);
        appendBigEndian32(bytes, 0x10AA0000u);
    }
    return bytes;
}

QByteArray RtpPacketizer::aggregateHeader() const
{
    if (m_options.h265)
        return QByteArray("\x60\x01", 2); // type 48, layer 0, temporal id 1
    return QByteArray(1, char(0x60 | 24));
}

QVector<RtpPacketizer::Packet> RtpPacketizer::packetize(const QVector<QByteArray> &units, quint32 timestamp)
{
    QVector<Packet> out;
    const int room = m_options.mtu - headerBytes();
    const int aggregateBytes = m_options.h265 ? 2 : 1;
    for (int i = 0; i < units.size();) {
        const QByteArray &unit = units[i];
        // With the default MTU and a plain header the room is 1388 bytes: a unit of 1388 still
        // travels whole, one of 1389 is fragmented.
        if (unit.size() > room) {
            fragment(unit, timestamp, i + 1 == units.size(), out);
            ++i;
            continue;
        }
        int end = i;
        int size = aggregateBytes;
        // Each unit costs its size plus a 2-byte length. H.264 units of 30, 10 and 1000 bytes take
        // 1 + 32 + 12 + 1002 = 1047 and share one packet.
        while (end < units.size() && size + 2 + units[end].size() <= room) {
            size += 2 + units[end].size();
            ++end;
        }
        // A lone unit goes out without the aggregate framing. This also covers a unit that fits
        // the room alone but not with the extra bytes, where end is still i.
        if (end - i >= 2) {
            Packet packet { header(timestamp, end == units.size()) + aggregateHeader(), Kind::Aggregate };
            for (int k = i; k < end; ++k) {
                appendBigEndian16(packet.bytes, units[k].size());
                packet.bytes.append(units[k]);
            }
            out.append(packet);
            i = end;
        } else {
            out.append(Packet { header(timestamp, i + 1 == units.size()) + unit, Kind::Single });
            ++i;
        }
    }
    return out;
}

// The unit's own header isn't sent but spread over the indicator and the FU byte. H.264 0x65
// becomes indicator 0x7C with FU bytes 0x85 at the start, 0x05 in the middle and 0x45 at the end.
// packetize() calls this only for units larger than the room, so there are at least two fragments
// and none is both first and last.
void RtpPacketizer::fragment(const QByteArray &unit, quint32 timestamp, bool lastUnit, QVector<Packet> &out)
{
    const int unitHeaderBytes = m_options.h265 ? 2 : 1;
    QByteArray indicator;
    uchar type = 0;
    if (m_options.h265) {
        indicator.append(char((uchar(unit[0]) & 0x81) | (49 << 1)));
        indicator.append(unit[1]);
        type = (uchar(unit[0]) >> 1) & 0x3F;
    } else {
        indicator.append(char((uchar(unit[0]) & 0xE0) | 28));
        type = uchar(unit[0]) & 0x1F;
    }
    // An H.264 unit of 3000 bytes at the default MTU leaves 2999 to send in pieces of 1386, 1386
    // and 227.
    const int room = m_options.mtu - headerBytes() - indicator.size() - 1;
    for (int offset = unitHeaderBytes; offset < unit.size(); offset += room) {
        const bool first = offset == unitHeaderBytes;
        const bool last = offset + room >= unit.size();
        const uchar fu = uchar((first ? 0x80 : 0) | (last ? 0x40 : 0) | type);
        Packet packet { header(timestamp, last && lastUnit) + indicator, Kind::FragmentMiddle };
        packet.kind = first ? Kind::FragmentStart : (last ? Kind::FragmentEnd : Kind::FragmentMiddle);
        packet.bytes.append(char(fu));
        packet.bytes.append(unit.mid(offset, room));
        out.append(packet);
    }
}

RtpPacketizer::Packet RtpPacketizer::badAggregate(quint32 timestamp)
{
    const QByteArray delimiter = m_options.h265 ? QByteArray("\x46\x01\x50", 3) : QByteArray("\x09\xF0", 2);
    Packet packet { header(timestamp, false) + aggregateHeader(), Kind::Aggregate };
    appendBigEndian16(packet.bytes, delimiter.size());
    packet.bytes.append(delimiter);
    // Claims 5000 bytes where 16 follow, while the delimiter before it is well formed.
    appendBigEndian16(packet.bytes, 5000);
    packet.bytes.append(QByteArray(16, char(0x41)));
    return packet;
}
