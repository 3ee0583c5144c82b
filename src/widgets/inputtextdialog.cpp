/*
 * Builds the dialog in code: a title strip, a separator line, a prompt with a line edit, and a
 * confirm and cancel button pair. The typed text reaches m_text by three routes: setText, the end
 * of editing, and the confirm slot. Confirming ends the dialog as accepted only when the edit's
 * input is acceptable; cancelling rejects it. Callers set the title, initial text and validator
 * before running the dialog.
 */
#include "widgets/inputtextdialog.h"

#include "widgets/autowidthbtn.h"
#include "widgets/dialogstyle.h"
#include "widgets/namevalidators.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

InputTextDialog::InputTextDialog(QWidget *parent)
    : NativeWindowTemplate<QDialog>(parent)
{
    setWindowTitle(QStringLiteral("Dialog"));
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto *panel = new QWidget(this);
    panel->setObjectName(QStringLiteral("mainWidget"));
    panel->setStyleSheet(QStringLiteral("QWidget#mainWidget{background-color:rgb(37, 40, 43);}"));
    outer->addWidget(panel);

    auto *column = new QVBoxLayout(panel);
    column->setSpacing(6);
    column->setContentsMargins(0, 0, 0, 10);

    auto *titleStrip = new QWidget(panel);
    titleStrip->setMaximumHeight(30);
    auto *titleRow = new QHBoxLayout(titleStrip);
    titleRow->setContentsMargins(0, 0, 0, 0);
    m_titleLabel = new QLabel(tr("新建文件夹"), titleStrip);
    m_titleLabel->setAlignment(Qt::AlignCenter);
    m_titleLabel->setStyleSheet(QStringLiteral("color:white;"));
    titleRow->addWidget(m_titleLabel);
    column->addWidget(titleStrip);

    auto *line = new QFrame(panel);
    line->setFixedHeight(1);
    line->setStyleSheet(QStringLiteral("background-color:rgb(31, 29, 27);"));
    column->addWidget(line);
    column->addStretch(1);

    auto *entry = new QWidget(panel);
    auto *entryRow = new QHBoxLayout(entry);
    auto *prompt = new QLabel(tr("请输入："), entry);
    prompt->setStyleSheet(QStringLiteral("color:white;"));
    m_lineEdit = new QLineEdit(entry);
    m_lineEdit->setMinimumHeight(32);
    m_lineEdit->setStyleSheet(QStringLiteral(
        "QLineEdit{color:white;background-color:rgb(82, 82, 82);border:1px solid rgb(82, 82, 82);border-radius:4px;}"));
    entryRow->addWidget(prompt);
    entryRow->addWidget(m_lineEdit, 1);
    column->addWidget(entry);
    column->addStretch(1);

    auto *buttons = new QHBoxLayout;
    buttons->setSpacing(10);
    buttons->setContentsMargins(2, 2, 15, 2);
    buttons->addStretch(1);
    m_okBtn = makeDialogButton(panel, QStringLiteral("okBtn"));
    m_cancelBtn = makeDialogButton(panel, QStringLiteral("cancelBtn"));
    buttons->addWidget(m_okBtn);
    buttons->addWidget(m_cancelBtn);
    m_okBtn->setBtnText(tr("确定"));
    m_cancelBtn->setBtnText(tr("取消"));
    column->addLayout(buttons);

    // The layout is drawn up for a font 20 pixels high, where the dialog is 327 x 149. Taller
    // fonts add 6 pixels of height and 3 of width per pixel: h = 30 gives 357 x 209. The fixed
    // size also leaves the frameless base's edge band nothing to resize.
    const int h = fontMetrics().height();
    setFixedSize(327 + (6 * h - 120) / 2, 149 + 6 * h - 120);
    titleStrip->setFixedHeight(h + 10);
    entry->setFixedHeight(2 * h + 20);

    // Editing can finish before the user cancels, so m_text may already hold the typed text when
    // the dialog is rejected. The dialog result, not a changed text, tells whether the user
    // confirmed.
    connect(m_lineEdit, &QLineEdit::editingFinished, this, [this] { m_text = m_lineEdit->text(); });
    connect(m_okBtn, &QPushButton::clicked, this, &InputTextDialog::on_okBtn_clicked);
    connect(m_cancelBtn, &QPushButton::clicked, this, &InputTextDialog::on_cancelBtn_clicked);
}

// Sets both copies, so text() returns the preset value even before the user has edited anything.
void InputTextDialog::setText(const QString &text)
{
    m_text = text;
    m_lineEdit->setText(text);
}

void InputTextDialog::setTipText(const QString &text)
{
    m_titleLabel->setText(text);
}

// QLineEdit does not take ownership of a validator, so the edit is also passed as its parent and
// deletes it on destruction. The edit holds one validator at a time: a later call to this method
// or setTextValidator replaces the active one.
void InputTextDialog::setNameValidator()
{
    m_lineEdit->setValidator(new FileNameValidator(m_lineEdit));
}

void InputTextDialog::setTextValidator()
{
    m_lineEdit->setValidator(new FreeTextValidator(m_lineEdit));
}

void InputTextDialog::on_okBtn_clicked()
{
    // The line edit is read here too: editingFinished does not fire when "确定" is clicked without the
    // edit losing focus first, and never for a text the validator leaves intermediate.
    if (!m_lineEdit->hasAcceptableInput())
        return;
    m_text = m_lineEdit->text();
    accept();
}

void InputTextDialog::on_cancelBtn_clicked()
{
    reject();
}
