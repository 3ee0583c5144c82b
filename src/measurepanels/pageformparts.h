#pragma once

// Widgets the page forms make alike: the transparent side scroll areas, the 1-pixel bar separators and
// the square icon buttons of the head and bottom bars. GUI thread only.

#include <QString>

class QScrollArea;
class QWidget;
class SvgPushButton;

// Frameless, resizable, transparent.
QScrollArea *transparentScrollArea(QWidget *parent, const QString &name);
// Background rgb(31, 29, 27); the caller places it.
QWidget *barSeparator(QWidget *parent);
// An SvgPushButton with the icon (8 px margin), no focus and the style sheet.
SvgPushButton *formIconButton(QWidget *parent, const QString &name, const QString &icon, bool checkable,
                              const QString &style);
