/*
 * Defines the logging category for temperature calculation, with debug messages off by default.
 */
#include "tempcalclog.h"

Q_LOGGING_CATEGORY(lcTempCalc, "thermal.tempcalc", QtInfoMsg)
