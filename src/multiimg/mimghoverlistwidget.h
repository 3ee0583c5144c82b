#pragma once

// The floating list beside the trend chart's tracer line: one row per visible series with a dot in
// the series colour, the series name and its value at the photo under the pointer. The page fills
// it on every move onto another photo. GUI thread only.

#include <QAbstractListModel>
#include <QColor>
#include <QList>
#include <QListView>
#include <QStyledItemDelegate>

struct MimgHoverItem {
    QColor colour;
    QString name;
    double value = 0.0; // in the display unit
};

class MimgHoverObjModel final : public QAbstractListModel {
    Q_OBJECT
public:
    enum Role { ColourRole = 10000, NameRole = 10001, ValueRole = 10002 };

    explicit MimgHoverObjModel(QObject *parent = nullptr);
    ~MimgHoverObjModel() override;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role) override;

    // Takes the item; the row is clamped to 0 .. count, a null item ignored.
    void insertItem(int row, MimgHoverItem *item);
    // Deletes every item.
    void clear();

private:
    QList<MimgHoverItem *> m_items;
};

class MimgHoverObjDelegate final : public QStyledItemDelegate {
    Q_OBJECT
public:
    explicit MimgHoverObjDelegate(QObject *parent = nullptr);

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;

    int rowHeight() const { return m_rowHeight; }
    int nameWidth() const { return m_nameWidth; }
    int dotDiameter() const { return m_dotDiameter; }
    void setSizes(int rowHeight, int nameWidth, int dotDiameter);

private:
    int m_rowHeight = 20;
    int m_nameWidth = 50;
    int m_dotDiameter = 6;
};

class MimgHoverListWidget final : public QListView {
    Q_OBJECT
public:
    explicit MimgHoverListWidget(QWidget *parent = nullptr);

    void clear();
    void insertItem(int row, MimgHoverItem *item);
    int count() const;
    int itemHeight() const;
    // Row height = size height, name column = size width; the list as wide as a value needs besides.
    void setItemSize(const QSize &size);

    const MimgHoverObjDelegate &delegate() const { return *m_delegate; }

private:
    MimgHoverObjModel *m_model = nullptr;
    MimgHoverObjDelegate *m_delegate = nullptr;
};
