/*
 * Turns captured PCM in the device's format into AAC packets for a callback. The calls have to
 * come in the order create(), open(), prepareCapture(), then encodeChunk() repeatedly and drain()
 * once, since each step uses what the one before set up. A chunk passes through the resampler into
 * the FIFO, from which encodeFifo() cuts frames for the encoder, and receivePackets() hands the
 * results to the sink. Two counters run side by side: input samples at the capture rate for
 * durations and limits, encoded samples at the encoder rate for timestamps.
 */
#include "media/aacencoder.h"

#include "media/audiocapture.h"
#include "media/medialog.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavutil/audio_fifo.h>
#include <libavutil/channel_layout.h>
#include <libavutil/mathematics.h>
#include <libavutil/opt.h>
#include <libswresample/swresample.h>
}

namespace {

constexpr int kBitRate = 64000;
constexpr int kPreferredRate = 44100;
constexpr int kVariableFrameSamples = 10000;

AVSampleFormat chooseSampleFormat(const AVCodec *codec)
{
    return codec->sample_fmts ? codec->sample_fmts[0] : AV_SAMPLE_FMT_FLTP;
}

int chooseSampleRate(const AVCodec *codec)
{
    if (!codec->supported_samplerates)
        return kPreferredRate;
    // The list ends with a 0 entry. Without the preferred rate in it, the codec's first rate is
    // taken, so callers must read the real rate from the context.
    for (const int *rate = codec->supported_samplerates; *rate; ++rate) {
        if (*rate == kPreferredRate)
            return kPreferredRate;
    }
    return codec->supported_samplerates[0];
}

AVChannelLayout chooseLayout(const AVCodec *codec)
{
    const AVChannelLayout stereo = AV_CHANNEL_LAYOUT_STEREO;
    if (!codec->ch_layouts)
        return stereo;
    // The list ends with a zeroed layout, hence the test on nb_channels.
    for (const AVChannelLayout *layout = codec->ch_layouts; layout->nb_channels; ++layout) {
        if (av_channel_layout_compare(layout, &stereo) == 0)
            return stereo;
    }
    return codec->ch_layouts[0];
}

// The captured sample format of a device format; AV_SAMPLE_FMT_NONE when it cannot be used.
AVSampleFormat captureSampleFormat(const QAudioFormat &format)
{
    switch (format.sampleType()) {
    case QAudioFormat::SignedInt:
    case QAudioFormat::UnSignedInt:
        if (format.sampleSize() == 8)
            return AV_SAMPLE_FMT_U8;
        if (format.sampleType() == QAudioFormat::SignedInt && format.sampleSize() == 32)
            return AV_SAMPLE_FMT_S32;
        return AV_SAMPLE_FMT_S16;
    case QAudioFormat::Float:
        if (format.sampleSize() == 32)
            return AV_SAMPLE_FMT_FLT;
        if (format.sampleSize() == 64)
            return AV_SAMPLE_FMT_DBL;
        return AV_SAMPLE_FMT_S16;
    default:
        return AV_SAMPLE_FMT_NONE;
    }
}

// The position in the table is the index written into the ADTS header, so the order of the entries
// must not change. 48000 gives 3 and 44100 gives 4; a rate that is not listed also gives 4.
int frequencyIndex(int sampleRate)
{
    static const int rates[]
        = { 96000, 88200, 64000, 48000, 44100, 32000, 24000, 22050, 16000, 12000, 11025, 8000, 7350 };
    for (int i = 0; i < int(sizeof(rates) / sizeof(rates[0])); ++i) {
        if (rates[i] == sampleRate)
            return i;
    }
    return 4;
}

} // namespace

