/*
 * Turns the live view's current frame into a saved radiometric photo. savePhoto() fixes one time,
 * lets composePhotoPicture() draw the picture, has photoState() gather the values for the
 * document, and hands both to the writer. The values come from the image info, the view state with
 * its capture snapshot, and the graphics view with its tools and orientation. The thumbnail
 * animation starts only after the write has succeeded.
 */
#include "realtime/rtphotocapture.h"

#include "colorpalette/colorbaroverlay.h"
#include "filemodel/photocontainer.h"
#include "graphics/graphicsview.h"
#include "graphics/texcoordglwidget.h"
#include "measurecore/photoloadrules.h"
#include "realtime/realtimelog.h"
#include "realtime/rtanalysisimginfo.h"
#include "realtime/rtanalysisthread.h"
#include "realtime/rtphotodocument.h"
#include "realtime/rtviewstate.h"
#include "realtime/showphotolabel.h"

#include <QPainter>
#include <QWidget>

#include <utility>

namespace {

constexpr int kVisibleMode = 1;
constexpr int kDualMode = 5;

} // namespace

RtPhotoCapture::RtPhotoCapture(RtPhotoCaptureParts parts)
    : m_ui(std::move(parts))
{ }

// Copies without checking; savePhoto() makes sure beforehand that y8 and y16 are filled. y16, fpa
// and renderParam come from the same capture snapshot, while settings such as emissivity are those
// in force at the call.
RtPhotoState RtPhotoCapture::photoState(const QStringList &diffNames, const QMap<int, ColorPaletteUnit> &customPalettes,
                                        const QString &remarks, const QDateTime &time) const
{
    const RtAnalysisImgInfo &i = *m_ui.imgInfo;
    const RtViewState &view = *m_ui.state;
    const RtCaptureSnapshot &shot = view.captureSnapshot;
    RtPhotoState s;
    s.devType = i.devType;
    s.irWidth = i.irWidth;
    s.irHeight = i.irHeight;
    s.y8 = view.saveY8;
    s.y16 = shot.y16;
    s.fpa = shot.realFpaTemp;
    s.visible = view.visible;
    s.time = time;
    s.devSn = i.devSn();
    s.emissivity = i.emissivity;
    s.humidity = i.humidity;
    s.distance = i.distance;
    s.atmosphereTemp = i.atmosphereTemp;
    s.reflectTemp = i.reflectTemp;
    s.ambientTemp = i.ambientTemp;
    s.airTrans = i.airTrans;
    s.seekDown = i.seekDown;
    s.seekUp = i.seekUp;
    s.frameMaxTemp = i.frameMaxTemp;
    s.frameMinTemp = i.frameMinTemp;
    s.gMaxTemp = i.gMaxTemp;
    s.gMinTemp = i.gMinTemp;
    s.gAvgTemp = i.gAvgTemp;
    s.gCenterTemp = i.gCenterTemp;
    s.imgModel = i.imgModel;
    s.isothermMode = i.isothermMode;
    s.colorPaletteId = i.colorPaletteId;
    s.brightness = i.brightness;
    s.contrast = i.contrast;
    s.sharpness = i.sharpness;
    s.fuseValue = i.fuseValue;
    s.pipValue = i.pipValue;
    s.alignLeft = i.alignLeft;
    s.alignTop = i.alignTop;
    s.lensType = i.lensType;
    s.tempGear = i.tempGear;
    s.isFlip = i.isFlip;
    s.maxMark = i.maxMarkOpen;
    s.minMark = i.minMarkOpen;
    s.centerMark = i.centerMarkOpen;
    s.textMark = i.textMarkOpen;
    s.pipRect = view.pipRect;
    s.tempAdjustParam = view.tempAdjustParam;
    s.imgTempParameterJson = view.imgTempParameterJson;
    s.renderParam = shot.renderParam;
    // Kept apart from s.lensType, which comes from the image info and not from the snapshot.
    s.workerLensType = shot.lensType;
    s.workerTempType = shot.tempType;
    s.isOpenSuper = shot.isOpenSuper;
    s.isOpenIrEdge = shot.isOpenIrEdge;
    s.isOpenTWB = shot.isOpenTWB;
    m_ui.irView->collectTempToolInfos(s.tools);
    s.smartMeters = m_ui.irView->smartMeterData();
    // composePhotoPicture() turns the picture by the same transform, so document and picture agree
    // as long as the view is not turned between the two calls.
    s.transform = m_ui.irView->orientationTransform();
    s.diffNames = diffNames;
    s.customPalettes = customPalettes;
    s.remarks = remarks;
    return s;
}

