/*
 * Lays out one report page: its entries, each an item with a drop zone of the same rectangle,
 * stand in reading order, and a flow cursor gives them places from left to right and top to
 * bottom. Adding, dragging, resizing or deleting changes the entry list or the cursor and then
 * places the affected items again. What no longer fits is turned into records and handed on by
 * readjustFordown; when all fits, most paths announce the cursor by readjustForup so that the free
 * room can be filled. The list and the cursor must agree before either signal goes out, because a
 * receiver may call back into the page.
 */
#include "pdfgraphicsview.h"

#include "pdf/data/pdfdatasource.h"
#include "pdf/pdfcomponentfill.h"
#include "pdf/pdfdraglinearea.h"
#include "pdf/pdfitemattributes.h"
#include "pdf/pdfstattableitems.h"
#include "pdf/pdftablerows.h"
#include "reportitems/pdfdimensionitem.h"
#include "reportitems/pdfpagebackground.h"
#include "reportitems/pdfproxywidget.h"
#include "reportitems/pdftitleitem.h"
#include "widgets/materialscrollbar.h"

#include <QGraphicsScene>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>

#include <algorithm>

namespace {

using namespace PdfComponentType;

const QSize kThumbnailSize(215, 304);
constexpr int kReflowDelayMs = 10;

} // namespace

PdfGraphicsView::PdfGraphicsView(int dpi, double leftCm, double rightCm, double topCm, double bottomCm, QWidget *parent)
    : QGraphicsView(parent)
    , m_geometry(PdfPageGeometry::make(dpi, leftCm, rightCm, topCm, bottomCm))
    , m_flow(m_geometry)
    , m_catalogue(m_geometry)
    , m_scene(new QGraphicsScene(this))
{
    m_scene->setSceneRect(m_geometry.pageRect);
    setScene(m_scene);
    // The marks live in the scene but not in m_entries, so they neither take part in the flow nor
    // get printed.
    for (int kind = 0; kind < 4; ++kind) {
        m_marks[kind] = new PdfDimensionItem(kind);
        m_marks[kind]->setRect(m_geometry.markRect(kind));
        m_scene->addItem(m_marks[kind]);
    }
    setVerticalScrollBar(new MaterialScrollBar(this, 8));
    setHorizontalScrollBar(new MaterialScrollBar(this, 8));
    connect(m_scene, &QGraphicsScene::selectionChanged, this, &PdfGraphicsView::delSelectionChanged);
    // With an interval of 0 the timer fires once the event loop is reached, so a run of changes
    // ends in one rendering.
    m_thumbnailTimer.setSingleShot(true);
    m_thumbnailTimer.setInterval(0);
    connect(&m_thumbnailTimer, &QTimer::timeout, this, &PdfGraphicsView::emitThumbnail);
}

PdfGraphicsView::~PdfGraphicsView()
{
    // Clearing the selection makes the scene signal a change; without the disconnect,
    // delSelectionChanged would run and emit from a page that is being destroyed.
    disconnect(m_scene, nullptr, this, nullptr);
    m_scene->clearSelection();
    m_scene->clear();
}

// Gives the report items in flow order, without the marks and drop zones that the base class's
// items() would include.
QList<PdfProxyWidget *> PdfGraphicsView::items() const
{
    QList<PdfProxyWidget *> list;
    list.reserve(m_entries.size());
    for (const PageItemEntry &entry : m_entries)
        list.append(entry.item);
    return list;
}

// Items already on the page are not refilled here; that takes refreshComponents or refreshValues.
void PdfGraphicsView::setDataSource(PdfDataSource *source)
{
    m_source = source;
    m_catalogue.setDataSource(source);
}

void PdfGraphicsView::clearSelection()
{
    m_scene->clearSelection();
}

QString PdfGraphicsView::mainTitleText() const
{
    for (const PageItemEntry &entry : m_entries) {
        if (entry.item->itemType() == MainTitle) {
            if (const auto *title = dynamic_cast<const PdfTitleItem *>(entry.item))
                return title->title();
        }
    }
    return QString();
}

// Drops, selection and attribute changes find their item by name through this search. The first
// match wins, so names have to be unique on a page; -1 means the item is not here, or no longer
// here.
int PdfGraphicsView::indexOf(const QString &name) const
{
    for (int i = 0; i < m_entries.size(); ++i) {
        if (m_entries.at(i).name == name)
            return i;
    }
    return -1;
}

