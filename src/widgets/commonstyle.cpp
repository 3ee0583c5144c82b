/*
 * Holds shared style strings and a proxy style over Fusion that paints scroll bars itself and
 * leaves other complex controls to the base. A scroll bar is drawn as a flat field in the base
 * colour with a rounded outline for the handle. Its parts are painted in a fixed order, each from
 * a fresh copy of the bar's state and rectangle.
 */
#include "widgets/commonstyle.h"

#include <QPainter>
#include <QStyleFactory>
#include <QStyleOptionSlider>

const QString checkButtonStyleSheet
    = QStringLiteral("QPushButton{\tcolor: white;\tborder: 0px;\ttext-align: left;}"
                     "QPushButton::checked{border:2px solid rgb(255, 107, 0);background-color: rgba(255, 107, 0, 20%);}"
                     "QPushButton:hover{border:2px solid rgba(255, 107, 0, 50%);}");
// The padding drops from 50 to 48 pixels where the 2 pixel border appears, so the text stays in
// place.
const QString indentedCheckButtonStyleSheet
    = QStringLiteral("QPushButton{\tcolor: white;\tborder: 0px;\ttext-align: left;   padding-left: 50px;}"
                     "QPushButton:hover{border:2px solid rgba(255, 107, 0, 50%);padding-left: 48px;}"
                     "QPushButton::checked{border:2px solid rgb(255, 107, 0);background-color: rgba(255, 107, 0, 20%);"
                     "padding-left: 48px;}");
const QString durationTimeFormat = QStringLiteral("hh:mm:ss");

// Half the thickness as radius makes the ends of a longer handle round. A vertical slider 10 wide
// becomes 8 wide with radius 4; a horizontal one 10 high keeps its height and gets radius 5. The
// inset is on the left and right in both orientations.
ScrollHandleShape scrollHandleShape(const QRect &sliderRect, Qt::Orientation orientation)
{
    const QRect shrunk = sliderRect.adjusted(1, 0, -1, 0);
    const int radius = orientation == Qt::Vertical ? shrunk.width() / 2 : shrunk.height() / 2;
    return { shrunk, radius };
}

// QProxyStyle takes ownership of the created Fusion style.
CommonStyle::CommonStyle(const QColor &baseColor)
    : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion")))
    , m_baseColor(baseColor)
{ }

void CommonStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex *option, QPainter *painter,
                                     const QWidget *widget) const
{
    if (control != CC_ScrollBar) {
        QProxyStyle::drawComplexControl(control, option, painter, widget);
        return;
    }
    // The cast yields null for an option of another type, and then nothing is drawn.
    if (const auto *slider = qstyleoption_cast<const QStyleOptionSlider *>(option))
        drawScrollBar(*slider, painter, widget);
}

int CommonStyle::pixelMetric(PixelMetric metric, const QStyleOption *option, const QWidget *widget) const
{
    // Sets the thickness of the bar: the width of a vertical one and the height of a horizontal
    // one.
    if (metric == PM_ScrollBarExtent)
        return scrollBarExtent;
    return QProxyStyle::pixelMetric(metric, option, widget);
}

void CommonStyle::drawScrollBar(const QStyleOptionSlider &option, QPainter *painter, const QWidget *widget) const
{
    // The option is const, so a copy carries the state and rectangle of the part being drawn.
    QStyleOptionSlider part = option;
    const QStyle::State savedState = option.state;
    const QRect savedRect = option.rect;

    painter->setPen(Qt::NoPen);
    painter->setBrush(m_baseColor);
    painter->drawRect(option.rect);

    // The slider comes last because the page areas are filled with the base colour and must not
    // cover its outline.
    static constexpr SubControl order[]
        = { SC_ScrollBarSubLine, SC_ScrollBarAddLine, SC_ScrollBarSubPage, SC_ScrollBarAddPage,
            SC_ScrollBarFirst,   SC_ScrollBarLast,    SC_ScrollBarSlider };
    for (const SubControl sub : order) {
        if (!(option.subControls & sub))
            continue;
        // The previous round may have cleared state flags and has replaced the rectangle.
        // subControlRect works from the rectangle of the whole bar, so both are restored first.
        part.state = savedState;
        part.rect = savedRect;
        part.rect = proxy()->subControlRect(CC_ScrollBar, &part, sub, widget);
        if (!part.rect.isValid())
            continue;
        // Pressed and hover flags describe the bar as a whole. Only the active part keeps them, so
        // that hovering over one part does not highlight the others.
        if (!(option.activeSubControls & sub))
            part.state &= ~(State_Sunken | State_MouseOver);
        switch (sub) {
        case SC_ScrollBarSubLine:
        case SC_ScrollBarAddLine:
            painter->setPen(Qt::NoPen);
            painter->setBrush(m_baseColor);
            painter->drawRect(part.rect);
            break;
        case SC_ScrollBarSubPage:
        case SC_ScrollBarAddPage:
            // The fill below goes over this drawing, so with an opaque base colour nothing of it
            // stays visible.
            proxy()->drawControl(sub == SC_ScrollBarSubPage ? CE_ScrollBarSubPage : CE_ScrollBarAddPage, &part, painter,
                                 widget);
            painter->save();
            painter->setRenderHint(QPainter::Antialiasing);
            painter->setPen(Qt::NoPen);
            painter->setBrush(m_baseColor);
            painter->drawRect(part.rect);
            painter->restore();
            break;
        case SC_ScrollBarFirst:
        case SC_ScrollBarLast:
            proxy()->drawControl(sub == SC_ScrollBarFirst ? CE_ScrollBarFirst : CE_ScrollBarLast, &part, painter,
                                 widget);
            break;
        // Only the slider gets here, as the other entries of the order have their own cases.
        default: {
            const ScrollHandleShape shape = scrollHandleShape(part.rect, option.orientation);
            // Saving and restoring keeps the antialiasing, pen and background mode from leaking
            // into what is painted later.
            painter->save();
            painter->setRenderHint(QPainter::Antialiasing);
            painter->setPen(QPen(QColor(92, 92, 92), 1));
            // Without a brush only the outline is drawn, and the base colour shows through the
            // handle.
            painter->setBrush(Qt::NoBrush);
            painter->setBackgroundMode(Qt::OpaqueMode);
            painter->drawRoundedRect(shape.rect, shape.radius, shape.radius, Qt::AbsoluteSize);
            painter->restore();
            break;
        }
        }
    }
}
