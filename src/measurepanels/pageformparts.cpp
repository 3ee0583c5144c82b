/*
 * Factories for small widgets the page forms have in common. Each one parents its new widget to
 * the given parent, which then owns it, and leaves placing, sizing and signal connections to the
 * caller.
 */
#include "measurepanels/pageformparts.h"

#include "widgets/svgbuttons.h"

#include <QScrollArea>

QScrollArea *transparentScrollArea(QWidget *parent, const QString &name)
{
    auto *area = new QScrollArea(parent);
    area->setObjectName(name);
    area->setFrameShape(QFrame::NoFrame);
    area->setWidgetResizable(true);
    // The type selector limits the rule to scroll areas, so labels or buttons put inside do not
    // inherit it.
    area->setStyleSheet(QStringLiteral("QScrollArea{background:transparent;border:none;}"));
    return area;
}

QWidget *barSeparator(QWidget *parent)
{
    auto *line = new QWidget(parent);
    line->setAttribute(Qt::WA_StyledBackground);
    line->setStyleSheet(QStringLiteral("background-color: rgb(31, 29, 27);"));
    return line;
}

SvgPushButton *formIconButton(QWidget *parent, const QString &name, const QString &icon, bool checkable,
                              const QString &style)
{
    auto *button = new SvgPushButton(parent);
    button->setObjectName(name);
    button->setCheckable(checkable);
    button->setFocusPolicy(Qt::NoFocus);
    button->setIconName(icon, 8);
    button->setStyleSheet(style);
    return button;
}
