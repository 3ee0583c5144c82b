#pragma once

#include <QPushButton>

// Checkable button painted as a grey rounded plate, outlined orange when checked or hovered.
class RoundedCornerButton final : public QPushButton {
    Q_OBJECT
public:
    explicit RoundedCornerButton(QWidget *parent = nullptr);

    int cornerRadius() const { return m_cornerRadius; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    int m_cornerRadius = 0;
};
