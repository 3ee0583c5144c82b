#pragma once

// Colours of the curves of the temperature trend charts, by tool or series position.

#include <QColor>
#include <QVector>

// The process-wide list of 39 opaque colours, built once on first use; safe from any thread.
const QVector<QColor> &chartColorList();
// The colour at position modulo the list's length (an invalid colour for an empty list).
// position must not be negative.
QColor chartColorAt(const QVector<QColor> &colors, int position);
// count colours at hues 0, 360 / count (integer division), ... degrees, saturation and
// lightness 100 of 255; empty for a count of 0 or less.
QVector<QColor> hslSpreadColors(int count);
