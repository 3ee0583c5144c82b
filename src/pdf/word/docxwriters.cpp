/*
 * Writes the WordprocessingML of a report's building blocks: paragraphs, headings, page breaks and
 * four kinds of table. The public functions work out widths and formats, then call small helpers;
 * writeTableStart, writeRowStart and writeCellStart leave their element open, and the caller must
 * close it. Every table that is written ends with a spacer paragraph. Pictures are referenced by
 * relationship id, and the overloads that take a base path store the images first. Lengths are in
 * dxa (twentieths of a point) until writeEmuExtent converts them. The prefixes w, wp and r are
 * used without being declared here, so the surrounding part must already bind them.
 */
#include "pdf/word/docxwriters.h"

#include "pdf/word/docxpackage.h"
#include "pdf/word/pdfwordlog.h"

#include <QXmlStreamWriter>

#include <algorithm>

namespace {

// The three alignment values equal Qt::AlignCenter, Qt::AlignRight and Qt::AlignLeft. They are
// compared as whole numbers, not as flags.
constexpr int kAlignCenter = 132;
constexpr int kAlignRight = 2;
constexpr int kAlignLeft = 1;
constexpr int kSpacerSize = 9;
// An inch is 914400 EMU or 1440 dxa, and 914400 / 1440 = 635. The 64-bit type widens the products
// in writeEmuExtent, so large extents do not overflow an int.
constexpr qint64 kEmuPerDxa = 635;
const QString kDrawingMainNamespace = QStringLiteral("http://schemas.openxmlformats.org/drawingml/2006/main");
// Used both as the namespace of the pic prefix and as the uri of a:graphicData, which tells the
// reading program what kind of graphic is inside. The two have to agree.
const QString kDrawingPictureNamespace = QStringLiteral("http://schemas.openxmlformats.org/drawingml/2006/picture");

// The run properties of one run or paragraph mark, written as rFonts, b, color, sz.
struct RunFormat {
    // Kept as text because w:sz counts half points: 9 pt is "18".
    QString halfPoints;
    bool bold = false;
    QString color; // six hexadecimal digits, or empty for none
};

RunFormat runFormat(const QString &halfPoints, bool bold = false, const QString &color = QString())
{
    RunFormat format;
    format.halfPoints = halfPoints;
    format.bold = bold;
    format.color = color;
    return format;
}

// Selects the table properties in writeTableStart: Data has visible borders, Logo and KeyValue
// have no side margins, and Picture carries a w:tblLook.
enum class TableKind { Logo, KeyValue, Data, Picture };

// The left and right cell margins of the template's default table style, which the picture table keeps.
constexpr int kTemplateCellMarginDxa = 108;

// A picture's extent inside a cell of the picture table: no wider than what the cell margins leave, or
// the cell would cut off its right edge (the colour bar's labels); the proportions are kept.
QSize pictureExtentInCell(const QSize &picture, int cellWidth)
{
    // A cell 4000 wide leaves 4000 - 216 = 3784. A picture of 4400 x 3300 then becomes 3784 x
    // 2838, while one 3000 wide is returned as it is.
    const int room = cellWidth - 2 * kTemplateCellMarginDxa;
    // A cell narrower than its own margins has no usable room, so the picture keeps its size
    // instead of getting a zero or negative one. Past this test the width is greater than room and
    // so positive, which makes the division valid.
    if (room <= 0 || picture.width() <= room)
        return picture;
    // Widened before multiplying, as height times room can exceed an int.
    return QSize(room, int(qint64(picture.height()) * room / picture.width()));
}

// The text without what XML 1.0 cannot hold: C0 controls other than tab, LF and CR, U+FFFE,
// U+FFFF and surrogates without their partner.
QString xmlText(const QString &text)
{
    // Characters that cannot be stored are dropped, not replaced: "A", U+0001, "B" gives "AB". A
    // single one left in would make the whole part unreadable as XML.
    QString result;
    result.reserve(text.size());
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        // A valid pair is copied here in one step, and ++i moves past its low half. Without this
        // branch the surrogate test below would drop both halves of, for example, an emoji.
        if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            result += c;
            result += text.at(++i);
            continue;
        }
        const ushort code = c.unicode();
        if (c.isSurrogate() || code == 0xFFFE || code == 0xFFFF
            || (code < 0x20 && code != 0x09 && code != 0x0A && code != 0x0D))
            continue;
        result += c;
    }
    return result;
}

