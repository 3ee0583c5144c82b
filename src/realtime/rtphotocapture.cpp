// RtAnalysisView: the live radiometric photo, composed from what the view shows and written whole.

#include "realtime/rtanalysisview.h"

#include "base/devicefamily.h"
#include "colorpalette/colorbaroverlay.h"
#include "filemodel/photocontainer.h"
#include "graphics/graphicsview.h"
#include "graphics/texcoordglwidget.h"
#include "measurecore/photoloadrules.h"
#include "realtime/realtimelog.h"
#include "realtime/rtanalysisthread.h"
#include "realtime/rtphotodocument.h"
#include "realtime/showphotolabel.h"

#include <QPainter>

namespace {

constexpr int kVisibleMode = 1;
constexpr int kDualMode = 5;

} // namespace

RtPhotoState RtAnalysisView::photoState(const QStringList &diffNames, const QMap<int, ColorPaletteUnit> &customPalettes,
                                        const QString &remarks, const QDateTime &time) const
{
    const RtAnalysisImgInfo &i = m_imgInfo;
    const RtCaptureSnapshot &shot = m_captureSnapshot;
    RtPhotoState s;
    s.devType = i.devType;
    s.irWidth = i.irWidth;
    s.irHeight = i.irHeight;
    s.y8 = m_saveY8Data;
    s.y16 = shot.y16;
    s.fpa = shot.realFpaTemp;
    s.visible = m_vImg;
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
    s.pipRect = m_pipRect;
    s.tempAdjustParam = m_tempAdjustParam;
    s.imgTempParameterJson = m_imgTempParameterJson;
    s.renderParam = shot.renderParam;
    s.workerLensType = shot.lensType;
    s.workerTempType = shot.tempType;
    s.isOpenSuper = shot.isOpenSuper;
    s.isOpenIrEdge = shot.isOpenIrEdge;
    s.isOpenTWB = shot.isOpenTWB;
    m_irView->collectTempToolInfos(s.tools);
    s.smartMeters = m_irView->smartMeterData();
    s.transform = m_irView->orientationTransform();
    s.diffNames = diffNames;
    s.customPalettes = customPalettes;
    s.remarks = remarks;
    return s;
}

QImage RtAnalysisView::composePhotoPicture(const QMap<int, ColorPaletteUnit> &customPalettes, const QDateTime &time,
                                           QRect *shownRect)
{
    const int mode = m_imgInfo.imgModel;
    const int devType = m_imgInfo.devType;
    QImage base;
    if (mode == kVisibleMode) {
        base = m_vImg.copy();
    } else {
        if (m_glWidget) {
            m_irView->hideHoverAndSelection();
            base = m_glWidget->currentImage();
        } else {
            base = m_irView->grabBgImage();
        }
        base = base.scaled(imageDisplaySize(), Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation);
    }
    QImage picture = base.transformed(m_irView->orientationTransform(), Qt::FastTransformation)
                         .convertToFormat(QImage::Format_ARGB32_Premultiplied);
    if (picture.isNull())
        return picture;
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRect r = m_irView->mapFromScene(m_irView->imageRect()).boundingRect();
    *shownRect = r;
    if (mode != kVisibleMode)
        m_irView->render(&painter, QRectF(picture.rect()), r, Qt::KeepAspectRatio);
    if (mode == kDualMode && !m_vImg.isNull()) {
        const QImage inset = m_vImg.scaled(int(0.28 * m_vImg.width()), int(0.28 * m_vImg.height()), Qt::KeepAspectRatio,
                                           Qt::SmoothTransformation);
        painter.drawImage(picture.width() - 12 - inset.width(), picture.height() - 12 - inset.height(), inset);
    }
    const int paletteId = m_imgInfo.colorPaletteId;
    const QImage strip = paletteId > 9 && customPalettes.contains(paletteId)
        ? customPaletteStripImage(customPalettes.value(paletteId))
        : QImage();
    ColorBarMarkParam param;
    param.drawColorBar = m_imageSettings && m_imageSettings->colorBarMark();
    param.drawDateTime = false;
    param.isothermMode = m_imgInfo.isothermMode;
    param.paletteId = paletteId;
    param.maxTemp = m_imgInfo.frameMaxTemp;
    param.minTemp = m_imgInfo.frameMinTemp;
    param.flipPalette = m_imgInfo.isFlip;
    param.shotTime = time;
    param.imageWidth = picture.width();
    param.imageHeight = picture.height();
    param.unit = m_tempUnit;
    param.rangeLow = m_imgInfo.realRangeMin;
    param.rangeHigh = m_imgInfo.realRangeMax;
    setSavedColorBarRange(param, devType, m_imgInfo.seekDown, m_imgInfo.seekUp, m_imgInfo.rangeMin, m_imgInfo.rangeMax);
    drawImageWatermark(strip, painter, param, ColorBarPlacement::InsideImage);
    painter.end();
    return picture;
}

bool RtAnalysisView::savePhoto(const QString &path, const QStringList &diffNames,
                               const QMap<int, ColorPaletteUnit> &customPalettes, const QString &remarks)
{
    if (m_captureSnapshot.y16.isEmpty() || m_saveY8Data.isEmpty()) {
        qCWarning(lcRealtime) << "no photo before the first frame";
        return false;
    }
    static_cast<void>(m_worker->isY8Busy()); // orders the worker's preview writes before ours, as for frame records
    const QDateTime time = m_photoTime.isValid() ? m_photoTime : m_clock();
    QRect shown;
    const QImage picture = composePhotoPicture(customPalettes, time, &shown);
    if (picture.isNull())
        return false;
    const QJsonObject document = rtPhotoDocument(photoState(diffNames, customPalettes, remarks, time));
    if (!writeRadiometricPhoto(path, picture, document, m_imgInfo.devType)) {
        qCWarning(lcRealtime) << "photo not written" << path;
        return false;
    }
    m_photoLabel->setPixmap(QPixmap::fromImage(picture));
    const int w = int(0.2 * shown.width());
    const int h = int(0.2 * shown.height());
    m_photoLabel->startAnimation(shown, QRect(width() - w, 0, w, h));
    return true;
}
