/*
 * Builds a fixed-size black panel, centred in the popup, with a question above two buttons. The
 * constructor hands the panel, the buttons and the first focus to the base class; a click then
 * ends the popup through finish with 1 or 0. Sizes come from the font height at construction and
 * do not follow a later font change.
 */
#include "widgets/twochoicedialog.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

const char *const buttonStyle
    = "QPushButton{border:none;}"
      "QPushButton:hover{border:1px solid rgba(255, 107, 0, 50%);}"
      "QPushButton:focus{background-color: rgba(255, 107, 0, 50%);border:1px solid rgb(255, 107, 0);}";

} // namespace

TwoChoiceDialog::TwoChoiceDialog(const QString &question, QWidget *parent)
    : OverlayPopup(parent, 0)
{
    auto *frame = new QWidget(this);
    frame->setObjectName(QStringLiteral("contentWidget"));
    // The leading dot matches plain QWidget objects only, so the bottom strip takes this
    // background too, but the label and the buttons do not.
    frame->setStyleSheet(QStringLiteral(".QWidget{\n\tbackground: rgb(0, 0, 0);\n\tborder-radius:10px;\n}"));
    auto *outer = new QGridLayout(this);
    outer->addWidget(frame, 1, 1);
    // Equal stretch on both sides of the middle cell keeps the panel centred.
    outer->setRowStretch(0, 1);
    outer->setRowStretch(2, 1);
    outer->setColumnStretch(0, 1);
    outer->setColumnStretch(2, 1);

    auto *column = new QVBoxLayout(frame);
    column->setSpacing(0);
    column->setContentsMargins(0, 0, 0, 0);
    m_tipLabel = new QLabel(question, frame);
    m_tipLabel->setAlignment(Qt::AlignCenter);
    m_tipLabel->setWordWrap(false);
    m_tipLabel->setStyleSheet(QStringLiteral("color: white; font-weight: 500;"));
    column->addWidget(m_tipLabel);

    m_bottomStrip = new QWidget(frame);
    m_bottomStrip->setObjectName(QStringLiteral("bottomWidget"));
    m_bottomStrip->setStyleSheet(
        QStringLiteral("QWidget#bottomWidget{border-top:1px solid rgb(32, 30, 28);} QWidget{color: white;}"));
    auto *row = new QHBoxLayout(m_bottomStrip);
    row->setSpacing(0);
    row->setContentsMargins(0, 0, 0, 0);
    m_okBtn = new QPushButton(tr("是"), m_bottomStrip);
    m_noBtn = new QPushButton(tr("否"), m_bottomStrip);
    m_okBtn->setObjectName(QStringLiteral("okBtn"));
    m_noBtn->setObjectName(QStringLiteral("noBtn"));
    const QString style = QLatin1String(buttonStyle);
    m_okBtn->setStyleSheet(style
                           + QStringLiteral("QPushButton:hover,QPushButton:focus{border-bottom-left-radius:5px;}"));
    m_noBtn->setStyleSheet(style
                           + QStringLiteral("QPushButton:hover,QPushButton:focus{border-bottom-right-radius:5px;}"));
    for (QPushButton *button : { m_okBtn, m_noBtn }) {
        // A push button is Fixed vertically by default; Preferred lets it fill the strip's height.
        button->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
        row->addWidget(button);
    }
    column->addWidget(m_bottomStrip);

    const int h = fontMetrics().height();
    // A font height of 20 gives a 300 by 90 panel with a 30-pixel strip, leaving 60 for the label.
    // The question must fit, as nothing here widens the panel.
    frame->setFixedSize(10 * h + 100, 3 * h + 30);
    m_bottomStrip->setFixedHeight(h + 10);
    setContentFrame(frame);

    // Connected by hand. The slot names also fit the connectSlotsByName pattern, so calling that
    // as well would run each slot twice per click.
    connect(m_okBtn, &QPushButton::clicked, this, &TwoChoiceDialog::on_okBtn_clicked);
    connect(m_noBtn, &QPushButton::clicked, this, &TwoChoiceDialog::on_noBtn_clicked);
    setChoiceButtons(m_okBtn, m_noBtn);
    setInitialFocus(m_noBtn);
}

void TwoChoiceDialog::on_okBtn_clicked()
{
    finish(1);
}

void TwoChoiceDialog::on_noBtn_clicked()
{
    finish(0);
}
