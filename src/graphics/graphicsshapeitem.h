#pragma once

// The rectangle-like tool items: points, rectangles, circles, shields and the picture-in-picture
// frame. Each keeps scene position (0, 0) and holds its rectangle in scene coordinates, in which
// the image spans (0, 0) to (image width, image height). The user selects, moves and (except for
// points) resizes it with the mouse while it stays at least the margin inside the image. GUI
// thread only.

#include "graphics/graphicsitemtypes.h"

#include <QGraphicsObject>
#include <QPen>
#include <QPolygonF>
#include <QRectF>

class GraphicsShapeItem : public QGraphicsObject {
    Q_OBJECT
public:
    enum class ShapeOption {
        MoveOnly = 0x1, // every press moves; no handle is hit
        HandlesHidden = 0x2, // no corner discs are painted
        UnderlayHidden = 0x4, // no dark stroke under the outline
    };
    Q_DECLARE_FLAGS(ShapeOptions, ShapeOption)

    QRectF boundingRect() const override;
    QPainterPath shape() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget = nullptr) override;

    // The stored rectangle, normalised.
    QRectF rect() const;
    // Stores a different rectangle, repaints and emits tempToolRectChange; an equal one changes nothing.
    void setRect(const QRectF &rect);

    QString toolName() const { return toolNameOfItem(*this); }
    void setToolName(const QString &name);
    // Colours the selection pen; painting recolours it by the selection state.
    void setColor(const QColor &color);

signals:
    // A press of any button but the right one.
    void tempToolMovePress(QString toolName);
    // The rectangle changed; the polygon holds its top-left and bottom-right corners.
    void tempToolRectChange(QString toolName, QPolygonF polygon);
    // The left button was let go; corners as for tempToolRectChange.
    void tempToolMoveRelease(QString toolName, QPolygonF polygon);

protected:
    GraphicsShapeItem(qreal x, qreal y, qreal width, qreal height, int imageWidth, int imageHeight, int margin,
                      ShapeOptions options, QGraphicsItem *parent);

    void contextMenuEvent(QGraphicsSceneContextMenuEvent *event) override;
    void hoverMoveEvent(QGraphicsSceneHoverEvent *event) override;
    void mousePressEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent *event) override;

    // Draws the tool's figure with the painter's current pen; called for the underlay and the outline.
    virtual void drawShape(QPainter *painter, const QRectF &rect, bool selected) = 0;

private:
    enum class DragMode {
        Idle,
        Move,
        TopLeft,
        TopRight,
        BottomLeft,
        BottomRight,
        Top,
        Bottom,
        Right,
        Left,
    };

    DragMode dragModeAt(const QPointF &pressOffset) const;
    QRectF draggedRect(const QPointF &pointer) const;
    QPolygonF corners() const;

    QRectF m_rect;
    ShapeOptions m_options;
    DragMode m_dragMode = DragMode::Idle;
    QPen m_selectionPen { Qt::white, 2.0 };
    QPointF m_pressOffset; // pointer at the press minus the rectangle's top-left corner
    QRectF m_pressRect; // normalised rectangle at the press
    int m_imageWidth = 640;
    int m_imageHeight = 480;
    int m_margin = 0;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(GraphicsShapeItem::ShapeOptions)

// A point tool: a circle with four ticks centred on its square; moved only.
class GraphicsPointItem final : public GraphicsShapeItem {
    Q_OBJECT
public:
    GraphicsPointItem(qreal x, qreal y, qreal width, qreal height, int imageWidth, int imageHeight, int margin,
                      QGraphicsItem *parent = nullptr);
    int type() const override { return PointItemType; }

protected:
    void drawShape(QPainter *painter, const QRectF &rect, bool selected) override;
};

class GraphicsRectItem final : public GraphicsShapeItem {
    Q_OBJECT
public:
    GraphicsRectItem(qreal x, qreal y, qreal width, qreal height, int imageWidth, int imageHeight, int margin,
                     QGraphicsItem *parent = nullptr);
    int type() const override { return RectItemType; }

protected:
    void drawShape(QPainter *painter, const QRectF &rect, bool selected) override;
};

// A circle tool: the ellipse inscribed in its rectangle.
class GraphicsCircleItem final : public GraphicsShapeItem {
    Q_OBJECT
public:
    GraphicsCircleItem(qreal x, qreal y, qreal width, qreal height, int imageWidth, int imageHeight, int margin,
                       QGraphicsItem *parent = nullptr);
    int type() const override { return CircleItemType; }

protected:
    void drawShape(QPainter *painter, const QRectF &rect, bool selected) override;
};

// The picture-in-picture frame: a dashed green outline while selected, invisible otherwise.
class GraphicsPipItem final : public GraphicsShapeItem {
    Q_OBJECT
public:
    GraphicsPipItem(qreal x, qreal y, qreal width, qreal height, int imageWidth, int imageHeight, int margin,
                    QGraphicsItem *parent = nullptr);
    int type() const override { return PipItemType; }

protected:
    void drawShape(QPainter *painter, const QRectF &rect, bool selected) override;
};

// A shield: a translucent orange rectangle whose pixels no other tool counts.
class GraphicsShieldRectItem final : public GraphicsShapeItem {
    Q_OBJECT
public:
    GraphicsShieldRectItem(qreal x, qreal y, qreal width, qreal height, int imageWidth, int imageHeight, int margin,
                           QGraphicsItem *parent = nullptr);
    int type() const override { return ShieldItemType; }

protected:
    void drawShape(QPainter *painter, const QRectF &rect, bool selected) override;
};
