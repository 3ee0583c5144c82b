/*
 * Defines the album's logging category; debug messages are off by default.
 */
#include "browsinglog.h"

Q_LOGGING_CATEGORY(lcBrowsing, "thermal.browsing", QtInfoMsg)
