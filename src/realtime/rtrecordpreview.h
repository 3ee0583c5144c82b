#pragma once

// The preview picture of a converted live recording: the first recorded frame measured again and
// drawn with the analysis state at the end of the recording, by the recording saver's preview code.
// Family A's first record takes the first frame's global figures. Pure; any thread.

#include "realtime/rtrecordconvert.h"

#include <QImage>

class ImgAnalysisJson;
class QvoKgXSaveKtrJson;
class SaveImgData;

// True when the first temperature record holds the whole frame of the family's layout.
bool hasRecordedFirstFrame(const SaveKtrFileData &data, const RtRecordState &state);

// Family B: the first record's calibration, the rewritten last record's values and marks.
QImage textFamilyPreview(const SaveKtrFileData &data, const QvoKgXSaveKtrJson &first, const QvoKgXSaveKtrJson &last,
                         const RtRecordState &state);
// Family A: sets first's gMaxTemp, gMinTemp and gCenterTemp.
QImage mqttFamilyPreview(const SaveKtrFileData &data, ImgAnalysisJson &first, const ImgAnalysisJson &last,
                         const RtRecordState &state);
// Family C: image's parameters, composed with the first visible frame by the image mode.
QImage systemFamilyPreview(const SaveKtrFileData &data, const SaveImgData &image, const RtRecordState &state);
