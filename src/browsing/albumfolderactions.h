#pragma once

#include <QObject>

class BrowsingPage;
struct BrowsingPageForm;

// The album page's folder handling: the album root chosen or dropped, new and renamed folder
// categories, the capture-folder mark, and the refresh when the page is shown again. GUI thread.
class AlbumFolderActions final : public QObject {
    Q_OBJECT
public:
    explicit AlbumFolderActions(BrowsingPage *page);

    void delToReCheckDir(const QString &currentCheckDir);
    void addLocalCategoryDir();
    void getAndChangeAlbumPath();
    void changeAlbumPath(const QString &dirPath);
    void updateDirRename(const QString &newName, const QString &oldName);
    void refreshAlbum();

private:
    const BrowsingPageForm &ui() const;

    BrowsingPage *m_page = nullptr;
};
