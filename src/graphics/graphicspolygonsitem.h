#pragma once

// A smart-outline tool: one or more closed polygons with their frame rectangle, moved together in
// whole scene units while the frame stays at least the margin inside the image. GUI thread only.

#include "graphics/graphicsitemtypes.h"

#include <QGraphicsObject>
#include <QList>
#include <QPen>
#include <QPolygonF>

class GraphicsPolygonsItem final : public QGraphicsObject {
    Q_OBJECT
public:
    GraphicsPolygonsItem(const QList<QPolygonF> &polygons, const QRectF &frame, int imageWidth, int imageHeight,
                         int margin, QGraphicsItem *parent = nullptr);

    QRectF boundingRect() const override;
    QPainterPath shape() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget = nullptr) override;
    int type() const override { return PolygonsItemType; }

    QList<QPolygonF> polygons() const { return m_polygons; }
    QRectF frame() const { return m_frame; }

    QString toolName() const { return toolNameOfItem(*this); }
    void setToolName(const QString &name);
    // Colours the pen; painting recolours it by the selection state.
    void setColor(const QColor &color);

signals:
    // A press of any button but the right one.
    void tempToolMovePress(QString toolName);
    // The left button was let go; the polygon holds the frame's top-left and bottom-right corners.
    void tempToolMoveRelease(QString toolName, QPolygonF polygon);

protected:
    void mousePressEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent *event) override;

private:
    QList<QPolygonF> m_polygons;
    QRectF m_frame;
    QPen m_pen { Qt::white, 2.0 };
    bool m_dragging = false; // between a press that moves the tool and its release
    QPointF m_pressOffset; // pointer at the press minus the frame's top-left corner
    int m_imageWidth = 640;
    int m_imageHeight = 480;
    int m_margin = 0;
};
