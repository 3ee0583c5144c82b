#pragma once

// Temperature statistics inside measurement tool shapes and of whole frames. Free functions
// without state; any thread.
//
// Frames hold width x height values in row-major order (pixel (x, y) at y * width + x): float
// temperatures in degrees Celsius, or for the corrected variants the apparent temperatures of
// the raw-frame conversion, which each pixel's correction turns into object temperatures. The
// shield mask holds one byte per pixel in the same order, nonzero where the pixel is excluded;
// nullptr excludes nothing. Shielded pixels enter no statistic but the absolute extremes.
//
// Tool geometry may lie partly or wholly outside the frame (it comes from saved files): only
// pixels inside the frame are ever read, sampled or counted, and coordinates beyond
// +-16384 pixels or not finite select nothing more than the frame's edge would.

#include "base/simdlevel.h"
#include "base/temptooltypes.h"

#include <QRect>
#include <QVector>

#include <cstdint>
#include <limits>
#include <map>

// Frame figures. The extremes start at -1000 and 10000.
struct FrameStats {
    double max = -1000.0;
    double min = 10000.0;
    double centerMean = std::numeric_limits<double>::quiet_NaN();
    double mean = std::numeric_limits<double>::quiet_NaN();
    double absMax = -1000.0; // over every pixel, shielded ones included
    double absMin = 10000.0;
    QPoint maxPos;
    QPoint minPos;
};

struct FrameStatsBrief {
    double max = -1000.0;
    double min = 10000.0;
    double centerMean = std::numeric_limits<double>::quiet_NaN();
};

struct FrameMaxMin {
    float max = -1000.0f;
    float min = 10000.0f;
};

// Measurement correction of the corrected variants, as correctedTemp takes it.
struct TempCorrectionBlock {
    int devType = 0;
    float transmittance = 1.0f;
    float emissivity = 0.95f;
    float reflectedTemp = 25.0f;
    float atmosphereTemp = 25.0f;
};

// Inclusive window of the centre spot of n pixels around (cx, cy); the pixel (0, 0) for n <= 0.
QRect centerWindowRect(int cx, int cy, int n);

// Sample lists of earlier frames kept for reuse, so that a frame's samples are written into memory
// already in use instead of fresh pages that are zero-filled and then default-constructed. A list
// is reused only once no other copy of it exists: a display still holding an older frame's results
// keeps them untouched. Lists not reused within a few frames are let go.
// One thread at a time; the copies it waits for may be dropped on any thread.
class ToolSampleRecycler final {
public:
    ToolSampleRecycler();
    ~ToolSampleRecycler();
    ToolSampleRecycler(const ToolSampleRecycler &) = delete;
    ToolSampleRecycler &operator=(const ToolSampleRecycler &) = delete;

    // Keeps the sample lists of results the caller has handed on or is done with, and ends a frame.
    void recycle(const QVector<SendTempToolResult> &results);
    // A list of count samples with unspecified contents for the caller to overwrite completely: a
    // kept list nobody else holds when one of a fitting size exists, else a new one.
    QVector<STempDataStruct> take(int count);
    int spareCount() const { return int(m_spares.size()); }

private:
    struct Spare {
        QVector<STempDataStruct> samples;
        std::uint64_t generation = 0;
    };
    std::multimap<int, Spare> m_spares; // by sample count
    std::uint64_t m_generation = 0;
};

// Statistics of every tool and of the frame. Results are appended in the order points, lines,
// then every other kind (areas), each group in input order; n is the centre-spot pixel count.
// Frame extremes and means that nothing reached are NaN. With a recycler the sample lists come
// from it; the results are the same bit for bit.
FrameStats computeToolStats(const float *frame, const uchar *shield, int width, int height,
                            const QVector<SendTempToolInfo> &tools, int n, QVector<SendTempToolResult> &results,
                            ToolSampleRecycler *recycler = nullptr);
// As computeToolStats, each pixel corrected first: with the block's emissivity for the frame
// figures, with the tool's own emissivity inside a tool.
FrameStats computeToolStatsCorrected(const float *frame, const uchar *shield, int width, int height,
                                     const QVector<SendTempToolInfo> &tools, const TempCorrectionBlock &correction,
                                     int n, QVector<SendTempToolResult> &results,
                                     ToolSampleRecycler *recycler = nullptr);

// One point, line, rectangle or ellipse; result starts as the empty result. Kind, index and
// timestamp are always written.
void computeSingleToolStats(const float *frame, const uchar *shield, int width, int height, int kind, int index,
                            const QPolygonF &polygon, qint64 timestamp, SendTempToolResult &result);
// One tool of any kind with statistics (free outlines included); pixels are corrected with the
// block (whose emissivity the caller sets to the tool's) unless the device is of family A.
void computeSingleToolStatsCorrected(const float *frame, const uchar *shield, int width, int height, qint64 timestamp,
                                     const SendTempToolInfo &tool, const TempCorrectionBlock &correction,
                                     SendTempToolResult &result);

// Frame figures alone. The positions keep the caller's values when no pixel qualifies; the
// extremes keep their start values. Every SIMD level gives the same figures.
void computeFrameStats(const float *frame, const uchar *shield, int width, int height, int n, FrameStats &stats,
                       SimdLevel level = hostSimdLevel());
FrameStatsBrief computeFrameStatsBrief(const float *frame, const uchar *shield, int width, int height, int n);
// Extremes over all pixels, ignoring any mask.
FrameMaxMin frameMaxMin(const float *frame, int width, int height);
