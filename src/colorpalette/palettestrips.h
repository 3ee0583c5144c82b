#pragma once

// Palette strips: 4 x 256 RGB888 images whose row r holds the colour of gray level r
// (row 0 coldest, row 255 hottest), repeated in all four pixels; readers take pixel 0.

#include <QImage>

#include <array>
#include <mutex>

class QLinearGradient;

// Palette ids as stored in settings, photo documents and view state.
enum PaletteId : int {
    PaletteWhiteHot = 0,
    PaletteBlackHot = 1,
    PaletteRedHot = 2,
    PaletteIron = 3,
    PaletteRainbow = 4,
    PaletteHighContrastRainbow = 5,
    PaletteLava = 6,
    PaletteHighAlarm = 7,
    PaletteLowAlarm = 8,
    PaletteIntervalAlarm = 9,
    PaletteFirstCustom = 10, // ids 10 to 12: strips owned by the custom palette's owner
};

constexpr int kPaletteStripWidth = 4;
constexpr int kPaletteStripHeight = 256;

// Built-in strips, each built once on its first request. Safe to use from every thread:
// a slot is filled exactly once and callers get their own (implicitly shared) copy.
class ColorPaletteImageCache final {
public:
    // Slots 0 to 9 hold the strips of palette ids 0 to 9; the last slot holds the RGB565 gray ramp.
    static constexpr int kRgb565RampSlot = 10;
    static constexpr int kSlotCount = 11;

    ColorPaletteImageCache() = default;
    ColorPaletteImageCache(const ColorPaletteImageCache &) = delete;
    ColorPaletteImageCache &operator=(const ColorPaletteImageCache &) = delete;

    // Copy of the strip in slot 0 to kSlotCount - 1, building it first if the slot is empty.
    QImage slotImage(int slot);

private:
    struct Slot {
        std::once_flag built;
        QImage image;
    };
    std::array<Slot, kSlotCount> m_slots;
};

// The process-wide cache, created on the first call and destroyed at exit.
ColorPaletteImageCache &colorPaletteImageCache();

// Strip of a built-in or alarm id 0 to 9; iron for every other id (custom ids included).
QImage colorPaletteImage(ColorPaletteImageCache &cache, int paletteId);
// The white-hot strip; every caller of the renderer passes it as the outside strip.
QImage whiteHotPaletteImage(ColorPaletteImageCache &cache);
// The iron strip, the fallback for ids without a strip of their own.
QImage defaultPaletteImage(ColorPaletteImageCache &cache);
// Gray ramp from light (row 0) to black, expanded from RGB565 words; used by the colour-bar overlay.
QImage rgb565PaletteImage(ColorPaletteImageCache &cache);

// A new strip painted with the gradient, whose start and final stop are set to (0, 0) and (0, 255):
// colour position 0 at the top row, position 1 at the bottom row.
QImage gradientPaletteImage(QLinearGradient gradient);
