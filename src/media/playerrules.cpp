/*
 * Does the arithmetic for seeking, frame pacing and audio device setup in functions without state,
 * so results depend only on the arguments and the constants below. For pacing, Player passes the
 * result of frameDistance to targetDelay, which corrects it against the master clock.
 */
#include "media/playerrules.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>

namespace PlayerRules {

namespace {

constexpr double MinSeekDistance = 0.1; // seconds
constexpr int64_t SeekJump = 1000000; // microseconds
constexpr double SyncThresholdMin = 0.04;
constexpr double SyncThresholdMax = 0.1;
constexpr double FrameDupThreshold = 0.1;
constexpr int StandardRates[] = { 0, 44100, 48000, 96000, 192000 };
// Indexed by the refused count: 7 leads to 6, 4, 2, 1 and then 0.
constexpr int NextChannels[] = { 0, 0, 1, 6, 2, 6, 4, 6 };

} // namespace

SeekRequest seekRequestFor(double requested, double current)
{
    const double diff = requested - current;
    SeekRequest request;
    // Infinite requests are refused because they cannot be converted to an integer.
    if (std::isnan(diff) || std::fabs(diff) < MinSeekDistance || !std::isfinite(requested))
        return request;
    request.seek = true;
    request.target = int64_t(requested * 1000000.0);
    request.relative = diff > 0 ? SeekJump : -SeekJump;
    return request;
}

SeekWindow seekWindow(int64_t target, int64_t relative)
{
    SeekWindow window;
    window.target = target;
    // For target 5000000, a forward jump gives a minimum of 4000002, a backward one a maximum of
    // 5999998.
    window.minimum = relative > 0 ? target - relative + 2 : std::numeric_limits<int64_t>::min();
    window.maximum = relative < 0 ? target - relative - 2 : std::numeric_limits<int64_t>::max();
    return window;
}

double frameDistance(int serialA, double ptsA, double durationA, int serialB, double ptsB, double maxFrameDuration)
{
    if (serialA != serialB)
        return 0.0;
    const double distance = ptsB - ptsA;
    // Missing, backward or overlong steps fall back to the first frame's own duration.
    if (std::isnan(distance) || distance <= 0 || distance > maxFrameDuration)
        return durationA;
    return distance;
}

double targetDelay(double delay, double videoClock, double masterClock, double maxFrameDuration)
{
    const double diff = videoClock - masterClock;
    const double threshold = std::min(std::max(delay, SyncThresholdMin), SyncThresholdMax);
    if (std::isnan(diff) || std::fabs(diff) >= maxFrameDuration)
        return delay;
    // With delay 0.04, video 0.1 s behind gives 0 and 0.05 s ahead gives 0.08.
    if (diff <= -threshold)
        return std::max(0.0, delay + diff);
    if (diff >= threshold && delay > FrameDupThreshold)
        return delay + diff;
    if (diff >= threshold)
        return 2 * delay;
    return delay;
}

int audioBufferSamples(int rate)
{
    const int perCallback = rate / 30;
    if (perCallback <= 0)
        return 512;
    // 48000 / 30 = 1600 gives log2 10, hence 2048 samples.
    int log2 = 0;
    while ((perCallback >> (log2 + 1)) > 0)
        ++log2;
    return std::max(512, 2 << log2);
}

int nextChannelCount(int count)
{
    return NextChannels[std::clamp(count, 0, 7)];
}

int firstLowerRateIndex(int wantedRate)
{
    int index = int(std::size(StandardRates)) - 1;
    // Strictly lower: 48000 yields 44100, while 44100 yields the 0 entry.
    while (index > 0 && StandardRates[index] >= wantedRate)
        --index;
    return index;
}

int standardRate(int index)
{
    return StandardRates[std::clamp(index, 0, int(std::size(StandardRates)) - 1)];
}

} // namespace PlayerRules
