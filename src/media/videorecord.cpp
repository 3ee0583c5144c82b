/*
 * Records pulled video frames, with captured sound in plain recordings or temperature data in
 * radiometric ones, through FFmpeg into one output file. A start call closes any open recording,
 * stores the kind and source, and has openOutput build streams, encoders, side files and header.
 * After that the frame timer pulls planes and encodes them into numbered slots, while capture
 * notifications feed the audio encoder; both paths end in av_interleaved_write_frame on the shared
 * m_output. m_recordState is 1 while they may run. closeRecord drains the encoders, writes the
 * trailer and then releases everything, in that order.
 */
#include "media/videorecord.h"

#include "filemodel/recordingconversion.h"
#include "media/aacrecord.h"
#include "media/audiocapture.h"
#include "media/encodersupport.h"
#include "media/medialog.h"

#include <QFileInfo>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/mathematics.h>
#include <libavutil/opt.h>
}

#include <libyuv/convert_argb.h>

#include <algorithm>
#include <cstring>

namespace {

constexpr int kRecordOverDelayMs = 100;
constexpr int kGopSize = 10;
constexpr int kNotifyIntervalMs = 16;
// The neutral value of 8-bit U and V: with it a picture shows its luma as plain grey.
constexpr int kChromaGrey = 128;

QString errorText(int code)
{
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    return QString::fromUtf8(av_make_error_string(text, sizeof text, code));
}

// An empty plane means the second stream is off, and the frame source is told so by a null
// pointer.
uchar *planeOrNull(QByteArray &plane)
{
    return plane.isEmpty() ? nullptr : reinterpret_cast<uchar *>(plane.data());
}

// The source rows lie back to back, while FFmpeg may pad its rows, so each side steps by its own
// stride and rows are copied one at a time.
void copyPlane(uint8_t *to, int toStride, const uint8_t *from, int width, int height)
{
    for (int row = 0; row < height; ++row)
        std::memcpy(to + std::ptrdiff_t(row) * toStride, from + std::ptrdiff_t(row) * width, std::size_t(width));
}

void fillPlane(uint8_t *to, int toStride, int value, int width, int height)
{
    for (int row = 0; row < height; ++row)
        std::memset(to + std::ptrdiff_t(row) * toStride, value, std::size_t(width));
}

void releaseStream(OutputStream &ost)
{
    // The stream itself belongs to the output context, so its pointer is just dropped. Resetting
    // nextPts makes the next recording begin at slot 0.
    ost.frame.reset();
    ost.encoder.reset();
    ost.stream = nullptr;
    ost.nextPts = 0;
}

} // namespace

qint64 videoBitRate(int width, int height, int fps)
{
    // Scales linearly with picture area and frame rate: 352 x 288 at 25 fps gives 400000 bit/s,
    // 704 x 576 at 25 fps gives 1600000. Doubles keep the product from overflowing int.
    return qint64((double(width) * double(height) / 101376.0) * (double(fps) / 25.0 * 400000.0));
}

VideoRecord::VideoRecord(QObject *parent)
    : VideoRecord(TickDriver::Timer, std::make_unique<QtAudioCapture>(), parent)
{ }

// With the Timer driver the recorder ticks itself against a monotonic clock. With another driver
// the clock stays empty and the timer is never started, so each outside call of onFrameTimer fills
// exactly the next slot.
VideoRecord::VideoRecord(TickDriver driver, std::unique_ptr<AudioCapture> capture, QObject *parent)
    : QObject(parent)
    , m_driver(driver)
    , m_clock(driver == TickDriver::Timer ? monotonicClock() : MonotonicClock())
    , m_capture(std::move(capture))
    , m_audioSink(new IODevice(this))
{
    m_audioSink->open(QIODevice::ReadWrite);
    m_frameTimer.setTimerType(Qt::PreciseTimer);
    connect(&m_frameTimer, &QTimer::timeout, this, &VideoRecord::onFrameTimer);
    connect(m_capture.get(), &AudioCapture::notify, this, &VideoRecord::delAudioNotify);
}

VideoRecord::~VideoRecord()
{
    // Finishes an open recording with its trailer; recordOver isn't raised on this path.
    closeRecord();
}

