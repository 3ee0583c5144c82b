#pragma once

// Saving an open radiometric recording (.ktr) under a new name with the current analysis: the
// record that carries the analysis is rebuilt, a new preview is rendered from the first frame
// and the container is written through the file model's re-save, which copies every unchanged
// block byte for byte and renames the finished file over the target. Runs on a thread-pool
// thread; it reads only its input, which the GUI thread gathers before the task starts.

#include "base/colorpaletteunit.h"
#include "base/temptooltypes.h"
#include "measurecore/analysisimginfo.h"

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QMap>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QTransform>

#include <functional>

struct RecordingResaveInput;

enum KtrSaveResult : int {
    KtrSaved = 0,
    KtrSourceUnreadable = 1,
    KtrTargetUnwritable = 2,
    KtrBadRecord = 4,
    KtrNothingToSave = 5, // an empty first raw frame, or fewer than 2 frame records
};

struct KtrSaveInput {
    AnalysisImgInfo state; // the open file's state
    QString targetPath;
    QStringList diffs;
    QMap<int, ColorPaletteUnit> palettes;
    QString remarks;
    // From the image view, on the GUI thread.
    QList<TempToolSaveInfo> tools;
    QList<DoodleSaveInfo> doodles;
    QTransform orientationTransform;
    QRect pipBlendRect;
    int tempUnit = 0;
    QImage visibleImage; // extraImage2
    // The worker's copies of the first frame: raw 16-bit LE values and the video's 8-bit picture.
    QByteArray rawFrameBytes;
    QByteArray auxBytes;
    // Family C: the picture of the open file's image mode from (infrared, visible); the infrared
    // picture alone when not set.
    std::function<QImage(const QImage &, const QImage &)> composeImage;
    // Writes the container; resaveRecording when not set (a seam for the tests).
    std::function<bool(const RecordingResaveInput &)> writeContainer;
};

// The saver of the input's device family; KtrSaveResult.
int saveKtrRecording(const KtrSaveInput &input);
