/*
 * Walks a recording packet by packet and gives each temperature packet the time of a decoded
 * frame. A call of nextTempPacket() reads on only until a pair is ready: temperature packets wait
 * in m_pending, picture packets go through the decoder and leave their pts in m_framePts, and
 * match() moves partners into m_paired, from which the caller is served. The file position and the
 * queues only move forward, so a second pass needs a new object.
 */
#include "media/seekframeiterate.h"

#include "media/medialog.h"
#include "media/temperaturepacketscan.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
}

namespace {

// Decoded frames kept for packets still to come; the recorder places a packet at most a few
// frames after its own.
constexpr std::size_t kMaxWaitingFrames = 1024;

} // namespace

SeekFrameIterate::SeekFrameIterate(const QString &path, int64_t tempBlockSize, QObject *parent)
    : QObject(parent)
    , m_tempBlockSize(tempBlockSize)
    , m_packet(av_packet_alloc())
    , m_frame(av_frame_alloc())
{
    m_opened = m_packet && m_frame && openVideo(path);
    qCDebug(lcMedia) << "openVideo" << m_opened;
}

SeekFrameIterate::~SeekFrameIterate() = default;

bool SeekFrameIterate::openVideo(const QString &path)
{
    m_format = FFmpeg::openLocalMedia(path);
    if (!m_format)
        return false;
    for (unsigned i = 0; i < m_format->nb_streams; ++i) {
        const AVCodecParameters *parameters = m_format->streams[i]->codecpar;
        if (parameters->codec_type != AVMEDIA_TYPE_VIDEO)
            continue;
        m_videoStreamIndices.append(int(i));
        // Two bytes per pixel: a 640 x 512 stream matches a block size of 655360. The product is
        // taken in 64 bits, and a later match replaces an earlier one.
        if (int64_t(parameters->width) * parameters->height * 2 == m_tempBlockSize)
            m_irStreamIndex = int(i);
    }
    if (m_videoStreamIndices.isEmpty()) {
        m_format.reset();
        return false;
    }
    // Without a matching stream the file still counts as open but has no decoder; nextTempPacket()
    // tests the index before anything reaches m_codec.
    if (m_irStreamIndex >= 0) {
        m_codec = FFmpeg::openDecoder(m_format.get(), m_irStreamIndex);
        if (!m_codec) {
            m_format.reset();
            return false;
        }
    }
    return true;
}

bool SeekFrameIterate::nextTempPacket(QByteArray &packet, double &time)
{
    packet.clear();
    if (!m_opened || m_irStreamIndex < 0)
        return false;
    const int64_t expectedLength = TemperaturePacketScan::payloadLengthFor(m_tempBlockSize);
    while (m_paired.empty() && !m_drained) {
        if (av_read_frame(m_format.get(), m_packet.get()) < 0) {
            // Frames still held in the decoder may be the partners of packets already waiting, so
            // they are collected before the end is declared.
            decode(nullptr);
            m_drained = true;
            break;
        }
        if (m_packet->stream_index == m_irStreamIndex) {
            TemperaturePacketScan::Result scanned
                = TemperaturePacketScan::scan(m_packet->data, std::size_t(m_packet->size), expectedLength);
            switch (scanned.kind) {
            case TemperaturePacketScan::Kind::Temperature:
                m_pending.push_back({ std::move(scanned.packet), m_packet->pts });
                match();
                break;
            case TemperaturePacketScan::Kind::Broken:
                ++m_brokenPackets;
                qCWarning(lcMedia) << "temperature packet dropped" << m_packet->pts;
                break;
            case TemperaturePacketScan::Kind::Picture:
                decode(m_packet.get());
                break;
            }
        }
        // The scan result holds its own copy of the bytes, so the packet's buffer can go before
        // the next read.
        av_packet_unref(m_packet.get());
    }
    if (m_paired.empty())
        return false;
    packet = std::move(m_paired.front().packet);
    time = m_paired.front().time;
    m_paired.pop_front();
    return true;
}

void SeekFrameIterate::decode(const AVPacket *packet)
{
    // A refused packet ends the call, but a refused drain request still goes on to collect what
    // the decoder holds.
    if (avcodec_send_packet(m_codec.get(), packet) < 0 && packet)
        return;
    while (avcodec_receive_frame(m_codec.get(), m_frame.get()) >= 0) {
        const int64_t pts = m_frame->best_effort_timestamp;
        av_frame_unref(m_frame.get());
        qCDebug(lcMedia) << "frame" << pts;
        if (pts == AV_NOPTS_VALUE)
            continue;
        m_framePts.push_back(pts);
        if (m_framePts.size() > kMaxWaitingFrames)
            m_framePts.pop_front();
    }
    match();
}

void SeekFrameIterate::match()
{
    const AVRational timeBase = m_format->streams[m_irStreamIndex]->time_base;
    // With a packet at pts 100 and frames at 80, 100 and 120, frame 80 is discarded, frame 100 is
    // paired and frame 120 stays for a later packet. In a time base of 1/1000 the pair's time is
    // 0.1 s.
    while (!m_pending.empty() && !m_framePts.empty()) {
        const int64_t framePts = m_framePts.front();
        m_framePts.pop_front();
        // A frame before the oldest packet has no packet of its own.
        if (framePts < m_pending.front().pts)
            continue;
        m_paired.push_back({ std::move(m_pending.front().packet), double(framePts) * av_q2d(timeBase) });
        m_pending.pop_front();
    }
}