PdfProxyWidget *PdfGraphicsView::itemNamed(const QString &name) const
{
    const int i = indexOf(name);
    return i < 0 ? nullptr : m_entries.at(i).item;
}

// The item must already be in the scene and have its final rectangle and name, since the zone
// copies both. The list is a parameter because a reflow collects its entries in a new list before
// it replaces m_entries.
void PdfGraphicsView::addItemEntry(PdfProxyWidget *item, QList<PageItemEntry> &list)
{
    auto *zone = new PdfDragLineArea;
    zone->setRect(item->geometry());
    m_scene->addItem(zone);
    connect(zone, &PdfDragLineArea::itemOrderChange, this, &PdfGraphicsView::delItemOrderChange);
    zone->setItemName(item->itemName());
    list.append({ item->itemName(), item, zone });
}

// For items fresh from the catalogue. Those from createComponent are already in the scene and
// connected, so they go to addItemEntry instead; adopting them would connect the resize handler
// twice.
void PdfGraphicsView::adopt(PdfProxyWidget *item, QList<PageItemEntry> &list)
{
    m_scene->addItem(item);
    connect(item, &PdfProxyWidget::widgetGeometryChange, this, &PdfGraphicsView::delWidgetGeometryChange);
    addItemEntry(item, list);
}

PdfProxyWidget *PdfGraphicsView::createComponent(PdfComponentInfo record)
{
    PdfProxyWidget *item = m_catalogue.fromRecord(record);
    if (!item)
        return nullptr;
    m_scene->addItem(item);
    connect(item, &PdfProxyWidget::widgetGeometryChange, this, &PdfGraphicsView::delWidgetGeometryChange);
    return item;
}

// Item and drop zone move together; otherwise a drop would hit the place where the item used to
// be.
void PdfGraphicsView::place(const PageItemEntry &entry, const QPointF &position)
{
    const QRectF geometry(position, entry.item->geometry().size());
    entry.item->setGeometry(geometry);
    entry.dropZone->setRect(geometry);
}

// The position is left at 0,0, because the page that receives the record chooses its own. The size
// is kept, as the flow there is tested with it.
PdfComponentInfo PdfGraphicsView::recordOf(const PdfProxyWidget *item) const
{
    PdfComponentInfo record;
    record.type = item->itemType();
    record.rect = QRectF(QPointF(0, 0), item->geometry().size());
    componentInfoOf(item, record);
    return record;
}

// Takes the item and its zone off the scene but leaves m_entries alone: the caller must drop the
// entry itself, and must take a record first if the item is to move on.
void PdfGraphicsView::discard(const PageItemEntry &entry)
{
    // delSelectionChanged lowers m_raised at the next selection, so it must not keep pointing at a
    // deleted item.
    if (m_raised == entry.item)
        m_raised = nullptr;
    m_scene->removeItem(entry.item);
    m_scene->removeItem(entry.dropZone);
    // Not before the event loop: the item's own handler may still be running.
    entry.item->deleteLater();
    entry.dropZone->deleteLater();
}

// Meter rows travel inside the record. The rows of other tables are computed again from the data
// source by row name, or taken from the record when no source is set.
QList<PdfTableCells> PdfGraphicsView::rowsOfRecord(const PdfComponentInfo &record) const
{
    if (record.type == MeterTable || !m_source)
        return PdfTableRows::recordRows(record);
    return PdfTableRows::statRows(*m_source, record.type, record.rowNames);
}

