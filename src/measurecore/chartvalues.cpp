/*
 * Tests the empty-sample markers in Celsius before converting, because afterwards they would look
 * like ordinary readings: a maximum of -1000 would plot as -1768 in Fahrenheit.
 */
#include "measurecore/chartvalues.h"

#include "base/units.h"

double chartPointValue(ChartStatistic statistic, double celsius, int unit)
{
    // Each marker counts for its own statistic only; an average of -1000 is converted.
    if ((statistic == ChartStatistic::Maximum && celsius == kNoMaxTemperature)
        || (statistic == ChartStatistic::Minimum && celsius == kNoMinTemperature))
        return std::numeric_limits<double>::quiet_NaN();
    return celsiusToTempUnit(celsius, unit);
}

ChartStatValues chartPointValues(double maxCelsius, double minCelsius, double avgCelsius, int unit)
{
    ChartStatValues values;
    values.max = chartPointValue(ChartStatistic::Maximum, maxCelsius, unit);
    values.min = chartPointValue(ChartStatistic::Minimum, minCelsius, unit);
    values.avg = chartPointValue(ChartStatistic::Average, avgCelsius, unit);
    return values;
}
