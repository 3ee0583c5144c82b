#pragma once

// Photos of the multi-image statistics tests, written by the system's own container writers.

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QRectF>
#include <QString>

namespace MImgFixtures {

constexpr qint64 kBaseMs = 1709633472000LL; // 2024-03-05 10:11:12 UTC

struct Tool {
    int kind = 0;
    int index = -1;
    double maximum = 30.0;
    double minimum = 20.0;
    double average = 25.0;
};

struct PhotoOptions {
    int devType = 4;
    qint64 saveDateMs = kBaseMs;
    QList<Tool> tools;
    QList<QRectF> shields;
    // The decoded tempData when not null; by default 2 header bytes and a flat frame of counts 3000
    // with counts 20000 on hotPixel.
    QByteArray tempData;
    // The tempData text itself when not null (tempData is then not used).
    QString tempText;
};

// The unshielded hot pixel of the default raw frame.
constexpr int kHotX = 639;
constexpr int kHotY = 511;

// A family B or C photo; false when it was not written.
bool writeSavedPhoto(const QString &path, const PhotoOptions &options);
// A default family B photo taken offsetMs after kBaseMs with the tools; its path, or an empty text
// when it was not written.
QString savedPhotoAt(const QString &path, qint64 offsetMs, const QList<Tool> &tools = {});
// A family A photo (document written with the tag of devType).
bool writeAnalysisPhoto(const QString &path, int devType, const QString &photoTime, double maximum, double minimum,
                        double centre, const QList<Tool> &tools);
// A family S (type 19) photo without a document; its camera block holds the values given.
QByteArray cameraBlockPhoto(float maximum, float minimum, float centre, qint64 captureMs);
bool writeBytes(const QString &path, const QByteArray &bytes);

} // namespace MImgFixtures
