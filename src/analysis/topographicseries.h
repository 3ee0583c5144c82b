#pragma once

#include <QVector>
#include <QtDataVisualization/QSurface3DSeries>
#include <QtDataVisualization/QSurfaceDataProxy>

// The data array of a temperature frame given row by row (width x height floats, Celsius): one row per
// image row, one item per pixel at x = column + 1, z = row + 1 and y = the temperature in the unit. Null
// when the frame holds fewer than width x height values or a size is not positive. The caller owns it.
QtDataVisualization::QSurfaceDataArray *newTopographyDataArray(const QVector<float> &temperatures, int width,
                                                               int height, int unit);

// The surface series of the temperature dialog: surface only, flat shading, black base colour.
// GUI thread only.
class TopographicSeries final : public QtDataVisualization::QSurface3DSeries {
    Q_OBJECT
public:
    TopographicSeries();

    // Replaces the whole data; false (data unchanged) for a frame shorter than width x height.
    bool setTopographyData(const QVector<float> &temperatures, int width, int height, int unit);
};
