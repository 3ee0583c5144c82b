#pragma once

#include "base/settingsviews.h"

#include <QWidget>

#include <memory>

class QButtonGroup;

// Settings page of the interface language, the temperature unit and the distance unit. Each choice is
// picked in a list that unfolds under its header row and written to the settings at once; only a
// language choice is signalled on. GUI thread only.
class BaseSettingWidget final : public QWidget {
    Q_OBJECT
public:
    explicit BaseSettingWidget(UnitSettings settings, QWidget *parent = nullptr);
    ~BaseSettingWidget() override;

    // Shows the stored choices; writes nothing.
    void loadSettings();
    void setNewFont(const QFont &font);

    // Show a code as chosen without writing or emitting.
    void setLanguageIndex(int code);
    void setTempUnitIndex(int code);
    void setDistanceUnitIndex(int code);

    int languageIndex() const { return m_languageIndex; }
    int tempUnitIndex() const { return m_tempUnitIndex; }
    int distanceUnitIndex() const { return m_distanceUnitIndex; }

signals:
    // After the user picked a language and it was stored.
    void toChangeLanguage();

public slots:
    // Unfold or fold a list.
    void languageSwitch(bool isChecked);
    void tempUnitSwitch(bool isChecked);
    void distanceUnitSwitch(bool isChecked);

    void selectLanguage(int code);
    void selectTempUnit(int code);
    void selectDistanceUnit(int code);

protected:
    void changeEvent(QEvent *event) override;

private:
    struct Form;

    void updateRowHeights();

    UnitSettings m_settings;
    std::unique_ptr<Form> m_form;
    QButtonGroup *m_languageGroup = nullptr;
    QButtonGroup *m_tempUnitGroup = nullptr;
    QButtonGroup *m_distanceUnitGroup = nullptr;
    int m_languageIndex = 0;
    int m_tempUnitIndex = 0;
    int m_distanceUnitIndex = 0;
};