// Puts as many rows as fit below the cursor into a new table part, appends it to the list and
// moves the cursor past it. The rest comes back in remainder, whose type is 0 when nothing is
// left. False means that not even the heading with one row fits; list, cursor and remainder are
// then untouched.
bool PdfGraphicsView::splitRecord(const PdfComponentInfo &record, QList<PageItemEntry> &list,
                                  PdfComponentInfo *remainder)
{
    const int rowHeight = m_geometry.markSize;
    const int k = m_flow.splitRows(PdfTableRows::headHeight(rowHeight), rowHeight);
    if (k <= 0)
        return false;
    const QList<PdfTableCells> rows = rowsOfRecord(record);
    QStringList names = record.rowNames;
    // A whole meter table has no row names; its rows name themselves.
    if (names.size() != rows.size()) {
        names.clear();
        for (const PdfTableCells &row : rows)
            names.append(row.isEmpty() ? QString() : row.first().text);
    }
    // With room for 5 rows and a table of 12, this part keeps rows 0 to 4 and the remainder
    // carries the other 7, marked as a continuation. With 3 rows all 3 are kept and the remainder
    // stays empty.
    const int kept = std::min(k, int(rows.size()));
    const int width = m_geometry.flowWidth();
    // The row must be started before the rectangle is built, as it reads the new cursor position.
    m_flow.startRow();
    const QRectF geometry(m_flow.x(), m_flow.y(), width, PdfTableRows::headHeight(rowHeight) + rowHeight * kept);
    PdfProxyWidget *part
        = m_catalogue.buildTablePart(record.type, names.mid(0, kept), rows.mid(0, kept), geometry, record.continuation);
    adopt(part, list);
    m_flow.advance(geometry.width(), geometry.height());
    *remainder = PdfComponentInfo();
    if (kept < rows.size())
        *remainder = PdfTableRows::partRecord(record.type, names.mid(kept), rows.mid(kept), width, rowHeight, true);
    return true;
}

// Places entries from the current cursor on: those that fit go to kept, the others are discarded
// and their records added to out in the same order. The caller sets the cursor first, and kept
// must be a different list from entries, since it grows during the loop.
void PdfGraphicsView::flowEntries(const QList<PageItemEntry> &entries, QList<PageItemEntry> &kept,
                                  PdfMoveComponetsInfo &out)
{
    for (const PageItemEntry &entry : entries) {
        const QSizeF size = entry.item->geometry().size();
        const int type = entry.item->itemType();
        // A table too long for the page it starts is split there instead of being kept whole.
        if (!m_flow.overflowed() && m_flow.atPageStart() && PdfTableRows::isSplittable(type)
            && !m_flow.fitsInArea(size.width(), size.height())) {
            // The record is taken while the item still exists; the original is then discarded and
            // the part built by splitRecord stands in its place.
            const PdfComponentInfo record = recordOf(entry.item);
            PdfComponentInfo remainder;
            if (splitRecord(record, kept, &remainder)) {
                discard(entry);
                if (remainder.type != 0) {
                    out.append(remainder);
                    // The remainder belongs directly behind its first part, so the page counts as
                    // full and later items follow it instead of slipping in before it.
                    m_flow.setOverflowed();
                }
                continue;
            }
        }
        QPointF position;
        if (m_flow.take(size.width(), size.height(), &position)) {
            place(entry, position);
            kept.append(entry);
        } else {
            out.append(recordOf(entry.item));
            discard(entry);
        }
    }
}

// Lays out the whole page again from the top. The signals come last, when m_entries already holds
// the result, so a receiver that calls back sees a finished page.
void PdfGraphicsView::reflowPage()
{
    m_flow.resetToTop();
    QList<PageItemEntry> kept;
    PdfMoveComponetsInfo out;
    const QList<PageItemEntry> entries = m_entries;
    flowEntries(entries, kept, out);
    m_entries = kept;
    updateThumbnail();
    if (out.isEmpty())
        emit readjustForup(m_flow.x(), m_flow.y(), m_flow.rowHeight());
    else
        emit readjustFordown(out);
}

// Takes in records ahead of the page's own items, which are then flowed again behind them. A table
// too long for the room is split wherever the cursor stands, not just at the page start as in
// flowEntries.
void PdfGraphicsView::insertComponentsAtTop(const PdfMoveComponetsInfo &records)
{
    m_flow.resetToTop();
    QList<PageItemEntry> arrived;
    PdfMoveComponetsInfo leftovers;
    for (PdfComponentInfo record : records) {
        const double w = record.rect.width();
        const double h = record.rect.height();
        if (!m_flow.overflowed() && PdfTableRows::isSplittable(record.type) && !m_flow.fitsInArea(w, h)) {
            PdfComponentInfo remainder;
            if (splitRecord(record, arrived, &remainder)) {
                if (remainder.type != 0) {
                    leftovers.append(remainder);
                    m_flow.setOverflowed();
                }
                continue;
            }
        }
        QPointF position;
        if (!m_flow.take(w, h, &position)) {
            // The record goes on with its rectangle unchanged; a position is written into the
            // loop's copy only after a place was found.
            leftovers.append(record);
            continue;
        }
        record.rect = QRectF(position, QSizeF(w, h));
        if (PdfProxyWidget *item = createComponent(record))
            addItemEntry(item, arrived);
    }
    // The page's own items follow the arrivals; once one arrival went on, they all go on behind it.
    const QList<PageItemEntry> own = m_entries;
    flowEntries(own, arrived, leftovers);
    m_entries = arrived;
    updateThumbnail();
    if (!leftovers.isEmpty())
        emit readjustFordown(leftovers);
}

