#pragma once

#include <QWidget>

class BaseTitleWidget;
class DpiLabel;
class QDoubleSpinBox;

// Emissivity of the selected measuring tool, titled "<tool> 测温参数". Pushed values are never
// echoed; every finished edit emits the tool name last set and the value. GUI thread only.
class TempToolIRParamSetting final : public QWidget {
    Q_OBJECT
public:
    explicit TempToolIRParamSetting(QWidget *parent = nullptr);

    // An exactly equal value leaves the spin box alone; emits nothing.
    void setEmissivity(double value);
    void setToolName(const QString &name);
    void setNewFont(const QFont &font);
    void adjustLabelSize();

signals:
    void toolEmsParamValueChanged(const QString &toolName, double value);

protected:
    void changeEvent(QEvent *event) override;

private:
    // The tool name, one blank and the translated title; the title alone before the first name.
    QString titleText() const;
    void retranslate();

    BaseTitleWidget *m_title = nullptr;
    DpiLabel *m_name = nullptr;
    QDoubleSpinBox *m_value = nullptr;
    double m_emissivity = 0.95;
    QString m_toolName;
};
