/*
 * Offers one table of isotherm modes in two shapes, a horizontal row and a column that pops up
 * from a single icon button. In both, a click goes from the button group's idClicked straight to
 * isothermModelChanged, and IsoMenuBtn passes the signal of its column on. Checking a mode from
 * code does not emit. Row and menu have separate button groups and no link to each other, so an
 * owner that uses both must set the mode on each to keep them alike.
 */
#include "measurepanels/isothermmodelwidget.h"

#include "measurepanels/analysistypes.h"
#include "measurepanels/buttonbar.h"
#include "widgets/svgbuttons.h"

#include <QButtonGroup>
#include <QEvent>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace {

// The tool tips of the row and of the popup column are translated in the row's context.
const BarButtonSpec modeButtons[] = {
    { "autoIsoModeBtn", ":/analysis/ic_auto_iso", QT_TRANSLATE_NOOP("IsothermModelWidget", "自动等温"), IsothermAuto },
    { "manualIsoModeBtn", ":/analysis/ic_manual_iso", QT_TRANSLATE_NOOP("IsothermModelWidget", "手动等温"),
      IsothermManual },
    { "touchIsoModeBtn", ":/analysis/ic_click_iso", QT_TRANSLATE_NOOP("IsothermModelWidget", "触控"), IsothermTouch },
    { "upIsoModeBtn", ":/analysis/ic_up_iso", QT_TRANSLATE_NOOP("IsothermModelWidget", "向上等温"), IsothermAbove },
    { "downIsoModeBtn", ":/analysis/ic_down_iso", QT_TRANSLATE_NOOP("IsothermModelWidget", "向下等温"), IsothermBelow },
    { "updownIsoModeBtn", ":/analysis/ic_updown_iso", QT_TRANSLATE_NOOP("IsothermModelWidget", "区间等温"),
      IsothermInterval },
};
// Must match the number of rows in modeButtons; both the row and the column build their buttons
// with it.
constexpr int modeCount = 6;

// An id that has no button in the group leaves the checked mode unchanged.
void checkButton(QButtonGroup *group, int id)
{
    if (QAbstractButton *button = group->button(id))
        button->setChecked(true);
}

} // namespace

IsothermModelWidget::IsothermModelWidget(QWidget *parent)
    : QWidget(parent)
    , m_group(new QButtonGroup(this))
{
    setObjectName(QStringLiteral("IsothermModelWidget"));
    resize(243, 30);
    QHBoxLayout *layout = buildBarRow(this);
    m_buttons = buildBarButtons(this, layout, modeButtons, modeCount, 10, BarButtonMode::Checkable, m_group);
    m_sizer = std::make_unique<BarSizer>(layout, m_buttons);
    retranslateBarButtons(m_buttons, modeButtons, "IsothermModelWidget");
    setWindowTitle(tr("Form"));
    // idClicked comes from user clicks and not from setChecked, which is why
    // setIsothermModelBtnChecked stays silent.
    connect(m_group, &QButtonGroup::idClicked, this, &IsothermModelWidget::isothermModelChanged);
}

// Needs the complete BarSizer from buttonbar.h to destroy the unique_ptr member.
IsothermModelWidget::~IsothermModelWidget() = default;

void IsothermModelWidget::setIsothermModelBtnChecked(int isothermModel)
{
    checkButton(m_group, isothermModel);
}

void IsothermModelWidget::clearModeCheck()
{
    // Goes through the helper because an exclusive group does not let its checked button be
    // unchecked directly.
    clearExclusiveCheck(m_group);
}

void IsothermModelWidget::setButtonSize(int side)
{
    m_sizer->setButtonSize(side);
}

int IsothermModelWidget::buttonsWidth() const
{
    return m_sizer->extent(m_group->buttons().size());
}

void IsothermModelWidget::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        retranslateBarButtons(m_buttons, modeButtons, "IsothermModelWidget");
        setWindowTitle(tr("Form"));
    }
    QWidget::changeEvent(event);
}

IsoLineModelWidget::IsoLineModelWidget(QWidget *parent)
    : QWidget(parent)
    , m_group(new QButtonGroup(this))
{
    setObjectName(QStringLiteral("IsoLineModelWidget"));
    resize(40, 243);
    QVBoxLayout *layout = buildBarFrame(this, barPanelStyle(), 9);
    // The buttons become children of the widget that carries the layout, which is not assumed to
    // be the column itself.
    m_buttons = buildBarButtons(layout->parentWidget(), layout, modeButtons, modeCount, 10, BarButtonMode::Checkable,
                                m_group);
    m_sizer = std::make_unique<BarSizer>(layout, m_buttons);
    retranslateBarButtons(m_buttons, modeButtons, "IsothermModelWidget");
    setWindowTitle(tr("Form"));
    connect(m_group, &QButtonGroup::idClicked, this, &IsoLineModelWidget::isothermModelChanged);
}

IsoLineModelWidget::~IsoLineModelWidget() = default;

void IsoLineModelWidget::setModeChecked(int id)
{
    checkButton(m_group, id);
}

void IsoLineModelWidget::clearModeCheck()
{
    clearExclusiveCheck(m_group);
}

void IsoLineModelWidget::setButtonSize(int side)
{
    m_sizer->setButtonSize(side);
}

QSize IsoLineModelWidget::sizeForButtons() const
{
    return { m_sizer->crossExtent(), m_sizer->extent(m_group->buttons().size()) };
}

void IsoLineModelWidget::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        retranslateBarButtons(m_buttons, modeButtons, "IsothermModelWidget");
        setWindowTitle(tr("Form"));
    }
    QWidget::changeEvent(event);
}

IsoMenuBtn::IsoMenuBtn(QWidget *parent)
    : PopupMenuButton(QStringLiteral(":/analysis/ic_iso_line_disable.svg"),
                      QStringLiteral(":/analysis/ic_iso_line.svg"), parent)
    , m_column(new IsoLineModelWidget(this))
{
    attachPopup(m_column);
    connect(m_column, &IsoLineModelWidget::isothermModelChanged, this, &IsoMenuBtn::isothermModelChanged);
}

void IsoMenuBtn::setIsothermModelBtnChecked(int isothermModel)
{
    m_column->setModeChecked(isothermModel);
}

void IsoMenuBtn::clearModeCheck()
{
    m_column->clearModeCheck();
}

void IsoMenuBtn::setButtonSize(int side)
{
    // The buttons are resized first, because sizeForButtons reads the sizer that this call
    // updates; in the reverse order the popup would be fixed at the size for the previous buttons.
    m_column->setButtonSize(side);
    m_column->setFixedSize(m_column->sizeForButtons());
}

void setIsothermControlsForPalette(QWidget &isothermBar, QWidget &isothermMenu, int paletteId)
{
    // Both ends count: 7, 8 and 9 disable the controls, while 6 and 10 leave them enabled.
    // Disabling a widget also disables its child buttons but does not clear the checked mode, so
    // the mode is still marked when another palette enables them again.
    const bool alarmPalette = paletteId >= 7 && paletteId <= 9;
    isothermBar.setEnabled(!alarmPalette);
    isothermMenu.setEnabled(!alarmPalette);
}
