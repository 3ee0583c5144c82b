/*
 * Plays one local media file: openMedia resets the shared state and starts a decoder per stream,
 * read_thread moves packets from the file into the packet queues, and play_thread and SDL's audio
 * callback consume the decoded frames. Serials tie these threads together: a seek flushes the
 * packet queues and queues the flush marker, and both consumers skip frames whose serial differs
 * from their queue's current one. The audio callback and videoRefresh set the clocks by which
 * pictures are timed. The two loops have to end before close destroys the decoders and the format
 * context they work on.
 */
#include "media/player.h"

#include "filemodel/ffmpegsupport.h"
#include "media/medialog.h"
#include "media/playerrules.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/channel_layout.h>
#include <libavutil/common.h>
#include <libavutil/time.h>
#include <libswresample/swresample.h>
}

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstring>

namespace {

// Compared with the bytes of both packet queues together, so one large stream can make the read
// loop wait while the other is still short of packets.
constexpr int LoadLimitBytes = 15 * 1024 * 1024;
constexpr int EnoughPackets = 25;
constexpr std::chrono::milliseconds ReadWait(10);
// Longest sleep between two passes of the refresh loop; videoRefresh only ever shortens it.
constexpr double RefreshRate = 0.01; // seconds
constexpr double SyncDropThreshold = 0.1; // seconds late before the frame timer is reset
constexpr int SeekBackward = AVSEEK_FLAG_BACKWARD;

double now()
{
    return MediaClock::now();
}

// Gives 0 when FFmpeg has no native default for the count; 2 channels give the stereo mask, 3.
uint64_t defaultMask(int channels)
{
    AVChannelLayout layout;
    av_channel_layout_default(&layout, channels);
    const uint64_t mask = layout.order == AV_CHANNEL_ORDER_NATIVE ? layout.u.mask : 0;
    av_channel_layout_uninit(&layout);
    return mask;
}

// The frame's own layout when it is native and matches its channel count, else the default.
uint64_t frameLayout(const AVFrame *frame)
{
    const AVChannelLayout &layout = frame->ch_layout;
    if (layout.order == AV_CHANNEL_ORDER_NATIVE && av_popcount64(layout.u.mask) == layout.nb_channels)
        return layout.u.mask;
    return defaultMask(layout.nb_channels);
}

// Unknown formats become "?" so that a %s in a log message never receives a null pointer.
const char *sampleFormatName(int format)
{
    const char *name = av_get_sample_fmt_name(AVSampleFormat(format));
    return name ? name : "?";
}

double framePosition(const QueuedFrame *frame)
{
    return frame->pts;
}

double distance(const QueuedFrame *a, const QueuedFrame *b, double maxFrameDuration)
{
    return PlayerRules::frameDistance(a->serial, framePosition(a), a->duration, b->serial, framePosition(b),
                                      maxFrameDuration);
}

} // namespace

Player::Player(int mode, QObject *parent)
    : PlaybackControl(parent)
    , m_mode(mode)
    , m_flushMarker(av_packet_alloc())
    , m_converter(std::make_unique<FFmpeg::FrameConverter>())
{
    // Pointing data at the packet itself gives the marker a non-null data pointer that no packet
    // read from a file shares. There is no buffer reference behind it, so av_packet_free releases
    // only the packet.
    if (m_flushMarker)
        m_flushMarker->data = reinterpret_cast<uint8_t *>(m_flushMarker);
    m_state.videoQueue.setFlushMarker(m_flushMarker);
    m_state.audioQueue.setFlushMarker(m_flushMarker);
}

Player::~Player()
{
    // The loops run this class's overrides on m_state, so they have to end here, before the
    // members go and before the marker they queue is freed.
    stop();
    av_packet_free(&m_flushMarker);
}

