/*
 * Defines the report items' log category; debug messages are off by default.
 */
#include "reportitemslog.h"

Q_LOGGING_CATEGORY(lcReportItems, "thermal.reportitems", QtInfoMsg)
