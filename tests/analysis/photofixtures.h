#pragma once

// Radiometric photos of every family with known content, written by the system's own writers.

#include "records/saveimgjson.h"

#include <QByteArray>
#include <QList>
#include <QPolygonF>
#include <QRect>
#include <QString>

namespace PhotoFixtures {

constexpr qint64 kSaveDateMs = 1709633472000LL; // 2024-03-05 10:11:12 UTC

QString base64(const QByteArray &bytes);

// A family B or C document: raw counts 8000 with a hot pixel (10, 10) of 12000, a gray picture of
// 200, the given palette and isotherm; a visible picture when withVisible.
SaveImgJson familyBCDocument(int devType, int chooseColor, int isothermMode, bool withVisible);
// familyBCDocument of palette 3 with a visible picture whose raw frame holds hotCounts in hotArea
// and 8000 elsewhere.
SaveImgJson hotAreaDocument(int devType, const QRect &hotArea, quint16 hotCounts = 12000);
// A tool record list of the given tools in the layout of devType ("analyzeData").
void setTools(SaveImgJson &json, const QList<TempToolSaveInfo> &tools, int devType);

bool writeFamilyBC(const QString &path, const SaveImgJson &json, int devType);
// A family S photo: the camera block with temperatures 20 and a hot pixel (5, 7) of 40, picture
// gray 100, palette code, emissivity and, when document is not empty, the document before it.
QByteArray familySBytes(int paletteCode, float emissivity, const QByteArray &document);
// A family A document for a frame of width × height.
QJsonObject familyADocument(int width, int height);

} // namespace PhotoFixtures
