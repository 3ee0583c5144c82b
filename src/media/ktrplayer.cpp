/*
 * Plays up to two video streams of one file and matches temperature blocks to the frames of the
 * infrared one. The read thread serves seeks, sends temperature packets to m_blocks and the rest
 * to the decoders' queues; the play thread paces the decoded frames with m_frameTimer and emits
 * pictures, blocks and positions. Serials tie the two together: a seek starts a new serial in each
 * queue, and frames or blocks of an older one are discarded. Opening starts a decoder per stream,
 * and closing must stop both threads before the decoders and the format context go.
 */
#include "media/ktrplayer.h"

#include "colorpalette/yuvconvert.h"
#include "media/medialog.h"
#include "media/playerrules.h"
#include "media/temperaturepacketscan.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/time.h>
}

#include <algorithm>
#include <chrono>
#include <climits>
#include <cmath>
#include <cstring>

namespace {

// 15 MiB, counted over the queues of both streams together.
constexpr int kLoadLimitBytes = 0xF00000;
constexpr int kEnoughPackets = 25;
constexpr std::chrono::milliseconds kReadWait(10);
constexpr std::chrono::milliseconds kStepWait(1);
constexpr double kRefreshRate = 0.01; // seconds
constexpr double kMaxFrameDuration = 10.0; // seconds
// A frame later than this makes the frame timer start again from the present instead of catching
// up.
constexpr double kSyncDropThreshold = 0.1; // seconds
constexpr double kMinSeekDistance = 0.09; // seconds
constexpr int64_t kSeekStep = 1000000; // microseconds
constexpr int kSeekBackward = AVSEEK_FLAG_BACKWARD;
constexpr int64_t kNoTarget = INT64_MIN;

double now()
{
    return MediaClock::now();
}

} // namespace

KtrPlayer::KtrPlayer(QObject *parent)
    : PlaybackControl(parent)
    , m_flushMarker(av_packet_alloc())
{
    // Pointing data at the packet itself gives the marker an address that no real payload has. The
    // packet has no buffer reference, so av_packet_free does not try to release that address.
    if (m_flushMarker)
        m_flushMarker->data = reinterpret_cast<uint8_t *>(m_flushMarker);
}

KtrPlayer::~KtrPlayer()
{
    // The queues and decoders use the marker, so they must be gone before it is freed.
    stop();
    av_packet_free(&m_flushMarker);
}

void KtrPlayer::setFirstTempBlock(const QByteArray &block)
{
    std::lock_guard<std::mutex> locker(m_firstBlockMutex);
    m_firstTempBlock = block;
}

void KtrPlayer::clearFirstTempBlock()
{
    setFirstTempBlock(QByteArray());
}

QByteArray KtrPlayer::firstTempBlock() const
{
    std::lock_guard<std::mutex> locker(m_firstBlockMutex);
    return m_firstTempBlock;
}

void KtrPlayer::pushFirstBlock()
{
    // The block gets timestamp 0 and the queue's present serial, so the first frame of that serial
    // at or after 0 takes it. After a seek this has to run once the flush marker is queued, or the
    // block would carry the old serial and be discarded.
    const QByteArray first = firstTempBlock();
    const KtrStream *ir = infrared();
    if (!first.isEmpty() && ir)
        m_blocks.push(first.constData(), first.size(), 0, ir->packets.serial());
}

