#pragma once

#include <QColor>
#include <QScrollBar>

// Thin painted scroll bar: a rounded handle on a flat canvas, no arrow buttons.
class MaterialScrollBar final : public QScrollBar {
    Q_OBJECT
    Q_PROPERTY(QColor canvasColor READ canvasColor WRITE setCanvasColor)
    Q_PROPERTY(QColor backgroundColor READ backgroundColor WRITE setBackgroundColor)
    Q_PROPERTY(QColor sliderColor READ sliderColor WRITE setSliderColor)
public:
    MaterialScrollBar(QWidget *parent, int thickness);

    QColor canvasColor() const { return m_canvasColor; }
    QColor backgroundColor() const { return m_backgroundColor; }
    QColor sliderColor() const { return m_sliderColor; }
    bool hideOnMouseOut() const { return m_hideOnMouseOut; }

    QSize sizeHint() const override;
    // The handle before its 1-pixel inset, in widget coordinates.
    QRect handleRect() const;

public slots:
    void setCanvasColor(QColor color);
    void setBackgroundColor(QColor color);
    void setSliderColor(QColor color);
    // Stored only: the bar paints the same either way.
    void setHideOnMouseOut(bool value);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    int m_thickness = 8;
    QColor m_backgroundColor = Qt::transparent;
    QColor m_sliderColor = QColor(92, 92, 92);
    QColor m_canvasColor = QColor(0, 0, 0, 0);
    bool m_hideOnMouseOut = false;
};
