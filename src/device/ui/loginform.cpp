/*
 * Builds the common frame of the login dialogs in three steps that share one LoginForm.
 * buildLoginForm creates the title bar and the content column, addLoginLineEdit appends rows in
 * call order, and finishLoginForm adds the button and applies the font-dependent sizes. The login
 * pointer stays null until that last step, so callers may connect to or configure the button only
 * afterwards. The widgets belong to their Qt parents; LoginForm merely holds pointers to them.
 */
#include "device/ui/loginform.h"

#include "widgets/dialogstyle.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Border plus side padding is 11 pixels in both states (1 + 10 and 2 + 9), so the text does not
// shift sideways when an edit gains focus.
const QString kLineEditStyle
    = QStringLiteral("QLineEdit{border:1px solid rgb(57, 57, 57);background:transparent;color:white;padding:0px 10px;}"
                     "QLineEdit:disabled{color:rgb(90, 90, 90);}"
                     "QLineEdit:focus{border:2px solid rgba(255, 107, 0, 0.5);padding:0px 9px;}");

} // namespace

LoginForm buildLoginForm(QDialog *dialog, int titleLeftMargin, int contentBottomMargin)
{
    LoginForm form;
    QWidget *panel = nullptr;
    QVBoxLayout *column = makeDialogPanel(dialog, QStringLiteral("mainWidget"), &panel);
    column->setObjectName(QStringLiteral("verticalLayout_2"));
    column->setContentsMargins(0, 0, 0, 0);

    form.title = new QWidget(panel);
    form.title->setObjectName(QStringLiteral("title"));
    // Lets a plain QWidget paint the border of its style sheet; the #title selector keeps that
    // border off the child widgets.
    form.title->setAttribute(Qt::WA_StyledBackground);
    form.title->setStyleSheet(QStringLiteral("QWidget#title{border-bottom:1px solid rgb(31, 29, 27);}"));
    auto *titleRow = new QHBoxLayout(form.title);
    titleRow->setObjectName(QStringLiteral("horizontalLayout"));
    titleRow->setContentsMargins(titleLeftMargin, 0, 10, 0);
    form.titleLabel = makeDialogTitleLabel(form.title);
    form.titleLabel->setObjectName(QStringLiteral("titleLabel"));
    titleRow->addWidget(form.titleLabel, 1);
    form.closeBtn = makeDialogCloseButton(form.title);
    // Keeps Tab and clicks from moving the focus to the close button.
    form.closeBtn->setFocusPolicy(Qt::NoFocus);
    titleRow->addWidget(form.closeBtn);
    column->addWidget(form.title);

    form.widget = new QWidget(panel);
    form.widget->setObjectName(QStringLiteral("widget"));
    form.verticalLayout_3 = new QVBoxLayout(form.widget);
    form.verticalLayout_3->setObjectName(QStringLiteral("verticalLayout_3"));
    const QMargins margins = form.verticalLayout_3->contentsMargins();
    // The side margins are fixed, while top and, for a negative argument, bottom keep the layout's
    // defaults.
    form.verticalLayout_3->setContentsMargins(100, margins.top(), 100,
                                              contentBottomMargin < 0 ? margins.bottom() : contentBottomMargin);
    // Pairs with the stretch at the end of finishLoginForm: the two share the spare height and
    // keep the rows vertically centred.
    form.verticalLayout_3->addStretch(1);
    column->addWidget(form.widget, 1);
    return form;
}

QLineEdit *addLoginLineEdit(LoginForm &form, const QString &objectName, const QString &placeholder)
{
    // The edit must be a direct child of form.widget, because finishLoginForm finds the rows to
    // size that way.
    auto *edit = new QLineEdit(form.widget);
    edit->setObjectName(objectName);
    edit->setFocusPolicy(Qt::StrongFocus);
    edit->setStyleSheet(kLineEditStyle);
    edit->setPlaceholderText(placeholder);
    form.verticalLayout_3->addWidget(edit);
    return edit;
}

void finishLoginForm(LoginForm &form, int h)
{
    form.login = new QPushButton(form.widget);
    form.login->setObjectName(QStringLiteral("login"));
    form.login->setStyleSheet(dialogButtonStyle());
    form.verticalLayout_3->addWidget(form.login);
    form.verticalLayout_3->addStretch(1);

    // For h = 20 this gives a 36 pixel title bar, a 20 x 20 close button with a 14 pixel icon,
    // rows of 40 and a spacing of 16.
    form.title->setFixedHeight(h + 16);
    form.closeBtn->setIconSize(QSize(h - 6, h - 6));
    form.closeBtn->setFixedSize(h, h);
    form.verticalLayout_3->setSpacing(int(h * 0.8));
    // Covers only edits that already exist; one added after this call would keep its natural
    // height.
    for (QLineEdit *edit : form.widget->findChildren<QLineEdit *>(QString(), Qt::FindDirectChildrenOnly))
        edit->setFixedHeight(loginRowHeight(h));
    form.login->setFixedHeight(loginRowHeight(h));
}
