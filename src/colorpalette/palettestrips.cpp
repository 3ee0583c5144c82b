/*
 * Builds the colour strips and hands them out through a cache of slots. A lookup by palette id
 * picks a slot, and the slot's first request builds the image by one of three routes: interpolated
 * channel tables, a painted gradient for the alarm palettes, or a gray ramp expanded from 16-bit
 * words. Tables and ramp share the same integer interpolation between knots, so their rows come
 * out the same on every platform. Gradient strips can also be made directly from a caller's
 * gradient, without the cache.
 */
#include "colorpalette/palettestrips.h"

#include <QLinearGradient>
#include <QPainter>

#include <algorithm>
#include <cstdint>
#include <vector>

namespace {

using Channel = std::array<std::uint8_t, kPaletteStripHeight>;

// Indexed by strip row: entry r of the three arrays together makes the colour of row r.
struct ChannelTables {
    Channel red {};
    Channel green {};
    Channel blue {};
};

// One knot of a piecewise linear channel: the entry at `index` is `value`.
struct Knot {
    int index;
    int value;
};

// One listed row of a smooth palette.
struct RowKnot {
    // The three channels bend at the same row here, unlike the palettes given as one knot list per
    // channel.
    int index;
    int red;
    int green;
    int blue;
};

// Integer division in C++ truncates toward zero, which would round falling channels differently
// from rising ones. This rounds down instead: -7 / 2 truncates to -3 with a remainder, the signs
// differ, and the result is -4. The denominator must not be zero.
int floorDiv(int numerator, int denominator)
{
    const int quotient = numerator / denominator;
    return (numerator % denominator != 0 && (numerator < 0) != (denominator < 0)) ? quotient - 1 : quotient;
}

// Straight line between consecutive knots, rounded to the nearest integer with halves up:
// floor(p + (q - p)(i - a)/(b - a) + 1/2), in integers so no rounding error creeps in.
// The knots run in ascending index order from 0 to 255.
Channel channelFromKnots(const std::vector<Knot> &knots)
{
    // Needs at least two knots with strictly ascending indexes, since the index distance is the
    // divisor. Rows outside the knots would stay 0, which is why the lists begin at 0 and end at
    // 255.
    Channel channel {};
    // Neighbouring segments both write the knot they share. Both get exactly the knot's value
    // there, so the double write is harmless.
    for (auto previous = knots.begin(), next = previous + 1; next != knots.end(); previous = next, ++next) {
        const int span = next->index - previous->index;
        const int rise = next->value - previous->value;
        // Numerator and denominator are doubled to add the half without fractions. Between { 0, 65
        // } and { 5, 58 }, row 1 gives floorDiv(-14 + 5, 10) = -1, so 64 for an exact 63.6. The
        // result stays between the two knot values, so the cast cannot wrap while those lie in 0
        // to 255.
        for (int i = previous->index; i <= next->index; ++i)
            channel[i] = std::uint8_t(previous->value + floorDiv(2 * rise * (i - previous->index) + span, 2 * span));
    }
    return channel;
}

// Splits the rows into one knot list per channel and interpolates each by itself. Between rainbow
// rows { 112, 1, 146, 6 } and { 115, 27, 153, 2 }, row 113 becomes (10, 148, 5).
ChannelTables tablesFromRows(const std::vector<RowKnot> &rows)
{
    std::vector<Knot> red, green, blue;
    for (const RowKnot &row : rows) {
        red.push_back({ row.index, row.red });
        green.push_back({ row.index, row.green });
        blue.push_back({ row.index, row.blue });
    }
    return { channelFromKnots(red), channelFromKnots(green), channelFromKnots(blue) };
}

// The level function must return 0 to 255 for each row, as its result is narrowed to a byte.
ChannelTables grayTables(int (*level)(int))
{
    ChannelTables tables;
    for (int i = 0; i < kPaletteStripHeight; ++i)
        tables.red[i] = tables.green[i] = tables.blue[i] = std::uint8_t(level(i));
    return tables;
}

ChannelTables builtInTables(int paletteId)
{
    switch (paletteId) {
    case PaletteWhiteHot:
        // Shifted by one row: rows 0 and 1 are both black and row 255 reaches 254, not 255. The
        // clamp keeps row 0 from wrapping to 255.
        return grayTables([](int i) { return std::max(i - 1, 0); });
    case PaletteBlackHot:
        // Mirror image of white hot: row 0 is 254, and rows 254 and 255 are both 0, the last one
        // through the clamp.
        return grayTables([](int i) { return std::max(254 - i, 0); });
    case PaletteRedHot:
        // The channels darken to (32, 32, 32) at row 23, then climb as equal grays from row 25 to
        // row 185. After that green and blue drop together while red stays high, ending in (240,
        // 16, 16) from row 209 on.
        return { channelFromKnots({ { 0, 65 },
                                    { 5, 58 },
                                    { 18, 39 },
                                    { 23, 32 },
                                    { 25, 35 },
                                    { 161, 222 },
                                    { 185, 254 },
                                    { 186, 255 },
                                    { 187, 254 },
                                    { 195, 249 },
                                    { 201, 245 },
                                    { 209, 240 },
                                    { 255, 240 } }),
                 channelFromKnots({ { 0, 61 },
                                    { 8, 51 },
                                    { 19, 37 },
                                    { 22, 33 },
                                    { 23, 32 },
                                    { 25, 35 },
                                    { 161, 222 },
                                    { 185, 254 },
                                    { 186, 251 },
                                    { 192, 187 },
                                    { 196, 145 },
                                    { 203, 74 },
                                    { 208, 25 },
                                    { 209, 16 },
                                    { 255, 16 } }),
                 channelFromKnots({ { 0, 59 },
                                    { 3, 55 },
                                    { 9, 49 },
                                    { 23, 32 },
                                    { 25, 35 },
                                    { 161, 222 },
                                    { 185, 254 },
                                    { 186, 251 },
                                    { 192, 187 },
                                    { 196, 145 },
                                    { 203, 74 },
                                    { 208, 25 },
                                    { 209, 16 },
                                    { 255, 16 } }) };
    case PaletteRainbow:
        return tablesFromRows({ { 0, 0, 4, 49 },
                                { 29, 0, 34, 125 },
                                { 52, 0, 76, 178 },
                                { 79, 0, 122, 169 },
                                { 91, 0, 144, 142 },
                                { 102, 0, 122, 86 },
                                { 112, 1, 146, 6 },
                                { 115, 27, 153, 2 },
                                { 125, 149, 176, 3 },
                                { 127, 177, 181, 4 },
                                { 144, 229, 144, 13 },
                                { 154, 255, 110, 20 },
                                { 178, 241, 36, 36 },
                                { 208, 235, 88, 93 },
                                { 226, 237, 149, 135 },
                                { 252, 241, 216, 203 },
                                { 255, 241, 222, 211 } });
    case PaletteHighContrastRainbow:
        return tablesFromRows(
            { { 0, 5, 0, 5 },        { 24, 74, 0, 81 },      { 37, 150, 17, 143 },   { 51, 226, 56, 187 },
              { 58, 214, 60, 213 },  { 77, 113, 64, 185 },   { 86, 43, 48, 193 },    { 95, 20, 105, 202 },
              { 102, 1, 167, 208 },  { 122, 0, 187, 183 },   { 128, 2, 179, 160 },   { 135, 27, 151, 98 },
              { 143, 44, 120, 60 },  { 149, 51, 96, 48 },    { 153, 56, 80, 48 },    { 162, 108, 141, 55 },
              { 169, 175, 189, 43 }, { 172, 209, 204, 33 },  { 177, 244, 188, 10 },  { 179, 254, 174, 0 },
              { 189, 210, 80, 1 },   { 199, 167, 13, 1 },    { 202, 154, 1, 4 },     { 205, 146, 3, 15 },
              { 215, 180, 47, 45 },  { 229, 228, 145, 130 }, { 252, 252, 238, 238 }, { 255, 255, 253, 253 } });
    case PaletteLava:
        return tablesFromRows({ { 0, 0, 6, 15 },
                                { 19, 19, 44, 102 },
                                { 29, 40, 69, 144 },
                                { 58, 38, 121, 161 },
                                { 85, 8, 95, 143 },
                                { 92, 29, 25, 151 },
                                { 102, 160, 51, 161 },
                                { 111, 171, 78, 91 },
                                { 114, 174, 90, 83 },
                                { 133, 206, 33, 32 },
                                { 142, 220, 2, 7 },
                                { 156, 238, 38, 28 },
                                { 171, 255, 84, 58 },
                                { 199, 247, 132, 30 },
                                { 219, 248, 201, 101 },
                                { 237, 248, 236, 161 },
                                { 255, 247, 248, 218 } });
    default: // iron
        // Each channel bends at rows of its own, hence separate lists. At row 127 red has just
        // reached 255, green is on its way from 0 at row 95 to 66 at row 128, and blue is back at
        // 0, which gives (255, 64, 0).
        return { channelFromKnots({ { 0, 0 }, { 31, 32 }, { 127, 255 }, { 255, 255 } }),
                 channelFromKnots({ { 0, 0 }, { 95, 0 }, { 128, 66 }, { 223, 255 }, { 255, 255 } }),
                 channelFromKnots({ { 0, 32 }, { 31, 96 }, { 95, 164 }, { 127, 0 }, { 223, 0 }, { 255, 200 } }) };
    }
}

// Calls colourOfRow once per row, from 0 to 255, and repeats the colour across the row. It is a
// template so that capturing lambdas can be passed directly.
template<class ColourOfRow> QImage stripFromColours(ColourOfRow colourOfRow)
{
    QImage strip(kPaletteStripWidth, kPaletteStripHeight, QImage::Format_RGB888);
    for (int row = 0; row < kPaletteStripHeight; ++row) {
        const QRgb colour = colourOfRow(row);
        // RGB888 stores three bytes per pixel in the order red, green, blue, so the pointer moves
        // by 3 and the bytes are written in that order.
        uchar *pixel = strip.scanLine(row);
        for (int x = 0; x < kPaletteStripWidth; ++x, pixel += 3) {
            pixel[0] = uchar(qRed(colour));
            pixel[1] = uchar(qGreen(colour));
            pixel[2] = uchar(qBlue(colour));
        }
    }
    return strip;
}

QImage tableStrip(int paletteId)
{
    const ChannelTables tables = builtInTables(paletteId);
    return stripFromColours([&tables](int row) { return qRgb(tables.red[row], tables.green[row], tables.blue[row]); });
}

// Row 0 takes the alarm colour and the rows fade to white at row 255. The gradient needs no
// geometry here because gradientPaletteImage sets its end points.
QImage alarmStrip(const QColor &alarmColour)
{
    QLinearGradient gradient;
    gradient.setColorAt(0.0, alarmColour);
    gradient.setColorAt(1.0, Qt::white);
    return gradientPaletteImage(gradient);
}

// RGB565 words from light gray at row 0 to black at row 250 and after: the 5-bit red and blue
// fields are equal and the 6-bit green field falls by one about every four rows.
std::array<std::uint16_t, kPaletteStripHeight> rgb565GrayRamp()
{
    const Channel redBlue5 = channelFromKnots({ { 0, 30 },
                                                { 32, 26 },
                                                { 64, 22 },
                                                { 96, 19 },
                                                { 128, 15 },
                                                { 160, 11 },
                                                { 192, 7 },
                                                { 224, 3 },
                                                { 250, 0 },
                                                { 255, 0 } });
    const Channel green6 = channelFromKnots({ { 0, 62 },
                                              { 32, 54 },
                                              { 64, 46 },
                                              { 96, 39 },
                                              { 128, 31 },
                                              { 160, 23 },
                                              { 192, 15 },
                                              { 224, 7 },
                                              { 250, 0 },
                                              { 255, 0 } });
    // Red goes to bits 11 to 15, green to bits 5 to 10 and blue to bits 0 to 4. Row 0 packs 30,
    // 62, 30 into 0xF7DE. The knots must stay within 31 for red and blue and 63 for green, or a
    // field would spill into its neighbour.
    std::array<std::uint16_t, kPaletteStripHeight> words {};
    for (int i = 0; i < kPaletteStripHeight; ++i)
        words[i] = std::uint16_t(redBlue5[i] << 11 | green6[i] << 5 | redBlue5[i]);
    return words;
}

QImage rgb565RampStrip()
{
    const auto words = rgb565GrayRamp();
    return stripFromColours([&words](int row) {
        const std::uint16_t w = words[row];
        // Each field is moved to the top of its byte and the low bits stay 0, so 0xF7DE becomes
        // (240, 248, 240). The result is therefore slightly green where the fields do not line up,
        // and not a pure gray.
        return qRgb((w >> 8) & 0xF8, (w >> 3) & 0xFC, (w & 0x1F) * 8);
    });
}

// Slots 0 to 6 fall through to the tables, where slot 3 in turn takes the iron default. A new slot
// needs a case here or it silently becomes iron.
QImage buildSlot(int slot)
{
    switch (slot) {
    case PaletteHighAlarm:
        return alarmStrip(QColor(255, 0, 0));
    case PaletteLowAlarm:
        return alarmStrip(QColor(0, 170, 4));
    case PaletteIntervalAlarm:
        return alarmStrip(QColor(14, 156, 255));
    case ColorPaletteImageCache::kRgb565RampSlot:
        return rgb565RampStrip();
    default:
        return tableStrip(slot);
    }
}

} // namespace

