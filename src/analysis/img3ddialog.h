#pragma once

#include "widgets/nativewindowtemplate.h"

#include <QDialog>
#include <QLinearGradient>
#include <QVector>

#include <memory>

namespace QtDataVisualization {
class Q3DSurface;
}
class SurfaceGraph;
class TipWidget;

// Writes the image as a JPEG of quality 100 through a temporary file renamed over the target; false, and
// any old file left as it was, when the write fails.
bool saveJpegImage(const QImage &image, const QString &path);

// The temperature frame as a rotatable 3-D surface coloured with the image's palette, with a top view and
// a JPEG export. Built per request and run modally by the analysis page. GUI thread only.
class Img3DDialog final : public NativeWindowTemplate<QDialog> {
    Q_OBJECT
public:
    explicit Img3DDialog(QWidget *parent = nullptr);
    ~Img3DDialog() override;

    // temperatures: width x height floats row by row, Celsius, in the displayed orientation. The first call
    // builds the surface; without a graphics context the dialog shows its form alone and a later call tries
    // again. A frame shorter than width x height is refused.
    void buildSurface(const QVector<float> &temperatures, int width, int height, int paletteId, int unit, bool flipped,
                      const QLinearGradient &gradient);

    QtDataVisualization::Q3DSurface *surface() const { return m_surface; }
    SurfaceGraph *graph() const { return m_graph.get(); }

private slots:
    void on_restoreButton_clicked();
    void on_saveImgButton_clicked();
    void on_closeBtn_clicked();
    void on_normalBtn_clicked();
    void on_minBtn_clicked();

protected:
    void changeEvent(QEvent *event) override;

private:
    struct Form;

    bool createSurface();
    void showTip(const QString &message);

    std::unique_ptr<Form> m_form;
    QtDataVisualization::Q3DSurface *m_surface = nullptr;
    QWidget *m_surfaceContainer = nullptr;
    std::unique_ptr<SurfaceGraph> m_graph;
    bool m_firstBuild = true;
    TipWidget *m_tip = nullptr;
};
