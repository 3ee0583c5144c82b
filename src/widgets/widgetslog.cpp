/*
 * Defines the widgets' logging category; debug messages are off by default.
 */
#include "widgetslog.h"

Q_LOGGING_CATEGORY(lcWidgets, "thermal.widgets", QtInfoMsg)
