/*
 * Shows two questions as popups that cover their parent, each ending in a number for the caller.
 * Both are built by buildChoicePanel, which makes the panel, label and button row; the constructor
 * then arranges them, sizes the panel from the font height and hands the frame, the buttons and
 * the first focus to OverlayPopup. A click on the left button finishes with 1, on the right one
 * with 0. A language change sets the texts again but leaves the sizes from construction.
 */
#include "measurepanels/cleartemptooltipdialog.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The corner is a style sheet property name such as border-bottom-left-radius, so that a button
// rounds just the corner it shares with the panel. One arg call fills both %1 marks, and the
// percent sign in "50%" is left alone because no digit follows it.
QString choiceButtonStyle(const char *corner)
{
    return QStringLiteral("QPushButton{\n\tborder:none;\n}\n"
                          "QPushButton:hover{\n\tborder:1px solid rgba(255, 107, 0, 50%);\n\t%1:5px;\n}\n"
                          "QPushButton:focus{\n\tbackground-color:rgba(255, 107, 0, 50%);\n"
                          "\tborder:1px solid rgb(255, 107, 0);\n\t%1:5px;\n}")
        .arg(QLatin1String(corner));
}

// The popup's parts: a black rounded panel centred in the covering widget, a label on top and a row
// of two buttons below.
struct ChoicePanel {
    QWidget *panel = nullptr;
    QLabel *label = nullptr;
    QWidget *row = nullptr;
    QPushButton *left = nullptr;
    QPushButton *right = nullptr;
};

// On return the label and the row are children of the panel but not yet in its column. The caller
// has to add them, which lets each popup choose its own stretch factors.
ChoicePanel buildChoicePanel(QWidget *popup, const char *rowName, const char *leftName, const char *rightName,
                             QSizePolicy::Policy horizontalPolicy, QSizePolicy::Policy verticalPolicy)
{
    ChoicePanel parts;
    auto *outer = new QVBoxLayout(popup);
    outer->setObjectName(QStringLiteral("verticalLayout"));
    auto *centre = new QHBoxLayout;
    centre->setObjectName(QStringLiteral("horizontalLayout_2"));
    parts.panel = new QWidget(popup);
    parts.panel->setObjectName(QStringLiteral("widget"));
    // The leading dot limits the rule to plain QWidget objects: the label and the buttons are
    // subclasses and do not match, the button row does.
    parts.panel->setStyleSheet(
        QStringLiteral(".QWidget{\n\tbackground-color: rgb(0, 0, 0);\n\tborder-radius:10px;\n}"));
    parts.panel->setAttribute(Qt::WA_StyledBackground);
    // Equal stretches on both sides, here and in the outer column, keep the fixed-size panel in
    // the middle whatever size the popup takes.
    centre->addStretch(1);
    centre->addWidget(parts.panel);
    centre->addStretch(1);
    outer->addStretch(1);
    outer->addLayout(centre);
    outer->addStretch(1);

    auto *column = new QVBoxLayout(parts.panel);
    column->setObjectName(QStringLiteral("verticalLayout_2"));
    column->setSpacing(0);
    column->setContentsMargins(0, 0, 0, 0);
    parts.label = new QLabel(parts.panel);
    parts.label->setObjectName(QStringLiteral("label"));
    parts.label->setStyleSheet(QStringLiteral("font-weight:500;\ncolor:white;"));
    parts.label->setAlignment(Qt::AlignCenter);
    parts.row = new QWidget(parts.panel);
    parts.row->setObjectName(QLatin1String(rowName));
    // The row matches the panel's .QWidget rule too and would be rounded at 10 px on four corners;
    // squaring the upper two leaves a straight edge under the label. The sheet has no selector, so
    // its white text colour also reaches the buttons.
    parts.row->setStyleSheet(QStringLiteral("color:white;\nborder-top:1px solid rgb(32, 30, 28);\n"
                                            "border-top-left-radius:0px;\nborder-top-right-radius:0px;"));
    auto *buttons = new QHBoxLayout(parts.row);
    buttons->setObjectName(QStringLiteral("horizontalLayout"));
    buttons->setSpacing(0);
    buttons->setContentsMargins(0, 0, 0, 0);
    parts.left = new QPushButton(parts.row);
    parts.left->setObjectName(QLatin1String(leftName));
    parts.left->setStyleSheet(choiceButtonStyle("border-bottom-left-radius"));
    parts.right = new QPushButton(parts.row);
    parts.right->setObjectName(QLatin1String(rightName));
    parts.right->setStyleSheet(choiceButtonStyle("border-bottom-right-radius"));
    for (QPushButton *button : { parts.left, parts.right }) {
        button->setMinimumSize(0, 0);
        button->setSizePolicy(horizontalPolicy, verticalPolicy);
        buttons->addWidget(button);
    }
    return parts;
}

} // namespace

