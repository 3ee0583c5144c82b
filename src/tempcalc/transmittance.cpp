/*
 * Interpolates a transmittance from constant tables in three nested steps: along the distance axis
 * within one row, then between two humidity rows, then between two air temperatures. Each step is
 * linear, and values beyond the ends of a table are held at its edge. No state is kept between
 * calls.
 */
#include "tempcalc/transmittance.h"

#include <algorithm>

namespace {

constexpr int kAxisPoints = 12;

// Must stay ascending, since tableAtAxis looks for the neighbouring pair around a value, and must
// line up with the columns of kTables.
constexpr float kDistanceAxis[kAxisPoints] = { 1, 3, 10, 30, 100, 300, 500, 1000, 2250, 3000, 5000, 10000 };

// Indexed [air temperature 20, 30, 40][humidity 5, 25, 50, 100][axis point].
constexpr float kTables[3][4][kAxisPoints] = {
    {
        { 1.0f, 1.0f, 0.99f, 0.99f, 0.97f, 0.95f, 0.94f, 0.92f, 0.87f, 0.86f, 0.81f, 0.74f },
        { 1.0f, 0.99f, 0.99f, 0.97f, 0.95f, 0.92f, 0.9f, 0.86f, 0.79f, 0.76f, 0.67f, 0.56f },
        { 0.99f, 0.99f, 0.98f, 0.97f, 0.94f, 0.89f, 0.85f, 0.79f, 0.66f, 0.6f, 0.41f, 0.4f },
        { 0.99f, 0.99f, 0.97f, 0.95f, 0.91f, 0.83f, 0.77f, 0.63f, 0.4f, 0.4f, 0.4f, 0.4f },
    },
    {
        { 1.0f, 0.99f, 0.99f, 0.98f, 0.97f, 0.95f, 0.93f, 0.9f, 0.86f, 0.84f, 0.79f, 0.72f },
        { 0.99f, 0.99f, 0.98f, 0.97f, 0.94f, 0.9f, 0.86f, 0.8f, 0.69f, 0.64f, 0.48f, 0.4f },
        { 0.99f, 0.99f, 0.98f, 0.96f, 0.92f, 0.84f, 0.79f, 0.67f, 0.42f, 0.4f, 0.4f, 0.4f },
        { 0.99f, 0.98f, 0.96f, 0.94f, 0.87f, 0.74f, 0.63f, 0.4f, 0.4f, 0.4f, 0.4f, 0.4f },
    },
    {
        { 1.0f, 0.99f, 0.99f, 0.98f, 0.96f, 0.94f, 0.92f, 0.89f, 0.83f, 0.81f, 0.75f, 0.68f },
        { 0.99f, 0.99f, 0.98f, 0.96f, 0.92f, 0.86f, 0.81f, 0.71f, 0.51f, 0.41f, 0.4f, 0.4f },
        { 0.99f, 0.98f, 0.97f, 0.94f, 0.88f, 0.77f, 0.68f, 0.47f, 0.4f, 0.4f, 0.4f, 0.4f },
        { 0.99f, 0.98f, 0.96f, 0.93f, 0.85f, 0.68f, 0.53f, 0.4f, 0.4f, 0.4f, 0.4f, 0.4f },
    },
};

// Used as the second index of kTables, so the values must follow the order of its rows.
enum HumidityColumn { Hum5 = 0, Hum25 = 1, Hum50 = 2, Hum100 = 3 };

// Weighs the two neighbouring points by closeness. For x = 2000 in the row for 20 degrees and 5 %,
// the points 1000 (0.92) and 2250 (0.87) give 0.184 + 0.696 = 0.88.
float tableAtAxis(const float (&y)[kAxisPoints], float x)
{
    if (x < kDistanceAxis[0])
        return y[0];
    // Includes 10000 itself, which the half-open segments below would leave out.
    if (x >= kDistanceAxis[kAxisPoints - 1])
        return y[kAxisPoints - 1];
    for (int k = 0; k + 1 < kAxisPoints; ++k) {
        const float x0 = kDistanceAxis[k];
        const float x1 = kDistanceAxis[k + 1];
        if (x0 <= x && x < x1) {
            const float span = x1 - x0;
            const float upper = y[k + 1] * (x - x0) / span;
            const float lower = y[k] * (x1 - x) / span;
            return upper + lower;
        }
    }
    return x; // NaN: no segment holds it
}

float tableAtHumidity(const float (&tables)[4][kAxisPoints], float humidity, float x)
{
    // The argument order matters for NaN: std::max returns its first argument when the comparison
    // fails, so a NaN humidity counts as 5.
    const float h = std::min(std::max(5.0f, humidity), 100.0f);
    // The closing factors are one over the gap between the rows, which is 20, 25 or 50. At 40 %
    // the 50 % row weighs 15 * 0.04 = 0.6 and the 25 % row 0.4, so 0.79 and 0.86 blend to 0.818.
    // On a row's own humidity the other weight is zero.
    if (h <= 25.0f) {
        const float a = tableAtAxis(tables[Hum25], x) * (h - 5.0f);
        const float b = tableAtAxis(tables[Hum5], x) * (25.0f - h);
        return (a + b) * 0.05f;
    }
    if (h < 50.0f) {
        const float a = tableAtAxis(tables[Hum50], x) * (h - 25.0f);
        const float b = tableAtAxis(tables[Hum25], x) * (50.0f - h);
        return (a + b) * 0.04f;
    }
    const float a = tableAtAxis(tables[Hum100], x) * (h - 50.0f);
    const float b = tableAtAxis(tables[Hum50], x) * (100.0f - h);
    return (a + b) * 0.02f;
}

// Linear blend of two neighbouring table temperatures lowT and lowT + 10, in double precision.
float blendAirTemp(float upperTau, float lowerTau, float airTemp, double lowT)
{
    const double t = airTemp;
    // At 26 degrees with lowT 20 the warmer table weighs 0.6 and the cooler one 0.4.
    const double a = double(upperTau) * (t - lowT) * 0.1;
    const double b = double(lowerTau) * (lowT + 10.0 - t) * 0.1;
    return float(a + b);
}

} // namespace

float transmittanceAtAxis(float airTemp, float humidity, float axisDistance)
{
    // A NaN air temperature fails this and the following comparisons and ends up with the 40
    // degree table.
    if (airTemp <= 20.0f)
        return tableAtHumidity(kTables[0], humidity, axisDistance);
    if (airTemp <= 30.0f) {
        // The warmer table goes first, as blendAirTemp expects. At 25 degrees, 50 % and axis value
        // 1000, the values 0.67 and 0.79 give 0.73.
        return blendAirTemp(tableAtHumidity(kTables[1], humidity, axisDistance),
                            tableAtHumidity(kTables[0], humidity, axisDistance), airTemp, 20.0);
    }
    if (airTemp <= 40.0f) {
        return blendAirTemp(tableAtHumidity(kTables[2], humidity, axisDistance),
                            tableAtHumidity(kTables[1], humidity, axisDistance), airTemp, 30.0);
    }
    return tableAtHumidity(kTables[2], humidity, axisDistance);
}
