/*
 * Defines the logging category, with debug messages off by default.
 */
#include "pdfwordlog.h"

Q_LOGGING_CATEGORY(lcPdfWord, "thermal.pdf.word", QtInfoMsg)
