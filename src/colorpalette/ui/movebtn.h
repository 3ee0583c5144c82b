#pragma once

#include <QPixmap>
#include <QRect>
#include <QWidget>

class QTimer;

// Round four-way pad with a centre button. A press on a direction emits sendActiveBtnId once per
// 100 ms while held and once more at release; the centre emits once, at release. Ids: 0 up, 1 left,
// 2 down, 3 right, 4 centre. A press while another is held is ignored.
class MoveBtn final : public QWidget {
    Q_OBJECT
public:
    enum ButtonId { NoButton = -1, Up = 0, Left = 1, Down = 2, Right = 3, Centre = 4 };

    explicit MoveBtn(QWidget *parent = nullptr);

    QRect padRect() const { return m_padRect; }
    QRect centerRect() const { return m_centerRect; }
    int outerRadius() const { return m_outerRadius; }
    int ringWidth() const { return m_ringWidth; }
    int activeId() const { return m_activeId; }

    // The direction of a point outside the centre, by its angle around the centre.
    int directionAt(QPoint pos) const;

signals:
    void sendActiveBtnId(int id);

protected:
    void resizeEvent(QResizeEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void paintQuarterRing(QPainter &painter, int direction) const;
    void paintArrow(QPainter &painter, int direction) const;

    QPixmap m_activePixmap;
    QPixmap m_normalPixmap;
    QRect m_padRect;
    QRect m_centerRect;
    int m_outerRadius = 0;
    int m_ringWidth = 0;
    int m_activeId = NoButton;
    QTimer *m_repeatTimer = nullptr;
};
