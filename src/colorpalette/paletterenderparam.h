#pragma once

#include <cstdint>
#include <limits>

// Parameters of one gray-to-colour rendering, filled by the caller for each frame.
// Temperatures are in the unit the frame's temperatures are held in.
struct PaletteRenderParam {
    int paletteId = 0; // chooses the strip; the renderer itself does not read it
    int isothermMode = 0; // 0 auto, 1 manual, 2 touch, 3 above, 4 below, 5 interval
    bool flipPalette = false; // hot and cold colours exchanged
    double seekHigh = 0.0; // upper bound of the manual range or isotherm band
    double seekLow = 0.0; // lower bound of the manual range or isotherm band
    double maxTemp = 0.0; // shown by gray level maxGray
    double minTemp = 0.0; // shown by gray level minGray
    double spareTempA = 0.0; // carried for the callers, not read by the renderer
    double spareTempB = 0.0;
    std::uint8_t minGray = 0;
    std::uint8_t maxGray = 255;
};
