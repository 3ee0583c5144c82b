/*
 * Defines lcApp, whose debug messages stay off unless logging rules enable them.
 */
#include "applog.h"

Q_LOGGING_CATEGORY(lcApp, "thermal.app", QtInfoMsg)
