#pragma once

// Radiometric recordings for the player and reader tests: written by the system's recorder, or
// through the MP4 muxer's own start-code conversion, with a deterministic temperature payload per
// frame so that a test can tell which frame a block came from.

#include <QByteArray>
#include <QMap>
#include <QSize>
#include <QString>
#include <QVector>

namespace RadiometricFixtures {

// The payload of frame k: identifier zeros, the focal plane (25.61 °C for every third frame, so
// its low byte is 0x01), and a Y16 ramp from k that crosses 255 -> 256.
QByteArray payload(int k, int width, int height);
float fpaOf(int k);
// The block (payload without the identifier) and its 16-bit pixels.
QByteArray block(int k, int width, int height);
QByteArray pixels(int k, int width, int height);

struct Recording {
    QString path;
    QSize infrared { 64, 48 };
    QSize visible; // a second video stream when valid
    int frames = 30;
    int fps = 25;
    int interval = 1;
    bool noisyVisible = false; // visible key frames far larger than the infrared pixel count
};

// Writes the recording with VideoRecord in its in-band mode; false on failure.
bool writeSeiRecording(const Recording &recording);

// Ways a temperature packet of a recording can be malformed.
enum class Damage {
    OtherLength, // n two bytes short of the frame's
    NoStopByte, // 0x81 in place of 0x80
    Truncated, // the first half of the packet
    TooShort, // a whole packet around a 20-byte payload
};

// An H.264 MP4 whose temperature packets went through the muxer's start-code conversion (so
// that 00 00 01 sequences of the payload split them). One packet before each frame k >= 1; when
// duplicateAt is positive the packet of frame duplicateAt + 1 follows that of duplicateAt at once
// (two packets in a row, which the recorder never writes). The packets of the frames in damaged
// are written malformed as given.
bool writeStartCodeRecording(const QString &path, QSize size, int frames, int fps, int duplicateAt = 0,
                             const QMap<int, Damage> &damaged = {});

// The same recording with a single key frame, at its start, and one temperature packet per frame
// from frame 1 on.
bool writeOneKeyFrameRecording(const QString &path, QSize size, int frames, int fps);

// Runs ffmpeg with the arguments; true on exit code 0.
bool runFfmpeg(const QStringList &arguments);

} // namespace RadiometricFixtures
