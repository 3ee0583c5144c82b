#pragma once

// The emulator's video source: synthetic frames (a moving luma ramp over grey chroma) encoded by
// libavcodec with libx264 or libx265 at zero latency, handed out as the NAL units of each access
// unit without start codes. A key frame every keyFrameInterval frames carries the parameter sets.

#include <QByteArray>
#include <QVector>

struct AVCodecContext;
struct AVFrame;
struct AVPacket;

class H26xEncoder final {
public:
    H26xEncoder() = default;
    ~H26xEncoder();
    H26xEncoder(const H26xEncoder &) = delete;
    H26xEncoder &operator=(const H26xEncoder &) = delete;

    bool open(bool h265, int width, int height, int fps, int keyFrameInterval = 10);
    // The NAL units of the next frame; empty when the encoder failed.
    QVector<QByteArray> encodeNext();

    // The NAL units of an Annex B byte stream, start codes removed.
    static QVector<QByteArray> splitAnnexB(const uint8_t *data, int size);

private:
    AVCodecContext *m_context = nullptr;
    AVFrame *m_frame = nullptr;
    AVPacket *m_packet = nullptr;
    int m_index = 0;
};
