#pragma once

#include <QString>

class AutoWidthBtn;
class QWidget;

// Style sheet of the kit's dialog buttons ("确定", "取消"): grey plate, orange when focused or checked.
QString dialogButtonStyle();

// A dialog button in that style: minimum 100 x 30, extra width 70 and extra height 10 around its text.
AutoWidthBtn *makeDialogButton(QWidget *parent, const QString &objectName);