bool VideoRecord::startRecord(const QString &path, int w, int h, PlainFrameSource source, int fps, int maxSeconds)
{
    closeRecord(); // an open recording ends under its own kind
    m_plainSource = std::move(source);
    m_kind = Kind::Plain;
    return start(path, w, h, fps, maxSeconds);
}

bool VideoRecord::startSeiRecord(const QString &path, int w, int h, RadiometricFrameSource source, int fps, int N,
                                 int maxSeconds)
{
    // Must come before m_kind changes: the drain inside goes through writePacket, which looks at
    // the kind to decide whether temperature packets are inserted.
    closeRecord();
    // pullFrame prefers the side-file source whenever it is set, so one left from an earlier
    // recording would be called instead of the new source.
    m_sideFileSource = nullptr;
    m_seiSource = std::move(source);
    m_kind = Kind::Sei;
    // At least 1, because writeFrame divides by it. With N = 5, frames 0, 5, 10 and so on carry
    // temperature data.
    m_interval = qMax(1, N);
    return start(path, w, h, fps, maxSeconds);
}

bool VideoRecord::startSideFileRecord(const QString &path, int w, int h, RadiometricFrameSource source, int fps, int N,
                                      int maxSeconds)
{
    closeRecord();
    m_sideFileSource = std::move(source);
    m_seiSource = nullptr;
    m_kind = Kind::SideFile;
    m_interval = qMax(1, N);
    return start(path, w, h, fps, maxSeconds);
}

// Applies to the next recording. releaseOutput clears the request, so call this before each start,
// and after an earlier recording has been closed.
void VideoRecord::setSecondStream(bool enable, int w, int h)
{
    m_secondEnabled = enable;
    m_secondWidth = enable ? w : 0;
    m_secondHeight = enable ? h : 0;
}

bool VideoRecord::start(const QString &path, int w, int h, int fps, int maxSeconds)
{
    m_path = path;
    if (w <= 0 || h <= 0 || fps <= 0) {
        qCDebug(lcMedia) << "invalid recording size or rate" << w << h << fps;
        return false;
    }
    if (openOutput(path, w, h, fps, maxSeconds))
        return true;
    // openOutput can give up at any step, so the cleanup for all of them is here. No trailer is
    // written, as the header may not have been either.
    releaseOutput();
    closeSideFiles();
    return false;
}

bool VideoRecord::openOutput(const QString &path, int w, int h, int fps, int maxSeconds)
{
    m_width = w;
    m_height = h;
    m_fps = fps;
    m_maxSeconds = maxSeconds;
    m_refusedTempPackets = 0;
    m_y.resize(w * h);
    // Chroma is stored at half width and half height: 640 x 480 needs 307200 bytes of luma and
    // 76800 for each of U and V.
    m_u.resize(w * h / 4);
    m_v.resize(w * h / 4);
    if (m_secondEnabled) {
        m_secondY.resize(m_secondWidth * m_secondHeight);
        m_secondU.resize(m_secondWidth * m_secondHeight / 4);
        m_secondV.resize(m_secondWidth * m_secondHeight / 4);
    } else {
        m_secondY.clear();
        m_secondU.clear();
        m_secondV.clear();
    }
    m_packet.reset(av_packet_alloc());

    const QByteArray name = path.toUtf8();
    if (avformat_alloc_output_context2(&m_output, nullptr, nullptr, name.constData()) < 0 || !m_output) {
        qCDebug(lcMedia) << "Could not deduce output format from file extension";
        return false;
    }
    const AVOutputFormat *format = m_output->oformat;
    const bool radiometric = m_kind != Kind::Plain;
    if (format->video_codec != AV_CODEC_ID_NONE)
        m_haveVideo = addVideoStream(m_video, w, h) && openVideo(m_video);
    // Only a plain recording with a working microphone gets an audio stream: an empty one
    // would take a stream index before the second video stream.
    m_haveAudio = !radiometric && format->audio_codec == AV_CODEC_ID_AAC && openAudioInput();
    // A second stream that fails to open is switched off and the recording goes on without it.
    if (m_secondEnabled)
        m_secondEnabled = addVideoStream(m_second, m_secondWidth, m_secondHeight) && openVideo(m_second);

    closeSideFiles();
    m_configSizes.clear();
    if (radiometric) {
        // Both radiometric kinds create and truncate these files; writeFrame fills them for the
        // SideFile kind alone.
        if (!openSideFiles())
            return false;
        m_firstY8.clear();
        m_firstTemp.clear();
        m_firstConfig.clear();
        m_firstSecondY.clear();
        m_firstSecondU.clear();
        m_firstSecondV.clear();
    }

    if (!(format->flags & AVFMT_NOFILE)) {
        // Local files only: the name decides the muxer, never a protocol.
        const QByteArray url = "file:" + QFileInfo(path).absoluteFilePath().toUtf8();
        if (avio_open(&m_output->pb, url.constData(), AVIO_FLAG_WRITE) < 0) {
            qCDebug(lcMedia) << "avio_open失败";
            return false;
        }
    }
    if (avformat_write_header(m_output, nullptr) < 0) {
        qCDebug(lcMedia) << "Error occurred when opening output file";
        return false;
    }

    // Decides who reports progress and enforces the time limit: the sound path when this is true,
    // the frame timer when it is false, as with a capture in error.
    m_audioRunning = m_haveAudio && !m_capture->hasError();
    // Taken after the header is written, so the time spent opening encoders and files doesn't
    // count as missed frames.
    m_startMs = m_clock ? m_clock() : 0;
    if (m_driver == TickDriver::Timer) {
        // Whole milliseconds: 30 fps gives 33, a little fast. dueSlot works from elapsed time, so
        // the rounding doesn't build up.
        m_frameTimer.setInterval(1000 / fps);
        m_frameTimer.start();
    }
    m_pendingBlocks.reset(m_interval);
    m_mainPacketWritten = false;
    m_lastMainDts = 0;
    m_recordState = 1;
    return true;
}

