/*
 * Ties the two toggle rows that the base page provides to the image settings. Row 0 is irEdge and
 * row 1 is twb throughout, so the order of the constructor's name lists, the connections and the
 * labels must agree. A click writes through its slot; loadSettings() goes the other way.
 */
#include "setting/imgsettingwidget.h"

#include "widgets/switches.h"

#include <QLabel>

ImgSettingWidget::ImgSettingWidget(ImageSettings settings, QWidget *parent)
    : ToggleSettingPage({ "irEdgeWidget", "horizontalLayout", "irEdgeLabel", "irEdgeToggle" },
                        { "twbWidget", "horizontalLayout_2", "twbLabel", "twbToggle" }, QSize(352, 118), 0, parent)
    , m_settings(settings)
{
    // Called here because a virtual call from the base constructor would not reach this class's
    // override.
    retranslateUi();
    connect(rowToggle(0), &Toggle::clicked, this, &ImgSettingWidget::on_irEdgeToggle_clicked);
    connect(rowToggle(1), &Toggle::clicked, this, &ImgSettingWidget::on_twbToggle_clicked);
    updateRowSizes();
}

void ImgSettingWidget::loadSettings()
{
    const ImageSettings &settings = m_settings;
    rowToggle(1)->setToggleChecked(settings.twb());
    rowToggle(0)->setToggleChecked(settings.irEdge());
}

void ImgSettingWidget::on_irEdgeToggle_clicked(bool checked)
{
    m_settings.setIrEdge(checked);
}

void ImgSettingWidget::on_twbToggle_clicked(bool checked)
{
    m_settings.setTwb(checked);
}

void ImgSettingWidget::retranslateUi()
{
    setWindowTitle(QStringLiteral("Form"));
    rowLabel(0)->setText(tr("细节增强"));
    rowLabel(1)->setText(tr("高温差均衡成像"));
    rowToggle(0)->setText(QString());
    rowToggle(1)->setText(QString());
}
