#pragma once

#include <QGraphicsObject>
#include <QRectF>

class QSvgRenderer;

// Drawn marker of the image view, in scene units (it grows and shrinks with the image). Mark types:
// 0 global maximum and 1 global minimum (a plus inside four corner brackets, red or green), 2 centre (a white
// plus), 3 a tool's maximum and 4 a tool's minimum point (a 12 × 12 dot that becomes the 20 × 20 alarm icon
// while the alarm is active). Stays at scene position (0, 0); neither selectable nor takes mouse input.
// GUI thread.
class GraphicsMarkItem final : public QGraphicsObject {
    Q_OBJECT
public:
    explicit GraphicsMarkItem(QGraphicsItem *parent = nullptr);
    GraphicsMarkItem(const QRectF &rect, int markType, QGraphicsItem *parent = nullptr);

    QRectF boundingRect() const override;
    QPainterPath shape() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;

    QRectF rect() const { return m_rect; }
    void setRect(const QRectF &rect);
    int markType() const { return m_markType; }
    // Also loads the alarm icon: the high-alarm icon for type 3, the low-alarm icon for every other type.
    void setMarkType(int markType);
    bool isAlarmActive() const { return m_alarmActive; }
    void setAlarmActive(bool active);
    // Keeps the size and centres the rectangle on (x, y).
    void moveCenterTo(double x, double y);

private:
    void paintGlobalExtreme(QPainter *painter, const QColor &colour) const;
    void paintCentre(QPainter *painter) const;
    void paintToolExtreme(QPainter *painter, const QColor &colour) const;

    QRectF m_rect;
    int m_markType = 0;
    QSvgRenderer *m_alarmIcon = nullptr; // child object
    bool m_alarmActive = false;
};
