/*
 * Paints buttons from SVG files, in a square derived from the widget's size. setIconName() loads
 * the icons and paintEvent() picks one by state: a disabled button shows just its normal icon,
 * while an enabled one lets the style draw an empty button first and puts the icon on top. Both
 * classes share the loading, the null check and the tinting.
 */
#include "widgets/svgbuttons.h"

#include "widgets/widgetresources.h"

#include <QFile>
#include <QPainter>
#include <QStyleOptionButton>
#include <QStyleOptionToolButton>
#include <QStylePainter>

namespace {

const QColor accentColor(255, 107, 0);
const QColor disabledColor(153, 153, 153);

// Loads name + ".svg" and, when present, name + "_check.svg"; a missing checked icon leaves the old one.
void loadIcons(const QString &name, QIcon &normal, QIcon &checked)
{
    ensureWidgetResources();
    normal = QIcon(name + QStringLiteral(".svg"));
    const QString checkedName = name + QStringLiteral("_check.svg");
    // Tested because a QIcon made from a missing path need not be null, and SvgPushButton relies
    // on isNull() to fall back to the tinted icon.
    if (QFile::exists(checkedName))
        checked = QIcon(checkedName);
}

void drawPixmap(QPainter &painter, const QRect &square, const QPixmap &pixmap)
{
    if (!pixmap.isNull())
        painter.drawPixmap(square, pixmap);
}

} // namespace

// Source-in takes the colour from the fill and the alpha from the pixmap, so soft edges stay soft.
// The pixmap comes by value, which leaves the caller's own unchanged.
QPixmap tintedPixmap(QPixmap pixmap, const QColor &color)
{
    if (pixmap.isNull())
        return pixmap;
    QPainter painter(&pixmap);
    painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
    painter.fillRect(pixmap.rect(), color);
    return pixmap;
}

SvgPushButton::SvgPushButton(QWidget *parent)
    : QPushButton(parent)
{ }

void SvgPushButton::setIconName(const QString &name, int margin, int)
{
    m_margin = margin;
    loadIcons(name, m_normalIcon, m_checkedIcon);
    update();
}

void SvgPushButton::setIconAlignment(Qt::Alignment alignment)
{
    m_alignment = alignment;
    update();
}

void SvgPushButton::setSvgIconSize(int size)
{
    m_iconSize = size;
    update();
}

void SvgPushButton::paintEvent(QPaintEvent *)
{
    // The margin counts both sides together, and size -1 means derive it. A 40 by 30 button with
    // margin 4 gets a 26 pixel square at x 7 centred, 12 right-aligned or 2 left-aligned.
    const int a = m_iconSize != -1 ? m_iconSize : qMin(width(), height()) - m_margin;
    int x = (width() - a) / 2;
    // The flags are compared as a whole, so AlignRight combined with a vertical flag counts as
    // centred.
    if (m_alignment == Qt::AlignRight)
        x = width() - m_margin / 2 - a;
    else if (m_alignment == Qt::AlignLeft)
        x = m_margin / 2;
    const QRect square(x, (height() - a) / 2, a, a);
    const QSize size(a, a);

    QStylePainter painter(this);
    if (!isEnabled()) {
        drawPixmap(painter, square, tintedPixmap(m_normalIcon.pixmap(size), disabledColor));
        return;
    }
    QStyleOptionButton option;
    initStyleOption(&option);
    // Emptied so that the style draws only the bare button; its own text and icon would lie under
    // the SVG.
    option.text.clear();
    option.icon = QIcon();
    painter.drawControl(QStyle::CE_PushButton, option);
    if (!isChecked())
        drawPixmap(painter, square, m_normalIcon.pixmap(size));
    else if (!m_checkedIcon.isNull())
        drawPixmap(painter, square, m_checkedIcon.pixmap(size));
    else
        drawPixmap(painter, square, tintedPixmap(m_normalIcon.pixmap(size), accentColor));
}

SvgToolButton::SvgToolButton(QWidget *parent)
    : QToolButton(parent)
{ }

void SvgToolButton::setIconName(const QString &name, int margin, int style)
{
    m_margin = margin;
    m_keepColorsWhenDisabled = style == 3;
    loadIcons(name, m_normalIcon, m_checkedIcon);
    update();
}

void SvgToolButton::paintEvent(QPaintEvent *)
{
    const int a = qMin(width(), height()) - m_margin;
    const QRect square((width() - a) / 2, (height() - a) / 2, a, a);
    const QSize size(a, a);

    QStylePainter painter(this);
    if (!isEnabled()) {
        const QPixmap normal = m_normalIcon.pixmap(size);
        drawPixmap(painter, square, m_keepColorsWhenDisabled ? normal : tintedPixmap(normal, disabledColor));
        return;
    }
    QStyleOptionToolButton option;
    initStyleOption(&option);
    option.text.clear();
    option.icon = QIcon();
    // Has to precede the icon, which the button's background would otherwise cover.
    painter.drawComplexControl(QStyle::CC_ToolButton, option);
    drawPixmap(painter, square, (isChecked() ? m_checkedIcon : m_normalIcon).pixmap(size));
}