// Any value other than the centre and right constants gives "left", including combinations that
// merely contain one of their bits.
QString alignmentWord(int alignment)
{
    if (alignment == kAlignCenter)
        return QStringLiteral("center");
    if (alignment == kAlignRight)
        return QStringLiteral("right");
    return QStringLiteral("left");
}

QString halfPoints(int size)
{
    return QString::number(2 * size);
}

// Separate from the int version so that half sizes survive: 10.5 gives "21". The 'g' format writes
// no trailing zeros.
QString halfPoints(float size)
{
    return QString::number(double(size) * 2.0, 'g', 6);
}

// Two padded digits per channel, so the result always has six: red 0, green 128, blue 255 gives
// "0080FF". Alpha is ignored, and a default-constructed QColor gives "000000".
QString hexColor(const QColor &color)
{
    return QString::asprintf("%02X%02X%02X", color.red(), color.green(), color.blue());
}

void writeValueElement(QXmlStreamWriter &writer, const QString &name, const QString &value)
{
    // The attribute has to follow directly, because the writer closes the empty tag at the next
    // thing that is not an attribute or namespace.
    writer.writeEmptyElement(name);
    writer.writeAttribute(QStringLiteral("w:val"), value);
}

// w:ascii and w:hAnsi choose the font for Latin text and w:eastAsia the one for Chinese
// characters, so one run can show both. A w:b without a value means bold is on; leaving it out
// leaves boldness to the style.
void writeRunProperties(QXmlStreamWriter &writer, const RunFormat &format)
{
    writer.writeStartElement(QStringLiteral("w:rPr"));
    writer.writeEmptyElement(QStringLiteral("w:rFonts"));
    writer.writeAttribute(QStringLiteral("w:ascii"), QStringLiteral("Microsoft YaHei"));
    writer.writeAttribute(QStringLiteral("w:eastAsia"), QStringLiteral("宋体"));
    writer.writeAttribute(QStringLiteral("w:hAnsi"), QStringLiteral("Microsoft YaHei"));
    if (format.bold)
        writer.writeEmptyElement(QStringLiteral("w:b"));
    if (!format.color.isEmpty())
        writeValueElement(writer, QStringLiteral("w:color"), format.color);
    writeValueElement(writer, QStringLiteral("w:sz"), format.halfPoints);
    writer.writeEndElement();
}

// A null format writes no w:rPr, and the run then takes its look from the document's styles. The
// text is filtered through xmlText here, so paragraph and cell writers can pass it on unfiltered.
void writeTextRun(QXmlStreamWriter &writer, const RunFormat *format, const QString &text)
{
    writer.writeStartElement(QStringLiteral("w:r"));
    if (format)
        writeRunProperties(writer, *format);
    writer.writeTextElement(QStringLiteral("w:t"), xmlText(text));
    writer.writeEndElement();
}

// A paragraph with its alignment, an optional outline level, and one run.
void writeFormattedParagraph(QXmlStreamWriter &writer, const QString &text, const RunFormat &format, int alignment,
                             int outlineLevel)
{
    writer.writeStartElement(QStringLiteral("w:p"));
    // w:pPr has to be the first child of the paragraph, and its children follow the schema's
    // order: w:jc, w:outlineLvl, then w:rPr.
    writer.writeStartElement(QStringLiteral("w:pPr"));
    writeValueElement(writer, QStringLiteral("w:jc"), alignmentWord(alignment));
    // Zero means body text without an outline level, which is what writeDocxParagraph passes.
    if (outlineLevel > 0)
        writeValueElement(writer, QStringLiteral("w:outlineLvl"), QString::number(outlineLevel));
    // Formats the paragraph mark like the run. The mark's size sets the line height when the text
    // is empty, which writeSpacer depends on.
    writeRunProperties(writer, format);
    writer.writeEndElement();
    writeTextRun(writer, &format, text);
    writer.writeEndElement();
}

