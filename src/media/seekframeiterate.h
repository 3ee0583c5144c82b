#pragma once

// Reads a radiometric recording once from start to end, without playing it, and hands out its
// temperature packets in order, each with the time of the infrared frame it belongs to: a packet
// goes with the first decoded frame whose pts reaches the packet's pts, at most one packet per
// frame, whether the frame came out of the decoder before or after the packet was read (the
// recorder writes a block up to N frame packets late). Only the infrared stream (the last video stream of width x
// height = block size / 2) is decoded, on the caller's thread; every frame a packet yields is taken and the decoder is
// drained at the end of the file. One thread only; no signals.

#include "filemodel/ffmpegsupport.h"

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QVector>

#include <cstdint>
#include <deque>

class SeekFrameIterate final : public QObject {
    Q_OBJECT
public:
    // tempBlockSize: bytes of one frame's 16-bit temperature data (2 x width x height).
    SeekFrameIterate(const QString &path, int64_t tempBlockSize, QObject *parent = nullptr);
    ~SeekFrameIterate() override;

    // True with the next whole temperature packet (length-prefixed form: BE length, 06 05, n,
    // payload, 0x80) and its frame time in seconds; false once the file is exhausted, with packet
    // empty. Frames without a timestamp are never paired.
    bool nextTempPacket(QByteArray &packet, double &time);

    bool isOpen() const { return m_opened; }
    int infraredStreamIndex() const { return m_irStreamIndex; }
    // Malformed temperature packets, dropped without decoding them.
    int brokenPackets() const { return m_brokenPackets; }

private:
    struct Pending {
        QByteArray packet;
        int64_t pts = 0;
    };
    struct Paired {
        QByteArray packet;
        double time = 0.0;
    };

    bool openVideo(const QString &path);
    // Sends the packet (null drains) and pairs every frame that comes out.
    void decode(const AVPacket *packet);
    // Pairs the oldest waiting packets with the oldest waiting frames.
    void match();

    int64_t m_tempBlockSize = 0;
    std::deque<Pending> m_pending;
    std::deque<int64_t> m_framePts; // decoded frames not yet paired, oldest first
    std::deque<Paired> m_paired;
    FFmpeg::FormatPtr m_format;
    FFmpeg::CodecPtr m_codec;
    FFmpeg::PacketPtr m_packet;
    FFmpeg::FramePtr m_frame;
    QVector<int> m_videoStreamIndices;
    int m_irStreamIndex = -1;
    bool m_opened = false;
    bool m_drained = false;
    int m_brokenPackets = 0;
};
