/*
 * Defines the device logging category, whose debug messages stay off by default.
 */
#include "devicelog.h"

Q_LOGGING_CATEGORY(lcDevice, "thermal.device", QtInfoMsg)
