/*
 * Defines the logging category lcPdf; by default its messages below info level are off.
 */
#include "pdflog.h"

Q_LOGGING_CATEGORY(lcPdf, "thermal.pdf", QtInfoMsg)
