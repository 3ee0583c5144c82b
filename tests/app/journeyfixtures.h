#pragma once

// Files of the journeys, written by the system's own writers: a radiometric recording as the live
// page leaves it (an MP4 encoded like the recorder's, the raw frames and one record per frame beside
// it) converted into its recording file by the system's conversion.

#include <QByteArray>
#include <QJsonObject>
#include <QString>
#include <QVector>

namespace JourneyFixtures {

struct Recording {
    int devType = 4;
    // The MP4: frames at the rate, a key frame every gopSize frames, as the recorder encodes it.
    int videoFrames = 50;
    int videoRate = 10;
    int gopSize = 10;
    // One raw frame (16-bit little-endian counts) and one record per sampled frame.
    QVector<QByteArray> rawFrames;
    QVector<QJsonObject> records;
};

// "<folder>/<name>.ktr" made from recording; empty when encoding or converting failed.
QString convertedRecording(const QString &folder, const QString &name, const Recording &recording);

} // namespace JourneyFixtures
