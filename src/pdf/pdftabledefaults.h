#pragma once

#include "reportitems/pdfcomponentinfo.h"
#include "reportitems/pdftablecell.h"

#include <QList>
#include <QStringList>
#include <QVector>

class PdfDataSource;
class PdfGParamTableWidget;
class PdfImageInfoTableWidget;
class PdfNamedRowsTableItem;
class PdfProxyWidget;
class PdfTableItem;

// What the report tables hold when built, rebuilt from a record or refilled from the data source. Every
// cell written here is black; captions are shaded, values are not. GUI thread.
namespace PdfTableDefaults {

// The seven global parameters a new table shows for a device type: family A 0, 1, 3, 4; family C 0 to 4;
// family S 0; any other type (or none, -1) all seven.
QVector<bool> paramFlags(int deviceType);

// The family's parameters: captions in row 0, values in row 1.
void fillParamTable(PdfGParamTableWidget &item, const PdfDataSource &source);
// The first six of the ten information fields in three rows of caption, value, caption, value.
void fillInfoTable(PdfImageInfoTableWidget &item, const PdfDataSource &source);
// The shown information fields two to a row, in field order; true when the row count changed.
bool layoutInfoFields(PdfImageInfoTableWidget &item, const PdfDataSource &source);
// Row names, one true flag each, and the data rows from table row 1.
void fillNamedRows(PdfNamedRowsTableItem &item, const QStringList &names, const QList<PdfTableCells> &rows);
// Data rows from table row 1, columns as the row has them.
void writeDataRows(PdfTableItem &item, const QList<PdfTableCells> &rows);

// A table built from a record: alignment, colour, flags, names, then the cells with their own colours.
void applyRecord(PdfTableItem &item, const PdfComponentInfo &record);

// Refills a parameter, information, tool statistics or comparison table; the first two keep the user's
// lines, the other two show all rows again. The item announces a height change when its rows changed.
void refill(PdfProxyWidget &item, const PdfDataSource &source);
// A tool statistics or comparison table shows the heading and the rows of its names that are not hidden;
// the item announces its height (the comparison table only when its row count changed).
void showChosenRows(PdfNamedRowsTableItem &item, const PdfDataSource &source);

} // namespace PdfTableDefaults
