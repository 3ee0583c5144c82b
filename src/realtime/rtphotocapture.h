#pragma once

// The live radiometric photo (GUI thread): composed from what the view shows, written whole, and
// flown to the view's corner; its state also goes into the conversion of recordings.

#include "base/colorpaletteunit.h"

#include <QDateTime>
#include <QImage>
#include <QMap>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>

#include <functional>

class GraphicsView;
class QWidget;
class RtAnalysisImgInfo;
class RtAnalysisThread;
struct RtPhotoState;
struct RtViewState;
class ShowPhotoLabel;
class TexCoordGLWidget;

// What a photo is taken of; all owned by the view.
struct RtPhotoCaptureParts {
    QWidget *view = nullptr; // the photo flies to its top-right corner
    GraphicsView *irView = nullptr;
    ShowPhotoLabel *photoLabel = nullptr;
    RtAnalysisThread *worker = nullptr;
    const RtAnalysisImgInfo *imgInfo = nullptr;
    const RtViewState *state = nullptr;
    // The scene size of the connection's sensor.
    std::function<QSize()> displaySize;
};

class RtPhotoCapture final {
public:
    explicit RtPhotoCapture(RtPhotoCaptureParts parts);

    // The OpenGL widget that shows the picture once it took it over from the canvas.
    void setGlWidget(TexCoordGLWidget *glWidget) { m_glWidget = glWidget; }
    // What the view shows and measures at time, for a photo's document or a recording.
    RtPhotoState photoState(const QStringList &diffNames, const QMap<int, ColorPaletteUnit> &customPalettes,
                            const QString &remarks, const QDateTime &time) const;
    // RtAnalysisView::savePhoto.
    bool savePhoto(const QString &path, const QStringList &diffNames, const QMap<int, ColorPaletteUnit> &customPalettes,
                   const QString &remarks);

private:
    QImage composePhotoPicture(const QMap<int, ColorPaletteUnit> &customPalettes, const QDateTime &time,
                               QRect *shownRect);

    RtPhotoCaptureParts m_ui;
    TexCoordGLWidget *m_glWidget = nullptr;
};
