#pragma once

// Steps shared by the three photo layouts of loadImageData. Internal to this folder; every
// function runs on the loading thread and works on buffers owned by one load.

#include "base/temptooltypes.h"

#include <QImage>
#include <QStringList>
#include <QVector>

#include <array>
#include <vector>

class ColorPaletteUnit;
class PdfDataSource;
class QByteArray;
class QDateTime;
class QRectF;
class QString;
struct FrameStats;
struct PaletteRenderParam;

namespace pdfload {

// The work records of one load: sensor size, shield mask (one byte per pixel, nonzero excluded),
// the tool list for the statistics, the tool names and the per-kind counters for index -1.
class LoadState final {
public:
    LoadState(PdfDataSource &source, int devType, int width, int height);

    // Appends a tool entry; an index of -1 takes the next value of the kind's counter when counted.
    enum class Counter { Counted, NotCounted };
    SendTempToolInfo &addTool(int kind, int storedIndex, const QPolygonF &points, Counter counter);
    // Masks the rectangle, right and bottom edges included, clipped to the sensor; a rectangle
    // with a non-finite or negative part masks nothing.
    void maskRect(const QRectF &rect);
    // Stores the statistics, the results under their names, the tool list and the names.
    void storeStatistics(const FrameStats &stats, const QVector<SendTempToolResult> &results,
                         const QVector<SendTempToolInfo> &infos);

    PdfDataSource &source;
    const int devType;
    const int width;
    const int height;
    const int pixels;
    std::vector<uchar> shieldMask;
    QVector<SendTempToolInfo> tools;
    QStringList names;

private:
    std::array<int, 6> m_counters { { 1, 1, 1, 1, 1, 1 } };
};

// The base64 text decoded; empty for an empty text.
QByteArray decodeBase64(const QByteArray &text);
// "yyyy/MM/dd hh:mm:ss".
QString reportTimeText(const QDateTime &time);
// The current local time in the report form.
QString currentReportTime();
// A photoTime text ("yyyyMMddhhmmss") in the report form; empty when it does not parse.
QString photoTimeText(const QString &photoTime);

// A strip of stripWidth x 256 RGB888 painted with the palette's stops from row 0 to row 255.
QImage customPaletteStrip(const ColorPaletteUnit &palette, int stripWidth);
// The left 4 x 256 columns of a strip, the only width the renderer takes.
QImage rendererStrip(const QImage &strip);

// Renders gray (adjusted in place with brightness and contrast, whose extremes enter param) into
// source's irImage and renderParam; strip is the palette strip of any width.
void renderGray(PdfDataSource &source, std::vector<uchar> &gray, int width, int height, int brightness, int contrast,
                PaletteRenderParam param, const QImage &strip);

} // namespace pdfload
