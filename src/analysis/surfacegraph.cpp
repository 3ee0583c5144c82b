/*
 * Shows a temperature frame as a coloured 3D surface. The constructor sets up the axes and an
 * empty series; fillSurface then builds a new series and swaps it in only once its data was
 * accepted, so a frame that is too short leaves the old surface in place. The colours come from a
 * built-in or passed gradient, mirrored on request.
 */
#include "analysis/surfacegraph.h"

#include "analysis/analysislog.h"
#include "analysis/topographicseries.h"
#include "base/units.h"

#include <QtDataVisualization/Q3DSurface>
#include <QtDataVisualization/QValue3DAxis>

#include <initializer_list>

using namespace QtDataVisualization;

namespace {

constexpr int kThemeFontPointSize = 50;

// Spreads the colours evenly from 0 to 1, so nine colours sit 0.125 apart. At least two are
// needed, since a single one would make the position 0 / 0. QColor::fromRgb ignores the alpha
// byte, so the values can leave it at zero.
QLinearGradient evenGradient(std::initializer_list<QRgb> colours)
{
    QLinearGradient gradient;
    const int last = int(colours.size()) - 1;
    int i = 0;
    for (QRgb colour : colours)
        gradient.setColorAt(double(i++) / last, QColor::fromRgb(colour));
    return gradient;
}

QLinearGradient builtInGradient(int paletteId)
{
    switch (paletteId) {
    case 0:
        return evenGradient(
            { 0x000000, 0x1E1E1E, 0x3E3E3E, 0x5E5E5E, 0x7E7E7E, 0x9E9E9E, 0xBEBEBE, 0xDEDEDE, 0xFEFEFE });
    case 1:
        return evenGradient(
            { 0xFEFEFE, 0xDFDFDF, 0xBFBFBF, 0x9F9F9F, 0x7F7F7F, 0x5F5F5F, 0x3F3F3F, 0x1F1F1F, 0x000000 });
    case 2:
        return evenGradient(
            { 0x413D3B, 0x2B2B2B, 0x575757, 0x838383, 0xAFAFAF, 0xDBDBDB, 0xFCC6C6, 0xF01010, 0xF01010 });
    case 3:
        return evenGradient(
            { 0x0F0F0F, 0x380F87, 0x860D96, 0xB91983, 0xD34821, 0xE2720C, 0xE7A60C, 0xE8D22E, 0xE8EADF });
    case 4:
        return evenGradient({ 0x000431, 0x001058, 0x002581, 0x0042A9, 0x005DB0, 0x007AA9, 0x008878, 0x018F0F, 0xB1B504,
                              0xE2930C, 0xFC5D17, 0xF32C22, 0xEE3940, 0xEA565C, 0xED8B7F, 0xEFBAA9, 0xF1DED3 });
    case 5:
        return evenGradient({ 0x050005, 0x320035, 0x730775, 0xCD2BAF, 0xB93ECE, 0x633CBB, 0x1469CA, 0x01B3C6, 0x00B6A7,
                              0x2C783C, 0x587838, 0xE6C514, 0xCA4001, 0x990B14, 0xD0655A, 0xF0B7B0, 0xFFFDFD });
    // surfaceGradient lets in only ids 0 to 6, so this case is palette 6.
    default:
        return evenGradient({ 0x00060F, 0x0D2354, 0x284891, 0x28669C, 0x20749E, 0x0E6693, 0x47209A, 0xAB4E5B, 0xC43632,
                              0xDE0308, 0xF13022, 0xFE5A36, 0xF97425, 0xF7A33B, 0xF8D374, 0xF8EEA8, 0xF7F8DA });
    }
}

QString itemLabelFormat(int unit)
{
    return QStringLiteral("(@xLabel, @zLabel): @yLabel") + tempUnitSymbol(unit);
}

} // namespace

// An id from 0 to 6 wins over the passed gradient, which counts only for other ids. The flip comes
// last and so applies to either kind.
QLinearGradient surfaceGradient(int paletteId, const QLinearGradient &passed, GradientFlip flip)
{
    QLinearGradient gradient;
    if (paletteId >= 0 && paletteId <= 6)
        gradient = builtInGradient(paletteId);
    else if (passed.stops().isEmpty())
        gradient = evenGradient({ 0x000000, 0xFFFFFF });
    else
        gradient = passed;
    // A stop at p moves to 1 - p. Walking the stops backwards keeps the new positions ascending,
    // as setStops requires: 0, 0.25, 1 become 0, 0.75, 1.
    if (flip == GradientFlip::Mirror) {
        QGradientStops mirrored;
        const QGradientStops stops = gradient.stops();
        for (auto stop = stops.crbegin(); stop != stops.crend(); ++stop)
            mirrored << QGradientStop(1.0 - stop->first, stop->second);
        gradient.setStops(mirrored);
    }
    return gradient;
}

SurfaceGraph::SurfaceGraph(Q3DSurface *surface)
    : m_surface(surface)
{
    m_surface->setAxisX(new QValue3DAxis);
    m_surface->setAxisY(new QValue3DAxis);
    m_surface->setAxisZ(new QValue3DAxis);
    // The empty series gives fillSurface something to remove, so the first fill runs like later
    // ones. The surface takes ownership of the axes and of each added series.
    m_series = new TopographicSeries;
    m_series->setItemLabelFormat(QString());
    m_surface->addSeries(m_series);
    m_surface->axisX()->setLabelFormat(QStringLiteral("%i"));
    m_surface->axisZ()->setLabelFormat(QStringLiteral("%i"));
    for (QValue3DAxis *axis : { m_surface->axisX(), m_surface->axisY(), m_surface->axisZ() })
        axis->setAutoAdjustRange(true);
    m_surface->axisX()->setReversed(true);
    QFont font = m_surface->activeTheme()->font();
    font.setPointSize(kThemeFontPointSize);
    m_surface->activeTheme()->setFont(font);
}

bool SurfaceGraph::fillSurface(const QVector<float> &temperatures, int width, int height, int paletteId, int unit,
                               bool flipped, const QLinearGradient &gradient)
{
    auto *series = new TopographicSeries;
    series->setItemLabelFormat(itemLabelFormat(unit));
    if (!series->setTopographyData(temperatures, width, height, unit)) {
        qCWarning(lcAnalysis) << "surface frame too short:" << temperatures.size() << "values for" << width << "x"
                              << height;
        // The surface owns a series only after addSeries, so a rejected one must be deleted here.
        delete series;
        return false;
    }
    // Removing the old series does not delete it, so that is done separately, once control is back
    // in the event loop.
    m_surface->removeSeries(m_series);
    m_series->deleteLater();
    m_series = series;
    m_surface->addSeries(m_series);
    const QLinearGradient colours
        = surfaceGradient(paletteId, gradient, flipped ? GradientFlip::Mirror : GradientFlip::Keep);
    // The old series is already out of the list, so the first entry is the one just added.
    m_surface->seriesList().constFirst()->setBaseGradient(colours);
    // Each point is coloured by its height within the Y axis range; with a uniform colour style
    // the gradient would have no effect.
    m_surface->seriesList().constFirst()->setColorStyle(Q3DTheme::ColorStyleRangeGradient);
    return true;
}
