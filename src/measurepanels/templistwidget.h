#pragma once

#include <QItemSelection>
#include <QList>
#include <QListView>
#include <QVector>

class TempListDelegate;
class TempListModel;
struct TempListItem;

// The tool result list: one row per tool (or tool pair) with its name and maximum, minimum and average.
// Rows are found by index or by name; out-of-range rows are clamped. GUI thread only.
class TempListWidget final : public QListView {
    Q_OBJECT
public:
    explicit TempListWidget(QWidget *parent = nullptr);
    ~TempListWidget() override;

    int count() const;
    // The rows stay owned by the list.
    QList<TempListItem *> items() const;
    // Row of the first item with exactly this name, or -1.
    int indexOfName(const QString &name) const;

    // Takes ownership; ignores null. The row is clamped to 0..count() and the item's alarm icon is stepped.
    void insertItem(int row, TempListItem *item);
    // Clamped to 0..count()-1; nothing on an empty list.
    void removeRow(int row);
    void removeItemByName(const QString &name);
    void removeAllButFirst();
    // Replaces the rows from first on (clamped to 0..count()) by rows, each alarm icon stepped as on an
    // insertion, in one model update.
    void assignRowsFrom(int first, QVector<TempListItem> rows);
    void clearAll();
    // Removes the last row and appends a copy of it with alarm icon 0, so the view lays out its rows anew.
    void reappendLastRow();

    void setRowName(int row, const QString &name);
    void updateRow(int row, float max, float min, float avg, bool maxAlarm, bool minAlarm);
    void selectRow(int row);
    void selectByName(const QString &name);

    void setRowHeight(int pixels);
    int rowHeight() const;
    void setTemperatureUnit(int unit);
    void setDisplayRange(double low, double high);
    void setDiffMode(bool on);

signals:
    void itemDoubleClicked(TempListItem *item);
    void itemClicked(TempListItem *item);
    void SelectionChanged();

private slots:
    void emitItemDoubleClicked(const QModelIndex &index);
    void emitItemClicked(const QModelIndex &index);
    void emitSelectionChanged(const QItemSelection &selected, const QItemSelection &deselected);

private:
    TempListItem *itemAt(const QModelIndex &index) const;

    TempListModel *m_model = nullptr;
    TempListDelegate *m_delegate = nullptr;
};
