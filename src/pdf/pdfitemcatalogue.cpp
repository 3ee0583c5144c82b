/*
 * Creates the items of a report page and fills them from the data source, the settings or a stored
 * record. A new component starts from its code: build() checks that its data exists, then
 * buildContent() creates it, gives it geometry, name and type, and fills it. A record takes the
 * other order: fromRecord() fills the item first and places it last. Component codes and item
 * types are separate numberings joined by itemTypeOfCode(), so the two must not be mixed. Later
 * changes go through refill() or refillValues(), which work on an existing item in place.
 */
#include "pdfitemcatalogue.h"

#include "base/systemsettings.h"
#include "pdf/data/pdfdatasource.h"
#include "pdf/pdfchartitems.h"
#include "pdf/pdfcomponentfill.h"
#include "pdf/pdffooterwidget.h"
#include "pdf/pdfheaderwidget.h"
#include "pdf/pdfinfotableitems.h"
#include "pdf/pdfnormaltablewidget.h"
#include "pdf/pdfstattableitems.h"
#include "pdf/pdftabledefaults.h"
#include "pdf/pdftablerows.h"
#include "pdf/pdftextwidget.h"
#include "reportitems/pdfimageitem.h"
#include "reportitems/pdftitleitem.h"

#include <QCoreApplication>
#include <QDate>

#include <memory>

namespace {

using namespace PdfComponentType;

constexpr int kMargin = 10;
constexpr int kMinimum = 40;
// A new free table asks for 2 * markSize + 4 in height, which is below kMinimum for mark sizes
// under 18, so it has a lower minimum of its own.
constexpr int kFreeTableMinimumHeight = 10;
constexpr int kTextHeight = 72;

// The context must match the one in the QT_TRANSLATE_NOOP marks below; with another, the lookup
// finds nothing and returns the source text.
QString translated(const char *text)
{
    return QCoreApplication::translate("PdfGraphicsView", text);
}

// Flags beyond the end of the list count as shown, so an empty list, as a record may carry, turns
// on all five overlays. The values fill PdfOverlayFlags by position, so their order must match its
// members.
PdfOverlayFlags overlayOf(const QVector<bool> &flags)
{
    const auto at = [&flags](int i) { return i < flags.size() ? flags.at(i) : true; };
    return { at(PdfIrImageWidget::Tools), at(PdfIrImageWidget::ColorBar), at(PdfIrImageWidget::MaxPoint),
             at(PdfIrImageWidget::MinPoint), at(PdfIrImageWidget::CenterPoint) };
}

} // namespace

PdfItemCatalogue::PdfItemCatalogue(const PdfPageGeometry &geometry)
    : m_geometry(geometry)
{ }

// Without a data source, callers get one empty object and need no null check. It is static and
// thus shared by all catalogues, so nothing should be written through this reference that must not
// reach the others.
PdfDataSource &PdfItemCatalogue::source() const
{
    static PdfDataSource empty;
    return m_source ? *m_source : empty;
}

// Guards build(): the listed components need data, and the charts in buildContent() take the first
// entry of their name list, which must not be empty. The tool table, code 6, needs no check,
// because tableNames() always gives it at least one row.
bool PdfItemCatalogue::buildable(int code) const
{
    const PdfDataSource &s = source();
    switch (code) {
    case 3:
        return !s.visiblePicture().isNull();
    case 7:
        return !s.diffNames().isEmpty();
    case 10:
        return !s.toolNames().isEmpty();
    case 11:
        return !s.lineToolNames().isEmpty();
    case 15:
        return !s.meters().isEmpty();
    default:
        return itemTypeOfCode(code) != -1;
    }
}

// Titled tables ask for one mark height more than they have rows, plus 14. With a mark size of 20
// and two tools, the tool table has a heading row, the "G" row and two tool rows, so it gets 20 *
// (2 + 3) + 14 = 114. The free table has no such extra row. Pictures and charts take half the flow
// width; at 96 dpi they are 3 * 96 + 24 = 312 high.
QSize PdfItemCatalogue::itemSize(int code) const
{
    const int w = m_geometry.flowWidth();
    const int half = int(w * 0.5);
    const int dpi = m_geometry.dpi;
    const int r = m_geometry.markSize;
    const int picture = 3 * dpi + 24;
    switch (code) {
    case 0:
        return { w, 2 * m_geometry.textSize + 10 };
    case 1:
        return { w, int(dpi * 0.421 + m_geometry.titleTextSize) };
    case 2:
    case 3:
    case 10:
    case 11:
        return { half, picture };
    case 4:
        return { w, 3 * r + 14 };
    case 5:
        return { w, 4 * r + 14 };
    case 6:
        return { w, r * (source().toolNames().size() + 3) + 14 };
    case 7:
        return { w, r * (source().diffNames().size() + 2) + 14 };
    case 9:
        return { w, 2 * r + 4 };
    case 12:
        return { w, kTextHeight };
    case 14:
        return { w, r + 10 };
    case 15:
        return { w, r * (source().meters().size() + 2) + 14 };
    // A default QSize is -1 by -1, so isValid() is false for a code without a size.
    default:
        return {};
    }
}

