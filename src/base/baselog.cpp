/*
 * Defines the base logging category; its QtInfoMsg threshold leaves debug messages off by default.
 */
#include "baselog.h"

Q_LOGGING_CATEGORY(lcBase, "thermal.base", QtInfoMsg)
