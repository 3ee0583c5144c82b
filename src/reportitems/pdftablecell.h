#pragma once

#include <QColor>
#include <QList>
#include <QString>

// One cell of a report table. A cell without a valid colour is drawn in black.
struct PdfTableCell {
    bool shaded = false; // background filled with RGB 231, 230, 230 (heading cells)
    QString text;
    QColor color;
};

using PdfTableCells = QList<PdfTableCell>;
