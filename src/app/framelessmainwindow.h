#pragma once

#include "widgets/windowhittest.h"

#include <QMainWindow>

class FramelessWindowAgent;

// Gives a frameless main window its window behaviour back: a 4-pixel resize band along the edges
// (corners first), the title bar minus its buttons as caption (drag moves, double-click toggles
// maximised), system move and resize with a manual fallback, and a maximised window kept inside the
// screen's available area. GUI thread only.
class QFramelessHelper final : public QObject {
    Q_OBJECT
public:
    static constexpr int borderWidth = 4;

    explicit QFramelessHelper(QWidget *window, QObject *parent = nullptr);

    // Labels and bare background of the title bar act as caption; its buttons stay clickable.
    void setTitleBar(QWidget *titleBar);
    windowhit::HitCode hitTest(QPoint globalPos) const;

signals:
    // When the window leaves or enters the normal state: true for any state but the normal one.
    void maximizedChanged(bool max);

public slots:
    void showMinimized();
    void showMaximized();
    void showNormal();
    void switchMaximizedNormal();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *m_window = nullptr;
    FramelessWindowAgent *m_agent = nullptr;
    bool m_maximized = false;
};

// Main-window base without a system frame; the central widget paints the background.
class QFramelessMainWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit QFramelessMainWindow(QWidget *parent = nullptr);

    QFramelessHelper *framelessHelper() const { return m_framelessHelper; }

private:
    QFramelessHelper *m_framelessHelper = nullptr;
};