bool KtrPlayer::openMedia(const QString &path)
{
    if (isOpen())
        stop();
    resetPlayback();
    m_endOfFile = 0;
    m_forceRefresh = 1;
    m_frameTimer = 0.0;
    m_lastPairedSerial = -1;
    m_seekSerial = -1;
    m_askedTarget = kNoTarget;
    m_skipped = SkippedFrames();

    FFmpeg::FormatPtr input = FFmpeg::openLocalMedia(path);
    if (!input || !m_flushMarker) {
        qCWarning(lcMedia) << "Could not avformat_open_input";
        m_path.clear();
        return false;
    }
    av_format_inject_global_side_data(input.get());
    m_format = input.release();
    m_videoStreamIndices.clear();
    for (unsigned i = 0; i < m_format->nb_streams; ++i) {
        if (m_format->streams[i]->codecpar->codec_type == AVMEDIA_TYPE_VIDEO)
            m_videoStreamIndices.append(int(i));
    }
    // The infrared stream first: smallest picture, lower index on a tie; then one other stream.
    QVector<int> byArea = m_videoStreamIndices;
    // The products are taken in 64 bits so that large sizes cannot overflow. A 160x120 stream
    // (19200 pixels) sorts before a 640x480 one (307200), and if it fails to open, the next larger
    // stream takes the infrared role.
    std::stable_sort(byArea.begin(), byArea.end(), [this](int a, int b) {
        const AVCodecParameters *pa = m_format->streams[a]->codecpar;
        const AVCodecParameters *pb = m_format->streams[b]->codecpar;
        return int64_t(pa->width) * pa->height < int64_t(pb->width) * pb->height;
    });
    m_irStreamIndex = 0;
    m_irPixelCount = 0;
    m_visibleStreamIndex = -1;
    for (int index : byArea) {
        std::unique_ptr<KtrStream> record;
        if (!openStream(index, &record))
            continue;
        m_irStreamIndex = index;
        m_irPixelCount = record->width * record->height;
        m_streams.emplace(index, std::move(record));
        break;
    }
    for (int index : m_videoStreamIndices) {
        if (m_streams.empty() || index == m_irStreamIndex)
            continue;
        std::unique_ptr<KtrStream> record;
        if (!openStream(index, &record))
            continue;
        m_visibleStreamIndex = index;
        m_streams.emplace(index, std::move(record));
        break;
    }
    if (m_streams.empty()) {
        qCWarning(lcMedia) << "no video stream could be opened";
        close();
        m_path.clear();
        return false;
    }
    // The clock watches the serial of the first stream in the map, which is also the stream whose
    // next serial a seek records in m_seekSerial.
    m_clock.init(m_streams.begin()->second->packets.serialAddress());
    qCDebug(lcMedia) << "ic->duration/AV_TIME_BASE" << m_format->duration / AV_TIME_BASE;
    emit durationChanged(m_format->duration == AV_NOPTS_VALUE ? 0.0 : double(m_format->duration) / 1000000.0);
    m_path = path;
    m_blocks.clear();
    pushFirstBlock();
    return true;
}

bool KtrPlayer::openStream(int index, std::unique_ptr<KtrStream> *record)
{
    AVStream *stream = m_format->streams[index];
    if (!avcodec_find_decoder(stream->codecpar->codec_id)) {
        qCWarning(lcMedia, "No codec could be found with id %d", int(stream->codecpar->codec_id));
        return false;
    }
    FFmpeg::CodecPtr codec = FFmpeg::openDecoder(m_format, index);
    if (!codec)
        return false;
    auto created = std::make_unique<KtrStream>();
    created->stream = stream;
    created->streamIndex = index;
    created->width = codec->width;
    created->height = codec->height;
    created->packets.setFlushMarker(m_flushMarker);
    // Keep-last holds one of the three slots for the shown frame, which leaves two for decoding
    // ahead. If this fails, the codec is still owned here and is freed on return.
    if (!created->frames.init(&created->packets, 3, true))
        return false;
    created->decoder.init(m_format, codec.release(), &created->packets, &continueReading(), stream, &created->frames);
    // The decoder thread runs from here on with pointers into the record. Moving the unique_ptr
    // afterwards is harmless, because the record itself stays where it is on the heap.
    created->decoder.start(m_flushMarker);
    *record = std::move(created);
    return true;
}

void KtrPlayer::close()
{
    // The order matters: the read and play threads use the format and the streams, and the
    // decoders hold pointers to both. So the two threads stop first, then each decoder is aborted,
    // which joins its thread, and only then are the format, the queues and the records released.
    stopThreads();
    for (auto &entry : m_streams) {
        entry.second->decoder.abort(&entry.second->frames);
        entry.second->decoder.destroy();
    }
    avformat_close_input(&m_format);
    for (auto &entry : m_streams) {
        entry.second->packets.flush();
        entry.second->frames.freeFrames();
    }
    m_streams.clear();
}

