/*
 * Applies a property panel's change to one page item. The item's type or class settles what the
 * code means, and an item of another kind is left as it was. Changes to pictures and charts end in
 * the catalogue's refill(), which renders them again with the new settings; row choices in tables
 * write the rows again, and the rest only ask for a repaint.
 */
#include "pdfitemattributes.h"

#include "pdf/pdfchartitems.h"
#include "pdf/pdffooterwidget.h"
#include "pdf/pdfheaderwidget.h"
#include "pdf/pdfinfotableitems.h"
#include "pdf/pdfitemcatalogue.h"
#include "pdf/pdfnormaltablewidget.h"
#include "pdf/pdfstattableitems.h"
#include "pdf/pdftabledefaults.h"
#include "reportitems/pdfimageitem.h"

namespace {

using namespace PdfComponentType;

enum TableCode { Align = 0, Edit = 1, Color = 2, RowChoice = 3 };
enum EditCode { AddRow = 0, AddColumn = 1, RemoveRow = 2 };
constexpr int kFlipHorizontal = 5;
constexpr int kFlipVertical = 6;
constexpr int kResetOrientation = 7;
constexpr int kColorCodes = 5;

// Flips and reset are shared by both picture kinds and tested first. The remaining codes are
// indexes into the show flags, which only the infrared picture has, so for a visible picture they
// do nothing.
void applyPictureCode(PdfImageItem &picture, int code, bool value)
{
    if (code == kFlipHorizontal) {
        picture.flipHorizontal();
    } else if (code == kFlipVertical) {
        picture.flipVertical();
    } else if (code == kResetOrientation) {
        picture.resetTransform();
    } else if (auto *ir = dynamic_cast<PdfIrImageWidget *>(&picture)) {
        if (code >= 0 && code < PdfIrImageWidget::ShowFlagCount) {
            // The flags are edited in a copy and handed back whole through the setter.
            QVector<bool> flags = ir->showFlags();
            flags[code] = value;
            ir->setShowFlags(flags);
        }
    }
}

// Sub-code 3 has no name in EditCode: it reaches the last branch and removes a column.
void editFreeTable(PdfNormalTableWidget &table, int subCode)
{
    if (subCode == AddRow)
        table.insertRow();
    else if (subCode == AddColumn)
        table.insertColumn();
    else if (subCode == RemoveRow)
        table.removeRow();
    else
        table.removeColumn();
    // The height is fitted only after row edits, since a column edit leaves the number of rows
    // alone.
    if (subCode == AddRow || subCode == RemoveRow)
        table.fitHeight();
}

// Meter tables are not in this list, so applyTableBool() returns for them without a change.
bool takesTableStyle(int type)
{
    return type == GParamTable || type == ImageInfoTable || type == ToolTable || type == DiffTable
        || type == NormalTable;
}

} // namespace

namespace PdfItemAttributes {

void applyBool(PdfProxyWidget &item, const PdfItemCatalogue &catalogue, int code, bool value)
{
    const int type = item.itemType();
    if (type == IrImage || type == VImage) {
        auto *picture = dynamic_cast<PdfImageItem *>(&item);
        if (!picture)
            return;
        applyPictureCode(*picture, code, value);
        // Must follow the change, because refill() reads the item's transform, flags and mode when
        // it asks the data source for a picture.
        catalogue.refill(item);
    } else if (type == Histogram || type == LineChart) {
        auto *chart = dynamic_cast<PdfChartItem *>(&item);
        if (!chart)
            return;
        // With code 2, true selects the entry at index 2, while false keeps the current one; the
        // chart is filled again in both cases.
        if (value)
            chart->setCurrentIndex(code);
        catalogue.refill(item);
    }
}

void applyTableBool(PdfProxyWidget &item, const PdfDataSource &source, int code, int subCode, bool value)
{
    const int type = item.itemType();
    auto *table = dynamic_cast<PdfTableItem *>(&item);
    if (!table || !takesTableStyle(type))
        return;
    if (code == Align) {
        table->setAlignType(subCode);
    } else if (code == Color) {
        // Accepts colour codes 0 to 4; others are dropped.
        if (subCode >= 0 && subCode < kColorCodes)
            table->setColorType(subCode);
    } else if (code == Edit) {
        if (auto *free = dynamic_cast<PdfNormalTableWidget *>(table))
            editFreeTable(*free, subCode);
    } else if (code == RowChoice) {
        auto *titled = dynamic_cast<PdfTitledTableItem *>(table);
        if (!titled)
            return;
        titled->setRowFlag(subCode, value);
        // Tool and difference tables have named rows and show the chosen ones. The parameter and
        // product tables are titled tables without names, so they take the general refill.
        if (auto *named = dynamic_cast<PdfNamedRowsTableItem *>(titled))
            PdfTableDefaults::showChosenRows(*named, source);
        else
            PdfTableDefaults::refill(*titled, source);
    }
    item.update();
}

void applyImage(PdfProxyWidget &item, int code, const QImage &image)
{
    auto *header = dynamic_cast<PdfHeaderWidget *>(&item);
    if (!header || code != 0)
        return;
    header->setLogo(image);
    header->update();
}

void applyInt(PdfProxyWidget &item, const PdfItemCatalogue &catalogue, int value)
{
    auto *picture = dynamic_cast<PdfImageItem *>(&item);
    if (!picture || (item.itemType() != IrImage && item.itemType() != VImage))
        return;
    // For an infrared picture this mode is not final: refill() turns infrared-only into thermal
    // when there is a visible picture, and forces infrared-only when there is none.
    picture->setDisplayMode(value);
    catalogue.refill(item);
}

void applyString(PdfProxyWidget &item, int code, const QString &value)
{
    // The class is settled before the code, since code 1 is the company on a header but the date
    // on a footer.
    if (auto *header = dynamic_cast<PdfHeaderWidget *>(&item)) {
        if (code == 1)
            header->setCompany(value);
        else if (code == 2)
            header->setReporter(value);
        header->update();
    } else if (auto *footer = dynamic_cast<PdfFooterWidget *>(&item)) {
        if (code == 0)
            footer->setReviewer(value);
        else if (code == 1)
            footer->setDate(value);
        footer->update();
    }
}

} // namespace PdfItemAttributes
