#pragma once

// The colour-stop bar of the custom palette editor: a gradient bar with one draggable handle per stop.
// GUI thread only.

#include <QColor>
#include <QImage>
#include <QLinearGradient>
#include <QList>
#include <QMap>
#include <QPointF>
#include <QVector>
#include <QWidget>

class GradientUnit;

// A horizontal strip painted with a linear gradient that runs over the strip's whole width; the end
// colours continue beyond the end stops. Also the hue strip of the colour pickers.
class LinearGradientColorWidget final : public QWidget {
    Q_OBJECT
public:
    explicit LinearGradientColorWidget(QWidget *parent = nullptr);

    // The gradient's start and final stop are set to the strip's left and right pixel columns.
    void setGradient(const QLinearGradient &gradient);
    QLinearGradient gradient() const { return m_gradient; }
    // Opaque colour of the strip pixel, x and y clamped into the strip; invalid while it has no size.
    QColor colorAt(int x, int y) const;

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void rebuildImage();
    void setEndStops(QLinearGradient &gradient) const;
    QImage renderedImage() const;

    QLinearGradient m_gradient;
    QImage m_image;
};

// The handle of one colour stop: a framed swatch with a pointer down at the bar.
class ColorMoveHandle final : public QWidget {
    Q_OBJECT
public:
    explicit ColorMoveHandle(QWidget *parent = nullptr);

    QColor color() const { return m_color; }
    void setColor(const QColor &color);
    // The colour of the panel behind the handle; a swatch of that colour gets a white outline.
    void setBackgroundColor(const QColor &color) { m_backgroundColor = color; }
    double stopPos() const { return m_stopPos; }
    // Kept to two decimals in single precision, as the stop is written.
    void setStopPos(double pos);
    // Where the colour was picked: on the hue strip, and in the square as fractions from its top left.
    float colorBarPos() const { return m_colorBarPos; }
    void setColorBarPos(float pos) { m_colorBarPos = pos; }
    float pickPosX() const { return m_pickPosX; }
    void setPickPosX(float x) { m_pickPosX = x; }
    float pickPosY() const { return m_pickPosY; }
    void setPickPosY(float y) { m_pickPosY = y; }
    // The handle's number 0 to 9, its key in the bar's handle table.
    int bindIndex() const { return m_bindIndex; }
    void setBindIndex(int index) { m_bindIndex = index; }
    bool isActive() const { return m_active; }
    void setActive(bool active);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QColor m_color;
    QColor m_backgroundColor;
    double m_stopPos = 0.0;
    float m_colorBarPos = 0.0f;
    float m_pickPosX = 0.0f;
    float m_pickPosY = 0.0f;
    int m_bindIndex = 0;
    bool m_active = false;
};

// The stop bar: 2 to 10 stops, exactly one of them active. The colour pickers set the active stop's
// colour; activating a stop tells the pickers where its colour was picked.
class ModifyColorBorWidget final : public QWidget {
    Q_OBJECT
public:
    static constexpr int kMaxStops = 10;
    static constexpr int kMinStops = 2;

    explicit ModifyColorBorWidget(QWidget *parent = nullptr);

    void setDpiScale(float scale);
    // Loads the stops of a freshly built bar; a list longer than ten stops loads its first ten. Their
    // numbers are their list indices (stored numbers are not read); the first stop becomes active.
    void setGradientStops(const QVector<GradientUnit> &stops);
    // The stops sorted by position, each with its handle's number.
    void gradientStops(QVector<GradientUnit> &stops) const;
    QLinearGradient gradient() const;
    int handleCount() const { return m_handles.size(); }
    // A new stop midway to the active stop's right neighbour (left one for the rightmost stop), in the
    // bar's colour there; it becomes active. False at ten stops.
    bool addColorHandle();
    // Removes the stop activated least recently (never the active one). False at two stops.
    bool removeColorHandle();

    ColorMoveHandle *activeHandle() const { return m_active; }
    QList<int> stackingOrder() const { return m_stacking; }
    LinearGradientColorWidget *bar() const { return m_bar; }

public slots:
    // The pickers' report: the active stop takes the colour and where it was picked.
    void delMoveHandleColorChanged(float pickPosX, float pickPosY, float colorBarPos, const QColor &color);

signals:
    void setActiveHandleBgColorPos(QPointF pos);
    void setActiveHandleBarColorPos(float colorBarPos);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    ColorMoveHandle *createHandle(int bindIndex, double pos, const QColor &color);
    int handleX(double pos) const;
    void layoutHandles();
    void updateActiveHandle();
    void raiseActiveHandle();
    void updatePositions();
    void updateGradient();

    int m_sideMargin = 22;
    int m_topMargin = 4;
    int m_handleWidth = 30;
    int m_handleHeight = 36;
    int m_barHeight = 20;
    QMap<int, ColorMoveHandle *> m_handles;
    QList<int> m_stacking;
    QVector<double> m_positions;
    LinearGradientColorWidget *m_bar = nullptr;
    ColorMoveHandle *m_active = nullptr;
    bool m_dragging = false;
    int m_dragOffset = 0;
};