void KtrPlayer::stop()
{
    m_position = -1.0;
    close();
    m_path.clear();
    if (playState() != 0)
        setPlayState(0);
}

void KtrPlayer::toggleClocks(bool pausing)
{
    if (!pausing) {
        // Moves the timer on by the time since the clock's last update, so the pause does not
        // count as lateness. With the timer and that update both at 100.0 and a resume at 105.0,
        // the timer becomes 105.0.
        m_frameTimer = m_frameTimer + now() - m_clock.lastUpdated();
        m_clock.setPaused(false);
        m_clock.set(m_clock.get(), m_clock.serial());
    }
    m_clock.setPaused(pausing);
}

void KtrPlayer::setPosition(double position)
{
    if (!isOpen() || playState() == 0)
        return;
    // A request close to the last reported position is ignored: from 5.0, a request for 5.05 does
    // nothing, while 7.5 gives a target of 7500000 and a positive step. NaN and infinite positions
    // are turned away before the conversion to an integer.
    const double diff = position - m_position;
    if (std::isnan(diff) || std::fabs(diff) < kMinSeekDistance || !std::isfinite(position))
        return;
    const int64_t target = int64_t(position * 1000000.0);
    // A request made while one is pending follows it once it is served.
    m_askedTarget = target;
    requestSeek(target, diff > 0 ? kSeekStep : -kSeekStep, kSeekBackward);
}

KtrStream *KtrPlayer::infrared() const
{
    const auto found = m_streams.find(m_irStreamIndex);
    return found == m_streams.end() ? nullptr : found->second.get();
}

KtrStream *KtrPlayer::other(const KtrStream *stream) const
{
    for (const auto &entry : m_streams) {
        if (entry.second.get() != stream)
            return entry.second.get();
    }
    return nullptr;
}

// ---- read thread

void KtrPlayer::seekIfRequested()
{
    if (!seekRequested())
        return;
    const PendingSeek request = pendingSeek();
    if (seekToKeyFrame(request)) {
        // The first stream's queue carries the clock; its frames of the new serial report the
        // target until playback passes it.
        m_seekPosition = double(request.target) / 1000000.0;
        // The marker is not queued yet, so the serial that the seek will start is the present one
        // plus one.
        m_seekSerial = m_streams.begin()->second->packets.serial() + 1;
        for (auto &entry : m_streams) {
            KtrStream &s = *entry.second;
            // Each stream skips in its own units: a target of 2500000 microseconds is 2500 in a
            // time base of 1/1000.
            const int64_t target
                = av_rescale_q_rnd(request.target, AV_TIME_BASE_Q, s.stream->time_base, AV_ROUND_NEAR_INF);
            // The decoder must know the target before the marker reaches it, or it could queue
            // early frames of the new serial.
            s.decoder.skipTo(s.packets.serial() + 1, target);
            if (s.streamIndex == m_irStreamIndex)
                m_skipped = SkippedFrames { target };
            s.packets.flush();
            s.packets.put(m_flushMarker);
        }
        m_blocks.clear();
        if (request.target == 0 && !firstTempBlock().isEmpty()) {
            qCDebug(lcMedia) << "set frist temp";
            pushFirstBlock();
        }
    } else {
        emit seekFailed(double(request.target) / 1000000.0);
    }
    // Cleared after a failed seek as well, so that reading is tried again and the empty packets
    // are queued again if the file is still at its end.
    m_endOfFile = 0;
    seekDone();
    // The exchange takes the latest request and clears it in one step. If 2 s was just served and
    // 8 s was asked for meanwhile, a second seek with a forward step follows; if both are equal,
    // nothing more is done.
    const int64_t asked = m_askedTarget.exchange(kNoTarget);
    if (asked != kNoTarget && asked != request.target)
        requestSeek(asked, asked > request.target ? kSeekStep : -kSeekStep, kSeekBackward);
}

