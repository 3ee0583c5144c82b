/*
 * Paints measurement tools, temperature markers and their labels onto an image and works out where
 * the label boxes go. The box functions use untransformed image pixels: the orientation code picks
 * a side of the shape, and a box that would run off the image flips to the other side or slides
 * back. Shapes are drawn in the caller's coordinates first. beginLabel then replaces the painter's
 * transform and maps the box, and the text is drawn in the mapped box. That order matters, because
 * a shape drawn after beginLabel would land elsewhere.
 */
#include "colorpalette/tooldrawing.h"

#include "colorpalette/outlinedtext.h"

#include "base/temptooltypes.h"

#include <QFontMetrics>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QSize>
#include <QTransform>

#include <algorithm>

namespace {

const QColor kOutlineColour(32, 33, 36);
const QColor kTagColour(102, 102, 102);
const QColor kShieldColour(255, 107, 0);
const QColor kMaximumColour(255, 0, 0);
const QColor kMinimumColour(0, 170, 4);

constexpr int kMarkMaximum = 1;
constexpr int kMarkMinimum = 2;

constexpr double kMarkerSide = 28.0;
constexpr int kLabelFontPixels = 14;

// v kept so that [v, v + extent] lies within [0, limit]; 0 when it cannot fit.
double keptInside(double v, double extent, double limit)
{
    // The lower bound is applied last so that it wins: with extent 60 and limit 50, min gives at
    // most -10 and max returns 0.
    return std::max(0.0, std::min(v, limit - extent));
}

enum class Side { Before, After };

// Start of a label `extent` long beside the span [low, high] on one axis: first on the given side
// (before: above or left; after: below or right), on the other side when it would leave [0, limit].
double besideSpan(double low, double high, double extent, double limit, Side first)
{
    // For the span [90, 118], extent 22 and limit 120, 118 + 22 = 140 passes the limit, so the
    // label starts at 90 - 22 = 68. Ending exactly on the limit still fits.
    if (first == Side::After)
        return high + extent > limit ? low - extent : high;
    return low - extent < 0 ? high : low - extent;
}

QFont labelFont(const QPainter &painter)
{
    QFont font = painter.font();
    font.setPixelSize(kLabelFontPixels);
    return font;
}

// Sets the painter up to draw upright label text and returns the box in the painter's coordinates.
QRectF beginLabel(QPainter &painter, const QTransform &imageTransform, ImageScale scale, const QRectF &box)
{
    // setTransform replaces the current transform, so a two-fold scale set by the caller is lost
    // and is put back below. Drawing at the mapped box runs through the inverse onto the original
    // box, and the caller's later transform of the finished image turns the text upright.
    painter.setTransform(imageTransform.inverted());
    if (scale == ImageScale::Enlarged2x)
        painter.scale(2, 2);
    // A quarter turn swaps the sides: a 22 by 30 box comes back as 30 by 22, leaving room for
    // horizontal text.
    return imageTransform.mapRect(box);
}

enum class TextPlacement { Centred, AtLeft, AtRight };

// Measures with the font it draws with, since centred and right-aligned text start at a point that
// depends on the width. Centring ignores the inset: a text 16 wide in a box 30 wide at x = 100
// starts at 107.
void drawLabelText(QPainter &painter, const QRectF &box, const QString &text, TextPlacement placement, double inset)
{
    const QFont font = labelFont(painter);
    const QFontMetricsF metrics(font);
    const double textWidth = metrics.horizontalAdvance(text);
    double x = box.x() + inset;
    if (placement == TextPlacement::Centred)
        x = box.x() + (box.width() - textWidth) / 2;
    else if (placement == TextPlacement::AtRight)
        x = box.right() - inset - textWidth;
    drawOutlinedText(painter, font, QPointF(int(x), int(box.y() + metrics.ascent())), text, kOutlineColour);
}

// Strokes a shape twice: 3 pixels dark, then 2 pixels white.
template<class Draw> void drawTwoPass(QPainter &painter, Qt::PenCapStyle darkCap, Draw draw)
{
    // The white line leaves (3 - 2) / 2 = 0.5 pixel of dark edge on each side. draw runs twice, so
    // it has to paint the same geometry both times. The brush is cleared first, and a shape that
    // wants a fill sets its own inside draw.
    painter.setBrush(Qt::NoBrush);
    QPen dark(kOutlineColour, 3);
    dark.setCapStyle(darkCap);
    painter.setPen(dark);
    draw();
    painter.setPen(QPen(Qt::white, 2));
    draw();
}

// A plus sign of two bars through the centre of the box inset by inset, armWidth wide; round
// ends when rounded.
QPainterPath plusSign(const QRectF &box, double inset, double armWidth, bool rounded)
{
    const QRectF inner = box.adjusted(inset, inset, -inset, -inset);
    const QPointF c = inner.center();
    const QRectF horizontal(inner.left(), c.y() - armWidth / 2, inner.width(), armWidth);
    const QRectF vertical(c.x() - armWidth / 2, inner.top(), armWidth, inner.height());
    const double radius = rounded ? armWidth / 2 : 0.0;
    QPainterPath h;
    h.addRoundedRect(horizontal, radius, radius);
    QPainterPath v;
    v.addRoundedRect(vertical, radius, radius);
    // Uniting the bars gives one contour, so stroking it draws no lines across the centre where
    // they overlap.
    return h.united(v);
}

void drawExtremeMarker(QPainter &painter, const QRectF &box, const QColor &colour)
{
    const QPen outline(kOutlineColour, 1);
    painter.setPen(outline);
    QPen corner = outline;
    corner.setWidth(3);
    corner.setJoinStyle(Qt::RoundJoin);
    corner.setCapStyle(Qt::RoundCap);
    corner.setColor(colour);
    painter.setPen(corner);
    const double arm = kMarkerSide / 4;
    // The 3-pixel pen reaches 1.5 beyond its line, so an inset of 2 keeps the brackets inside the
    // marker box.
    const QRectF inset = box.adjusted(2, 2, -2, -2);
    for (const QPointF &c : { inset.topLeft(), inset.topRight(), inset.bottomLeft(), inset.bottomRight() }) {
        const double dx = c.x() < box.center().x() ? arm : -arm;
        const double dy = c.y() < box.center().y() ? arm : -arm;
        painter.drawLine(c, c + QPointF(dx, 0));
        painter.drawLine(c, c + QPointF(0, dy));
    }
    painter.setPen(outline);
    painter.setBrush(colour);
    painter.drawPath(plusSign(box, 4, 4, true));
}

void drawCentreMarker(QPainter &painter, const QRectF &box)
{
    // Starts from the painter's own pen, so the outline colour is the caller's, unlike the fixed
    // colours of the extreme markers.
    QPen pen = painter.pen();
    pen.setWidthF(1.5);
    painter.setPen(pen);
    painter.setBrush(Qt::white);
    painter.drawPath(plusSign(box, 2.5, 5, false));
}

void drawPointTool(QPainter &painter, const QPointF &centre)
{
    // The ticks run from 6 to 11 pixels from the centre. With the dark round cap they reach 12.5,
    // inside the 14-pixel half box from which drawToolShape places the tag.
    drawTwoPass(painter, Qt::RoundCap, [&painter, &centre] {
        painter.drawEllipse(centre, 4.0, 4.0);
        for (const QPointF &axis : { QPointF(1, 0), QPointF(-1, 0), QPointF(0, 1), QPointF(0, -1) })
            painter.drawLine(centre + axis * 6, centre + axis * 11);
    });
}

} // namespace

