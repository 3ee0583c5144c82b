/*
 * Small labels that paint themselves instead of relying on QLabel's drawing, plus one that only
 * sizes itself to its text. Setters store the new value and, where it shows, call update; the
 * paint handlers then derive positions from the stored values, the widget size and the font
 * metrics. Most dimensions scale with the font, so a font change alters the geometry as well as
 * the text. The title strip and the SVG label call ensureWidgetResources before they load their
 * images.
 */
#include "widgets/labels.h"

#include "widgets/widgetresources.h"

#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>

BaseTitleWidget::BaseTitleWidget(QWidget *parent)
    : QWidget(parent)
{
    ensureWidgetResources();
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("BaseTitleWidget"));
    resize(400, 40);
    setWindowTitle(QString());
    m_backgroundIcon = QIcon(QStringLiteral(":/base/ic_base_title_bg.svg"));
}

void BaseTitleWidget::setTitle(const QString &title, const QIcon &icon)
{
    m_title = title;
    m_titleIcon = icon;
    resizeToFont();
    update();
}

// The bar's dimensions are recomputed only here and in setTitle; a plain setFont would leave the
// icon size and the fixed height as they were.
void BaseTitleWidget::setTitleFont(const QFont &font)
{
    setFont(font);
    resizeToFont();
}

// Leaves the icon and the dimensions alone, so a repaint is enough.
void BaseTitleWidget::setTitleText(const QString &title)
{
    m_title = title;
    update();
}

void BaseTitleWidget::resizeToFont()
{
    // A font sized in points reports pixel size -1 and counts as 20.
    m_iconSize = qMax(font().pixelSize(), 20);
    // The bar leaves 10 pixels around the icon and the widget 10 around the bar: a 30-pixel font
    // gives an icon of 30, a bar of 40 and a height of 50.
    m_barHeight = m_iconSize + 10;
    setFixedHeight(extraHeight + m_barHeight);
}

// Keeps the strip at 232 x 30 in proportion: a bar of 40 gives 309, the fraction being cut off.
int BaseTitleWidget::backgroundWidth() const
{
    return static_cast<int>(m_barHeight / 30.0 * 232);
}

void BaseTitleWidget::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QIcon::Mode mode = isEnabled() ? QIcon::Normal : QIcon::Disabled;
    const QPixmap background = m_backgroundIcon.pixmap(QSize(backgroundWidth(), m_barHeight), mode);
    painter.drawPixmap(10, (height() - m_barHeight) / 2, background);
    const QPixmap icon = m_titleIcon.pixmap(QSize(m_iconSize, m_iconSize), mode);
    painter.drawPixmap(20, (height() - icon.height()) / 2, icon);
    painter.setPen(Qt::white);
    painter.drawText(QRect(48, 0, width(), height()), Qt::AlignLeft | Qt::AlignVCenter, m_title);
}

ChartLegendLabel::ChartLegendLabel(QWidget *parent)
    : QLabel(parent)
{ }

void ChartLegendLabel::setColor(const QColor &color)
{
    m_lineColor = color;
    update();
}

void ChartLegendLabel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const int t = fontMetrics().boundingRect(text()).width();
    // The centred group is a 12-pixel line, a 14-pixel gap and the text, hence the 26. With width
    // 126 and a text of 60, x0 is 20, the line runs from 20 to 32 and the right-aligned text fills
    // 46 to 106.
    const int x0 = (width() - t - 26) / 2;
    painter.setPen(Qt::white);
    painter.drawText(QRect(x0 + 12, 0, t + 14, height()), Qt::AlignRight | Qt::AlignVCenter, text());
    painter.setPen(QPen(m_lineColor, 2));
    painter.drawLine(x0, height() / 2, x0 + 12, height() / 2);
}

DpiLabel::DpiLabel(QWidget *parent)
    : QLabel(parent)
{ }

// Sets only the minimum size, so a layout may still make the label larger.
void DpiLabel::adjustSizeToText()
{
    const QRect bounds = fontMetrics().boundingRect(text());
    setMinimumSize(bounds.width() + 3, bounds.height() + m_extraHeight);
}

SvgLabel::SvgLabel(QWidget *parent)
    : QLabel(parent)
{ }

void SvgLabel::setSvg(const QString &name, int margin)
{
    ensureWidgetResources();
    m_margin = margin;
    const QString file = name + QStringLiteral(".svg");
    // The pixmap is loaded just for its size, which gives paintEvent the proportions to keep.
    m_naturalSize = QPixmap(file).size();
    // The renderer is a child of the label and would otherwise live as long as it does, so
    // repeated calls would pile them up. On the first call the pointer is null and delete does
    // nothing.
    delete m_renderer;
    m_renderer = new QSvgRenderer(file, this);
    update();
}

void SvgLabel::paintEvent(QPaintEvent *)
{
    if (!m_renderer)
        return;
    // A 40 x 20 image in a 100 x 100 label with margin 10 becomes 90 x 45. The margin is the total
    // per direction, split between both sides by the centring.
    const QSize target = m_naturalSize.scaled(width() - m_margin, height() - m_margin, Qt::KeepAspectRatio);
    QRect area(QPoint(), target);
    area.moveCenter(rect().center());
    QPainter painter(this);
    m_renderer->render(&painter, area);
}

TempMeasureToolNameLabel::TempMeasureToolNameLabel(QWidget *parent)
    : QLabel(parent)
{ }

// The name is kept apart from QLabel's own text; paintEvent measures and draws only m_toolName.
void TempMeasureToolNameLabel::setToolName(const QString &name)
{
    m_toolName = name;
    update();
}

void TempMeasureToolNameLabel::setColor(const QColor &color)
{
    m_tagColor = color;
    update();
}

// Fractions are cut off: a font height of 20 gives 8, 7 and 6, and 30 gives 12, 10 and 9.
TempMeasureToolNameLabel::TagMetrics TempMeasureToolNameLabel::tagMetrics(int fontHeight)
{
    const float f = fontHeight / 20.0f;
    return { static_cast<int>(f * 8), static_cast<int>(f * 7), static_cast<int>(f * 6) };
}

void TempMeasureToolNameLabel::paintEvent(QPaintEvent *)
{
    const TagMetrics m = tagMetrics(fontMetrics().height());
    const int n = fontMetrics().horizontalAdvance(m_toolName);
    // The gap counts twice, once between triangle and name and once after the name. With width
    // 100, font height 20 and a name of 50, x0 is 15 and the name starts at 29.
    const int x0 = (width() - m.triangleWidth - 2 * m.gap - n) / 2;
    const int y0 = (height() - m.triangleHeight) / 2;

    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(Qt::NoPen);
    painter.setBrush(m_tagColor);
    const QPointF triangle[3] = { QPointF(x0, y0 + m.triangleHeight), QPointF(x0 + m.triangleWidth / 2, y0),
                                  QPointF(x0 + m.triangleWidth, y0 + m.triangleHeight) };
    painter.drawPolygon(triangle, 3);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(m_tagColor);
    painter.drawText(QRect(x0 + m.triangleWidth + m.gap, 0, n, height()), Qt::AlignRight | Qt::AlignVCenter,
                     m_toolName);
}
