#pragma once

// A line tool: a segment in scene coordinates whose end points or whole body the user drags while
// it stays at least the margin inside the image. GUI thread only.

#include "graphics/graphicsitemtypes.h"

#include <QGraphicsObject>
#include <QLineF>
#include <QPen>
#include <QPolygonF>

class GraphicsLineItem final : public QGraphicsObject {
    Q_OBJECT
public:
    GraphicsLineItem(const QLineF &line, int imageWidth, int imageHeight, int margin);
    GraphicsLineItem(qreal x1, qreal y1, qreal x2, qreal y2, int imageWidth, int imageHeight, int margin);

    QRectF boundingRect() const override;
    QPainterPath shape() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget = nullptr) override;
    int type() const override { return LineItemType; }

    QLineF line() const { return m_line; }
    // Stores a different line, repaints and emits tempToolRectChange; an equal one changes nothing.
    void setLine(const QLineF &line);

    QString toolName() const { return toolNameOfItem(*this); }
    void setToolName(const QString &name);
    // Colours the selection pen; painting recolours it by the selection state.
    void setColor(const QColor &color);

signals:
    // The line changed; the polygon holds p1 and p2.
    void tempToolRectChange(QString toolName, QPolygonF polygon);
    // A press of any button but the right one.
    void tempToolMovePress(QString toolName);
    // Any button was let go, the right one included; p1 and p2.
    void tempToolMoveRelease(QString toolName, QPolygonF polygon);

protected:
    void mousePressEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent *event) override;

private:
    enum class DragMode { Idle, Move, P1, P2 };

    QPointF clampedToImage(const QPointF &point) const;
    QPolygonF endPoints() const;

    QLineF m_line;
    QRectF m_box; // normalised rectangle of the two end points
    QPen m_selectionPen { Qt::white, 2.0 };
    DragMode m_dragMode = DragMode::Idle;
    QPointF m_pressOffset; // pointer at the press minus the box's top-left corner
    int m_imageWidth = 640;
    int m_imageHeight = 480;
    int m_margin = 0;
};
