/*
 * Lays out one report page by moving a cursor, the next free x, the row's top and the row's
 * height, across the flow area. A new component is tested against the room left, then either
 * built, put in the scene and listed, or turned into a record and emitted. Records coming in are
 * placed the same way, but those that do not fit are collected and emitted as one batch. Only a
 * tool table can be split between pages. The series and note text must be set before the
 * components that use them are added, and printing walks the item list, not the scene.
 */
#include "mimgpdfgraphicsview.h"

#include "base/units.h"
#include "multiimg/multiimglog.h"
#include "reportitems/mimgpdfheaderwidget.h"
#include "reportitems/mimgpdfitems.h"
#include "reportitems/pdfdimensionitem.h"
#include "reportitems/pdfpagebackground.h"
#include "widgets/materialscrollbar.h"

#include <QDate>
#include <QDateTime>
#include <QGraphicsScene>
#include <QPainter>

#include <algorithm>

namespace {

constexpr int kEdgeMargin = 10;
constexpr int kMinimumSize = 40;
// The heights here are scene units and do not scale with the page's dots per inch.
constexpr int kHeaderHeight = 82;
constexpr int kNoteHeight = 128;
constexpr int kPictureHeight = 292;
constexpr int kTableColumns = 4;
constexpr int kLegendEntryWidth = 120;

QString itemNameNow()
{
    return QString::number(QDateTime::currentMSecsSinceEpoch());
}

} // namespace

// The sizes are taken from m_geometry, which works because it is declared before them in the
// class. The title height grows with the resolution: at 300 dots per inch and a title size of 50
// it is 120 + 50 = 170. The temperature unit is read once, so a later change of the setting does
// not reach this page.
MImgPdfGraphicsView::MImgPdfGraphicsView(ReportSettings report, UnitSettings units, int d, double left, double right,
                                         double top, double bottom, QWidget *parent)
    : QGraphicsView(parent)
    , m_geometry(PdfPageGeometry::make(d, left, right, top, bottom))
    , m_tableRow(m_geometry.markSize)
    , m_tableHead(2 * m_geometry.markSize + 14)
    , m_titleFont(m_geometry.titleTextSize)
    , m_titleHeight(int(d * 0.4 + m_geometry.titleTextSize))
    , m_x(m_geometry.flowLeft)
    , m_y(m_geometry.flowTop)
    , m_report(report)
    , m_tempUnit(tempUnitFromSymbol(units.tempUnit()))
{
    qCDebug(lcMultiImg) << "mPageWidthPx" << m_geometry.pageWidth;
    auto *scene = new QGraphicsScene(this);
    scene->setSceneRect(m_geometry.pageRect);
    setScene(scene);
    // The four marks go into the scene but not into m_items, so renderPage does not print them.
    for (int kind = 0; kind < 4; ++kind) {
        auto *mark = new PdfDimensionItem(kind);
        mark->setRect(m_geometry.markRect(kind));
        scene->addItem(mark);
    }
    setVerticalScrollBar(new MaterialScrollBar(this, 8));
    setHorizontalScrollBar(new MaterialScrollBar(this, 8));
}

MImgPdfGraphicsView::~MImgPdfGraphicsView()
{
    QGraphicsScene *s = scene();
    s->clearSelection();
    const QList<QGraphicsItem *> all = s->items();
    // Only top-level items are deleted here, because a graphics item deletes its own children.
    for (QGraphicsItem *item : all) {
        if (item->parentItem())
            continue;
        s->removeItem(item);
        delete item;
    }
}

// A started legend line counts as a whole one. With a flow width of 1090, (1090 - 10) / 120 gives
// 9 entries per line, so 10 series need 2 lines and a height of 390.
int MImgPdfGraphicsView::chartHeight(int seriesCount) const
{
    const int perLine = (m_geometry.flowWidth() - 10) / kLegendEntryWidth;
    const int lines = seriesCount / perLine + (seriesCount % perLine != 0 ? 1 : 0);
    return 330 + 30 * lines;
}

// Answers for the place slot would choose, without moving the cursor: when the width does not fit
// beside the row, the height is tested below the row instead. Both must keep the same width test,
// or an item could pass here and then be placed past the bottom.
bool MImgPdfGraphicsView::fits(int w, int h) const
{
    if (m_x + w > m_geometry.flowRight)
        return m_y + m_rowHeight + h <= m_geometry.flowBottom;
    return m_y + h <= m_geometry.flowBottom;
}

void MImgPdfGraphicsView::startRow()
{
    m_x = m_geometry.flowLeft;
    m_y += m_rowHeight;
    m_rowHeight = 0;
}

