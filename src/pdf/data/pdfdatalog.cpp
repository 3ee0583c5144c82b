/*
 * Defines the report data's log category, by default silent below info.
 */
#include "pdfdatalog.h"

Q_LOGGING_CATEGORY(lcPdfData, "thermal.pdf.data", QtInfoMsg)
