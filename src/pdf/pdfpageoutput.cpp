/*
 * Turns page items into output in two ways: painting them directly, or collecting them as plain
 * values for the Word writers. printItem picks the item's own print function by its type code.
 * wordContent walks the items in page order, holds back neighbouring pictures and charts until
 * their row ends, and turns every other item it knows into blocks at once. The blocks keep texts,
 * images and sizes but no pointer to an item, so they stay usable after the items change or go.
 */
#include "pdfpageoutput.h"

#include "base/packedimage.h"
#include "pdf/data/pdfdatasource.h"
#include "pdf/pdfchartitems.h"
#include "pdf/pdffooterwidget.h"
#include "pdf/pdfheaderwidget.h"
#include "pdf/pdfnormaltablewidget.h"
#include "pdf/pdftextwidget.h"
#include "reportitems/pdfimageitem.h"
#include "reportitems/pdftitledtableitem.h"
#include "reportitems/pdftitleitem.h"

#include <QCoreApplication>

namespace {

using namespace PdfComponentType;

// The writers' alignment flags: headings and the text item's table use them directly, while other
// tables reach them through docxAlignment.
constexpr int kDocxLeft = 1;
constexpr int kDocxRight = 2;
constexpr int kDocxCentre = 132;
constexpr float kBodySize = 9;

QString translated(const char *text)
{
    // The context must equal the one in the QT_TRANSLATE_NOOP marks; with another context the
    // lookup finds nothing and returns the source text.
    return QCoreApplication::translate("PdfGraphicsView", text);
}

QSize twipsOf(const QSize &pixels, int dpi)
{
    return { PdfPageOutput::twips(pixels.width(), dpi), PdfPageOutput::twips(pixels.height(), dpi) };
}

PdfWordBlock heading(const QString &text, float size, int level, int alignment)
{
    PdfWordBlock block;
    block.kind = PdfWordBlock::Kind::Heading;
    block.text = text;
    block.size = size;
    block.outlineLevel = level;
    block.alignment = alignment;
    return block;
}

PdfWordBlock dataTable(const PdfTableCells &cells, int rowCount, int columnCount, int alignment)
{
    PdfWordBlock block;
    block.kind = PdfWordBlock::Kind::DataTable;
    block.size = kBodySize;
    block.rowCount = rowCount;
    block.columnCount = columnCount;
    block.alignment = alignment;
    // Cells are read row by row: five cells for two rows of three columns give a row of three and
    // a row of two. Rows past the last cell are still added, empty, so the number of rows matches
    // rowCount. Without columns no row is added.
    for (int row = 0; row < rowCount && columnCount > 0; ++row) {
        QVector<DocxCellInfo> cellsOfRow;
        for (int column = 0; column < columnCount; ++column) {
            const int i = row * columnCount + column;
            if (i >= cells.size())
                break;
            // The order differs between the two structs: DocxCellInfo starts with the text,
            // PdfTableCell with the shading flag.
            cellsOfRow.append({ cells.at(i).text, cells.at(i).shaded, cells.at(i).color });
        }
        block.rows.append(cellsOfRow);
    }
    return block;
}

PdfWordBlock tableOf(const PdfTableItem &table, const PdfTableCells &cells)
{
    return dataTable(cells, table.rowCount(), table.columnCount(), PdfPageOutput::docxAlignment(table.alignType()));
}

// Returns the untranslated source text, which the caller passes through translated, or null for a
// type that gets no heading.
const char *tableHeading(int type)
{
    switch (type) {
    case GParamTable:
        return QT_TRANSLATE_NOOP("PdfGraphicsView", "全局测温参数");
    case ImageInfoTable:
        return QT_TRANSLATE_NOOP("PdfGraphicsView", "产品信息");
    case ToolTable:
        return QT_TRANSLATE_NOOP("PdfGraphicsView", "区域测温分析");
    case DiffTable:
        return QT_TRANSLATE_NOOP("PdfGraphicsView", "对比测温分析");
    case MeterTable:
        return QT_TRANSLATE_NOOP("PdfGraphicsView", "Smart meter");
    default:
        return nullptr;
    }
}

// The picture as the PNG writer takes it at least cost: its packed pixels (indexed or 24-bit, the same
// colours pixel for pixel) unless part of its alpha is held apart from them.
QImage wordPicture(const PackedImage &picture)
{
    // More bytes held than the packed picture itself takes means separate alpha, which held()
    // alone would lose.
    const bool alphaApart = picture.heldBytes() > picture.held().sizeInBytes();
    return alphaApart ? picture.image() : picture.held();
}

// A picture entry for a picture-like item, or false for any other item.
bool pictureEntry(const PdfProxyWidget &item, int dpi, DocxImageInfo *entry)
{
    // The top and the cell size are filled in before the item's kind is known, so the entry is
    // meaningful only when the function returns true. The top is cut to an integer, so items at
    // 100.2 and 100.9 count as one row in wordContent.
    const QRectF g = item.geometry();
    entry->y = int(g.y());
    // The cell is 20 pixels narrower than the item: an item 500 wide gets a cell of 480 pixels,
    // converted to twips.
    entry->cellSize = QSize(PdfPageOutput::twips(int(g.width() - 20), dpi), PdfPageOutput::twips(int(g.height()), dpi));
    if (const auto *picture = dynamic_cast<const PdfImageItem *>(&item)) {
        entry->image = wordPicture(picture->picture());
        entry->caption = picture->caption();
        // A picture takes the size it is shown at, which need not be that of its image; charts
        // below take the pixel size of their rendered image.
        entry->pictureSize = twipsOf(picture->shownImageSize(), dpi);
        entry->captionBelow = true;
        return true;
    }
    if (const auto *histogram = dynamic_cast<const PdfHistogramWidget *>(&item)) {
        entry->image = histogram->chartImage();
        entry->caption = histogram->summaryText();
    } else if (const auto *line = dynamic_cast<const PdfLineChartWidget *>(&item)) {
        entry->image = line->chartImage();
        entry->caption = line->currentToolName();
    } else {
        return false;
    }
    // Must follow the branches above, as it measures the image they have just set.
    entry->pictureSize = twipsOf(entry->image.size(), dpi);
    entry->captionBelow = false;
    return true;
}

// Appends one or two blocks for an item, or none when no cast matches. The kind comes from the
// item's class; its type code only selects the heading of a titled table.
void appendItemBlocks(const PdfProxyWidget &item, int dpi, PdfWordContent &out)
{
    const int type = item.itemType();
    if (const auto *header = dynamic_cast<const PdfHeaderWidget *>(&item)) {
        PdfWordBlock block;
        block.kind = PdfWordBlock::Kind::LogoTable;
        block.logo = header->logo();
        // The cell follows the area reserved for the logo, the picture the logo's own size, so the
        // two are passed separately.
        block.cellSize = twipsOf(header->logoRect().size(), dpi);
        block.pictureSize = twipsOf(header->logoSize(), dpi);
        block.text = header->company();
        block.rightText
            = translated(QT_TRANSLATE_NOOP("PdfGraphicsView", "报告人")) + QLatin1Char(':') + header->reporter();
        block.size = kBodySize;
        out.append(block);
    } else if (const auto *title = dynamic_cast<const PdfTitleItem *>(&item)) {
        out.append(heading(title->title(), 18, 1, kDocxCentre));
    } else if (const auto *titled = dynamic_cast<const PdfTitledTableItem *>(&item)) {
        // A titled table without a known heading still gets its data table.
        if (const char *text = tableHeading(type))
            out.append(heading(translated(text), kBodySize, 2, kDocxLeft));
        out.append(tableOf(*titled, titled->tableTexts()));
    } else if (const auto *free = dynamic_cast<const PdfNormalTableWidget *>(&item)) {
        out.append(tableOf(*free, free->cells()));
    } else if (const auto *text = dynamic_cast<const PdfTextWidget *>(&item)) {
        out.append(heading(text->title(), kBodySize, 2, kDocxLeft));
        // The text goes out as a table of one row and one column, unshaded and with an invalid
        // QColor, meaning no colour is set.
        out.append(dataTable({ PdfTableCell { false, text->text(), QColor() } }, 1, 1, kDocxLeft));
    } else if (const auto *footer = dynamic_cast<const PdfFooterWidget *>(&item)) {
        PdfWordBlock block;
        block.kind = PdfWordBlock::Kind::KeyValueTable;
        block.text = translated(QT_TRANSLATE_NOOP("PdfGraphicsView", "审核人")) + QLatin1Char(':') + footer->reviewer();
        block.rightText = translated(QT_TRANSLATE_NOOP("PdfGraphicsView", "日期")) + QLatin1Char(':') + footer->date();
        block.size = kBodySize;
        out.append(block);
    }
}

} // namespace

