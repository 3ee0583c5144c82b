#include "widgets/dialogstyle.h"

#include "widgets/autowidthbtn.h"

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
