#pragma once

// A toast at the top centre of the window that holds a widget, for widgets whose outcome no page
// reports for them; with a path it carries the "查看" link to that file. GUI thread only.

#include <QString>

class QWidget;

void showWindowToast(QWidget *over, const QString &message, const QString &viewPath = QString());
