#pragma once

// Helpers of the palette widget tests: a hand-driven clock, mouse events with a held button, stops.

#include "base/colorpaletteunit.h"
#include "colorpalette/ui/dragthrottle.h"

#include <QApplication>
#include <QMouseEvent>
#include <QWidget>

// A monotonic clock that moves only when the test moves it.
struct FakeClock {
    qint64 nowMs = 1000;
    MonotonicClock clock()
    {
        return [this] { return nowMs; };
    }
};

// Press, move (with the left button held) or release at pos in the widget's coordinates.
inline void sendMouse(QWidget *widget, QEvent::Type type, QPoint pos)
{
    const Qt::MouseButtons buttons = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, pos, widget->mapToGlobal(pos), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

inline GradientUnit gradientStop(double pos, const QColor &color, float x = 0, float y = 0, float z = 0)
{
    GradientUnit unit;
    unit.setPos(pos);
    unit.setRgb(color);
    unit.setX(x);
    unit.setY(y);
    unit.setZ(z);
    return unit;
}
