#pragma once

#include "widgets/nativewindowtemplate.h"

#include <QDialog>

class AutoWidthBtn;
class QLabel;
class QLineEdit;

// One-line text entry on the frameless dialog base. Run it with exec and read text when it returned
// QDialog::Accepted; with a validator set, "确定" accepts only a text the validator accepts.
class InputTextDialog final : public NativeWindowTemplate<QDialog> {
    Q_OBJECT
public:
    explicit InputTextDialog(QWidget *parent = nullptr);

    QString text() const { return m_text; }
    void setText(const QString &text);
    void setTipText(const QString &text);
    void setNameValidator();
    void setTextValidator();

    QLineEdit *lineEdit() const { return m_lineEdit; }
    AutoWidthBtn *okButton() const { return m_okBtn; }

private slots:
    void on_okBtn_clicked();
    void on_cancelBtn_clicked();

private:
    QLabel *m_titleLabel = nullptr;
    QLineEdit *m_lineEdit = nullptr;
    AutoWidthBtn *m_okBtn = nullptr;
    AutoWidthBtn *m_cancelBtn = nullptr;
    QString m_text;
};
