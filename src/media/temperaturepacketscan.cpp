#include "media/temperaturepacketscan.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace TemperaturePacketScan {

namespace {

constexpr int kNalHeaderSize = 4; // the big-endian NAL length of the MP4 sample form
constexpr uint8_t kStopByte = 0x80;

uint32_t readBE32(const uint8_t *p)
{
    return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | uint32_t(p[3]);
}

uint32_t readLE32(const uint8_t *p)
{
    return uint32_t(p[3]) << 24 | uint32_t(p[2]) << 16 | uint32_t(p[1]) << 8 | uint32_t(p[0]);
}

struct Unit {
    std::size_t offset = 0;
    std::size_t length = 0;
};

// The length-prefixed units of the packet, or none when the lengths do not tile it exactly.
bool splitUnits(const uint8_t *data, std::size_t size, std::vector<Unit> *units)
{
    std::size_t offset = 0;
    while (offset < size) {
        if (size - offset < kNalHeaderSize)
            return false;
        const std::size_t length = readBE32(data + offset);
        offset += kNalHeaderSize;
        if (length > size - offset)
            return false;
        units->push_back({ offset, length });
        offset += length;
    }
    return true;
}

// Joins the units of a split packet. The muxer replaced each start code inside the unit, 00 00 01
// (after exactly two zero bytes) or 00 00 00 01, by the next part's length; a part that ends in 00
// is always followed by the four-byte form. The total length n + 7 fixes how many joints were of
// the three-byte form; the joining is taken only when that leaves a single choice.
QByteArray join(const uint8_t *data, const std::vector<Unit> &units, int64_t unitLength)
{
    int64_t stored = 0;
    for (const Unit &unit : units)
        stored += int64_t(unit.length);
    const int64_t joints = int64_t(units.size()) - 1;
    const int64_t startCodeBytes = unitLength - stored;
    const int64_t shortJoints = 4 * joints - startCodeBytes;
    if (joints <= 0 || shortJoints < 0 || shortJoints > joints)
        return QByteArray();
    int64_t freeJoints = 0;
    std::vector<bool> endsInZero(units.size(), false);
    for (std::size_t i = 0; i + 1 < units.size(); ++i) {
        endsInZero[i] = units[i].length > 0 && data[units[i].offset + units[i].length - 1] == 0;
        if (!endsInZero[i])
            ++freeJoints;
    }
    if (shortJoints != 0 && shortJoints != freeJoints)
        return QByteArray();
    const bool freeAreShort = shortJoints != 0;

    QByteArray packet(int(kNalHeaderSize + unitLength), '\0');
    uint8_t *out = reinterpret_cast<uint8_t *>(packet.data());
    const uint32_t length = uint32_t(unitLength);
    out[0] = uint8_t(length >> 24);
    out[1] = uint8_t(length >> 16);
    out[2] = uint8_t(length >> 8);
    out[3] = uint8_t(length);
    std::size_t at = kNalHeaderSize;
    for (std::size_t i = 0; i < units.size(); ++i) {
        if (i > 0) {
            const bool shortForm = freeAreShort && !endsInZero[i - 1];
            const std::size_t zeros = shortForm ? 2 : 3;
            std::memset(out + at, 0, zeros);
            at += zeros;
            out[at++] = 1;
        }
        if (units[i].length > 0)
            std::memcpy(out + at, data + units[i].offset, units[i].length);
        at += units[i].length;
    }
    return at == std::size_t(packet.size()) ? packet : QByteArray();
}

// NAL header 06 and payload type 05: a temperature packet or another user-data SEI.
bool hasSeiPayloadType(const uint8_t *data, std::size_t size)
{
    constexpr std::size_t kTypeEnd = 6;
    return data && size >= kTypeEnd && data[4] == 0x06 && data[5] == 0x05;
}

// The whole length-prefixed form of payload length n: n + 11 bytes, BE length n + 7, n at bytes 6
// to 9, the stop byte last.
bool isWhole(const uint8_t *data, std::size_t size, int64_t payloadLength)
{
    return int64_t(size) == payloadLength + 7 + kNalHeaderSize && int64_t(readBE32(data)) == payloadLength + 7
        && int64_t(readLE32(data + 6)) == payloadLength && data[size - 1] == kStopByte;
}

// As much of the all-zero identifier as the packet holds. An encoder's own user-data SEI carries a
// non-zero identifier in the same place; a split can only change the identifier's last bytes,
// before a 01 that follows it.
bool hasZeroIdentifier(const uint8_t *data, std::size_t size)
{
    constexpr std::size_t kKeptIdentifierEnd = kPayloadOffset + kIdentifierSize - 3;
    return std::all_of(data + std::min(size, std::size_t(kPayloadOffset)), data + std::min(size, kKeptIdentifierEnd),
                       [](uint8_t byte) { return byte == 0; });
}

} // namespace

Result scan(const uint8_t *data, std::size_t size, int64_t expectedLength)
{
    Result result;
    if (!hasSeiPayloadType(data, size) || expectedLength < kIdentifierSize + kBlockHeaderSize)
        return result;
    if (isWhole(data, size, expectedLength)) {
        result.kind = Kind::Temperature;
        result.packet = QByteArray(reinterpret_cast<const char *>(data), int(size));
        return result;
    }
    // Only a zero identifier tells a damaged temperature packet from an encoder's own SEI.
    if (!hasZeroIdentifier(data, size))
        return result;
    result.kind = Kind::Broken;
    if (size < kPayloadOffset + 1 || data[size - 1] != kStopByte || int64_t(readLE32(data + 6)) != expectedLength)
        return result;
    // A split packet is never shorter than the whole one and grows by one byte per short joint.
    const int64_t unitLength = expectedLength + 7;
    if (int64_t(size) < unitLength + kNalHeaderSize || int64_t(size) > 2 * (unitLength + kNalHeaderSize))
        return result;
    std::vector<Unit> units;
    if (!splitUnits(data, size, &units) || units.empty() || units.front().offset != kNalHeaderSize)
        return result;
    QByteArray joined = join(data, units, unitLength);
    if (joined.isEmpty() || uint8_t(joined.back()) != kStopByte
        || readLE32(reinterpret_cast<const uint8_t *>(joined.constData()) + 6) != uint32_t(expectedLength))
        return result;
    result.kind = Kind::Temperature;
    result.packet = std::move(joined);
    return result;
}

QByteArray blockOf(const QByteArray &packet)
{
    if (packet.size() < kBlockOffset + 1)
        return QByteArray();
    return packet.mid(kBlockOffset, packet.size() - kBlockOffset - 1);
}

} // namespace TemperaturePacketScan
