#pragma once

#include "base/settingsviews.h"
#include "widgets/nativewindowtemplate.h"

#include <QDialog>
#include <QStringList>

class AutoWidthBtn;
class FileSelectSideBar;
class FolderButton;
class LazyFileBrowseListWidget;
class QLabel;
class QPushButton;
class QStackedWidget;
class QTimer;

// The frameless modal picker of album files: categories and the album's first-level folders in a
// side bar, the chosen category's files newest first in the lazy thumbnail grid, thumbnails made only
// for the rows in view. The caller runs exec() and, when accepted, reads selectedFilePaths().
// fileKind 0 offers photos, 1 photos and radiometric recordings; selectMode goes to the grid
// (1 several files, 2 exactly one). The album folder is read through folders. GUI thread only.
class FileSelectDialog final : public NativeWindowTemplate<QDialog> {
    Q_OBJECT
public:
    FileSelectDialog(FolderSettings folders, QWidget *parent, int fileKind, int selectMode);
    ~FileSelectDialog() override;

    // The selected files in the grid's selection order.
    QStringList selectedFilePaths() const;

    LazyFileBrowseListWidget *grid() const { return m_grid; }
    FileSelectSideBar *sideBar() const { return m_sideBar; }
    QStackedWidget *pages() const { return m_pages; }
    QPushButton *selectAllButton() const { return m_selectAllBtn; }
    AutoWidthBtn *okButton() const { return m_okBtn; }
    AutoWidthBtn *cancelButton() const { return m_cancelBtn; }
    QLabel *selectLabel() const { return m_selectLabel; }
    QWidget *titleBar() const { return m_title; }
    QLabel *titleLabel() const { return m_titleLabel; }
    QPushButton *closeButton() const { return m_closeBtn; }

public slots:
    // Lists the category of the side-bar button with this group id.
    void openCategoryClickResponse(int groupId);
    // Loads the thumbnails of the last window of a burst, 200 ms after it.
    void toDelLoadIconSignal(int loadStartY, int loadEndY, int clearIconNum);

protected:
    void resizeEvent(QResizeEvent *event) override;

private slots:
    void on_okBtn_clicked();
    void on_cancelBtn_clicked();
    void on_closeBtn_clicked();

private:
    void buildForm();
    QWidget *buildFilePages(QWidget *parent);
    QWidget *buildButtonRow(QWidget *parent);
    void showFirstCategory();
    void loadFolderItems(const QString &path, FolderButton *button, int categoryId, const QStringList &filters);
    void loadFavoriteItems(FolderButton *button, const QStringList &filters);
    void appendItem(const QString &filePath);
    void finishListing(FolderButton *button, int categoryId);
    void loadThumbnails();
    bool listingChanged(quint64 generation) const;
    void updateSelectionCount();
    void toggleSelectAll();
    void resetSelectAll();

    FolderSettings m_folders;
    int m_fileKind = 0;
    float m_scale = 1.0f;
    int m_categoryHeight = 0;
    int m_loadStart = 0;
    int m_loadEnd = 0;
    // Raised whenever the grid is cleared for another listing; loops that pump events stop on a change.
    quint64 m_generation = 0;

    QTimer *m_thumbnailTimer = nullptr;
    QWidget *m_title = nullptr;
    QLabel *m_titleLabel = nullptr;
    QPushButton *m_closeBtn = nullptr;
    FileSelectSideBar *m_sideBar = nullptr;
    QStackedWidget *m_pages = nullptr;
    QPushButton *m_selectAllBtn = nullptr;
    LazyFileBrowseListWidget *m_grid = nullptr;
    QLabel *m_selectLabel = nullptr;
    AutoWidthBtn *m_okBtn = nullptr;
    AutoWidthBtn *m_cancelBtn = nullptr;
};