// Adds records behind the last item, starting at the cursor. Tables are not split here: a record
// that finds no room is handed on whole.
void PdfGraphicsView::appendComponents(const PdfMoveComponetsInfo &records)
{
    m_flow.continueFrom(m_flow.x(), m_flow.y(), m_flow.rowHeight());
    PdfMoveComponetsInfo leftovers;
    for (PdfComponentInfo record : records) {
        const double w = record.rect.width();
        const double h = record.rect.height();
        QPointF position;
        if (!m_flow.take(w, h, &position)) {
            leftovers.append(record);
            continue;
        }
        record.rect = QRectF(position, QSizeF(w, h));
        if (PdfProxyWidget *item = createComponent(record))
            addItemEntry(item, m_entries);
    }
    updateThumbnail();
    if (!leftovers.isEmpty())
        emit readjustFordown(leftovers);
}

// Gives up the leading items that fit into a gap elsewhere, described by that page's cursor and
// row height, and returns their records. The remaining items move up to the top. The gap is
// measured with this page's geometry, so both pages need the same one.
PdfMoveComponetsInfo PdfGraphicsView::takeComponentsForGap(int startX, int startY, int lastHeight)
{
    PdfMoveComponetsInfo out;
    if (m_entries.isEmpty())
        return out;
    PdfPageFlow gap(m_geometry);
    gap.continueFrom(startX, startY, lastHeight);
    int taken = 0;
    for (const PageItemEntry &entry : qAsConst(m_entries)) {
        const QSizeF size = entry.item->geometry().size();
        // Stopping at the first item that does not fit keeps the order: if A fits and B does not,
        // a smaller C must not overtake B.
        if (!gap.take(size.width(), size.height()))
            break;
        out.append(recordOf(entry.item));
        ++taken;
    }
    // Nothing fitted: the page keeps its layout and no signal is sent.
    if (taken == 0)
        return out;
    const QList<PageItemEntry> leaving = m_entries.mid(0, taken);
    m_entries = m_entries.mid(taken);
    for (const PageItemEntry &entry : leaving)
        discard(entry);
    m_flow.resetToTop();
    if (m_entries.isEmpty()) {
        updateThumbnail();
        return out;
    }
    // The remaining items only move up, so no vertical test is needed.
    for (const PageItemEntry &entry : qAsConst(m_entries)) {
        const QSizeF size = entry.item->geometry().size();
        // With the right edge at 700 and the cursor at 400, an item 350 wide would end at 750 and
        // so starts a new row. At the page start it stays put, as a new row would gain nothing.
        if (!m_flow.atPageStart() && size.width() + m_flow.x() > m_geometry.flowRight)
            m_flow.startRow();
        place(entry, QPointF(m_flow.x(), m_flow.y()));
        m_flow.advance(size.width(), size.height());
    }
    // This goes out before the records are returned, so room freed here can be refilled while the
    // caller is still waiting for them.
    emit readjustForup(m_flow.x(), m_flow.y(), m_flow.rowHeight());
    updateThumbnail();
    return out;
}

// Offers the room behind the last item without changing this page.
void PdfGraphicsView::requestPullUp()
{
    emit readjustForup(m_flow.x(), m_flow.y(), m_flow.rowHeight());
}

// Moves the dragged entry behind the target for insertType 1, otherwise before it. The move takes
// the final index, counted after the entry has left its old place, hence the shift by one in some
// cases. In A B C D, D dropped behind B goes from 3 to 2, giving A B D C; A dropped before C goes
// from 0 to 1, giving B A C D. An entry already in the wanted place causes no reflow.
void PdfGraphicsView::delItemOrderChange(const QString &insertName, const QString &dragName, int insertType)
{
    const int t = indexOf(insertName);
    const int d = indexOf(dragName);
    if (t < 0 || d < 0 || t == d)
        return;
    int p = t;
    if (insertType == 1) {
        if (d > t) {
            if (d == t + 1)
                return;
            p = t + 1;
        }
    } else if (d < t) {
        if (t == d + 1)
            return;
        p = t - 1;
    }
    m_entries.move(d, p);
    // The short delay lets the drop handler return before items are moved or discarded.
    QTimer::singleShot(kReflowDelayMs, this, &PdfGraphicsView::reflowPage);
}

