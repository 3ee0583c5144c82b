#pragma once

// Start-up pieces of the executable: fonts, the application font and the first window geometry.

#include <QRect>
#include <QStringList>

class QFont;
class QWidget;

// The six font files, in registration order.
QStringList applicationFontFiles();
// Registers each of the six files that exists in folder; a missing or unreadable file is skipped.
// Returns how many were registered.
int loadApplicationFonts(const QString &folder);
// The application font's families: the shipped font, the desktop fallbacks, then an installed CJK font.
QFont applicationFont();
// Writes to a socket whose peer has gone fail with EPIPE instead of ending the process.
void ignoreBrokenPipeSignal();
// 70 % of the width and 60 % of the height of the available area, at least the window's minimum, centred
// in it and kept inside it.
QRect centredWindowGeometry(const QRect &available, const QSize &minimum = QSize());
// A window whose minimum does not fit the available area starts maximised.
bool startsMaximised(const QRect &available, const QSize &minimum);
// Shows the program's first window on its screen by the two rules above and makes it the active window,
// as a window manager would (without one, no window of the program would ever be active: no tooltips).
void showFirstWindow(QWidget &window);
