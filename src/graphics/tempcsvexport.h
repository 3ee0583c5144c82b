#pragma once

// CSV export of tool temperatures: rows and grids of temperatures written as text, one value per
// "%.2f," field in the chosen unit ("nan" for a missing value), lines ended by LF, no header, and
// the file written whole. Pure functions; any thread.

#include "base/temptooltypes.h"
#include "graphics/toolgeometry.h"

#include <QRectF>
#include <QSize>
#include <QString>
#include <QTransform>
#include <QVector>

#include <functional>

class QIODevice;

namespace tempcsvexport {

// One line of the values (°C), converted to the unit. False when the device refuses the text.
bool writeRow(QIODevice &device, const float *values, int count, int unit);
// The width × height grid (row by row, °C) in the orientation of the transform: the written size is
// the rectangle (0, 0, width, height) mapped by it, the values taken row by row in that size. False
// when values holds fewer cells or the device refuses the text.
bool writeGrid(QIODevice &device, const QVector<float> &values, int width, int height, const QTransform &orientation,
               int unit);

// A grid rearranged through the orientation transform into dest (resized); returns dest's size.
QSize orientGrid(const QVector<float> &values, int width, int height, const QTransform &orientation,
                 QVector<float> &dest);

// The samples of an area tool as a grid: one row plus one for every change of y along the list,
// the columns the sample count divided by the rows; samples beyond columns × rows are dropped.
struct AreaGrid {
    QVector<float> values;
    int columns = 0;
    int rows = 0;
};
AreaGrid areaGrid(const QVector<STempDataStruct> &samples);

// Sets every cell (x, y) whose scene position (x × sx, y × sy) lies in a shield rectangle, edges
// included, to a quiet NaN.
void blankShields(QVector<float> &frame, int width, int height, const QVector<QRectF> &shields,
                  const SceneScale &scale);

// Writes the file through a temporary file renamed over it on success; a failed open, write or
// commit leaves any old file as it was and gives false.
bool saveWhole(const QString &path, const std::function<bool(QIODevice &)> &write);

} // namespace tempcsvexport
