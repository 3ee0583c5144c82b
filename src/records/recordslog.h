#pragma once

#include <QLoggingCategory>

// The logging category of this folder ("thermal.filemodel.records"); debug messages are off by default.
Q_DECLARE_LOGGING_CATEGORY(lcRecords)
