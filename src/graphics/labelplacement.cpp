/*
 * Computes where texts sit beside items, as scene rectangles that depend only on the arguments; no
 * state is kept. Value labels and the time text are worked out here, while marker texts and name
 * tags go to shared box functions with the scene size split into width and height. A value label
 * first tries the scene side that appears on the right on screen, and takes the opposite side when
 * its length does not fit.
 */
#include "graphics/labelplacement.h"

#include "colorpalette/tooldrawing.h"

#include <QPointF>
#include <QSize>
#include <QTransform>

namespace labelplacement {

namespace {

// Compares with exact zero, without tolerance: 0.0 gives 0, but a rounding residue of 1e-17 gives
// 1.
int sign(double value)
{
    return (value > 0) - (value < 0);
}

constexpr double kValueLabelLength = 70;
constexpr double kValueLabelThickness = 20;

// Left and right name the text edge that touches the item on screen, so a label right of its item
// gets SideLeft. Callers receive the plain numbers.
enum AlignSide : int { SideLeft = 0, SideRight = 1, SideAbove = 2, SideBelow = 3 };

} // namespace

QTransform signMatrix(const QTransform &transform)
{
    return QTransform(sign(transform.m11()), sign(transform.m12()), sign(transform.m21()), sign(transform.m22()), 0, 0);
}

ValueLabelBox placeValueLabel(int code, const QRectF &r, const QSize &sceneSize)
{
    const double across = r.y() + r.height() * 0.5 - kValueLabelThickness / 2;
    const double along = r.x() + r.width() * 0.5 - kValueLabelThickness / 2;
    switch (code) {
    case 0:
    case 5:
        // In a scene 640 wide the limit is 570: an item ending at 580 gets its label on the left.
        if (r.right() > sceneSize.width() - kValueLabelLength)
            return { QRectF(r.left() - kValueLabelLength, across, kValueLabelLength, kValueLabelThickness), SideRight };
        return { QRectF(r.right(), across, kValueLabelLength, kValueLabelThickness), SideLeft };
    case 1:
    case 4:
        if (r.x() - kValueLabelLength < 0)
            return { QRectF(r.right(), across, kValueLabelLength, kValueLabelThickness), SideRight };
        return { QRectF(r.x() - kValueLabelLength, across, kValueLabelLength, kValueLabelThickness), SideLeft };
    // The quarter turn puts scene up at screen right, so the box is tall and narrow here.
    case 2:
    case 7:
        if (r.y() - kValueLabelLength < 0)
            return { QRectF(along, r.bottom(), kValueLabelThickness, kValueLabelLength), SideBelow };
        return { QRectF(along, r.y() - kValueLabelLength, kValueLabelThickness, kValueLabelLength), SideAbove };
    case 3:
    case 6:
        if (r.y() + 28 > sceneSize.height() - kValueLabelLength)
            return { QRectF(along, r.top() - kValueLabelLength, kValueLabelThickness, kValueLabelLength), SideAbove };
        return { QRectF(along, r.y() + 28, kValueLabelThickness, kValueLabelLength), SideBelow };
    default:
        return { QRectF(0, 0, 0, 0), std::nullopt };
    }
}

QRectF placeMarkerText(int code, const QRectF &r, const QSize &sceneSize)
{
    return markerLabelBox(code, r, sceneSize.width(), sceneSize.height());
}

QRectF placeNameTag(int code, const QPointF &topLeft, const QPointF &bottomRight, const QSize &sceneSize)
{
    return toolLabelBox(code, topLeft, bottomRight, sceneSize.width(), sceneSize.height());
}

QRectF placeLineNameTag(int code, const QPointF &start, const QPointF &end, const QSize &sceneSize)
{
    return lineLabelBox(code, start, end, sceneSize.width(), sceneSize.height());
}

std::optional<QRectF> timeTextBox(int code, const QSize &sensorSize)
{
    // The 200 wide box keeps a margin of 20: width 640 gives 420 to 620.
    const double right = sensorSize.width() - 220;
    const double bottom = sensorSize.height() - 40;
    switch (code) {
    case 0:
        return QRectF(20, bottom, 200, 40);
    case 1:
        return QRectF(right, bottom, 200, 40);
    // Top and bottom are swapped on screen for codes 4 and 5, so y 0 is the lower edge there.
    case 4:
        return QRectF(right, 0, 200, 40);
    case 5:
        return QRectF(20, 0, 200, 40);
    default:
        return std::nullopt;
    }
}

} // namespace labelplacement