AacEncoder::CreateResult AacEncoder::create()
{
    // Starting from a released state lets create() be called again for the next recording.
    release();
    m_codec = avcodec_find_encoder(AV_CODEC_ID_AAC);
    if (!m_codec)
        return CreateResult::NoEncoder;
    m_context.reset(avcodec_alloc_context3(m_codec));
    if (!m_context)
        return CreateResult::NoContext;
    AVCodecContext *c = m_context.get();
    c->sample_fmt = chooseSampleFormat(m_codec);
    c->bit_rate = kBitRate;
    c->sample_rate = chooseSampleRate(m_codec);
    const AVChannelLayout layout = chooseLayout(m_codec);
    av_channel_layout_copy(&c->ch_layout, &layout);
    // One tick is one sample, so a packet's timestamp is a plain sample count.
    c->time_base = AVRational { 1, c->sample_rate };
    c->profile = FF_PROFILE_AAC_LOW;
    c->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    return CreateResult::Created;
}

bool AacEncoder::open()
{
    if (!m_context || avcodec_open2(m_context.get(), m_codec, nullptr) < 0) {
        qCDebug(lcMedia) << "Could not open audio codec";
        return false;
    }
    // frame_size is filled in by avcodec_open2(), so it can't be read earlier. Encoders that take
    // any frame size may leave it at 0, which would make the buffers sized from it empty.
    m_samplesPerFrame
        = (m_codec->capabilities & AV_CODEC_CAP_VARIABLE_FRAME_SIZE) ? kVariableFrameSamples : m_context->frame_size;
    m_open = true;
    return true;
}

bool AacEncoder::prepareCapture(const AudioCapture &capture)
{
    if (!m_open)
        return false;
    // Asking for the encoder's own rate and channel count leaves the resampler little to do when
    // the device agrees. Everything below works from the negotiated format, which may differ.
    m_captureFormat = capture.negotiate(wantedCaptureFormat(sampleRate(), channels()));
    const AVSampleFormat captured = captureSampleFormat(m_captureFormat);
    if (!m_captureFormat.isValid() || captured == AV_SAMPLE_FMT_NONE || m_captureFormat.channelCount() <= 0) {
        qCDebug(lcMedia) << "音频设备无法支持录制";
        return false;
    }
    m_captureSampleFormat = captured;
    m_captureBytesPerSample = av_get_bytes_per_sample(captured);
    const int capturedChannels = m_captureFormat.channelCount();
    // Counted in capture samples, not encoder samples: 2 channels of 2 bytes and 1024 samples per
    // frame give 4096 bytes. After resampling, such a chunk may yield more or less than one
    // encoder frame.
    m_frameBytes = capturedChannels * m_captureBytesPerSample * m_samplesPerFrame;

    m_frame.reset(av_frame_alloc());
    m_converted.reset(av_frame_alloc());
    m_packet.reset(av_packet_alloc());
    // av_frame_get_buffer() sizes the planes from the format, layout and sample count, so these
    // have to be set before it is called.
    if (m_frame) {
        m_frame->format = m_context->sample_fmt;
        av_channel_layout_copy(&m_frame->ch_layout, &m_context->ch_layout);
        m_frame->sample_rate = m_context->sample_rate;
        m_frame->nb_samples = m_samplesPerFrame;
    }
    if (!m_frame || !m_converted || !m_packet || av_frame_get_buffer(m_frame.get(), 0) < 0) {
        qCDebug(lcMedia) << "Error allocating an audio frame\n";
        return false;
    }

    AVChannelLayout inLayout;
    av_channel_layout_default(&inLayout, capturedChannels);
    SwrContext *swr = nullptr;
    // Output parameters come first, then those of the input.
    if (swr_alloc_set_opts2(&swr, &m_context->ch_layout, m_context->sample_fmt, m_context->sample_rate, &inLayout,
                            captured, m_captureFormat.sampleRate(), 0, nullptr)
            < 0
        || !swr) {
        qCDebug(lcMedia) << "Could not allocate resampler context\n";
        return false;
    }
    // Ownership is taken before swr_init(), so a failed initialisation still frees the context.
    m_resampler.reset(swr);
    if (swr_init(swr) < 0) {
        qCDebug(lcMedia) << "Failed to initialize the resampling context\n";
        return false;
    }
    // Two frames is just the starting capacity; av_audio_fifo_write() enlarges the FIFO when more
    // arrives.
    m_fifo.reset(av_audio_fifo_alloc(m_context->sample_fmt, channels(), m_samplesPerFrame * 2));
    if (!m_fifo) {
        qCDebug(lcMedia) << "Error allocating an audio frame\n";
        return false;
    }
    m_inputSamples = 0;
    m_encodedSamples = 0;
    return true;
}

