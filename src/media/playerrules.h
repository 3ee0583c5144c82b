#pragma once

// The pure timing rules of Player: when a position request seeks and in which window, how long
// to show a frame, how large the audio device buffer is and which device formats to try.

#include <cstdint>

namespace PlayerRules {

// The requested position as a seek when it is 0.1 s or more from the current one.
struct SeekRequest {
    bool seek = false;
    int64_t target = 0; // microseconds
    int64_t relative = 0; // +1 s forward, -1 s backward, in microseconds
};
SeekRequest seekRequestFor(double requested, double current);

// The search window of avformat_seek_file around target: opening forward (from target - 1 s +
// 2 µs) for a forward jump, backward (up to target + 1 s - 2 µs) for a backward one.
struct SeekWindow {
    int64_t minimum = 0;
    int64_t target = 0;
    int64_t maximum = 0;
};
SeekWindow seekWindow(int64_t target, int64_t relative);

// Distance between two shown frames in seconds (0 across serials).
double frameDistance(int serialA, double ptsA, double durationA, int serialB, double ptsB, double maxFrameDuration);
// The delay before the next frame, stretched or shortened to follow the master clock.
double targetDelay(double delay, double videoClock, double masterClock, double maxFrameDuration);

// Samples per audio device buffer: max(512, 2 << floor(log2(rate / 30))).
int audioBufferSamples(int rate);
// The channel count to try after count was refused; 0 when the rate must drop.
int nextChannelCount(int count);
// Index into the standard rate table (0, 44100, 48000, 96000, 192000) of the first lower rate to
// try for wantedRate.
int firstLowerRateIndex(int wantedRate);
int standardRate(int index);

} // namespace PlayerRules
