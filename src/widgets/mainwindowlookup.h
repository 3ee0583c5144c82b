#pragma once

class QMainWindow;

// The first top-level widget, in the application's order, that is a main window; null when there is
// none. GUI thread only.
QMainWindow *findMainWindow();
