#pragma once

#include "reportitems/pdftablecell.h"

#include <QImage>
#include <QList>
#include <QRectF>
#include <QString>

// A multi-image report item that leaves a full page for the next one. Only the fields of its kind are set;
// only the rectangle's size is used. A plain value.
struct MImgPdfComponentInfo {
    int kind = 0;
    QRectF rect;
    QString title; // kind 0
    QString date; // kind 1, "yyyy/MM/dd"
    QString reporter; // kind 1
    QString company; // kind 1
    QImage image; // kind 1: the logo; kind 2: the picture
    PdfTableCells cells; // kind 3: row-major, the header row first
    int rows = 0; // kind 3, the header row included
    int columns = 0; // kind 3
    int firstTool = 0; // kind 3: the series index of the first data row
    QString note; // kind 5
};

// The records one page hands to the next, in page order.
using MImgPdfMoveComponetsInfo = QList<MImgPdfComponentInfo>;