// The paragraph inside a text cell of the logo, key/value and data tables.
void writeTextCellParagraph(QXmlStreamWriter &writer, const QString &text, int alignment, const RunFormat &markFormat,
                            const RunFormat &runFormat)
{
    // The mark and the text have separate formats because the data table colours just the text.
    // The parameter runFormat hides the function of that name inside this body.
    writer.writeStartElement(QStringLiteral("w:p"));
    writer.writeStartElement(QStringLiteral("w:pPr"));
    writeValueElement(writer, QStringLiteral("w:widowControl"), QStringLiteral("0"));
    // Takes the lines off the document grid, so their height follows the font size and not the
    // grid's spacing.
    writeValueElement(writer, QStringLiteral("w:snapToGrid"), QStringLiteral("0"));
    writeValueElement(writer, QStringLiteral("w:jc"), alignmentWord(alignment));
    writeRunProperties(writer, markFormat);
    writer.writeEndElement();
    writeTextRun(writer, &runFormat, text);
    writer.writeEndElement();
}

// Keeps tables apart: Word shows two tables that follow each other directly as one. The empty
// paragraph is as tall as its 9 pt mark, written as w:sz 18.
void writeSpacer(QXmlStreamWriter &writer)
{
    writeDocxParagraph(writer, QString(), kSpacerSize, kAlignLeft);
}

// The type decides how the width is read: "dxa" is twentieths of a point, while "auto" leaves the
// width to the layout, with 0 as its customary number.
void writeWidth(QXmlStreamWriter &writer, const QString &name, const QString &width, const QString &type)
{
    writer.writeEmptyElement(name);
    writer.writeAttribute(QStringLiteral("w:w"), width);
    writer.writeAttribute(QStringLiteral("w:type"), type);
}

// Writes the properties and the column grid and returns with w:tbl open. The caller adds the rows,
// with as many cells as there are columnWidths, and then the end tag.
void writeTableStart(QXmlStreamWriter &writer, TableKind kind, const QVector<int> &columnWidths)
{
    writer.writeStartElement(QStringLiteral("w:tbl"));
    writer.writeStartElement(QStringLiteral("w:tblPr"));
    writeWidth(writer, QStringLiteral("w:tblW"), QStringLiteral("0"), QStringLiteral("auto"));
    const bool bordered = kind == TableKind::Data;
    writer.writeStartElement(QStringLiteral("w:tblBorders"));
    // The sides are listed in the schema's order. Tables without borders say "none" for each side
    // explicitly, so that borders from a table style do not show through. Border sizes are eighths
    // of a point, so "4" is half a point.
    for (const char *side : { "w:top", "w:left", "w:bottom", "w:right", "w:insideH", "w:insideV" }) {
        writer.writeEmptyElement(QLatin1String(side));
        writer.writeAttribute(QStringLiteral("w:val"), bordered ? QStringLiteral("single") : QStringLiteral("none"));
        writer.writeAttribute(QStringLiteral("w:sz"), bordered ? QStringLiteral("4") : QStringLiteral("0"));
        writer.writeAttribute(QStringLiteral("w:space"), QStringLiteral("0"));
        writer.writeAttribute(QStringLiteral("w:color"), QStringLiteral("auto"));
    }
    writer.writeEndElement();
    // Without side margins the text of these tables reaches the edges of their cells. Picture
    // tables must not get this, since pictureExtentInCell subtracts the inherited margins.
    if (kind == TableKind::Logo || kind == TableKind::KeyValue) {
        writer.writeStartElement(QStringLiteral("w:tblCellMar"));
        writeWidth(writer, QStringLiteral("w:left"), QStringLiteral("0"), QStringLiteral("dxa"));
        writeWidth(writer, QStringLiteral("w:right"), QStringLiteral("0"), QStringLiteral("dxa"));
        writer.writeEndElement();
    }
    if (kind == TableKind::Picture) {
        writer.writeEmptyElement(QStringLiteral("w:tblLook"));
        // The hexadecimal value is a bit mask of the flags below: 0020 first row, 0080 first
        // column and 0400 no vertical bands add up to 04A0. Change the mask and the attributes
        // together.
        writer.writeAttribute(QStringLiteral("w:val"), QStringLiteral("04A0"));
        writer.writeAttribute(QStringLiteral("w:firstRow"), QStringLiteral("1"));
        writer.writeAttribute(QStringLiteral("w:lastRow"), QStringLiteral("0"));
        writer.writeAttribute(QStringLiteral("w:firstColumn"), QStringLiteral("1"));
        writer.writeAttribute(QStringLiteral("w:lastColumn"), QStringLiteral("0"));
        writer.writeAttribute(QStringLiteral("w:noHBand"), QStringLiteral("0"));
        writer.writeAttribute(QStringLiteral("w:noVBand"), QStringLiteral("1"));
    }
    writer.writeEndElement();
    // The grid belongs between the properties and the first row. The picture table relies on it
    // for its widths, as its cells state none.
    writer.writeStartElement(QStringLiteral("w:tblGrid"));
    for (const int width : columnWidths) {
        writer.writeEmptyElement(QStringLiteral("w:gridCol"));
        writer.writeAttribute(QStringLiteral("w:w"), QString::number(width));
    }
    writer.writeEndElement();
}

