/*
 * Walks the application's top-level widgets and returns the first that casts to QMainWindow.
 */
#include "widgets/mainwindowlookup.h"

#include <QApplication>
#include <QMainWindow>

QMainWindow *findMainWindow()
{
    const auto widgets = QApplication::topLevelWidgets();
    for (QWidget *widget : widgets) {
        if (auto *window = qobject_cast<QMainWindow *>(widget))
            return window;
    }
    return nullptr;
}
