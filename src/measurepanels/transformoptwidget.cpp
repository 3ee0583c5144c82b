/*
 * Builds the same three flip buttons twice, as a row and as a popup column, from one shared table,
 * and gives the column an icon button that opens it. A click goes from the button group to
 * transformTypeChanged of the widget holding it; a click in the column passes once more through
 * the menu button's signal of the same name. No flip state is kept along the way. Sizes go through
 * the BarSizer: it is given the side length first, and the extents are read from it afterwards.
 */
#include "measurepanels/transformoptwidget.h"

#include "measurepanels/analysistypes.h"
#include "measurepanels/buttonbar.h"
#include "widgets/svgbuttons.h"

#include <QButtonGroup>
#include <QEvent>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace {

// The tool tips of the row and of the popup column are translated in the row's context.
const BarButtonSpec flipButtons[] = {
    { "levelBtn", ":/analysis/ic_lr_mirror", QT_TRANSLATE_NOOP("TransformOptWidget", "水平翻转"), TransformHorizontal },
    { "mirrorFlipBtn", ":/analysis/ic_ud_mirror", QT_TRANSLATE_NOOP("TransformOptWidget", "镜像翻转"),
      TransformVertical },
    { "restoreBtn", ":/analysis/ic_reset_mirror", QT_TRANSLATE_NOOP("TransformOptWidget", "恢复"), TransformRestore },
};
// Must equal the number of entries in flipButtons, because both constructors build this many
// buttons and both size queries measure this many.
constexpr int flipCount = 3;

} // namespace

TransformOptWidget::TransformOptWidget(QWidget *parent)
    : QWidget(parent)
    , m_group(new QButtonGroup(this))
{
    setObjectName(QStringLiteral("TransformOptWidget"));
    resize(132, 30);
    QHBoxLayout *layout = buildBarRow(this);
    m_buttons = buildBarButtons(this, layout, flipButtons, flipCount, 10, BarButtonMode::Plain, m_group);
    m_sizer = std::make_unique<BarSizer>(layout, m_buttons);
    retranslateBarButtons(m_buttons, flipButtons, "TransformOptWidget");
    setWindowTitle(tr("Form"));
    connect(m_group, &QButtonGroup::idClicked, this, &TransformOptWidget::transformTypeChanged);
}

// Defaulted here because the header only forward declares BarSizer, and unique_ptr needs the
// complete type to delete it.
TransformOptWidget::~TransformOptWidget() = default;

void TransformOptWidget::setButtonSize(int side)
{
    m_sizer->setButtonSize(side);
}

int TransformOptWidget::buttonsWidth() const
{
    return m_sizer->extent(flipCount);
}

void TransformOptWidget::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        retranslateBarButtons(m_buttons, flipButtons, "TransformOptWidget");
        setWindowTitle(tr("Form"));
    }
    QWidget::changeEvent(event);
}

MoreTransformWidget::MoreTransformWidget(QWidget *parent)
    : QWidget(parent)
    , m_group(new QButtonGroup(this))
{
    setObjectName(QStringLiteral("MoreTransformWidget"));
    setFixedSize(40, 126);
    QVBoxLayout *layout = buildBarFrame(this, barPanelStyle(), 9);
    // The buttons become children of the widget that carries the layout, which need not be this
    // widget itself.
    m_buttons
        = buildBarButtons(layout->parentWidget(), layout, flipButtons, flipCount, 10, BarButtonMode::Plain, m_group);
    for (SvgPushButton *button : qAsConst(m_buttons))
        button->setMinimumSize(30, 30);
    m_sizer = std::make_unique<BarSizer>(layout, m_buttons);
    retranslateBarButtons(m_buttons, flipButtons, "TransformOptWidget");
    setWindowTitle(tr("Form"));
    connect(m_group, &QButtonGroup::idClicked, this, &MoreTransformWidget::transformTypeChanged);
}

MoreTransformWidget::~MoreTransformWidget() = default;

void MoreTransformWidget::setButtonSize(int side)
{
    m_sizer->setButtonSize(side);
}

// In a column the extent across the layout is the width and the extent along it is the height.
// Both follow the side last given to setButtonSize().
QSize MoreTransformWidget::sizeForButtons() const
{
    return { m_sizer->crossExtent(), m_sizer->extent(flipCount) };
}

// Leaving out the base class call is what holds the press: the event arrives accepted, while
// QWidget's handler would ignore it and let it travel on to the parent.
void MoreTransformWidget::mousePressEvent(QMouseEvent *)
{
    // Taken here so that a press between the buttons does not close the menu.
}

void MoreTransformWidget::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        retranslateBarButtons(m_buttons, flipButtons, "TransformOptWidget");
        setWindowTitle(tr("Form"));
    }
    QWidget::changeEvent(event);
}

MoreTransformMenuBtn::MoreTransformMenuBtn(QWidget *parent)
    : PopupMenuButton(QStringLiteral(":/analysis/ic_more_opt_disable.svg"),
                      QStringLiteral(":/analysis/ic_more_opt.svg"), parent)
    , m_column(new MoreTransformWidget(this))
{
    attachPopup(m_column);
    connect(m_column, &MoreTransformWidget::transformTypeChanged, this, &MoreTransformMenuBtn::transformTypeChanged);
}

// The column takes the new side before it is measured. In the opposite order the popup would be
// fixed at the size for the previous side.
void MoreTransformMenuBtn::setButtonSize(int side)
{
    m_column->setButtonSize(side);
    m_column->setFixedSize(m_column->sizeForButtons());
}