bool VideoRecord::addVideoStream(OutputStream &ost, int w, int h)
{
    const AVCodecID id = m_output->oformat->video_codec;
    const AVCodec *codec = avcodec_find_encoder(id);
    if (!codec) {
        qCDebug(lcMedia) << "Could not find encoder for" << avcodec_get_name(id);
        return false;
    }
    ost.stream = avformat_new_stream(m_output, nullptr);
    if (!ost.stream) {
        qCDebug(lcMedia) << "Could not allocate stream";
        return false;
    }
    ost.stream->id = int(m_output->nb_streams) - 1;
    ost.encoder.reset(avcodec_alloc_context3(codec));
    if (!ost.encoder) {
        qCDebug(lcMedia) << "Could not alloc an encoding context";
        return false;
    }
    AVCodecContext *c = ost.encoder.get();
    c->codec_id = id;
    c->bit_rate = videoBitRate(w, h, m_fps);
    c->width = w;
    c->height = h;
    ost.stream->time_base = AVRational { 1, m_fps };
    // A time base of one frame makes the encoder's timestamps plain frame numbers, which nextPts
    // supplies.
    c->time_base = ost.stream->time_base;
    c->framerate = AVRational { m_fps, 1 };
    c->gop_size = kGopSize;
    c->pix_fmt = AV_PIX_FMT_YUV420P;
    if (id == AV_CODEC_ID_MPEG2VIDEO)
        c->max_b_frames = 2;
    if (id == AV_CODEC_ID_MPEG1VIDEO)
        c->mb_decision = 2;
    // Temperature packets pair with frames in decode order, which must be presentation order.
    if (m_kind == Kind::Sei)
        c->max_b_frames = 0;
    // Applies to both streams, as the flag is already set when the main one is added. Equal GOP
    // limits and no scene-cut key frames keep the key frames of the two at the same slots. The
    // option's result is ignored, so an encoder that lacks it still works.
    if (m_secondEnabled) {
        c->keyint_min = kGopSize;
        av_opt_set_int(c->priv_data, "sc_threshold", 0, 0);
        c->max_b_frames = 0;
    }
    // Has to be set before avcodec_open2: the encoder then puts its parameter sets in extradata,
    // where such containers expect them.
    if (m_output->oformat->flags & AVFMT_GLOBALHEADER)
        c->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    return true;
}

