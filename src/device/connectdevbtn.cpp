/*
 * Builds a push button that only passes its parent to QPushButton.
 */
#include "device/connectdevbtn.h"

ConnectDevBtn::ConnectDevBtn(QWidget *parent)
    : QPushButton(parent)
{
}
