/*
 * Defines the palette UI's logging category, with debug messages off by default.
 */
#include "colorpaletteuilog.h"

Q_LOGGING_CATEGORY(lcColorPaletteUi, "thermal.colorpalette.ui", QtInfoMsg)
