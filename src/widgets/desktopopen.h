#pragma once

// Hands a local file or folder to the desktop's default program. When the desktop takes none, a
// toast over the window that holds `over` names the path. GUI thread only.

class QString;
class QWidget;

bool openOnDesktop(QWidget *over, const QString &path);
