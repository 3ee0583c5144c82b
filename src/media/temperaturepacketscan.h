#pragma once

// Recognition of the in-band temperature packets among the demuxed packets of the infrared
// stream of a radiometric MP4 recording. A packet with NAL header 06 and payload type 05 at bytes
// 4 and 5 is a whole temperature packet, whatever its identifier holds, when the little-endian
// payload length n at bytes 6 to 9 equals the length a frame of the infrared stream gives, the
// big-endian unit length is n + 7 and the stop byte 0x80 is last. Any other such packet is a
// temperature packet only when its identifier from byte 10 on is zero as far as the packet goes;
// with a non-zero one it is an encoder's own user-data SEI. The muxer may have split the unit at
// 00 00 01 sequences of its payload; such a packet is joined again from its length-prefixed
// units. Every length is checked against the packet's size before it is used. Depends on QtCore
// only, so that the fuzzer builds it alone.

#include <QByteArray>

#include <cstddef>
#include <cstdint>

namespace TemperaturePacketScan {

// Payload bytes in front of the temperature block, and the packet bytes in front of the payload.
constexpr int kIdentifierSize = 16;
constexpr int kPayloadOffset = 10;
// Block header bytes (focal-plane temperature, six zero bytes) in front of the 16-bit pixels.
constexpr int kBlockHeaderSize = 8;
// Packet bytes in front of the block: the length-prefixed form's header and the identifier.
constexpr int kBlockOffset = kPayloadOffset + kIdentifierSize;

// The payload length n of a temperature packet whose block holds blockBytes of 16-bit pixels.
constexpr int64_t payloadLengthFor(int64_t blockBytes)
{
    return kIdentifierSize + kBlockHeaderSize + blockBytes;
}

enum class Kind {
    Picture, // anything else: hand it to the decoder
    Temperature, // a whole or re-joined temperature packet
    // A temperature packet that is truncated, has another n or no stop byte, or whose units cannot
    // be joined into one: drop it, never decode it
    Broken,
};

struct Result {
    Kind kind = Kind::Picture;
    // The temperature packet in its whole length-prefixed form: BE length n + 7, 06 05, n (LE),
    // the payload, 0x80 (n + 11 bytes). Empty unless kind is Temperature.
    QByteArray packet;
};

// Examines one demuxed packet of the infrared stream; expectedLength is the payload length n of
// the stream's temperature packets (payloadLengthFor of twice its pixel count).
Result scan(const uint8_t *data, std::size_t size, int64_t expectedLength);

// The temperature block of a packet returned by scan (payload without the identifier).
QByteArray blockOf(const QByteArray &packet);

} // namespace TemperaturePacketScan