bool VideoRecord::openVideo(OutputStream &ost)
{
    AVCodecContext *c = ost.encoder.get();
    if (avcodec_open2(c, c->codec, nullptr) < 0) {
        qCDebug(lcMedia) << "Could not open video codec";
        return false;
    }
    ost.frame.reset(av_frame_alloc());
    if (ost.frame) {
        ost.frame->format = c->pix_fmt;
        ost.frame->width = c->width;
        ost.frame->height = c->height;
    }
    if (!ost.frame || av_frame_get_buffer(ost.frame.get(), 32) < 0) {
        qCDebug(lcMedia) << "Could not allocate video frame";
        return false;
    }
    if (avcodec_parameters_from_context(ost.stream->codecpar, c) < 0) {
        qCDebug(lcMedia) << "Could not copy the stream parameters\n";
        return false;
    }
    // The muxer stores length-prefixed H.264 as it comes when the decoder record is avcC.
    const QByteArray record
        = c->codec_id == AV_CODEC_ID_H264 ? FFmpeg::avcDecoderRecord(c->extradata, c->extradata_size) : QByteArray();
    // Read after avcodec_open2, which fills extradata. A record found here replaces the copied
    // one, and writePacket converts the H.264 packets to the matching length-prefixed form.
    if (!record.isEmpty()) {
        AVCodecParameters *par = ost.stream->codecpar;
        av_freep(&par->extradata);
        // Allocated with FFmpeg's allocator because the output context frees it, and with the
        // zeroed padding that FFmpeg requires behind extradata.
        par->extradata = static_cast<uint8_t *>(av_mallocz(std::size_t(record.size()) + AV_INPUT_BUFFER_PADDING_SIZE));
        if (!par->extradata)
            return false;
        std::memcpy(par->extradata, record.constData(), std::size_t(record.size()));
        par->extradata_size = record.size();
    }
    return true;
}

bool VideoRecord::openAudioInput()
{
    switch (m_audio.create()) {
    case AacEncoder::CreateResult::NoEncoder:
        qCDebug(lcMedia) << "Could not find encoder for" << avcodec_get_name(AV_CODEC_ID_AAC);
        return false;
    case AacEncoder::CreateResult::NoContext:
        qCDebug(lcMedia) << "Could not alloc an encoding context";
        return false;
    case AacEncoder::CreateResult::Created:
        break;
    }
    if (!m_audio.open() || !m_audio.prepareCapture(*m_capture)) {
        m_audio.release();
        return false;
    }
    m_audioSink->clear();
    m_pcm.clear();
    if (!m_capture->start(m_audio.captureFormat(), kNotifyIntervalMs, m_audioSink)) {
        qCDebug(lcMedia) << "audio input failed to start";
        m_capture->stop();
        m_audio.release();
        return false;
    }
    // Added after the capture has started, so a microphone that won't start leaves no empty stream
    // in the output.
    m_audioStream = avformat_new_stream(m_output, nullptr);
    if (!m_audioStream) {
        qCDebug(lcMedia) << "Could not allocate stream";
    } else {
        m_audioStream->id = int(m_output->nb_streams) - 1;
        // One tick per sample, so audio timestamps count samples.
        m_audioStream->time_base = AVRational { 1, m_audio.sampleRate() };
        if (avcodec_parameters_from_context(m_audioStream->codecpar, m_audio.context()) >= 0)
            return true;
        qCDebug(lcMedia) << "Could not copy the stream parameters\n";
    }
    m_capture->stop();
    m_audio.release();
    return false;
}

