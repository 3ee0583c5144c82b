/*
 * Copies the state of a report item into a PdfComponentInfo record. componentInfoOf takes what is
 * needed to rebuild the item, selectionInfoOf the smaller part that a property panel shows. Both
 * choose a branch by the item's type number and then cast to the class that holds the data,
 * sharing the small helpers for fields they have in common. Fields without a source in the chosen
 * branch keep their old values, so callers should start from a fresh record. No branch assigns
 * info.type, which PdfAttrPanels::showFor goes by, so the caller has to set it.
 */
#include "pdfcomponentfill.h"

#include "pdf/pdfchartitems.h"
#include "pdf/pdffooterwidget.h"
#include "pdf/pdfheaderwidget.h"
#include "pdf/pdfinfotableitems.h"
#include "pdf/pdfnormaltablewidget.h"
#include "pdf/pdfstattableitems.h"
#include "pdf/pdftextwidget.h"
#include "reportitems/pdfimageitem.h"
#include "reportitems/pdftitleitem.h"

namespace {

using namespace PdfComponentType;

// Gives null when the object is not of the wanted class, even if its type number says so; callers
// then skip the fields instead of reading a wrong object.
template<class Item> const Item *as(const PdfProxyWidget *item)
{
    return dynamic_cast<const Item *>(item);
}

void tableStyleOf(const PdfTableItem &table, PdfComponentInfo &info)
{
    info.colorType = table.colorType();
    info.alignType = table.alignType();
}

void tableShapeOf(const PdfTableItem &table, PdfComponentInfo &info)
{
    // The counts go with the cell texts, which componentInfoOf copies next; a selection needs the
    // style alone and calls tableStyleOf directly.
    tableStyleOf(table, info);
    info.rowCount = table.rowCount();
    info.columnCount = table.columnCount();
}

void chartOf(const PdfChartItem &chart, PdfComponentInfo &info)
{
    info.chartNames = chart.toolNames();
    info.chartIndex = chart.currentIndex();
}

void footerOf(const PdfFooterWidget &footer, PdfComponentInfo &info)
{
    info.date = footer.date();
    info.reviewer = footer.reviewer();
}

void pictureOf(const PdfImageItem &picture, PdfComponentInfo &info)
{
    info.picture = picture.picture();
    info.displayMode = picture.displayMode();
}

} // namespace

void componentInfoOf(const PdfProxyWidget *item, PdfComponentInfo &info)
{
    // A null item leaves the record untouched.
    if (!item)
        return;
    const int type = item->itemType();
    if (type == Header) {
        if (const auto *header = as<PdfHeaderWidget>(item))
            header->headerInfo(info);
    } else if (type == MainTitle) {
        if (const auto *title = as<PdfMainTitleWidget>(item))
            info.title = title->title();
    } else if (type == IrImage || type == VImage) {
        // The display mode travels too, so that a rebuilt picture is rendered as it was shown.
        if (const auto *picture = as<PdfImageItem>(item)) {
            pictureOf(*picture, info);
            info.transform = picture->transform();
            info.caption = picture->caption();
        }
        // Tested by class and not by type number: a picture that is not a PdfIrImageWidget leaves
        // showFlags as they were.
        if (const auto *ir = as<PdfIrImageWidget>(item))
            info.showFlags = ir->showFlags();
    } else if (type == GParamTable || type == ImageInfoTable || type == ToolTable || type == DiffTable
               || type == MeterTable) {
        if (const auto *table = as<PdfTitledTableItem>(item)) {
            tableShapeOf(*table, info);
            info.rowFlags = table->rowFlags();
            info.cells = table->tableTexts();
        }
        // A second, separate cast, as row names and the continuation mark come from another class
        // than the flags and texts above; a table without that class leaves both fields alone.
        if (const auto *named = as<PdfNamedRowsTableItem>(item)) {
            info.rowNames = named->rowNames();
            info.continuation = named->isContinuation();
        }
    } else if (type == NormalTable) {
        // A normal table is read through its own class and supplies no row flags or row names.
        if (const auto *table = as<PdfNormalTableWidget>(item)) {
            tableShapeOf(*table, info);
            info.cells = table->cells();
        }
    } else if (type == Histogram || type == LineChart) {
        if (const auto *chart = as<PdfChartItem>(item))
            chartOf(*chart, info);
    } else if (type == Text) {
        if (const auto *text = as<PdfTextWidget>(item)) {
            info.textTitle = text->title();
            info.text = text->text();
        }
    } else if (type == Footer) {
        if (const auto *footer = as<PdfFooterWidget>(item))
            footerOf(*footer, info);
    }
}

// Covers the types for which PdfAttrPanels::hasPanel is true. MainTitle, Text and MeterTable have
// no branch and leave the record unchanged. A type that gains a panel needs a branch here too.
void selectionInfoOf(const PdfProxyWidget *item, PdfComponentInfo &info)
{
    if (!item)
        return;
    const int type = item->itemType();
    if (type == Header) {
        if (const auto *header = as<PdfHeaderWidget>(item))
            header->headerInfo(info);
    } else if (type == IrImage || type == VImage) {
        // Transform and caption are left out, since showFor reads neither for a picture.
        if (const auto *picture = as<PdfImageItem>(item))
            pictureOf(*picture, info);
        if (const auto *ir = as<PdfIrImageWidget>(item))
            info.showFlags = ir->showFlags();
    } else if (type == GParamTable || type == ImageInfoTable || type == ToolTable || type == DiffTable) {
        // Cell texts and counts are left out as well: fillTable uses just the style, row flags and
        // row names.
        if (const auto *table = as<PdfTitledTableItem>(item)) {
            tableStyleOf(*table, info);
            info.rowFlags = table->rowFlags();
        }
        if (const auto *named = as<PdfNamedRowsTableItem>(item))
            info.rowNames = named->rowNames();
    } else if (type == NormalTable) {
        if (const auto *table = as<PdfNormalTableWidget>(item))
            tableStyleOf(*table, info);
    } else if (type == Histogram || type == LineChart) {
        if (const auto *chart = as<PdfChartItem>(item))
            chartOf(*chart, info);
    } else if (type == Footer) {
        if (const auto *footer = as<PdfFooterWidget>(item))
            footerOf(*footer, info);
    }
}
