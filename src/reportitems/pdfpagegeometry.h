#pragma once

#include <QRect>
#include <QRectF>

// The A4 geometry of a report page at a resolution and with margins in centimetres. Pure values.
struct PdfPageGeometry {
    int dpi = 100;
    int pageWidth = 0;
    int pageHeight = 0;
    int leftMargin = 0; // pixels
    int rightMargin = 0;
    int topMargin = 0;
    int bottomMargin = 0;
    int markSize = 0; // also the row height of split tables
    int textSize = 0;
    int titleTextSize = 0;
    QRectF pageRect;
    QRectF contentRect;
    QRectF flowArea; // the content rectangle widened by 10 on both sides
    int flowLeft = 0;
    int flowTop = 0;
    int flowBottom = 0;
    int flowRight = 0;

    static PdfPageGeometry make(int dpi, double leftCm, double rightCm, double topCm, double bottomCm);

    // Corner mark rectangles, kind 0 top-left, 1 top-right, 2 bottom-left, 3 bottom-right.
    QRect markRect(int kind) const;
    int flowWidth() const { return int(flowArea.width()); }
};
