#pragma once

#include <QWidget>

#include <array>

class BaseTitleWidget;
class DpiLabel;

// Side-panel section "测温中心": centre, maximum and minimum temperature of the whole image as texts
// the page formats. The values read "--" until the first texts arrive. No signals; GUI thread only.
class GTemperatureMarkInfo final : public QWidget {
    Q_OBJECT
public:
    explicit GTemperatureMarkInfo(QWidget *parent = nullptr);

    // Shown unchanged.
    void setTemperatureTexts(const QString &center, const QString &max, const QString &min);
    void adjustLabelSizes();
    void setNewFont(const QFont &font);

    QString centerText() const;
    QString maxText() const;
    QString minText() const;

protected:
    void changeEvent(QEvent *event) override;

private:
    enum Row { Center, Max, Min, RowCount };

    void retranslate();

    BaseTitleWidget *m_title = nullptr;
    std::array<DpiLabel *, RowCount> m_names {};
    std::array<DpiLabel *, RowCount> m_values {};
};
