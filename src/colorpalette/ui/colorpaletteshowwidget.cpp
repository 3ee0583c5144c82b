/*
 * Builds the list of checkable palette entries and turns a choice into a signal carrying caption,
 * picture and id. Entries are stored by palette id but placed by hand in the order of
 * paletteListOrder, so row and id can differ. An exclusive button group keeps one entry checked;
 * clicks arrive through the group, while checkButton and checkButtonNoSignal check an entry and
 * emit by themselves. The font height drives the row height, which sizes the entries and their
 * edit buttons. Whether a custom palette is defined rests on its stored name, not on its visible
 * caption.
 */
#include "colorpalette/ui/colorpaletteshowwidget.h"

#include "colorpalette/palettestrips.h"
#include "colorpalette/ui/colorpaletteuiresources.h"
#include "widgets/svgbuttons.h"

#include <QButtonGroup>
#include <QCoreApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <QSvgRenderer>
#include <QVBoxLayout>

namespace {

// Translation context for the free functions here; it must equal the context in the
// QT_TRANSLATE_NOOP marks, or the lookup finds nothing and returns the source text.
const char *const kListContext = "ColorPaletteShowWidget";

// The caption is kept as untranslated source text and looked up at each use, so a language change
// needs no rebuilt table.
struct BuiltInPalette {
    const char *caption;
    const char *icon;
};

// Indexed by palette id 0 to 9.
const BuiltInPalette kBuiltInPalettes[] = {
    { QT_TRANSLATE_NOOP("ColorPaletteShowWidget", "白热"), ":/analysis/colorpalette/ic_whitehot.svg" },
    { QT_TRANSLATE_NOOP("ColorPaletteShowWidget", "黑热"), ":/analysis/colorpalette/ic_blackhot.svg" },
    { QT_TRANSLATE_NOOP("ColorPaletteShowWidget", "红热"), ":/analysis/colorpalette/ic_redhot.svg" },
    { QT_TRANSLATE_NOOP("ColorPaletteShowWidget", "铁红"), ":/analysis/colorpalette/ic_iron.svg" },
    { QT_TRANSLATE_NOOP("ColorPaletteShowWidget", "彩虹"), ":/analysis/colorpalette/ic_rainbow.svg" },
    { QT_TRANSLATE_NOOP("ColorPaletteShowWidget", "高彩虹"), ":/analysis/colorpalette/ic_rainbow_hc.svg" },
    { QT_TRANSLATE_NOOP("ColorPaletteShowWidget", "熔岩"), ":/analysis/colorpalette/ic_lava.svg" },
    { QT_TRANSLATE_NOOP("ColorPaletteShowWidget", "高温报警"), ":/analysis/colorpalette/ic_high_temp_alert.svg" },
    { QT_TRANSLATE_NOOP("ColorPaletteShowWidget", "低温报警"), ":/analysis/colorpalette/ic_low_temp_alert.svg" },
    { QT_TRANSLATE_NOOP("ColorPaletteShowWidget", "区间报警"), ":/analysis/colorpalette/ic_sect_temp_alert.svg" },
};

const char *const kCustomIcon = ":/analysis/colorpalette/ic_tricolor_circle.svg";
const char *const kEditIconName = ":/base/ic_tricolor_circle";
const char *const kEditPicture = ":/base/ic_tricolor_circle.svg";
// Its translation sets the list's width in preferredSize; any longer caption, such as a custom
// name, is elided when painted.
const char *const kWidestCaption = QT_TRANSLATE_NOOP("ColorPaletteShowWidget", "高彩虹");

bool isCustomId(int id)
{
    return id > kLastBuiltInPaletteId;
}

// A font height of 20 counts as scale 1 and gives 30. applyScale and the chooser button use the
// same formula, so a change here has to be made there too, or the rows and the button no longer
// match.
int rowHeightForFont(const QFont &font)
{
    const float scale = float(QFontMetrics(font).height()) / 20.0f;
    return int(scale * 16 + 14);
}

QPixmap renderedPicture(const QString &resource, QSize size)
{
    QPixmap pixmap(size);
    // A new QPixmap has undefined content, so it is cleared before the SVG is drawn over it.
    pixmap.fill(Qt::transparent);
    QSvgRenderer renderer(resource);
    QPainter painter(&pixmap);
    renderer.render(&painter);
    return pixmap;
}

} // namespace

