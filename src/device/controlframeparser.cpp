#include "device/controlframeparser.h"

#include "base/units.h"

namespace {

const char kBinaryMarker[] = { char(0xAA), char(0x55) };
const char kSystemMarker[] = { char(0xFF), char(0x5A), char(0x5A), char(0xFF) };

qint32 readI32(const char *bytes)
{
    return qint32(readU32LE(bytes));
}

} // namespace

ControlFrameParser::ControlFrameParser(ControlFraming framing)
    : m_framing(framing)
{ }

void ControlFrameParser::reset(ControlFraming framing)
{
    m_framing = framing;
    m_buffer.clear();
    m_begin = 0;
    m_pending = -1;
}

void ControlFrameParser::append(const QByteArray &bytes)
{
    if (m_begin >= m_buffer.size()) {
        // Nothing left over: share the chunk instead of copying it.
        m_buffer = bytes;
        m_begin = 0;
        m_pending = -1;
        return;
    }
    compact();
    m_buffer.append(bytes);
}

ControlFrameParser::Result ControlFrameParser::next(ControlFrame &frame)
{
    frame = ControlFrame();
    int start = m_pending;
    if (start < 0) {
        start = findMarker(m_begin);
        if (start < 0) {
            dropUnframeable();
            return Result::NeedMore;
        }
        // Bytes before the marker can never be part of a frame.
        m_begin = start;
    }
    const int available = m_buffer.size() - start;
    if (available < headerSize()) {
        m_pending = -1;
        return Result::NeedMore;
    }

    const char *header = m_buffer.constData() + start;
    qint32 length = 0;
    int kind = 0;
    // Bytes of a frame besides its length field's count.
    int overhead = 0;
    int payloadOffset = 0;
    switch (m_framing) {
    case ControlFraming::BinaryFrame:
        length = readI32(header + 2);
        kind = quint8(header[6]);
        overhead = kind == 4 || kind == 5 ? 12 : 10;
        payloadOffset = 8;
        break;
    case ControlFraming::TypedReply:
        kind = quint8(header[2]);
        length = readI32(header + 3);
        overhead = 9;
        payloadOffset = 7;
        break;
    case ControlFraming::SystemFrame:
        length = readI32(header + 4);
        kind = readU16LE(header + 8);
        overhead = 10;
        payloadOffset = 10;
        break;
    }

    // Checked before any arithmetic on it: a length near the int range would overflow.
    if (length < 0 || length > kMaxLength) {
        m_pending = -1;
        const int marker = findMarker(start + 2);
        if (marker < 0) {
            dropUnframeable();
        } else {
            m_begin = marker;
        }
        return Result::Bad;
    }
    const int frameSize = length + overhead;
    if (available < frameSize) {
        m_pending = start;
        if (m_buffer.capacity() < start + frameSize) {
            // The whole frame will be needed: the part already here moves once into a buffer
            // that holds all of it, so the pieces still to come are appended without growing.
            QByteArray whole;
            whole.reserve(frameSize);
            whole.append(header, available);
            m_buffer = whole;
            m_begin = 0;
            m_pending = 0;
        }
        return Result::NeedMore;
    }

    m_pending = -1;
    m_begin = start + frameSize;
    frame.kind = kind;
    const bool hasPayload = m_framing != ControlFraming::BinaryFrame || kind == 4 || kind == 5;
    if (hasPayload) {
        frame.payload = header + payloadOffset;
        frame.payloadSize = length;
    }
    return Result::Frame;
}

int ControlFrameParser::headerSize() const
{
    switch (m_framing) {
    case ControlFraming::BinaryFrame:
        return 12;
    case ControlFraming::TypedReply:
        return 9;
    case ControlFraming::SystemFrame:
        return 10;
    }
    return 12;
}

int ControlFrameParser::markerSize() const
{
    return m_framing == ControlFraming::SystemFrame ? int(sizeof(kSystemMarker)) : int(sizeof(kBinaryMarker));
}

int ControlFrameParser::findMarker(int from) const
{
    const char *marker = m_framing == ControlFraming::SystemFrame ? kSystemMarker : kBinaryMarker;
    return m_buffer.indexOf(QByteArray::fromRawData(marker, markerSize()), from);
}

void ControlFrameParser::dropUnframeable()
{
    m_pending = -1;
    m_begin = qMax(m_begin, m_buffer.size() - kKeptTailBytes);
}

void ControlFrameParser::compact()
{
    if (m_begin == 0)
        return;
    if (m_pending >= 0)
        m_pending -= m_begin;
    // mid() copies only the rest; remove() would first copy a buffer still shared with a chunk.
    m_buffer = m_buffer.mid(m_begin);
    m_begin = 0;
}
