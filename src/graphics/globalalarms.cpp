/*
 * Compares a minimum and maximum with three optional alarm ranges and blinks one icon at a time
 * for those that hold. Each check() stores the states, takes the next active alarm in turn and
 * toggles its icon, so the caller's rhythm sets the blinking. The scene owns the icons, so
 * forgetIcons must drop the pointers when the scene deletes them.
 */
#include "graphics/globalalarms.h"

#include "graphics/graphicsresources.h"

#include <QGraphicsScene>
#include <QGraphicsSvgItem>

namespace globalalarm {

States evaluate(const GlobalAlarmSettings &settings, double min, double max)
{
    // The interval alarm needs the whole range strictly inside its limits: with 20 and 40, 25 to
    // 35 raises it and 20 to 35 does not.
    return { settings.lowEnabled && min < settings.low, settings.highEnabled && max > settings.high,
             settings.intervalEnabled && min > settings.lower && max < settings.upper };
}

int nextActive(const States &states, int from)
{
    for (int step = 0; step < 3; ++step) {
        // The search wraps: from 2 with only the first alarm active, it tries 2, then 0, and
        // returns 0.
        const int i = (from + step) % 3;
        if (states[std::size_t(i)])
            return i;
    }
    return -1;
}

} // namespace globalalarm

bool GlobalAlarms::anyEnabled() const
{
    return m_settings.lowEnabled || m_settings.highEnabled || m_settings.intervalEnabled;
}

void GlobalAlarms::createIcons(QGraphicsScene &scene, const QRectF &sceneRect)
{
    ensureGraphicsResources();
    static const char *const kResources[]
        = { ":/analysis/ic_low_alarm.svg", ":/analysis/ic_high_alarm.svg", ":/analysis/ic_section_alert.svg" };
    for (std::size_t i = 0; i < m_icons.size(); ++i) {
        if (m_icons[i])
            continue;
        auto *icon = new QGraphicsSvgItem(QString::fromLatin1(kResources[i]));
        icon->setPos(sceneRect.center() - icon->boundingRect().center());
        icon->setZValue(999);
        icon->hide();
        scene.addItem(icon);
        m_icons[i] = icon;
    }
    m_states = {};
}

void GlobalAlarms::forgetIcons()
{
    m_icons = {};
}

void GlobalAlarms::check(double min, double max)
{
    m_states = globalalarm::evaluate(m_settings, min, max);
    const int turn = globalalarm::nextActive(m_states, m_next);
    for (std::size_t i = 0; i < m_icons.size(); ++i) {
        if (m_icons[i] && int(i) != turn)
            m_icons[i]->hide();
    }
    if (turn < 0)
        return;
    m_next = (turn + 1) % 3;
    // A lone alarm goes on, off, on. With two active, each is hidden during the other's turn, so
    // they alternate.
    if (QGraphicsSvgItem *icon = m_icons[std::size_t(turn)])
        icon->setVisible(!icon->isVisible());
}

void GlobalAlarms::setEnabled(int alarm, bool enabled)
{
    switch (alarm) {
    case globalalarm::Low:
        m_settings.lowEnabled = enabled;
        break;
    case globalalarm::High:
        m_settings.highEnabled = enabled;
        break;
    case globalalarm::Interval:
        m_settings.intervalEnabled = enabled;
        break;
    default:
        return;
    }
    if (enabled)
        return;
    // Disabling takes effect at once, while enabling shows nothing until the next check().
    m_states[std::size_t(alarm)] = false;
    if (QGraphicsSvgItem *icon = m_icons[std::size_t(alarm)])
        icon->hide();
}

QGraphicsSvgItem *GlobalAlarms::icon(int alarm) const
{
    return alarm >= 0 && alarm < 3 ? m_icons[std::size_t(alarm)] : nullptr;
}
