/*
 * Supplies the chart curve colours: 19 fixed ones followed by 20 computed at even hue steps. The
 * list is built on the first call and shared read-only from then on.
 */
#include "base/chartcolors.h"

namespace {

constexpr int kSpreadSaturation = 100;
constexpr int kSpreadLightness = 100;
constexpr int kSpreadCount = 20;

QVector<QColor> buildChartColors()
{
    QVector<QColor> colors { { 218, 33, 25 }, { 0, 120, 255 },   { 46, 167, 163 },  { 255, 214, 0 },
                             { 219, 0, 255 }, { 255, 0, 122 },   { 0, 240, 255 },   { 255, 122, 0 },
                             { 158, 255, 0 }, { 146, 255, 170 }, { 182, 251, 255 }, { 255, 105, 180 },
                             { 36, 0, 255 },  { 255, 77, 77 },   { 105, 210, 255 }, { 106, 82, 255 },
                             { 82, 255, 0 },  { 150, 255, 255 }, { 232, 141, 255 } };
    colors += hslSpreadColors(kSpreadCount);
    return colors;
}

} // namespace

const QVector<QColor> &chartColorList()
{
    // The language runs this initialisation once even when several threads arrive together.
    static const QVector<QColor> colors = buildChartColors();
    return colors;
}

QColor chartColorAt(const QVector<QColor> &colors, int position)
{
    if (colors.isEmpty())
        return QColor();
    // Positions wrap around: with 39 colours, position 41 gives index 2. A negative position would
    // give a negative index.
    return colors.at(position % colors.size());
}

QVector<QColor> hslSpreadColors(int count)
{
    QVector<QColor> colors;
    if (count <= 0)
        return colors;
    colors.reserve(count);
    // Integer division: 20 colours are 18 degrees apart and end at 342, while 7 are 51 apart and
    // end at 306. The check above also keeps a zero count from dividing.
    const int hueStep = 360 / count;
    for (int i = 0; i < count; ++i)
        colors.append(QColor::fromHsl((i * hueStep) % 360, kSpreadSaturation, kSpreadLightness));
    return colors;
}
