#pragma once

#include <QObject>

class BrowsingPage;
struct BrowsingPageForm;

// The album page's file operations: add to the favourites or move into a folder, hand files to
// the analysis, delete files, delete or reveal a folder. Works on its page's widgets and stores;
// GUI thread, the move's copying on the global pool behind a wait box.
class AlbumFileActions final : public QObject {
    Q_OBJECT
public:
    explicit AlbumFileActions(BrowsingPage *page);

    void delAddFileToClicked();
    void delAddFilesToAnalysis();
    void delDeleteFilesClicked();
    void delDeleteSelectFileClicked();
    void optDir(int opt);
    void explorerDir();

private:
    const BrowsingPageForm &ui() const;
    void deleteAndReport(bool leaveSelectMode);

    BrowsingPage *m_page = nullptr;
};
