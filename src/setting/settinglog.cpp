/*
 * Defines the module's logging category, with debug messages off by default.
 */
#include "settinglog.h"

Q_LOGGING_CATEGORY(lcSetting, "thermal.setting", QtInfoMsg)
