/*
 * Defines the multi-image logging category, with debug messages off by default.
 */
#include "multiimglog.h"

Q_LOGGING_CATEGORY(lcMultiImg, "thermal.multiimg", QtInfoMsg)
