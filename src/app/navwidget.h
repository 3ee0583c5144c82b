#pragma once

#include <QLine>
#include <QVector>
#include <QWidget>

class AutoWidthBtn;
class QButtonGroup;
class QPropertyAnimation;

// The lines of the navigation stroke in a box of the given size, drawn to progress (0 to 1): down the
// left side, then along the bottom to the right edge.
QVector<QLine> navStrokeLines(QSize box, double progress);

// The animated orange corner stroke under the checked navigation button. GUI thread only.
class NavBar final : public QWidget {
    Q_OBJECT
    Q_PROPERTY(double progress READ progress WRITE setProgress)
public:
    explicit NavBar(QWidget *parent = nullptr);

    double progress() const { return m_progress; }
    void setProgress(double progress);
    // Shows the stroke and draws it from 0; an animation still running continues unchanged.
    void playAnimation();

    static constexpr int animationMs = 500;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QPropertyAnimation *m_animation = nullptr;
    double m_progress = 0.0;
};

// The page navigation of the title bar: six checkable text buttons (ids = page indices), exactly
// one checked, with the stroke under it. GUI thread only.
class NavWidget final : public QWidget {
    Q_OBJECT
public:
    explicit NavWidget(QWidget *parent = nullptr);

    // Checks the button and moves the stroke there, without switchPage.
    void selectPage(int id);
    int currentId() const { return m_currentId; }
    AutoWidthBtn *button(int id) const;
    NavBar *navBar() const { return m_navBar; }

    static constexpr int pageCount = 6;
    static constexpr int restoreDelayMs = 100;

signals:
    // The user clicked a page button (also the checked one).
    void switchPage(int id);

public slots:
    void delSwitchBtn(int btnId);
    // Places the stroke fully drawn, without animation.
    void delSwitchBtnNoCheck(int btnId);
    void updateFontSizeForCssBtn(int fontSize);

protected:
    void changeEvent(QEvent *event) override;
    // Keeps the stroke under its button when the layout moves the buttons.
    void resizeEvent(QResizeEvent *event) override;

private:
    void placeBar(int btnId);
    void retranslate();

    QButtonGroup *m_buttonGroup = nullptr;
    NavBar *m_navBar = nullptr;
    int m_currentId = 0;
    int m_barTop = 20;
    int m_barHeight = 14;
};