bool KtrPlayer::seekToKeyFrame(const PendingSeek &request)
{
    // The key frame at or before the target: within the search window when the file has one
    // there, else the nearest one before it.
    const int64_t minimum = PlayerRules::seekWindow(request.target, request.step).minimum;
    // Stream index -1 makes the times microseconds, and passing the target as the maximum as well
    // keeps the landing point from lying after it.
    if (avformat_seek_file(m_format, -1, minimum, request.target, request.target, request.flags) >= 0)
        return true;
    if (minimum != INT64_MIN
        && avformat_seek_file(m_format, -1, INT64_MIN, request.target, request.target, request.flags) >= 0)
        return true;
    qCWarning(lcMedia) << "seek err" << minimum << request.target << request.target;
    return false;
}

bool KtrPlayer::loadIsEnough() const
{
    int total = 0;
    bool allEnough = true;
    for (const auto &entry : m_streams) {
        const KtrStream &s = *entry.second;
        total += s.packets.byteSize();
        // A stream has enough with more than 25 packets that last over a second, or whose duration
        // is unknown (0). In a time base of 1/1000, 40 packets lasting 900 units are too few,
        // while 1200 units are enough.
        const bool enough = s.packets.isAborted() || (s.stream->disposition & AV_DISPOSITION_ATTACHED_PIC)
            || (s.packets.packetCount() > kEnoughPackets
                && (!s.packets.duration() || double(s.packets.duration()) * av_q2d(s.stream->time_base) > 1.0));
        allEnough = allEnough && enough;
    }
    // The byte limit ends reading even when one stream gets no packets and so could not reach its
    // own quota. Temperature packets do not count, since they are not put in these queues.
    return total > kLoadLimitBytes || allEnough;
}

bool KtrPlayer::playbackEnded() const
{
    for (const auto &entry : m_streams) {
        const KtrStream &s = *entry.second;
        if (!decoderDone(s) || s.frames.remaining() > 0)
            return false;
    }
    return true;
}

void KtrPlayer::queuePacket(AVPacket *packet)
{
    // Each path below either releases the packet or hands it to the stream's queue, since the read
    // loop uses the same packet for its next read.
    const auto found = m_streams.find(packet->stream_index);
    if (found == m_streams.end()) {
        av_packet_unref(packet);
        return;
    }
    KtrStream &s = *found->second;
    if (s.streamIndex == m_irStreamIndex) {
        // The expected payload is two bytes per infrared pixel, so 19200 pixels give a length of
        // 38400.
        const TemperaturePacketScan::Result scanned
            = TemperaturePacketScan::scan(packet->data, std::size_t(packet->size),
                                          TemperaturePacketScan::payloadLengthFor(2 * int64_t(m_irPixelCount)));
        if (scanned.kind == TemperaturePacketScan::Kind::Temperature) {
            const QByteArray &bytes = scanned.packet;
            if (!m_skipped.isStale(packet->pts))
                m_blocks.push(bytes.constData() + TemperaturePacketScan::kBlockOffset,
                              bytes.size() - TemperaturePacketScan::kBlockOffset - 1, packet->pts, s.packets.serial());
            av_packet_unref(packet);
            return;
        }
        if (scanned.kind == TemperaturePacketScan::Kind::Broken) {
            ++m_brokenPackets;
            qCWarning(lcMedia) << "temperature packet dropped" << packet->pts;
            av_packet_unref(packet);
            return;
        }
        // The ring would fill up with the blocks of frames decoded on the way to a seek's target.
        // A packet to discard gives no frame.
        if (!(packet->flags & AV_PKT_FLAG_DISCARD) && m_skipped.noteFrame(packet->pts))
            m_blocks.dropUpTo(m_skipped.beforeLatest);
    }
    s.packets.put(packet);
}

