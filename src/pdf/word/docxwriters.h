#pragma once

// The WordprocessingML element writers of the Word export. Each writes one complete block into
// the main document's body through the writer that rewriteDocxBody hands to the body writer, and
// runs on that task's thread only. Lengths are twentieths of a point (dxa), picture extents EMU
// (dxa × 635), font sizes points (written as half-points), alignments the toolkit's flag values
// (132 centre, 2 right, anything else left). The prefixes w, wp and r must be bound by an
// enclosing element (the template's root does); a and pic are declared where they are used.
// Texts are stripped of characters XML 1.0 cannot hold.

#include <QColor>
#include <QImage>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QVector>

class QXmlStreamWriter;

// One cell of a data table.
struct DocxCellInfo {
    QString text;
    bool header = false; // shaded as a heading cell
    QColor color; // the text colour; a colour never set writes black
};

// One picture of a picture row. The caller owns the records; the writer only reads them.
struct DocxImageInfo {
    int y = 0; // the page item's vertical position in pixels; the caller groups rows by it
    QImage image;
    QSize cellSize; // dxa: the picture's column width and its candidate row height
    QSize pictureSize; // dxa: the displayed size of the picture
    QString caption;
    bool captionBelow = false;
};

// The width every full-width table divides among its columns, in dxa.
constexpr int kDocxTextWidth = 10456;

void writeDocxParagraph(QXmlStreamWriter &writer, const QString &text, int size, int alignment);
// A bold paragraph; an outline level above 0 is written as it stands.
void writeDocxHeading(QXmlStreamWriter &writer, const QString &text, float size, int outlineLevel, int alignment);
// A paragraph of its own holding a page break.
void writeDocxPageBreak(QXmlStreamWriter &writer);

// Every table writer ends with a spacer paragraph (empty text, size 9, left).

// A borderless row of two half-width cells, the left text aligned left and the right text right.
void writeDocxKeyValueTable(QXmlStreamWriter &writer, const QString &leftText, const QString &rightText, int size);
// A borderless row of three cells: the logo (stored through copyImageToDocxMedia), the middle text
// and the right text. The logo column is cellSize's width (at most the text width).
void writeDocxLogoTable(QXmlStreamWriter &writer, const QString &basePath, const QImage &logo, const QSize &cellSize,
                        const QSize &pictureSize, const QString &middleText, const QString &rightText, int size);
// The same row with a logo already stored under relationshipId (empty: a picture without a source).
void writeDocxLogoTable(QXmlStreamWriter &writer, const QString &relationshipId, const QSize &cellSize,
                        const QSize &pictureSize, const QString &middleText, const QString &rightText, int size);
// A bordered table of rowCount rows (at most rows.size()) and columnCount columns (at least 1);
// a cell missing from a short row is written empty.
void writeDocxDataTable(QXmlStreamWriter &writer, float size, const QVector<QVector<DocxCellInfo>> &rows, int rowCount,
                        int columnCount, int alignment);
// A borderless row with one picture per item; every picture is stored before the table is
// written. Nothing is written for an empty list.
void writeDocxImageTable(QXmlStreamWriter &writer, const QString &basePath, const QVector<DocxImageInfo> &items);
// The same row with pictures already stored, relationshipIds in the items' order (copyImagesToDocxMedia).
void writeDocxImageTable(QXmlStreamWriter &writer, const QVector<DocxImageInfo> &items,
                         const QStringList &relationshipIds);
