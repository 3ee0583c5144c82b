#pragma once

#include "reportitems/pdfcomponentinfo.h"
#include "reportitems/pdftablecell.h"

#include <QList>
#include <QStringList>

class PdfDataSource;
class SmartMeterJson;

// The named data rows of the tool statistics, comparison and smart-meter tables, and the records that carry
// a part of such a table to another page. Cells written here are black; heading cells are shaded.
namespace PdfTableRows {

// Tool statistics (1006), comparison (1007) and smart-meter (1014) tables split across pages.
bool isSplittable(int itemType);
// 2 for the smart-meter table, else 4.
int columnCount(int itemType);
// Height of such a table without data rows: title and heading row.
int headHeight(int rowHeight);
// The heading row, translated in the page's context.
PdfTableCells headingRow(int itemType);

// One row of cells per name, in the names' order: tool rows ("G" is the whole image) or comparison rows from
// the data source; a name the source does not know gives an empty row.
QList<PdfTableCells> statRows(const PdfDataSource &source, int itemType, const QStringList &names);
// Name and values joined with "/".
PdfTableCells meterRow(const SmartMeterJson &reading);
QString meterValueText(const SmartMeterJson &reading);
// The data rows of a table record: its cells after the heading row, columnCount at a time.
QList<PdfTableCells> recordRows(const PdfComponentInfo &record);

// The record of a whole table or a part of one: names and their rows, every row shown, colour and alignment
// code 0, the heading row first; the height is headHeight plus one row height per name.
PdfComponentInfo partRecord(int itemType, const QStringList &names, const QList<PdfTableCells> &rows, int width,
                            int rowHeight, bool continuation);

} // namespace PdfTableRows