// Resamples the chunk, appends it to the FIFO and encodes as many full frames as are there. The
// result counts packets the sink accepted, so 0 is normal while samples or frames are still being
// held back and does not by itself mean an error.
int AacEncoder::encodeChunk(const char *pcm, int bytes, const PacketSink &sink)
{
    // After a release() the FIFO is the last object prepareCapture() allocates, so its presence
    // implies the resampler and the frames.
    if (!m_fifo || bytes <= 0)
        return 0;
    const int inSamples = bytes / (m_captureFormat.channelCount() * m_captureBytesPerSample);
    m_inputSamples += inSamples;
    // An upper bound that includes samples the resampler still holds from earlier chunks.
    const int outCapacity = swr_get_out_samples(m_resampler.get(), inSamples);
    // nb_samples of m_converted serves as its capacity, not as the amount of valid data. The frame
    // is reallocated only when a larger chunk comes; after a failed allocation the unref resets it
    // to 0, so the next chunk tries again.
    if (outCapacity > m_converted->nb_samples) {
        av_frame_unref(m_converted.get());
        m_converted->format = m_context->sample_fmt;
        av_channel_layout_copy(&m_converted->ch_layout, &m_context->ch_layout);
        m_converted->sample_rate = m_context->sample_rate;
        m_converted->nb_samples = outCapacity;
        if (av_frame_get_buffer(m_converted.get(), 0) < 0) {
            av_frame_unref(m_converted.get());
            return 0;
        }
    }
    // Captured PCM is interleaved, so a single plane pointer is enough for any channel count.
    const uint8_t *in[] = { reinterpret_cast<const uint8_t *>(pcm) };
    const int produced = swr_convert(m_resampler.get(), m_converted->data, outCapacity, in, inSamples);
    if (produced < 0) {
        qCWarning(lcMedia) << "Error while converting\n";
        return 0;
    }
    if (av_audio_fifo_write(m_fifo.get(), reinterpret_cast<void **>(m_converted->data), produced) < produced)
        return 0;
    return encodeFifo(m_samplesPerFrame, sink);
}

// Empties the stages in the order data flows: resampler, FIFO, encoder. The null frame at the end
// puts the encoder into draining mode, after which it accepts no more input; a new recording has
// to begin with create().
int AacEncoder::drain(const PacketSink &sink)
{
    if (!m_open)
        return 0;
    int written = 0;
    if (m_fifo && m_resampler) {
        const int outCapacity = swr_get_out_samples(m_resampler.get(), 0);
        // Before the first chunk m_converted has no planes and nb_samples is 0, so the flush is
        // skipped.
        if (outCapacity > 0 && outCapacity <= m_converted->nb_samples) {
            const int produced = swr_convert(m_resampler.get(), m_converted->data, outCapacity, nullptr, 0);
            if (produced > 0)
                av_audio_fifo_write(m_fifo.get(), reinterpret_cast<void **>(m_converted->data), produced);
        }
        written += encodeFifo(m_samplesPerFrame, sink);
        // The encoder takes one short last frame.
        if (m_codec->capabilities & (AV_CODEC_CAP_SMALL_LAST_FRAME | AV_CODEC_CAP_VARIABLE_FRAME_SIZE))
            written += encodeFifo(1, sink);
    }
    if (avcodec_send_frame(m_context.get(), nullptr) < 0)
        return written;
    return written + receivePackets(sink);
}

