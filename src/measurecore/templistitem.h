#pragma once

#include "base/temptooltypes.h"

#include <QString>

#include <limits>

// One row of a tool result list. Result panel: temperatures in Celsius; comparison table: differences
// already in the display unit.
struct TempListItem {
    QString name;
    float max = kMaxSearchStart;
    float min = kMinSearchStart;
    float avg = std::numeric_limits<float>::quiet_NaN();
    bool maxAlarm = false;
    bool minAlarm = false;
    int alarmIcon = 0; // 0 none, 1 high-alarm icon, 2 low-alarm icon
};

// The icon a row shows after an insertion or update with these alarm flags, given the icon it shows now:
// an active alarm's icon is shown and hidden on alternate updates; with both alarms it alternates between
// the high and the low icon.
int nextAlarmIcon(bool maxAlarm, bool minAlarm, int currentIcon);