// Leaves w:tr open for the cells. No w:hRule is written, so the height is not a fixed limit and
// taller content can stretch the row.
void writeRowStart(QXmlStreamWriter &writer, int height)
{
    writer.writeStartElement(QStringLiteral("w:tr"));
    writer.writeStartElement(QStringLiteral("w:trPr"));
    writeValueElement(writer, QStringLiteral("w:trHeight"), QString::number(height));
    writer.writeEndElement();
}

// Opens w:tc with its properties: a width (none when negative), a fill (none when empty) and
// vertical centring.
void writeCellStart(QXmlStreamWriter &writer, int width, const QString &fill = QString())
{
    // Leaves w:tc open. Word requires at least one paragraph in a cell, so each caller writes one
    // before closing it.
    writer.writeStartElement(QStringLiteral("w:tc"));
    writer.writeStartElement(QStringLiteral("w:tcPr"));
    if (width >= 0)
        writeWidth(writer, QStringLiteral("w:tcW"), QString::number(width), QStringLiteral("dxa"));
    if (!fill.isEmpty()) {
        writer.writeEmptyElement(QStringLiteral("w:shd"));
        // With the pattern "clear" only the fill colour shows, as a plain background.
        writer.writeAttribute(QStringLiteral("w:val"), QStringLiteral("clear"));
        writer.writeAttribute(QStringLiteral("w:color"), QStringLiteral("auto"));
        writer.writeAttribute(QStringLiteral("w:fill"), fill);
    }
    writeValueElement(writer, QStringLiteral("w:vAlign"), QStringLiteral("center"));
    writer.writeEndElement();
}

// Converts dxa to the EMU that DrawingML expects: a width of 1440, one inch, becomes 914400.
void writeEmuExtent(QXmlStreamWriter &writer, const QString &name, const QSize &dxa)
{
    writer.writeEmptyElement(name);
    writer.writeAttribute(QStringLiteral("cx"), QString::number(dxa.width() * kEmuPerDxa));
    writer.writeAttribute(QStringLiteral("cy"), QString::number(dxa.height() * kEmuPerDxa));
}

void writeNoChangeAspect(QXmlStreamWriter &writer, const QString &name)
{
    writer.writeEmptyElement(name);
    writer.writeAttribute(QStringLiteral("noChangeAspect"), QStringLiteral("1"));
}

