#pragma once

#include "albumparts/albumrules.h"
#include "base/settingsviews.h"

#include <QFutureWatcher>
#include <QMap>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVector>

#include <functional>

class BrowsingDivider;
class FolderButton;
class QButtonGroup;
class QScrollArea;
class QWidget;

// Files other pages saved into the album since the last refresh, per folder path (the album
// root or a first-level folder).
struct PendingFileCounters {
    QMap<QString, int> newImageCounts;
    QMap<QString, int> newVideoCounts;
    QMap<QString, int> newPdfCounts;

    // mediaType 0 image, 1 video or recording, anything else PDF.
    void add(const QString &dir, int mediaType);
    bool hasNewFiles(const QString &dir) const;
    bool isEmpty() const;
    int total(const QString &dir) const;
    void clear();
};

// The category buttons of the album side bar: six fixed categories (0 all, 1 photos, 2 videos,
// 3 PDF, 4 favourites, 5 camera) and one button per first-level folder of the album root (ids
// from 6, oldest first), laid out by coordinates on the scroll area's content. A button's id in
// the group is its row slot. Keeps the counts and the capture-folder mark. GUI thread only; the
// folder buttons of loadLocalCategoryDirs are counted on a pool thread and filled in when ready.
class CategorySideBar final : public QObject {
    Q_OBJECT
public:
    // The buttons' capture association names folders of the album in folders.
    CategorySideBar(FolderSettings folders, QScrollArea *scrollArea, QWidget *content, double scale,
                    QObject *parent = nullptr);

    QButtonGroup *group() const { return m_group; }
    BrowsingDivider *divider() const { return m_divider; }
    FolderButton *button(int id) const;
    QList<FolderButton *> folderButtons() const;
    QStringList folderNames() const;
    int rowHeight() const { return m_rowHeight; }

    void layoutCategoryButtons();
    FolderButton *addCategoryFolder(const QString &albumRoot, const QString &name);
    // One button per folder; their counts follow from a pool thread started at the next turn of the
    // event loop (finishFolderCounts).
    void loadLocalCategoryDirs(const QString &albumRoot);
    // Fills in the counts of loadLocalCategoryDirs now, waiting for them when they are not ready.
    void finishFolderCounts();
    // Counts the folder buttons whose folders are among these paths afresh from the disk.
    void recountFolders(const QString &albumRoot, const QStringList &folders);
    void clearLocalCategoryDirs();
    // Takes the folder button out of the group; the buttons after it move up one id.
    void removeFolderButton(FolderButton *button);

    // Recounts buttons 0 to 3 from the root's files and the folder buttons' own counts (finished
    // first); button 4 shows the favourites count.
    void updateAllMediaFileNum(const QString &albumRoot, int favoritesCount);
    // Adds the pending counters to the buttons; returns (photos, videos, pdfs) totals.
    void applyFolderCounters(const QString &albumRoot, const PendingFileCounters &counters, int &photos, int &videos,
                             int &pdfs);
    // Marks the capture folder's button; a capture folder outside the root or without a button
    // becomes the root. Returns the capture folder to store, or empty when it stays.
    QString markCaptureFolder(const QString &albumRoot, const QString &captureDir);
    // Adds a new file to button 0 and to the button of its kind.
    void countNewAlbumFile(const QString &path);

    void setScale(double scale, const QFont &font);
    void retranslate();

signals:
    void updateRename(const QString &newName, const QString &oldName);
    void optDir(int opt);
    void toReCheckDir(const QString &currentCheckDir);
    void toSwitchRtAnalysis();

private:
    using FolderCounts = QVector<QPair<QString, AlbumKindCounts>>;

    FolderButton *makeButton(int kind, int id, const QString &text, const QString &icon);
    FolderButton *addFolderButton(const QString &name);
    void startFolderCounts();
    void applyFolderCounts(const FolderCounts &counts);
    QRect rowGeometry(int id, int widthMargin) const;

    FolderSettings m_folders;
    QScrollArea *m_scrollArea = nullptr;
    QWidget *m_content = nullptr;
    QButtonGroup *m_group = nullptr;
    BrowsingDivider *m_divider = nullptr;
    double m_scale = 1.0;
    int m_rowHeight = 40;
    QFutureWatcher<FolderCounts> *m_countWatcher = nullptr;
    // The count of loadLocalCategoryDirs not started yet.
    std::function<FolderCounts()> m_folderCount;
    bool m_countsPending = false;
};
