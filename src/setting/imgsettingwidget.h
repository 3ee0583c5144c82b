#pragma once

#include "base/settingsviews.h"
#include "setting/togglesettingpage.h"

// Settings page of the two image-processing switches: detail enhancement ("irEdge") and balanced imaging
// of high temperature differences ("twb"). GUI thread only.
class ImgSettingWidget final : public ToggleSettingPage {
    Q_OBJECT
public:
    explicit ImgSettingWidget(ImageSettings settings, QWidget *parent = nullptr);

    // Shows the stored switches; writes nothing.
    void loadSettings();

private slots:
    void on_irEdgeToggle_clicked(bool checked);
    void on_twbToggle_clicked(bool checked);

private:
    void retranslateUi() override;

    ImageSettings m_settings;
};
