#pragma once

#include <QWidget>

#include <array>

class BaseTitleWidget;
class DpiLabel;
class QButtonGroup;
class SvgPushButton;

// Side panel "测温范围" of the live page: one radio row per temperature gear plus the automatic range.
// A click on a row emits its TempRangeType id (also on the checked row); rows checked by the panel
// itself are never reported. GUI thread only.
class MeasurementRangeSetting final : public QWidget {
    Q_OBJECT
public:
    explicit MeasurementRangeSetting(QWidget *parent = nullptr);

    // Range texts for the family and unit, always rewritten.
    void setUnitAndDevice(int devType, int unit);
    // The same, only when the unit differs from the stored one.
    void setTemperatureUnit(int devType, int unit);
    void setNewFont(const QFont &font);
    void adjustSizes();

    int checkedRow() const;
    bool isRowVisible(int row) const;
    QString rowText(int row) const;
    QWidget *rowButton(int row) const;

signals:
    void temperatureRangeTypeChanged(int tRangetype);

public slots:
    void updateLensType(int devType, int lensType);
    void updateTempType(int devType, int tempGear);

protected:
    void changeEvent(QEvent *event) override;

private:
    static constexpr int rowCount = 5;

    // Checks the n-th visible row, counted from 0 in id order; out-of-range positions change nothing.
    void checkVisibleRow(int position);
    void setRowTexts(int devType);
    void retranslate();

    BaseTitleWidget *m_title = nullptr;
    std::array<DpiLabel *, rowCount> m_names {};
    std::array<SvgPushButton *, rowCount> m_buttons {};
    QButtonGroup *m_group = nullptr;
    int m_temperatureUnit = 0;
};
