#pragma once

// Shared FFmpeg plumbing for the first-frame decoding, the players and the stream player:
// owning pointers for the FFmpeg objects, the opening of local media files and the conversion of
// decoded pictures to RGB888. Every function runs on its caller's thread; the objects it returns
// belong to that caller.
//
// Only local files open: the path must name an existing regular file, its kind (by suffix) picks
// the demuxer, which is forced, and the "file" protocol is the only one FFmpeg may use. Any other
// path (URLs, devices, folders, unknown kinds) is refused before FFmpeg sees it.

#include <QImage>
#include <QString>

#include <memory>

extern "C" {
#include <libavutil/pixfmt.h>
}

struct AVCodecContext;
struct AVFormatContext;
struct AVFrame;
struct AVPacket;
struct SwsContext;

namespace FFmpeg {

struct FormatCloser {
    void operator()(AVFormatContext *context) const;
};
struct CodecFreer {
    void operator()(AVCodecContext *context) const;
};
struct FrameFreer {
    void operator()(AVFrame *frame) const;
};
struct PacketFreer {
    void operator()(AVPacket *packet) const;
};
using FormatPtr = std::unique_ptr<AVFormatContext, FormatCloser>;
using CodecPtr = std::unique_ptr<AVCodecContext, CodecFreer>;
using FramePtr = std::unique_ptr<AVFrame, FrameFreer>;
using PacketPtr = std::unique_ptr<AVPacket, PacketFreer>;

// The demuxer a path opens with: ".mp4", ".ktr" and the playable copies (".ktrtemp") are MP4,
// ".aac" is ADTS AAC (suffixes compared without case); anything else is Unsupported.
enum class MediaKind { Unsupported, Mp4, Aac };
MediaKind mediaKindOf(const QString &path);

// The opened input with its stream information read; null when the path is refused or FFmpeg
// cannot open or probe it.
FormatPtr openLocalMedia(const QString &path);

// A decoder for the stream, its packet time base set to the stream's; null on failure with
// *error (when given) set to AVERROR(ENOMEM), AVERROR(EINVAL) for an unknown codec, or the
// failing FFmpeg call's code.
CodecPtr openDecoder(const AVFormatContext *input, int stream, int *error = nullptr);

// Planar YUV 4:2:0 in 8 bits (limited or full range), the layout libyuv converts directly.
bool isI420(int format);

// Picture conversion with a libswscale context kept between calls of the same geometry, for
// formats libyuv does not take. Not thread-safe: one converter per thread.
class FrameConverter final {
public:
    FrameConverter() = default;
    ~FrameConverter();
    FrameConverter(const FrameConverter &) = delete;
    FrameConverter &operator=(const FrameConverter &) = delete;

    // The frame as an RGB888 image (R, G, B byte order, BT.601): libyuv for 4:2:0 and NV12,
    // libswscale for every other format. Null when the frame cannot be converted. The picture
    // buffer of an earlier result is reused once every copy of that image has been released.
    QImage toRgb888(const AVFrame *frame);
    // The whole frame converted by libswscale into planes of format at the frame's size.
    bool convert(const AVFrame *frame, AVPixelFormat format, uint8_t *const planes[4], const int strides[4]);

private:
    static constexpr int ReusedImages = 4;
    QImage &rgbImage(int width, int height);

    SwsContext *m_context = nullptr;
    QImage m_images[ReusedImages];
    int m_nextImage = 0;
};

} // namespace FFmpeg
