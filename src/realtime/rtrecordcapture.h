#pragma once

// The live view's share of recordings (GUI thread): the recorder's frame providers (shown size,
// visible planes, composed and grabbed frames, frame records) and the conversion of a finished
// recording into ".ktr".

#include "base/colorpaletteunit.h"

#include <QByteArray>
#include <QDateTime>
#include <QImage>
#include <QMap>
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

class GraphicsView;
class QWidget;
class RtAnalysisImgInfo;
class RtAnalysisThread;
struct RtComposeInput;
struct RtPhotoState;
struct RtRecordState;
struct RtViewState;
struct SaveKtrFileData;
class VImgGraphicsView;

// What recordings read of the view; all owned by the view.
struct RtRecordCaptureParts {
    QWidget *irPane = nullptr;
    QWidget *visPane = nullptr;
    GraphicsView *irView = nullptr;
    VImgGraphicsView *visView = nullptr;
    RtAnalysisThread *worker = nullptr;
    const RtAnalysisImgInfo *imgInfo = nullptr;
    const RtViewState *state = nullptr;
    // The view's state as for a photo (RtPhotoCapture::photoState).
    std::function<RtPhotoState(const QStringList &diffNames, const QMap<int, ColorPaletteUnit> &customPalettes,
                               const QString &remarks, const QDateTime &time)>
        photoState;
};

// Each member does what RtAnalysisView's member of the same name says.
class RtRecordCapture final {
public:
    explicit RtRecordCapture(RtRecordCaptureParts parts);

    void shownImageSize(int *width, int *height);
    void restoreZoom();
    bool visToNv12(int width, int height, uchar *y, uchar *chromaFirst, uchar *chromaSecond);
    bool visToI420(int width, int height, uchar *y, uchar *u, uchar *v);
    QImage composeDisplayFrame(const QImage &irImage, const QImage &visImage) const;
    void buildFrameRecord(uchar *y8Plane, QByteArray &tempRecord, QByteArray &jsonRecord);
    void grabDisplayFrame(int width, int height, uchar *y, uchar *u, uchar *v);
    int convertRecordToKtr(const QString &basePath, const QMap<int, ColorPaletteUnit> &customPalettes,
                           const SaveKtrFileData &recordData);

private:
    // The image mode's composition settings of recorded frames.
    RtComposeInput composeSettings() const;
    RtRecordState recordState(const SaveKtrFileData &recordData,
                              const QMap<int, ColorPaletteUnit> &customPalettes) const;

    RtRecordCaptureParts m_ui;
    std::vector<uchar> m_nv12Scratch;
};