// The inline picture run; the drawing ids are the relationship id's number.
void writePictureRun(QXmlStreamWriter &writer, const QString &relationshipId, const QString &name,
                     const QString &description, const QSize &extent)
{
    // Drops the "rId" prefix: "rId12" gives drawing id 12. As relationship ids differ from picture
    // to picture, the drawing ids do too.
    const QString number = relationshipId.mid(3);
    // The description can be a caption with arbitrary characters, so it is filtered. The names are
    // fixed literals in both callers and need no filter.
    const QString descr = xmlText(description);
    // Writes the same id, name and description on wp:docPr and pic:cNvPr, so the two cannot drift
    // apart.
    const auto writeIds = [&](const QString &element) {
        writer.writeEmptyElement(element);
        writer.writeAttribute(QStringLiteral("id"), number);
        writer.writeAttribute(QStringLiteral("name"), name);
        writer.writeAttribute(QStringLiteral("descr"), descr);
    };
    writer.writeStartElement(QStringLiteral("w:r"));
    writer.writeStartElement(QStringLiteral("w:drawing"));
    writer.writeStartElement(QStringLiteral("wp:inline"));
    writer.writeAttribute(QStringLiteral("distT"), QStringLiteral("0"));
    writer.writeAttribute(QStringLiteral("distB"), QStringLiteral("0"));
    writer.writeAttribute(QStringLiteral("distL"), QStringLiteral("114300"));
    writer.writeAttribute(QStringLiteral("distR"), QStringLiteral("114300"));
    // The size appears twice, here for the space taken in the line and in a:ext for the shape
    // itself. Both come from the same extent and must stay equal.
    writeEmuExtent(writer, QStringLiteral("wp:extent"), extent);
    writeIds(QStringLiteral("wp:docPr"));
    writer.writeStartElement(QStringLiteral("wp:cNvGraphicFramePr"));
    writer.writeEmptyElement(QStringLiteral("a:graphicFrameLocks"));
    // The prefix a is declared here and again on a:graphic because the two elements are not
    // nested, so neither declaration covers the other. The elements inside a:graphic share its
    // declaration.
    writer.writeNamespace(kDrawingMainNamespace, QStringLiteral("a"));
    writer.writeAttribute(QStringLiteral("noChangeAspect"), QStringLiteral("1"));
    writer.writeEndElement();
    writer.writeStartElement(QStringLiteral("a:graphic"));
    writer.writeNamespace(kDrawingMainNamespace, QStringLiteral("a"));
    writer.writeStartElement(QStringLiteral("a:graphicData"));
    writer.writeAttribute(QStringLiteral("uri"), kDrawingPictureNamespace);
    writer.writeStartElement(QStringLiteral("pic:pic"));
    writer.writeNamespace(kDrawingPictureNamespace, QStringLiteral("pic"));
    writer.writeStartElement(QStringLiteral("pic:nvPicPr"));
    writeIds(QStringLiteral("pic:cNvPr"));
    writer.writeStartElement(QStringLiteral("pic:cNvPicPr"));
    writeNoChangeAspect(writer, QStringLiteral("a:picLocks"));
    writer.writeEndElement();
    writer.writeEndElement();
    writer.writeStartElement(QStringLiteral("pic:blipFill"));
    writer.writeEmptyElement(QStringLiteral("a:blip"));
    // The only link to the image file: the id is looked up in the document's relationships, which
    // name the file under media.
    writer.writeAttribute(QStringLiteral("r:embed"), relationshipId);
    // An a:fillRect without insets stretches the image over the whole extent whatever its pixel
    // size. Proportions are therefore right only if the extent has them.
    writer.writeStartElement(QStringLiteral("a:stretch"));
    writer.writeEmptyElement(QStringLiteral("a:fillRect"));
    writer.writeEndElement();
    writer.writeEndElement();
    writer.writeStartElement(QStringLiteral("pic:spPr"));
    writer.writeStartElement(QStringLiteral("a:xfrm"));
    writer.writeEmptyElement(QStringLiteral("a:off"));
    writer.writeAttribute(QStringLiteral("x"), QStringLiteral("0"));
    writer.writeAttribute(QStringLiteral("y"), QStringLiteral("0"));
    writeEmuExtent(writer, QStringLiteral("a:ext"), extent);
    writer.writeEndElement();
    writer.writeStartElement(QStringLiteral("a:prstGeom"));
    writer.writeAttribute(QStringLiteral("prst"), QStringLiteral("rect"));
    writer.writeEmptyElement(QStringLiteral("a:avLst"));
    writer.writeEndElement();
    writer.writeEndElement();
    writer.writeEndElement(); // pic:pic
    writer.writeEndElement(); // a:graphicData
    writer.writeEndElement(); // a:graphic
    writer.writeEndElement(); // wp:inline
    writer.writeEndElement(); // w:drawing
    writer.writeEndElement(); // w:r
}

// A centred paragraph holding the picture, or no run when the picture could not be stored.
void writePictureParagraph(QXmlStreamWriter &writer, const QString &relationshipId, const QString &name,
                           const QString &description, const QSize &extent)
{
    writer.writeStartElement(QStringLiteral("w:p"));
    writer.writeStartElement(QStringLiteral("w:pPr"));
    writeValueElement(writer, QStringLiteral("w:jc"), QStringLiteral("center"));
    writer.writeEndElement();
    // The paragraph is written even without a picture, because the table cell around it would
    // otherwise be empty and invalid.
    if (relationshipId.isEmpty())
        qCWarning(lcPdfWord) << "Left out the picture" << description << "that could not be stored";
    else
        writePictureRun(writer, relationshipId, name, description, extent);
    writer.writeEndElement();
}

void writeCaptionParagraph(QXmlStreamWriter &writer, const QString &caption)
{
    writer.writeStartElement(QStringLiteral("w:p"));
    writer.writeStartElement(QStringLiteral("w:pPr"));
    writeValueElement(writer, QStringLiteral("w:jc"), QStringLiteral("center"));
    writer.writeEndElement();
    // No run format, so captions follow the template's default text style, unlike the other text
    // written here.
    writeTextRun(writer, nullptr, caption);
    writer.writeEndElement();
}

} // namespace

