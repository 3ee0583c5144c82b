#pragma once

#include <QWidget>

#include <array>

class BaseTitleWidget;
class DpiLabel;
class QDoubleSpinBox;

// Side panel "全局测温参数": the seven global measuring parameters and the read-only dew point.
// Values are kept in °C and metres and converted only for display; pushed values are never echoed,
// and every finished edit is reported by irSettingParamValueChanged (an IrParamType code and the
// stored value), also when the value did not change. GUI thread only.
class IRParamSetting final : public QWidget {
    Q_OBJECT
public:
    explicit IRParamSetting(QWidget *parent = nullptr);

    // Temperatures in °C, the distance in metres; emits nothing.
    void updateIrParams(double emissivity, double reflectedTemp, double ambientTemp, double humidity, double distance,
                        double atmosphericTemp, double transmittance);
    // The values shown while no file is open; emits nothing.
    void showDefaultParams();
    void setDeviceRows(int devType);
    void setTemperatureUnit(int unit);
    void setDistanceUnit(int unit);
    void setNewFont(const QFont &font);
    void adjustLabelSizes();

    double dewPointCelsius() const { return m_dewPoint; }

signals:
    void irSettingParamValueChanged(int paramType, double value);

protected:
    void changeEvent(QEvent *event) override;

private:
    static constexpr int rowCount = 8;
    static constexpr int dewPointRow = 7;
    static constexpr double kDefaultEmissivity = 0.95;
    static constexpr double kDefaultTemp = 25.0;
    static constexpr double kDefaultHumidity = 50.0;
    static constexpr double kDefaultDistance = 1.0;
    static constexpr double kDefaultTransmittance = 1.0;

    void onEditingFinished(int code);
    void recomputeDewPoint();
    void showTemperatures();
    void showDewPoint();
    void showDistance();
    void retranslate();

    BaseTitleWidget *m_title = nullptr;
    std::array<DpiLabel *, rowCount> m_names {};
    std::array<QDoubleSpinBox *, rowCount> m_values {};
    int m_temperatureUnit = 0;
    int m_distanceUnit = 0;
    double m_emissivity = kDefaultEmissivity;
    double m_reflectedTemp = kDefaultTemp;
    double m_ambientTemp = kDefaultTemp;
    double m_humidity = kDefaultHumidity;
    double m_distance = kDefaultDistance;
    double m_atmosphericTemp = kDefaultTemp;
    double m_transmittance = kDefaultTransmittance;
    double m_dewPoint = 0.0;
};