QSize labelTextSize(const QString &text)
{
    // Uses the application font, not a painter's, so a QGuiApplication has to exist and the size
    // need not match the 14-pixel text of drawLabelText.
    return QFontMetrics(QGuiApplication::font()).size(0, text) + QSize(3, 10);
}

QString toolNamePrefix(int toolKind, int toolIndex)
{
    return toolKind == ToolShield ? QString() : toolName(toolKind, toolIndex);
}

// Codes 0 and 1 prefer the space above the tool, 2 and 3 the left, 4 and 5 below, 6 and 7 the
// right; within a pair the tag lines up with one end or the other of that side. The offset of 25
// is the tag's 22 plus a gap of 3.
QRectF toolLabelBox(int orientationCode, const QPointF &topLeft, const QPointF &bottomRight, int imageWidth,
                    int imageHeight)
{
    const QPointF &a = topLeft;
    const QPointF &c = bottomRight;
    switch (orientationCode) {
    case 0:
    case 1: {
        const double x = orientationCode == 0 ? a.x() : c.x() - 30;
        const double y = a.y() - 25;
        return QRectF(x, y < 0 ? c.y() + 3 : y, 30, 22);
    }
    case 2:
    case 3: {
        const double x = a.x() - 25;
        const double y = orientationCode == 2 ? c.y() - 30 : a.y();
        return QRectF(x < 0 ? c.x() + 3 : x, y, 22, 30);
    }
    case 4:
    case 5: {
        const double x = orientationCode == 4 ? c.x() - 30 : a.x();
        const double y = c.y() + 3;
        // A bottom edge at 230 in an image 240 high gives 233 + 22 = 255, past the image, so the
        // tag moves above the tool.
        return QRectF(x, y + 22 > imageHeight ? a.y() - 25 : y, 30, 22);
    }
    case 6:
    case 7: {
        const double x = c.x() + 3;
        const double y = orientationCode == 6 ? a.y() : c.y() - 30;
        return QRectF(x + 22 > imageWidth ? a.x() - 25 : x, y, 22, 30);
    }
    default:
        return QRectF();
    }
}