void writeDocxParagraph(QXmlStreamWriter &writer, const QString &text, int size, int alignment)
{
    writeFormattedParagraph(writer, text, runFormat(halfPoints(size)), alignment, 0);
}

// Always bold. The size is a float, which selects the halfPoints overload that keeps half sizes;
// an outline level of 0 or less makes it a bold paragraph outside the outline.
void writeDocxHeading(QXmlStreamWriter &writer, const QString &text, float size, int outlineLevel, int alignment)
{
    writeFormattedParagraph(writer, text, runFormat(halfPoints(size), true), alignment, outlineLevel);
}

// A break has to sit in a run, and a run in a paragraph, so the page break takes a paragraph of
// its own.
void writeDocxPageBreak(QXmlStreamWriter &writer)
{
    writer.writeStartElement(QStringLiteral("w:p"));
    writer.writeStartElement(QStringLiteral("w:r"));
    writer.writeEmptyElement(QStringLiteral("w:br"));
    writer.writeAttribute(QStringLiteral("w:type"), QStringLiteral("page"));
    writer.writeEndElement();
    writer.writeEndElement();
}

void writeDocxKeyValueTable(QXmlStreamWriter &writer, const QString &leftText, const QString &rightText, int size)
{
    constexpr int kHalfWidth = kDocxTextWidth / 2;
    const RunFormat format = runFormat(halfPoints(size));
    writeTableStart(writer, TableKind::KeyValue, { kHalfWidth, kHalfWidth });
    // Opened without writeRowStart: the row has no stated height and is as tall as its text.
    writer.writeStartElement(QStringLiteral("w:tr"));
    writeCellStart(writer, kHalfWidth);
    writeTextCellParagraph(writer, leftText, kAlignLeft, format, format);
    writer.writeEndElement();
    writeCellStart(writer, kHalfWidth);
    writeTextCellParagraph(writer, rightText, kAlignRight, format, format);
    writer.writeEndElement();
    writer.writeEndElement(); // w:tr
    writer.writeEndElement(); // w:tbl
    writeSpacer(writer);
}

void writeDocxLogoTable(QXmlStreamWriter &writer, const QString &relationshipId, const QSize &cellSize,
                        const QSize &pictureSize, const QString &middleText, const QString &rightText, int size)
{
    // Limited to the text width so that the two text columns cannot become negative; a logo cell
    // that wide leaves them 0.
    const int logoWidth = std::clamp(cellSize.width(), 0, kDocxTextWidth);
    const int middleWidth = (kDocxTextWidth - logoWidth) / 2;
    // Takes the remainder, so the three widths always add up to the text width. If that were 9001
    // and the logo 2000, the middle would get 3500 and the right 3501.
    const int rightWidth = kDocxTextWidth - middleWidth - logoWidth;
    const RunFormat format = runFormat(halfPoints(size));
    writeTableStart(writer, TableKind::Logo, { logoWidth, middleWidth, rightWidth });
    writeRowStart(writer, cellSize.height());
    writeCellStart(writer, logoWidth);
    // The size is used as given, without pictureExtentInCell, since logo cells have no side
    // margins to subtract.
    writePictureParagraph(writer, relationshipId, QStringLiteral("img"), QStringLiteral("logo"), pictureSize);
    writer.writeEndElement();
    writeCellStart(writer, middleWidth);
    writeTextCellParagraph(writer, middleText, kAlignLeft, format, format);
    writer.writeEndElement();
    writeCellStart(writer, rightWidth);
    writeTextCellParagraph(writer, rightText, kAlignRight, format, format);
    writer.writeEndElement();
    writer.writeEndElement(); // w:tr
    writer.writeEndElement(); // w:tbl
    writeSpacer(writer);
}

void writeDocxLogoTable(QXmlStreamWriter &writer, const QString &basePath, const QImage &logo, const QSize &cellSize,
                        const QSize &pictureSize, const QString &middleText, const QString &rightText, int size)
{
    QString relationshipId;
    // The result can be ignored: on failure the id stays empty, and the table is still written
    // with its texts and an empty logo cell.
    copyImageToDocxMedia(logo, basePath, relationshipId);
    writeDocxLogoTable(writer, relationshipId, cellSize, pictureSize, middleText, rightText, size);
}

