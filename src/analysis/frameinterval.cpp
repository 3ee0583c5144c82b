/*
 * Tries each whole rate in turn and keeps the closest interval.
 */
#include "analysis/frameinterval.h"

#include <cmath>

namespace {
constexpr int kLargestRate = 30;
constexpr double kTolerance = 0.02;
} // namespace

double snapFrameInterval(double quotient)
{
    if (!std::isfinite(quotient) || quotient <= 0.0)
        return quotient;
    double best = quotient;
    // Starting at the tolerance makes it the limit to beat: 0.0405 allows 0.00081, so 0.04, 0.0005
    // away, wins.
    double bestDistance = kTolerance * quotient;
    for (int rate = 1; rate <= kLargestRate; ++rate) {
        const double candidate = 1.0 / rate;
        const double distance = std::abs(candidate - quotient);
        if (distance <= bestDistance) {
            best = candidate;
            bestDistance = distance;
        }
    }
    return best;
}