// Moves the cursor only when a new row is needed. The caller must follow with advance for the same
// size, or the next item gets the same place.
QRectF MImgPdfGraphicsView::slot(int w, int h)
{
    if (m_x + w > m_geometry.flowRight)
        startRow();
    return QRectF(m_x, m_y, w, h);
}

// Reads the name that place has set, so it must be called after place. Names are millisecond
// stamps and may repeat; the list keeps both entries.
void MImgPdfGraphicsView::keep(PdfProxyWidget *item, ItemList &list)
{
    list.append({ item->itemName(), item });
}

// The row is as high as its tallest item, and startRow later moves down by that height.
void MImgPdfGraphicsView::advance(int w, int h)
{
    m_x += w;
    m_rowHeight = std::max(m_rowHeight, h);
}

// The kind must match the item's class, because titleText and renderPage choose their casts by it.
void MImgPdfGraphicsView::place(PdfProxyWidget *item, int kind, const QRectF &rect)
{
    item->setItemType(kind);
    item->setGeometry(rect);
    item->setItemName(itemNameNow());
    scene()->addItem(item);
}

int MImgPdfGraphicsView::seriesCount() const
{
    return m_series ? m_series->size() : 0;
}

// Adds four cells per series, the number kTableColumns stands for; changing one without the other
// shifts the cells into wrong columns. Without a data source the count is 0, so the range is empty
// and m_series is not dereferenced.
PdfTableCells MImgPdfGraphicsView::seriesCells(int first, int end) const
{
    PdfTableCells cells;
    for (int i = first; i < end; ++i) {
        const MImgChartSeries &s = m_series->at(i);
        for (const QString &text :
             { s.name, unitTemperatureText(s.maximum, m_tempUnit), unitTemperatureText(s.minimum, m_tempUnit),
               unitTemperatureText(s.average, m_tempUnit) })
            cells.append({ false, text, QColor(Qt::black) });
    }
    return cells;
}

PdfProxyWidget *MImgPdfGraphicsView::placeTable(const QRectF &rect, int first, int end)
{
    int rows = end - first + 1;
    int columns = kTableColumns;
    auto *table = new MImgPdfToolTableWidget(m_geometry.flowArea, m_geometry.dpi, kEdgeMargin, rows, columns,
                                             kMinimumSize, kMinimumSize);
    const PdfTableCells cells = seriesCells(first, end);
    // Row 0 is left for the header. Cell 6, for example, goes to row 1 + 6 / 4 = 2 and column 6 %
    // 4 = 2, the minimum of the second series in the range.
    for (int i = 0; i < cells.size(); ++i) {
        const PdfTableCell &cell = cells.at(i);
        table->setCellData(1 + i / kTableColumns, i % kTableColumns, cell.text, cell.shaded, cell.color);
    }
    place(table, MImgPdfToolTableKind, rect);
    return table;
}

// Describes the rest of the table from series index first to the end. With 50 series and first 20
// it has 31 rows, the header included, and a height of the head plus 30 rows. The index stays
// relative to the whole series, so a further page can split the rest again.
MImgPdfComponentInfo MImgPdfGraphicsView::tableRecord(int first) const
{
    const int n = seriesCount();
    MImgPdfComponentInfo record;
    record.kind = MImgPdfToolTableKind;
    record.rect = QRectF(0, 0, m_geometry.flowWidth(), m_tableHead + (n - first) * m_tableRow);
    record.firstTool = first;
    record.rows = n - first + 1;
    record.columns = kTableColumns;
    record.cells = MImgPdfToolTableWidget::headerCells() + seriesCells(first, n);
    return record;
}

void MImgPdfGraphicsView::emitAlone(const MImgPdfComponentInfo &record)
{
    emit readjustFordown(MImgPdfMoveComponetsInfo { record });
}

void MImgPdfGraphicsView::addToolTable()
{
    // The row height is subtracted because the full-width table starts below the current row. With
    // a bottom of 1000, a top of 600, a row height of 100, a head of 64 and table rows of 25, 236
    // / 25 gives 9 series. As the whole table did not fit, m is less than the series count and the
    // record is not empty.
    const int m = (m_geometry.flowBottom - m_y - m_tableHead - m_rowHeight) / m_tableRow;
    if (m <= 0) {
        emitAlone(tableRecord(0));
        return;
    }
    const int h = m_tableHead + m * m_tableRow;
    keep(placeTable(slot(m_geometry.flowWidth(), h), 0, m), m_items);
    advance(m_geometry.flowWidth(), h);
    emitAlone(tableRecord(m));
}