QString builtInPaletteCaption(int paletteId)
{
    if (paletteId < 0 || paletteId > kLastBuiltInPaletteId)
        return {};
    return QCoreApplication::translate(kListContext, kBuiltInPalettes[paletteId].caption);
}

QString paletteIconPath(int paletteId)
{
    if (paletteId < 0 || paletteId > kLastBuiltInPaletteId)
        return QLatin1String(kCustomIcon);
    return QLatin1String(kBuiltInPalettes[paletteId].icon);
}

// Must hold each id from 0 to 12 exactly once: the constructor creates the entries from it, and a
// missing id would leave a null pointer that the loops over m_entries dereference.
QVector<int> paletteListOrder()
{
    return { PaletteWhiteHot,
             PaletteBlackHot,
             PaletteRedHot,
             PaletteIron,
             PaletteHighContrastRainbow,
             PaletteRainbow,
             PaletteLava,
             PaletteHighAlarm,
             PaletteLowAlarm,
             PaletteIntervalAlarm,
             PaletteFirstCustom,
             PaletteFirstCustom + 1,
             PaletteFirstCustom + 2 };
}

// Built-in ids return early and keep m_editBtn null, which is why the other methods test it.
ColorpaletteBtn::ColorpaletteBtn(int id, int size, QWidget *parent)
    : QPushButton(parent)
    , m_id(id)
{
    ensureColorPaletteUiResources();
    if (!isCustomId(id))
        return;
    m_editBtn = new SvgPushButton(this);
    m_editBtn->setStyleSheet(
        QStringLiteral("QPushButton{border:none;color:rgb(255, 255, 255);background:rgb(37, 40, 43);}"));
    m_editBtn->setIconName(QLatin1String(kEditIconName), 10);
    // Two pixels are left free on every side: a row height of 30 gives a 26 pixel square.
    m_editBtn->setGeometry(2, 2, size - 4, size - 4);
    retranslate();
    // The name is read when the button is clicked, so a later setCustomName is taken into account.
    connect(m_editBtn, &QPushButton::clicked, this, [this] { emit requsetEditCustomColorPalette(m_id, m_customName); });
}

// The empty name itself is stored and only the caption gets the placeholder, so customName() still
// tells an undefined entry from a named one.
void ColorpaletteBtn::setCustomName(const QString &name)
{
    m_customName = name;
    setText(name.isEmpty() ? tr("未定义") : name);
}

void ColorpaletteBtn::setIconPath(const QString &resource)
{
    // The renderer is created on first use and then reloaded; custom entries in the list never get
    // one.
    if (!m_icon)
        m_icon = new QSvgRenderer(this);
    m_icon->load(resource);
    update();
}

void ColorpaletteBtn::setButtonSize(int side)
{
    if (!m_editBtn)
        return;
    m_editBtn->setGeometry(2, 2, side - 4, side - 4);
    retranslate();
}

// The style draws only the frame with its hover and checked border, because text and icon are
// removed from the option. Both are then painted at fixed places, with the caption starting at x =
// height. Custom entries leave that square free for their edit button.
void ColorpaletteBtn::paintEvent(QPaintEvent *)
{
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    option.text.clear();
    option.icon = QIcon();
    painter.drawControl(QStyle::CE_PushButton, option);

    const int h = height();
    if (m_icon)
        m_icon->render(&painter, QRectF(7, 7, h - 14, h - 14));
    const QString caption = fontMetrics().elidedText(text(), Qt::ElideMiddle, width() - h);
    painter.setPen(Qt::white);
    painter.drawText(QRect(h, 0, width() - h, h), Qt::AlignLeft | Qt::AlignVCenter, caption);
}

// Emits for any id; the list connects this signal for custom entries only. The base class is not
// called, so the second press does not press the button again.
void ColorpaletteBtn::mouseDoubleClickEvent(QMouseEvent *event)
{
    event->accept();
    emit requsetEditCustomColorPalette(m_id, m_customName);
}

