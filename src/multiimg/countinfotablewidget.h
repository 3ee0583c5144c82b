#pragma once

// The statistics table of the multi-image statistics page: one row per chart series with a check
// cell that shows or hides the series, the name in the series colour and the series' maximum,
// minimum and average as texts the page formats. GUI thread only.

#include <QAbstractTableModel>
#include <QColor>
#include <QIcon>
#include <QList>
#include <QStringList>
#include <QStyledItemDelegate>
#include <QTableView>

// The font on the view and both of its headers.
void setTableViewFont(QTableView &view, const QFont &font);

// One row; made by the page with new, owned by the model once inserted.
struct CountInfoRow {
    bool checked = true;
    QString name;
    QString maximum;
    QString minimum;
    QString average;
    QColor colour;
};

// Five columns: 0 the check cell (check-state role 10), 1 the name (user role 256: the colour),
// 2 to 4 maximum, minimum and average.
class CountInfoTableModel final : public QAbstractTableModel {
    Q_OBJECT
public:
    static constexpr int kColumnCount = 5;

    explicit CountInfoTableModel(QObject *parent = nullptr);
    ~CountInfoTableModel() override;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role) override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    bool setHeaderData(int section, Qt::Orientation orientation, const QVariant &value, int role) override;

    // Ignores null; the position is clamped to 0 .. rowCount. Takes ownership.
    void insertRow(int position, CountInfoRow *row);
    // Deletes every row; the headers stay.
    void clear();

private:
    QStringList m_headers { QString(), QString(), QString(), QString(), QString() };
    QList<CountInfoRow *> m_rows;
};

class CountInfoDelegate final : public QStyledItemDelegate {
    Q_OBJECT
public:
    explicit CountInfoDelegate(QObject *parent = nullptr);

    void setIconSize(int pixels) { m_iconSize = pixels; }
    int iconSize() const { return m_iconSize; }

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;

signals:
    void rowCheckStateChange(int row, bool checked);

protected:
    // A press of any button in column 0 toggles the row.
    bool editorEvent(QEvent *event, QAbstractItemModel *model, const QStyleOptionViewItem &option,
                     const QModelIndex &index) override;

private:
    QIcon m_checkedIcon;
    QIcon m_uncheckedIcon;
    int m_iconSize = 12;
};

class CountInfoTableWidget final : public QTableView {
    Q_OBJECT
public:
    explicit CountInfoTableWidget(QWidget *parent = nullptr);

    // Entries 0 to 4 become the header texts.
    void setHeaders(const QStringList &texts);
    void insertRow(int position, CountInfoRow *row);
    void setRowName(int row, const QString &name);
    void clear();
    int count() const;
    // Check column factor x 50, value columns factor x 70, icons factor x 12, each truncated; the
    // widths take effect at the next resize.
    void setScale(float factor);
    // Check column + 3 x value column.
    int fixedColumnsWidth() const;
    void setTableFont(const QFont &font);

    int checkColumnWidth() const { return m_checkColumnWidth; }
    int valueColumnWidth() const { return m_valueColumnWidth; }
    int iconSize() const { return m_delegate->iconSize(); }

signals:
    void rowCheckStateChange(int row, bool checked);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    double m_scale = 1.0;
    int m_checkColumnWidth = 44;
    int m_valueColumnWidth = 70;
    CountInfoTableModel *m_model = nullptr;
    CountInfoDelegate *m_delegate = nullptr;
};