// Chooses where the new layout starts after an item changed its size. With the same or a greater
// width, it starts at the item itself. A narrower item may now fit at the end of the row above, so
// the layout starts at the last item of that row: with A and B in one row and C alone below, a
// narrower C starts it at B.
void PdfGraphicsView::delWidgetGeometryChange(const QString &itemName, const QRectF &oldGeometryRect,
                                              const QRectF &newGeometryRect)
{
    const int i = indexOf(itemName);
    if (i < 0)
        return;
    const PageItemEntry &entry = m_entries.at(i);
    // A refill that keeps the item's size and place (new values only, as after a unit switch) moves nothing.
    if (oldGeometryRect == newGeometryRect && entry.item->geometry() == newGeometryRect)
        return;
    entry.item->setGeometry(newGeometryRect);
    entry.dropZone->setRect(newGeometryRect);
    // Finds the first entry with the same top edge, which is where the row begins; without a match
    // the entry counts as its own row.
    const auto rowStartOf = [this](int index, qreal y) {
        for (int j = 0; j <= index; ++j) {
            if (m_entries.at(j).item->geometry().y() == y)
                return j;
        }
        return index;
    };
    const int r = rowStartOf(i, newGeometryRect.y());
    if (newGeometryRect.width() >= oldGeometryRect.width()) {
        relayoutAfterResize(i, r, newGeometryRect);
    } else if (r > 0) {
        const int q = r - 1;
        const QRectF g = m_entries.at(q).item->geometry();
        relayoutAfterResize(q, rowStartOf(q, g.y()), g);
    } else {
        if (!m_firstPage) {
            // In the first row the row above is on the previous page, so that page is asked first
            // whether it can take items over.
            emit noticePreviousPageJust();
            // The previous page may have taken items from this one, the resized item among them.
            const int now = indexOf(itemName);
            if (now < 0)
                return;
            const QRectF g = m_entries.at(now).item->geometry();
            relayoutAfterResize(now, rowStartOf(now, g.y()), g);
            return;
        }
        relayoutAfterResize(i, 0, newGeometryRect);
    }
}

// Places the entries from start on again, leaving the earlier ones where they are. The cursor is
// rebuilt from the item before start, so that the flow itself decides whether start stays beside
// it or wraps. rowStart is the first entry of the row of start, and anchor is the rectangle of
// start.
void PdfGraphicsView::relayoutAfterResize(int start, int rowStart, const QRectF &anchor)
{
    if (start < 0 || start >= m_entries.size())
        return;
    int rowHeight = 0;
    for (int j = std::max(rowStart, 0); j < start; ++j)
        rowHeight = std::max(rowHeight, int(m_entries.at(j).item->geometry().height()));
    if (start == 0) {
        m_flow.resetToTop();
    } else {
        const QRectF previous = m_entries.at(start - 1).item->geometry();
        // If the previous item has x 50, width 300 and y 100, and the tallest item in its row is
        // 60 high, the cursor becomes 350,100 with a row height of 60.
        const int x = int(previous.x() + previous.width());
        const int y = int(previous.y());
        if (start == rowStart) {
            // start opens its own row, so the height needed is that of the row before, collected
            // from the entries that share the previous item's top edge.
            rowHeight = 0;
            for (int j = 0; j < rowStart; ++j) {
                const QRectF g = m_entries.at(j).item->geometry();
                if (g.y() == y)
                    rowHeight = std::max(rowHeight, int(g.height()));
            }
        }
        m_flow.continueFrom(x, y, rowHeight);
    }
    const QList<PageItemEntry> before = m_entries.mid(0, start);
    const QList<PageItemEntry> after = m_entries.mid(start);
    PdfMoveComponetsInfo out;
    // An item that starts the page is never sent on whole (a table is split), so no page overflows forever.
    if (start > 0 && anchor.y() + anchor.height() > m_geometry.flowBottom) {
        // The start item reaches below the flow area, so it leaves together with all that follow
        // it, which keeps the reading order across pages.
        for (const PageItemEntry &entry : after) {
            out.append(recordOf(entry.item));
            discard(entry);
        }
        m_entries = before;
        updateThumbnail();
        emit readjustFordown(out);
        return;
    }
    QList<PageItemEntry> kept = before;
    flowEntries(after, kept, out);
    m_entries = kept;
    updateThumbnail();
    if (out.isEmpty())
        emit readjustForup(m_flow.x(), m_flow.y(), m_flow.rowHeight());
    else
        emit readjustFordown(out);
}