// The codes placed side by side are the same four that itemSize() makes half as wide as the flow
// area; the two lists have to change together.
PdfItemCatalogue::Placement PdfItemCatalogue::placement(int code) const
{
    return code == 2 || code == 3 || code == 10 || code == 11 ? Placement::Beside : Placement::Row;
}

// Gives an item its place and identity. The name is newly made on each call, so an item built from
// a record does not take over the name it had before, and whatever finds items by name must use
// the new one.
void PdfItemCatalogue::name(PdfProxyWidget &item, const QRectF &geometry, int itemType) const
{
    item.setGeometry(geometry);
    // Tables on a page keep fixed heights, so that their row changes report the height the rows take.
    if (auto *titled = dynamic_cast<PdfTitledTableItem *>(&item))
        titled->fixHeights();
    else if (auto *free = dynamic_cast<PdfNormalTableWidget *>(&item))
        free->adjustRows(0);
    // Set again because fixing the heights may have resized the item; the caller's rectangle has
    // the last word.
    item.setGeometry(geometry);
    item.setItemName(newPdfItemName());
    item.setItemType(itemType);
}

// Answers null for a component whose data is missing. The item has no parent, so it belongs to the
// caller until it is handed on; overflowRecord() deletes its own.
PdfProxyWidget *PdfItemCatalogue::build(int code, const QRectF &geometry) const
{
    if (!buildable(code))
        return nullptr;
    PdfProxyWidget *item = buildContent(code, geometry);
    if (item)
        item->setItemType(itemTypeOfCode(code));
    return item;
}

