#pragma once

#include "base/settingsviews.h"
#include "setting/togglesettingpage.h"

// Settings page of the two whole-image marks: date and time ("dateTimeMark") and colour bar
// ("colorBarMark"). GUI thread only.
class TaggingSettingWidget final : public ToggleSettingPage {
    Q_OBJECT
public:
    explicit TaggingSettingWidget(ImageSettings settings, QWidget *parent = nullptr);

    // Shows the stored marks; writes nothing.
    void loadSettings();

private slots:
    void on_dataTimeToggle_clicked(bool checked);
    void on_colorBarToggle_clicked(bool checked);

private:
    void retranslateUi() override;

    ImageSettings m_settings;
};