// Most kinds either set item, when they fit, or fill the record's fields; the code after the
// switch then places the one or emits the other. The table and the chart finish inside their own
// cases, and an unknown kind does nothing.
void MImgPdfGraphicsView::addComponent(int kind, const QString &text)
{
    const int w = m_geometry.flowWidth();
    const ReportSettings &settings = m_report;
    const QRectF &flow = m_geometry.flowArea;
    const int d = m_geometry.dpi;
    PdfProxyWidget *item = nullptr;
    int h = 0;
    int itemWidth = w;
    MImgPdfComponentInfo record;
    record.kind = kind;
    switch (kind) {
    case MImgPdfTitleKind:
        h = m_titleHeight;
        if (fits(w, h)) {
            auto *title = new MImgPdfTitleWidget(flow, d, kEdgeMargin, kMinimumSize, kMinimumSize);
            title->setFontSize(m_titleFont - 1);
            title->setTitle(settings.reportTitle());
            item = title;
        } else {
            record.title = settings.reportTitle();
        }
        break;
    case MImgPdfHeaderKind: {
        h = kHeaderHeight;
        const QImage logo(settings.logo());
        const QString date = QDate::currentDate().toString(QStringLiteral("yyyy/MM/dd"));
        if (fits(w, h)) {
            auto *header = new MImgPdfHeaderWidget(flow, d, kEdgeMargin, kMinimumSize, kMinimumSize);
            header->setCompany(settings.company());
            header->setReporter(settings.reportPerson());
            header->setLogo(logo);
            header->setExportDate(date);
            header->setReviewer(settings.reviewer());
            item = header;
        } else {
            record.date = date;
            record.reporter = settings.reportPerson();
            record.company = settings.company();
            record.image = logo;
        }
        break;
    }
    case MImgPdfImageKind: {
        // Rounding down lets two pictures share a row: a flow width of 1001 gives 500 each. The
        // image is loaded before the fit test because both branches need it.
        itemWidth = int(w * 0.5);
        h = kPictureHeight;
        const QImage picture(text);
        if (fits(itemWidth, h)) {
            auto *image = new MImgPdfImageWidget(flow, d, kEdgeMargin, kMinimumSize, kMinimumSize);
            image->setImage(picture);
            item = image;
        } else {
            record.image = picture;
        }
        break;
    }
    case MImgPdfToolTableKind: {
        const int n = seriesCount();
        h = m_tableHead + n * m_tableRow;
        // Only a table that does not fit whole is split; addToolTable then does the placing and
        // the emitting.
        if (!fits(w, h)) {
            addToolTable();
            return;
        }
        auto *table = static_cast<MImgPdfToolTableWidget *>(placeTable(slot(w, h), 0, n));
        table->setToolEndIndex(n);
        keep(table, m_items);
        advance(w, h);
        return;
    }
    case MImgPdfChartKind: {
        // Placed without a fit test: the first page always holds the chart.
        const int n = seriesCount();
        h = chartHeight(n);
        auto *chart = new MImgPdfLineChartWidget(flow, d, kEdgeMargin, n, w, kMinimumSize, kMinimumSize);
        // Since h is 330 plus 30 per legend line, h - 320 passes 10 plus 30 per line, so 70 for
        // two lines.
        chart->setCurves(m_series ? *m_series : QVector<MImgChartSeries>(), h - 320, w);
        qCDebug(lcMultiImg) << "rowNum" << (w - 10) / kLegendEntryWidth << w;
        place(chart, kind, slot(w, h));
        keep(chart, m_items);
        advance(w, h);
        return;
    }
    case MImgPdfNoteKind:
        h = kNoteHeight;
        if (fits(w, h)) {
            auto *note = new MImgPdfNoteWidget(flow, d, kEdgeMargin, kMinimumSize, kMinimumSize);
            note->setText(tr("备注"));
            note->setNote(m_noteText);
            note->setItemHeight(h);
            item = note;
        } else {
            record.note = m_noteText;
        }
        break;
    default:
        return;
    }
    // No item means that it did not fit. The record's rectangle starts at 0, 0 because the
    // receiving page chooses the position.
    if (!item) {
        record.rect = QRectF(0, 0, itemWidth, h);
        emitAlone(record);
        return;
    }
    place(item, kind, slot(itemWidth, h));
    keep(item, m_items);
    advance(itemWidth, h);
}