// shownRect must not be null, and it is written only when there is a picture. A null result means
// that the source image was missing.
QImage RtPhotoCapture::composePhotoPicture(const QMap<int, ColorPaletteUnit> &customPalettes, const QDateTime &time,
                                           QRect *shownRect)
{
    const RtAnalysisImgInfo &info = *m_ui.imgInfo;
    const RtViewState &view = *m_ui.state;
    const int mode = info.imgModel;
    const int devType = info.devType;
    QImage base;
    if (mode == kVisibleMode) {
        base = view.visible.copy();
    } else {
        if (m_glWidget) {
            // Done before anything is drawn, because render() below paints the view onto the
            // picture.
            m_ui.irView->hideHoverAndSelection();
            base = m_glWidget->currentImage();
        } else {
            base = m_ui.irView->grabBgImage();
        }
        // Expanding covers the display size and may exceed it on one side: 640 x 512 for a display
        // of 1280 x 960 is scaled by 2 to 1280 x 1024.
        base = base.scaled(m_ui.displaySize(), Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation);
    }
    QImage picture = base.transformed(m_ui.irView->orientationTransform(), Qt::FastTransformation)
                         .convertToFormat(QImage::Format_ARGB32_Premultiplied);
    // QPainter cannot paint on a null image.
    if (picture.isNull())
        return picture;
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    // The part of the view the image covers, in viewport coordinates. It is the source area for
    // render() and later the start of the thumbnail animation.
    const QRect r = m_ui.irView->mapFromScene(m_ui.irView->imageRect()).boundingRect();
    *shownRect = r;
    if (mode != kVisibleMode)
        m_ui.irView->render(&painter, QRectF(picture.rect()), r, Qt::KeepAspectRatio);
    // The inset is sized from the visible image, not from the picture: 1000 x 500 gives 280 x 140,
    // and in a picture 1280 wide it starts at x = 1280 - 12 - 280 = 988. Drawn after render(), it
    // covers whatever the view shows in that corner.
    if (mode == kDualMode && !view.visible.isNull()) {
        const QImage inset = view.visible.scaled(int(0.28 * view.visible.width()), int(0.28 * view.visible.height()),
                                                 Qt::KeepAspectRatio, Qt::SmoothTransformation);
        painter.drawImage(picture.width() - 12 - inset.width(), picture.height() - 12 - inset.height(), inset);
    }
    const int paletteId = info.colorPaletteId;
    // Ids up to 9 and ids missing from the map give a null strip; the id itself still reaches the
    // drawing through param.
    const QImage strip = paletteId > 9 && customPalettes.contains(paletteId)
        ? customPaletteStripImage(customPalettes.value(paletteId))
        : QImage();
    ColorBarMarkParam param;
    // Without image settings the colour bar is left out.
    param.drawColorBar = view.imageSettings && view.imageSettings->colorBarMark();
    param.drawDateTime = false;
    param.isothermMode = info.isothermMode;
    param.paletteId = paletteId;
    param.maxTemp = info.frameMaxTemp;
    param.minTemp = info.frameMinTemp;
    param.flipPalette = info.isFlip;
    param.shotTime = time;
    param.imageWidth = picture.width();
    param.imageHeight = picture.height();
    param.unit = view.tempUnit;
    param.rangeLow = info.realRangeMin;
    param.rangeHigh = info.realRangeMax;
    setSavedColorBarRange(param, devType, info.seekDown, info.seekUp, info.rangeMin, info.rangeMax);
    drawImageWatermark(strip, painter, param, ColorBarPlacement::InsideImage);
    // The painter has to release the image before it is handed on.
    painter.end();
    return picture;
}

bool RtPhotoCapture::savePhoto(const QString &path, const QStringList &diffNames,
                               const QMap<int, ColorPaletteUnit> &customPalettes, const QString &remarks)
{
    const RtViewState &view = *m_ui.state;
    if (view.captureSnapshot.y16.isEmpty() || view.saveY8.isEmpty()) {
        qCWarning(lcRealtime) << "no photo before the first frame";
        return false;
    }
    static_cast<void>(m_ui.worker->isY8Busy()); // orders the worker's preview writes before ours, as for frame records
    // Read once and used for both picture and document, so the two cannot carry different times.
    const QDateTime time = view.photoTime.isValid() ? view.photoTime : view.clock();
    QRect shown;
    const QImage picture = composePhotoPicture(customPalettes, time, &shown);
    if (picture.isNull())
        return false;
    const QJsonObject document = rtPhotoDocument(photoState(diffNames, customPalettes, remarks, time));
    if (!writeRadiometricPhoto(path, picture, document, m_ui.imgInfo->devType)) {
        qCWarning(lcRealtime) << "photo not written" << path;
        return false;
    }
    m_ui.photoLabel->setPixmap(QPixmap::fromImage(picture));
    // The thumbnail shrinks to a fifth in the view's top right corner: a shown area of 1000 x 750
    // ends as 200 x 150 at x = view width - 200.
    const int w = int(0.2 * shown.width());
    const int h = int(0.2 * shown.height());
    m_ui.photoLabel->startAnimation(shown, QRect(m_ui.view->width() - w, 0, w, h));
    return true;
}
