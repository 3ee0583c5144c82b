/*
 * Builds the shell into which a property panel puts its rows; panel owns all of it and must have
 * no layout yet, and frameOut must not be null.
 */
#include "pdf/pdfattrframe.h"

#include <QVBoxLayout>
#include <QWidget>

QVBoxLayout *makePdfAttrFrame(QWidget *panel, QWidget **frameOut)
{
    auto *outer = new QVBoxLayout(panel);
    outer->setContentsMargins(0, 0, 0, 0);
    auto *frame = new QWidget(panel);
    frame->setObjectName(QStringLiteral("widget"));
    frame->setStyleSheet(QStringLiteral("color:white;\nbackground-color: rgb(37, 40, 43);"));
    outer->addWidget(frame);
    auto *column = new QVBoxLayout(frame);
    column->setSpacing(8);
    *frameOut = frame;
    return column;
}
