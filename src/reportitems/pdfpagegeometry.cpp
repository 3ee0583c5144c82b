/*
 * Turns a resolution and margins into the pixel measures of a page, then derives the content and
 * flow rectangles from them. Sizes are rounded up, while the flow edges are cut to integers.
 */
#include "pdfpagegeometry.h"

#include <cmath>

namespace {

int marginPixels(double cm, int dpi)
{
    // 1 cm at 100 dpi is 39.37 and becomes 40. The single-precision 2.54f lies slightly below
    // 2.54, so a margin of 2.54 cm gives 101, not 100.
    return int(std::ceil(cm / double(2.54f) * dpi));
}

} // namespace

PdfPageGeometry PdfPageGeometry::make(int dpi, double leftCm, double rightCm, double topCm, double bottomCm)
{
    PdfPageGeometry g;
    g.dpi = dpi;
    // The width is a single-precision product, the height a double one.
    g.pageWidth = int(std::ceil(float(dpi) * 8.267716f));
    // At 100 dpi the page is 827 by 1170 pixels.
    g.pageHeight = int(std::ceil(dpi * 11.692913561436713));
    g.leftMargin = marginPixels(leftCm, dpi);
    g.rightMargin = marginPixels(rightCm, dpi);
    g.topMargin = marginPixels(topCm, dpi);
    g.bottomMargin = marginPixels(bottomCm, dpi);
    g.markSize = int(std::ceil(dpi * 0.236));
    g.textSize = int(std::ceil(dpi * 0.16653543307086613));
    g.titleTextSize = int(std::ceil(dpi * 0.30551181102362207));
    g.pageRect = QRectF(0, 0, g.pageWidth, g.pageHeight);
    g.contentRect = QRectF(g.leftMargin, g.topMargin, g.pageWidth - g.rightMargin - g.leftMargin,
                           g.pageHeight - g.bottomMargin - g.topMargin);
    g.flowArea = g.contentRect.adjusted(-10, 0, 10, 0);
    g.flowLeft = int(g.flowArea.x());
    g.flowTop = int(g.flowArea.y());
    g.flowBottom = int(g.flowArea.y() + g.flowArea.height());
    g.flowRight = int(g.flowArea.x() + g.flowArea.width());
    return g;
}

QRect PdfPageGeometry::markRect(int kind) const
{
    // Each square lies outside the content rectangle and touches it at one corner; a kind outside
    // 0 to 2 gets the bottom right one.
    const int s = markSize;
    const QRectF &c = contentRect;
    switch (kind) {
    case 0:
        return QRect(leftMargin - s, topMargin - s, s, s);
    case 1:
        return QRect(int(c.x() + c.width()), int(c.y() - s), s, s);
    case 2:
        return QRect(int(c.x() - s), int(c.y() + c.height()), s, s);
    default:
        return QRect(int(c.x() + c.width()), int(c.y() + c.height()), s, s);
    }
}
