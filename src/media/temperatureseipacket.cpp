/*
 * Assembles temperature packets in two forms that differ only in their first four bytes, and
 * spaces them among the main stream's packets. queueFrame() selects frames and takeAtPacket()
 * selects places, each by its own count of the same interval, with m_pending in between.
 */
#include "media/temperatureseipacket.h"

#include "filemodel/tempblockwriter.h"

namespace TemperatureSeiPacket {

namespace {

void putU32(char *to, quint32 value, bool bigEndian)
{
    for (int i = 0; i < 4; ++i)
        to[i] = char((value >> (bigEndian ? 8 * (3 - i) : 8 * i)) & 0xFF);
}

QByteArray packet(const QByteArray &payload, bool withLength)
{
    const int n = payload.size();
    // The zero fill supplies the first three start-code bytes. A payload of 24 bytes gives a
    // packet of 35.
    QByteArray bytes(n + kHeaderSize + 1, '\0');
    char *out = bytes.data();
    // n + 7 counts 06, 05, the four length bytes, the payload and the stop byte.
    if (withLength)
        putU32(out, quint32(n + 7), true);
    else
        out[3] = 1;
    out[4] = 0x06;
    out[5] = 0x05;
    putU32(out + 6, quint32(n), false);
    if (n > 0)
        memcpy(out + kHeaderSize, payload.constData(), std::size_t(n));
    out[kHeaderSize + n] = char(0x80);
    return bytes;
}

} // namespace

QByteArray annexB(const QByteArray &payload)
{
    return packet(payload, false);
}

QByteArray lengthPrefixed(const QByteArray &payload)
{
    return packet(payload, true);
}

QByteArray livePayload(float fpaCelsius, const float *counts, int pixelCount)
{
    return TempBlockWriter::temperatureBlock(fpaCelsius, counts, pixelCount, TempBlockWriter::BlockHeader::Recorder);
}

} // namespace TemperatureSeiPacket

void TemperatureSeiQueue::reset(int interval)
{
    // At least 1, because queueFrame() divides by it.
    m_interval = qMax(1, interval);
    m_countdown = m_interval;
    m_pending.clear();
}

void TemperatureSeiQueue::queueFrame(qint64 k, const QByteArray &payload)
{
    if (k != 0 && k % m_interval == 0)
        m_pending.append({ k, payload });
}

std::optional<PendingTempBlock> TemperatureSeiQueue::takeAtPacket()
{
    if (--m_countdown > 0)
        return std::nullopt;
    // Restarted even when no block waits: with interval 3 the insertion points stay at packets 3,
    // 6 and 9.
    m_countdown = m_interval;
    if (m_pending.isEmpty())
        return std::nullopt;
    return m_pending.takeFirst();
}

void TemperatureSeiQueue::deferToNextPacket(PendingTempBlock block)
{
    // Going in front keeps the frame order; a countdown of 1 reaches 0 at the next takeAtPacket().
    m_pending.prepend(std::move(block));
    m_countdown = 1;
}
