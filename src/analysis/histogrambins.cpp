#include "analysis/histogrambins.h"

#include "base/temptooltypes.h"
#include "base/units.h"

#include <cmath>

namespace {

constexpr double kNarrowSpan = 0.08;
constexpr float kNarrowWidth = 0.01f;

// celsiusToTempUnit as scale and offset, so the counting loop converts without a call per sample. The
// same double operations on the same constants give identical values (checked by the tests).
struct UnitConversion {
    double scale = 1.0;
    double offset = 0.0;
};

UnitConversion unitConversion(int unit)
{
    switch (unit) {
    case TempUnitFahrenheit:
        return { 1.8, 32.0 };
    case TempUnitKelvin:
        return { 1.0, 273.15 };
    default:
        return {};
    }
}

} // namespace

std::optional<HistogramBinLayout> histogramBinLayout(float maxCelsius, float minCelsius, int unit)
{
    if (maxCelsius == kMaxSearchStart)
        return std::nullopt;
    const double unitMax = celsiusToTempUnit(maxCelsius, unit);
    const double unitMin = celsiusToTempUnit(minCelsius, unit);
    const double span = unitMax - unitMin;
    if (!std::isfinite(span))
        return std::nullopt;

    HistogramBinLayout layout;
    if (span < kNarrowSpan) {
        layout.width = kNarrowWidth;
        const float middle = float(unitMin + span / 2);
        for (int i = 0; i < kHistogramBinCount; ++i)
            layout.centres[i] = float(i - 4) * layout.width + middle;
    } else {
        // Whole hundredths, kept in double: no integer conversion of a large span.
        layout.width = float(std::ceil(span * 0.125 * 100) / 100);
        for (int i = 0; i < kHistogramBinCount; ++i)
            layout.centres[i] = float(unitMin) + float(i) * layout.width;
    }
    const float half = layout.width / 2;
    for (int i = 0; i < kHistogramBinCount; ++i) {
        layout.lower[i] = layout.centres[i] - half;
        layout.upper[i] = layout.centres[i] + half;
    }
    return layout;
}

void countHistogramBins(const HistogramBinLayout &layout, const STempDataStruct *samples, int sampleCount, int unit,
                        std::array<int, kHistogramBinCount> &counts)
{
    const UnitConversion conversion = unitConversion(unit);
    const float first = layout.lower[0];
    const float perWidth = 1.0f / layout.width;
    for (int s = 0; s < sampleCount; ++s) {
        const float value = float(double(samples[s].temp) * conversion.scale + conversion.offset);
        // The candidate bin is exact up to rounding; the bins holding the value are it or its neighbours.
        // A value that is not a number fails this test and never reaches the integer conversion.
        const float position = (value - first) * perWidth;
        if (!(position >= -1.0f && position < float(kHistogramBinCount + 1)))
            continue;
        const int candidate = int(std::floor(position));
        const int from = qMax(candidate - 1, 0);
        const int to = qMin(candidate + 1, kHistogramBinCount - 1);
        for (int i = from; i <= to; ++i) {
            if (layout.lower[i] <= value && value < layout.upper[i])
                ++counts[i];
        }
    }
}

HistogramBars histogramBars(const TempToolInfo &tool, int unit)
{
    HistogramBars bars;
    const std::optional<HistogramBinLayout> layout = histogramBinLayout(tool.maxTemp, tool.minTemp, unit);
    if (!layout || tool.points.isEmpty())
        return bars;
    bars.layout = *layout;
    std::array<int, kHistogramBinCount> counts {};
    countHistogramBins(*layout, tool.points.constData(), tool.points.size(), unit, counts);
    bars.percentages.reserve(kHistogramBinCount);
    for (int count : counts)
        bars.percentages << count * 100.0 / tool.points.size();
    for (int i = 0; i < kHistogramBinCount; i += 2)
        bars.tickLabels << QString::number(layout->centres[i], 'f', 2);
    return bars;
}
