#pragma once

#include <QListView>

class CommonStyle;
class LazyFileBrowseDelegate;
class LazyFileObjModel;
class PathListStore;
class QScrollBar;
class SvgPushButton;
struct LazyFileObjItem;

// The album's thumbnail grid: an icon-mode list over LazyFileObjModel. It makes no thumbnails; it
// reports the window of rows around the visible area (toLoadIconSignal) and the owner stores pictures
// back with setThumbnailAt or setThumbnailByPath. Over the hovered cell a strip of buttons toggles
// favourite and mark (written through to the stores) or asks for a camera file's download.
// Select modes: 0 single selection, 1 multiple selection with check boxes, 2 single with check boxes.
// GUI thread only.
class LazyFileBrowseListWidget final : public QListView {
    Q_OBJECT
public:
    explicit LazyFileBrowseListWidget(QWidget *parent = nullptr);
    ~LazyFileBrowseListWidget() override;

    int count() const;
    QList<LazyFileObjItem *> items() const;
    // The grid takes the record; a null record is ignored, the row is clamped to [0, count].
    void insertItem(int row, LazyFileObjItem *item);
    void appendItems(const QList<LazyFileObjItem *> &items);
    void setCategory(int id);
    int category() const { return m_categoryId; }
    void clearItems();
    void removeItemByPath(const QString &path);
    void setItemPath(int row, const QString &path);
    void markDownloaded(int row);
    void setThumbnailAt(int row, const QImage &image);
    void setThumbnailByPath(const QString &path, const QImage &image);
    qint64 loadIdAt(int row) const;
    QSize thumbnailSize() const;
    int selectedCount() const;
    // The records of the selected rows in selection order, each with its row written into it.
    QList<LazyFileObjItem *> selectedItems() const;
    void setSelectMode(int mode);
    int selectMode() const { return m_selectMode; }
    void setScale(float scale);
    int updateColumnCount();
    int columnCount() const { return m_columnCount; }
    void hideHoverButtons();
    void refreshLoadWindow();
    void setScrollBarColor(const QColor &color);
    int hoveredRow() const { return m_hoverRow; }
    // The stores the hover strip writes to; the favourites and marks singletons by default.
    void setStores(PathListStore *favorites, PathListStore *marks);

    LazyFileObjModel *model() const { return m_model; }
    LazyFileBrowseDelegate *delegate() const { return m_delegate; }
    QWidget *hoverStrip() const { return m_hoverStrip; }
    SvgPushButton *favoriteButton() const { return m_favoriteBtn; }
    SvgPushButton *markButton() const { return m_markBtn; }
    SvgPushButton *downloadButton() const { return m_downBtn; }

signals:
    void itemDoubleClicked(LazyFileObjItem *item);
    void itemClicked(LazyFileObjItem *item);
    void SelectionChanged();
    void toLoadIconSignal(int loadStartY, int loadEndY, int clearIconNum);
    void favoriteChanged(int num);
    void toDownSingleFile(int row, const QString &fileName, const QString &ftpDownUrl);

public slots:
    void emitItemDoubleClicked(const QModelIndex &index);
    void emitItemClicked(const QModelIndex &index);
    void emitSelectionChanged(const QItemSelection &selected, const QItemSelection &deselected);
    void toSendLoadFun(int curPos);

protected:
    void resizeEvent(QResizeEvent *event) override;
    bool viewportEvent(QEvent *event) override;

private:
    void layoutHoverStrip();
    void trackHover(const QPoint &pos);
    void toggleHoverFavorite();
    void toggleHoverMark();
    void downloadHovered();

    LazyFileObjModel *m_model = nullptr;
    LazyFileBrowseDelegate *m_delegate = nullptr;
    QScrollBar *m_scrollBar = nullptr;
    CommonStyle *m_scrollStyle = nullptr;
    QWidget *m_hoverStrip = nullptr;
    SvgPushButton *m_favoriteBtn = nullptr;
    SvgPushButton *m_markBtn = nullptr;
    SvgPushButton *m_downBtn = nullptr;
    PathListStore *m_favorites = nullptr;
    PathListStore *m_marks = nullptr;
    bool m_contentTaller = false;
    int m_columnCount = 0;
    int m_hoverRow = -1;
    int m_categoryId = 0;
    int m_selectMode = 0;
};
