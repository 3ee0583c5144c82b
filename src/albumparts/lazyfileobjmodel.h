#pragma once

#include <QAbstractListModel>
#include <QList>

struct LazyFileObjItem;

// List model of the thumbnail grid. Owns its records. clearItems destroys them; a record removed by
// removeItemAt stays alive until the next clearItems, so pointers taken from items() or a selection
// stay valid while rows are removed one by one.
class LazyFileObjModel final : public QAbstractListModel {
    Q_OBJECT
public:
    enum Role {
        FilePathRole = 10000,
        FileNameRole = 10001,
        ThumbnailRole = 10002,
        FavoriteRole = 10003,
        MarkedRole = 10004,
        CheckModeRole = 10005,
        NeedsDownloadRole = 10006,
        LoadIdRole = 10007,
        ThumbnailLoadedRole = 10008,
        Image2Role = 10009,
    };

    explicit LazyFileObjModel(QObject *parent = nullptr);
    ~LazyFileObjModel() override;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role) override;

    const QList<LazyFileObjItem *> &items() const { return m_items; }
    LazyFileObjItem *itemAt(int row) const;
    // The first row whose filePath is path, or -1.
    int rowOfPath(const QString &path) const;
    // Takes the record; a null record is ignored, the row is clamped to [0, count].
    void insertItem(int row, LazyFileObjItem *item);
    // Appends the records in one insertion (the model takes them).
    void appendItems(const QList<LazyFileObjItem *> &items);
    // The row is clamped into the list; nothing on an empty list.
    void removeItemAt(int row);
    void clearItems();
    // Sets the check mode of every row; returns the row count.
    int setCheckModeAll(bool on);

private:
    QList<LazyFileObjItem *> m_items;
    QList<LazyFileObjItem *> m_removed;
};
