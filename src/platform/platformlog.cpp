/*
 * Defines the platform log category; its debug messages are off by default.
 */
#include "platformlog.h"

Q_LOGGING_CATEGORY(lcPlatform, "thermal.platform", QtInfoMsg)
