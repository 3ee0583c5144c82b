/*
 * Builds a push button whose device type starts at -1.
 */
#include "device/ui/connectdevbtn.h"

ConnectDevBtn::ConnectDevBtn(QWidget *parent)
    : QPushButton(parent)
{ }
