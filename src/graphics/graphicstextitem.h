#pragma once

#include <QColor>
#include <QGraphicsObject>
#include <QRectF>
#include <QString>

// Text items of the image view: the hover readout (this class), the value texts of the global markers, the
// frame-time text and the tool name tags. The text keeps its size on screen at every zoom: it is drawn in
// device coordinates with a font of 14 pixels × the zoom factor. The item stays at scene position (0, 0) and
// holds its box in scene coordinates; it is neither selectable nor takes mouse input. GUI thread.
class GraphicsTextItem : public QGraphicsObject {
    Q_OBJECT
public:
    explicit GraphicsTextItem(QGraphicsItem *parent = nullptr);
    explicit GraphicsTextItem(const QString &text, QGraphicsItem *parent = nullptr);

    QRectF boundingRect() const override;
    // The box plus 2 units around it.
    QPainterPath shape() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;

    QRectF rect() const { return m_rect; }
    void setRect(const QRectF &rect);
    QString text() const { return m_text; }
    void setText(const QString &text);
    QColor textColor() const { return m_textColor; }
    void setTextColor(const QColor &color);
    // Only exactly Qt::AlignHCenter | Qt::AlignVCenter centres the outlined text; any other value draws it
    // from the left edge of the box, hanging from its top.
    Qt::Alignment alignment() const { return m_alignment; }
    void setAlignment(Qt::Alignment alignment);

protected:
    // Called in device coordinates with the font already scaled; rect is the box narrowed by 4 × zoom on the
    // left and on the right.
    virtual void paintText(QPainter *painter, const QRectF &rect, const QString &text);
    // Called in scene coordinates with the item's box, before the text.
    virtual void paintBox(QPainter *painter, const QRectF &rect);

    enum class TextPlacement { Centred, FromLeft };
    // The text as a path, outlined 1 unit wide in the dark underlay colour and filled with colour; the
    // baseline hangs from the top of rect.
    static void paintOutlinedText(QPainter *painter, const QRectF &rect, const QString &text, TextPlacement placement,
                                  const QColor &colour);
    // The box as a rounded rectangle of radius 4 without a pen.
    static void paintRoundedBox(QPainter *painter, const QRectF &rect, const QColor &colour);

private:
    QRectF m_rect;
    QString m_text;
    QColor m_textColor = Qt::white;
    Qt::Alignment m_alignment = Qt::AlignHCenter | Qt::AlignVCenter;
};

// Value text of a global marker: outlined, always centred and white, no box.
class GraphicsMarkTextItem final : public GraphicsTextItem {
    Q_OBJECT
public:
    explicit GraphicsMarkTextItem(const QString &text, QGraphicsItem *parent = nullptr);

protected:
    void paintText(QPainter *painter, const QRectF &rect, const QString &text) override;
    void paintBox(QPainter *painter, const QRectF &rect) override;
};

// Plain white text without outline or box (the frame-time text).
class GraphicsSimpleTextItem final : public GraphicsTextItem {
    Q_OBJECT
public:
    explicit GraphicsSimpleTextItem(QGraphicsItem *parent = nullptr);

protected:
    void paintText(QPainter *painter, const QRectF &rect, const QString &text) override;
    void paintBox(QPainter *painter, const QRectF &rect) override;
};

// Name tag of a tool ("P1", "R2"): outlined text on an opaque grey rounded box.
class GraphicsToolNameItem final : public GraphicsTextItem {
    Q_OBJECT
public:
    explicit GraphicsToolNameItem(QGraphicsItem *parent = nullptr);

protected:
    void paintBox(QPainter *painter, const QRectF &rect) override;
};