// Sets up queues, clocks and indexes before openStream, because a decoder thread starts using them
// as soon as it is started. One working stream is enough to succeed; false means that frames could
// not be allocated, the file did not open, or no video or audio stream was found or could be
// opened.
bool Player::openMedia(const QString &path)
{
    stop();
    VideoState &s = m_state;
    m_path = path;
    if (!s.pictureQueue.init(&s.videoQueue, 3, true) || !s.sampleQueue.init(&s.audioQueue, 9, true)) {
        qCWarning(lcMedia) << "Could not allocate frames";
        close();
        return false;
    }
    s.videoQueue.setSerial(0);
    s.audioQueue.setSerial(0);
    s.videoClock.init(s.videoQueue.serialAddress());
    s.audioClock.init(s.audioQueue.serialAddress());
    // The external clock belongs to no packet queue, so it has no serial to refer to.
    s.externalClock.init(nullptr);
    s.audioClockSerial = -1;
    s.syncType = 0;
    s.resampler = nullptr;
    s.resampleBuffer = nullptr;
    s.resampleBufferSize = 0;
    // NaN means no audio time is known yet; fillAudio leaves the audio clock alone until
    // decodeAudioFrame stores a number.
    s.audioClockValue = NAN;
    s.audioVolume = SDL_MIX_MAXVOLUME;
    s.frameFilterDelay = 0.0;
    // An index of -1 means "not opened"; close and the read loop go by these indexes to decide
    // which streams exist.
    s.videoStreamIndex = s.audioStreamIndex = s.lastVideoStreamIndex = s.lastAudioStreamIndex = -1;
    s.endOfFile = 0;
    resetPlayback();
    s.audioStream = nullptr;
    s.videoStream = nullptr;
    s.hasAudio = false;
    // Lets the refresh loop call videoRefresh once although startPlay leaves the player paused.
    s.forceRefresh = 1;

    FFmpeg::FormatPtr input = FFmpeg::openLocalMedia(path);
    if (!input) {
        qCWarning(lcMedia) << "Could not avformat_open_input";
        m_path.clear();
        return false;
    }
    av_format_inject_global_side_data(input.get());
    // Formats flagged for discontinuous timestamps may jump, so there a gap above 10 s is no
    // longer taken as a frame's duration; other formats are allowed an hour.
    s.maxFrameDuration = (input->iformat->flags & AVFMT_TS_DISCONT) ? 10.0 : 3600.0;
    const int video = av_find_best_stream(input.get(), AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0);
    const int audio = av_find_best_stream(input.get(), AVMEDIA_TYPE_AUDIO, -1, -1, nullptr, 0);
    if (video < 0 && audio < 0) {
        m_path.clear();
        return false;
    }
    // From here m_state owns the context and isOpen is true, so later failures go through close;
    // the returns above leave the freeing to the smart pointer.
    s.format = input.release();
    // The results of both openStream calls are ignored: a stream that fails keeps its index at -1,
    // which the check below reads.
    if (video >= 0)
        openStream(video);
    // Paths ending in "ktr" play without sound. The comparison is case-sensitive, so "clip.KTR"
    // would still open its audio.
    if (!path.endsWith(QLatin1String("ktr")) && audio >= 0)
        openStream(audio);
    if (s.videoStreamIndex < 0 && s.audioStreamIndex < 0) {
        close();
        return false;
    }
    if (s.videoStream) {
        const AVRational rate = av_guess_frame_rate(s.format, s.videoStream, nullptr);
        qCDebug(lcMedia) << "frame_rate" << rate.num << rate.den;
    }
    // Whole seconds, rounded down: 2900000 µs is reported as 2. An unknown duration is reported as
    // 0.
    emit durationChanged(s.format->duration == AV_NOPTS_VALUE ? 0 : s.format->duration / AV_TIME_BASE);
    return true;
}