bool KtrPlayer::SkippedFrames::noteFrame(int64_t pts)
{
    // Keeps the two latest frame times at or before the target, and returns true when the earlier
    // one moved, so that blocks up to it can go. With a target of 100 and latest at 80, frame 90
    // makes 80 the earlier one, frame 85 arriving out of order raises it to 85, and frame 110
    // changes nothing.
    if (target == kNone || pts == AV_NOPTS_VALUE || pts > target || pts == latest || pts <= beforeLatest)
        return false;
    if (pts > latest) {
        beforeLatest = latest;
        latest = pts;
        return beforeLatest != kNone;
    }
    beforeLatest = pts;
    return true;
}

void KtrPlayer::read_thread()
{
    FFmpeg::PacketPtr packet(av_packet_alloc());
    if (!packet)
        return;
    while (!aborted()) {
        // Seeks are served before the load check, so full queues do not hold them up.
        seekIfRequested();
        if (loadIsEnough()) {
            waitToRead(kReadWait);
            continue;
        }
        // While paused the end is left alone, so the last picture stays.
        if (!paused() && playbackEnded()) {
            rewindAtEnd();
            continue;
        }
        const int result = av_read_frame(m_format, packet.get());
        if (result < 0) {
            // The empty packets that let the decoders drain are queued once per arrival at the
            // end. The thread then goes on waiting, because a later seek can start reading again;
            // an I/O error ends it.
            if ((result == AVERROR_EOF || avio_feof(m_format->pb)) && !m_endOfFile) {
                for (auto &entry : m_streams)
                    entry.second->packets.putEmpty(entry.first);
                m_endOfFile = 1;
            }
            if (m_format->pb && m_format->pb->error)
                break;
            waitToRead(kReadWait);
            continue;
        }
        m_endOfFile = 0;
        queuePacket(packet.get());
    }
}

// ---- play thread

void KtrPlayer::play_thread()
{
    double remaining = kRefreshRate;
    while (!aborted()) {
        // Sleeps at most 10 ms; refresh shortens this when the next frame is due sooner.
        if (remaining > 0)
            av_usleep(unsigned(remaining * 1000000.0));
        remaining = kRefreshRate;
        if (!paused() || m_forceRefresh)
            refresh(&remaining);
    }
}

bool KtrPlayer::decoderDone(const KtrStream &s)
{
    // A held frame is queued after the decoder reports the end.
    return !s.decoder.holdsFrame() && s.decoder.finished() == s.packets.serial();
}

bool KtrPlayer::hasCurrentFrame(KtrStream &s)
{
    const int serial = s.packets.serial();
    if (s.frames.remaining() > 0)
        return s.frames.peek()->serial == serial;
    // An empty queue holds back nothing once the stream has shown a frame of this serial.
    return s.frames.readIndexShown() && s.frames.peekLast()->serial == serial;
}

