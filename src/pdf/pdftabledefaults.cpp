/*
 * Fills report tables from the data source or from a stored record. For a new table the fill
 * functions set the flags and write the cells. Later, refill picks the path by the item's class:
 * parameter and information tables are laid out again from the flags they hold, while tool and
 * comparison tables get new names and flags and pass through showChosenRows. In each path the
 * table gets its new size before the cells are written, and fitHeight comes last.
 */
#include "pdftabledefaults.h"

#include "base/devicefamily.h"
#include "pdf/data/pdfdatasource.h"
#include "pdf/pdfinfotableitems.h"
#include "pdf/pdfnormaltablewidget.h"
#include "pdf/pdfstattableitems.h"
#include "pdf/pdftablerows.h"

#include <QCoreApplication>

#include <algorithm>

namespace {

using namespace PdfComponentType;

constexpr int kParamCount = 7;
constexpr int kInfoShownAtStart = 6;
// Must equal the key of the same name in pdftablerows.cpp, by which statRows recognises the
// whole-image row.
const QString kWholeImage = QStringLiteral("G");

const QColor kBlack(Qt::black);

// Field index i and table column k run apart, so hidden fields leave no gap: with fields 0, 1, 3
// and 4 shown, field 3 goes to column 2. The caller must have set the column count to the number
// of shown fields. Flags beyond the seventh are ignored.
void writeParams(PdfGParamTableWidget &item, const QVector<bool> &flags, const PdfDataSource &source)
{
    int k = 0;
    for (int i = 0; i < flags.size() && i < kParamCount; ++i) {
        if (!flags.at(i))
            continue;
        item.setCellData(0, k, source.paramFieldName(i), true, kBlack);
        item.setCellData(1, k, source.paramFieldValue(i), false, kBlack);
        ++k;
    }
}

// The k-th shown field takes the caption column 0 or 2 of row k / 2 and the value column beside
// it: k = 3 gives row 1, columns 2 and 3.
void writeInfoFields(PdfImageInfoTableWidget &item, const QVector<bool> &flags, const PdfDataSource &source)
{
    int k = 0;
    for (int i = 0; i < flags.size(); ++i) {
        if (!flags.at(i))
            continue;
        const int row = k / 2;
        const int column = 2 * (k % 2);
        item.setCellData(row, column, source.infoFieldName(i), true, kBlack);
        item.setCellData(row, column + 1, source.infoFieldValue(i), false, kBlack);
        ++k;
    }
    // An odd number of fields leaves half a row that may still hold an earlier field, so it is
    // blanked: with five shown, k ends at 5 and row 2, columns 2 and 3 are cleared.
    if (k % 2 != 0) {
        item.setCellData(k / 2, 2, QString(), true, kBlack);
        item.setCellData(k / 2, 3, QString(), false, kBlack);
    }
}

// Keeps the flags the item has. With no parameter shown the table drops to 0 rows, otherwise it
// has the caption row and the value row. A change in the number of columns alone does not call
// fitHeight.
void refillParams(PdfGParamTableWidget &item, const PdfDataSource &source)
{
    const int n = item.shownCount();
    const bool changed = item.setTableRowCount(n > 0 ? 2 : 0);
    item.setTableColumnCount(n);
    writeParams(item, item.rowFlags(), source);
    item.update();
    if (changed)
        item.fitHeight();
}

void refillInfo(PdfImageInfoTableWidget &item, const PdfDataSource &source)
{
    if (PdfTableDefaults::layoutInfoFields(item, source))
        item.fitHeight();
}

// "G" goes first because the tool table keeps the whole image in row 1, right under the heading.
QStringList toolNamesWithWholeImage(const PdfDataSource &source)
{
    return QStringList { kWholeImage } + source.toolNames();
}

} // namespace

