#pragma once

#include "base/units.h"

#include <QColor>
#include <QPixmap>
#include <QStyledItemDelegate>

// How a result list writes its values: result rows are Celsius shown in the unit with out-of-range marks;
// comparison rows are differences already in the unit.
enum class TempListTextMode { Ranged, Difference };

// The text of one value cell; low and high are the measuring range in Celsius (Ranged only).
QString tempListValueText(float value, int unit, double lowCelsius, double highCelsius, TempListTextMode mode);

// Paints one row of a tool result list: name and three values in four equal columns, the selection and
// hover frames, alarm icons and colours, and the row separators. GUI thread only.
class TempListDelegate final : public QStyledItemDelegate {
    Q_OBJECT
public:
    explicit TempListDelegate(QObject *parent = nullptr);

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;

    void setRowHeight(int pixels) { rowHeight = pixels; }
    int rowHeightPixels() const { return rowHeight; }
    void setTemperatureUnit(int unit) { temperatureUnit = unit; }
    void setDisplayRange(double low, double high)
    {
        rangeLow = low;
        rangeHigh = high;
    }
    void setDiffMode(bool on) { diffMode = on; }
    bool isDiffMode() const { return diffMode; }

private:
    QColor selectedFill = QColor(255, 107, 0, 51);
    QColor hoverFill = QColor(0, 0, 0, 0);
    int rowHeight = 26;
    int temperatureUnit = TempUnitCelsius;
    bool diffMode = false;
    QPixmap highAlertPixmap;
    QPixmap lowAlertPixmap;
    // Until a page sets the measuring range, every finite value is shown as it is.
    double rangeLow = -1.0e9;
    double rangeHigh = 1.0e9;
};