bool VideoRecord::openSideFiles()
{
    m_tempFile.setFileName(recordingSidePath(m_path, QStringLiteral(".temp")));
    m_configFile.setFileName(recordingSidePath(m_path, QStringLiteral(".config")));
    // If the second file fails to open, the first is already open, and closeSideFiles below closes
    // whichever one is.
    if (m_tempFile.open(QIODevice::WriteOnly | QIODevice::Truncate)
        && m_configFile.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return true;
    qCDebug(lcMedia) << "side files failed to open" << m_tempFile.fileName();
    closeSideFiles();
    return false;
}

void VideoRecord::closeSideFiles()
{
    if (m_tempFile.isOpen()) {
        m_tempFile.flush();
        m_tempFile.close();
    }
    if (m_configFile.isOpen()) {
        m_configFile.flush();
        m_configFile.close();
    }
}

// Frees a complete or half-built recording, so failed starts can use it too. Timer and capture
// stop before the encoders they feed are freed, and m_output becomes null, which closeRecord takes
// to mean that nothing is open. It writes no trailer; closeRecord has to do that first.
void VideoRecord::releaseOutput()
{
    m_frameTimer.stop();
    m_capture->stop();
    m_audioSink->clear();
    m_pcm.clear();
    m_audioRunning = false;
    releaseStream(m_video);
    releaseStream(m_second);
    m_audio.release();
    m_audioStream = nullptr;
    m_haveVideo = false;
    m_haveAudio = false;
    m_secondEnabled = false;
    m_pendingBlocks.clear();
    FFmpeg::OutputCloser()(m_output);
    m_output = nullptr;
    m_packet.reset();
}

// Can be called at any time and repeatedly; with no output open it just stops the inputs. Sound
// still waiting in m_pcm is dropped, not encoded.
void VideoRecord::closeRecord()
{
    m_capture->stop();
    m_audioSink->clear();
    m_pcm.clear();
    m_frameTimer.stop();
    if (!m_output)
        return;
    // State 1 is set after the header has been written, so the trailer is never written without
    // one. Encoders hold back packets, and these must reach the muxer before the trailer.
    if (m_recordState == 1) {
        if (m_haveVideo)
            flushEncoder(m_video);
        if (m_secondEnabled)
            flushEncoder(m_second);
        if (m_haveAudio)
            m_audio.drain([this](AVPacket *packet) { return writeAudioPacket(packet) >= 0; });
        if (m_pendingBlocks.pendingCount() > 0)
            qCDebug(lcMedia) << "temperature blocks left after the drain" << m_pendingBlocks.pendingCount();
        av_write_trailer(m_output);
    }
    releaseOutput();
    closeSideFiles();
    m_recordState = 0;
    if (m_refusedTempPackets > 0)
        qCWarning(lcMedia) << "temperature packets refused by the muxer" << m_refusedTempPackets;
    qCDebug(lcMedia) << "close" << m_recordState;
}

void VideoRecord::onFrameTimer()
{
    if (m_recordState != 1)
        return;
    const qint64 limit = frameLimit();
    // Missed slots are filled, at most a second of them per tick; the rest follow on later ticks.
    const qint64 last = std::min({ dueSlot(), limit - 1, m_video.nextPts + m_fps });
    // Example: nextPts is 10 and slot 13 is due, so count is 4. Slots 10 to 12 repeat the previous
    // planes, then a fresh picture is pulled for slot 13.
    qint64 count = last - m_video.nextPts + 1;
    if (count <= 0)
        return; // an early tick: its slot has its frame
    // Before the first frame there is nothing to repeat, so the first pulled picture fills all the
    // slots due so far.
    if (m_video.nextPts > 0) {
        for (; count > 1; --count)
            writeFrame(); // the frame before, repeated
    }
    pullFrame();
    for (; count > 0; --count)
        writeFrame();
    // With sound running, write_audio_frame reports the duration and ends the recording. Until
    // then the limit above keeps video from running past the maximum length.
    if (m_audioRunning)
        return;
    // Kept in a local because closeRecord resets nextPts to 0.
    const qint64 frames = m_video.nextPts;
    emit onDurationChanged(frames / m_fps, frames);
    if (frames >= limit) {
        qCDebug(lcMedia) << "定时录像完成" << frames;
        closeRecord();
        QTimer::singleShot(kRecordOverDelayMs, this, &VideoRecord::recordOver);
    }
}

qint64 VideoRecord::frameLimit() const
{
    // 61 s at 25 fps allows 1525 frames. Zero or negative seconds still allow one frame.
    return std::max<qint64>(qint64(m_maxSeconds) * m_fps, 1);
}

// An on-time tick comes one slot after the one before; the nearest slot boundary lets a tick a
// little early or late keep its slot.
qint64 VideoRecord::dueSlot() const
{
    if (!m_clock)
        return m_video.nextPts;
    const qint64 elapsedMs = m_clock() - m_startMs;
    // At 25 fps a slot lasts 40 ms, and ticks from 20 to 59 ms all give slot 0: 20 ms is (500 +
    // 500) / 1000 - 1 = 0. At 19 ms the result is -1, so that tick writes nothing.
    return (elapsedMs * m_fps + 500) / 1000 - 1;
}

void VideoRecord::pullFrame()
{
    if (m_kind == Kind::Plain) {
        if (m_plainSource)
            m_plainSource(reinterpret_cast<uchar *>(m_y.data()), reinterpret_cast<uchar *>(m_u.data()),
                          reinterpret_cast<uchar *>(m_v.data()));
        return;
    }
    // Emptied first, so a source that leaves them untouched can't pass on the previous frame's
    // data.
    m_temp.clear();
    m_config.clear();
    const RadiometricFrameSource &source = m_sideFileSource ? m_sideFileSource : m_seiSource;
    if (source)
        source(reinterpret_cast<uchar *>(m_y.data()), m_temp, m_config, planeOrNull(m_secondY), planeOrNull(m_secondU),
               planeOrNull(m_secondV));
}

// Encodes the frame the planes, m_temp and m_config hold into the next slot.
void VideoRecord::writeFrame()
{
    if (m_kind == Kind::Plain) {
        if (m_haveVideo)
            write_video_frame(&m_video, reinterpret_cast<const uint8_t *>(m_y.constData()),
                              reinterpret_cast<const uint8_t *>(m_u.constData()),
                              reinterpret_cast<const uint8_t *>(m_v.constData()));
        return;
    }
    // Radiometric sources deliver no chroma for the main picture, so this overload encodes it as
    // grey.
    if (m_haveVideo)
        write_video_frame(reinterpret_cast<uint8_t *>(m_y.data()));
    // write_video_frame has already advanced nextPts, so the frame just sent is one lower; -1
    // means that none has been sent yet.
    const qint64 k = m_video.nextPts - 1;
    if (k >= 0 && k % m_interval == 0) {
        if (m_kind == Kind::SideFile) {
            // The config blocks are written one after another without separators; this list keeps
            // the length of each, in the same order.
            m_configSizes.append(m_config.size());
            m_tempFile.write(m_temp);
            m_configFile.write(m_config);
        } else {
            m_pendingBlocks.queueFrame(k, m_temp);
        }
        // Snapshot of the first frame, kept after the recording closes. firstSecondStreamImage
        // builds its picture from the second-stream planes saved here.
        if (k == 0) {
            m_firstY8 = m_y;
            m_firstTemp = m_temp;
            m_firstConfig = m_config;
            m_firstSecondY = m_secondY;
            m_firstSecondU = m_secondU;
            m_firstSecondV = m_secondV;
        }
    }
    if (m_secondEnabled)
        write_video_frame(&m_second, reinterpret_cast<const uint8_t *>(m_secondY.constData()),
                          reinterpret_cast<const uint8_t *>(m_secondU.constData()),
                          reinterpret_cast<const uint8_t *>(m_secondV.constData()));
}

bool VideoRecord::write_video_frame(uint8_t *y8)
{
    return write_video_frame(&m_video, y8, nullptr, nullptr);
}

// Null chroma planes encode a grey picture.
bool VideoRecord::write_video_frame(OutputStream *ost, const uint8_t *y8, const uint8_t *u, const uint8_t *v)
{
    AVFrame *frame = ost->frame.get();
    AVCodecContext *c = ost->encoder.get();
    // The encoder may still hold a reference to the buffers of an earlier frame. This gives the
    // frame fresh ones in that case, so that picture isn't overwritten.
    if (av_frame_make_writable(frame) < 0) {
        qCDebug(lcMedia) << "av_frame_make_writable failed";
        return false;
    }
    const int w = c->width;
    const int h = c->height;
    copyPlane(frame->data[0], frame->linesize[0], y8, w, h);
    // The source's chroma planes hold w * h / 4 bytes: (w / 2) x (h / 2) samples.
    const int cw = w / 2;
    const int ch = h / 2;
    if (u && v) {
        copyPlane(frame->data[1], frame->linesize[1], u, cw, ch);
        copyPlane(frame->data[2], frame->linesize[2], v, cw, ch);
    } else {
        // FFmpeg rounds 4:2:0 chroma sizes up, so a picture 5 wide has 3 chroma columns; rounding
        // up here fills the last one too.
        fillPlane(frame->data[1], frame->linesize[1], kChromaGrey, (w + 1) / 2, (h + 1) / 2);
        fillPlane(frame->data[2], frame->linesize[2], kChromaGrey, (w + 1) / 2, (h + 1) / 2);
    }
    // The slot is used up even if the encoder then refuses the frame, so later frames keep their
    // place in time.
    frame->pts = ost->nextPts++;
    if (avcodec_send_frame(c, frame) < 0) {
        qCDebug(lcMedia) << "Error encoding video fram";
        return false;
    }
    bool written = false;
    // One frame may yield no packet or several, as encoders buffer. The result therefore tells
    // whether a packet was written during this call; false is normal while the encoder is still
    // filling up.
    while (avcodec_receive_packet(c, m_packet.get()) >= 0) {
        if (writePacket(*ost, m_packet.get()) < 0)
            qCDebug(lcMedia) << "写入失败";
        else
            written = true;
        // The packet is shared by all video writes. This frees the data of one that writePacket
        // turned down before the muxer took it.
        av_packet_unref(m_packet.get());
    }
    return written;
}

int VideoRecord::writePacket(OutputStream &ost, AVPacket *packet)
{
    // Writing the header may have changed the stream's time base. From 1/25 to 1/12800, frame 3
    // becomes 3 * 512 = 1536.
    av_packet_rescale_ts(packet, ost.encoder->time_base, ost.stream->time_base);
    packet->stream_index = ost.stream->index;
    if (ost.encoder->codec_id == AV_CODEC_ID_H264 && !FFmpeg::toLengthPrefixed(packet))
        return AVERROR(EINVAL);
    const bool main = &ost == &m_video;
    // Runs before m_lastMainDts is updated, because the temperature packet is timed from the main
    // packet before this one.
    if (main && m_kind == Kind::Sei)
        insertTemperaturePacket();
    if (main) {
        // Saved before the write, since the muxer takes over the packet and leaves it blank.
        m_lastMainDts = packet->dts;
        m_mainPacketWritten = true;
    }
    return av_interleaved_write_frame(m_output, packet);
}

void VideoRecord::insertTemperaturePacket()
{
    std::optional<PendingTempBlock> block = m_pendingBlocks.takeAtPacket();
    if (!block)
        return;
    // Without an earlier main packet there is no dts to follow, so the block waits and the stream
    // begins with a real picture.
    if (!m_mainPacketWritten) {
        m_pendingBlocks.deferToNextPacket(std::move(*block));
        return;
    }
    // Decoding times in a stream must rise. With 512 ticks per frame and the last main packet at
    // 512, this one gets 513 and the next main packet 1024.
    write_sei_temp_frame(m_video, block->payload, block->pts, m_lastMainDts + 1);
}

// pts is the block's frame number in the encoder's time base; dts is in the stream's.
void VideoRecord::write_sei_temp_frame(OutputStream &ost, const QByteArray &payload, qint64 pts, qint64 dts)
{
    const QByteArray bytes = TemperatureSeiPacket::lengthPrefixed(payload);
    FFmpeg::PacketPtr packet(av_packet_alloc());
    // av_new_packet makes a reference-counted buffer, which the muxer can keep while it
    // interleaves. A failure here loses one temperature block but not the recording; closeRecord
    // logs the total.
    if (!packet || av_new_packet(packet.get(), bytes.size()) < 0) {
        ++m_refusedTempPackets;
        return;
    }
    std::memcpy(packet->data, bytes.constData(), std::size_t(bytes.size()));
    const AVRational codecBase = ost.encoder->time_base;
    const AVRational streamBase = ost.stream->time_base;
    packet->stream_index = ost.stream->index;
    packet->flags = 0;
    packet->pos = -1;
    packet->dts = dts;
    // One tick before the frame it belongs to, but never before its own decoding time.
    packet->pts = std::max<qint64>(av_rescale_q(pts, codecBase, streamBase) - 1, dts);
    packet->duration = av_rescale_q(1, codecBase, streamBase);
    const int result = av_interleaved_write_frame(m_output, packet.get());
    if (result < 0) {
        ++m_refusedTempPackets;
        qCWarning(lcMedia) << "temperature packet refused" << pts << errorText(result);
    }
}

int VideoRecord::writeAudioPacket(AVPacket *packet)
{
    av_packet_rescale_ts(packet, m_audio.context()->time_base, m_audioStream->time_base);
    packet->stream_index = m_audioStream->index;
    const int result = av_interleaved_write_frame(m_output, packet);
    if (result < 0)
        qCDebug(lcMedia) << "Error while writing audio frame:" << errorText(result);
    return result;
}

void VideoRecord::flushEncoder(OutputStream &ost)
{
    AVCodecContext *c = ost.encoder.get();
    // A null frame puts the encoder into draining mode, after which it accepts no more frames, so
    // this belongs to closing. The drained packets pass through writePacket and can still bring
    // waiting temperature blocks with them.
    if (avcodec_send_frame(c, nullptr) < 0) {
        qCWarning(lcMedia) << "Error sending a frame for encoding\n";
        return;
    }
    for (;;) {
        const int received = avcodec_receive_packet(c, m_packet.get());
        if (received == AVERROR(EAGAIN) || received == AVERROR_EOF)
            return;
        if (received < 0) {
            qCWarning(lcMedia) << "Error during encoding\n";
            return;
        }
        if (writePacket(ost, m_packet.get()) < 0)
            qCDebug(lcMedia) << "写入失败";
        av_packet_unref(m_packet.get());
    }
}

void VideoRecord::delAudioNotify()
{
    if (m_recordState != 1 || !m_audioRunning) {
        m_audioSink->clear();
        return;
    }
    // Sound captured before the first video frame is dropped.
    if (m_video.nextPts != 0) {
        m_pcm.append(m_audioSink->data());
        int offset = 0;
        const int frameBytes = m_audio.frameBytes();
        // Strictly greater, so an exact last chunk waits for more sound: with 4096-byte chunks,
        // 8192 bytes encode one and keep 4096, while 10000 encode two and keep 1808. The state is
        // tested each round because write_audio_frame may close the recording.
        while (m_recordState == 1 && m_pcm.size() - offset > frameBytes) {
            write_audio_frame(m_pcm.constData() + offset, frameBytes);
            offset += frameBytes;
        }
        // If the limit closed the recording, m_pcm is already empty and offset no longer applies
        // to it.
        if (m_recordState == 1)
            m_pcm.remove(0, offset);
    }
    m_audioSink->clear();
}

bool VideoRecord::audioLimitReached() const
{
    return m_audio.inputReaches(m_maxSeconds);
}

void VideoRecord::write_audio_frame(const char *pcm, int bytes)
{
    if (audioLimitReached()) {
        finishByLimit();
        return;
    }
    // Progress is reported for each packet the muxer accepts, and in terms of sound fed in, not
    // frames. Returning false tells the encoder that the write failed.
    m_audio.encodeChunk(pcm, bytes, [this](AVPacket *packet) {
        if (writeAudioPacket(packet) < 0)
            return false;
        emit onDurationChanged(m_audio.inputSeconds(), m_audio.inputSamples());
        return true;
    });
    // Checked again so the chunk that reaches the limit ends the recording at once, without
    // waiting for another one.
    if (audioLimitReached())
        finishByLimit();
}

// The time limit of a recording with sound: closed when the captured samples reach it, whether
// or not the encoder still gives a packet (the close drains it).
void VideoRecord::finishByLimit()
{
    // Logged first, because closeRecord releases the audio encoder that holds the count.
    qCDebug(lcMedia) << "定时录像完成" << m_audio.inputSamples();
    closeRecord();
    QTimer::singleShot(kRecordOverDelayMs, this, &VideoRecord::recordOver);
}

QImage VideoRecord::firstSecondStreamImage() const
{
    // Gives a null image when no second-stream frame was saved. The size outlives the recording,
    // but setSecondStream changes it, so fetch the image before calling that again.
    if (m_firstSecondY.isEmpty() || m_firstSecondU.isEmpty() || m_firstSecondV.isEmpty() || m_secondWidth <= 0
        || m_secondHeight <= 0)
        return {};
    QImage image(m_secondWidth, m_secondHeight, QImage::Format_RGB888);
    // RAW is libyuv's R, G, B byte order, the one Format_RGB888 uses. QImage pads rows to 4 bytes,
    // so a width of 638 takes 1916 bytes, not 1914, and the stride comes from the image.
    libyuv::I420ToRAW(reinterpret_cast<const uint8_t *>(m_firstSecondY.constData()), m_secondWidth,
                      reinterpret_cast<const uint8_t *>(m_firstSecondU.constData()), m_secondWidth / 2,
                      reinterpret_cast<const uint8_t *>(m_firstSecondV.constData()), m_secondWidth / 2, image.bits(),
                      int(image.bytesPerLine()), m_secondWidth, m_secondHeight);
    return image;
}

QString VideoRecord::recordBasePath() const
{
    // m_path changes only in start, so this and recordDir still answer for the last recording
    // after it has closed.
    return recordingSidePath(m_path, QString());
}

QString VideoRecord::recordDir() const
{
    return QFileInfo(m_path).path();
}
