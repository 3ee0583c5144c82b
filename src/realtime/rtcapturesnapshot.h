#pragma once

// What photos and frame records of the live view take from one converted temperature frame, all of
// the same frame. Published by the live worker with each converted frame and kept by the view; a
// plain value that crosses threads by queued signal.

#include "colorpalette/paletterenderparam.h"

#include <QByteArray>
#include <QDateTime>
#include <QMetaType>

struct RtCaptureSnapshot {
    QByteArray y16; // the frame as received (implicitly shared, never copied here)
    float boardTemp = 0.0f;
    float realFpaTemp = 0.0f;
    QDateTime frameTime;
    PaletteRenderParam renderParam; // of the last coloured preview
    int lensType = 0;
    int tempType = 0;
    bool isOpenSuper = false;
    bool isOpenIrEdge = false;
    bool isOpenTWB = false;
};

Q_DECLARE_METATYPE(RtCaptureSnapshot)
