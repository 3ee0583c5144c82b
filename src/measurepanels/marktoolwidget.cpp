/*
 * Builds a column of four check buttons from one table and turns each user click into a signal
 * with the mark type and the new state. After construction the buttons are reached by their
 * MarkType as index into m_buttons. The same table supplies the texts again when the language
 * changes, and the sizer answers for button size and total extent.
 */
#include "measurepanels/marktoolwidget.h"

#include "measurepanels/analysistypes.h"
#include "measurepanels/buttonbar.h"
#include "measurepanels/panelstyle.h"
#include "widgets/svgbuttons.h"

#include <QEvent>
#include <QVBoxLayout>

namespace {

// Must equal the context given in the table's QT_TRANSLATE_NOOP entries, because translations are
// looked up by context and source text together.
const char *const context = "MarkToolWidget";

// The macro only marks the texts for extraction. The table holds the source texts, so they can be
// translated anew for every language.
const BarButtonSpec markButtons[] = {
    { "centerMarkBtn", ":/analysis/ic_center_mark", QT_TRANSLATE_NOOP("MarkToolWidget", "中心温"), MarkCenter },
    { "maxMarkBtn", ":/analysis/ic_max_mark", QT_TRANSLATE_NOOP("MarkToolWidget", "最高温"), MarkMax },
    { "minMarkBtn", ":/analysis/ic_min_mark", QT_TRANSLATE_NOOP("MarkToolWidget", "最低温"), MarkMin },
    { "textMarkBtn", ":/analysis/ic_text_mark", QT_TRANSLATE_NOOP("MarkToolWidget", "温度值"), MarkText },
};

} // namespace

MarkToolWidget::MarkToolWidget(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("MarkToolWidget"));
    resize(32, 151);
    auto *layout = new QVBoxLayout(this);
    layout->setObjectName(QStringLiteral("verticalLayout"));
    layout->setSpacing(9);
    layout->setContentsMargins(0, 9, 0, 9);
    m_buttons = buildBarButtons(this, layout, markButtons, 4, 10, BarButtonMode::Checkable);
    const QString paddedStyle = barButtonStyle(QStringLiteral("\tpadding:1px;\n"));
    for (int type : { MarkMax, MarkMin, MarkText })
        m_buttons[type]->setStyleSheet(paddedStyle);
    m_buttons[MarkCenter]->setEnabled(true);
    m_buttons[MarkCenter]->setChecked(false);
    // Takes the finished button list, so it has to follow buildBarButtons().
    m_sizer = std::make_unique<BarSizer>(layout, m_buttons);
    retranslateBarButtons(m_buttons, markButtons, context);
    setWindowTitle(tr("Form"));
    // clicked, unlike toggled, is not emitted by setChecked(); this is what keeps setMarkStates()
    // silent.
    connect(m_buttons[MarkCenter], &QPushButton::clicked, this, &MarkToolWidget::on_centerMarkBtn_clicked);
    connect(m_buttons[MarkMax], &QPushButton::clicked, this, &MarkToolWidget::on_maxMarkBtn_clicked);
    connect(m_buttons[MarkMin], &QPushButton::clicked, this, &MarkToolWidget::on_minMarkBtn_clicked);
    connect(m_buttons[MarkText], &QPushButton::clicked, this, &MarkToolWidget::on_textMarkBtn_clicked);
}

// Defined here because deleting the sizer needs the complete BarSizer, which the header only
// declares.
MarkToolWidget::~MarkToolWidget() = default;

void MarkToolWidget::on_centerMarkBtn_clicked()
{
    // Qt flips a checkable button before it emits clicked, so this is the new state: a click on an
    // unchecked button sends true.
    emit sendMarkOpenState(MarkCenter, m_buttons[MarkCenter]->isChecked());
}

void MarkToolWidget::on_maxMarkBtn_clicked()
{
    emit sendMarkOpenState(MarkMax, m_buttons[MarkMax]->isChecked());
}

void MarkToolWidget::on_minMarkBtn_clicked()
{
    emit sendMarkOpenState(MarkMin, m_buttons[MarkMin]->isChecked());
}

void MarkToolWidget::on_textMarkBtn_clicked()
{
    emit sendMarkOpenState(MarkText, m_buttons[MarkText]->isChecked());
}

void MarkToolWidget::setMarkStates(bool center, bool max, bool min, bool text)
{
    m_buttons[MarkCenter]->setChecked(center);
    m_buttons[MarkMax]->setChecked(max);
    m_buttons[MarkMin]->setChecked(min);
    m_buttons[MarkText]->setChecked(text);
}

void MarkToolWidget::setButtonSize(int side)
{
    m_sizer->setButtonSize(side);
}

QSize MarkToolWidget::sizeForButtons() const
{
    // The bar runs downwards, so the width is the extent across it and the height is that of all
    // four buttons.
    return { m_sizer->crossExtent(), m_sizer->extent(4) };
}

void MarkToolWidget::changeEvent(QEvent *event)
{
    // Texts set in the constructor do not follow a language change by themselves.
    if (event->type() == QEvent::LanguageChange) {
        retranslateBarButtons(m_buttons, markButtons, context);
        setWindowTitle(tr("Form"));
    }
    QWidget::changeEvent(event);
}
