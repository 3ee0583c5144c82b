#pragma once

#include <QMainWindow>

// The application's main window: hosts and connects the pages.
class MainWindow final : public QMainWindow {
    Q_OBJECT
public:
    explicit MainWindow(QWidget *parent = nullptr);
};
