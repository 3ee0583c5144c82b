#pragma once

#include "base/toolsort.h"

#include <QVector>
#include <QWidget>

#include <memory>

class TempListWidget;
struct TempListItem;

// The tool results panel: a title, four sort switches and a result list whose row 0 is the whole image.
// The pages push results by tool name and re-sort the rows themselves on a sort change. GUI thread only.
class TemperatureMeasuringInfo final : public QWidget {
    Q_OBJECT
public:
    explicit TemperatureMeasuringInfo(QWidget *parent = nullptr);
    ~TemperatureMeasuringInfo() override;

    // Temperatures in Celsius. Returns the new row's index.
    int appendItem(const QString &name, float max, float min, float avg, bool maxAlarm, bool minAlarm, int alarmIcon);
    // Updates the named row, or appends one with alarm icon 0.
    void setItemValues(const QString &name, float max, float min, float avg, bool maxAlarm, bool minAlarm);
    void updateGlobalRow(float max, float min, float avg);
    void removeItemByName(const QString &name);
    // Every row but the whole-image row.
    void clearToolRows();
    // The tool rows (after the whole-image row) become rows, in one update of the list.
    void replaceToolRows(const QVector<TempListItem> &rows);
    void selectRow(int row);
    // An empty name selects the whole-image row.
    void selectByName(const QString &name);
    void setTemperatureUnit(int unit);
    void setDisplayRange(double low, double high);
    void setNewFont(const QFont &font);
    void relayoutForFont();
    int sortType() const { return m_sortType; }

    TempListWidget *listWidget() const;

signals:
    void temperatureInfoSortTypeChanged(int sortType);
    void itemClicked(TempListItem *item);

public slots:
    void orderSwitchTypeChanged(const QString &objName, int orderSwitchType);

protected:
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    struct Form;

    std::unique_ptr<Form> m_form;
    int m_sortType = SortUnsorted;
};
