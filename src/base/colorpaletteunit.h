#pragma once

// A custom palette and its colour stops, as stored in the palette store and nested in the
// documents of radiometric files. Plain values, copied freely across threads.

#include <QColor>
#include <QMetaType>
#include <QObject>
#include <QVector>

class QJsonObject;

// One colour stop. pos runs from 0 at one end of the gradient to 1 at the other; x, y and z are
// the editor's handle coordinates, kept but not interpreted here; bindIndex is the editor
// handle bound to the stop, -1 for none.
class GradientUnit final {
    Q_GADGET
public:
    double pos() const { return m_pos; }
    void setPos(double pos) { m_pos = pos; }
    QColor rgb() const { return m_rgb; }
    void setRgb(const QColor &rgb) { m_rgb = rgb; }
    float x() const { return m_x; }
    void setX(float x) { m_x = x; }
    float y() const { return m_y; }
    void setY(float y) { m_y = y; }
    float z() const { return m_z; }
    void setZ(float z) { m_z = z; }
    int bindIndex() const { return m_bindIndex; }
    void setBindIndex(int bindIndex) { m_bindIndex = bindIndex; }

    // Takes each key only when it is a number; a missing "bindIndex" gives -1.
    void readJson(const QJsonObject &object);
    void writeJson(QJsonObject &object) const;

private:
    double m_pos = 0.0;
    QColor m_rgb;
    float m_x = 0.0f;
    float m_y = 0.0f;
    float m_z = 0.0f;
    int m_bindIndex = -1;
};

// One custom palette: its stops, the editor's colour-board state, its palette id and its name.
class ColorPaletteUnit final {
    Q_GADGET
public:
    ColorPaletteUnit();

    QVector<GradientUnit> stops() const { return m_stops; }
    void setStops(const QVector<GradientUnit> &stops) { m_stops = stops; }
    QColor pickColor() const { return m_pickColor; }
    void setPickColor(const QColor &pickColor) { m_pickColor = pickColor; }
    double colorBoardPos() const { return m_colorBoardPos; }
    void setColorBoardPos(double colorBoardPos) { m_colorBoardPos = colorBoardPos; }
    double pickPosX() const { return m_pickPosX; }
    void setPickPosX(double pickPosX) { m_pickPosX = pickPosX; }
    double pickPosY() const { return m_pickPosY; }
    void setPickPosY(double pickPosY) { m_pickPosY = pickPosY; }
    int colorIndex() const { return m_colorIndex; }
    void setColorIndex(int colorIndex) { m_colorIndex = colorIndex; }
    QString colorName() const { return m_colorName; }
    void setColorName(const QString &colorName) { m_colorName = colorName; }

    // Stops and pick colour stay when their keys are missing or of another type; the positions,
    // the index and the name then fall back to 0 and empty.
    void readJson(const QJsonObject &object);
    void writeJson(QJsonObject &object) const;

private:
    QVector<GradientUnit> m_stops;
    QColor m_pickColor { 255, 2, 0, 255 };
    double m_colorBoardPos = 0.0;
    double m_pickPosX = 0.0;
    double m_pickPosY = 0.0;
    int m_colorIndex = 0;
    QString m_colorName;
};

Q_DECLARE_METATYPE(GradientUnit)
Q_DECLARE_METATYPE(ColorPaletteUnit)
