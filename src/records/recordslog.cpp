/*
 * Defines the records' logging category, enabled from info level upward.
 */
#include "recordslog.h"

Q_LOGGING_CATEGORY(lcRecords, "thermal.filemodel.records", QtInfoMsg)