QRectF lineLabelBox(int orientationCode, const QPointF &first, const QPointF &second, int imageWidth, int imageHeight)
{
    QRectF box;
    switch (orientationCode) {
    case 0:
    case 1:
    case 4:
    case 5:
        box = QRectF(first.x() - 15, second.y() >= first.y() ? first.y() - 25 : first.y() + 3, 30, 22);
        break;
    // Codes outside 0 to 7 land here too and get a real box, unlike in toolLabelBox.
    default:
        box = QRectF(second.x() >= first.x() ? first.x() - 25 : first.x() + 3, first.y() - 15, 22, 30);
        break;
    }
    // moveTo keeps the size. A first point (5, 10) with a lower second point gives a tag at (-10,
    // -15), which ends at (0, 0).
    box.moveTo(keptInside(box.x(), box.width(), imageWidth), keptInside(box.y(), box.height(), imageHeight));
    return box;
}

QRectF markerLabelBox(int orientationCode, const QRectF &markerBox, int imageWidth, int imageHeight)
{
    constexpr double kLong = 60;
    constexpr double kShort = 22;
    const QRectF &b = markerBox;
    switch (orientationCode) {
    case 0:
    case 1:
    case 4:
    case 5: {
        const double x = keptInside(b.center().x() - kLong / 2, kLong, imageWidth);
        // Codes 0 and 1 prefer below the marker and 4 and 5 above, the reverse of the tag sides in
        // toolLabelBox.
        const Side side = orientationCode <= 1 ? Side::After : Side::Before;
        return QRectF(x, besideSpan(b.top(), b.bottom(), kShort, imageHeight, side), kLong, kShort);
    }
    case 2:
    case 3:
    case 6:
    case 7: {
        const double y = keptInside(b.center().y() - kLong / 2, kLong, imageHeight);
        const Side side = orientationCode <= 3 ? Side::After : Side::Before;
        return QRectF(besideSpan(b.left(), b.right(), kShort, imageWidth, side), y, kShort, kLong);
    }
    default:
        return QRectF();
    }
}

