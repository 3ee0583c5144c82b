/*
 * Supplies the common look of dialogs and context menus as style-sheet strings and small factory
 * functions. The factories create their widgets as children of the given parent, which therefore
 * owns them, and leave placing them to the caller. makeDialogPanel comes first when a dialog is
 * built, since the layout it returns receives the content.
 */
#include "widgets/dialogstyle.h"

#include "widgets/autowidthbtn.h"
#include "widgets/widgetresources.h"

#include <QIcon>
#include <QLabel>
#include <QVBoxLayout>

QString dialogButtonStyle()
{
    return QStringLiteral(
        "QPushButton{color:white;background-color:rgb(82, 82, 82);border:1px solid rgb(31, 29, 27);border-radius:4px;}"
        "QPushButton:focus{outline:none;color:rgb(255, 107, 0);border:1px solid rgba(255, 107, 0, 50%);"
        "background-color:rgba(255, 107, 0, 20%);}"
        "QPushButton::hover{background-color:rgb(100, 100, 100);}"
        "QPushButton::checked{color:rgb(255, 107, 0);border:1px solid rgba(255, 107, 0, 50%);"
        "background-color:rgba(255, 107, 0, 20%);}");
}

QString contextMenuStyle()
{
    return QStringLiteral(
        "QMenu{background-color:rgb(37, 40, 43);border:1px solid rgb(65, 65, 65);}"
        "QMenu::item{font-size:10pt;color:rgb(255, 255, 255);background-color:rgb(37, 40, 43);padding:4px 16px;"
        "margin:4px 4px;}"
        "QMenu::item:selected{color:rgb(255, 255, 255);background-color:rgb(255, 107, 0);border-radius:4px;}"
        "QMenu::item:pressed{color:rgb(255, 255, 255);background-color:rgb(255, 107, 0);border-radius:4px;}");
}

AutoWidthBtn *makeDialogButton(QWidget *parent, const QString &objectName)
{
    auto *button = new AutoWidthBtn(parent);
    button->setObjectName(objectName);
    button->setMinimumSize(100, 30);
    button->setExtraWidth(70);
    button->setExtraHeight(10);
    button->setStyleSheet(dialogButtonStyle());
    return button;
}

QPushButton *makeDialogCloseButton(QWidget *parent)
{
    // Called before the icon is loaded from the resource path below.
    ensureWidgetResources();
    auto *button = new QPushButton(parent);
    button->setObjectName(QStringLiteral("closeBtn"));
    button->setIcon(QIcon(QStringLiteral(":/base/ic_app_close.svg")));
    button->setStyleSheet(
        QStringLiteral("QPushButton{border:none;}QPushButton:hover{background-color:rgb(255, 0, 0);}"));
    return button;
}

QLabel *makeDialogTitleLabel(QWidget *parent)
{
    auto *label = new QLabel(parent);
    label->setAlignment(Qt::AlignCenter);
    label->setStyleSheet(QStringLiteral("color:white;font-weight:500;"));
    return label;
}

// The dialog must not have a layout yet, as Qt does not replace an existing one. panelOut is
// written without a check and must not be null.
QVBoxLayout *makeDialogPanel(QWidget *dialog, const QString &objectName, QWidget **panelOut)
{
    auto *outer = new QVBoxLayout(dialog);
    outer->setContentsMargins(0, 0, 0, 0);
    auto *panel = new QWidget(dialog);
    panel->setObjectName(objectName);
    // Name and selector come from the same string, so the background applies to this panel and not
    // to its children; renaming the panel later would lose it.
    panel->setStyleSheet(QStringLiteral("QWidget#%1{background-color:rgb(37, 40, 43);}").arg(objectName));
    outer->addWidget(panel);
    auto *column = new QVBoxLayout(panel);
    // Only the spacing is set to zero; the column keeps the style's default margins.
    column->setSpacing(0);
    *panelOut = panel;
    return column;
}
