/*
 * Defines the media logging category, with debug messages off by default.
 */
#include "medialog.h"

Q_LOGGING_CATEGORY(lcMedia, "thermal.media", QtInfoMsg)
