/*
 * Paints a fixed-height drop-down button and keeps it in step with the palette list inside its
 * menu. A choice by click, wheel or setCheckedId goes to the list first, which checks the entry
 * and emits one of two signals; setCurrentCheck or setCurrentCheckNoSingal then passes the id and
 * caption to showPalette. So the list leads and the button follows, and m_currentId is assigned
 * only in showPalette. A custom entry without a name does not become current: the present palette,
 * or iron, is chosen in its place.
 */
#include "colorpalette/ui/colorpaletteshowbtn.h"

#include "colorpalette/palettestrips.h"
#include "colorpalette/ui/colorpaletteshowwidget.h"
#include "colorpalette/ui/colorpaletteuiresources.h"

#include <QEvent>
#include <QFontMetrics>
#include <QIcon>
#include <QMenu>
#include <QPainter>
#include <QSvgRenderer>
#include <QTimer>
#include <QWheelEvent>
#include <QWidgetAction>

#include <cmath>

namespace {

constexpr int kMenuHideDelayMs = 120;

// Halves go towards positive infinity: 2.5 gives 3 and -2.5 gives -2.
int roundHalfUp(double value)
{
    return int(std::floor(value + 0.5));
}

} // namespace

ColorPaletteShowBtn::ColorPaletteShowBtn(QWidget *parent)
    : QPushButton(parent)
{
    ensureColorPaletteUiResources();
    applyFontHeight();
    m_arrow = QIcon(QStringLiteral(":/base/ic_downArrow.svg")).pixmap(16, 16);
    // One renderer per built-in id, and at index 10 the icon that the custom ids share.
    for (int id = 0; id <= kLastBuiltInPaletteId + 1; ++id)
        m_icons.append(new QSvgRenderer(paletteIconPath(id), this));
    m_currentIcon = m_icons.at(PaletteIron);

    m_list = new ColorPaletteShowWidget(this);
    m_list->setFixedSize(m_list->preferredSize());

    auto *menu = new QMenu(this);
    menu->setWindowFlags(menu->windowFlags() | Qt::FramelessWindowHint | Qt::NoDropShadowWindowHint);
    menu->setAttribute(Qt::WA_TranslucentBackground);
    menu->setStyleSheet(QStringLiteral("border:none;"));
    menu->setObjectName(m_list->objectName() + QStringLiteral("menu"));
    auto *action = new QWidgetAction(menu);
    action->setDefaultWidget(m_list);
    menu->addAction(action);
    setMenu(menu);

    setStyleSheet(QStringLiteral("background-color:rgb(37, 40, 43);color:white;"));
    connect(m_list, &ColorPaletteShowWidget::colorbtnCheckChanged, this, &ColorPaletteShowBtn::setCurrentCheck);
    connect(m_list, &ColorPaletteShowWidget::colorbtnCheckChangedNoSignal, this,
            &ColorPaletteShowBtn::setCurrentCheckNoSingal);
    connect(m_list, &ColorPaletteShowWidget::requsetEditCustomColorPalette, this,
            &ColorPaletteShowBtn::requsetEditCustomColorPalette);
    // Goes last: the signal it raises runs setCurrentCheckNoSingal, which needs the menu and the
    // connections above to give the button its first caption.
    m_list->checkButtonNoSignal(PaletteIron);
}

void ColorPaletteShowBtn::setCheckedId(int id)
{
    m_list->checkButtonNoSignal(id);
}

// Only the list entry changes; the button's own caption stays until the palette is chosen again.
void ColorPaletteShowBtn::setCustomColorName(int id, const QString &name)
{
    if (id > kLastBuiltInPaletteId)
        m_list->setCustomName(id, name);
}

void ColorPaletteShowBtn::setCustomColorPalette(int id, const ColorPaletteUnit &palette)
{
    m_customPalettes.insert(id, palette);
}

ColorPaletteUnit ColorPaletteShowBtn::customColorPalette(int id) const
{
    return m_customPalettes.value(id);
}

void ColorPaletteShowBtn::clearCustomColorPalettes()
{
    m_customPalettes.clear();
    m_list->clearCustomNames();
}

// Fonts come before measurements: applyFontHeight reads font(), and preferredSize uses the row
// height that setListFont updates.
void ColorPaletteShowBtn::setBtnFont(const QFont &font)
{
    setFont(font);
    applyFontHeight();
    m_list->setListFont(font);
    m_list->setFixedSize(m_list->preferredSize());
}

