#include "colorpalette/graytorgb.h"

#include "colorpalette/paletterenderparam.h"
#include "colorpalette/palettestrips.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <optional>

namespace {

constexpr int kLevels = 256;

// Three colour bytes and one spare, so a pixel can be stored with one four-byte copy.
struct alignas(4) PackedRgb {
    uchar bytes[4] = { 0, 0, 0, 0 };
};
using ColourTable = std::array<PackedRgb, kLevels>;

bool isStrip(const QImage &strip)
{
    return strip.width() == kPaletteStripWidth && strip.height() == kPaletteStripHeight;
}

PackedRgb stripColour(const QImage &strip, int row)
{
    const QRgb colour = strip.pixel(0, row);
    return { { uchar(qRed(colour)), uchar(qGreen(colour)), uchar(qBlue(colour)), 0 } };
}

int flipped(int row, bool flip)
{
    return flip ? kLevels - 1 - row : row;
}

// A gray level from a real value, truncated towards zero. Values far beyond the gray scale are
// clamped so that the conversion stays defined; NaN has no level.
std::optional<int> truncatedLevel(double level)
{
    if (std::isnan(level))
        return std::nullopt;
    constexpr double kLimit = 1 << 20;
    return int(std::clamp(level, -kLimit, kLimit));
}

// Modes 1 and 2: the strip stretched over lowLevel..highLevel of the gray scale.
void fillStretchTable(ColourTable &table, const PaletteRenderParam &param, const QImage &strip)
{
    const float span = float(param.maxTemp - param.minTemp);
    const int grayRange = param.maxGray - param.minGray;
    std::optional<int> low, high;
    if (span != 0.0f) {
        low = truncatedLevel(param.minGray - (param.minTemp - param.seekLow) * grayRange / span);
        high = truncatedLevel(param.maxGray - (param.maxTemp - param.seekHigh) * grayRange / span);
    }
    // No temperature span or no defined level: every pixel takes the cold end.
    const double scale = (low && high && *high != *low) ? 1.0 / (*high - *low) : 0.0;
    const int lowLevel = low.value_or(0);
    for (int v = 0; v < kLevels; ++v) {
        const double u = (v - lowLevel) * scale * 255;
        table[v] = stripColour(strip, flipped(int(std::clamp(u, 0.0, 255.0)), param.flipPalette));
    }
}

// Every other mode: the band between the seek temperatures from the strip, the rest from the outside strip.
void fillBandTable(ColourTable &table, const PaletteRenderParam &param, const QImage &strip, const QImage &outsideStrip)
{
    const double span = param.maxTemp - param.minTemp;
    const int grayRange = param.maxGray - param.minGray;
    int first = 0; // band first..last inclusive; empty when first > last
    int last = -1;
    if (span != 0.0) {
        const auto high = truncatedLevel((param.seekHigh - param.minTemp) * grayRange / span + param.minGray);
        const auto low = truncatedLevel((param.seekLow - param.minTemp) * grayRange / span + param.minGray);
        if (high && low && *high != *low) {
            const bool wholeScale = *high == param.maxGray && *low == param.minGray;
            first = wholeScale ? 0 : *low;
            last = wholeScale ? kLevels - 1 : *high;
        }
    }
    for (int v = 0; v < kLevels; ++v) {
        const bool inBand = v >= first && v <= last;
        table[v] = inBand ? stripColour(strip, flipped(v, param.flipPalette)) : stripColour(outsideStrip, v);
    }
}

bool isBandMode(int isothermMode)
{
    return isothermMode < 0 || isothermMode > 2;
}

} // namespace

QImage renderGrayToRgb(const uchar *gray, std::size_t grayBytes, int width, int height, const PaletteRenderParam &param,
                       const QImage &strip, const QImage &outsideStrip, QImage::Format format)
{
    if (!gray || width <= 0 || height <= 0 || grayBytes < std::size_t(width) * std::size_t(height))
        return {};
    if (!isStrip(strip) || (isBandMode(param.isothermMode) && !isStrip(outsideStrip)))
        return {};

    ColourTable table;
    if (param.isothermMode == 0) {
        for (int v = 0; v < kLevels; ++v)
            table[v] = stripColour(strip, flipped(v, param.flipPalette));
    } else if (!isBandMode(param.isothermMode)) {
        fillStretchTable(table, param, strip);
    } else {
        fillBandTable(table, param, strip, outsideStrip);
    }

    if (format != QImage::Format_RGB888 && format != QImage::Format_RGB32)
        return {};
    QImage image(width, height, format);
    if (image.isNull())
        return {};
    if (format == QImage::Format_RGB32) {
        std::array<QRgb, kLevels> pixels;
        for (int v = 0; v < kLevels; ++v)
            pixels[v] = qRgb(table[v].bytes[0], table[v].bytes[1], table[v].bytes[2]);
        for (int y = 0; y < height; ++y) {
            const uchar *source = gray + std::size_t(y) * std::size_t(width);
            auto *target = reinterpret_cast<QRgb *>(image.scanLine(y));
            for (int x = 0; x < width; ++x)
                target[x] = pixels[source[x]];
        }
        return image;
    }
    for (int y = 0; y < height; ++y) {
        const uchar *source = gray + std::size_t(y) * std::size_t(width);
        uchar *target = image.scanLine(y);
        // Four-byte stores overlap the next pixel, which is written right after; the last pixel of
        // the row gets exactly three bytes so nothing lands past the row.
        for (int x = 0; x < width - 1; ++x, target += 3)
            std::memcpy(target, table[source[x]].bytes, 4);
        std::memcpy(target, table[source[width - 1]].bytes, 3);
    }
    return image;
}

void adjustBrightnessContrast(const uchar *source, uchar *target, std::size_t length, int brightness, int contrast,
                              uchar &maxOut, uchar &minOut)
{
    // b x ((contrast - 50) / 100 + 1) + offset is (b x (contrast + 50)) / 100 + offset; with the
    // product at least 0, truncating the sum equals flooring the quotient, so integers are exact.
    if (brightness >= 0 && brightness <= 100 && contrast >= 0 && contrast <= 100) {
        // The usual range: 16-bit lanes (b x 150 < 2^16), which the compiler vectorises.
        const auto factor = std::uint16_t(contrast + 50);
        const auto offset = std::int16_t(brightness - 50);
        for (std::size_t i = 0; i < length; ++i) {
            const auto value = std::int16_t(std::uint16_t(source[i] * factor) / 100 + offset);
            target[i] = uchar(std::clamp<std::int16_t>(value, 0, 255));
        }
    } else {
        std::array<uchar, kLevels> table;
        for (int b = 0; b < kLevels; ++b) {
            const double adjusted = double(b) * (double(contrast) + 50.0) / 100.0 + (double(brightness) - 50.0);
            table[b] = uchar(std::clamp(std::trunc(adjusted), 0.0, 255.0));
        }
        for (std::size_t i = 0; i < length; ++i)
            target[i] = table[source[i]];
    }
    uchar highest = 0;
    uchar lowest = 255;
    for (std::size_t i = 0; i < length; ++i) {
        highest = std::max(highest, target[i]);
        lowest = std::min(lowest, target[i]);
    }
    maxOut = highest;
    minOut = lowest;
}
