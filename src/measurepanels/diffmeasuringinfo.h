#pragma once

#include <QList>
#include <QWidget>

#include <memory>

struct TempListItem;

// The comparison table: one row per pair of tools named "A△B", with the differences of their maxima,
// minima and averages already in the display unit. The pages drive it entirely; it emits nothing.
// GUI thread only.
class DiffMeasuringInfo final : public QWidget {
    Q_OBJECT
public:
    explicit DiffMeasuringInfo(QWidget *parent = nullptr);
    ~DiffMeasuringInfo() override;

    void appendItem(const QString &name, float max, float min, float avg);
    // Updates the named row, or appends one.
    void setItemValues(const QString &name, float max, float min, float avg);
    // True when a row is named first△second or second△first (row names split at "△", empty parts kept).
    bool containsPair(const QString &first, const QString &second) const;
    void removeItemByName(const QString &name);
    // Clears the selection and removes every row.
    void clearSelection();
    int count() const;
    QList<TempListItem *> items() const;
    void setTemperatureUnit(int unit);
    void setNewFont(const QFont &font);
    void relayoutForFont();

protected:
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    struct Form;

    std::unique_ptr<Form> m_form;
};
