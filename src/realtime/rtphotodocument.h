#pragma once

// The document of a live radiometric photo: SaveImgJson for families B and C, ImgAnalysisJson for
// family A, from state gathered on the GUI thread. Pure; any thread.

#include "base/colorpaletteunit.h"
#include "base/temptooltypes.h"
#include "colorpalette/paletterenderparam.h"
#include "records/imgtempparameterjson.h"
#include "records/savetempadjustparam.h"
#include "records/smartmeterjson.h"

#include <QByteArray>
#include <QDateTime>
#include <QImage>
#include <QJsonObject>
#include <QMap>
#include <QRect>
#include <QStringList>
#include <QTransform>

struct RtPhotoState {
    int devType = -1;
    int irWidth = 0;
    int irHeight = 0;
    QByteArray y8; // the preview
    QByteArray y16; // raw little-endian counts, at least 2 × irWidth × irHeight bytes
    float fpa = 0.0f;
    QImage visible; // null without a visible image
    QDateTime time;
    QString devSn;
    // Measurement and display state of the live record.
    double emissivity = 0.95, humidity = 55.0, distance = 1.0, atmosphereTemp = 25.0, reflectTemp = 25.0;
    double ambientTemp = 25.0, airTrans = 1.0, seekDown = 0.0, seekUp = 0.0, frameMaxTemp = 0.0, frameMinTemp = 0.0;
    double gMaxTemp = 0.0, gMinTemp = 0.0, gAvgTemp = 0.0, gCenterTemp = 0.0;
    int imgModel = 0, isothermMode = 0, colorPaletteId = 0, brightness = 50, contrast = 50, sharpness = 0;
    int fuseValue = 50, pipValue = 100, alignLeft = 0, alignTop = 0, lensType = 0, tempGear = 0;
    bool isFlip = false, maxMark = true, minMark = true, centerMark = true, textMark = true;
    QRect pipRect;
    SaveTempAdjustParam tempAdjustParam;
    ImgTempParameterJson imgTempParameterJson;
    // Of the worker's snapshot.
    PaletteRenderParam renderParam;
    int workerLensType = 0, workerTempType = 0;
    bool isOpenSuper = false, isOpenIrEdge = false, isOpenTWB = false;
    // Of the canvas and the page.
    QList<TempToolSaveInfo> tools;
    QVector<SmartMeterJson> smartMeters;
    QTransform transform;
    QStringList diffNames;
    QMap<int, ColorPaletteUnit> customPalettes;
    QString remarks;
};

class ImgAnalysisJson;
class SaveImgData;
class SaveParamSetting;

// The measurement and display parameters of a family B or C photo (family B palettes exchanged).
SaveParamSetting rtPhotoParamSetting(const RtPhotoState &state);
// The image record of a family B or C photo without its frames and pictures: palettes, parameters,
// tools, comparisons, device name, remarks and transform.
SaveImgData rtPhotoImageRecord(const RtPhotoState &state);

// Family A: the live measurement parameters written over those of the record, as the live worker
// gives them to the calculator (the page's atmosphere temperature as its ambient one).
void applyLiveMeasurement(ImgTempParameterJson &params, const RtPhotoState &state);
// Family A: the picture settings, isotherm and palettes, tools, comparisons and transform.
void setRtAnalysisState(ImgAnalysisJson &json, const RtPhotoState &state);

// The document of the photo's family; an empty object outside families A, B and C.
QJsonObject rtPhotoDocument(const RtPhotoState &state);
