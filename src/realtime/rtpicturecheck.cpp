/*
 * Reduces the counts of one connection to a single cause for a missing picture, and turns that
 * cause into translated text. waitedCause runs through its tests in a fixed order and the first
 * match wins, so their order decides what the user reads. noPictureText then fetches the source
 * string from sourceText and translates it.
 */
#include "realtime/rtpicturecheck.h"

#include "base/devicefamily.h"

#include <QCoreApplication>

NoPictureCause waitedCause(int devType, const RtPictureTally &tally, bool forPhoto)
{
    // With nothing on screen, a dropped frame explains more than missing device data. If 20
    // previews arrived, none was shown and the last drop was SizeChanged, that is told even
    // without a calibration.
    if (tally.previewsShown == 0 && tally.temperaturesConverted == 0) {
        if (tally.lastDrop != NoPictureCause::None)
            return tally.lastDrop;
        if (tally.previewsArrived == 0 && tally.temperaturesArrived == 0)
            return isFamilyB(devType) && !forPhoto ? NoPictureCause::None : NoPictureCause::NoFrames;
    }
    if (isFamilyA(devType) && !tally.paramsLoaded)
        return NoPictureCause::None; // still loading; its worker tells when the pair fails (ParamFiles)
    if ((isFamilyB(devType) || isFamilyC(devType)) && !tally.calibrationTaken)
        return NoPictureCause::Calibration;
    // From here on the device data is present where the family needs it, so a picture or
    // temperature still missing is put down to the latest drop, if there was one.
    if (tally.previewsShown == 0)
        return tally.lastDrop != NoPictureCause::None ? tally.lastDrop : NoPictureCause::NoPreview;
    if (tally.temperaturesConverted == 0)
        return tally.lastDrop != NoPictureCause::None ? tally.lastDrop : NoPictureCause::NoTemperature;
    return NoPictureCause::None;
}

namespace {

const char *sourceText(NoPictureCause cause, bool withDetail)
{
    // The macro only marks the literals for translation and returns them unchanged; its context
    // must match the one noPictureText looks up.
    switch (cause) {
    case NoPictureCause::None:
        return nullptr;
    case NoPictureCause::SensorUnknown:
        return QT_TRANSLATE_NOOP("RtPictureCheck", "无法识别相机的画面尺寸");
    case NoPictureCause::SizeChanged:
        return QT_TRANSLATE_NOOP("RtPictureCheck", "相机的画面尺寸已改变，请重新连接");
    case NoPictureCause::FrameSize:
        return QT_TRANSLATE_NOOP("RtPictureCheck", "相机的画面与传感器尺寸不符");
    case NoPictureCause::ParamFiles:
        return withDetail ? QT_TRANSLATE_NOOP("RtPictureCheck", "缺少温度参数文件：%1")
                          : QT_TRANSLATE_NOOP("RtPictureCheck", "缺少温度参数文件");
    case NoPictureCause::Calibration:
        return QT_TRANSLATE_NOOP("RtPictureCheck", "未收到相机的温度标定数据");
    case NoPictureCause::NoFrames:
        return QT_TRANSLATE_NOOP("RtPictureCheck", "未收到相机的图像数据");
    case NoPictureCause::NoPreview:
        return QT_TRANSLATE_NOOP("RtPictureCheck", "未收到相机的预览图像");
    case NoPictureCause::NoTemperature:
        return QT_TRANSLATE_NOOP("RtPictureCheck", "未收到相机的温度数据");
    }
    return nullptr;
}

} // namespace

QString noPictureText(NoPictureCause cause, const QString &detail)
{
    // The text with a placeholder is chosen only when there is a detail to fill it, so a bare "%1"
    // is not shown.
    const bool withDetail = cause == NoPictureCause::ParamFiles && !detail.isEmpty();
    const char *source = sourceText(cause, withDetail);
    if (!source)
        return QString();
    const QString text = QCoreApplication::translate("RtPictureCheck", source);
    return withDetail ? text.arg(detail) : text;
}