ValueLabelPlacement valueLabelPlacement(int orientationCode, double x, double y, PointDot dot, int imageWidth,
                                        int imageHeight)
{
    const double side = dot == PointDot::Drawn ? 24 : 28;
    const QRectF square(x - side / 2, y - side / 2, side, side);
    switch (orientationCode) {
    case 0:
    case 5: {
        // The label needs 70 pixels to the right. In an image 320 wide, a square ending at 255 is
        // past 250, so the label goes left and its text aligns right, against the point.
        const bool fallback = square.right() > imageWidth - 70;
        return { QRectF(fallback ? square.left() - 70 : square.right(), square.center().y() - 10, 70, 20),
                 fallback ? Qt::AlignRight : Qt::AlignLeft };
    }
    case 1:
    case 4: {
        // The side and the alignment look crossed because alignment applies after beginLabel has
        // mapped the box. Under a transform that mirrors x, a box left of the point appears on its
        // right, and left-aligned text then starts next to the point.
        const bool fallback = square.left() - 70 < 0;
        return { QRectF(fallback ? square.right() : square.left() - 70, square.center().y() - 10, 70, 20),
                 fallback ? Qt::AlignRight : Qt::AlignLeft };
    }
    case 2:
    case 7: {
        const double top = square.top() - 70;
        return { QRectF(square.center().x() - 10, top < 0 ? square.bottom() : top, 20, 70), Qt::AlignRight };
    }
    case 3:
    case 6: {
        // The 28 is fixed while the square may be 24. At y = 100 the label starts at 88 + 28 = 116
        // with a dot, 4 below the square, and at 114 without one, touching it.
        const double top = square.top() + 28;
        return { QRectF(square.center().x() - 10, top > imageHeight - 70 ? square.top() - 70 : top, 20, 70),
                 Qt::AlignRight };
    }
    default:
        return { QRectF(), Qt::AlignRight };
    }
}

void drawToolPolyline(QPainter &painter, const QPolygonF &polygon, const QColor &colour, int width)
{
    painter.save();
    QPen pen = painter.pen();
    pen.setColor(colour);
    pen.setWidth(width);
    painter.setPen(pen);
    painter.drawPolyline(polygon);
    painter.restore();
}

QRectF drawPointMarker(QPainter &painter, double y, double x, int markKind)
{
    const QRectF box(x - kMarkerSide / 2, y - kMarkerSide / 2, kMarkerSide, kMarkerSide);
    painter.save();
    if (markKind == kMarkMaximum || markKind == kMarkMinimum)
        drawExtremeMarker(painter, box, markKind == kMarkMaximum ? kMaximumColour : kMinimumColour);
    else
        drawCentreMarker(painter, box);
    painter.restore();
    return box;
}

void drawToolLabel(QPainter &painter, const QRectF &markerBox, int orientationCode, const QString &text,
                   const QTransform &imageTransform, int imageWidth, int imageHeight, ImageScale scale)
{
    painter.save();
    const QRectF box = markerLabelBox(orientationCode, markerBox, imageWidth, imageHeight);
    drawLabelText(painter, beginLabel(painter, imageTransform, scale, box), text, TextPlacement::Centred, 0);
    painter.restore();
}