QImage ColorPaletteImageCache::slotImage(int slot)
{
    // The checked access throws std::out_of_range for a slot outside the array; a negative slot
    // turns into a huge index and throws too.
    Slot &entry = m_slots.at(std::size_t(slot));
    // Threads asking for the same slot wait until the first has filled it, so the copy below reads
    // a finished image. If building throws, the flag stays unset and the next request tries again.
    std::call_once(entry.built, [&entry, slot] { entry.image = buildSlot(slot); });
    return entry.image;
}

ColorPaletteImageCache &colorPaletteImageCache()
{
    static ColorPaletteImageCache cache;
    return cache;
}

QImage colorPaletteImage(ColorPaletteImageCache &cache, int paletteId)
{
    // The upper bound matters beyond invalid ids: PaletteFirstCustom and kRgb565RampSlot are both
    // 10, so without it the first custom id would return the gray ramp instead of iron.
    if (paletteId < PaletteWhiteHot || paletteId > PaletteIntervalAlarm)
        return defaultPaletteImage(cache);
    return cache.slotImage(paletteId);
}

QImage whiteHotPaletteImage(ColorPaletteImageCache &cache)
{
    return cache.slotImage(PaletteWhiteHot);
}

QImage defaultPaletteImage(ColorPaletteImageCache &cache)
{
    return cache.slotImage(PaletteIron);
}

QImage rgb565PaletteImage(ColorPaletteImageCache &cache)
{
    return cache.slotImage(ColorPaletteImageCache::kRgb565RampSlot);
}

// The gradient comes by value, so setting its end points leaves the caller's object as it was; its
// colour stops are kept.
QImage gradientPaletteImage(QLinearGradient gradient)
{
    gradient.setStart(0, 0);
    gradient.setFinalStop(0, kPaletteStripHeight - 1);
    // The new image holds uninitialised pixels and the fill covers all of them. Stops should be
    // opaque, since a translucent one would blend with that leftover content.
    QImage strip(kPaletteStripWidth, kPaletteStripHeight, QImage::Format_RGB888);
    QPainter painter(&strip);
    painter.setPen(Qt::NoPen);
    painter.fillRect(strip.rect(), gradient);
    return strip;
}
