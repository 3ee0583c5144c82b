#pragma once

#include <QPushButton>

// Checkable button painted as a grey rounded plate, outlined orange when checked or hovered.
class RoundedCornerButton final : public QPushButton {
    Q_OBJECT
public:
    explicit RoundedCornerButton(QWidget *parent = nullptr);

    // Always follows the current height.
    int cornerRadius() const { return static_cast<int>(0.14 * height()); }

protected:
    void paintEvent(QPaintEvent *event) override;
};
