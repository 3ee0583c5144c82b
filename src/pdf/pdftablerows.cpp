/*
 * Turns statistics and meter readings into rows of cells and packs such rows into records for
 * tables split across pages. A record holds its cells as one flat list, heading first, with
 * columnCount cells to a row; partRecord writes this layout and recordRows reads it back.
 * headingRow and columnCount must therefore agree for each item type.
 */
#include "pdftablerows.h"

#include "pdf/data/pdfdatasource.h"
#include "records/smartmeterjson.h"

#include <QCoreApplication>
#include <QHash>
#include <QSet>

namespace {

using namespace PdfComponentType;

const QString kWholeImage = QStringLiteral("G");

// The context must be the one named in the QT_TRANSLATE_NOOP marks, or the lookup finds no
// translation.
QString translated(const char *text)
{
    return QCoreApplication::translate("PdfGraphicsView", text);
}

PdfTableCell cell(const QString &text, bool shaded)
{
    return PdfTableCell { shaded, text, QColor(Qt::black) };
}

// Same column order as headingRow: name, maximum, minimum, average.
PdfTableCells cellsOf(const PdfStatRow &row)
{
    return { cell(row.name, false), cell(row.maxText, false), cell(row.minText, false), cell(row.avgText, false) };
}

} // namespace

namespace PdfTableRows {

bool isSplittable(int itemType)
{
    return itemType == ToolTable || itemType == DiffTable || itemType == MeterTable;
}

int columnCount(int itemType)
{
    return itemType == MeterTable ? 2 : 4;
}

// A row height of 30 gives 2 * 30 + 14 = 74.
int headHeight(int rowHeight)
{
    return 2 * rowHeight + 14;
}

PdfTableCells headingRow(int itemType)
{
    if (itemType == MeterTable)
        return { cell(translated(QT_TRANSLATE_NOOP("PdfGraphicsView", "设备名称")), true),
                 cell(translated(QT_TRANSLATE_NOOP("PdfGraphicsView", "数值")), true) };
    return { cell(translated(QT_TRANSLATE_NOOP("PdfGraphicsView", "区域")), true),
             cell(translated(QT_TRANSLATE_NOOP("PdfGraphicsView", "最大值")), true),
             cell(translated(QT_TRANSLATE_NOOP("PdfGraphicsView", "最小值")), true),
             cell(translated(QT_TRANSLATE_NOOP("PdfGraphicsView", "平均值")), true) };
}

// The source may return its rows in an order of its own, so they are indexed by name and then
// picked in the order of names. Each name yields exactly one entry, which keeps row i of the
// result beside name i.
QList<PdfTableCells> statRows(const PdfDataSource &source, int itemType, const QStringList &names)
{
    const QSet<QString> wanted(names.cbegin(), names.cend());
    const QList<PdfStatRow> found
        = itemType == DiffTable ? source.diffTableRows(wanted, {}) : source.toolTableRows(wanted, {});
    // The whole-image row comes first and carries its display name, not "G".
    QHash<QString, PdfStatRow> byName;
    for (int i = 0; i < found.size(); ++i) {
        // Without "G" among the wanted names, the first row is an ordinary tool and keeps its own
        // name as key.
        const bool wholeImage = i == 0 && itemType == ToolTable && wanted.contains(kWholeImage);
        byName.insert(wholeImage ? kWholeImage : found.at(i).name, found.at(i));
    }
    QList<PdfTableCells> rows;
    rows.reserve(names.size());
    for (const QString &name : names) {
        const auto it = byName.constFind(name);
        rows.append(it == byName.constEnd() ? PdfTableCells {} : cellsOf(it.value()));
    }
    return rows;
}

QString meterValueText(const SmartMeterJson &reading)
{
    return reading.values().join(QLatin1Char('/'));
}

PdfTableCells meterRow(const SmartMeterJson &reading)
{
    return { cell(reading.name(), false), cell(meterValueText(reading), false) };
}

QList<PdfTableCells> recordRows(const PdfComponentInfo &record)
{
    QList<PdfTableCells> rows;
    const int columns = record.columnCount;
    // A column count of 0 would keep the loop below from advancing.
    if (columns <= 0)
        return rows;
    // Starting at columns skips the heading: 12 cells in 4 columns give starts 4 and 8, so two
    // data rows.
    for (int start = columns; start < record.cells.size(); start += columns)
        rows.append(record.cells.mid(start, columns));
    return rows;
}

PdfComponentInfo partRecord(int itemType, const QStringList &names, const QList<PdfTableCells> &rows, int width,
                            int rowHeight, bool continuation)
{
    PdfComponentInfo record;
    record.type = itemType;
    // With a row height of 30 and five names the height is 74 + 150 = 224.
    record.rect = QRectF(0, 0, width, headHeight(rowHeight) + names.size() * rowHeight);
    record.rowNames = names;
    record.rowFlags = QVector<bool>(names.size(), true);
    record.rowCount = names.size() + 1;
    record.columnCount = columnCount(itemType);
    record.cells = headingRow(itemType);
    const int columns = record.columnCount;
    // Missing rows and short rows are padded with empty cells and long ones cut, so the flat list
    // has exactly rowCount * columnCount cells and the rows after it stay aligned.
    for (int i = 0; i < names.size(); ++i) {
        PdfTableCells row = i < rows.size() ? rows.at(i) : PdfTableCells {};
        while (row.size() < columns)
            row.append(cell(QString(), false));
        record.cells += row.mid(0, columns);
    }
    record.continuation = continuation;
    return record;
}

} // namespace PdfTableRows
