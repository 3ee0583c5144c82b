/*
 * Converts a Celsius frame into surface points and hands them to the series' data proxy.
 * Conversion comes first and the proxy is touched only when it succeeds, so a rejected frame
 * leaves the old surface standing.
 */
#include "analysis/topographicseries.h"

#include "base/units.h"

using namespace QtDataVisualization;

QSurfaceDataArray *newTopographyDataArray(const QVector<float> &temperatures, int width, int height, int unit)
{
    // Multiplies in 64 bits: 50000 x 50000 would overflow an int and could pass the check.
    if (width <= 0 || height <= 0 || qint64(width) * height > temperatures.size())
        return nullptr;
    auto *array = new QSurfaceDataArray;
    array->reserve(height);
    const float *value = temperatures.constData();
    for (int r = 0; r < height; ++r) {
        auto *row = new QSurfaceDataRow(width);
        QSurfaceDataItem *item = row->data();
        const float z = float(r + 1);
        for (int c = 0; c < width; ++c, ++value)
            item[c].setPosition(QVector3D(float(c + 1), float(celsiusToTempUnit(*value, unit)), z));
        array->append(row);
    }
    return array;
}

TopographicSeries::TopographicSeries()
{
    setDrawMode(QSurface3DSeries::DrawSurface);
    setFlatShadingEnabled(true);
    setBaseColor(Qt::black);
}

bool TopographicSeries::setTopographyData(const QVector<float> &temperatures, int width, int height, int unit)
{
    QSurfaceDataArray *array = newTopographyDataArray(temperatures, width, height, unit);
    if (!array)
        return false;
    // The proxy takes ownership of the array and its rows and frees the previous ones.
    dataProxy()->resetArray(array);
    return true;
}
