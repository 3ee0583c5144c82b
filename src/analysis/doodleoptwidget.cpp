/*
 * Builds a vertical strip of nine buttons from one table and turns presses into a single signal
 * carrying a DoodleOptId. The pens sit in a button group that keeps one of them checked and
 * forwards the pressed id directly, while the other four buttons go through slots that emit a
 * fixed code. The table, the button list and the position constants share one order, which
 * creation, wiring and translation rely on.
 */
#include "analysis/doodleoptwidget.h"

#include "measurepanels/analysistypes.h"
#include "measurepanels/buttonbar.h"
#include "widgets/svgbuttons.h"

#include <QButtonGroup>
#include <QEvent>
#include <QVBoxLayout>

namespace {

// Has to equal the context in the table's QT_TRANSLATE_NOOP entries, or the lookup misses their
// translations.
const char *const context = "DoodleOptWidget";

// Top to bottom; the pens carry their DoodleOptId in the group.
const BarButtonSpec doodleButtons[] = {
    { "okBtn", ":/base/ic_ok", QT_TRANSLATE_NOOP("DoodleOptWidget", "确定"), DoodleFinish },
    { "whitePenBtn", ":/base/ic_white_pen", QT_TRANSLATE_NOOP("DoodleOptWidget", "白色"), DoodleWhitePen },
    { "redPenBtn", ":/base/ic_red_pen", QT_TRANSLATE_NOOP("DoodleOptWidget", "红色"), DoodleRedPen },
    { "yellowPenBtn", ":/base/ic_yellow_pen", QT_TRANSLATE_NOOP("DoodleOptWidget", "黄色"), DoodleYellowPen },
    { "greenPenBtn", ":/base/ic_green_pen", QT_TRANSLATE_NOOP("DoodleOptWidget", "绿色"), DoodleGreenPen },
    { "blackPenBtn", ":/base/ic_black_pen", QT_TRANSLATE_NOOP("DoodleOptWidget", "黑色"), DoodleBlackPen },
    { "returnBtn", ":/base/ic_return", QT_TRANSLATE_NOOP("DoodleOptWidget", "撤销"), DoodleUndo },
    { "clearBtn", ":/base/ic_clear", QT_TRANSLATE_NOOP("DoodleOptWidget", "清除"), DoodleClear },
    { "cancelBtn", ":/base/ic_cancel", QT_TRANSLATE_NOOP("DoodleOptWidget", "取消"), DoodleFinish },
};
constexpr int buttonCount = 9;
// Positions count table rows, whereas ids are the codes emitted. The pens fill rows 1 to 5, so the
// grouping loop ends before row 6, undo.
constexpr int firstPen = 1;
constexpr int penCount = 5;
enum Position { OkPosition = 0, ReturnPosition = 6, ClearPosition = 7, CancelPosition = 8 };

} // namespace

DoodleOptWidget::DoodleOptWidget(QWidget *parent)
    : QWidget(parent)
    , m_group(new QButtonGroup(this))
{
    setObjectName(QStringLiteral("DoodleOptWidget"));
    resize(40, 386);
    // Only the panel is painted; the buttons keep their own style.
    QVBoxLayout *layout
        = buildBarFrame(this, QStringLiteral("#widget{\n\tbackground-color: rgba(37, 40, 43, 1);\n}"), 12);
    layout->setContentsMargins(5, 10, 5, 10);
    m_buttons = buildBarButtons(layout->parentWidget(), layout, doodleButtons, buttonCount, 14, BarButtonMode::Plain);
    for (int i = firstPen; i < firstPen + penCount; ++i) {
        m_buttons[i]->setCheckable(true);
        m_group->addButton(m_buttons[i], doodleButtons[i].id);
    }
    m_buttons[firstPen]->setChecked(true);
    m_sizer = std::make_unique<BarSizer>(layout, m_buttons);
    retranslateBarButtons(m_buttons, doodleButtons, context);
    // idPressed also fires for the pen that is already checked, so choosing it again still reaches
    // the listener.
    connect(m_group, &QButtonGroup::idPressed, this, &DoodleOptWidget::doodleOptChange);
    connect(m_buttons[OkPosition], &QPushButton::clicked, this, &DoodleOptWidget::on_okBtn_clicked);
    connect(m_buttons[CancelPosition], &QPushButton::clicked, this, &DoodleOptWidget::on_cancelBtn_clicked);
    connect(m_buttons[ReturnPosition], &QPushButton::clicked, this, &DoodleOptWidget::on_returnBtn_clicked);
    connect(m_buttons[ClearPosition], &QPushButton::clicked, this, &DoodleOptWidget::on_clearBtn_clicked);
}

// Defined here because deleting the BarSizer needs its complete type, which the header only
// forward declares.
DoodleOptWidget::~DoodleOptWidget() = default;

void DoodleOptWidget::on_okBtn_clicked()
{
    emit doodleOptChange(DoodleFinish);
}

void DoodleOptWidget::on_cancelBtn_clicked()
{
    emit doodleOptChange(DoodleFinish);
}

void DoodleOptWidget::on_returnBtn_clicked()
{
    emit doodleOptChange(DoodleUndo);
}

void DoodleOptWidget::on_clearBtn_clicked()
{
    emit doodleOptChange(DoodleClear);
}

int DoodleOptWidget::checkedPen() const
{
    return m_group->checkedId();
}

// The panel's fixed size is read back from the sizer, so the new side has to be set there first.
void DoodleOptWidget::setButtonSize(int side)
{
    m_sizer->setButtonSize(side);
    setFixedSize(m_sizer->crossExtent(), m_sizer->extent(buttonCount));
}

void DoodleOptWidget::changeEvent(QEvent *event)
{
    // Button texts do not follow a language switch by themselves, so they are looked up again.
    if (event->type() == QEvent::LanguageChange)
        retranslateBarButtons(m_buttons, doodleButtons, context);
    QWidget::changeEvent(event);
}