void KtrPlayer::refresh(double *remaining)
{
    for (auto &entry : m_streams) {
        KtrStream &s = *entry.second;
        if (s.frames.remaining() > 0 && s.frames.peek()->serial != s.packets.serial())
            s.frames.next();
    }
    // Until every stream has a frame of the current serial nothing advances. The slot after an
    // empty queue's last one is the decoder's to write, so only written slots are read.
    for (auto &entry : m_streams) {
        // Returning here leaves m_forceRefresh set, so a requested redraw is tried again on the
        // next round.
        if (!hasCurrentFrame(*entry.second))
            return;
    }
    KtrStream *chosen = nullptr;
    for (auto &entry : m_streams) {
        KtrStream &s = *entry.second;
        // An empty stream cancels the forced redraw. If another stream then has a frame that is
        // due, the flag is set again below.
        if (s.frames.remaining() == 0) {
            m_forceRefresh = 0;
            continue;
        }
        const QueuedFrame *last = s.frames.peekLast();
        const QueuedFrame *next = s.frames.peek();
        if (next->serial != s.packets.serial()) {
            s.frames.next();
            continue;
        }
        // The first frame of a new serial restarts the timer, so time spent seeking is not taken
        // for lateness.
        if (last->serial != next->serial)
            m_frameTimer = now();
        chosen = &s;
        // While paused the stream is chosen for a possible redraw but not advanced.
        if (paused())
            break;
        const double delay = PlayerRules::frameDistance(last->serial, last->pts, last->duration, next->serial,
                                                        next->pts, kMaxFrameDuration);
        const double time = now();
        // With the timer at 50.00, a delay of 0.04 and the time at 50.033, the frame is due in
        // 0.007 s, and the loop sleeps that long instead of 0.01.
        if (time < m_frameTimer + delay) {
            *remaining = std::min(*remaining, m_frameTimer + delay - time);
            break;
        }
        // Adding the delay, rather than taking the present time, keeps small sleep errors from
        // piling up. With the timer at 50.04, a frame shown at 50.10 is 0.06 late and the next
        // ones catch up; at 50.20 it is 0.16 late and the timer jumps to 50.20.
        m_frameTimer = m_frameTimer + delay;
        if (delay > 0 && time - m_frameTimer > kSyncDropThreshold)
            m_frameTimer = time;
        {
            std::lock_guard<std::mutex> locker(s.frames.mutex());
            if (!std::isnan(next->pts))
                m_clock.set(next->pts, next->serial);
        }
        // From here on peekLast returns the frame that has just become due, which is what show
        // draws.
        s.frames.next();
        m_forceRefresh = 1;
        pauseAfterStep();
        break;
    }
    if (!chosen)
        chosen = m_streams.rbegin()->second.get();
    if (m_forceRefresh) {
        show(chosen);
        KtrStream *second = other(chosen);
        // The other stream has no pacing of its own: it moves on by one frame each time the chosen
        // stream is drawn, whatever its timestamps say.
        if (second && second->frames.remaining() > 0) {
            second->frames.next();
            show(second);
        }
        double position = m_clock.get();
        // The frame shown after a seek may start before the target. After a seek to 7.5 that lands
        // on a frame at 7.48, the reported position stays at 7.5 until the clock passes it.
        if (m_clock.serial() == m_seekSerial)
            position = std::max(position, m_seekPosition.load());
        if (!std::isnan(position)) {
            m_position = position;
            emit positionChanged(position);
        }
        if (m_emitZeroPosition) {
            m_position = 0.0;
            emit positionChanged(0.0);
            m_emitZeroPosition = false;
        }
    }
    m_forceRefresh = 0;
}

void KtrPlayer::show(KtrStream *stream)
{
    if (stream->streamIndex == m_irStreamIndex)
        showInfrared(stream);
    else
        showVisible(stream->frames.peekLast());
}

void KtrPlayer::showInfrared(KtrStream *ir)
{
    // Pairing comes first because it may step the ring forward while paused, so the frame to draw
    // is looked up only afterwards.
    pairBlock(ir);
    const QueuedFrame *shown = ir->frames.peekLast();
    const AVFrame *frame = shown->frame;
    const int width = frame->width;
    const int height = frame->height;
    if (width <= 0 || height <= 0 || !frame->data[0])
        return;
    // A buffer per emission: receivers on other threads keep theirs as long as they like, and no
    // buffer is written once handed out.
    QByteArray y8(width * height, Qt::Uninitialized);
    char *target = y8.data();
    // Rows are copied one by one because linesize may be larger than the width. Only the first
    // plane is used.
    for (int row = 0; row < height; ++row)
        std::memcpy(target + row * width, frame->data[0] + row * frame->linesize[0], std::size_t(width));
    emit sendY8data(y8, width * height);
}

