#pragma once

#include <QWidget>

class BaseTitleWidget;
class DpiLabel;
class QDoubleSpinBox;
class SvgPushButton;
struct AlertDataItem;

// Side panel "温度报警" of the live page: the global low, high and interval alarms of the whole image.
// Thresholds are kept in °C and shown in the display unit; a threshold beyond its partner is held at
// the partner (equal is allowed). Every finished edit and every click of an on/off mark is reported;
// nothing is set from outside but the unit. GUI thread only.
class TemperatureAlarmSetting final : public QWidget {
    Q_OBJECT
public:
    explicit TemperatureAlarmSetting(QWidget *parent = nullptr);

    void setTemperatureUnit(int unit);
    void setNewFont(const QFont &font);
    void updateSize();

signals:
    // TemperatureAlarmType code: 0 (high, 0), 1 (low, 0), 2 (interval lower, upper); all in °C.
    void temperatureAlarmValueChanged(int alermType, double value, double value2);
    void temperatureAlarmStateChanged(int alermType, bool enable);

protected:
    void changeEvent(QEvent *event) override;

private:
    void retranslate();

    BaseTitleWidget *m_title = nullptr;
    DpiLabel *m_lowName = nullptr;
    DpiLabel *m_highName = nullptr;
    DpiLabel *m_sectName = nullptr;
    QDoubleSpinBox *m_lowValue = nullptr;
    QDoubleSpinBox *m_highValue = nullptr;
    QDoubleSpinBox *m_sectLowValue = nullptr;
    QDoubleSpinBox *m_sectHighValue = nullptr;
    SvgPushButton *m_lowMark = nullptr;
    SvgPushButton *m_highMark = nullptr;
    SvgPushButton *m_sectMark = nullptr;
    int m_temperatureUnit = 0;
    double m_low = 25.0;
    double m_high = 25.0;
    double m_sectLow = 20.0;
    double m_sectHigh = 25.0;
};

// Low and high alarm of one measuring tool, titled "<tool> 温度报警"; loaded from the tool's
// AlertDataItem and reporting edits with the tool name. Before the first setAlarmParam it holds the
// form's values: 25 °C for both thresholds, both alarms off. GUI thread only.
class ToolTemperatureAlarmSetting final : public QWidget {
    Q_OBJECT
public:
    explicit ToolTemperatureAlarmSetting(QWidget *parent = nullptr);

    // Copies thresholds and flags from the head of the item and shows them; emits nothing.
    void setAlarmParam(const AlertDataItem &item);
    void setToolName(const QString &name);
    void setTemperatureUnit(int unit);
    void setNewFont(const QFont &font);
    void updateSize();

signals:
    // TemperatureAlarmType code 0 (high) or 1 (low), threshold in °C.
    void toolTempAlarmValueChanged(const QString &toolName, int alermType, double value);
    void toolTempAlarmStateChanged(const QString &toolName, int alermType, bool enable);

protected:
    void changeEvent(QEvent *event) override;

private:
    // The tool name, one blank and the translated title; the title alone before the first name.
    QString titleText() const;
    void showThresholds();
    void retranslate();

    BaseTitleWidget *m_title = nullptr;
    DpiLabel *m_lowName = nullptr;
    DpiLabel *m_highName = nullptr;
    QDoubleSpinBox *m_lowValue = nullptr;
    QDoubleSpinBox *m_highValue = nullptr;
    SvgPushButton *m_lowMark = nullptr;
    SvgPushButton *m_highMark = nullptr;
    int m_temperatureUnit = 0;
    // Same order and widths as the head of AlertDataItem.
    float m_high = 25.0f;
    float m_low = 25.0f;
    bool m_highEnabled = false;
    bool m_lowEnabled = false;
    QString m_toolName;
};
