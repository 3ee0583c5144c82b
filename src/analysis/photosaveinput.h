#pragma once

// Everything an analysed photo is written from, copied on the GUI thread before the save (the
// worker's part in one blocking call, so a playing recording gives one consistent frame).

#include "analysis/analysisthread.h"
#include "base/colorpaletteunit.h"
#include "base/temptooltypes.h"
#include "measurecore/analysisimginfo.h"
#include "records/savetempadjustparam.h"

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QMap>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QTransform>

struct PhotoSaveInput {
    AnalysisImgInfo info;
    WorkerFrameCopy frame;
    QImage glImage; // the OpenGL view's picture, null without one
    QImage vImage;
    QByteArray y8Bytes;
    QRect pipBlendRect;
    int tempUnit = 0;
    SaveTempAdjustParam adjustParam; // carries the real focal-plane temperature
    QStringList diffToolNames;
    QMap<int, ColorPaletteUnit> customPalettes;
    QString remarkText;
    // Collected from the image view.
    QList<TempToolSaveInfo> tools;
    QList<DoodleSaveInfo> doodles;
    QTransform orientation;
};
