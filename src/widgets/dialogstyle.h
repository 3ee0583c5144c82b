#pragma once

#include <QString>

class AutoWidthBtn;
class QLabel;
class QPushButton;
class QVBoxLayout;
class QWidget;

// Style sheet of the kit's dialog buttons ("确定", "取消"): grey plate, orange when focused or checked.
QString dialogButtonStyle();

// Style sheet of the kit's context menus: dark plate, items white on orange when selected or pressed.
QString contextMenuStyle();

// A dialog button in that style: minimum 100 x 30, extra width 70 and extra height 10 around its text.
AutoWidthBtn *makeDialogButton(QWidget *parent, const QString &objectName);

// The close button of a dialog's title bar: the kit's close icon, no border, red when hovered.
QPushButton *makeDialogCloseButton(QWidget *parent);

// A dialog's title text: white, weight 500, centred.
QLabel *makeDialogTitleLabel(QWidget *parent);

// A dark panel (RGB 37, 40, 43) filling the dialog without margins; returns the panel's column layout
// (spacing 0) and the panel through panelOut.
QVBoxLayout *makeDialogPanel(QWidget *dialog, const QString &objectName, QWidget **panelOut);
