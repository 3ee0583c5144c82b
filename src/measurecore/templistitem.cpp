/*
 * Steps a row's alarm icon to its next blink state; without alarms it resets to 0.
 */
#include "measurecore/templistitem.h"

int nextAlarmIcon(bool maxAlarm, bool minAlarm, int currentIcon)
{
    if (maxAlarm && minAlarm)
        return currentIcon == 1 ? 2 : 1;
    if (maxAlarm)
        return currentIcon == 0 ? 1 : 0;
    if (minAlarm)
        return currentIcon == 0 ? 2 : 0;
    return 0;
}
