/*
 * Draws three controls by hand: an animated switch, a slider and a sort button. The switch paints
 * its thumb at an offset from 0 to 1, which a state machine animates when toggled() fires. The
 * slider works out its geometry from value and size at each paint, and the sort button keeps an
 * index that clicks advance and that selects its icon.
 */
#include "widgets/switches.h"

#include "widgets/widgetresources.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPropertyAnimation>
#include <QSignalTransition>
#include <QState>
#include <QStateMachine>
#include <QStyleOptionButton>
#include <QSvgRenderer>

namespace {

const QColor accentColor(255, 107, 0);
const QColor lightColor(244, 243, 244);
const QColor disabledTrackColor(71, 72, 74);

// An invalid colour means not set: the fallback is written into the member and returned from then
// on, which is why trackColor() and thumbColor() are not const.
const QColor &withFallback(QColor &member, const QColor &fallback)
{
    if (!member.isValid())
        member = fallback;
    return member;
}

} // namespace

Toggle::Toggle(QWidget *parent)
    : QAbstractButton(parent)
    , m_machine(new QStateMachine(this))
    , m_checkedState(new QState(m_machine))
    , m_uncheckedState(new QState(m_machine))
{
    setCheckable(true);
    setMinimumSize(54, 32);
    setMaximumSize(54, 32);
    m_checkedState->assignProperty(this, "offset", 1.0);
    m_uncheckedState->assignProperty(this, "offset", 0.0);
    // Both transitions fire on toggled() without looking at its value, so the machine follows the
    // button only if it starts in the state that matches isChecked().
    m_checkedState->addTransition(this, &QAbstractButton::toggled, m_uncheckedState);
    m_uncheckedState->addTransition(this, &QAbstractButton::toggled, m_checkedState);
    auto *animation = new QPropertyAnimation(this, "offset", m_machine);
    animation->setDuration(300);
    animation->setEasingCurve(QEasingCurve::OutCubic);
    m_machine->addDefaultAnimation(animation);
    m_machine->setInitialState(m_uncheckedState);
    // The machine enters its first state once the event loop runs, which leaves setToggleChecked()
    // time to choose another one.
    m_machine->start();
}

void Toggle::setToggleChecked(bool checked)
{
    setChecked(checked);
    // Counts only when the machine starts; once it runs, the toggled() signal from setChecked()
    // moves the thumb.
    m_machine->setInitialState(checked ? m_checkedState : m_uncheckedState);
    // Before the machine has run its first event the thumb jumps straight to its end.
    if (!m_machine->isRunning())
        setOffset(checked ? 1.0 : 0.0);
}

void Toggle::setUncheckedTrackColor(const QColor &color)
{
    m_uncheckedTrackColor = color;
}

void Toggle::setOffset(double offset)
{
    m_offset = offset;
    update();
}

QColor Toggle::trackColor()
{
    if (!isEnabled())
        return disabledTrackColor;
    return isChecked() ? withFallback(m_checkedTrackColor, accentColor)
                       : withFallback(m_uncheckedTrackColor, lightColor);
}

QColor Toggle::thumbColor()
{
    if (!isEnabled())
        return isChecked() ? QColor(Qt::white) : QColor(153, 153, 153);
    return isChecked() ? withFallback(m_checkedThumbColor, lightColor)
                       : withFallback(m_uncheckedThumbColor, accentColor);
}

void Toggle::paintEvent(QPaintEvent *)
{
    // A 54 by 32 widget leaves a 42 by 20 track at (6, 6); the inset makes room for the shadow
    // rings, which grow by a pixel per step and fade.
    const QRect r = rect().adjusted(6, 6, -6, -6);
    const int x = r.x();
    const int y = r.y();
    const int w = r.width();
    const int h = r.height();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setBrush(Qt::NoBrush);
    const int shadowAlpha[4] = { 40, 17, 8, 2 };
    for (int k = 0; k < 4; ++k) {
        painter.setPen(QPen(QColor(0, 0, 0, shadowAlpha[k]), 1));
        const int radius = (h + 2 * k) / 2;
        painter.drawRoundedRect(QRect(x - k, y - k, w + 2 * k, h + 2 * k), radius, radius);
    }
    painter.setPen(Qt::NoPen);
    painter.setBrush(trackColor());
    painter.drawRoundedRect(r, h / 2, h / 2);
    painter.setBrush(thumbColor());
    // The thumb is 16 wide and its left edge runs from 8 to 30, which keeps it 2 pixels inside the
    // track at both ends.
    painter.drawEllipse(QRect(static_cast<int>((w - h) * m_offset + x + 2), y + 2, h - 4, h - 4));
}

