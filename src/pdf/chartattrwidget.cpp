/*
 * Shows a title above radio rows and keeps three things in step: the layout, the button group,
 * whose ids are the row indexes, and m_rows. A new chart item clears the old rows, sets the title,
 * adds one row per name and finally sizes them all. All heights come from the title, so
 * relayoutForFont has to run after each change of rows, font or language.
 */
#include "pdf/chartattrwidget.h"

#include "pdf/pdfeditorresources.h"
#include "widgets/labels.h"
#include "widgets/svgbuttons.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QEvent>
#include <QHBoxLayout>
#include <QSpacerItem>
#include <QVBoxLayout>

namespace {

constexpr int kRadioMargin = 16;
constexpr int kTitleHeight = 30;

} // namespace

ChartAttrWidget::ChartAttrWidget(int kind, QWidget *parent)
    : QWidget(parent)
    , m_kind(kind)
{
    ensurePdfEditorResources();
    setObjectName(QStringLiteral("ChartAttrWidget"));
    auto *outer = new QHBoxLayout(this);
    outer->setObjectName(QStringLiteral("horizontalLayout"));
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    auto *widget = new QWidget(this);
    widget->setObjectName(QStringLiteral("widget"));
    widget->setStyleSheet(QStringLiteral("color:white;\nbackground-color: rgb(37, 40, 43);"));
    outer->addWidget(widget);
    m_mainLayout = new QVBoxLayout(widget);
    m_mainLayout->setObjectName(QStringLiteral("mainLayout"));
    m_title = new DpiLabel(widget);
    m_title->setObjectName(QStringLiteral("mainTitleLabel"));
    m_title->setMinimumHeight(kTitleHeight);
    m_mainLayout->addWidget(m_title);
    // The expanding spacer stays last and presses the rows up against the title.
    m_mainLayout->addItem(new QSpacerItem(20, 243, QSizePolicy::Minimum, QSizePolicy::Expanding));

    m_group = new QButtonGroup(this);
    m_group->setExclusive(true);
    // The title comes with the first item.
    relayoutForFont();
    connect(m_group, &QButtonGroup::idClicked, this, [this](int id) {
        // In an exclusive group a click on the checked button leaves it checked, so the value sent
        // for a click is true.
        QAbstractButton *button = m_group->button(id);
        emit boolAttrChanged(id, button && button->isChecked());
    });
}

void ChartAttrWidget::setChartItems(int kind, const QStringList &names, const QString &itemName, int checkedIndex)
{
    // The names and checkedIndex are not compared, so a call that changes nothing else keeps the
    // rows and the user's choice.
    if (kind == m_kind && itemName == m_itemName)
        return;
    m_itemName = itemName;
    clearRows();
    m_kind = kind;
    retranslate();
    for (int i = 0; i < names.size(); ++i)
        addRow(i, names.at(i));
    if (QAbstractButton *button = m_group->button(checkedIndex))
        button->setChecked(true);
    relayoutForFont();
}

// The buttons leave the group at once because the rows die later in the event loop; otherwise old
// buttons would still hold their ids and count towards the insert position in addRow. The deferred
// delete also lets a row go while one of its own signals is being delivered.
void ChartAttrWidget::clearRows()
{
    const QList<QAbstractButton *> buttons = m_group->buttons();
    for (QAbstractButton *button : buttons)
        m_group->removeButton(button);
    for (QWidget *row : qAsConst(m_rows)) {
        row->close();
        row->deleteLater();
    }
    m_rows.clear();
}

void ChartAttrWidget::addRow(int index, const QString &name)
{
    auto *row = new QWidget(m_title->parentWidget());
    auto *layout = new QHBoxLayout(row);
    layout->setSpacing(6);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *label = new DpiLabel(row);
    label->setObjectName(QStringLiteral("titleLable%1").arg(index));
    label->setText(name);
    label->adjustSizeToText();
    layout->addWidget(label, 1);
    auto *button = new SvgPushButton(row);
    button->setCheckable(true);
    button->setIconName(QStringLiteral(":/base/ic_radio"), kRadioMargin);
    button->setStyleSheet(QStringLiteral("border:none;"));
    const int side = label->minimumHeight();
    button->setFixedSize(side, side);
    layout->addWidget(button);
    // After the title and the rows already present.
    m_mainLayout->insertWidget(m_group->buttons().size() + 1, row);
    m_group->addButton(button, index);
    m_rows.append(row);
}

void ChartAttrWidget::relayoutForFont()
{
    // Must come first: the title's minimum height, read next, becomes the height of each row,
    // label and button.
    m_title->adjustSizeToText();
    const int h = m_title->minimumHeight();
    for (QWidget *row : qAsConst(m_rows)) {
        row->setFixedHeight(h);
        for (DpiLabel *label : row->findChildren<DpiLabel *>()) {
            label->setFont(font());
            label->setFixedHeight(h);
        }
        for (SvgPushButton *button : row->findChildren<SvgPushButton *>())
            button->setFixedSize(h, h);
    }
}

void ChartAttrWidget::setNewFont(const QFont &font)
{
    m_title->setFont(font);
    // Set before the relayout, which hands this widget's font to the row labels.
    setFont(font);
    relayoutForFont();
}

void ChartAttrWidget::retranslate()
{
    m_title->setText(m_kind == 0 ? tr("直方图") : tr("折线图"));
}

void ChartAttrWidget::changeEvent(QEvent *event)
{
    // Row names stay as setChartItems received them; the title alone is translated again.
    if (event->type() == QEvent::LanguageChange) {
        retranslate();
        relayoutForFont();
    }
    QWidget::changeEvent(event);
}
