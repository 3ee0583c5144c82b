/*
 * Defines the realtime logging category with info as its lowest enabled level, so debug messages
 * stay off unless logging rules turn them on.
 */
#include "realtimelog.h"

Q_LOGGING_CATEGORY(lcRealtime, "thermal.realtime", QtInfoMsg)