// Relies on the check in build() and must not be reached without it. Each item gets the whole flow
// area as its bounds, while geometry is the rectangle it takes on the page. The type comes from
// the code once and is passed on to name().
PdfProxyWidget *PdfItemCatalogue::buildContent(int code, const QRectF &geometry) const
{
    const QRectF &bounds = m_geometry.flowArea;
    const int dpi = m_geometry.dpi;
    PdfDataSource &s = source();
    const SystemSettings &settings = SystemSettings::instance();
    const int type = itemTypeOfCode(code);
    switch (code) {
    case 0: {
        auto *item = new PdfHeaderWidget(bounds, dpi, kMargin, kMinimum, kMinimum);
        name(*item, geometry, type);
        const QString company = settings.company();
        item->setCompany(company.isEmpty() ? translated(QT_TRANSLATE_NOOP("PdfGraphicsView", "公司名称")) : company);
        item->setReporter(settings.reportPerson());
        const QString logo = settings.logo();
        // A path that cannot be read gives a null image, for which the header falls back to the
        // edition's logo just as for an empty setting.
        item->setLogo(logo.isEmpty() ? QImage() : QImage(logo));
        return item;
    }
    case 1: {
        auto *item = new PdfMainTitleWidget(bounds, dpi, kMargin, kMinimum, kMinimum);
        name(*item, geometry, type);
        item->setFontSize(m_geometry.titleTextSize - 1);
        const QString title = settings.reportTitle();
        item->setTitle(title.isEmpty() ? translated(QT_TRANSLATE_NOOP("PdfGraphicsView", "电气设备红外检查分析报告"))
                                       : title);
        return item;
    }
    case 2: {
        auto *item = new PdfIrImageWidget(bounds, dpi, kMargin, kMinimum, kMinimum);
        name(*item, geometry, type);
        // Without a visible picture the mode is forced to infrared-only, the same rule refill()
        // applies later. The mode is settled before rendering, so that item and picture agree on
        // it.
        const int mode = s.visiblePicture().isNull() ? int(PdfModeInfraredOnly) : s.imageMode();
        item->setDisplayMode(mode);
        const QImage picture = s.irImageWithTools(s.transform(), PdfOverlayFlags {}, mode);
        // The item takes the transform its picture was rendered with; refill() later renders from
        // the item's transform and so keeps the orientation.
        item->setTransform(s.transform());
        item->setImage(picture);
        item->setCaption(s.fileName());
        return item;
    }
    case 3: {
        auto *item = new PdfVImageWidget(bounds, dpi, kMargin, kMinimum, kMinimum);
        name(*item, geometry, type);
        item->setPicture(s.visiblePicture());
        item->setCaption(s.fileName());
        return item;
    }
    case 4: {
        auto *item = new PdfGParamTableWidget(bounds, dpi, kMargin, 2, 7, kMinimum, kMinimum);
        name(*item, geometry, type);
        PdfTableDefaults::fillParamTable(*item, s);
        return item;
    }
    case 5: {
        auto *item = new PdfImageInfoTableWidget(bounds, dpi, kMargin, 3, 4, kMinimum, kMinimum);
        name(*item, geometry, type);
        PdfTableDefaults::fillInfoTable(*item, s);
        return item;
    }
    case 6:
    case 7: {
        const QStringList names = tableNames(type);
        return buildTablePart(type, names, tableRows(type, names), geometry, false);
    }
    case 15: {
        // A whole meter table carries neither row names nor flags.
        auto *item = static_cast<PdfMeterTableWidget *>(
            buildTablePart(type, tableNames(type), tableRows(type, {}), geometry, false));
        item->setRowNames({});
        item->setRowFlags({});
        return item;
    }
    case 9: {
        auto *item = new PdfNormalTableWidget(bounds, dpi, kMargin, 2, 2, kMinimum, kFreeTableMinimumHeight);
        name(*item, geometry, type);
        return item;
    }
    case 10: {
        auto *item = new PdfHistogramWidget(bounds, dpi, kMargin, kMinimum, kMinimum);
        name(*item, geometry, type);
        // Never empty here, since buildable() refuses code 10 without tools. The data belongs to
        // the first name, so it matches the index 0 set below.
        const QStringList names = s.toolNames();
        item->setHistogramData(s.histogramData(names.first()));
        item->setToolNames(names);
        item->setCurrentIndex(0);
        return item;
    }
    case 11: {
        auto *item = new PdfLineChartWidget(bounds, dpi, kMargin, kMinimum, kMinimum);
        name(*item, geometry, type);
        // As with the histogram, buildable() has made sure of a first name, and its curve goes
        // with index 0.
        const QStringList names = s.lineToolNames();
        item->setLineData(s.lineChartData(names.first()), names.first());
        item->setToolNames(names);
        item->setCurrentIndex(0);
        return item;
    }
    case 12: {
        auto *item = new PdfTextWidget(bounds, dpi, kMargin, kMinimum, kMinimum);
        name(*item, geometry, type);
        return item;
    }
    case 14: {
        auto *item = new PdfFooterWidget(bounds, dpi, kMargin, int(geometry.height()), kMinimum, kMinimum);
        name(*item, geometry, type);
        item->setReviewer(settings.reviewer());
        // The date is that of the day the footer is built; fromRecord() restores the stored date
        // instead, so rebuilding an item does not change it.
        item->setDate(QDate::currentDate().toString(QStringLiteral("yyyy/MM/dd")));
        return item;
    }
    default:
        return nullptr;
    }
}

// Describes a component without putting it on a page: a temporary item is built, its content is
// read into the record, and the item is deleted on return. The rectangle starts at 0, 0 and
// carries only the size, so whoever uses the record has to choose the position.
PdfComponentInfo PdfItemCatalogue::overflowRecord(int code) const
{
    const QSize size = itemSize(code);
    PdfComponentInfo record;
    record.type = itemTypeOfCode(code);
    record.rect = QRectF(QPointF(0, 0), QSizeF(size));
    const std::unique_ptr<PdfProxyWidget> item(build(code, record.rect));
    componentInfoOf(item.get(), record);
    return record;
}

// The tool table has a row named "G" ahead of the tools, so two tools give three names. A type
// other than the tool and difference tables gets the meters' names.
QStringList PdfItemCatalogue::tableNames(int itemType) const
{
    const PdfDataSource &s = source();
    if (itemType == ToolTable)
        return QStringList { QStringLiteral("G") } + s.toolNames();
    if (itemType == DiffTable)
        return s.diffNames();
    QStringList names;
    for (const SmartMeterJson &reading : s.meters())
        names.append(reading.name());
    return names;
}

// Names select the rows of tool and difference tables; for meters they are ignored and each
// reading gives one row, in the order in which tableNames() lists them.
QList<PdfTableCells> PdfItemCatalogue::tableRows(int itemType, const QStringList &names) const
{
    if (itemType != MeterTable)
        return PdfTableRows::statRows(source(), itemType, names);
    QList<PdfTableCells> rows;
    const QVector<SmartMeterJson> readings = source().meters();
    for (const SmartMeterJson &reading : readings)
        rows.append(PdfTableRows::meterRow(reading));
    return rows;
}

