#pragma once

// Radiometric recordings for the loader and saver tests, made with the file model's own writers
// and records and an MP4 from the ffmpeg command line.

#include <QByteArray>
#include <QJsonObject>
#include <QString>
#include <QVector>

namespace KtrFixtures {

constexpr int kFamilyB = 5; // 400 x 300
constexpr int kFamilyC = 14; // 400 x 300
constexpr int kFamilyA = 16; // no registry row: opened with the sensor size below
constexpr int kWidth = 400;
constexpr int kHeight = 300;

// An H.264 MP4 of the sensor size with the given frame count, written once into folder.
QByteArray sensorMp4(const QString &folder, int frames = 4);
// The same with a single key frame, at its start.
QByteArray oneKeyFrameSensorMp4(const QString &folder, int frames);

// A family B frame record with the fixtures' calibration; stamp -1 leaves "saveTimeStamp" out.
QJsonObject familyBRecord(qint64 stamp, int lensType = 1, int tempMode = 0);

// Raw frame i of frameCount: all 8000 + 10 i, with a hot pixel of 9000 + i at (7, 5).
QByteArray rawFrames(int frameCount);

// A raw-first family B container; an empty document writes the length 0.
QByteArray rawFirstRecording(const QByteArray &mp4, const QByteArray &raw, const QVector<QByteArray> &records,
                             const QByteArray &document, int devType = kFamilyB);

// The closing document of a family B recording.
QByteArray familyBDocument(qint64 saveDateMs, const QString &qrCode, const QString &serialNumber);

// A family C recording: the MP4, then a SaveImgJson whose first temperature block has the
// focal-plane temperature fpaTimes100, then its length and tag.
QByteArray familyCRecording(const QByteArray &mp4, quint16 fpaTimes100, qint64 saveDateSeconds);

// A family A recording of two frames: time stamps 111 and 222, the last record with image mode 3,
// isotherm mode 4 on palette 2 (flipped, bounds 40 and 20), transmittance 0.5, emissivity 0.8
// and a quarter turn.
QByteArray familyARecording(const QByteArray &mp4);

QVector<QByteArray> compactRecords(const QVector<QJsonObject> &records);

// A video-first family B recording of three frames with a closing document, on mp4 (sensorMp4).
QByteArray videoFirstFamilyB(const QByteArray &mp4);

// A recording of type 4 (640 x 512) whose video holds 64 x 48 pictures: it gives no picture to
// show. Its MP4 is written once into folder; empty when it cannot be encoded.
QByteArray unfittingPictureRecording(const QString &folder);

} // namespace KtrFixtures
