#pragma once

#include "reportitems/pdfrectitem.h"

#include <QPen>

// One corner mark of a report page's content area. Kind 0 top-left, 1 top-right, 2 bottom-left,
// 3 bottom-right; any other kind draws nothing. GUI thread.
class PdfDimensionItem final : public PdfRectItem {
    Q_OBJECT
public:
    explicit PdfDimensionItem(int kind, QGraphicsItem *parent = nullptr);

    int kind() const { return m_kind; }
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget = nullptr) override;

private:
    QPen m_pen { QColor(170, 170, 170), 1 };
    int m_kind = 0;
};
