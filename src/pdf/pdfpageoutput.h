#pragma once

#include "pdf/word/docxwriters.h"

#include <QImage>
#include <QList>
#include <QSize>
#include <QString>
#include <QVector>

class PdfDataSource;
class PdfProxyWidget;
class QPainter;

// One element of a report page's Word body, taken from the page items on the GUI thread, so that the
// export task reads values only. Sizes are twips (dxa), alignments the writers' flags.
struct PdfWordBlock {
    enum class Kind { LogoTable, Heading, DataTable, ImageTable, KeyValueTable };

    Kind kind = Kind::Heading;
    QString text; // heading text, the logo table's middle text, the key-value table's left text
    QString rightText; // logo and key-value tables
    float size = 9;
    int outlineLevel = 0;
    int alignment = 1;
    QImage logo;
    QSize cellSize;
    QSize pictureSize;
    QVector<QVector<DocxCellInfo>> rows;
    int rowCount = 0;
    int columnCount = 0;
    QVector<DocxImageInfo> images; // one picture table: the pictures of one row of the page
};

using PdfWordContent = QVector<PdfWordBlock>;

namespace PdfPageOutput {

// Paints an item at its scene geometry with its own print function, by its item type; a type outside the
// catalogue paints nothing. The infrared picture takes the source's colour bar.
void printItem(QPainter *painter, const PdfProxyWidget &item, const PdfDataSource &source);

// Pixels at dpi as twips, cut to an integer.
int twips(double pixels, int dpi);
// A table's alignment code as the writers' flag: 1 right (2), 2 centred (132), any other left (1).
int docxAlignment(int alignCode);

// The Word body of a page's items in page order: pictures and charts of equal top share one picture table.
PdfWordContent wordContent(const QList<PdfProxyWidget *> &items, int dpi);

} // namespace PdfPageOutput
