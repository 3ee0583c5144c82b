/*
 * Builds a vertical bar of checkable mode buttons from one table and reports the mode that the
 * user picks. A click travels from the button group's idClicked through delModeBtnClicked to
 * imgModelChange, while checking a button from code does not raise idClicked, so an owner can set
 * the mode without getting it back. The BarSizer made in the constructor serves both setButtonSize
 * and sizeForButtons.
 */
#include "measurepanels/imgmodelwidget.h"

#include "measurepanels/analysistypes.h"
#include "measurepanels/buttonbar.h"
#include "widgets/svgbuttons.h"

#include <QButtonGroup>
#include <QEvent>
#include <QVBoxLayout>

namespace {

// Must equal the context in the QT_TRANSLATE_NOOP entries below, otherwise the lookup finds no
// translation.
const char *const context = "ImgModelWidget";

const BarButtonSpec modeButtons[] = {
    { "irModeBtn", ":/analysis/ic_ir", QT_TRANSLATE_NOOP("ImgModelWidget", "热成像"), ImgModelIr },
    { "vModeBtn", ":/analysis/ic_vimg", QT_TRANSLATE_NOOP("ImgModelWidget", "可见光"), ImgModelVisible },
    { "fuseModeBtn", ":/analysis/ic_fuse", QT_TRANSLATE_NOOP("ImgModelWidget", "融合"), ImgModelFusion },
    { "vexoModeBtn", ":/analysis/ic_vexo", QT_TRANSLATE_NOOP("ImgModelWidget", "Vexo"), ImgModelVexo },
    { "pipModeBtn", ":/analysis/ic_pip", QT_TRANSLATE_NOOP("ImgModelWidget", "画中画"), ImgModelPip },
    { "dChannelModeBtn", ":/analysis/ic_dual_channel", QT_TRANSLATE_NOOP("ImgModelWidget", "双通道"),
      ImgModelDualChannel },
};

} // namespace

ImgModelWidget::ImgModelWidget(QWidget *parent)
    : QWidget(parent)
    , m_group(new QButtonGroup(this))
{
    setObjectName(QStringLiteral("ImgModelWidget"));
    resize(30, 252);
    auto *layout = new QVBoxLayout(this);
    layout->setObjectName(QStringLiteral("verticalLayout"));
    layout->setSpacing(9);
    const QMargins styleMargins = layout->contentsMargins();
    layout->setContentsMargins(0, styleMargins.top(), 0, styleMargins.bottom());
    // The 6 has to follow the number of rows in modeButtons.
    m_buttons = buildBarButtons(this, layout, modeButtons, 6, 10, BarButtonMode::Checkable, m_group);
    layout->addStretch(1);
    m_sizer = std::make_unique<BarSizer>(layout, m_buttons);
    retranslateBarButtons(m_buttons, modeButtons, context);
    setWindowTitle(tr("Form"));
    connect(m_group, &QButtonGroup::idClicked, this, &ImgModelWidget::delModeBtnClicked);
}

// Defined here because destroying the unique_ptr needs the complete BarSizer, which the header
// only forward-declares.
ImgModelWidget::~ImgModelWidget() = default;

void ImgModelWidget::delModeBtnClicked(int btnId)
{
    emit imgModelChange(btnId);
}

void ImgModelWidget::setModeChecked(int id)
{
    // An id without a button yields null and leaves the current check as it is.
    if (QAbstractButton *button = m_group->button(id))
        button->setChecked(true);
}

void ImgModelWidget::clearModeCheck()
{
    // An exclusive QButtonGroup refuses to uncheck its checked button through setChecked(false),
    // hence the helper.
    clearExclusiveCheck(m_group);
}

void ImgModelWidget::setDualChannelVisible(bool visible)
{
    // Relies on the table having a row for ImgModelDualChannel; there is no null check as in
    // setModeChecked.
    m_group->button(ImgModelDualChannel)->setVisible(visible);
}

void ImgModelWidget::setButtonSize(int side)
{
    m_sizer->setButtonSize(side);
}

QSize ImgModelWidget::sizeForButtons() const
{
    return { m_sizer->crossExtent(), m_sizer->extent(m_group->buttons().size()) };
}

void ImgModelWidget::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        retranslateBarButtons(m_buttons, modeButtons, context);
        setWindowTitle(tr("Form"));
    }
    QWidget::changeEvent(event);
}
