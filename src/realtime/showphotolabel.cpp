/*
 * Animates the label's own geometry; the finished signal hides the label, and startAnimation shows
 * it again for the next flight.
 */
#include "realtime/showphotolabel.h"

#include <QEasingCurve>
#include <QPropertyAnimation>

ShowPhotoLabel::ShowPhotoLabel(QWidget *parent)
    : QLabel(parent)
    , m_animation(new QPropertyAnimation(this, QByteArrayLiteral("geometry"), this))
{
    hide();
    // Scales the pixmap with the label, so the photo follows the changing rectangle.
    setScaledContents(true);
    m_animation->setDuration(1000);
    m_animation->setEasingCurve(QEasingCurve::OutBounce);
    connect(m_animation, &QPropertyAnimation::finished, this, &QWidget::hide);
}

void ShowPhotoLabel::startAnimation(const QRect &from, const QRect &to)
{
    m_animation->stop();
    m_animation->setStartValue(from);
    m_animation->setEndValue(to);
    show();
    m_animation->start();
}

void ShowPhotoLabel::setAnimationDuration(int ms)
{
    m_animation->setDuration(ms);
}
