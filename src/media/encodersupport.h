#pragma once

// Encoder-side FFmpeg plumbing of the recorders: owning pointers for output contexts, resamplers
// and sample FIFOs, and the H.264 stream form the MP4 muxer stores without rescanning (an avcC
// decoder record and NAL units with 4-byte big-endian lengths). Caller's thread only.

#include "filemodel/ffmpegsupport.h"

#include <QByteArray>

#include <memory>

struct AVAudioFifo;
struct AVFormatContext;
struct AVPacket;
struct SwrContext;
struct SwsContext;

namespace FFmpeg {

// Closes the output file (when one was opened) and frees the muxer context.
struct OutputCloser {
    void operator()(AVFormatContext *context) const;
};
struct SwrFreer {
    void operator()(SwrContext *context) const;
};
struct SwsFreer {
    void operator()(SwsContext *context) const;
};
struct AudioFifoFreer {
    void operator()(AVAudioFifo *fifo) const;
};
using OutputPtr = std::unique_ptr<AVFormatContext, OutputCloser>;
using SwrPtr = std::unique_ptr<SwrContext, SwrFreer>;
using SwsPtr = std::unique_ptr<SwsContext, SwsFreer>;
using AudioFifoPtr = std::unique_ptr<AVAudioFifo, AudioFifoFreer>;

// The avcC record for H.264 parameter sets in Annex B form (start codes); empty when the bytes
// hold no SPS and PPS, or when they already are an avcC record.
QByteArray avcDecoderRecord(const uint8_t *annexB, int size);

// Rewrites an Annex B packet in place as NAL units with 4-byte big-endian lengths, leaving out
// SEI units (type 6), so that only temperature packets start with an SEI header. False when the
// packet holds no NAL unit or cannot be rewritten.
bool toLengthPrefixed(AVPacket *packet);

} // namespace FFmpeg
