#pragma once

#include <QPushButton>

class QSvgRenderer;

// Checkable choice button drawn as a radio mark from two SVG images followed by its text.
class RadioSvgButton final : public QPushButton {
    Q_OBJECT
public:
    explicit RadioSvgButton(QWidget *parent = nullptr);

    // Side of the mark square for the current height.
    int markSide() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    static constexpr int verticalInset = 6;
    static constexpr int leftMargin = 4;
    static constexpr int markGap = 16;
    QSvgRenderer *m_uncheckedMark = nullptr;
    QSvgRenderer *m_checkedMark = nullptr;
};
