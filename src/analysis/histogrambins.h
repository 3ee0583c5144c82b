#pragma once

// The nine temperature bins of the histogram panel, as pure functions. Stateless, safe from any thread.

#include <QStringList>
#include <QVector>

#include <array>
#include <optional>

struct STempDataStruct;
struct TempToolInfo;

constexpr int kHistogramBinCount = 9;

// Bin i covers [lower[i], upper[i]) in the display unit; edges and centres are 32-bit floats. Neighbouring
// intervals may overlap or leave a gap by a rounding step, exactly as the float edges fall.
struct HistogramBinLayout {
    float width = 0.0f;
    std::array<float, kHistogramBinCount> centres {};
    std::array<float, kHistogramBinCount> lower {};
    std::array<float, kHistogramBinCount> upper {};
};

// The bins for a tool's maximum and minimum in Celsius shown in the unit: a span below 0.08 gives bins of
// 0.01 centred on the middle, any other span bins of one eighth of the span rounded up to 0.01 starting
// at the minimum. None for a tool without a result (maximum -1000) or a span that is not finite.
std::optional<HistogramBinLayout> histogramBinLayout(float maxCelsius, float minCelsius, int unit);

// Adds to counts[i] one for every sample whose temperature, converted into the unit, lies in bin i; a
// sample on an overlapping edge counts in both bins, a sample that is not a number in none.
void countHistogramBins(const HistogramBinLayout &layout, const STempDataStruct *samples, int sampleCount, int unit,
                        std::array<int, kHistogramBinCount> &counts);

// What the histogram panel shows for a tool: the nine bar heights in percent of all samples (those that
// are not a number included) and the tick labels of the even bins. No bars (empty percentages) for a tool
// without a result, a span that is not finite or no samples.
struct HistogramBars {
    QVector<double> percentages;
    QStringList tickLabels; // centres of bins 0, 2, 4, 6, 8 with two decimals
    HistogramBinLayout layout;
};
HistogramBars histogramBars(const TempToolInfo &tool, int unit);
