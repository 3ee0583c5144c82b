#pragma once

#include "records/smartmeterjson.h"

#include <QGraphicsObject>
#include <QHash>
#include <QRectF>
#include <QVector>

class QSvgRenderer;

// Overlay of external smart-meter readings in the bottom-right corner of the image, in scene units: one
// 150 × 46 cell per icon entry of every reading, in columns 160 apart, filled from the bottom up 52 apart.
// Stays at scene position (0, 0); neither selectable nor takes mouse input. GUI thread.
class GraphicsSmartMeterItem final : public QGraphicsObject {
    Q_OBJECT
public:
    explicit GraphicsSmartMeterItem(QGraphicsItem *parent = nullptr);

    QRectF boundingRect() const override;
    QPainterPath shape() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;

    QRectF rect() const { return m_rect; }
    void setRect(const QRectF &rect);
    // Lays the cells out in the bottom-right corner of the area (0, 0, areaWidth, areaHeight); an empty list
    // only clears the readings.
    void setReadings(const QVector<SmartMeterJson> &readings, int areaWidth, int areaHeight);
    QVector<SmartMeterJson> readings() const { return m_readings; }
    int rowsPerColumn() const { return m_rowsPerColumn; }
    int columns() const { return m_columns; }

private:
    void ensureIcon(int iconType);

    QRectF m_rect;
    int m_rowsPerColumn = 0;
    int m_columns = 0;
    QVector<SmartMeterJson> m_readings;
    QHash<int, QSvgRenderer *> m_icons; // children, one per icon type met so far
};