// Builds a whole table or one part of it from rows that are already made. Names and rows must run
// in the same order, since the names are attached to the item apart from the cells. Types without
// named rows give null.
PdfProxyWidget *PdfItemCatalogue::buildTablePart(int itemType, const QStringList &names,
                                                 const QList<PdfTableCells> &rows, const QRectF &geometry,
                                                 bool continuation) const
{
    const QRectF &bounds = m_geometry.flowArea;
    const int dpi = m_geometry.dpi;
    // One more for the heading row: five data rows make a table of six.
    const int rowCount = rows.size() + 1;
    const int columns = PdfTableRows::columnCount(itemType);
    PdfNamedRowsTableItem *item = nullptr;
    if (itemType == ToolTable)
        item = new PdfToolTableWidget(bounds, dpi, kMargin, rowCount, columns, kMinimum, kMinimum);
    else if (itemType == DiffTable)
        item = new PdfDiffTableWidget(bounds, dpi, kMargin, rowCount, columns, kMinimum, kMinimum);
    else if (itemType == MeterTable)
        item = new PdfMeterTableWidget(bounds, dpi, kMargin, rowCount, columns, kMinimum, kMinimum);
    else
        return nullptr;
    name(*item, geometry, itemType);
    PdfTableDefaults::writeDataRows(*item, rows);
    item->setRowNames(names);
    // One flag per name, so all rows given start as chosen.
    item->setRowFlags(QVector<bool>(names.size(), true));
    item->setContinuation(continuation);
    return item;
}

// Builds an item again from its record. Pictures are taken as stored and not rendered again, while
// charts keep only their names and index in the record and fetch their data from the current
// source. An unknown type gives null before anything is created.
PdfProxyWidget *PdfItemCatalogue::fromRecord(const PdfComponentInfo &r) const
{
    const QRectF &bounds = m_geometry.flowArea;
    const int dpi = m_geometry.dpi;
    PdfDataSource &s = source();
    PdfProxyWidget *result = nullptr;
    switch (r.type) {
    case Header: {
        auto *item = new PdfHeaderWidget(bounds, dpi, kMargin, kMinimum, kMinimum);
        item->setCompany(r.company);
        item->setReporter(r.reporter);
        item->setLogo(r.logo);
        result = item;
        break;
    }
    case MainTitle: {
        auto *item = new PdfMainTitleWidget(bounds, dpi, kMargin, kMinimum, kMinimum);
        item->setFontSize(m_geometry.titleTextSize - 1);
        item->setTitle(r.title);
        result = item;
        break;
    }
    case IrImage: {
        auto *item = new PdfIrImageWidget(bounds, dpi, kMargin, kMinimum, kMinimum);
        item->setPicture(r.picture);
        item->setCaption(r.caption);
        item->setShowFlags(r.showFlags);
        item->setTransform(r.transform);
        item->setDisplayMode(r.displayMode);
        result = item;
        break;
    }
    case VImage: {
        auto *item = new PdfVImageWidget(bounds, dpi, kMargin, kMinimum, kMinimum);
        item->setCaption(r.caption);
        item->setPicture(r.picture);
        item->setTransform(r.transform);
        item->setDisplayMode(r.displayMode);
        result = item;
        break;
    }
    case GParamTable:
        result = new PdfGParamTableWidget(bounds, dpi, kMargin, r.rowCount, r.columnCount, kMinimum, kMinimum);
        break;
    case ImageInfoTable:
        result = new PdfImageInfoTableWidget(bounds, dpi, kMargin, r.rowCount, r.columnCount, kMinimum, kMinimum);
        break;
    case ToolTable:
        result = new PdfToolTableWidget(bounds, dpi, kMargin, r.rowCount, r.columnCount, int(r.rect.width()), kMinimum);
        break;
    case DiffTable:
        result = new PdfDiffTableWidget(bounds, dpi, kMargin, r.rowCount, r.columnCount, kMinimum, kMinimum);
        break;
    case MeterTable:
        result = new PdfMeterTableWidget(bounds, dpi, kMargin, r.rowCount, r.columnCount, kMinimum, kMinimum);
        break;
    case NormalTable:
        result = new PdfNormalTableWidget(bounds, dpi, kMargin, r.rowCount, r.columnCount, kMinimum,
                                          kFreeTableMinimumHeight);
        break;
    case Histogram: {
        auto *item = new PdfHistogramWidget(bounds, dpi, kMargin, kMinimum, kMinimum);
        item->setToolNames(r.chartNames);
        item->setCurrentIndex(r.chartIndex);
        // Names and index must be set first, because currentToolName() depends on both and decides
        // which data is fetched.
        item->setHistogramData(s.histogramData(item->currentToolName()));
        result = item;
        break;
    }
    case LineChart: {
        auto *item = new PdfLineChartWidget(bounds, dpi, kMargin, kMinimum, kMinimum);
        item->setToolNames(r.chartNames);
        item->setCurrentIndex(r.chartIndex);
        item->setLineData(s.lineChartData(item->currentToolName()), item->currentToolName());
        result = item;
        break;
    }
    case Text: {
        auto *item = new PdfTextWidget(bounds, dpi, kMargin, kMinimum, kMinimum);
        item->setTitle(r.textTitle);
        item->setText(r.text);
        result = item;
        break;
    }
    case Footer: {
        auto *item = new PdfFooterWidget(bounds, dpi, kMargin, int(r.rect.height()), kMinimum, kMinimum);
        item->setReviewer(r.reviewer);
        item->setDate(r.date);
        result = item;
        break;
    }
    default:
        return nullptr;
    }
    // Tables get their content before name() fixes their heights and sets the record's rectangle,
    // so filling them cannot alter the final size.
    if (auto *table = dynamic_cast<PdfTableItem *>(result))
        PdfTableDefaults::applyRecord(*table, r);
    name(*result, r.rect, r.type);
    return result;
}

