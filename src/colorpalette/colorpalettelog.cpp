/*
 * Defines the palette code's logging category; debug messages stay off unless logging rules enable
 * them.
 */
#include "colorpalettelog.h"

Q_LOGGING_CATEGORY(lcColorPalette, "thermal.colorpalette", QtInfoMsg)