// Follows the scene's selection: remembers the name, raises the item above its neighbours and
// sends its values. An empty name with a default record tells receivers that nothing is selected.
void PdfGraphicsView::delSelectionChanged()
{
    PdfProxyWidget *selected = nullptr;
    for (QGraphicsItem *item : m_scene->selectedItems()) {
        if ((selected = dynamic_cast<PdfProxyWidget *>(item)))
            break;
    }
    if (!selected) {
        m_selectedName.clear();
        emit sendSelectItemInfo(QString(), PdfComponentInfo());
        return;
    }
    // The item raised before goes back to 0, so that raised items do not pile up from one
    // selection to the next.
    if (m_raised)
        m_raised->setZValue(0);
    m_raised = selected;
    selected->setZValue(1);
    // The name is stored before the early return below, so that adding behind or deleting also
    // works for items without a panel.
    m_selectedName = selected->itemName();
    const int type = selected->itemType();
    // Titles, text blocks and meter tables have no property panel.
    if (type == MainTitle || type == Text || type == MeterTable)
        return;
    PdfComponentInfo info;
    info.type = type;
    selectionInfoOf(selected, info);
    emit sendSelectItemInfo(m_selectedName, info);
}

void PdfGraphicsView::bringToFront()
{
    const QList<QGraphicsItem *> selected = m_scene->selectedItems();
    if (selected.isEmpty())
        return;
    QGraphicsItem *item = selected.first();
    qreal z = 0;
    // The item itself counts too, so that bringing it to the front never lowers it.
    for (QGraphicsItem *other : m_scene->items(item->sceneBoundingRect(), Qt::IntersectsItemBoundingRect)) {
        // Staying 0.1 above the highest overlapping item: with neighbours at 0 and the selected
        // item at 1, it ends at 1.1.
        if (other->zValue() >= z)
            z = other->zValue() + 0.1;
    }
    item->setZValue(z);
}

void PdfGraphicsView::mousePressEvent(QMouseEvent *event)
{
    // Cleared before the press is handled, so that a press on the item already selected can be
    // signalled as a new selection.
    m_scene->clearSelection();
    QGraphicsView::mousePressEvent(event);
}

void PdfGraphicsView::showEvent(QShowEvent *event)
{
    QGraphicsView::showEvent(event);
    // A page is first shown from its top; the view would start at the middle of the scene.
    if (!m_shownBefore) {
        m_shownBefore = true;
        verticalScrollBar()->setValue(verticalScrollBar()->minimum());
    }
}

void PdfGraphicsView::drawBackground(QPainter *painter, const QRectF &rect)
{
    // The page background is painted for the view alone; renderPage does not draw it, so it
    // appears neither in print nor in the thumbnail.
    QGraphicsView::drawBackground(painter, rect);
    if (scene())
        drawPdfPageBackground(painter, sceneRect());
}

// With a selection the new item goes directly behind it, otherwise to the end of the page.
// DeleteCode is handled on the first path, in insertComponent. A selected name that is no longer
// on the page adds nothing.
void PdfGraphicsView::addComponent(int code)
{
    if (!m_selectedName.isEmpty()) {
        const int i = indexOf(m_selectedName);
        if (i >= 0)
            insertComponent(code, i + 1);
        return;
    }
    addAtCursor(code);
}

