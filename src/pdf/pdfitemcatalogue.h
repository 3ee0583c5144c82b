#pragma once

#include "reportitems/pdfcomponentinfo.h"
#include "reportitems/pdfpagegeometry.h"
#include "reportitems/pdftablecell.h"

#include <QSize>

class PdfDataSource;
class PdfProxyWidget;

// The report page item catalogue: for a component code, the item class, its size at the page's resolution,
// where it goes and what it is filled with from the settings and the data source; items rebuilt from
// records, the first parts of split tables, and refills after the source changed. Items come back with
// their geometry, a new name and their item type, outside any scene. GUI thread.
class PdfItemCatalogue final {
public:
    enum class Placement { Row, Beside };

    explicit PdfItemCatalogue(const PdfPageGeometry &geometry);

    // Not owned; none builds as from an empty source.
    void setDataSource(PdfDataSource *source) { m_source = source; }
    PdfDataSource &source() const;

    // False for codes that build nothing (8, 13, outside 0 to 15) and kinds whose source data is missing.
    bool buildable(int code) const;
    QSize itemSize(int code) const;
    Placement placement(int code) const;

    // A new item of the code at geometry; null when the code builds nothing.
    PdfProxyWidget *build(int code, const QRectF &geometry) const;
    // The record of an item of the code that did not fit: its content and (0, 0, catalogue size).
    PdfComponentInfo overflowRecord(int code) const;
    // Null for a type outside the catalogue.
    PdfProxyWidget *fromRecord(const PdfComponentInfo &record) const;
    // The part of a split tool statistics, comparison or smart-meter table that stays on a page.
    PdfProxyWidget *buildTablePart(int itemType, const QStringList &names, const QList<PdfTableCells> &rows,
                                   const QRectF &geometry, bool continuation) const;
    // Row names and data rows of a whole new table of a splittable kind: "G" and the tools, the compared
    // pairs, or the meter readings.
    QStringList tableNames(int itemType) const;
    QList<PdfTableCells> tableRows(int itemType, const QStringList &names) const;

    // Pictures, charts and the parameter, information, tool and comparison tables take the source's data.
    void refill(PdfProxyWidget &item) const;
    // The same with the tool and comparison tables keeping their rows, parts of split tables included:
    // new values only, as after a unit switch.
    void refillValues(PdfProxyWidget &item) const;

private:
    PdfProxyWidget *buildContent(int code, const QRectF &geometry) const;
    void name(PdfProxyWidget &item, const QRectF &geometry, int itemType) const;

    PdfPageGeometry m_geometry;
    PdfDataSource *m_source = nullptr;
};
