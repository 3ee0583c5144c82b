#pragma once

#include <QLinearGradient>
#include <QObject>
#include <QVector>

namespace QtDataVisualization {
class Q3DSurface;
}
class TopographicSeries;

enum class GradientFlip { Keep, Mirror };

// The colour gradient of the surface for a palette id: the built-in gradients of ids 0 to 6, the passed
// gradient for any other id (black to white when it has no stops); Mirror moves every stop t to 1 - t.
QLinearGradient surfaceGradient(int paletteId, const QLinearGradient &passed, GradientFlip flip);

// Fills a temperature surface: three value axes, one series replaced on every fill, coloured by height.
// Does not own the surface (its window container does). GUI thread only.
class SurfaceGraph final : public QObject {
    Q_OBJECT
public:
    explicit SurfaceGraph(QtDataVisualization::Q3DSurface *surface);

    // False, and the surface unchanged, for a frame shorter than width x height.
    bool fillSurface(const QVector<float> &temperatures, int width, int height, int paletteId, int unit, bool flipped,
                     const QLinearGradient &gradient);

    TopographicSeries *series() const { return m_series; }

private:
    QtDataVisualization::Q3DSurface *m_surface = nullptr;
    TopographicSeries *m_series = nullptr;
};