// Adds an item behind the last one. If it finds no room, a table is split, and another item is
// handed on as a record without being built here. At the page start an item is placed even when it
// is too tall, since the next page would offer no more room.
void PdfGraphicsView::addAtCursor(int code)
{
    if (!m_catalogue.buildable(code))
        return;
    const QSize size = m_catalogue.itemSize(code);
    const int type = itemTypeOfCode(code);
    const int w = size.width();
    const int h = size.height();
    m_flow.continueFrom(m_flow.x(), m_flow.y(), m_flow.rowHeight());
    bool fits = true;
    if (m_catalogue.placement(code) == PdfItemCatalogue::Placement::Row) {
        // A row item goes below the current row: with y 700, row height 100 and a bottom of 1000,
        // a height of 150 ends at 950 and fits, while 250 would end at 1050 and does not.
        fits = m_flow.y() + m_flow.rowHeight() + h <= m_geometry.flowBottom;
    } else if (m_flow.x() + w > m_geometry.flowRight) {
        fits = m_flow.y() + m_flow.rowHeight() + h <= m_geometry.flowBottom;
        // The cursor moves to the new row only if the item stays; otherwise a later, smaller item
        // could still use the rest of this row.
        if (fits)
            m_flow.startRow();
    } else {
        fits = m_flow.y() + h <= m_geometry.flowBottom;
    }
    if (!fits && PdfTableRows::isSplittable(type)) {
        const QStringList names = m_catalogue.tableNames(type);
        addSplitTable(PdfTableRows::partRecord(type, names, m_catalogue.tableRows(type, names), m_geometry.flowWidth(),
                                               m_geometry.markSize, false));
        return;
    }
    if (!fits && !m_flow.atPageStart()) {
        emit readjustFordown({ m_catalogue.overflowRecord(code) });
        return;
    }
    if (m_catalogue.placement(code) == PdfItemCatalogue::Placement::Row)
        m_flow.startRow();
    PdfProxyWidget *item = m_catalogue.build(code, QRectF(m_flow.x(), m_flow.y(), w, h));
    if (!item)
        return;
    adopt(item, m_entries);
    m_flow.advance(w, h);
    updateThumbnail();
}

// Keeps the rows that fit and hands on the rest, or the whole record when not even one row fits.
void PdfGraphicsView::addSplitTable(const PdfComponentInfo &record)
{
    PdfComponentInfo remainder;
    if (!splitRecord(record, m_entries, &remainder)) {
        emit readjustFordown({ record });
        return;
    }
    updateThumbnail();
    if (remainder.type != 0)
        emit readjustFordown({ remainder });
}

void PdfGraphicsView::addToolTable(int rowHeight, int, const QStringList &names, int width, int, bool toolTable)
{
    const int type = toolTable ? ToolTable : DiffTable;
    // A tool table gets an extra first row named "G": names a, b become G, a, b. A difference
    // table uses the names as given.
    const QStringList rowNames = toolTable ? QStringList { QStringLiteral("G") } + names : names;
    addSplitTable(
        PdfTableRows::partRecord(type, rowNames, m_catalogue.tableRows(type, rowNames), width, rowHeight, false));
}

void PdfGraphicsView::addMeterTable(int rowHeight, int, const QVector<SmartMeterJson> &readings, int width, int)
{
    QStringList names;
    QList<PdfTableCells> rows;
    for (const SmartMeterJson &reading : readings) {
        // Names and rows are appended in pairs; splitRecord cuts both lists at the same index.
        names.append(reading.name());
        rows.append(PdfTableRows::meterRow(reading));
    }
    addSplitTable(PdfTableRows::partRecord(MeterTable, names, rows, width, rowHeight, false));
}

void PdfGraphicsView::insertComponent(int code, int position)
{
    if (code == DeleteCode) {
        deleteSelected();
        return;
    }
    if (!m_catalogue.buildable(code))
        return;
    // Built at 0,0, because the reflow below gives the item its real place.
    PdfProxyWidget *item = m_catalogue.build(code, QRectF(QPointF(0, 0), QSizeF(m_catalogue.itemSize(code))));
    if (!item)
        return;
    QList<PageItemEntry> added;
    adopt(item, added);
    // adopt can only append, so the entry is collected in a list of its own and then inserted. The
    // position is clamped to the list, and size() itself means the end.
    m_entries.insert(std::clamp(position, 0, int(m_entries.size())), added.first());
    reflowPage();
}

void PdfGraphicsView::deleteSelected()
{
    if (m_selectedName.isEmpty())
        return;
    const int i = indexOf(m_selectedName);
    if (i < 0)
        return;
    // The entry leaves the list at once; the gap closes shortly after, in finishDelete, when the
    // handler that asked for the deletion has returned.
    discard(m_entries.takeAt(i));
    QTimer::singleShot(kReflowDelayMs, this, &PdfGraphicsView::finishDelete);
}

void PdfGraphicsView::finishDelete()
{
    reflowPage();
    m_selectedName.clear();
    emit sendSelectItemInfo(QString(), PdfComponentInfo());
}