namespace PdfTableDefaults {

// Starts with all seven shown and narrows the choice only for a known family, so an unknown type
// keeps them all. The first matching family decides.
QVector<bool> paramFlags(int deviceType)
{
    QVector<bool> flags(kParamCount, true);
    const auto showOnly = [&flags](std::initializer_list<int> shown) {
        flags.fill(false);
        for (int i : shown)
            flags[i] = true;
    };
    if (isFamilyA(deviceType))
        showOnly({ 0, 1, 3, 4 });
    else if (isFamilyC(deviceType))
        showOnly({ 0, 1, 2, 3, 4 });
    else if (isAnyFamilyS(deviceType))
        showOnly({ 0 });
    return flags;
}

void fillParamTable(PdfGParamTableWidget &item, const PdfDataSource &source)
{
    const QVector<bool> flags = paramFlags(source.deviceType());
    // The columns must match the number of true flags, since writeParams fills them from the left
    // without gaps.
    item.setTableColumnCount(int(std::count(flags.cbegin(), flags.cend(), true)));
    item.setRowFlags(flags);
    writeParams(item, flags, source);
}

// The captions are literals marked for translation and looked up when the table is filled, so they
// follow the language in use at that moment. Caption i belongs to information field i, so the
// order here must follow the field order of the data source.
void fillInfoTable(PdfImageInfoTableWidget &item, const PdfDataSource &source)
{
    static const char *const captions[kInfoShownAtStart]
        = { QT_TRANSLATE_NOOP("PdfGraphicsView", "设备型号"),   QT_TRANSLATE_NOOP("PdfGraphicsView", "序列号"),
            QT_TRANSLATE_NOOP("PdfGraphicsView", "红外分辨率"), QT_TRANSLATE_NOOP("PdfGraphicsView", "图像大小"),
            QT_TRANSLATE_NOOP("PdfGraphicsView", "拍摄时间"),   QT_TRANSLATE_NOOP("PdfGraphicsView", "报告时间") };
    for (int i = 0; i < kInfoShownAtStart; ++i) {
        const int row = i / 2;
        const int column = 2 * (i % 2);
        item.setCellData(row, column, QCoreApplication::translate("PdfGraphicsView", captions[i]), true, kBlack);
        item.setCellData(row, column + 1, source.infoFieldValue(i), false, kBlack);
    }
    // One flag for each of the ten information fields; layoutInfoFields later reads them to decide
    // what to lay out.
    QVector<bool> flags(10, false);
    std::fill(flags.begin(), flags.begin() + kInfoShownAtStart, true);
    item.setRowFlags(flags);
}

bool layoutInfoFields(PdfImageInfoTableWidget &item, const PdfDataSource &source)
{
    const int n = item.shownCount();
    // Half the fields rounded up: five shown fields need 2 + 1 = 3 rows.
    const bool changed = item.setTableRowCount(n / 2 + n % 2);
    writeInfoFields(item, item.rowFlags(), source);
    item.update();
    return changed;
}

// Row i goes to table row i + 1, below the heading. A row with fewer cells than the table has
// columns leaves the remaining cells untouched.
void writeDataRows(PdfTableItem &item, const QList<PdfTableCells> &rows)
{
    for (int i = 0; i < rows.size(); ++i) {
        const PdfTableCells &row = rows.at(i);
        for (int column = 0; column < row.size(); ++column)
            item.setCellData(i + 1, column, row.at(column).text, false, kBlack);
    }
}

// Names, flags and rows belong together by index. The row count is not changed here, so the table
// must already have a row for each name and the heading.
void fillNamedRows(PdfNamedRowsTableItem &item, const QStringList &names, const QList<PdfTableCells> &rows)
{
    item.setRowNames(names);
    item.setRowFlags(QVector<bool>(names.size(), true));
    writeDataRows(item, rows);
}

void applyRecord(PdfTableItem &item, const PdfComponentInfo &record)
{
    item.setAlignType(record.alignType);
    item.setColorType(record.colorType);
    // A named-rows table is also a titled one, hence the nested cast; a free table has cells but
    // neither flags nor names. The cells come last, after the codes, flags and names are in place.
    if (auto *titled = dynamic_cast<PdfTitledTableItem *>(&item)) {
        titled->setRowFlags(record.rowFlags);
        if (auto *named = dynamic_cast<PdfNamedRowsTableItem *>(&item)) {
            named->setRowNames(record.rowNames);
            named->setContinuation(record.continuation);
        }
        titled->setTableTexts(record.cells);
    } else if (auto *free = dynamic_cast<PdfNormalTableWidget *>(&item)) {
        free->setCells(record.cells);
    }
}

// Items of other classes, the smart-meter table among them, are left as they are.
void refill(PdfProxyWidget &item, const PdfDataSource &source)
{
    if (auto *params = dynamic_cast<PdfGParamTableWidget *>(&item)) {
        refillParams(*params, source);
    } else if (auto *info = dynamic_cast<PdfImageInfoTableWidget *>(&item)) {
        refillInfo(*info, source);
    } else if (auto *tools = dynamic_cast<PdfToolTableWidget *>(&item)) {
        // The parts after the first of a split table keep their rows; the document removes them.
        if (tools->isContinuation())
            return;
        const QStringList names = toolNamesWithWholeImage(source);
        tools->setRowNames(names);
        // Fresh true flags make showChosenRows find no hidden name, so rows the user had hidden
        // come back.
        tools->setRowFlags(QVector<bool>(names.size(), true));
        showChosenRows(*tools, source);
    } else if (auto *diff = dynamic_cast<PdfDiffTableWidget *>(&item)) {
        if (diff->isContinuation())
            return;
        const QStringList names = source.diffNames();
        diff->setRowNames(names);
        diff->setRowFlags(QVector<bool>(names.size(), true));
        showChosenRows(*diff, source);
    }
}

// Works from the item's names and flags, which must be set before the call. Hidden rows are
// removed from the table, not blanked: of four names with one hidden, three rows follow the
// heading, which makes four table rows.
void showChosenRows(PdfNamedRowsTableItem &item, const PdfDataSource &source)
{
    auto *tools = dynamic_cast<PdfToolTableWidget *>(&item);
    auto *diff = dynamic_cast<PdfDiffTableWidget *>(&item);
    if (!tools && !diff)
        return;
    const QSet<QString> hidden = item.hiddenRowNames();
    QStringList shown;
    for (const QString &name : item.rowNames()) {
        if (!hidden.contains(name))
            shown.append(name);
    }
    // Read before the resize, as the comparison at the end needs the former count.
    const int oldRows = item.rowCount();
    if (tools)
        tools->setTableRowCount(item.shownCount() + 1);
    else
        diff->setTableRowCount(item.shownCount() + 1);
    writeDataRows(item, PdfTableRows::statRows(source, item.itemType(), shown));
    item.update();
    // The comparison table saves no geometry for an unchanged row count, so it has nothing to announce.
    if (tools || item.rowCount() != oldRows)
        item.fitHeight();
}

} // namespace PdfTableDefaults
