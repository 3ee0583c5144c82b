#pragma once

// The two choice dialogs of the connect and login flows: which camera model (device type), and
// which kind of login. Created on the stack, run with exec and read when accepted. GUI thread.

#include "widgets/nativewindowtemplate.h"

#include <QDialog>
#include <QVector>

class AutoWidthBtn;
class QButtonGroup;
class QLabel;
class QPushButton;
class QVBoxLayout;

// The shared form: title bar with close button, a column of radio rows, "确定" and "取消".
class ChoiceDialogBase : public NativeWindowTemplate<QDialog> {
    Q_OBJECT
public:
    QButtonGroup *buttonGroup() const { return m_buttonGroup; }
    AutoWidthBtn *okButton() const { return m_okBtn; }
    AutoWidthBtn *cancelButton() const { return m_cancelBtn; }
    QPushButton *closeButton() const { return m_closeBtn; }

protected:
    enum class RowArea { Scrolling, Plain };

    ChoiceDialogBase(QWidget *parent, QLabel *titleLabel, int titleLeftMargin, RowArea rowArea);

    // Height of the dialog font's lines.
    int lineHeight() const;
    // A radio row at the given position of the column, in the exclusive group under id.
    void addChoice(int position, const QString &text, int id);
    void setChoiceTexts(const QString &title);
    QLabel *titleLabel() const { return m_titleLabel; }
    // The line under the rows; hidden while empty.
    void setNote(const QString &text);

private slots:
    void on_okBtn_clicked();
    void on_cancelBtn_clicked();
    void on_closeBtn_clicked();

private:
    QButtonGroup *m_buttonGroup = nullptr;
    QLabel *m_titleLabel = nullptr;
    QPushButton *m_closeBtn = nullptr;
    AutoWidthBtn *m_okBtn = nullptr;
    AutoWidthBtn *m_cancelBtn = nullptr;
    QVBoxLayout *m_rows = nullptr;
    QLabel *m_noteLabel = nullptr;
};

// One radio row per offered device type, labelled with the model's display name; the first is
// preselected. A list without the family A models says under it how those are reached.
class DevTypeSelectDialog final : public ChoiceDialogBase {
    Q_OBJECT
public:
    // types must not be empty; a non-empty title replaces "选择连接设备".
    DevTypeSelectDialog(const QVector<int> &types, QWidget *parent, const QString &title = QString());

    int selectedDevType() const { return m_selectedDevType; }

protected:
    void changeEvent(QEvent *event) override;

private:
    void retranslateUi();

    int m_selectedDevType = -1;
    bool m_familyAMissing = false;
};

// Cloud-service login (0, preselected) or IP login (1).
class LoginTypeSelectDialog final : public ChoiceDialogBase {
    Q_OBJECT
public:
    explicit LoginTypeSelectDialog(QWidget *parent);

    int selectedLoginType() const { return m_selectedLoginType; }

private:
    int m_selectedLoginType = 0;
};
