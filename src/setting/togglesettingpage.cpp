/*
 * Builds two label-and-toggle rows and sizes them from the page font. The constructor leaves the
 * texts and final sizes open, so a derived constructor calls retranslateUi and updateRowSizes once
 * the rows exist; later font and language changes repeat those steps.
 */
#include "setting/togglesettingpage.h"

#include "widgets/switches.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

ToggleSettingPage::ToggleSettingPage(const RowNames &first, const RowNames &second, QSize designSize,
                                     int labelMinimumHeight, QWidget *parent)
    : QWidget(parent)
{
    resize(designSize);
    auto *layout = new QVBoxLayout(this);
    layout->setObjectName(QStringLiteral("verticalLayout"));
    layout->setSpacing(0);
    const RowNames *names[2] = { &first, &second };
    for (int i = 0; i < 2; ++i) {
        Row &row = m_rows[i];
        row.widget = new QWidget(this);
        row.widget->setObjectName(QLatin1String(names[i]->widget));
        row.widget->setStyleSheet(QStringLiteral("color:white;\nbackground-color: rgb(37, 40, 43);"));
        auto *rowLayout = new QHBoxLayout(row.widget);
        rowLayout->setObjectName(QLatin1String(names[i]->layout));
        rowLayout->setContentsMargins(20, 0, 20, 0);
        row.label = new QLabel(row.widget);
        row.label->setObjectName(QLatin1String(names[i]->label));
        row.label->setToolTip(QString());
        row.label->setMinimumHeight(labelMinimumHeight);
        // The stretch of 1 gives the label the spare width and keeps the toggle at the right edge.
        rowLayout->addWidget(row.label, 1);
        row.toggle = new Toggle(row.widget);
        row.toggle->setObjectName(QLatin1String(names[i]->toggle));
        row.toggle->setMinimumSize(54, 32);
        row.toggle->setMaximumSize(54, 32);
        rowLayout->addWidget(row.toggle);
        layout->addWidget(row.widget);
    }
    // Takes the spare height, so the rows stay together at the top.
    layout->addStretch(1);
}

void ToggleSettingPage::setNewFont(const QFont &font)
{
    // Must precede updateRowSizes, which measures the page's own font.
    setFont(font);
    for (const Row &row : m_rows)
        row.label->setFont(font);
    updateRowSizes();
}

void ToggleSettingPage::updateRowSizes()
{
    const int h = fontMetrics().height();
    // A font height of 16 gives a toggle of 44 x 26 (44.2 is cut to 44) in a row 36 high. This
    // fixed size replaces the 54 x 32 limits from the constructor.
    const QSize toggleSize(static_cast<int>((h + 10) * 1.7), h + 10);
    for (const Row &row : m_rows) {
        row.widget->setFixedHeight(h + 20);
        row.toggle->setFixedSize(toggleSize);
    }
}

void ToggleSettingPage::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        retranslateUi();
        return;
    }
    QWidget::changeEvent(event);
}
