/*
 * Binds the two toggles of the base page to the date-time and colour-bar marks of ImageSettings. A
 * click goes through its slot straight into m_settings, and loadSettings carries the values the
 * other way. The constructor loads nothing, so loadSettings has to be called before the toggles
 * show the stored marks.
 */
#include "setting/taggingsettingwidget.h"

#include "widgets/switches.h"

#include <QLabel>

TaggingSettingWidget::TaggingSettingWidget(ImageSettings settings, QWidget *parent)
    : ToggleSettingPage({ "dataTimeWidget", "horizontalLayout", "dataTimeLabel", "dataTimeToggle" },
                        { "colorBarWidget", "horizontalLayout_2", "colorBarLabel", "colorBarToggle" }, QSize(451, 118),
                        40, parent)
    , m_settings(settings)
{
    // Called here because the base constructor cannot reach this class's override of the pure
    // virtual function.
    retranslateUi();
    connect(rowToggle(0), &Toggle::clicked, this, &TaggingSettingWidget::on_dataTimeToggle_clicked);
    connect(rowToggle(1), &Toggle::clicked, this, &TaggingSettingWidget::on_colorBarToggle_clicked);
    updateRowSizes();
}

void TaggingSettingWidget::loadSettings()
{
    const ImageSettings &settings = m_settings;
    rowToggle(0)->setToggleChecked(settings.dateTimeMark());
    rowToggle(1)->setToggleChecked(settings.colorBarMark());
}

void TaggingSettingWidget::on_dataTimeToggle_clicked(bool checked)
{
    m_settings.setDateTimeMark(checked);
}

void TaggingSettingWidget::on_colorBarToggle_clicked(bool checked)
{
    m_settings.setColorBarMark(checked);
}

void TaggingSettingWidget::retranslateUi()
{
    setWindowTitle(QStringLiteral("Form"));
    rowLabel(0)->setText(tr("日期时间"));
    rowLabel(1)->setText(tr("色条"));
    rowToggle(0)->setText(QString());
    rowToggle(1)->setText(QString());
}
