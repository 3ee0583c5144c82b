#pragma once

#include <QWidget>

class QPropertyAnimation;

// Busy indicator: twelve grey spokes turning once a second, sized from the font.
class LoaddingWidget final : public QWidget {
    Q_OBJECT
    Q_PROPERTY(double currentAngle READ currentAngle WRITE setCurrentAngle)
public:
    explicit LoaddingWidget(QWidget *parent = nullptr);

    double currentAngle() const { return m_currentAngle; }
    int outerRadius() const { return m_outerRadius; }
    int innerRadius() const { return m_innerRadius; }

    // Grey level of spoke i at the given angle: the spoke at angle / 30 is black, each following one 18 lighter.
    static int spokeGray(int spoke, double angle);

public slots:
    void setCurrentAngle(double angle);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    int m_outerRadius = 0;
    int m_innerRadius = 0;
    int m_lineWidth = 0;
    double m_currentAngle = 0.0;
    QPropertyAnimation *m_rotation = nullptr;
};