void KtrPlayer::pairBlock(KtrStream *ir)
{
    const QueuedFrame *shown = ir->frames.peekLast();
    if (shown->serial != ir->packets.serial())
        return;
    // A frame shown again (the first frame after opening) has had its turn.
    if (m_lastPairedSerial == shown->serial && shown->rawPts <= m_lastPairedPts)
        return;
    // Taken before m_lastPairedSerial is overwritten below. In the first frame of a serial no
    // block of that serial counts as stale, so the stored first block with timestamp 0 is still
    // there for it.
    const bool sameRun = m_lastPairedSerial == shown->serial;
    int64_t blockPts = 0;
    int blockSerial = 0;
    while (m_blocks.peek(&blockPts, &blockSerial)) {
        // Blocks of an earlier serial, or of a frame already shown without them, are stale.
        if (blockSerial < shown->serial || (sameRun && blockPts <= m_lastPairedPts)) {
            m_blocks.pop();
            continue;
        }
        break;
    }
    m_lastPairedSerial = shown->serial;
    m_lastPairedPts = shown->rawPts;
    if (!m_blocks.peek(&blockPts, &blockSerial) || blockSerial != shown->serial)
        return;
    // A block waits for the first frame at or after it. With a block at 100, frame 90 leaves it in
    // the queue and frame 110 sends it out under the frame's own timestamp.
    if (shown->rawPts >= blockPts) {
        emitOldestBlock(shown->pts);
        return;
    }
    // No later frame would come by itself while paused, so the stream is stepped forward to the
    // block.
    if (paused() && stepToBlock(ir, blockPts))
        emitOldestBlock(ir->frames.peekLast()->pts);
}

bool KtrPlayer::stepToBlock(KtrStream *ir, int64_t blockPts)
{
    KtrStream *second = other(ir);
    for (;;) {
        // Wait for the decoder rather than give the block to an older frame.
        while (ir->frames.remaining() == 0) {
            // These cases end the wait, because no further frame can be counted on. The block then
            // stays in the queue.
            if (aborted() || seekRequested() || decoderDone(*ir))
                return false;
            std::this_thread::sleep_for(kStepWait);
        }
        ir->frames.next();
        // The other stream takes the same step, so the two pictures stay together.
        if (second && second->frames.remaining() > 0)
            second->frames.next();
        const QueuedFrame *shown = ir->frames.peekLast();
        {
            std::lock_guard<std::mutex> locker(ir->frames.mutex());
            if (!std::isnan(shown->pts))
                m_clock.set(shown->pts, shown->serial);
        }
        // With a block at 100, the frame shown at 60 and frames 80 and 100 following, two steps
        // are made. Recording each one keeps pairBlock from handling those frames again.
        m_lastPairedPts = shown->rawPts;
        qCDebug(lcMedia) << "paused" << ir->streamIndex << shown->pts << shown->rawPts;
        if (shown->rawPts >= blockPts)
            return true;
    }
}

void KtrPlayer::emitOldestBlock(double pts)
{
    quint16 fpa = 0;
    // The pop also fills fpa, so it has to come before the emission; a value of 2534 is sent as
    // 25.34.
    const QByteArray pixels = m_blocks.pop(TemperaturePacketScan::kBlockHeaderSize, &fpa);
    emit sendIrTempY16Data(pixels, float(fpa / 100.0), pts);
}

void KtrPlayer::showVisible(const QueuedFrame *shown)
{
    const AVFrame *frame = shown->frame;
    QImage image;
    if (m_visibleNv12 && FFmpeg::isI420(frame->format) && frame->width > 0 && frame->height > 0) {
        const int w = frame->width;
        const int h = frame->height;
        // Room for the planes without row padding: 640x480 needs 307200 + 2 * 76800 = 460800
        // bytes. Odd sizes are rounded down in the two smaller planes.
        m_nv12.resize(w * h + 2 * (w / 2) * (h / 2));
        char *out = m_nv12.data();
        for (int row = 0; row < h; ++row, out += w)
            std::memcpy(out, frame->data[0] + row * frame->linesize[0], std::size_t(w));
        for (int plane = 1; plane <= 2; ++plane) {
            for (int row = 0; row < h / 2; ++row, out += w / 2)
                std::memcpy(out, frame->data[plane] + row * frame->linesize[plane], std::size_t(w / 2));
        }
        image = nv12ToImage(reinterpret_cast<const uchar *>(m_nv12.constData()), std::size_t(m_nv12.size()), w, h)
                    .convertToFormat(QImage::Format_RGB888);
    } else {
        image = m_converter.toRgb888(frame);
    }
    // A frame that could not be converted is passed over, and receivers keep the picture they had.
    if (!image.isNull())
        emit showVImg(image);
}