// Returns 0 or a negative value. Until release hands the codec context to a decoder, the smart
// pointer frees it on each early return.
int Player::openStream(int index)
{
    VideoState &s = m_state;
    if (index < 0 || unsigned(index) >= s.format->nb_streams)
        return -1;
    AVStream *stream = s.format->streams[index];
    if (!avcodec_find_decoder(stream->codecpar->codec_id)) {
        qCWarning(lcMedia, "No codec could be found with id %d", int(stream->codecpar->codec_id));
        return AVERROR(EINVAL);
    }
    int error = 0;
    FFmpeg::CodecPtr codec = FFmpeg::openDecoder(s.format, index, &error);
    if (!codec)
        return error;
    if (codec->codec_type == AVMEDIA_TYPE_VIDEO) {
        s.lastVideoStreamIndex = index;
        s.videoStreamIndex = index;
        s.videoStream = stream;
        s.videoDecoder.init(codec.release(), &s.videoQueue, &continueReading());
        s.videoDecoder.start(m_flushMarker, &s);
        return 0;
    }
    if (codec->codec_type != AVMEDIA_TYPE_AUDIO)
        return -1;
    s.lastAudioStreamIndex = index;
    AudioDeviceRequest request;
    const AVChannelLayout &layout = codec->ch_layout;
    // A layout that is not native has no usable mask; 0 leaves only the channel count to describe
    // it.
    request.layout = layout.order == AV_CHANNEL_ORDER_NATIVE ? layout.u.mask : 0;
    request.channels = layout.nb_channels;
    request.rate = codec->sample_rate;
    request.callback = &Player::audioCallback;
    request.userData = this;
    const OpenedAudioDevice device = openAudioDevice(request, sdlAudioDeviceOpener());
    if (device.bufferSize < 0) {
        qCWarning(lcMedia) << "打开音频设备失败";
        return -1;
    }
    m_audioDevice = device.device;
    qCDebug(lcMedia) << "audio_dev" << m_audioDevice;
    s.audioTarget = device.params;
    s.audioHardwareBufferSize = device.bufferSize;
    // Starting with the device's own format means decodeAudioFrame builds a resampler only once a
    // frame differs from it.
    s.audioSource = s.audioTarget;
    // Size and index both 0 make the first callback fetch a frame at once.
    s.audioBufferSize = 0;
    s.audioBufferIndex = 0;
    s.audioBuffer = nullptr;
    // Set only after the device has opened, so close does not try to shut down a device or decoder
    // that never started.
    s.audioStreamIndex = index;
    s.audioStream = stream;
    s.hasAudio = true;
    s.audioDecoder.init(codec.release(), &s.audioQueue, &continueReading());
    s.audioDecoder.start(m_flushMarker, &s);
    m_audioCallbackTime = 0;
    // SDL opens devices paused, so the callback first runs after this call, when the fields it
    // reads have been set.
    SDL_PauseAudioDevice(m_audioDevice, 0);
    qCDebug(lcMedia) << "打开音频";
    return 0;
}

// Also handles a partly opened file: streams with index -1 are skipped, and avformat_close_input
// accepts a null context.
void Player::close()
{
    VideoState &s = m_state;
    stopThreads();
    if (s.audioStreamIndex >= 0) {
        s.audioDecoder.abort(&s.sampleQueue);
        // SDL returns from this only when the callback is no longer running, so the resampler and
        // buffers it uses must be freed afterwards, not before.
        SDL_CloseAudioDevice(m_audioDevice);
        m_audioDevice = 0;
        s.audioDecoder.destroy();
        swr_free(&s.resampler);
        av_freep(&s.resampleBuffer);
        s.resampleBufferSize = 0;
        s.audioBuffer = nullptr;
        s.hasAudio = false;
        s.audioStream = nullptr;
        s.audioStreamIndex = -1;
        s.audioTarget = AudioParams();
    }
    if (s.videoStreamIndex >= 0) {
        s.videoDecoder.abort(&s.pictureQueue);
        s.videoDecoder.destroy();
        s.videoStream = nullptr;
        s.videoStreamIndex = -1;
    }
    avformat_close_input(&s.format);
    s.videoQueue.flush();
    s.audioQueue.flush();
    s.pictureQueue.freeFrames();
    s.sampleQueue.freeFrames();
    m_path.clear();
}

void Player::toggleClocks(bool pausing)
{
    VideoState &s = m_state;
    if (!pausing) {
        // Moves the frame timer on by the time since the video clock was last set, so the pause
        // does not count as lateness. With the clock set at 100 s and playback resumed at 105 s, a
        // timer of 100 becomes 105.
        s.frameTimer = s.frameTimer + now() - s.videoClock.lastUpdated();
        s.videoClock.setPaused(false);
        s.videoClock.set(s.videoClock.get(), s.videoClock.serial());
    }
    s.externalClock.set(s.externalClock.get(), s.externalClock.serial());
    s.audioClock.setPaused(pausing);
    s.videoClock.setPaused(pausing);
    s.externalClock.setPaused(pausing);
}

void Player::aboutToStart()
{
    // Made before the threads start, so the first pass of read_thread carries it out. The step of
    // 0 leaves the seek window open on both sides.
    requestSeek(0, 0, SeekBackward);
}

