#pragma once

// Photos and data sources for the report tests, made with the system's own container writers, the
// calibration record of the container tests and the engine blocks of the temperature tests.
//
// Every saved photo (families B and C) carries one tool of every kind (a point stored with index -1
// beside a point stored with index 1, a line, a rectangle, a circle, a free outline), a shield, a
// doodle, a comparison pair, a smart-meter reading, a remark and a visible picture. The raw frame
// is flat with one hot pixel and a hotter pixel on the shield's bottom-right corner.

#include "base/colorpaletteunit.h"

#include <QByteArray>
#include <QJsonObject>
#include <QList>
#include <QPoint>
#include <QPolygonF>
#include <QRectF>
#include <QSize>
#include <QString>

class PdfDataSource;

namespace ReportFixtures {

constexpr qint64 kSaveDateMs = 1709633472000; // 2024-03-05 10:11:12 UTC
const QString kRemark = QStringLiteral("pipe joint, north wall");
const QString kDiffPair = QStringLiteral("R1\u25b3C1");

struct SavedPhotoOptions {
    int devType = 4;
    int paletteId = 3; // stored as the family's palette index
    int isothermMode = 0;
    int imageMode = 0; // as stored: 0 and 1 thermal, 2 fusion, 3 Vexo, 4 PiP
    bool superResolution = false;
    float humidity = 55.0f;
    float distance = 2.0f;
    QList<ColorPaletteUnit> customPalettes;
    QList<QRectF> extraShields;
    int extraRectangles = 0; // rectangles R2, R3, ... in a row below the other tools
    // Replace the base64 payloads when not null (an empty, non-null array stores an empty text).
    QByteArray tempData;
    QByteArray grayData;
    QByteArray visibleData;
};

// Geometry of the saved photos of a sensor size.
QPoint hotPixel(const QSize &sensor); // the unshielded maximum
QRectF shieldRect(); // (10, 10) 20 x 10; its corner (30, 20) is hotter still
QPoint shieldCornerPixel();
QPoint storedPointPixel(const QSize &sensor); // the point stored with index 1
// The raw frame a saved photo stores behind its 2-byte header: counts 3000, 20000 on the hot
// pixel, 26000 on the shield corner.
QByteArray savedRawFrame(const QSize &sensor);

// The document of a family B or C photo, and the photo written with writeRadiometricPhoto; empty
// path on failure.
QJsonObject savedPhotoDocument(const SavedPhotoOptions &options);
QString writeSavedPhoto(const QString &path, const SavedPhotoOptions &options);

// Default palette with stops from blue to red, standing for palette id.
ColorPaletteUnit customPalette(int paletteId);

// A family A document for a sensor of the given size: the engine block of the temperature tests,
// a raw frame with a hot pixel at hotPixel(sensor), a gray picture, tools, a shield and a JPEG.
QJsonObject familyADocument(const QSize &sensor, int paletteId = 3);

struct CameraBlockOptions {
    bool withDocument = false;
    int paletteCode = 2;
    float emissivity = 0.87f;
    qint64 captureMs = kSaveDateMs;
    QPoint hot { 60, 30 }; // sensor pixel of the maximum (90 x 120 sensor)
    QRectF shieldDisplay; // a shield in display coordinates when valid (document only)
    QPolygonF pointDisplay; // a point tool in display coordinates when not empty (document only)
    bool nanPoints = false; // adds a rectangle tool with non-finite corners (document only)
};

// A type 19 photo: picture, optional document and the camera block; truncateTo cuts the file.
QString writeFamilySPhoto(const QString &path, const CameraBlockOptions &options, qint64 truncateTo = -1);

// A hand-filled source: type 4, units as given, three tools with sampled points, two pairs.
PdfDataSource handFilledSource(int tempUnit, int distanceUnit);

} // namespace ReportFixtures
