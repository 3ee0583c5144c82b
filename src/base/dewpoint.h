#pragma once

// Dew point in degrees Celsius by the Magnus formula in single precision, from the air
// temperature in degrees Celsius and the relative humidity in percent. Shared by the
// radiometric records and the temperature engine. A humidity of 0 or less gives a
// non-finite result.
float dewPoint(float airTemp, float relativeHumidity);