// Sends frames while at least minimumSamples are waiting. With 2500 samples and frames of 1024, a
// minimum of 1024 sends two frames and leaves 452 for later; a minimum of 1, as drain() uses,
// sends those 452 as a short frame.
int AacEncoder::encodeFifo(int minimumSamples, const PacketSink &sink)
{
    int written = 0;
    // The second test ends the loop on an empty FIFO even for a minimum of 0.
    while (av_audio_fifo_size(m_fifo.get()) >= minimumSamples && av_audio_fifo_size(m_fifo.get()) > 0) {
        // The encoder may still hold a reference to the buffer of the previous frame; in that case
        // this gives m_frame a new one, so that the data being encoded isn't overwritten.
        if (av_frame_make_writable(m_frame.get()) < 0)
            return written;
        const int samples = std::min(m_samplesPerFrame, av_audio_fifo_size(m_fifo.get()));
        m_frame->nb_samples = samples;
        av_audio_fifo_read(m_fifo.get(), reinterpret_cast<void **>(m_frame->data), samples);
        // The timestamp is that of the frame's first sample, so it is taken before the counter
        // advances: 0, 1024, 2048 for frames of 1024.
        m_frame->pts = av_rescale_q(m_encodedSamples, AVRational { 1, m_context->sample_rate }, m_context->time_base);
        m_encodedSamples += samples;
        const int sent = avcodec_send_frame(m_context.get(), m_frame.get());
        // The full count has to be back before the next av_frame_make_writable(), which sizes a
        // replacement buffer by nb_samples.
        m_frame->nb_samples = m_samplesPerFrame;
        if (sent < 0) {
            char text[AV_ERROR_MAX_STRING_SIZE] = {};
            qCWarning(lcMedia) << "Error encoding audio frame:" << av_make_error_string(text, sizeof text, sent);
            // The samples have already left the FIFO and been counted, so the loop still ends and
            // later frames keep their place in time.
            continue;
        }
        written += receivePackets(sink);
    }
    return written;
}

int AacEncoder::receivePackets(const PacketSink &sink)
{
    int written = 0;
    // Ends both when the encoder wants more input and when it is fully drained. The packet is
    // unreferenced after each call, so a sink has to copy whatever it keeps.
    while (avcodec_receive_packet(m_context.get(), m_packet.get()) >= 0) {
        if (sink(m_packet.get()))
            ++written;
        av_packet_unref(m_packet.get());
    }
    return written;
}

void AacEncoder::release()
{
    m_fifo.reset();
    m_resampler.reset();
    m_frame.reset();
    m_converted.reset();
    m_packet.reset();
    m_context.reset();
    m_open = false;
    m_samplesPerFrame = 0;
    m_frameBytes = 0;
    m_inputSamples = 0;
    m_encodedSamples = 0;
}

int AacEncoder::sampleRate() const
{
    return m_context ? m_context->sample_rate : 0;
}

int AacEncoder::channels() const
{
    return m_context ? m_context->ch_layout.nb_channels : 0;
}

qint64 AacEncoder::inputSeconds() const
{
    // The capture rate is the right divisor because m_inputSamples is counted before resampling.
    // The division rounds down: 66150 samples at 44100 Hz are 1 second.
    const int rate = m_captureFormat.sampleRate();
    return rate > 0 ? m_inputSamples / rate : 0;
}

bool AacEncoder::inputReaches(qint64 seconds) const
{
    const int rate = m_captureFormat.sampleRate();
    return rate > 0 && av_compare_ts(m_inputSamples, AVRational { 1, rate }, seconds, AVRational { 1, 1 }) >= 0;
}

// The length field covers the header too and has 13 bits spread over bytes 3 to 5, so frameSize +
// 7 must stay below 8192. For frameSize 200 the length is 207: byte 3 gets 0 from it, byte 4 is
// 25, and the low three bits, 7, give 0xFF in byte 5.
QByteArray adtsHeader(int profile, int sampleRate, int channels, int frameSize)
{
    const int length = frameSize + 7;
    QByteArray header(7, '\0');
    header[0] = char(0xFF);
    header[1] = char(0xF1);
    // The channel count is split, its high bit here and its low two in the next byte. Profile 1,
    // 44100 Hz and 2 channels give 0x40 + 0x10 + 0 = 0x50.
    header[2] = char(((profile & 3) << 6) + (frequencyIndex(sampleRate) << 2) + (channels >> 2));
    header[3] = char(((channels & 3) << 6) + (length >> 11));
    header[4] = char((length >> 3) & 0xFF);
    header[5] = char(((length & 7) << 5) + 0x1F);
    header[6] = char(0xFC);
    return header;
}