void Player::setPosition(double position)
{
    VideoState &s = m_state;
    if (!isOpen() || playState() == 0)
        return;
    // While paused, the distance to the requested position is measured from the picture's time
    // instead of the last reported one. If the video clock is NaN, seekRequestFor asks for no
    // seek.
    if (paused() && s.videoStream && s.hasAudio)
        m_position = s.videoClock.get();
    const PlayerRules::SeekRequest request = PlayerRules::seekRequestFor(position, m_position);
    if (request.seek)
        requestSeek(request.target, request.relative, SeekBackward);
}

void Player::stop()
{
    // openMedia and the destructor call this unconditionally; with nothing open or playing, no
    // state is reported.
    if (!isOpen() && playState() == 0)
        return;
    m_position = -1.0;
    close();
    setPlayState(0);
}

// Runs on the read thread between two reads, so seeking and av_read_frame do not use the format
// context at the same time. A failed seek keeps the queued packets and playback carries on from
// them; the request is cleared either way.
void Player::seekIfRequested()
{
    VideoState &s = m_state;
    if (!seekRequested())
        return;
    const PendingSeek request = pendingSeek();
    const PlayerRules::SeekWindow window = PlayerRules::seekWindow(request.target, request.step);
    const int result = avformat_seek_file(s.format, -1, window.minimum, window.target, window.maximum, request.flags);
    if (result < 0) {
        qCWarning(lcMedia) << "seek err" << window.minimum << window.target << window.maximum;
        char text[AV_ERROR_MAX_STRING_SIZE] = {};
        av_strerror(result, text, sizeof text);
        qCWarning(lcMedia, "Error seeking to timestamp: %s\n", text);
    } else {
        if (s.audioStreamIndex >= 0) {
            // Flush first, then the marker: the other way round, the flush would remove the marker
            // with the old packets.
            s.audioQueue.flush();
            s.audioQueue.put(m_flushMarker);
        }
        if (s.videoStreamIndex >= 0) {
            s.videoQueue.flush();
            s.videoQueue.put(m_flushMarker);
        }
        // Microseconds to seconds: a target of 2500000 sets the clock to 2.5.
        s.externalClock.set(double(window.target) / 1000000.0, 0);
    }
    // Allows the empty packets to be queued again when reading next reaches the end.
    s.endOfFile = 0;
    seekDone();
}

// A missing stream counts as satisfied so that it does not keep the reader going, and testing the
// index first avoids touching its null stream pointer. Otherwise it takes at least 26 packets that
// last over a second or have no known duration: at a time base of 1/1000, a total of 1040 is
// enough and 1000 is not.
bool Player::streamHasEnoughPackets(const AVStream *stream, int index, const PacketQueue &queue) const
{
    return index < 0 || queue.isAborted() || (stream->disposition & AV_DISPOSITION_ATTACHED_PIC)
        || (queue.packetCount() > EnoughPackets
            && (!queue.duration() || av_q2d(stream->time_base) * double(queue.duration()) > 1.0));
}

// A decoder counts as finished only for the queue's current serial, so an end reached before a
// seek does not end playback after it. The frame queue must be empty too, or the last frames would
// be cut off. Missing streams count as done.
bool Player::playbackEnded() const
{
    const VideoState &s = m_state;
    const bool audioDone = s.audioStreamIndex < 0
        || (s.audioDecoder.finished() == s.audioQueue.serial() && s.sampleQueue.remaining() == 0);
    const bool videoDone = s.videoStreamIndex < 0
        || (s.videoDecoder.finished() == s.videoQueue.serial() && s.pictureQueue.remaining() == 0);
    return audioDone && videoDone;
}

