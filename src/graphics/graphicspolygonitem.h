#pragma once

// A doodle: a free polyline drawn on the image, without statistics or name. It is neither
// selectable nor movable, so presses pass to what lies below. GUI thread only.

#include "graphics/graphicsitemtypes.h"

#include <QGraphicsObject>
#include <QPainterPath>
#include <QPen>
#include <QPolygonF>

class GraphicsPolygonItem final : public QGraphicsObject {
    Q_OBJECT
public:
    enum class PolygonForm {
        Closed, // a closed polygon, odd-even rule, no fill
        Polyline, // an open polyline through the points
    };

    explicit GraphicsPolygonItem(const QPolygonF &points, PolygonForm form = PolygonForm::Closed,
                                 QGraphicsItem *parent = nullptr);

    QRectF boundingRect() const override;
    QPainterPath shape() const override { return m_hitArea; }
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget = nullptr) override;
    int type() const override { return PolygonItemType; }

    QPolygonF polygon() const { return m_polygon; }
    // Stores a different polygon, repaints and emits tempToolRectChange; an equal one changes nothing.
    void setPolygon(const QPolygonF &polygon);
    void setPolyline(PolygonForm form);

    QString toolName() const { return toolNameOfItem(*this); }
    void setToolName(const QString &name);
    // The colour the doodle is drawn in.
    void setColor(const QColor &color);
    int penWidth() const { return m_pen.width(); }
    QColor penColor() const { return m_pen.color(); }

signals:
    // The polygon changed; it carries the whole polygon.
    void tempToolRectChange(QString toolName, QPolygonF polygon);

private:
    QPolygonF m_polygon;
    QPainterPath m_hitArea; // kept in step with the polygon
    PolygonForm m_form = PolygonForm::Closed;
    QPen m_pen { Qt::white, 2.0 };
};
