/*
 * Builds the rows, framed columns and icon buttons of the tool bars and rescales them. A caller
 * creates a layout with buildBarRow or buildBarFrame, fills it from a spec table with
 * buildBarButtons, and can hand layout and buttons to a BarSizer. The same table serves
 * retranslateBarButtons later, so the order of buttons and specs must stay equal.
 */
#include "measurepanels/buttonbar.h"

#include "measurepanels/analysispanelresources.h"
#include "measurepanels/panelstyle.h"
#include "widgets/svgbuttons.h"

#include <QBoxLayout>
#include <QButtonGroup>
#include <QCoreApplication>
#include <QVBoxLayout>

namespace {

bool isHorizontal(const QBoxLayout *layout)
{
    return layout->direction() == QBoxLayout::LeftToRight || layout->direction() == QBoxLayout::RightToLeft;
}

} // namespace

QHBoxLayout *buildBarRow(QWidget *bar)
{
    auto *row = new QHBoxLayout(bar);
    row->setObjectName(QStringLiteral("horizontalLayout"));
    row->setSpacing(9);
    row->setContentsMargins(9, 0, 9, 0);
    return row;
}

QString barPanelStyle()
{
    return QStringLiteral("background-color: rgb(37, 40, 43);\ncolor: white;");
}

// Nests a styled panel in a margin-free outer layout and returns the panel's inner column, which
// is where the buttons go.
QVBoxLayout *buildBarFrame(QWidget *bar, const QString &panelStyle, int spacing)
{
    auto *outer = new QVBoxLayout(bar);
    outer->setSpacing(0);
    outer->setContentsMargins(0, 0, 0, 0);
    auto *panel = new QWidget(bar);
    panel->setObjectName(QStringLiteral("widget"));
    panel->setStyleSheet(panelStyle);
    panel->setAttribute(Qt::WA_StyledBackground);
    outer->addWidget(panel);
    auto *column = new QVBoxLayout(panel);
    column->setSpacing(spacing);
    // The style's own top and bottom margins are kept; only the sides are fixed at 5.
    const QMargins styleMargins = column->contentsMargins();
    column->setContentsMargins(5, styleMargins.top(), 5, styleMargins.bottom());
    return column;
}

QList<SvgPushButton *> buildBarButtons(QWidget *parent, QBoxLayout *layout, const BarButtonSpec *specs, int count,
                                       int iconMargin, BarButtonMode mode, QButtonGroup *group)
{
    ensureAnalysisPanelResources();
    QList<SvgPushButton *> buttons;
    const QString style = barButtonStyle();
    for (int i = 0; i < count; ++i) {
        auto *button = new SvgPushButton(parent);
        button->setObjectName(QLatin1String(specs[i].objectName));
        button->setMinimumSize(0, 0);
        button->setText(QString());
        button->setCheckable(mode == BarButtonMode::Checkable);
        button->setStyleSheet(style);
        button->setIconName(QLatin1String(specs[i].iconName), iconMargin);
        layout->addWidget(button);
        // The id from the spec is what the group reports for this button, so it need not match the
        // table position.
        if (group)
            group->addButton(button, specs[i].id);
        buttons.append(button);
    }
    return buttons;
}

// Pairs buttons and specs by index, so specs needs at least as many entries as there are buttons.
void retranslateBarButtons(const QList<SvgPushButton *> &buttons, const BarButtonSpec *specs, const char *context)
{
    for (int i = 0; i < buttons.size(); ++i) {
        buttons[i]->setToolTip(QCoreApplication::translate(context, specs[i].toolTip));
        buttons[i]->setText(QString());
    }
}

void clearExclusiveCheck(QButtonGroup *group)
{
    QAbstractButton *checked = group->checkedButton();
    if (!checked)
        return;
    // An exclusive group refuses to uncheck its checked button, so exclusivity is lifted for the
    // change and then restored.
    group->setExclusive(false);
    checked->setChecked(false);
    group->setExclusive(true);
}

// Remembers the layout's spacing at construction as the base for all later scaling, so set the
// form's spacing before this.
BarSizer::BarSizer(QBoxLayout *layout, QList<SvgPushButton *> buttons)
    : m_layout(layout)
    , m_buttons(std::move(buttons))
    , m_formSpacing(layout->spacing())
{ }

void BarSizer::setButtonSize(int side)
{
    m_side = side;
    for (SvgPushButton *button : qAsConst(m_buttons))
        button->setFixedSize(side, side);
    // Scales from the original spacing, not the current one, so repeated calls do not accumulate
    // rounding. A form spacing of 9 becomes 12 at side 40 and 6 at side 20.
    m_layout->setSpacing(m_formSpacing * side / 30);
}

int BarSizer::spacing() const
{
    return m_layout->spacing();
}

// Length along the layout's direction for n buttons, with n at least 1. Three buttons of side 30
// in a row with spacing 9 and side margins of 9 need 18 + 90 + 18 = 126.
int BarSizer::extent(int n) const
{
    const QMargins m = m_layout->contentsMargins();
    const int margins = isHorizontal(m_layout) ? m.left() + m.right() : m.top() + m.bottom();
    return spacing() * (n - 1) + n * m_side + margins;
}

// Takes the margins across the direction, the opposite pair to extent.
int BarSizer::crossExtent() const
{
    const QMargins m = m_layout->contentsMargins();
    const int margins = isHorizontal(m_layout) ? m.top() + m.bottom() : m.left() + m.right();
    return m_side + margins;
}
