#pragma once

// The colour pickers of the custom palette editor: a hue strip and a saturation-brightness square.
// Positions are kept as fractions from 0 to 1. GUI thread only.

#include "colorpalette/ui/dragthrottle.h"

#include <QColor>
#include <QImage>
#include <QLinearGradient>
#include <QPointF>
#include <QWidget>

class LinearGradientColorWidget;

// The hue strip's marker: a triangle pointing down at the strip, white-bordered while pressed.
class TriangleHandle final : public QWidget {
    Q_OBJECT
public:
    explicit TriangleHandle(QWidget *parent = nullptr);

    QColor color() const { return m_color; }
    void setColor(const QColor &color);
    void setPressed(bool pressed);
    QColor borderColor() const { return m_borderColor; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QColor m_color;
    QColor m_borderColor { 114, 114, 114 };
};

// Hue strip with a draggable marker; a click on the strip moves the marker there without dragging.
class RainbowColorExtractor final : public QWidget {
    Q_OBJECT
public:
    // Drag steps are taken when more than 25 ms passed since the last one.
    static constexpr int kMinDragStepMs = 26;

    explicit RainbowColorExtractor(QWidget *parent = nullptr);

    void setDpiScale(float scale);
    // Places the marker and gives it the colour, without a signal.
    void setCurrentPosAndColor(double pos, const QColor &color);
    QColor currentColor() const;
    double currentPos() const { return m_currentPos; }
    void setClock(MonotonicClock clock) { m_throttle.setClock(std::move(clock)); }

    TriangleHandle *marker() const { return m_marker; }
    LinearGradientColorWidget *strip() const { return m_strip; }

public slots:
    // Places the marker, takes the strip's colour under it and announces it with colorChangedManual.
    void setCurrentPos(double newCurrentPos);

signals:
    // The user moved the marker.
    void colorChanged(float colorBarPos, const QColor &color);
    // The position was set by setCurrentPos.
    void colorChangedManual(float colorBarPos, const QColor &color);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void layoutChildren();
    int markerXForPos(double pos) const;
    void moveMarkerTo(int x, int offset);

    int m_sideMargin = 22;
    int m_topMargin = 4;
    int m_markerWidth = 36;
    int m_markerHeight = 30;
    int m_stripHeight = 18;
    TriangleHandle *m_marker = nullptr;
    LinearGradientColorWidget *m_strip = nullptr;
    double m_currentPos = 0.0;
    int m_dragOffset = 0;
    bool m_pressed = false;
    DragThrottle m_throttle { kMinDragStepMs };
};

// Square of one base colour: white to the full colour from left to right, bright to black from top to
// bottom, with a ring-shaped selector whose colour is reported to the active stop.
class ColorSelector final : public QWidget {
    Q_OBJECT
public:
    static constexpr int kMinDragStepMs = 26;

    explicit ColorSelector(QWidget *parent = nullptr);

    void setDpiScale(float scale);
    QPointF selectorPosPersent() const { return { m_posX, m_posY }; }
    QColor baseColor() const { return m_baseColor; }
    QSize imageSize() const { return m_imageSize; }
    QWidget *selector() const { return m_selector; }
    void setClock(MonotonicClock clock) { m_throttle.setClock(std::move(clock)); }

public slots:
    // A new base colour from the hue strip; reports the colour under the selector afterwards.
    void setBgColor(float colorBarPos, const QColor &newBgColor);
    // As setBgColor without the report.
    void setBgColorManual(float colorBarPos, const QColor &newBgColor);
    // Moves the selector to the fractions of the square, without a report.
    void setSelectorPosPersent(QPointF newSelectorPosPersent);

signals:
    void moveHandleColorChanged(float pickPosX, float pickPosY, float colorBarPos, const QColor &color);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void applyBaseColor(float colorBarPos, const QColor &color);
    void placeSelector();
    void updateImage();
    void moveSelector(QPoint point, QPoint offset);
    void reportColorAt(int x, int y);

    int m_hMargin = 22;
    int m_vMargin = 20;
    int m_selectorSize = 20;
    QColor m_baseColor { 255, 0, 0 };
    QLinearGradient m_whiteOverlay;
    QLinearGradient m_blackOverlay;
    QWidget *m_selector = nullptr;
    QSize m_imageSize { 0, 0 };
    QImage m_image;
    double m_posX = 0.0;
    double m_posY = 0.0;
    QPoint m_dragOffset;
    float m_colorBarPos = 0.0f;
    bool m_pressed = false;
    DragThrottle m_throttle { kMinDragStepMs };
};
