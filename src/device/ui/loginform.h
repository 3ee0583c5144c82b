#pragma once

// The form shared by the two login dialogs: a dark panel with a title bar (title, close button)
// over a column of line edits and the "登陆" button, sized from the dialog font.

#include <QString>

class QDialog;
class QLabel;
class QLineEdit;
class QPushButton;
class QVBoxLayout;
class QWidget;

struct LoginForm {
    QWidget *title = nullptr;
    QLabel *titleLabel = nullptr;
    QPushButton *closeBtn = nullptr;
    QWidget *widget = nullptr;
    QVBoxLayout *verticalLayout_3 = nullptr;
    QPushButton *login = nullptr;
};

// Builds the panel, the title bar and the content column with its top spacer; the caller adds its
// rows with addLoginRow, then closes the column with finishLoginForm.
LoginForm buildLoginForm(QDialog *dialog, int titleLeftMargin, int contentBottomMargin);

// A line edit of the form: bordered, transparent, orange border while focused.
QLineEdit *addLoginLineEdit(LoginForm &form, const QString &objectName, const QString &placeholder);

// Adds "登陆" and the bottom spacer, and sizes the parts from the font's line height h: title bar
// h + 16, close button h x h, rows of loginRowHeight(h), spacing int(h * 0.8).
void finishLoginForm(LoginForm &form, int h);

inline int loginRowHeight(int h)
{
    return h + 20;
}