QSize ColorPaletteShowBtn::popupSize() const
{
    return { m_list->width(), m_list->rowHeight() };
}

// For an undefined entry, checkButton re-enters this slot before the edit request goes out. With
// palette 3 current and undefined 11 clicked, colorPaletteIdChanged(3) is emitted first, then
// requsetEditCustomColorPalette for 11 with an empty name.
void ColorPaletteShowBtn::setCurrentCheck(const QString &text, const QPixmap &, int colorPaletteId)
{
    QTimer::singleShot(kMenuHideDelayMs, menu(), &QMenu::hide);
    if (m_list->isUndefinedCustomPalette(colorPaletteId)) {
        m_list->checkButton(reannouncedId());
        emit requsetEditCustomColorPalette(colorPaletteId, QString());
        return;
    }
    showPalette(text, colorPaletteId);
    emit colorPaletteIdChanged(colorPaletteId);
}

void ColorPaletteShowBtn::setCurrentCheckNoSingal(const QString &text, const QPixmap &, int colorPaletteId)
{
    menu()->hide();
    if (m_list->isUndefinedCustomPalette(colorPaletteId)) {
        m_list->checkButton(reannouncedId());
        return;
    }
    showPalette(text, colorPaletteId);
}

void ColorPaletteShowBtn::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(71, 72, 74));
    painter.drawRoundedRect(rect().adjusted(1, 1, -1, -1), 4, 4, Qt::RelativeSize);

    const int w = width();
    const int h = height();
    // The caption starts at x = height, leaving a square for the icon, and is cut in the middle to
    // end before the arrow.
    const QString caption = fontMetrics().elidedText(text(), Qt::ElideMiddle, w - h - m_arrow.width());
    painter.setPen(Qt::white);
    painter.drawText(QRect(h, 0, w, h), Qt::AlignLeft | Qt::AlignVCenter, caption);
    if (m_currentIcon)
        m_currentIcon->render(&painter, QRectF(7, 7, h - 14, h - 14));
    painter.drawPixmap(w - m_arrow.width() - 2, (h - m_arrow.height()) / 2, m_arrow);
}

// Only the sign of the steps counts, so one event moves to the next defined palette at most. A
// delta of 120 becomes 15, then 1 step; stride 12 modulo 13 goes back one id, from 3 to 2 or from
// 0 to 12. The loop ends because built-in ids never count as undefined. The order is by id, not by
// list row.
void ColorPaletteShowBtn::wheelEvent(QWheelEvent *event)
{
    event->accept();
    const int steps = roundHalfUp(roundHalfUp(event->angleDelta().y() / 8.0) / 15.0);
    if (steps == 0)
        return;
    const int stride = steps > 0 ? kPaletteIdCount - 1 : 1;
    int id = m_currentId;
    do {
        id = (id + stride) % kPaletteIdCount;
    } while (m_list->isUndefinedCustomPalette(id));
    m_list->checkButton(id);
}

void ColorPaletteShowBtn::changeEvent(QEvent *event)
{
    QPushButton::changeEvent(event);
    // A custom palette's caption is the user's own text, so it is left alone.
    if (event->type() == QEvent::LanguageChange && m_currentId >= 0 && m_currentId <= kLastBuiltInPaletteId)
        setText(builtInPaletteCaption(m_currentId));
}

// A font height of 20 gives 30 pixels, and 30 gives 38, the same as the list's rows.
void ColorPaletteShowBtn::applyFontHeight()
{
    m_scale = double(float(QFontMetrics(font()).height()) / 20.0f);
    setFixedHeight(int(m_scale * 16 + 14));
}

void ColorPaletteShowBtn::showPalette(const QString &text, int id)
{
    m_currentId = id;
    m_currentIcon = m_icons.at(id <= kLastBuiltInPaletteId ? id : kLastBuiltInPaletteId + 1);
    setText(text);
}

// The palette to announce again when an undefined custom entry was chosen: the current one, unless
// it is itself a custom palette that lost its name, which would choose itself again without end.
int ColorPaletteShowBtn::reannouncedId() const
{
    return m_list->isUndefinedCustomPalette(m_currentId) ? int(PaletteIron) : m_currentId;
}
