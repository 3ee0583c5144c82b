#pragma once

#include <QFont>
#include <QGraphicsObject>
#include <QRectF>
#include <QStaticText>
#include <QString>

// Temperature text beside a tool, white with a dark outline, hanging from the top of its box; it keeps its
// size on screen at every zoom (14 pixels × the zoom factor). Side 1 right-aligns the text, every other side
// left-aligns it. Stays at scene position (0, 0); neither selectable nor takes mouse input. GUI thread.
class GraphicsTempLabelItem final : public QGraphicsObject {
    Q_OBJECT
public:
    explicit GraphicsTempLabelItem(QGraphicsItem *parent = nullptr);

    QRectF boundingRect() const override;
    QPainterPath shape() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;

    QRectF rect() const { return m_rect; }
    // A box under 20 high is logged as too small and kept all the same.
    void setRect(const QRectF &rect);
    QString text() const { return m_text; }
    void setText(const QString &text);
    int alignSide() const { return m_alignSide; }
    bool alignFlag() const { return m_alignFlag; }
    // The flag is kept beside the side for the view; painting reads only the side.
    void setAlignSide(int side, bool flag);

private:
    QRectF m_rect;
    QString m_text;
    // The text laid out once for the font it was last painted with; the outline draws it five times.
    QStaticText m_layout;
    QFont m_layoutFont;
    int m_alignSide = 0;
    bool m_alignFlag = false;
};