Slider::Slider(QWidget *parent)
    : Slider(Qt::Horizontal, parent)
{ }

Slider::Slider(Qt::Orientation orientation, QWidget *parent)
    : QSlider(orientation, parent)
{
    const float f = fontMetrics().height() / 20.0f;
    m_handleDiameter = static_cast<int>(f * 12);
    m_grooveHeight = static_cast<int>(f * 6);
}

// Replaces the scale taken from the font instead of multiplying it: 1.5 gives a handle of 18 and a
// groove of 9.
void Slider::setDpiScale(float factor)
{
    m_handleDiameter = static_cast<int>(factor * 12);
    m_grooveHeight = static_cast<int>(factor * 6);
    update();
}

int Slider::filledWidth() const
{
    const int range = maximum() - minimum();
    if (range <= 0)
        return 0;
    return (width() - 4) * (sliderPosition() - minimum()) / range;
}

// At 50 of 0 to 100, a slider 104 wide with a 12 pixel handle puts it at x 46; filledWidth() is 50
// from x 2, so the fill ends at the handle's middle.
QRect Slider::handleRect() const
{
    const int range = maximum() - minimum();
    const int d = m_handleDiameter;
    const int x = range > 0 ? (width() - d - 4) * (sliderPosition() - minimum()) / range + 2 : 2;
    return QRect(x, (height() - d) / 2, d, d);
}

void Slider::mousePressEvent(QMouseEvent *event)
{
    const bool horizontal = orientation() == Qt::Horizontal;
    const int p = horizontal ? event->pos().x() : event->pos().y();
    const int span = horizontal ? width() : height();
    // Position 50 of 200 on a range of 10 to 20 gives 12.5, cut to 12; setValue() holds the result
    // within the range.
    if (span > 0)
        setValue(static_cast<int>(minimum() + static_cast<double>(p) / span * (maximum() - minimum())));
    QSlider::mousePressEvent(event);
}

void Slider::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, true);
    const int g = m_grooveHeight;
    const QRect groove(2, (height() - g) / 2, width() - 4, g);
    painter.fillRect(groove, QColor(58, 58, 58));
    painter.fillRect(QRect(groove.x(), groove.y(), filledWidth(), g), accentColor);
    painter.setPen(QPen(accentColor, 2));
    painter.setBrush(accentColor);
    painter.drawEllipse(handleRect());
}

SortTypeSwitch::SortTypeSwitch(QWidget *parent)
    : QPushButton(parent)
{
    ensureWidgetResources();
    // The order must match OrderSwitchType, since m_state is the index.
    const QString names[3] = { QStringLiteral(":/base/ic_add_sort.svg"), QStringLiteral(":/base/ic_ascend_sort.svg"),
                               QStringLiteral(":/base/ic_descend_sort.svg") };
    for (int i = 0; i < 3; ++i)
        m_renderers[i] = new QSvgRenderer(names[i], this);
    connect(this, &QPushButton::clicked, this, [this] {
        m_state = (m_state + 1) % 3;
        // Sent after a click only, with the new state already stored; setOrderSwitchType() stays
        // silent. The object name tells a receiver which button changed.
        emit orderSwitchTypeChanged(objectName(), m_state);
        update();
    });
}

void SortTypeSwitch::setOrderSwitchType(int type)
{
    m_state = type;
    update();
}

void SortTypeSwitch::paintEvent(QPaintEvent *)
{
    QStyleOptionButton option;
    initStyleOption(&option);
    const int t = fontMetrics().horizontalAdvance(option.text) + 2;
    const int s = height() - 10;
    // Text, gap and icon are centred as one block: a text advance of 40 at size 100 by 30 gives x0
    // 18 and the icon at x 62.
    const int x0 = (width() - (t + 2 + s)) / 2;
    QPainter painter(this);
    painter.setPen(Qt::white);
    painter.drawText(QRect(x0, 0, t, height()), Qt::AlignLeft | Qt::AlignVCenter, option.text);
    // setOrderSwitchType() stores its argument unchecked, so a value outside the three states
    // draws no icon instead of indexing past the array.
    if (m_state >= None && m_state <= Descending)
        m_renderers[m_state]->render(&painter, QRectF(x0 + t + 2, 5, s, s));
}
