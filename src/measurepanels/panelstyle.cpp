/*
 * Gives bar buttons and side panels their common look. The setup functions dress widgets the
 * caller has already made, while buildRowPanel creates a title-and-rows frame and returns pointers
 * that addPanelRow needs to append rows. The panel owns those widgets, so a RowPanel must not be
 * used after its panel is gone.
 */
#include "measurepanels/panelstyle.h"

#include "measurepanels/analysispanelresources.h"
#include "widgets/labels.h"
#include "widgets/svgbuttons.h"

#include <QDoubleSpinBox>
#include <QHBoxLayout>
#include <QVBoxLayout>

QString barButtonStyle(const QString &extraRules)
{
    // extraRules lands before the closing brace of the first block, so it must hold whole
    // declarations ending in semicolons; the hover and checked blocks still override it for
    // properties they set.
    return QStringLiteral("QPushButton{\n\tborder:none;\n\tborder-radius:6px;\n%1}\n"
                          "QPushButton:hover{\n\tborder:1px solid rgb(255, 107, 0);\n}\n"
                          "QPushButton:checked{\n\tborder:1px solid rgb(255, 107, 0);\n"
                          "\tbackground-color:rgba(255, 107, 0, 20%);\n}")
        .arg(extraRules);
}

void setupPanelSpinBox(QDoubleSpinBox *box, const char *objectName)
{
    box->setObjectName(QLatin1String(objectName));
    box->setStyleSheet(QStringLiteral("QDoubleSpinBox{\n\tborder:1px solid rgb(82, 82, 82);\n"
                                      "\tborder-radius:2px;\n\tcolor:white;\n\tbackground:transparent;\n}"));
    box->setButtonSymbols(QAbstractSpinBox::NoButtons);
    box->setAlignment(Qt::AlignCenter);
    box->setMinimumWidth(68);
    box->setPrefix(QString());
}

void setupRadioMark(SvgPushButton *button, const char *objectName)
{
    ensureAnalysisPanelResources();
    button->setObjectName(QLatin1String(objectName));
    button->setStyleSheet(QStringLiteral("QPushButton{\n\tborder:none;\n}"));
    button->setText(QString());
    button->setCheckable(true);
    button->setIconName(QStringLiteral(":/base/ic_radio"), 16);
}

RowPanel buildRowPanel(QWidget *panel, const QMargins &margins, const QMargins &bodyMargins)
{
    RowPanel parts;
    // Installs itself on the panel, which must not have a layout yet: Qt refuses a second one.
    auto *layout = new QVBoxLayout(panel);
    layout->setSpacing(0);
    layout->setContentsMargins(margins);
    parts.title = new BaseTitleWidget(panel);
    parts.title->setObjectName(QStringLiteral("commTitle"));
    layout->addWidget(parts.title);
    parts.body = new QWidget(panel);
    parts.body->setObjectName(QStringLiteral("widget"));
    parts.body->setStyleSheet(QStringLiteral("color:white;"));
    parts.rows = new QVBoxLayout(parts.body);
    parts.rows->setSpacing(0);
    parts.rows->setContentsMargins(bodyMargins);
    layout->addWidget(parts.body);
    return parts;
}

void addPanelRow(const RowPanel &panel, QWidget *name, QWidget *control, int rightMargin)
{
    auto *row = new QHBoxLayout;
    row->setContentsMargins(20, 0, rightMargin, 0);
    row->addWidget(name, 1);
    row->addWidget(control);
    // Adding the row hands it to the body's layout and reparents both widgets to the body.
    panel.rows->addLayout(row);
}
