#pragma once

// What the live view keeps of its connection's latest frames and device data, with the settings and
// blends it composes by; the view writes it, its image modes and captures read it (GUI thread).

#include "base/settingsviews.h"
#include "realtime/rtcapturesnapshot.h"
#include "realtime/rtdisplaycomposer.h"
#include "records/imgtempparameterjson.h"
#include "records/savetempadjustparam.h"

#include <QByteArray>
#include <QDateTime>
#include <QImage>
#include <QRect>

#include <functional>
#include <optional>

struct RtViewState {
    QImage visible; // the latest visible image; null without one
    QByteArray saveY8; // the preview of the latest converted frame
    RtCaptureSnapshot captureSnapshot; // of the latest converted temperature frame
    ImgTempParameterJson imgTempParameterJson;
    SaveTempAdjustParam tempAdjustParam;
    QDateTime photoTime; // of the frozen frame; invalid while none is
    QRect visCropRect;
    QRect pipRect;
    int tempUnit = 0;
    std::optional<ImageSettings> imageSettings; // none until the page hands them
    RtAlignFunctions align;
    std::function<QDateTime()> clock { &QDateTime::currentDateTime };
};