// Each pass handles a pending seek first, then waits, rewinds or reads one packet. The loop ends
// on abort or on an I/O error of the file.
void Player::read_thread()
{
    VideoState &s = m_state;
    FFmpeg::PacketPtr packet(av_packet_alloc());
    if (!packet)
        return;
    while (!aborted()) {
        seekIfRequested();
        if (s.audioQueue.byteSize() + s.videoQueue.byteSize() > LoadLimitBytes
            || (streamHasEnoughPackets(s.audioStream, s.audioStreamIndex, s.audioQueue)
                && streamHasEnoughPackets(s.videoStream, s.videoStreamIndex, s.videoQueue))) {
            // The timed wait brings the loop back to check the abort flag and seek requests even
            // if nobody wakes it.
            waitToRead(ReadWait);
            continue;
        }
        // Not tested while paused, so a player paused on its last frame stays there instead of
        // rewinding.
        if (!paused() && playbackEnded()) {
            rewindAtEnd();
            continue;
        }
        const int result = av_read_frame(s.format, packet.get());
        if (result < 0) {
            // endOfFile limits this to once per arrival at the end. The empty packets tell the
            // decoders to hand out the frames they still hold back.
            if ((result == AVERROR_EOF || avio_feof(s.format->pb)) && !s.endOfFile) {
                if (s.videoStreamIndex >= 0)
                    s.videoQueue.putEmpty(s.videoStreamIndex);
                if (s.audioStreamIndex >= 0)
                    s.audioQueue.putEmpty(s.audioStreamIndex);
                s.endOfFile = 1;
            }
            if (s.format->pb && s.format->pb->error)
                break;
            waitToRead(ReadWait);
            continue;
        }
        s.endOfFile = 0;
        if (packet->stream_index == s.audioStreamIndex)
            s.audioQueue.put(packet.get());
        else if (packet->stream_index == s.videoStreamIndex
                 && !(s.videoStream->disposition & AV_DISPOSITION_ATTACHED_PIC))
            s.videoQueue.put(packet.get());
        else
            av_packet_unref(packet.get());
    }
}

// Sleeps until the next picture may be due, refreshes, then reports the position. A paused player
// is refreshed only when forceRefresh asks for it.
void Player::play_thread()
{
    VideoState &s = m_state;
    double remaining = RefreshRate;
    while (!aborted()) {
        if (remaining > 0)
            av_usleep(unsigned(remaining * 1000000.0));
        remaining = RefreshRate;
        if (!paused() || s.forceRefresh)
            videoRefresh(&remaining);
        // Without audio, videoRefresh reports the position itself, once per displayed picture.
        if (!s.hasAudio)
            continue;
        const double position = s.masterClock();
        if (!std::isnan(position)) {
            m_position = position;
            emit positionChanged(position);
        } else if (m_emitZeroPosition) {
            // While the master clock has no value, position 0 is reported once for each raising of
            // the flag.
            m_position = 0.0;
            emit positionChanged(0.0);
            m_emitZeroPosition = false;
        }
    }
}

// Works through the queue until a picture is shown, the next one is not yet due, or the queue is
// empty. Stale and overdue pictures are passed over on the way.
void Player::videoRefresh(double *remaining)
{
    VideoState &s = m_state;
    if (!s.videoStream)
        return;
    FrameQueue &pictures = s.pictureQueue;
    while (pictures.remaining() > 0) {
        QueuedFrame *last = pictures.peekLast();
        QueuedFrame *frame = pictures.peek();
        if (frame->serial != s.videoQueue.serial()) {
            pictures.next();
            continue;
        }
        // The first picture after a seek restarts the timer; its distance from the previous serial
        // counts as 0, so it is shown without delay.
        if (last->serial != frame->serial)
            s.frameTimer = now();
        // Leaves the loop, not the method: a forced refresh still redraws the current picture
        // below.
        if (paused())
            break;
        const double delay = PlayerRules::targetDelay(distance(last, frame, s.maxFrameDuration), s.videoClock.get(),
                                                      s.masterClock(), s.maxFrameDuration);
        const double time = now();
        // With the timer at 10.000, a delay of 0.040 and the time at 10.035, the loop sleeps 0.005
        // s instead of the full 0.01 s.
        if (time < s.frameTimer + delay) {
            *remaining = std::min(*remaining, s.frameTimer + delay - time);
            break;
        }
        // Advancing by the delay, not to the current time, keeps small lateness from adding up:
        // timer 10.00, delay 0.04 and time 10.06 give 10.04. At time 10.30 the lag of 0.26 s
        // exceeds the threshold, so the timer restarts at 10.30 rather than rushing through the
        // backlog.
        s.frameTimer = s.frameTimer + delay;
        if (delay > 0 && time - s.frameTimer > SyncDropThreshold)
            s.frameTimer = time;
        {
            std::lock_guard<std::mutex> locker(pictures.mutex());
            // A picture without a timestamp leaves the clocks as they were.
            if (!std::isnan(frame->pts)) {
                s.videoClock.set(frame->pts, frame->serial);
                MediaClock::syncToSlave(s.externalClock, s.videoClock);
            }
        }
        if (pictures.remaining() > 1) {
            const QueuedFrame *following = pictures.peekNext();
            const double duration = distance(frame, following, s.maxFrameDuration);
            // Drops a picture whose display time is already over, provided another is waiting:
            // timer 10.04 and duration 0.04 end at 10.08, so at 10.09 it is skipped. Step mode
            // never drops here, as the picture is the one being stepped to.
            if (!stepping() && time > s.frameTimer + duration) {
                pictures.next();
                continue;
            }
        }
        // After this step the picture is the one peekLast returns, which is what displayFrame
        // draws.
        pictures.next();
        s.forceRefresh = 1;
        pauseAfterStep();
        break;
    }
    if (s.forceRefresh && pictures.readIndexShown()) {
        displayFrame();
        if (!s.hasAudio) {
            const double position = s.masterClock();
            if (!std::isnan(position)) {
                m_position = position;
                emit positionChanged(position);
            }
        }
    }
    s.forceRefresh = 0;
}

