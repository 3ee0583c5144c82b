#pragma once

// The AAC encoding path shared by the voice-note and the video recorder: the encoder as both
// recorders configure it, the capture format negotiated for it, the resampler and a sample FIFO
// so that only whole encoder frames are encoded whatever rate the capture runs at. GUI thread.

#include "filemodel/ffmpegsupport.h"
#include "media/encodersupport.h"

#include <QAudioFormat>

#include <functional>

struct AVCodec;
struct AVPacket;
class AudioCapture;

class AacEncoder final {
public:
    // Receives every encoded packet (in the encoder's time base); false counts as a failed write.
    using PacketSink = std::function<bool(AVPacket *packet)>;

    AacEncoder() = default;
    AacEncoder(const AacEncoder &) = delete;
    AacEncoder &operator=(const AacEncoder &) = delete;

    enum class CreateResult { Created, NoEncoder, NoContext };

    // Finds the AAC encoder and configures its context (sample format, 64 kbit/s, 44.1 kHz and
    // stereo where supported, global header); the callers log the failures in their own words.
    CreateResult create();
    // Opens the encoder created before; frames of 10000 samples when it takes any frame size.
    bool open();
    // Negotiates the capture format with capture and sets up the frames, the resampler and the
    // FIFO for it. False when the device format cannot be used.
    bool prepareCapture(const AudioCapture &capture);
    // Encodes one chunk of captured PCM (any whole number of captured samples); counts its
    // samples as captured input. Returns the number of packets handed to sink.
    int encodeChunk(const char *pcm, int bytes, const PacketSink &sink);
    // Flushes the resampler and the FIFO (the last frame may be short) and drains the encoder.
    int drain(const PacketSink &sink);
    void release();

    AVCodecContext *context() const { return m_context.get(); }
    bool isOpen() const { return m_open; }
    int sampleRate() const;
    int channels() const;
    // Captured PCM bytes per encoder frame of input samples.
    int frameBytes() const { return m_frameBytes; }
    // Captured input samples so far.
    qint64 inputSamples() const { return m_inputSamples; }
    const QAudioFormat &captureFormat() const { return m_captureFormat; }
    // Whole seconds of captured input, and whether it reaches seconds (exact comparison).
    qint64 inputSeconds() const;
    bool inputReaches(qint64 seconds) const;

private:
    int encodeFifo(int minimumSamples, const PacketSink &sink);
    int receivePackets(const PacketSink &sink);

    const AVCodec *m_codec = nullptr;
    FFmpeg::CodecPtr m_context;
    FFmpeg::FramePtr m_frame;
    FFmpeg::FramePtr m_converted; // resampler output, grown as needed
    FFmpeg::SwrPtr m_resampler;
    FFmpeg::AudioFifoPtr m_fifo;
    FFmpeg::PacketPtr m_packet;
    QAudioFormat m_captureFormat;
    int m_captureSampleFormat = -1;
    int m_captureBytesPerSample = 0;
    int m_samplesPerFrame = 0;
    int m_frameBytes = 0;
    qint64 m_inputSamples = 0;
    qint64 m_encodedSamples = 0;
    bool m_open = false;
};

// The 7-byte ADTS header of one AAC frame of frameSize bytes.
QByteArray adtsHeader(int profile, int sampleRate, int channels, int frameSize);
