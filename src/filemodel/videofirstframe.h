#pragma once

// First-frame decoding of MP4 files with FFmpeg, for the thumbnails and for the analysis engine
// (the first infrared and visible frames of a recording's video). Runs on the caller's thread;
// every FFmpeg object made is freed on every path.
//
// Only local files are opened, through FFmpeg::openLocalMedia (demuxer forced by the path's kind,
// the file protocol alone): a path that names no existing regular file of a known kind (a URL, a
// device, a folder) is rejected before FFmpeg sees it. Frames are converted from their real pixel format (libyuv for
// YUV 4:2:0, libswscale for every other format), and the decoder is drained at the end of the input so a file shorter
// than the decoder's delay still gives its frame.

#include <QByteArray>
#include <QImage>
#include <QString>

#include <optional>

struct AVCodecContext;
struct AVFormatContext;

struct VideoFirstFrame {
    QByteArray irBytes; // 8-bit luma plane of the infrared stream, width x height
    QImage visible; // RGB888 visible frame; null when the file has one video stream
};

// The first frame of the first video stream as RGB888 (null when none decodes); sets the
// duration in whole seconds once the decoder opens.
QImage videoFirstFrameImage(const QString &path, qint64 &durationSeconds);
// The luma plane of the first frame of the first video stream (width x height bytes, zeros when
// no frame decodes); absent when the file or its decoder does not open.
std::optional<QByteArray> videoFirstFrameBytes(const QString &path);
// Infrared stream: the smallest video stream; visible stream: the highest other index. mode 0
// converts the visible frame directly, mode 1 through an I420 buffer and i420ToImage.
std::optional<VideoFirstFrame> getVideoFirstFrameData(const QString &path, int mode);
// Frees the codec contexts (either may be null) and closes the input (may be null).
void closeVideoDecoder(AVCodecContext *first, AVCodecContext *second, AVFormatContext *input);