// Draws the picture the queue last moved past. Modes other than 1 only log it, and a failed
// conversion emits nothing.
void Player::displayFrame()
{
    const QueuedFrame *shown = m_state.pictureQueue.peekLast();
    qCDebug(lcMedia) << "video_image_display" << shown->pts;
    if (m_mode != 1)
        return;
    const QImage image = m_converter->toRgb888(shown->frame);
    if (!image.isNull())
        emit showImg(image);
}

// SDL takes a plain function, so the object travels as the userData set in openStream.
void Player::audioCallback(void *player, uint8_t *stream, int length)
{
    static_cast<Player *>(player)->fillAudio(stream, length);
}

// Fills the whole buffer SDL asks for, joining as many decoded chunks as needed: with 1000 bytes
// left of a chunk and 4096 wanted, it copies 1000 and fetches the next. Where no sound is
// available it writes silence.
void Player::fillAudio(uint8_t *stream, int length)
{
    VideoState &s = m_state;
    if (!s.hasAudio) {
        std::memset(stream, 0, std::size_t(length));
        return;
    }
    // Taken before any decoding, so that the waiting limit in decodeAudioFrame and the audio clock
    // both count from the start of the callback.
    const int64_t callbackTime = av_gettime_relative();
    m_audioCallbackTime = callbackTime;
    while (length > 0) {
        if (s.audioBufferIndex >= s.audioBufferSize) {
            const int size = decodeAudioFrame();
            if (size < 0) {
                s.audioBuffer = nullptr;
                // The null buffer makes the copy below write zeros. The length is 512 rounded down
                // to whole sample frames, for example 510 for a frame size of 6.
                s.audioBufferSize = 512 / s.audioTarget.frameSize * s.audioTarget.frameSize;
            } else {
                s.audioBufferSize = size;
            }
            s.audioBufferIndex = 0;
        }
        const int count = std::min(length, s.audioBufferSize - s.audioBufferIndex);
        if (s.audioBuffer)
            std::memcpy(stream, s.audioBuffer + s.audioBufferIndex, std::size_t(count));
        else
            std::memset(stream, 0, std::size_t(count));
        length -= count;
        stream += count;
        s.audioBufferIndex += count;
    }
    s.audioWriteRemainder = s.audioBufferSize - s.audioBufferIndex;
    if (!std::isnan(s.audioClockValue)) {
        // audioClockValue is the time at the end of the decoded chunk, so what has not been heard
        // yet is subtracted: two device buffers plus the rest of the chunk. Buffers of 8192 bytes,
        // a rest of 1024 and 176400 bytes per second make about 0.099 s.
        const double played
            = double(2 * s.audioHardwareBufferSize + s.audioWriteRemainder) / s.audioTarget.bytesPerSecond;
        s.audioClock.setAt(s.audioClockValue - played, s.audioClockSerial, double(callbackTime) / 1000000.0);
        MediaClock::syncToSlave(s.externalClock, s.audioClock);
    }
    // With video, videoRefresh ends a step; a file with sound only has no picture to do it, so the
    // callback does.
    if (!s.videoStream)
        pauseAfterStep();
}

