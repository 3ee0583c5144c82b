#pragma once

// Drawing of measurement tools, markers and their labels into rendered (untransformed) images
// before they are saved or placed on a report. Every operation paints with a caller-owned painter
// on the caller's thread. Boxes are in the coordinates of the untransformed image.
//
// Orientation code: 0 to 7, the code of the image's rotation and mirroring; it picks the side of a
// shape on which a label goes. The image transform is the one the caller applies to the finished
// image; labels are drawn through its inverse, so they end upright beside their shapes.

#include <QList>
#include <QRectF>
#include <Qt>

class QColor;
class QPainter;
class QPointF;
class QPolygonF;
class QSize;
class QString;
class QTransform;

// Whether the rendered image was enlarged two-fold (tool coordinates stay in original pixels).
enum class ImageScale { Original, Enlarged2x };
// Whether a value label draws its coloured dot on the point.
enum class PointDot { Drawn, Hidden };
// Which extreme a value label shows.
enum class ExtremeKind { Maximum, Minimum };

// Size of a label showing the text in the application font, widened by 3 and heightened by 10.
QSize labelTextSize(const QString &text);

// The tool's name ("P1", "R3", "O2"); empty for the exclusion rectangle and kinds without a letter.
QString toolNamePrefix(int toolKind, int toolIndex);

// Box of a tool's name tag from the tool's top-left and bottom-right corners; empty for codes outside 0..7.
QRectF toolLabelBox(int orientationCode, const QPointF &topLeft, const QPointF &bottomRight, int imageWidth,
                    int imageHeight);
// Name tag box of a line from its first point, on the side away from its second point, kept inside the image.
QRectF lineLabelBox(int orientationCode, const QPointF &first, const QPointF &second, int imageWidth, int imageHeight);
// Box of a marker's temperature label beside the 28 x 28 marker box; empty for codes outside 0..7.
QRectF markerLabelBox(int orientationCode, const QRectF &markerBox, int imageWidth, int imageHeight);

// Box and text alignment (Qt::AlignLeft or Qt::AlignRight) of a value label beside the point (x, y).
struct ValueLabelPlacement {
    QRectF box;
    Qt::Alignment alignment = Qt::AlignRight;
};
ValueLabelPlacement valueLabelPlacement(int orientationCode, double x, double y, PointDot dot, int imageWidth,
                                        int imageHeight);

// An open polyline with the painter's pen recoloured and set to width (doodles).
void drawToolPolyline(QPainter &painter, const QPolygonF &polygon, const QColor &colour, int width);

// A marker of MarkType markKind (0 centre, 1 maximum, 2 minimum) centred on (x, y); note the row comes
// first. Returns its 28 x 28 box for drawToolLabel.
QRectF drawPointMarker(QPainter &painter, double y, double x, int markKind);

// The text of a marker (its temperature) in a label box beside the marker box.
void drawToolLabel(QPainter &painter, const QRectF &markerBox, int orientationCode, const QString &text,
                   const QTransform &imageTransform, int imageWidth, int imageHeight, ImageScale scale);

// One tool from its points (image pixels) and its name tag. Kinds: 0 point, 1 line, 2 rectangle,
// 3 ellipse, 4 exclusion rectangle (no tag); any other kind draws only its tag.
void drawToolShape(QPainter &painter, int toolKind, int toolIndex, const QPolygonF &points, int orientationCode,
                   const QTransform &imageTransform, int imageWidth, int imageHeight, ImageScale scale);

// A temperature text beside a point with, unless hidden, a dot on the point (free-outline extremes).
void drawPointToolLabel(QPainter &painter, double x, double y, int orientationCode, ExtremeKind extreme,
                        const QString &text, const QTransform &imageTransform, int imageWidth, int imageHeight,
                        PointDot dot, ImageScale scale);

// The closed polygons of a free-outline tool (odd-even fill with the painter's brush) and its name tag
// beside the bounding box.
void drawOutlineTool(QPainter &painter, int toolKind, int toolIndex, const QList<QPolygonF> &polygons,
                     const QRectF &boundingBox, int orientationCode, const QTransform &imageTransform, int imageWidth,
                     int imageHeight, ImageScale scale);

// A tool's name tag in the box. Changes the painter's transform, pen and brush: callers save the state.
void drawToolLabelBox(int toolIndex, int toolKind, const QRectF &box, const QTransform &imageTransform,
                      QPainter &painter, ImageScale scale);
