/*
 * Defines the analysis log category, silent below info level by default.
 */
#include "analysislog.h"

Q_LOGGING_CATEGORY(lcAnalysis, "thermal.analysis", QtInfoMsg)
