/*
 * Chooses the Magnus coefficients by whether the air is above 0 degrees; at 100 percent humidity
 * the logarithm vanishes and the result equals the air temperature, up to rounding.
 */
#include "base/dewpoint.h"

#include <cmath>

float dewPoint(float airTemp, float relativeHumidity)
{
    const bool aboveZero = airTemp > 0.0f;
    const float a = aboveZero ? 17.368f : 17.966f;
    const float b = aboveZero ? 238.88f : 247.15f;
    const float g = std::log(relativeHumidity / 100.0f) + a * airTemp / (b + airTemp);
    return b * g / (a - g);
}
