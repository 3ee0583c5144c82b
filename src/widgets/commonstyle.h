#pragma once

#include <QColor>
#include <QProxyStyle>

class QStyleOptionSlider;

// The program's widget style over Fusion: flat scroll bars 8 pixels wide in a base colour, with a grey
// pill outline as handle and no arrow buttons. Everything else is Fusion's.
class CommonStyle final : public QProxyStyle {
    Q_OBJECT
public:
    explicit CommonStyle(const QColor &baseColor);

    void drawComplexControl(ComplexControl control, const QStyleOptionComplex *option, QPainter *painter,
                            const QWidget *widget = nullptr) const override;
    int pixelMetric(PixelMetric metric, const QStyleOption *option = nullptr,
                    const QWidget *widget = nullptr) const override;

    QColor baseColor() const { return m_baseColor; }

    static constexpr int scrollBarExtent = 8;

private:
    void drawScrollBar(const QStyleOptionSlider &option, QPainter *painter, const QWidget *widget) const;

    QColor m_baseColor;
};

// The outline of a scroll-bar handle inside its sub-control rectangle, and its corner radius.
struct ScrollHandleShape {
    QRect rect;
    int radius = 0;
};
ScrollHandleShape scrollHandleShape(const QRect &sliderRect, Qt::Orientation orientation);

// Shared style sheets of the album's check buttons: the indented variant keeps its text in place
// when the 2-pixel border shows (50 px padding without, 48 px with).
extern const QString checkButtonStyleSheet;
extern const QString indentedCheckButtonStyleSheet;
// Duration printed on video thumbnails.
extern const QString durationTimeFormat;
