#pragma once

#include "reportitems/pdfrectitem.h"

// The drop zone over one report page item: a drop of another item's name asks the page to move that item
// before (side 0) or after (side 1) the zone's item. GUI thread.
class PdfDragLineArea final : public PdfRectItem {
    Q_OBJECT
public:
    explicit PdfDragLineArea(QGraphicsItem *parent = nullptr);

    QString itemName() const { return m_itemName; }
    void setItemName(const QString &name) { m_itemName = name; }
    // -1 while no drag is over the zone, 0 left half, 1 right half.
    int dropSide() const { return m_dropSide; }

    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget = nullptr) override;

signals:
    void itemOrderChange(const QString &insertName, const QString &dragName, int insertType);

protected:
    void dragEnterEvent(QGraphicsSceneDragDropEvent *event) override;
    void dragLeaveEvent(QGraphicsSceneDragDropEvent *event) override;
    void dragMoveEvent(QGraphicsSceneDragDropEvent *event) override;
    void dropEvent(QGraphicsSceneDragDropEvent *event) override;

private:
    void setDropSide(int side);

    int m_dropSide = -1;
    QString m_itemName;
};
