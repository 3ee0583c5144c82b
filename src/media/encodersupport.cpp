/*
 * Supplies the deleters behind the owning pointers and rewrites H.264 data from start codes to
 * length prefixes. Both conversions rest on splitAnnexB, whose units point into the caller's
 * buffer and copy nothing. avcDecoderRecord builds the stream's header and toLengthPrefixed
 * converts single packets to the four-byte lengths that header announces, so the two must stay in
 * agreement.
 */
#include "media/encodersupport.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/audio_fifo.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

#include <vector>

namespace FFmpeg {

namespace {

constexpr int kNalSei = 6;
constexpr int kNalSps = 7;
constexpr int kNalPps = 8;

struct NalUnit {
    const uint8_t *data = nullptr;
    int size = 0;
};

// NAL units between Annex B start codes (3 or 4 bytes); trailing zero bytes belong to the next
// start code, as the stream syntax has it.
std::vector<NalUnit> splitAnnexB(const uint8_t *bytes, int size)
{
    std::vector<NalUnit> units;
    int start = -1;
    int i = 0;
    while (i + 2 < size) {
        if (bytes[i] == 0 && bytes[i + 1] == 0 && bytes[i + 2] == 1) {
            if (start >= 0) {
                // Two start codes in a row give a unit of size 0, which callers must skip. With 00
                // 00 00 01 at offset 10 the match is at 11, and stepping back over the zero at 10
                // ends the unit there.
                int end = i;
                while (end > start && bytes[end - 1] == 0)
                    --end;
                units.push_back({ bytes + start, end - start });
            }
            i += 3;
            start = i;
        } else {
            ++i;
        }
    }
    if (start >= 0 && start < size)
        units.push_back({ bytes + start, size - start });
    return units;
}

void appendBE(QByteArray &to, quint32 value, int bytes)
{
    for (int shift = 8 * (bytes - 1); shift >= 0; shift -= 8)
        to.append(char((value >> shift) & 0xFF));
}

} // namespace

void OutputCloser::operator()(AVFormatContext *context) const
{
    // The file handle is reached through the context, so it is closed before the context is freed;
    // formats flagged AVFMT_NOFILE do not use it.
    if (context && context->oformat && !(context->oformat->flags & AVFMT_NOFILE))
        avio_closep(&context->pb);
    avformat_free_context(context);
}

void SwrFreer::operator()(SwrContext *context) const
{
    swr_free(&context);
}

void SwsFreer::operator()(SwsContext *context) const
{
    sws_freeContext(context);
}

void AudioFifoFreer::operator()(AVAudioFifo *fifo) const
{
    av_audio_fifo_free(fifo);
}

QByteArray avcDecoderRecord(const uint8_t *annexB, int size)
{
    if (!annexB || size < 4 || annexB[0] == 1)
        return {};
    NalUnit sps;
    NalUnit pps;
    // The first SPS and the first PPS win. The type is the low five bits, so 0x67 gives 7, and an
    // SPS needs four bytes because bytes 1 to 3 are copied below.
    for (const NalUnit &unit : splitAnnexB(annexB, size)) {
        const int type = unit.size > 0 ? unit.data[0] & 0x1F : -1;
        if (type == kNalSps && !sps.data && unit.size >= 4)
            sps = unit;
        else if (type == kNalPps && !pps.data && unit.size >= 1)
            pps = unit;
    }
    if (!sps.data || !pps.data)
        return {};
    QByteArray record;
    record.append(char(1)); // configuration version
    record.append(char(sps.data[1])); // profile
    record.append(char(sps.data[2])); // profile compatibility
    record.append(char(sps.data[3])); // level
    record.append(char(0xFF)); // 4-byte NAL lengths
    record.append(char(0xE1)); // one SPS
    appendBE(record, quint32(sps.size), 2);
    record.append(reinterpret_cast<const char *>(sps.data), sps.size);
    record.append(char(1)); // one PPS
    appendBE(record, quint32(pps.size), 2);
    record.append(reinterpret_cast<const char *>(pps.data), pps.size);
    return record;
}

bool toLengthPrefixed(AVPacket *packet)
{
    if (!packet || packet->size <= 0)
        return false;
    QByteArray out;
    out.reserve(packet->size + 16);
    for (const NalUnit &unit : splitAnnexB(packet->data, packet->size)) {
        if (unit.size <= 0 || (unit.data[0] & 0x1F) == kNalSei)
            continue;
        appendBE(out, quint32(unit.size), 4);
        out.append(reinterpret_cast<const char *>(unit.data), unit.size);
    }
    // The units point into the packet's data, which this call may move, so everything is gathered
    // in out first.
    if (out.isEmpty() || av_packet_make_writable(packet) < 0)
        return false;
    // A 10-byte unit behind a 3-byte start code takes 13 bytes before and 14 after, so the packet
    // may have to grow.
    if (out.size() > packet->size && av_grow_packet(packet, out.size() - packet->size) < 0)
        return false;
    if (out.size() < packet->size)
        av_shrink_packet(packet, out.size());
    memcpy(packet->data, out.constData(), std::size_t(out.size()));
    return true;
}

} // namespace FFmpeg
