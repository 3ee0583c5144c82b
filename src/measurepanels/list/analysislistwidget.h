#pragma once

#include <QHash>
#include <QList>
#include <QListView>

class AnalysisObjDelegate;
class AnalysisObjModel;
class QAction;
class QMenu;
struct AnalysisObjItem;

// The strip of opened files: one thumbnail with its file name per row. Owners fix its height to
// count() x rowHeight() so that it shows every row. GUI thread only.
//
// The list owns its items and deletes an item as soon as its row is removed: pointers taken from
// items(), itemAt() or selectedItems() die with their row, so callers copy what they need first.
class AnalysisListWidget final : public QListView {
    Q_OBJECT
public:
    explicit AnalysisListWidget(QWidget *parent = nullptr);

    int count() const;
    QList<AnalysisObjItem *> items() const;
    // Null for a row outside the list.
    AnalysisObjItem *itemAt(int row) const;
    AnalysisObjItem *lastItem() const;
    // Row of the first selected index, -1 when nothing is selected.
    int currentRow() const;
    // One entry per selected index; null for an index outside the list.
    QList<AnalysisObjItem *> selectedItems() const;

    // Takes ownership; ignores null. The row is clamped to 0..count().
    void insertItem(int row, AnalysisObjItem *item);
    // Removes the row clamped to 0..count()-1 and returns its path; an empty text and no change on
    // an empty list.
    QString takeRow(int row);
    // Removes the first item with exactly this path; its former row, or -1.
    int removeItemByPath(const QString &path);
    // Removes the first item with this key; an empty key removes nothing.
    void removeItemByKey(const QString &key);
    // Clears the selection and the current index, then deletes every row. Emits no clearAllItems.
    void clearAll();

    // Makes the row current with the selection command of the view's selection mode.
    void selectRow(int row);
    void selectByPath(const QString &path);

    void setThumbnailByPath(const QString &path, const QImage &image);
    void setThumbnailByKey(const QString &key, const QImage &image);

    void setScaleFactor(float factor);
    void setIndexVisible(bool visible);
    QSize thumbnailSize() const;
    int rowHeight() const;

    // Adds the context menu with its one action "删除所有" on the first call; later calls translate the
    // action again.
    void buildContextMenu();

signals:
    void itemDoubleClicked(AnalysisObjItem *item);
    void itemClicked(AnalysisObjItem *item);
    void currentRowChanged(AnalysisObjItem *item);
    void clearAllItems();

private slots:
    void emitItemDoubleClicked(const QModelIndex &index);
    void emitItemClicked(const QModelIndex &index);
    void emitCurrentRowChanged(const QModelIndex &current, const QModelIndex &previous);

private:
    // Row of the first item whose field equals the text, or -1.
    int rowOf(QString AnalysisObjItem::*field, const QString &text) const;
    void setThumbnailAt(int row, const QImage &image);

    AnalysisObjModel *m_model = nullptr;
    AnalysisObjDelegate *m_delegate = nullptr;
    QMenu *m_contextMenu = nullptr;
    QHash<QString, QAction *> m_actions;
};
