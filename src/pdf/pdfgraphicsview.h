#pragma once

#include "pdf/pdfitemcatalogue.h"
#include "pdf/pdfpageflow.h"
#include "pdf/pdfpageoutput.h"
#include "records/smartmeterjson.h"
#include "reportitems/pdfcomponentinfo.h"
#include "reportitems/pdfpagegeometry.h"

#include <QGraphicsView>
#include <QList>
#include <QPointer>
#include <QTimer>

class PdfDataSource;
class PdfDimensionItem;
class PdfDragLineArea;
class PdfProxyWidget;

// One page item with its drop zone.
struct PageItemEntry {
    QString name;
    PdfProxyWidget *item = nullptr;
    PdfDragLineArea *dropZone = nullptr;
};

// One A4 report page: a scene with the corner marks of the content area and the page items laid out in
// rows inside the flow area. Items that no longer fit leave as records for the top of the next page; room
// at the end is offered to the next page's leading items. All signals are emitted synchronously, and the
// document's handlers may call back into this and other pages before an operation continues. Items that
// leave go out of the scene at once and are deleted when control returns to the event loop. A layout change
// marks the thumbnail, which is rendered once when control returns to the event loop. GUI thread.
class PdfGraphicsView final : public QGraphicsView {
    Q_OBJECT
public:
    PdfGraphicsView(int dpi, double leftCm, double rightCm, double topCm, double bottomCm, QWidget *parent = nullptr);
    ~PdfGraphicsView() override;

    const PdfPageGeometry &pageGeometry() const { return m_geometry; }
    int cursorX() const { return m_flow.x(); }
    int cursorY() const { return m_flow.y(); }
    int rowHeight() const { return m_flow.rowHeight(); }
    const QList<PageItemEntry> &entries() const { return m_entries; }
    QList<PdfProxyWidget *> items() const;
    QString selectedItemName() const { return m_selectedName; }
    PdfDimensionItem *cornerMark(int kind) const { return m_marks[kind]; }

    // Build items from records at the end of the flow; what does not fit goes on to the next page, in order.
    void appendComponents(const PdfMoveComponetsInfo &records);
    // Build items from records at the top and push this page's own items down.
    void insertComponentsAtTop(const PdfMoveComponetsInfo &records);
    // Lay every item out again from the top.
    void reflowPage();
    // Give away the leading items that fit after the previous page's end (x, y and its last row height).
    PdfMoveComponetsInfo takeComponentsForGap(int startX, int startY, int lastHeight);
    void requestPullUp();

    // Component codes 0 to 15: at the end of the page, or after the selected item.
    void addComponent(int code);
    void insertComponent(int code, int position);
    // Null for an item type outside the catalogue; the item is in the scene, without drop zone or entry.
    PdfProxyWidget *createComponent(PdfComponentInfo record);
    void refreshComponents();
    // The items show the source's values again where they are, every one keeping its place.
    void refreshValues();
    // Takes every continuation part of a split table off the page and lays the rest out again; true when
    // there was one.
    bool removeContinuationParts();

    // A property panel's change on the first item of that name (pdfitemattributes.h); another name changes
    // nothing. The item is repainted, the thumbnail is not rendered.
    void applyBoolAttr(const QString &itemName, int attrType, bool value);
    void applyTableBoolAttr(const QString &itemName, int attrType, int subType, bool value);
    void applyImageAttr(const QString &itemName, int attrType, const QImage &image);
    void applyIntAttr(const QString &itemName, int attrType, int value);
    void applyStringAttr(const QString &itemName, int attrType, const QString &value);

    // Tool statistics and comparison tables (addToolTable) and meter tables (addMeterTable) that do not
    // fit whole: the rows that fit stay, the rest goes on as one record.
    void addToolTable(int rowHeight, int fullHeight, const QStringList &names, int width, int headHeight,
                      bool toolTable);
    void addMeterTable(int rowHeight, int fullHeight, const QVector<SmartMeterJson> &readings, int width,
                       int headHeight);

    void setFirstPage(bool first) { m_firstPage = first; }
    bool isFirstPage() const { return m_firstPage; }
    void setDataSource(PdfDataSource *source);
    // An empty source while none is set.
    PdfDataSource &dataSource() const { return m_catalogue.source(); }
    void clearSelection();
    QString mainTitleText() const;

    // Every item's print at its scene geometry, clipped to the flow area; no paper, marks or selection.
    void renderPage(QPainter *painter) const;
    // The page's Word body as values.
    PdfWordContent wordContent() const;
    // Marks the thumbnail; it is rendered once when control returns to the event loop.
    void updateThumbnail();
    // The thumbnail now: the page at full size on white, scaled to 215 × 304 by expanding.
    QImage renderThumbnail() const;

signals:
    void readjustFordown(const PdfMoveComponetsInfo &moveInfo);
    void readjustForup(int startX, int startY, int lastHeight);
    void noticePreviousPageJust();
    void updatePageThumbnail(const QImage &img);
    void sendSelectItemInfo(const QString &itemName, const PdfComponentInfo &info);

public slots:
    void delWidgetGeometryChange(const QString &itemName, const QRectF &oldGeometryRect, const QRectF &newGeometryRect);
    void delItemOrderChange(const QString &insertName, const QString &dragName, int insertType);
    void delSelectionChanged();
    void bringToFront();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void drawBackground(QPainter *painter, const QRectF &rect) override;

private:
    int indexOf(const QString &name) const;
    // The first item of that name, or null.
    PdfProxyWidget *itemNamed(const QString &name) const;
    void addItemEntry(PdfProxyWidget *item, QList<PageItemEntry> &list);
    // The item in the scene, its drop zone and geometry connection, appended to list.
    void adopt(PdfProxyWidget *item, QList<PageItemEntry> &list);
    void place(const PageItemEntry &entry, const QPointF &position);
    PdfComponentInfo recordOf(const PdfProxyWidget *item) const;
    void discard(const PageItemEntry &entry);
    // The flow rule over entries from the flow's cursor: kept entries to kept, leavers to out. A splittable
    // table that starts the page is split there.
    void flowEntries(const QList<PageItemEntry> &entries, QList<PageItemEntry> &kept, PdfMoveComponetsInfo &out);
    // A tool, comparison or meter record below the current row: the rows that fit become an item on list,
    // the rest comes back as a remainder record. False when no row fits.
    bool splitRecord(const PdfComponentInfo &record, QList<PageItemEntry> &list, PdfComponentInfo *remainder);
    // A split table's record that is kept whole or split here and the rest handed on.
    void addSplitTable(const PdfComponentInfo &record);
    QList<PdfTableCells> rowsOfRecord(const PdfComponentInfo &record) const;
    void relayoutAfterResize(int start, int rowStart, const QRectF &anchor);
    void addAtCursor(int code);
    void deleteSelected();
    void finishDelete();
    void emitThumbnail();

    PdfPageGeometry m_geometry;
    PdfPageFlow m_flow;
    PdfItemCatalogue m_catalogue;
    QGraphicsScene *m_scene = nullptr;
    PdfDimensionItem *m_marks[4] = {};
    bool m_firstPage = false;
    bool m_shownBefore = false;
    QList<PageItemEntry> m_entries;
    PdfDataSource *m_source = nullptr;
    QString m_selectedName;
    QPointer<PdfProxyWidget> m_raised;
    QTimer m_thumbnailTimer;
};