// Brings an item up to date with the data. Tables with named rows are written again from their
// chosen rows; this includes meter tables, which refill() passes over.
void PdfItemCatalogue::refillValues(PdfProxyWidget &item) const
{
    if (auto *rows = dynamic_cast<PdfNamedRowsTableItem *>(&item))
        PdfTableDefaults::showChosenRows(*rows, source());
    else
        refill(item);
}

// Renders the item again with its own settings. The type picks the case and the cast confirms the
// class, so a mismatch changes nothing. Headers, titles, texts, footers and free tables hold no
// measured data and stay as they are.
void PdfItemCatalogue::refill(PdfProxyWidget &item) const
{
    PdfDataSource &s = source();
    const bool noVisible = s.visiblePicture().isNull();
    switch (item.itemType()) {
    case IrImage:
        if (auto *ir = dynamic_cast<PdfIrImageWidget *>(&item)) {
            // Infrared-only is the mode forced on a picture without a visible counterpart. Once a
            // visible picture exists, such an item moves to thermal; while none exists, each mode
            // becomes infrared-only. The result is stored in the item below, so a mode replaced
            // this way does not come back when the visible picture does.
            const int shown = ir->displayMode() == PdfModeInfraredOnly ? int(PdfModeThermal) : ir->displayMode();
            const int mode = noVisible ? int(PdfModeInfraredOnly) : shown;
            const QImage picture = s.irImageWithTools(ir->transform(), overlayOf(ir->showFlags()), mode);
            ir->setDisplayMode(mode);
            ir->setImage(picture);
            ir->update();
        }
        break;
    case VImage:
        if (auto *v = dynamic_cast<PdfVImageWidget *>(&item)) {
            const auto kind = v->displayMode() == PdfModeThermal ? PdfDataSource::VisibleKind::AsTaken
                                                                 : PdfDataSource::VisibleKind::Aligned;
            v->setPicture(s.transformedVisibleImage(v->transform(), kind));
            v->update();
        }
        break;
    case Histogram:
        if (auto *chart = dynamic_cast<PdfHistogramWidget *>(&item)) {
            // The list is renewed before currentToolName() is read, so that the data is fetched
            // for the selection in the new list and not in the old one.
            chart->setToolNames(s.toolNames());
            chart->setHistogramData(s.histogramData(chart->currentToolName()));
            chart->update();
        }
        break;
    case LineChart:
        if (auto *chart = dynamic_cast<PdfLineChartWidget *>(&item)) {
            chart->setToolNames(s.lineToolNames());
            const PdfLineChartData data = s.lineChartData(chart->currentToolName());
            // With no curve to show, the name is cleared too, so no tool's name is left on an
            // empty chart.
            chart->setLineData(data, data.keys.isEmpty() ? QString() : chart->currentToolName());
            chart->update();
        }
        break;
    case GParamTable:
    case ImageInfoTable:
    case ToolTable:
    case DiffTable:
        PdfTableDefaults::refill(item, s);
        break;
    default:
        break;
    }
}
