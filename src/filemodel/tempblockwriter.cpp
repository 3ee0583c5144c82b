/*
 * Builds temperature blocks in memory: an optional zero prefix, an optional header whose first two
 * bytes hold the focal-plane temperature, then the pixel counts, all little-endian. The float and
 * integer overloads share one template and differ in how a count becomes 16 bits, while the third
 * builder appends bytes that already have that form.
 */
#include "filemodel/tempblockwriter.h"

#include <cmath>
#include <limits>

namespace TempBlockWriter {

namespace {

void putU16LE(char *to, quint16 value)
{
    to[0] = char(value & 0xFF);
    to[1] = char(value >> 8);
}

template<class Count, class Convert>
QByteArray block(float fpaCelsius, const Count *counts, int pixelCount, BlockHeader header, Convert &&convert)
{
    const int prefix = header == BlockHeader::Recorder ? kRecorderPrefixSize : 0;
    const int headerSize = header == BlockHeader::None ? 0 : kHeaderSize;
    const int pixels = pixelCount > 0 && counts ? pixelCount : 0;
    // The buffer starts zeroed, so the prefix and the other six header bytes need no writes. A
    // recorder block of ten pixels takes 16 + 8 + 20 = 44 bytes; without usable counts just the
    // prefix and header remain.
    QByteArray bytes(prefix + headerSize + 2 * pixels, '\0');
    char *out = bytes.data() + prefix;
    if (headerSize)
        putU16LE(out, fpaHundredths(fpaCelsius));
    out += headerSize;
    for (int i = 0; i < pixels; ++i, out += 2)
        putU16LE(out, convert(counts[i]));
    return bytes;
}

} // namespace

quint16 fpaHundredths(float fpaCelsius)
{
    const double hundredths = double(fpaCelsius) * 100.0;
    // Tested first because fmin and fmax ignore a NaN operand and would turn it into 32767.
    if (std::isnan(hundredths))
        return 0;
    const double clamped = std::fmax(double(std::numeric_limits<qint16>::min()),
                                     std::fmin(double(std::numeric_limits<qint16>::max()), std::trunc(hundredths)));
    // For example, -5.5 degrees becomes -550 and is stored as 64986.
    return quint16(qint16(clamped));
}

quint16 truncatedCount(float count)
{
    if (!(count > 0.0f))
        return 0; // also NaN
    if (count >= 65535.0f)
        return 65535;
    return quint16(count);
}

QByteArray temperatureBlock(float fpaCelsius, const float *counts, int pixelCount, BlockHeader header)
{
    return block(fpaCelsius, counts, pixelCount, header, truncatedCount);
}

QByteArray temperatureBlock(float fpaCelsius, const quint16 *counts, int pixelCount, BlockHeader header)
{
    return block(fpaCelsius, counts, pixelCount, header, [](quint16 value) { return value; });
}

QByteArray temperatureBlockFromLE(float fpaCelsius, const char *le16Counts, int pixelCount, BlockHeader header)
{
    // The cast picks the quint16 overload, and the null pointer makes it return the header alone.
    QByteArray bytes = temperatureBlock(fpaCelsius, static_cast<const quint16 *>(nullptr), 0, header);
    if (le16Counts && pixelCount > 0) {
        bytes.reserve(bytes.size() + 2 * pixelCount);
        bytes.append(le16Counts, 2 * pixelCount);
    }
    return bytes;
}

} // namespace TempBlockWriter
