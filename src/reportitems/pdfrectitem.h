#pragma once

#include <QGraphicsObject>

// A plain scene item over a rectangle in scene coordinates (its position stays 0, 0). GUI thread.
class PdfRectItem : public QGraphicsObject {
    Q_OBJECT
public:
    explicit PdfRectItem(QGraphicsItem *parent = nullptr);

    QRectF rect() const { return m_rect; }
    // A rectangle equal to the current one (fuzzy, QRectF's comparison) changes nothing.
    void setRect(const QRectF &rect);

    QRectF boundingRect() const override;
    QPainterPath shape() const override;

private:
    QRectF m_rect;
};
