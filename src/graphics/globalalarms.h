#pragma once

// The three global alarms of the image view (low, high, interval) and their icons, which take
// turns blinking at the scene centre. GUI thread only; the icons belong to the scene.

#include <array>

class QGraphicsScene;
class QGraphicsSvgItem;
class QRectF;

// Thresholds in degrees Celsius.
struct GlobalAlarmSettings {
    bool lowEnabled = false;
    double low = 25;
    bool highEnabled = false;
    double high = 25;
    bool intervalEnabled = false;
    double lower = 20;
    double upper = 25;
};

namespace globalalarm {

enum Alarm : int { Low = 0, High = 1, Interval = 2 };
using States = std::array<bool, 3>;

// Active alarms of a frame: low below its threshold, high above it, interval when the whole frame
// lies strictly inside the bounds; all comparisons strict.
States evaluate(const GlobalAlarmSettings &settings, double min, double max);
// The first active alarm from `from` on, counting modulo 3; -1 when none is active.
int nextActive(const States &states, int from);

} // namespace globalalarm

class GlobalAlarms final {
public:
    GlobalAlarmSettings &settings() { return m_settings; }
    const GlobalAlarmSettings &settings() const { return m_settings; }
    bool anyEnabled() const;

    // Creates the three icons centred on the scene rectangle, hidden at z 999, when absent.
    void createIcons(QGraphicsScene &scene, const QRectF &sceneRect);
    // Forgets the icons (the scene has destroyed them).
    void forgetIcons();

    // One check: stores the states and toggles the icon whose turn it is, hiding the others.
    void check(double min, double max);
    // Enables or disables one alarm; disabling clears its state and hides its icon.
    void setEnabled(int alarm, bool enabled);

    const globalalarm::States &states() const { return m_states; }
    QGraphicsSvgItem *icon(int alarm) const;

private:
    GlobalAlarmSettings m_settings;
    globalalarm::States m_states {};
    std::array<QGraphicsSvgItem *, 3> m_icons {};
    int m_next = 0;
};
