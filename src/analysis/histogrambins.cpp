#include "analysis/histogrambins.h"

#include "base/temptooltypes.h"
#include "base/units.h"

#include <cmath>
#include <limits>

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
    // Bin i sits at index i + 2 between two empty sentinel bins on each side (lower +inf, upper -inf), so
    // the candidate and its two neighbours never need a bounds check.
    constexpr int kPad = 2;
    constexpr int kPadded = kHistogramBinCount + 2 * kPad;
    float lower[kPadded];
    float upper[kPadded];
    int padded[kPadded] = {};
    for (int i = 0; i < kPadded; ++i) {
        const bool bin = i >= kPad && i < kPad + kHistogramBinCount;
        lower[i] = bin ? layout.lower[i - kPad] : std::numeric_limits<float>::infinity();
        upper[i] = bin ? layout.upper[i - kPad] : -std::numeric_limits<float>::infinity();
    }
    const UnitConversion conversion = unitConversion(unit);
    const float first = layout.lower[0];
    const float perWidth = 1.0f / layout.width;
    // How far, in bin widths, the arithmetic position and the float edges can stray from each other: a
    // generous number of rounding steps at the largest magnitude involved.
    const float magnitude = qMax(std::fabs(layout.lower[0]), std::fabs(layout.upper[kHistogramBinCount - 1]));
    const float margin = 16.0f * magnitude * std::numeric_limits<float>::epsilon() * perWidth;
    for (int s = 0; s < sampleCount; ++s) {
        const float value = float(double(samples[s].temp) * conversion.scale + conversion.offset);
        // The arithmetic bin is exact up to rounding, so the bins holding the value are it or its
        // neighbours, tested exactly near an edge. A value that is not a number fails this test and
        // never reaches the integer conversion.
        const float shifted = (value - first) * perWidth + 1.0f;
        if (!(shifted >= 0.0f && shifted < float(kHistogramBinCount + 2)))
            continue;
        const int p = int(shifted); // candidate bin + 1; truncation is the floor here
        const float fraction = shifted - float(p);
        if (fraction >= margin && fraction < 1.0f - margin) {
            // Farther from both edges than any rounding reaches: this bin alone holds the value.
            ++padded[p + 1];
            continue;
        }
        for (int i = p; i < p + 3; ++i)
            padded[i] += int(lower[i] <= value) & int(value < upper[i]);
    }
    for (int i = 0; i < kHistogramBinCount; ++i)
        counts[i] += padded[i + kPad];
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