// Takes an already decoded frame, converts it to the device format if needed, points audioBuffer
// at the result and returns its size in bytes. A negative result makes fillAudio play silence.
int Player::decodeAudioFrame()
{
    VideoState &s = m_state;
    if (paused())
        return -1;
    // Half the playing time of a device buffer in microseconds: 8192 bytes at 176400 per second
    // give 23219. Waiting longer for a frame risks a late callback, so silence is returned
    // instead. The 64-bit cast keeps the product from overflowing.
    const int64_t patience = int64_t(s.audioHardwareBufferSize) * 1000000 / s.audioTarget.bytesPerSecond / 2;
    QueuedFrame *queued = nullptr;
    do {
        while (s.sampleQueue.remaining() == 0) {
            if (av_gettime_relative() - m_audioCallbackTime > patience)
                return -1;
            av_usleep(1000);
        }
        if (!(queued = s.sampleQueue.peekReadable()))
            return -1;
        s.sampleQueue.next();
    } while (queued->serial != s.audioQueue.serial());

    const AVFrame *frame = queued->frame;
    const int channels = frame->ch_layout.nb_channels;
    const uint64_t layout = frameLayout(frame);
    AudioParams &source = s.audioSource;
    const AudioParams &target = s.audioTarget;
    // The converter is rebuilt only when the incoming format changes, since it carries state from
    // one frame to the next.
    if (frame->format != source.format || layout != source.channelLayout || frame->sample_rate != source.frequency) {
        swr_free(&s.resampler);
        AVChannelLayout in {};
        AVChannelLayout out {};
        av_channel_layout_from_mask(&in, layout);
        av_channel_layout_from_mask(&out, target.channelLayout);
        const bool made = swr_alloc_set_opts2(&s.resampler, &out, AVSampleFormat(target.format), target.frequency, &in,
                                              AVSampleFormat(frame->format), frame->sample_rate, 0, nullptr)
                >= 0
            && swr_init(s.resampler) >= 0;
        av_channel_layout_uninit(&in);
        av_channel_layout_uninit(&out);
        if (!made) {
            qCWarning(lcMedia,
                      "Cannot create sample rate converter for conversion of %d Hz %s %d channels to %d Hz %s %d "
                      "channels!\n",
                      frame->sample_rate, sampleFormatName(frame->format), channels, target.frequency,
                      sampleFormatName(target.format), target.channels);
            swr_free(&s.resampler);
            return -1;
        }
        // Recorded only after success, so after a failure the next differing frame tries again.
        source.channelLayout = layout;
        source.channels = channels;
        source.frequency = frame->sample_rate;
        source.format = frame->format;
    }
    int bytes = 0;
    if (s.resampler) {
        // Converted length plus 256 samples of room for what the converter held back: 1024 samples
        // from 44100 to 48000 Hz give 1114 + 256 = 1370.
        const int outCount = int(int64_t(frame->nb_samples) * target.frequency / frame->sample_rate + 256);
        const int outSize
            = av_samples_get_buffer_size(nullptr, target.channels, outCount, AVSampleFormat(target.format), 0);
        if (outSize < 0) {
            qCWarning(lcMedia, "av_samples_get_buffer_size() failed\n");
            return -1;
        }
        // Keeps the existing buffer when it is large enough, so most calls need no allocation.
        av_fast_malloc(&s.resampleBuffer, &s.resampleBufferSize, unsigned(outSize));
        if (!s.resampleBuffer)
            return AVERROR(ENOMEM);
        const uint8_t **in = const_cast<const uint8_t **>(frame->extended_data);
        const int converted = swr_convert(s.resampler, &s.resampleBuffer, outCount, in, frame->nb_samples);
        if (converted < 0) {
            qCWarning(lcMedia, "swr_convert() failed\n");
            return -1;
        }
        // A completely filled output suggests that more samples are waiting inside; swr_init
        // resets the converter, while those already converted are still played.
        if (converted == outCount) {
            qCWarning(lcMedia, "audio buffer is probably too small\n");
            if (swr_init(s.resampler) < 0)
                swr_free(&s.resampler);
        }
        s.audioBuffer = s.resampleBuffer;
        bytes = converted * target.channels * av_get_bytes_per_sample(AVSampleFormat(target.format));
    } else {
        s.audioBuffer = frame->data[0];
        // Alignment 1 gives the size without padding, which would otherwise be played as sound.
        bytes = av_samples_get_buffer_size(nullptr, channels, frame->nb_samples, AVSampleFormat(frame->format), 1);
    }
    // The time at the end of the frame: pts 2.0 with 1024 samples at 48000 Hz gives about 2.021.
    s.audioClockValue = std::isnan(queued->pts) ? NAN : queued->pts + double(frame->nb_samples) / frame->sample_rate;
    s.audioClockSerial = queued->serial;
    return bytes;
}