namespace PdfPageOutput {

void printItem(QPainter *painter, const PdfProxyWidget &item, const PdfDataSource &source)
{
    // The type code and the class must agree: each branch casts before printing, so an item whose
    // code does not match its class paints nothing. Only the infrared picture reads the source.
    switch (item.itemType()) {
    case Header:
        if (const auto *header = dynamic_cast<const PdfHeaderWidget *>(&item))
            header->printItem(painter);
        break;
    case MainTitle:
        if (const auto *title = dynamic_cast<const PdfTitleItem *>(&item))
            title->printItem(painter);
        break;
    case IrImage:
        if (const auto *ir = dynamic_cast<const PdfIrImageWidget *>(&item))
            ir->printItem(painter, source.colorBarRect(), source.colorBarImage());
        break;
    case VImage:
        if (const auto *v = dynamic_cast<const PdfVImageWidget *>(&item))
            v->printItem(painter);
        break;
    case GParamTable:
    case ImageInfoTable:
    case ToolTable:
    case DiffTable:
    case MeterTable:
    case NormalTable:
        // The titled tables and the free table share PdfTableItem, so one cast serves all six
        // codes.
        if (const auto *table = dynamic_cast<const PdfTableItem *>(&item))
            table->printItem(painter);
        break;
    case Histogram:
        if (const auto *chart = dynamic_cast<const PdfHistogramWidget *>(&item))
            chart->printItem(painter);
        break;
    case LineChart:
        if (const auto *chart = dynamic_cast<const PdfLineChartWidget *>(&item))
            chart->printItem(painter);
        break;
    case Text:
        if (const auto *text = dynamic_cast<const PdfTextWidget *>(&item))
            text->printItem(painter);
        break;
    case Footer:
        if (const auto *footer = dynamic_cast<const PdfFooterWidget *>(&item))
            footer->printItem(painter);
        break;
    default:
        break;
    }
}

int twips(double pixels, int dpi)
{
    // 48 pixels at 96 dpi give 720 twips; one pixel at 128 dpi gives 11.25, cut to 11. A dpi of
    // zero or less gives 0 instead of a division by zero.
    return dpi > 0 ? int(pixels / dpi * 1440) : 0;
}

int docxAlignment(int alignCode)
{
    switch (alignCode) {
    case 1:
        return kDocxRight;
    case 2:
        return kDocxCentre;
    default:
        return kDocxLeft;
    }
}

PdfWordContent wordContent(const QList<PdfProxyWidget *> &items, int dpi)
{
    PdfWordContent out;
    // Pictures and charts of the current row, not yet written as a block.
    QVector<DocxImageInfo> pending;
    const auto flush = [&out, &pending] {
        // Without this test, each text or table item that follows no picture would add an empty
        // picture table.
        if (pending.isEmpty())
            return;
        PdfWordBlock block;
        block.kind = PdfWordBlock::Kind::ImageTable;
        block.images = pending;
        out.append(block);
        pending.clear();
    };
    for (const PdfProxyWidget *item : items) {
        DocxImageInfo entry;
        if (pictureEntry(*item, dpi, &entry)) {
            // Tops 100, 100 and 400 give one table with two pictures and one with a single
            // picture. Only neighbours are compared: another item between two pictures of equal
            // top separates them.
            if (!pending.isEmpty() && pending.last().y != entry.y)
                flush();
            pending.append(entry);
            continue;
        }
        // Runs before the item's own blocks so that the pictures ahead of it stay ahead of it in
        // the document.
        flush();
        appendItemBlocks(*item, dpi, out);
    }
    // Writes the last row when the page ends with pictures; they would be lost otherwise.
    flush();
    return out;
}

} // namespace PdfPageOutput