void ColorpaletteBtn::changeEvent(QEvent *event)
{
    QPushButton::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        retranslate();
}

void ColorpaletteBtn::retranslate()
{
    if (m_editBtn)
        m_editBtn->setToolTip(tr("单击编辑色板"));
}

// The frame of the list: a layout holding one plain widget, which is the parent of the entries.
// The entries are not in a layout.
struct ColorPaletteShowWidget::Form {
    QVBoxLayout *verticalLayout = nullptr;
    QWidget *widget = nullptr;

    void setupUi(QWidget *list)
    {
        if (list->objectName().isEmpty())
            list->setObjectName(QStringLiteral("ColorPaletteShowWidget"));
        // The width becomes m_baseWidth, the width at scale 1.
        list->setFixedSize(120, 392);
        list->setWindowTitle(QString());
        verticalLayout = new QVBoxLayout(list);
        verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
        verticalLayout->setSpacing(0);
        verticalLayout->setContentsMargins(0, 0, 0, 0);
        widget = new QWidget(list);
        widget->setObjectName(QStringLiteral("widget"));
        // The leading dot limits the rule to plain QWidget objects, so it does not reach the
        // entries.
        widget->setStyleSheet(QStringLiteral(".QWidget{\nbackground-color: rgb(37, 40, 43);\n}"));
        verticalLayout->addWidget(widget);
    }
};

ColorPaletteShowWidget::ColorPaletteShowWidget(QWidget *parent)
    : QWidget(parent)
    , m_form(std::make_unique<Form>())
    , m_builtInStyle(QStringLiteral("QPushButton{border:none;}QPushButton:hover{padding-left:6px;border:1px solid "
                                    "rgb(255, 107, 0);}QPushButton::checked{padding-left:6px;border:1px solid "
                                    "rgb(255, 107, 0);}"))
    , m_customStyle(QStringLiteral("QPushButton{border:none;}QPushButton:hover{border:1px solid rgb(255, 107, "
                                   "0);}QPushButton::checked{border:1px solid rgb(255, 107, 0);}"))
    , m_group(new QButtonGroup(this))
{
    ensureColorPaletteUiResources();
    m_form->setupUi(this);
    m_baseWidth = width();
    m_group->setExclusive(true);
    // Sized before the loop because the entries are created in list order but stored by id.
    m_entries.resize(kPaletteIdCount);
    m_rowHeight = rowHeightForFont(font());
    for (int id : paletteListOrder()) {
        auto *entry = new ColorpaletteBtn(id, m_rowHeight, m_form->widget);
        entry->setCheckable(true);
        if (isCustomId(id)) {
            entry->setStyleSheet(m_customStyle);
            entry->setCustomName(QString());
            connect(entry, &ColorpaletteBtn::requsetEditCustomColorPalette, this,
                    &ColorPaletteShowWidget::requsetEditCustomColorPalette);
        } else {
            entry->setStyleSheet(m_builtInStyle);
            entry->setIconPath(paletteIconPath(id));
        }
        m_entries[id] = entry;
        m_group->addButton(entry, id);
    }
    // Needs every entry to exist, as does applyScale below.
    retranslate();
    applyScale(font());
    connect(m_group, &QButtonGroup::idClicked, this, &ColorPaletteShowWidget::delButtonClicked);
}

ColorPaletteShowWidget::~ColorPaletteShowWidget() = default;

// Emits even when the entry is already checked, which the chooser button relies on to announce its
// current palette again. The signal is sent by hand because the group's idClicked follows user
// clicks, not setChecked. Ids without an entry do nothing.
void ColorPaletteShowWidget::checkButton(int id)
{
    if (ColorpaletteBtn *button = entry(id)) {
        button->setChecked(true);
        emit colorbtnCheckChanged(button->text(), choicePicture(id), id);
    }
}

void ColorPaletteShowWidget::checkButtonNoSignal(int id)
{
    if (ColorpaletteBtn *button = entry(id)) {
        button->setChecked(true);
        emit colorbtnCheckChangedNoSignal(button->text(), choicePicture(id), id);
    }
}

