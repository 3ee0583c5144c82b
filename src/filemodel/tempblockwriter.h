#pragma once

// Writer of family C temperature blocks: a header holding the focal-plane temperature, then one
// unsigned 16-bit little-endian raw count per pixel. The short form (8-byte header) is what the
// photo and recording documents store; the recorder form (24-byte header) puts 16 zero bytes in
// front, as the recorder's side files and in-band packets carry it. Families without a header
// (None) store the counts alone.

#include <QByteArray>

namespace TempBlockWriter {

constexpr int kHeaderSize = 8;
constexpr int kRecorderPrefixSize = 16;
constexpr int kRecorderHeaderSize = kRecorderPrefixSize + kHeaderSize;

enum class BlockHeader { None, Short, Recorder };

// The focal-plane temperature in hundredths of a degree, truncated towards zero and stored as the
// low 16 bits of that integer (readers take them as signed); NaN gives 0, values beyond the
// signed 16-bit range are clamped.
quint16 fpaHundredths(float fpaCelsius);

// A raw count truncated to 0..65535 (NaN gives 0).
quint16 truncatedCount(float count);

// Header followed by pixelCount counts taken from counts (pixelCount floats).
QByteArray temperatureBlock(float fpaCelsius, const float *counts, int pixelCount, BlockHeader header);
QByteArray temperatureBlock(float fpaCelsius, const quint16 *counts, int pixelCount, BlockHeader header);
// The same from pixelCount counts stored as 16-bit little-endian pairs (a raw frame as received).
QByteArray temperatureBlockFromLE(float fpaCelsius, const char *le16Counts, int pixelCount, BlockHeader header);

} // namespace TempBlockWriter
