#pragma once

// Values of the temperature trend charts and of their CSV export: how a statistic in degrees Celsius
// becomes a plotted value, and the three statistics of one series at one time. Any thread.

#include <limits>

enum class ChartStatistic { Maximum, Minimum, Average };

// The value in the unit (0 Celsius, 1 Fahrenheit, 2 Kelvin). A maximum of exactly -1000 and a minimum of
// exactly 10000 (the statistics of an empty sample) become NaN, a gap in the line; an average is converted
// as it is, NaN staying NaN.
double chartPointValue(ChartStatistic statistic, double celsius, int unit);

struct ChartStatValues {
    double max = std::numeric_limits<double>::quiet_NaN();
    double min = std::numeric_limits<double>::quiet_NaN();
    double avg = std::numeric_limits<double>::quiet_NaN();
};

// The three statistics converted with chartPointValue.
ChartStatValues chartPointValues(double maxCelsius, double minCelsius, double avgCelsius, int unit);