void drawToolShape(QPainter &painter, int toolKind, int toolIndex, const QPolygonF &points, int orientationCode,
                   const QTransform &imageTransform, int imageWidth, int imageHeight, ImageScale scale)
{
    if (points.isEmpty())
        return;
    const QPointF first = points.first();
    const QPointF second = points.size() > 1 ? points.at(1) : first;
    painter.save();
    QRectF tagBox;
    switch (toolKind) {
    case ToolPoint: {
        // The equal inset leaves the centre in place, even for a single point: its empty rectangle
        // becomes -4 wide, and x + 2 - 4 / 2 is x again.
        const QPointF centre = points.boundingRect().adjusted(2, 2, -2, -2).center();
        drawPointTool(painter, centre);
        tagBox = toolLabelBox(orientationCode, centre - QPointF(14, 14), centre + QPointF(14, 14), imageWidth,
                              imageHeight);
        break;
    }
    case ToolLine:
        drawTwoPass(painter, Qt::SquareCap, [&] { painter.drawLine(first, second); });
        tagBox = lineLabelBox(orientationCode, first, second, imageWidth, imageHeight);
        break;
    case ToolRect:
    case ToolCircle: {
        // The first point serves as the top-left corner and the second as the bottom-right;
        // toolLabelBox relies on that order.
        const QRectF rect(first, second);
        drawTwoPass(painter, Qt::SquareCap, [&] {
            if (toolKind == ToolRect)
                painter.drawRect(rect);
            else
                painter.drawEllipse(rect);
        });
        tagBox = toolLabelBox(orientationCode, first, second, imageWidth, imageHeight);
        break;
    }
    case ToolShield: {
        painter.setPen(QPen(kShieldColour, 2));
        QColor fill = kShieldColour;
        fill.setAlpha(127);
        painter.setBrush(fill);
        painter.drawRect(points.boundingRect());
        // This kind gets no tag and leaves early, so it has to balance the save above itself.
        painter.restore();
        return;
    }
    default:
        tagBox = toolLabelBox(orientationCode, first, second, imageWidth, imageHeight);
        break;
    }
    // The index comes before the kind here, the reverse of this function's own parameters. Both
    // are int, so a swap would compile.
    drawToolLabelBox(toolIndex, toolKind, tagBox, imageTransform, painter, scale);
    painter.restore();
}

void drawPointToolLabel(QPainter &painter, double x, double y, int orientationCode, ExtremeKind extreme,
                        const QString &text, const QTransform &imageTransform, int imageWidth, int imageHeight,
                        PointDot dot, ImageScale scale)
{
    painter.save();
    // The dot is painted while the painter still has the caller's transform, which beginLabel
    // replaces. Its corner is cut to whole pixels: x = 50.7 gives 44.
    if (dot == PointDot::Drawn) {
        painter.setBrush(extreme == ExtremeKind::Maximum ? kMaximumColour : kMinimumColour);
        painter.drawEllipse(QRectF(int(x - 6), int(y - 6), 12, 12));
    }
    const ValueLabelPlacement label = valueLabelPlacement(orientationCode, x, y, dot, imageWidth, imageHeight);
    const QRectF box = beginLabel(painter, imageTransform, scale, label.box);
    drawLabelText(painter, box, text, label.alignment == Qt::AlignLeft ? TextPlacement::AtLeft : TextPlacement::AtRight,
                  2);
    painter.restore();
}

void drawOutlineTool(QPainter &painter, int toolKind, int toolIndex, const QList<QPolygonF> &polygons,
                     const QRectF &boundingBox, int orientationCode, const QTransform &imageTransform, int imageWidth,
                     int imageHeight, ImageScale scale)
{
    painter.save();
    // drawTwoPass clears the brush, so the caller's is kept here and set again in both passes. The
    // fill is laid down twice, which makes a translucent brush denser.
    const QBrush brush = painter.brush();
    for (const QPolygonF &polygon : polygons) {
        drawTwoPass(painter, Qt::SquareCap, [&] {
            painter.setBrush(brush);
            painter.drawPolygon(polygon, Qt::OddEvenFill);
        });
    }
    const QRectF tagBox
        = toolLabelBox(orientationCode, boundingBox.topLeft(), boundingBox.bottomRight(), imageWidth, imageHeight);
    drawToolLabelBox(toolIndex, toolKind, tagBox, imageTransform, painter, scale);
    painter.restore();
}

void drawToolLabelBox(int toolIndex, int toolKind, const QRectF &box, const QTransform &imageTransform,
                      QPainter &painter, ImageScale scale)
{
    const QRectF tag = beginLabel(painter, imageTransform, scale, box);
    painter.setPen(Qt::NoPen);
    painter.setBrush(kTagColour);
    painter.drawRoundedRect(tag, 4, 4);
    const bool centred = toolKind == ToolPoint || toolKind == ToolLine;
    drawLabelText(painter, tag.adjusted(4, 0, -4, 0), toolNamePrefix(toolKind, toolIndex),
                  centred ? TextPlacement::Centred : TextPlacement::AtLeft, 0);
}
