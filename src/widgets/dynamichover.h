#pragma once

#include <QAbstractListModel>
#include <QColor>
#include <QListView>
#include <QStyledItemDelegate>
#include <QWidget>

#include <limits>

class DpiLabel;
class QLabel;

// One row of the chart hover popup; owned by the model once inserted.
struct DynamicHoverObjItem {
    QColor color;
    QString name;
    double maximum = std::numeric_limits<double>::quiet_NaN();
    double minimum = std::numeric_limits<double>::quiet_NaN();
    double average = std::numeric_limits<double>::quiet_NaN();
};

class DynamicHoverObjModel final : public QAbstractListModel {
    Q_OBJECT
public:
    enum Role { ColorRole = 10000, NameRole, MaxRole, MinRole, AvgRole };

    explicit DynamicHoverObjModel(QObject *parent = nullptr);
    ~DynamicHoverObjModel() override;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role) override;

    void clearItems();
    // Takes ownership; a null item is ignored, the row is clamped to 0 .. count.
    void insertItem(int row, DynamicHoverObjItem *item);

private:
    QList<DynamicHoverObjItem *> m_rows;
};

class DynamicHoverObjDelegate final : public QStyledItemDelegate {
    Q_OBJECT
public:
    explicit DynamicHoverObjDelegate(QObject *parent = nullptr);

    void setDpiScale(double factor, int rowHeight);

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;

    int rowHeight() const { return m_rowHeight; }
    int nameWidth() const { return m_nameWidth; }
    int triangleWidth() const { return m_triangleWidth; }
    int triangleApexOffset() const { return m_triangleApexOffset; }
    int triangleHeight() const { return m_triangleHeight; }

    // A value cell's text: two decimals, "--" for a value that is not finite.
    static QString valueText(double value);

private:
    int m_rowHeight = 26;
    int m_nameWidth = 64;
    int m_triangleWidth = 8;
    int m_triangleApexOffset = 4;
    int m_triangleHeight = 7;
};

class DynamicHoverListWidget final : public QListView {
    Q_OBJECT
public:
    explicit DynamicHoverListWidget(QWidget *parent = nullptr);

    void clearItems();
    void insertItem(int row, DynamicHoverObjItem *item);
    int count() const;

    DynamicHoverObjModel *hoverModel() const { return m_model; }
    DynamicHoverObjDelegate *hoverDelegate() const { return m_delegate; }

private:
    DynamicHoverObjModel *m_model = nullptr;
    DynamicHoverObjDelegate *m_delegate = nullptr;
};

// Popup following the pointer over a temperature trend chart: time stamp, header and one row per series
// group. The chart owner fills, sizes and places it on every pointer move.
class DynamicHoverWidget final : public QWidget {
    Q_OBJECT
public:
    explicit DynamicHoverWidget(QWidget *parent = nullptr);

    void clearItems();
    void insertItem(int row, DynamicHoverObjItem *item);
    int itemCount() const;
    void setDateTime(const QDateTime &dateTime);
    void setDpiScale(double factor);
    void setItemFont(const QFont &font);

    int headerHeight() const { return m_headerHeight; }
    int rowHeight() const { return m_rowHeight; }

    QString timeText() const;
    DynamicHoverListWidget *list() const { return m_list; }

protected:
    void changeEvent(QEvent *event) override;

private:
    void retranslate();

    DpiLabel *m_timeLabel = nullptr;
    QWidget *m_titleWidget = nullptr;
    QWidget *m_nameWidget = nullptr;
    QLabel *m_maxLabel = nullptr;
    QLabel *m_minLabel = nullptr;
    QLabel *m_avgLabel = nullptr;
    DynamicHoverListWidget *m_list = nullptr;
    int m_headerHeight = 64;
    int m_rowHeight = 26;
};
