#pragma once

#include <QGraphicsProxyWidget>

class QDrag;

// The base of every report page item: a proxy embedding the item's inner widget in the page scene, with a
// name, an item type, the selection frame, whole-item dragging for reordering and corner resizing inside
// the page's flow area. GUI thread.
class PdfProxyWidget : public QGraphicsProxyWidget {
    Q_OBJECT
public:
    enum DragState { Idle = 0, WholeItem = 1, TopLeft = 2, TopRight = 3, BottomLeft = 4, BottomRight = 5 };

    // bounds: the page's flow area in scene coordinates; the corners never move an edge outside it.
    PdfProxyWidget(const QRectF &bounds, int minimumWidth, int minimumHeight, QGraphicsItem *parent = nullptr);

    int itemType() const { return m_itemType; }
    void setItemType(int itemType) { m_itemType = itemType; }
    QString itemName() const { return m_itemName; }
    void setItemName(const QString &name) { m_itemName = name; }
    // A resize-locked item can be dragged for reordering but not resized.
    void setResizeLocked(bool locked) { m_resizeLocked = locked; }
    // A widget-locked item never passes a press to its inner widget.
    void setWidgetLocked(bool locked) { m_widgetLocked = locked; }
    // An item that is not reorderable never starts the reordering drag.
    void setReorderable(bool reorderable) { m_reorderable = reorderable; }
    int dragState() const { return m_dragState; }

    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget = nullptr) override;
    bool eventFilter(QObject *object, QEvent *event) override;

signals:
    // Sent on release after a corner drag, and by items whose height follows their content.
    void widgetGeometryChange(const QString &itemName, const QRectF &oldGeometryRect, const QRectF &newGeometryRect);

protected:
    void dragEnterEvent(QGraphicsSceneDragDropEvent *event) override;
    void dragLeaveEvent(QGraphicsSceneDragDropEvent *event) override;
    void dropEvent(QGraphicsSceneDragDropEvent *event) override;
    void hoverMoveEvent(QGraphicsSceneHoverEvent *event) override;
    void mousePressEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent *event) override;

    // The reordering drag: the item name as text, the inner widget's picture, hot spot 10, 10.
    QDrag *createItemDrag(QObject *source) const;

private:
    DragState cornerAt(qreal dx, qreal dy, qreal width, qreal height) const;
    void startItemDrag(QGraphicsSceneMouseEvent *event);
    QRectF resizedGeometry(const QPointF &scenePoint) const;

    QRectF m_bounds;
    qreal m_minimumWidth = 0;
    qreal m_minimumHeight = 0;
    QPointF m_pressOffset;
    QSizeF m_pressSize;
    DragState m_dragState = Idle;
    QString m_itemName;
    QRectF m_geometryAtPress;
    int m_itemType = 0;
    bool m_resizeLocked = false;
    bool m_widgetLocked = false;
    bool m_reorderable = true;
    int m_cornerSize = 10;
};
