#pragma once

// Everything the CSV export of a recording reads, taken once on the GUI thread when the export starts, so
// that the export thread shares nothing with the chart, which keeps adding points, nor with the analysis
// engine, which keeps seeking its own file handle. Plain values plus one file handle the export owns.

#include "base/temptooltypes.h"
#include "measurecore/analysisimginfo.h"
#include "measurecore/chartvalues.h"
#include "tempcalc/tempcalibparams.h"

#include <QByteArray>
#include <QIODevice>
#include <QMap>
#include <QStringList>
#include <QVector>

#include <memory>

// The chart's values at one recorded time: the whole image and each name of ChartExportPoints::toolNames.
struct ChartFrameValues {
    ChartStatValues global;
    QVector<ChartStatValues> tools;
};

// What the chart plotted, in its unit.
struct ChartExportPoints {
    bool maxShown = true;
    bool minShown = true;
    bool avgShown = true;
    int tempUnit = 0;
    QStringList toolNames;
    QMap<qint64, ChartFrameValues> frames; // by recorded time stamp (ms)
};

struct KtrExportSnapshot {
    ChartExportPoints chart;
    // The engine's record: device type, file path, start time, frame interval, frame count, the recording's
    // offsets and sizes, and the measurement parameters.
    AnalysisImgInfo info;
    // Sensor size of the recording.
    int width = 0;
    int height = 0;
    // One byte per pixel, non-zero = excluded; empty excludes nothing.
    QByteArray shieldMask;
    // Geometry of the listed tools as they stand on the image.
    QVector<SendTempToolInfo> tools;
    // Family C: a copy of the engine's calibration block.
    TempCalibParams calib;
    // Families B and A: a private read-only handle on the recording, used by the export thread only.
    std::shared_ptr<QIODevice> recording;
};