// Expects record.rect to hold the final position already, not just the size. Returns nullptr for a
// kind without a case, so the result must be tested before it is kept.
PdfProxyWidget *MImgPdfGraphicsView::createComponent(const MImgPdfComponentInfo &record)
{
    const QRectF &flow = m_geometry.flowArea;
    const int d = m_geometry.dpi;
    PdfProxyWidget *item = nullptr;
    switch (record.kind) {
    case MImgPdfImageKind: {
        auto *image = new MImgPdfImageWidget(flow, d, kEdgeMargin, kMinimumSize, kMinimumSize);
        image->setImage(record.image);
        item = image;
        break;
    }
    case MImgPdfToolTableKind: {
        int rows = record.rows;
        int columns = record.columns;
        auto *table = new MImgPdfToolTableWidget(flow, d, kEdgeMargin, rows, columns, kMinimumSize, kMinimumSize);
        table->setTableTexts(record.cells);
        item = table;
        break;
    }
    case MImgPdfNoteKind: {
        auto *note = new MImgPdfNoteWidget(flow, d, kEdgeMargin, kMinimumSize, kMinimumSize);
        note->setText(tr("备注"));
        note->setNote(record.note);
        // The height the flow reserved for it, so that the items placed after it do not overlap it.
        note->setItemHeight(int(record.rect.height()));
        item = note;
        break;
    }
    default:
        return nullptr;
    }
    place(item, record.kind, record.rect);
    return item;
}

void MImgPdfGraphicsView::insertComponentsAtTop(const MImgPdfMoveComponetsInfo &records)
{
    m_x = m_geometry.flowLeft;
    m_y = m_geometry.flowTop;
    m_rowHeight = 0;
    ItemList placed;
    MImgPdfMoveComponetsInfo outgoing;
    for (const MImgPdfComponentInfo &record : records) {
        // Once one record has to leave, all later ones follow it, even those that would fit, so
        // the order is kept across pages.
        if (!outgoing.isEmpty()) {
            outgoing.append(record);
            continue;
        }
        const int w = int(record.rect.width());
        const int h = int(record.rect.height());
        if (fits(w, h)) {
            MImgPdfComponentInfo at = record;
            at.rect = slot(w, h);
            if (PdfProxyWidget *item = createComponent(at))
                keep(item, placed);
            advance(w, h);
            continue;
        }
        if (record.kind != MImgPdfToolTableKind) {
            outgoing.append(record);
            continue;
        }
        // The part is filled from this page's own data source, not from the record's cells, so the
        // source must hold the same series as the sending page's. If the record starts at index 20
        // and 25 rows fit, series 20 to 44 are placed here and the new record starts at 45.
        const int m = (m_geometry.flowBottom - m_rowHeight - m_y - m_tableHead) / m_tableRow;
        if (m <= 0) {
            outgoing.append(record);
            continue;
        }
        const int first = record.firstTool;
        const int partHeight = m_tableHead + m * m_tableRow;
        auto *table = static_cast<MImgPdfToolTableWidget *>(
            placeTable(slot(m_geometry.flowWidth(), partHeight), first, first + m));
        table->setToolEndIndex(first + m);
        keep(table, placed);
        advance(m_geometry.flowWidth(), partHeight);
        outgoing.append(tableRecord(first + m));
    }
    // The items are listed before the signal goes out, so this page is complete while the next one
    // is being filled.
    m_items += placed;
    if (!outgoing.isEmpty())
        emit readjustFordown(outgoing);
}

QString MImgPdfGraphicsView::titleText() const
{
    for (const auto &entry : m_items) {
        if (entry.second->itemType() == MImgPdfTitleKind)
            return static_cast<MImgPdfTitleWidget *>(entry.second)->title();
    }
    return QString();
}

// Each case casts to the concrete class to reach its printItem, so a new kind needs a case here or
// it is left out of the print.
void MImgPdfGraphicsView::renderPage(QPainter *painter)
{
    for (const auto &entry : m_items) {
        PdfProxyWidget *item = entry.second;
        switch (item->itemType()) {
        case MImgPdfTitleKind:
            static_cast<MImgPdfTitleWidget *>(item)->printItem(painter);
            break;
        case MImgPdfHeaderKind:
            static_cast<MImgPdfHeaderWidget *>(item)->printItem(painter);
            break;
        case MImgPdfImageKind:
            static_cast<MImgPdfImageWidget *>(item)->printItem(painter);
            break;
        case MImgPdfToolTableKind:
            static_cast<MImgPdfToolTableWidget *>(item)->printItem(painter);
            break;
        case MImgPdfChartKind:
            static_cast<MImgPdfLineChartWidget *>(item)->printItem(painter);
            break;
        case MImgPdfNoteKind:
            static_cast<MImgPdfNoteWidget *>(item)->printItem(painter);
            break;
        default:
            break;
        }
    }
}

void MImgPdfGraphicsView::drawBackground(QPainter *painter, const QRectF &rect)
{
    QGraphicsView::drawBackground(painter, rect);
    if (scene())
        drawPdfPageBackground(painter, sceneRect());
}

void MImgPdfGraphicsView::mousePressEvent(QMouseEvent *event)
{
    // Cleared before the press is passed on; the other way round, an item selected by this press
    // would lose its selection at once.
    if (scene())
        scene()->clearSelection();
    QGraphicsView::mousePressEvent(event);
}
