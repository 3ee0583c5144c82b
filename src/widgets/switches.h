#pragma once

#include <QAbstractButton>
#include <QColor>
#include <QPushButton>
#include <QSlider>

class QPropertyAnimation;
class QState;
class QStateMachine;
class QSvgRenderer;

// Animated on/off switch: the thumb slides over 300 ms between the two ends of a rounded track.
class Toggle final : public QAbstractButton {
    Q_OBJECT
    Q_PROPERTY(double offset READ offset WRITE setOffset)
public:
    explicit Toggle(QWidget *parent = nullptr);

    // Used when loading a stored setting: before the machine runs, a checked toggle starts on the right.
    void setToggleChecked(bool checked);
    void setUncheckedTrackColor(const QColor &color);

    double offset() const { return m_offset; }

    // Colours the paint routine uses for the current state (fallbacks applied).
    QColor trackColor();
    QColor thumbColor();

public slots:
    void setOffset(double offset);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QColor m_checkedTrackColor;
    QColor m_uncheckedTrackColor;
    QColor m_checkedThumbColor;
    QColor m_uncheckedThumbColor;
    QStateMachine *m_machine = nullptr;
    QState *m_checkedState = nullptr;
    QState *m_uncheckedState = nullptr;
    double m_offset = 0.0;
};

// Painted horizontal slider that jumps to the clicked position.
class Slider final : public QSlider {
    Q_OBJECT
public:
    explicit Slider(QWidget *parent = nullptr);
    explicit Slider(Qt::Orientation orientation, QWidget *parent = nullptr);

    void setDpiScale(float factor);
    int grooveHeight() const { return m_grooveHeight; }
    int handleDiameter() const { return m_handleDiameter; }

    // Filled part of the groove and the handle square for the current value; with an empty range the
    // filled part is empty and the handle sits at the left end.
    int filledWidth() const;
    QRect handleRect() const;

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    int m_grooveHeight = 6;
    int m_handleDiameter = 16;
};

// Three-state sort header: none, ascending, descending, advanced by clicks.
class SortTypeSwitch final : public QPushButton {
    Q_OBJECT
public:
    enum OrderSwitchType { None = 0, Ascending = 1, Descending = 2 };

    explicit SortTypeSwitch(QWidget *parent = nullptr);

    void setOrderSwitchType(int type);
    int orderSwitchType() const { return m_state; }

signals:
    void orderSwitchTypeChanged(QString objName, int orderSwitchType);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QSvgRenderer *m_renderers[3] = {};
    int m_state = None;
};
