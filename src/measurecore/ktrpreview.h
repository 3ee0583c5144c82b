#pragma once

// The preview picture of a saved recording: the first frame's 8-bit picture through the palette,
// with the global markers, the tools and their extremes, the shields and the doodles drawn as
// the labels of an oriented picture expect. Pure; any thread.

#include "base/colorpaletteunit.h"
#include "base/temptooltypes.h"
#include "colorpalette/paletterenderparam.h"
#include "tempcalc/toolstats.h"

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QMap>
#include <QPolygonF>
#include <QTransform>
#include <QVector>

struct KtrPreviewInput {
    int width = 0;
    int height = 0;
    QByteArray y8; // width x height bytes; a shorter picture renders black
    int brightness = 50;
    int contrast = 50;
    PaletteRenderParam render; // maxTemp, minTemp and the gray levels are filled by the renderer
    QMap<int, ColorPaletteUnit> palettes; // custom palettes by id
    bool showMax = true;
    bool showMin = true;
    bool showCenter = true;
    bool showValue = true;
    int tempUnit = 0;
    double labelLow = -20000.0; // measuring-range limits of the label texts
    double labelHigh = 20000.0;
    int orientationCode = 0;
    QTransform transform; // the record's transform: labels are drawn upright under it
    FrameStats frame;
    FrameMaxMin range;
    QVector<SendTempToolInfo> tools; // without shields
    QMap<int, QList<QPolygonF>> outlinePolygons; // free outlines by tool index
    bool outlinesAsShapes = false; // family A draws free outlines as plain shapes
    QVector<SendTempToolResult> results; // parallel to tools
    QList<QPolygonF> shields;
    QList<DoodleSaveInfo> doodles;
};

// The rendered picture before the record's transform is applied.
QImage renderKtrPreview(const KtrPreviewInput &input);