void writeDocxDataTable(QXmlStreamWriter &writer, float size, const QVector<QVector<DocxCellInfo>> &rows, int rowCount,
                        int columnCount, int alignment)
{
    // Guards the division below and widths.last(), which needs at least one element. Nothing is
    // written in this case, not even the spacer.
    if (columnCount < 1) {
        qCWarning(lcPdfWord) << "Left out a data table of" << columnCount << "columns";
        return;
    }
    const int width = kDocxTextWidth / columnCount;
    // The last column absorbs the rounding. With a text width of 9000 and 7 columns, six get 1285
    // and the last gets 9000 - 7710 = 1290.
    const int lastWidth = kDocxTextWidth - (columnCount - 1) * width;
    QVector<int> widths(columnCount, width);
    widths.last() = lastWidth;
    const RunFormat markFormat = runFormat(halfPoints(size));
    // Fills the columns that a short row lacks, so each row has columnCount cells. Being const, it
    // has the same type as rows.at(row).at(column), and the reference below binds to either
    // without a copy.
    const DocxCellInfo emptyCell;
    writeTableStart(writer, TableKind::Data, widths);
    // rowCount can limit the output but not read past the rows that exist.
    for (int row = 0; row < std::min(rowCount, int(rows.size())); ++row) {
        writer.writeStartElement(QStringLiteral("w:tr"));
        for (int column = 0; column < columnCount; ++column) {
            // Cells beyond columnCount are left out, just as missing ones are filled.
            const DocxCellInfo &cell = column < rows.at(row).size() ? rows.at(row).at(column) : emptyCell;
            // The fill is all that marks a header cell; its text is no bolder than the rest.
            writeCellStart(writer, widths.at(column),
                           cell.header ? QStringLiteral("E7E6E6") : QStringLiteral("FFFFFF"));
            writeTextCellParagraph(writer, cell.text, alignment, markFormat,
                                   runFormat(markFormat.halfPoints, false, hexColor(cell.color)));
            writer.writeEndElement();
        }
        writer.writeEndElement();
    }
    writer.writeEndElement(); // w:tbl
    writeSpacer(writer);
}

// Writes one row with a column per item. relationshipIds must be in the order of items, as
// copyImagesToDocxMedia returns them; an empty id leaves its picture out but keeps the caption.
void writeDocxImageTable(QXmlStreamWriter &writer, const QVector<DocxImageInfo> &items,
                         const QStringList &relationshipIds)
{
    // A row without cells would be invalid, so an empty list writes neither table nor spacer.
    if (items.isEmpty())
        return;
    QVector<int> widths;
    int rowHeight = 0;
    for (const DocxImageInfo &item : items) {
        widths.append(item.cellSize.width());
        // All items share the row, so it takes the height of the tallest cell.
        rowHeight = std::max(rowHeight, item.cellSize.height());
    }
    writeTableStart(writer, TableKind::Picture, widths);
    writeRowStart(writer, rowHeight);
    for (int i = 0; i < items.size(); ++i) {
        const DocxImageInfo &item = items.at(i);
        // A negative width leaves w:tcW out; the column's width then comes from the grid written
        // above.
        writeCellStart(writer, -1);
        if (!item.captionBelow)
            writeCaptionParagraph(writer, item.caption);
        // value() gives an empty string past the end of the list, so a list that is too short
        // counts as pictures that could not be stored.
        writePictureParagraph(writer, relationshipIds.value(i), QStringLiteral("ir"), item.caption,
                              pictureExtentInCell(item.pictureSize, item.cellSize.width()));
        if (item.captionBelow)
            writeCaptionParagraph(writer, item.caption);
        writer.writeEndElement();
    }
    writer.writeEndElement(); // w:tr
    writer.writeEndElement(); // w:tbl
    writeSpacer(writer);
}

void writeDocxImageTable(QXmlStreamWriter &writer, const QString &basePath, const QVector<DocxImageInfo> &items)
{
    // Checked before storing, so that an empty list does not touch the package's parts.
    if (items.isEmpty())
        return;
    // Collected first so that a single call stores them all, and the relationships and content
    // types are rewritten once instead of once per picture. The order is kept, which is what
    // matches ids to items.
    QVector<QImage> images;
    for (const DocxImageInfo &item : items)
        images.append(item.image);
    writeDocxImageTable(writer, items, copyImagesToDocxMedia(images, basePath));
}
