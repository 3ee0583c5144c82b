#pragma once

// The playback state of one open file of Player: its queues, decoders and clocks, and the flags
// its threads share (GUI thread, read loop, refresh loop, decoder threads, audio callback).
// Flags that cross threads are atomic; the abort, pause, step and seek flags are PlaybackControl's.

#include "media/decoders.h"
#include "media/framequeue.h"
#include "media/mediaclock.h"
#include "media/packetqueue.h"

#include <atomic>
#include <cmath>
#include <cstdint>

struct AVFormatContext;
struct AVStream;
struct SwrContext;

// The format of the audio device or of the decoded samples.
struct AudioParams {
    int frequency = 0;
    int channels = 0;
    uint64_t channelLayout = 0; // native channel mask
    int format = -1; // AVSampleFormat
    int frameSize = 0; // bytes of one sample for all channels
    int bytesPerSecond = 0;
};

struct VideoState {
    static constexpr double NoSyncThreshold = 10.0;

    // Audio clock when there is an audio stream, else the external clock (sync type 0).
    double masterClock() const { return hasAudio ? audioClock.get() : externalClock.get(); }
    bool masterIsVideo() const { return false; }

    PacketQueue videoQueue;
    PacketQueue audioQueue;
    AVFormatContext *format = nullptr; // owned by Player
    int videoStreamIndex = -1;
    int audioStreamIndex = -1;
    int lastVideoStreamIndex = -1;
    int lastAudioStreamIndex = -1;
    AVStream *audioStream = nullptr;
    std::atomic<bool> hasAudio { false }; // the audio stream is open (read by the video decoder)
    AudioDecoder audioDecoder;
    AVStream *videoStream = nullptr;
    VideoDecoder videoDecoder;
    MediaClock audioClock;
    MediaClock videoClock;
    MediaClock externalClock;
    FrameQueue pictureQueue;
    FrameQueue sampleQueue;

    std::atomic<double> frameTimer { 0.0 }; // seconds of monotonic time
    double frameFilterDelay = 0.0;
    double maxFrameDuration = 3600.0; // seconds
    int syncType = 0;
    std::atomic<int> forceRefresh { 0 };
    std::atomic<int> endOfFile { 0 };

    // Audio output; written by the audio callback thread while the device is open.
    int audioHardwareBufferSize = 0; // bytes
    const uint8_t *audioBuffer = nullptr; // none while silence plays
    uint8_t *resampleBuffer = nullptr; // owned (av_fast_malloc)
    int audioBufferSize = 0;
    unsigned resampleBufferSize = 0;
    int audioBufferIndex = 0;
    int audioWriteRemainder = 0;
    int audioVolume = 128;
    AudioParams audioSource;
    AudioParams audioTarget;
    SwrContext *resampler = nullptr; // owned
    double audioClockValue = NAN;
    int audioClockSerial = -1;
};
