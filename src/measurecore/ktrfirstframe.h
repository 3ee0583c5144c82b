#pragma once

// The first frame of a recording measured again for its preview picture: its temperatures from the
// raw counts, the statistics of the frame and of every tool but shields, and the preview input that
// draws them with the record's palette, marks and orientation. Used by the recording saver and the
// live conversion. Pure; any thread.

#include "base/colorpaletteunit.h"
#include "base/temptooltypes.h"
#include "measurecore/ktrpreview.h"

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QPolygonF>
#include <QTransform>

class ImgAnalysisJson;
class QvoKgXSaveKtrJson;
class SaveParamSetting;

struct FirstFrameSource {
    int devType = -1;
    int width = 0;
    int height = 0;
    // Families B and A: width × height raw 16-bit LE counts. Family C: the short temperature block
    // (8-byte header with the focal-plane temperature, then the counts).
    QByteArray raw;
    QByteArray y8; // the first frame's 8-bit picture
    QList<QPolygonF> shields; // of the record that carries the analysis
    QList<TempToolSaveInfo> tools; // shields among them are left out
    QList<DoodleSaveInfo> doodles;
    QMap<int, ColorPaletteUnit> palettes;
    int tempUnit = 0;
};

// True when source.raw holds the whole frame of the family's layout.
bool hasWholeFirstFrame(const FirstFrameSource &source);

// Family B: calibration from first's lens record, measured with last's values, drawn with last's
// marks, isotherm and transform in paletteId (the live palette id).
KtrPreviewInput familyBFirstFramePreview(const QvoKgXSaveKtrJson &first, const QvoKgXSaveKtrJson &last, int paletteId,
                                         const FirstFrameSource &source);

// Family C: calibration from params' lens record at the block's focal-plane temperature, measured and
// drawn with params; value labels limited to labelLow .. labelHigh.
KtrPreviewInput familyCFirstFramePreview(const SaveParamSetting &params, double labelLow, double labelHigh,
                                         const QTransform &transform, const FirstFrameSource &source);

// Family A: the engine of first's parameters with last's measurement values; first takes the frame's
// global maximum, minimum and centre temperature; drawn with last's picture settings and isotherm.
KtrPreviewInput familyAFirstFramePreview(ImgAnalysisJson &first, const ImgAnalysisJson &last,
                                         const FirstFrameSource &source);

// The preview picture rendered and turned by the input's transform.
QImage renderOrientedPreview(const KtrPreviewInput &preview);
