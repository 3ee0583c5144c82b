/*
 * Builds a row of four check buttons from one table and reports each user click as an option
 * number with the new check state. The owner can uncheck buttons from code without getting that
 * signal back. Two of the buttons can be hidden together, and buttonsWidth() then counts only the
 * remaining two.
 */
#include "measurepanels/otheroptwidget.h"

#include "measurepanels/analysistypes.h"
#include "measurepanels/buttonbar.h"
#include "widgets/svgbuttons.h"

#include <QEvent>
#include <QHBoxLayout>

namespace {

// Has to match the context inside the table's QT_TRANSLATE_NOOP entries, or the lookups find no
// translation.
const char *const context = "OtherOptWidget";

const BarButtonSpec optionButtons[] = {
    { "chartBtn", ":/analysis/ic_chart_btn", QT_TRANSLATE_NOOP("OtherOptWidget", "折线图"), OtherOptChart },
    { "histogramBtn", ":/analysis/ic_histogram", QT_TRANSLATE_NOOP("OtherOptWidget", "直方图"), OtherOptHistogram },
    { "show3DBtn", ":/analysis/ic_3d", QT_TRANSLATE_NOOP("OtherOptWidget", "3D"), OtherOpt3D },
    { "settingBtn", ":/analysis/ic_setting_btn", QT_TRANSLATE_NOOP("OtherOptWidget", "图像调节"), OtherOptImageAdjust },
};

} // namespace

OtherOptWidget::OtherOptWidget(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("OtherOptWidget"));
    resize(165, 30);
    QHBoxLayout *layout = buildBarRow(this);
    // The connections and methods below index this list by the OtherOpt values, so each button
    // must sit at the position of its value.
    m_buttons = buildBarButtons(this, layout, optionButtons, 4, 10, BarButtonMode::Checkable);
    m_sizer = std::make_unique<BarSizer>(layout, m_buttons);
    retranslateBarButtons(m_buttons, optionButtons, context);
    setWindowTitle(tr("Form"));
    // clicked passes the state after the click, which the slots forward unchanged.
    connect(m_buttons[OtherOptChart], &QPushButton::clicked, this, &OtherOptWidget::on_chartBtn_clicked);
    connect(m_buttons[OtherOptHistogram], &QPushButton::clicked, this, &OtherOptWidget::on_histogramBtn_clicked);
    connect(m_buttons[OtherOpt3D], &QPushButton::clicked, this, &OtherOptWidget::on_show3DBtn_clicked);
    connect(m_buttons[OtherOptImageAdjust], &QPushButton::clicked, this, &OtherOptWidget::on_settingBtn_clicked);
}

// Destroying the sizer needs the complete BarSizer type, which is available here.
OtherOptWidget::~OtherOptWidget() = default;

void OtherOptWidget::on_chartBtn_clicked(bool checked)
{
    emit changeOtherOptBtnCheckState(OtherOptChart, checked);
}

void OtherOptWidget::on_histogramBtn_clicked(bool checked)
{
    emit changeOtherOptBtnCheckState(OtherOptHistogram, checked);
}

void OtherOptWidget::on_show3DBtn_clicked(bool checked)
{
    emit changeOtherOptBtnCheckState(OtherOpt3D, checked);
}

void OtherOptWidget::on_settingBtn_clicked(bool checked)
{
    emit changeOtherOptBtnCheckState(OtherOptImageAdjust, checked);
}

void OtherOptWidget::uncheckAll()
{
    // setChecked() emits no clicked, so changeOtherOptBtnCheckState is not sent, and a caller has
    // to close whatever the buttons had opened. qAsConst() keeps the loop from detaching the list.
    for (SvgPushButton *button : qAsConst(m_buttons))
        button->setChecked(false);
}

void OtherOptWidget::uncheckHistogramAndAdjust()
{
    // The chart and 3D buttons keep their state.
    m_buttons[OtherOptImageAdjust]->setChecked(false);
    m_buttons[OtherOptHistogram]->setChecked(false);
}

void OtherOptWidget::uncheckImageAdjust()
{
    m_buttons[OtherOptImageAdjust]->setChecked(false);
}

void OtherOptWidget::hideHistogramAnd3D()
{
    // Both must be hidden together, because buttonsWidth() tests only the 3D button to tell
    // whether two or four remain.
    m_buttons[OtherOpt3D]->hide();
    m_buttons[OtherOptHistogram]->hide();
}

void OtherOptWidget::setButtonSize(int side)
{
    m_sizer->setButtonSize(side);
}

int OtherOptWidget::buttonsWidth() const
{
    // Asks for the button's own hidden state, which does not depend on whether the bar itself is
    // on screen.
    return m_sizer->extent(m_buttons[OtherOpt3D]->isHidden() ? 2 : 4);
}

void OtherOptWidget::changeEvent(QEvent *event)
{
    // Applies the table's texts again in the new language; the event then goes on to QWidget.
    if (event->type() == QEvent::LanguageChange) {
        retranslateBarButtons(m_buttons, optionButtons, context);
        setWindowTitle(tr("Form"));
    }
    QWidget::changeEvent(event);
}
