#pragma once

// Fixtures of the container tests, made here with the system's own writers and FFmpeg's encoder.

#include <QByteArray>
#include <QImage>
#include <QJsonObject>
#include <QString>
#include <QVector>

#include "records/savetempadjustparam.h"

namespace Fixtures {

// Hand-made MP4 boxes: "ftyp", then "moov" holding an optional leading child and "mvhd" of
// the given version with the time scale and duration.
QByteArray box(const char *type, const QByteArray &payload);
QByteArray mvhdBox(int version, quint32 timeScale, quint64 duration);
QByteArray syntheticMp4(quint32 timeScale, quint64 duration, int version = 0);

// An H.264 MP4 from the ffmpeg command-line encoder (test source picture), optionally with an AAC
// sound track (a 440 Hz sine), or an ADTS AAC file; empty path on failure.
enum class EncodeContainer { Mp4, Adts };
struct EncodeOptions {
    int width = 64;
    int height = 48;
    int frames = 30; // 0: no video stream
    int rate = 30;
    QString pixelFormat = QStringLiteral("yuv420p");
    // "medium" uses B-frames, so the decoder holds frames back until it is drained.
    QString preset = QStringLiteral("ultrafast");
    // Frames between key frames when positive (the encoder's default otherwise).
    int keyframeInterval = 0;
    // A second video stream of this size when not empty.
    int secondWidth = 0;
    int secondHeight = 0;
    // An AAC sound track at this sample rate when positive, as long as the video (or audioSeconds
    // without video).
    int audioRate = 0;
    int audioChannels = 2;
    double audioSeconds = 1.0;
    EncodeContainer container = EncodeContainer::Mp4; // Adts writes the sound track alone
};
QString encodeMp4(const QString &path, const EncodeOptions &options);

QImage testPicture(int width, int height);
QByteArray jpeg(const QImage &image);
QByteArray compact(const QJsonObject &object);

// Raw little-endian 16-bit frames of width x height, all value, with an optional hot pixel.
QByteArray rawFrame(int width, int height, quint16 value, int hotX = -1, int hotY = -1, quint16 hot = 0);

// Side files of a family B or A recording next to mp4Path: ".temp" with frameCount frames,
// ".config" with one record per frame; returns the record lengths.
QVector<qint32> writeSideFiles(const QString &mp4Path, int devType, int frameCount, int width, int height);

// A video-first family B recording (no writer of the system makes one).
QByteArray videoFirstRecording(const QByteArray &mp4, const QByteArray &preview, const QByteArray &raw,
                               const QVector<QByteArray> &records, const QByteArray &document, int devType);

// A family B/C calibration whose conversions give finite temperatures.
SaveTempAdjustParam calibrationRecord();

bool writeFile(const QString &path, const QByteArray &bytes);
QByteArray readFile(const QString &path);

} // namespace Fixtures
