/*
 * Defines the graphics logging category; debug messages are off by default.
 */
#include "graphicslog.h"

Q_LOGGING_CATEGORY(lcGraphics, "thermal.graphics", QtInfoMsg)
