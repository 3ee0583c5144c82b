#pragma once

// The photo fly-out of the live view: a label showing the photo just taken that moves from one
// rectangle to another with a bouncing geometry animation and hides when it arrives. GUI thread.

#include <QLabel>
#include <QRect>

class QPropertyAnimation;

class ShowPhotoLabel final : public QLabel {
    Q_OBJECT

public:
    explicit ShowPhotoLabel(QWidget *parent = nullptr);

    // Stops a running fly-out, shows the label and flies it from `from` to `to`.
    void startAnimation(const QRect &from, const QRect &to);
    // Test seam: the duration of later fly-outs (1000 ms by default).
    void setAnimationDuration(int ms);

private:
    QPropertyAnimation *m_animation = nullptr;
};