ClearTempToolTipDialog::ClearTempToolTipDialog(QWidget *parent)
    : OverlayPopup(parent, 0)
{
    setObjectName(QStringLiteral("ClearTempToolTipDialog"));
    const ChoicePanel parts
        = buildChoicePanel(this, "widget_2", "okBtn", "cancelBtn", QSizePolicy::Minimum, QSizePolicy::Expanding);
    // The cast relies on buildChoicePanel giving the panel a QVBoxLayout; change the layout type
    // there and this must change as well.
    auto *column = static_cast<QVBoxLayout *>(parts.panel->layout());
    // With stretches 2 and 1 the label takes about two thirds of the height and the row the rest.
    column->addWidget(parts.label, 2);
    column->addWidget(parts.row, 1);
    m_label = parts.label;
    m_okBtn = parts.left;
    m_cancelBtn = parts.right;
    m_label->setText(tr("是否删除全部工具"));
    m_okBtn->setText(tr("是"));
    m_cancelBtn->setText(tr("否"));

    setResult(0);
    const int h = fontMetrics().height();
    // A font height of 21 gives a panel 93 high and, from 251.1 truncated, 251 wide.
    const int panelHeight = 3 * h + 30;
    parts.panel->setFixedSize(static_cast<int>(2.7 * panelHeight), panelHeight);
    setContentFrame(parts.panel);
    setChoiceButtons(m_okBtn, m_cancelBtn);
    setInitialFocus(m_cancelBtn);
    connect(m_okBtn, &QPushButton::clicked, this, [this] { finish(1); });
    connect(m_cancelBtn, &QPushButton::clicked, this, [this] { finish(0); });
}

// These texts repeat those of the constructor, so a changed wording has to be changed in both
// places.
void ClearTempToolTipDialog::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        m_label->setText(tr("是否删除全部工具"));
        m_okBtn->setText(tr("是"));
        m_cancelBtn->setText(tr("否"));
    }
    OverlayPopup::changeEvent(event);
}

// The base starts with -1 because 0 is a real answer here, the right button's, and a popup left
// without a choice must stay distinguishable from it.
PresetTipDialog::PresetTipDialog(int presetNumber, QWidget *parent)
    : OverlayPopup(parent, -1)
    , m_presetNumber(presetNumber)
{
    setObjectName(QStringLiteral("PresetTipDialog"));
    const ChoicePanel parts
        = buildChoicePanel(this, "bottomWidget", "saveBtn", "readBtn", QSizePolicy::Preferred, QSizePolicy::Preferred);
    auto *column = static_cast<QVBoxLayout *>(parts.panel->layout());
    column->addWidget(parts.label);
    column->addWidget(parts.row);
    m_label = parts.label;
    m_buttonRow = parts.row;
    m_saveBtn = parts.left;
    m_readBtn = parts.right;
    // Needs the label and button members assigned above, as it writes through them.
    retranslate();

    setResult(-1);
    const int h = fontMetrics().height();
    // A font height of 20 gives a row of 30 in a panel of 300 x 90, which leaves 60 for the label.
    m_buttonRow->setFixedHeight(h + 10);
    parts.panel->setFixedSize(10 * h + 100, 3 * h + 30);
    setContentFrame(parts.panel);
    setChoiceButtons(m_saveBtn, m_readBtn);
    setInitialFocus(m_readBtn);
    // The slots are connected by hand. Their names also fit Qt's on_object_signal pattern, so
    // adding connectSlotsByName would run them twice per click.
    connect(m_saveBtn, &QPushButton::clicked, this, &PresetTipDialog::on_saveBtn_clicked);
    connect(m_readBtn, &QPushButton::clicked, this, &PresetTipDialog::on_readBtn_clicked);
}

void PresetTipDialog::on_readBtn_clicked()
{
    finish(0);
}

void PresetTipDialog::on_saveBtn_clicked()
{
    finish(1);
}

void PresetTipDialog::retranslate()
{
    setWindowTitle(tr("Dialog"));
    // The number is filled in after the translation, so one catalogue entry serves each preset and
    // a translation has to keep the %1.
    m_label->setText(tr("保存或者读取预设%1").arg(m_presetNumber));
    m_saveBtn->setText(tr("保存"));
    m_readBtn->setText(tr("读取"));
}

void PresetTipDialog::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    OverlayPopup::changeEvent(event);
}