// False for built-in and unknown ids, which lets the wheel loop of the chooser button come to an
// end.
bool ColorPaletteShowWidget::isUndefinedCustomPalette(int id) const
{
    const ColorpaletteBtn *button = entry(id);
    return button && isCustomId(id) && button->customName().isEmpty();
}

void ColorPaletteShowWidget::setCustomName(int id, const QString &name)
{
    if (ColorpaletteBtn *button = entry(id); button && isCustomId(id))
        button->setCustomName(name);
}

void ColorPaletteShowWidget::clearCustomNames()
{
    for (int id = PaletteFirstCustom; id < kPaletteIdCount; ++id)
        m_entries.at(id)->setCustomName(QString());
}

// With a row height of 30 and a caption 45 pixels wide this gives 105 by 391. The extra pixel in
// the height matches the offset of the first row in layoutRows.
QSize ColorPaletteShowWidget::preferredSize() const
{
    const int captionWidth
        = QFontMetrics(font()).horizontalAdvance(QCoreApplication::translate(kListContext, kWidestCaption));
    return { m_rowHeight + captionWidth + 30, kPaletteIdCount * m_rowHeight + 1 };
}

void ColorPaletteShowWidget::setListFont(const QFont &font)
{
    setFont(font);
    for (ColorpaletteBtn *button : qAsConst(m_entries))
        button->setFont(font);
    applyScale(font);
}

ColorpaletteBtn *ColorPaletteShowWidget::entry(int id) const
{
    return id >= 0 && id < m_entries.size() ? m_entries.at(id) : nullptr;
}

// The click has already checked the entry through the group, so only the announcement is left.
void ColorPaletteShowWidget::delButtonClicked(int btnId)
{
    if (ColorpaletteBtn *button = entry(btnId))
        emit colorbtnCheckChanged(button->text(), choicePicture(btnId), btnId);
}

// Only the size follows the list here; the row positions come from layoutRows.
void ColorPaletteShowWidget::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    for (ColorpaletteBtn *button : qAsConst(m_entries))
        button->resize(width(), m_rowHeight);
}

void ColorPaletteShowWidget::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        retranslate();
}

// A font height of 30 gives scale 1.5, rows of 38 and a width of 180. Row height and width must be
// set before layoutRows, which reads both.
void ColorPaletteShowWidget::applyScale(const QFont &font)
{
    const float scale = float(QFontMetrics(font).height()) / 20.0f;
    m_rowHeight = int(scale * 16 + 14);
    m_fixedWidth = int(m_baseWidth * scale);
    setFixedWidth(m_fixedWidth);
    layoutRows();
    for (ColorpaletteBtn *button : qAsConst(m_entries))
        button->setButtonSize(m_rowHeight);
}

// At a row height of 30 the third row starts at y = 61 and the last one ends at 391, the height
// that preferredSize returns.
void ColorPaletteShowWidget::layoutRows()
{
    const QVector<int> order = paletteListOrder();
    for (int row = 0; row < order.size(); ++row)
        m_entries.at(order.at(row))->setGeometry(0, row * m_rowHeight + 1, width(), m_rowHeight);
}

void ColorPaletteShowWidget::retranslate()
{
    for (int id = 0; id <= kLastBuiltInPaletteId; ++id)
        m_entries.at(id)->setText(builtInPaletteCaption(id));
    for (int id = PaletteFirstCustom; id < kPaletteIdCount; ++id) {
        ColorpaletteBtn *button = m_entries.at(id);
        // Setting the same name again renews the placeholder in the new language and leaves real
        // names as they are.
        button->setCustomName(button->customName());
        button->setToolTip(tr("双击编辑"));
    }
}

// Custom ids share one larger picture; each built-in id gets its own icon at 16 by 16.
QPixmap ColorPaletteShowWidget::choicePicture(int id) const
{
    if (isCustomId(id))
        return renderedPicture(QLatin1String(kEditPicture), QSize(28, 25));
    return renderedPicture(paletteIconPath(id), QSize(16, 16));
}