void PdfGraphicsView::refreshComponents()
{
    // A copy is walked because a refill may change an item's size, which runs
    // delWidgetGeometryChange and alters m_entries in the middle of the loop.
    const QList<PageItemEntry> entries = m_entries;
    for (const PageItemEntry &entry : entries) {
        // A refill that grows a table may already have sent later items on.
        if (indexOf(entry.name) < 0)
            continue;
        m_catalogue.refill(*entry.item);
    }
    updateThumbnail();
}

// Walks m_entries directly, so it relies on new values leaving sizes unchanged; a refill that may
// resize items belongs in refreshComponents.
void PdfGraphicsView::refreshValues()
{
    for (const PageItemEntry &entry : qAsConst(m_entries))
        m_catalogue.refillValues(*entry.item);
    updateThumbnail();
}

bool PdfGraphicsView::removeContinuationParts()
{
    bool removed = false;
    // Going backwards, removing an entry does not shift those still to be visited. One reflow at
    // the end closes all the gaps.
    for (int i = m_entries.size() - 1; i >= 0; --i) {
        const auto *named = dynamic_cast<const PdfNamedRowsTableItem *>(m_entries.at(i).item);
        if (named && named->isContinuation()) {
            discard(m_entries.takeAt(i));
            removed = true;
        }
    }
    if (removed)
        reflowPage();
    return removed;
}

// As with the other attribute setters below, a name that is not on this page is ignored.
void PdfGraphicsView::applyBoolAttr(const QString &itemName, int attrType, bool value)
{
    if (PdfProxyWidget *item = itemNamed(itemName))
        PdfItemAttributes::applyBool(*item, m_catalogue, attrType, value);
}

void PdfGraphicsView::applyTableBoolAttr(const QString &itemName, int attrType, int subType, bool value)
{
    if (PdfProxyWidget *item = itemNamed(itemName))
        PdfItemAttributes::applyTableBool(*item, m_catalogue.source(), attrType, subType, value);
}

void PdfGraphicsView::applyImageAttr(const QString &itemName, int attrType, const QImage &image)
{
    if (PdfProxyWidget *item = itemNamed(itemName))
        PdfItemAttributes::applyImage(*item, attrType, image);
}

// The attribute type is not used; the value alone is passed on with the item.
void PdfGraphicsView::applyIntAttr(const QString &itemName, int, int value)
{
    if (PdfProxyWidget *item = itemNamed(itemName))
        PdfItemAttributes::applyInt(*item, m_catalogue, value);
}

void PdfGraphicsView::applyStringAttr(const QString &itemName, int attrType, const QString &value)
{
    if (PdfProxyWidget *item = itemNamed(itemName))
        PdfItemAttributes::applyString(*item, attrType, value);
}

// Prints in entry order, not by z value, so raising an item on screen does not change the output.
// Saving and restoring around each item keeps its clip and painter settings from reaching the
// next.
void PdfGraphicsView::renderPage(QPainter *painter) const
{
    const PdfDataSource &source = m_catalogue.source();
    for (const PageItemEntry &entry : m_entries) {
        painter->save();
        // An item kept on a page it is taller than prints inside the flow area only.
        painter->setClipRect(m_geometry.flowArea, Qt::IntersectClip);
        PdfPageOutput::printItem(painter, *entry.item, source);
        painter->restore();
    }
}

PdfWordContent PdfGraphicsView::wordContent() const
{
    return PdfPageOutput::wordContent(items(), m_geometry.dpi);
}

// Starting the timer again while it is pending just restarts it, so callers may ask as often as
// they like.
void PdfGraphicsView::updateThumbnail()
{
    m_thumbnailTimer.start();
}

QImage PdfGraphicsView::renderThumbnail() const
{
    QImage page(int(m_geometry.pageRect.width()), int(m_geometry.pageRect.height()), QImage::Format_RGB888);
    // A new image holds undefined pixels and this format has no transparency, so the page must be
    // filled before the items are drawn.
    page.fill(Qt::white);
    QPainter painter(&page);
    renderPage(&painter);
    painter.end();
    // The thumbnail covers the target size and may exceed it on one side: a page of 800 by 1000 is
    // scaled by 0.304, the larger of the two ratios, to about 243 by 304.
    return page.scaled(kThumbnailSize, Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation);
}

void PdfGraphicsView::emitThumbnail()
{
    emit updatePageThumbnail(renderThumbnail());
}
