#include "widgets/loaddingwidget.h"

#include <QPainter>
#include <QPropertyAnimation>

LoaddingWidget::LoaddingWidget(QWidget *parent)
    : QWidget(parent)
    , m_rotation(new QPropertyAnimation(this, "currentAngle", this))
{
    const double f = fontMetrics().height() / 20.0;
    setFixedSize(static_cast<int>(f * 86), static_cast<int>(f * 86));
    m_outerRadius = static_cast<int>(f * 28);
    m_innerRadius = static_cast<int>(f * 20);
    m_lineWidth = static_cast<int>(f * 4);
    m_rotation->setStartValue(0.0);
    m_rotation->setEndValue(360.0);
    m_rotation->setDuration(1000);
    m_rotation->setLoopCount(-1);
    m_rotation->start();
}

void LoaddingWidget::setCurrentAngle(double angle)
{
    // The shades change once per spoke; the angles in between would repaint the same picture.
    const bool turned = spokeGray(0, angle) != spokeGray(0, m_currentAngle);
    m_currentAngle = angle;
    if (turned)
        update();
}

// At 90 degrees spoke 3 gives 0, spoke 4 gives 18 and spoke 2 gives 198. Adding 12 keeps the left
// side of % from going negative for angles up to 360, where the shades equal those at 0.
int LoaddingWidget::spokeGray(int spoke, double angle)
{
    return ((spoke + 12 - static_cast<int>(angle / 30)) % 12) * 18;
}

void LoaddingWidget::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.translate(width() / 2.0, height() / 2.0);
    for (int i = 0; i < 12; ++i) {
        const int g = spokeGray(i, m_currentAngle);
        painter.setPen(QPen(QColor(g, g, g), m_lineWidth, Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(m_innerRadius, 0, m_outerRadius, 0);
        painter.rotate(30);
    }
}
