/*
 * Keeps the album side bar in step with the settings' album root, the folders on the disk and the
 * files other pages save. Saved files gather in m_counters until refreshAlbum adds them to the
 * shown counts; followFolders counts afresh from the disk instead and drops them. m_albumRoot
 * remembers which root the side bar was built from, so a difference from the settings is what
 * triggers a full rebuild. Opening or relisting a category is left to the page, asked by signal
 * after the side bar has been updated.
 */
#include "browsing/albumfolderactions.h"

#include "albumparts/albumrules.h"
#include "albumparts/folderbutton.h"
#include "albumparts/lazyfilebrowselistwidget.h"
#include "base/pathliststore.h"
#include "base/systemsettings.h"
#include "browsing/albumfileops.h"
#include "browsing/browsinglog.h"

#include <QButtonGroup>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>

#include <algorithm>

AlbumFolderActions::AlbumFolderActions(const AlbumFolderParts &parts, AlbumFolderSeams seams, PathListStore &favorites,
                                       PathListStore &marks, SystemSettings &settings, QObject *parent)
    : QObject(parent)
    , m_ui(parts)
    , m_seams(std::move(seams))
    , m_favorites(favorites)
    , m_marks(marks)
    , m_settings(settings)
    , m_albumRoot(settings.albumDir())
{ }

FolderButton *AlbumFolderActions::currentButton() const
{
    return m_ui.sideBar->button(m_ui.currentCategory());
}

// Only notes the file: the button counts stay as they are until the next refreshAlbum. A folder
// deeper than the first level is logged and not counted.
void AlbumFolderActions::addModifyDir(const QString &dir, int mediaType)
{
    switch (modifyDirPlace(m_settings.albumDir(), dir)) {
    case ModifyDirPlace::Counted:
        m_counters.add(dir, mediaType);
        break;
    case ModifyDirPlace::TooDeep:
        qCDebug(lcBrowsing) << "不在相册一级子文件内部" << dir;
        break;
    case ModifyDirPlace::Outside:
        break;
    }
}

void AlbumFolderActions::updateAllMediaFileNum()
{
    // Loaded before the recount, because the favourites count passed below comes from the store
    // and not from the album folders.
    m_favorites.load(m_settings.favoriteConfigDir());
    m_marks.load(m_settings.markConfigDir());
    m_ui.sideBar->updateAllMediaFileNum(m_settings.albumDir(), m_favorites.count());
}

void AlbumFolderActions::markCaptureFolder()
{
    // A non-empty answer is the folder the side bar fell back to. Saving it keeps the settings in
    // agreement with the mark on screen.
    const QString reset = m_ui.sideBar->markCaptureFolder(m_settings.albumDir(), m_settings.albumCategoryDir());
    if (!reset.isEmpty())
        m_settings.setAlbumCategoryDir(reset);
}

void AlbumFolderActions::delToReCheckDir(const QString &currentCheckDir)
{
    const QString old = m_settings.albumCategoryDir();
    if (old.isEmpty())
        return;
    const QString root = m_settings.albumDir();
    if (old.startsWith(root)) {
        // The root has no folder button of its own; its mark sits on the button of all files.
        if (old == root) {
            m_ui.sideBar->button(kCategoryAll)->setAssociated(false);
        } else {
            // The extra 1 skips the separator: with root "/data/album" (11 characters) and old
            // "/data/album/Trip", mid(12) gives "Trip".
            const QString name = old.mid(root.size() + 1);
            for (FolderButton *b : m_ui.sideBar->folderButtons()) {
                if (b->folderName() == name) {
                    b->setAssociated(false);
                    break;
                }
            }
        }
    }
    // Only the old mark is cleared here. The new folder's button gets its mark from the next
    // markCaptureFolder, which reads this setting.
    m_settings.setAlbumCategoryDir(currentCheckDir);
}

void AlbumFolderActions::addLocalCategoryDir()
{
    QString name;
    // A cancelled dialog ends silently, while a confirmed empty name gets a tip.
    if (!m_seams.askFolderName(name))
        return;
    if (name.isEmpty()) {
        emit tipRequested(tr("命名为空"));
        return;
    }
    const QString root = m_settings.albumDir();
    const QString path = albumChildFolder(root, name);
    if (path.isEmpty()) {
        qCDebug(lcBrowsing) << "folder name refused" << name;
        return;
    }
    // A plain file of that name counts as existing too, so mkpath is not tried on it.
    if (QFileInfo::exists(path)) {
        emit tipRequested(tr("文件夹已存在") + QLatin1Char('!'));
        return;
    }
    // The button follows the directory: a button without one would make the next refreshAlbum see
    // a missing folder and rebuild the folder categories.
    if (QDir().mkpath(path))
        m_ui.sideBar->addCategoryFolder(root, name);
}

void AlbumFolderActions::getAndChangeAlbumPath()
{
    // A symbolic link is kept as the path the user chose, not replaced by its target. A cancelled
    // dialog returns an empty string and leaves the root alone.
    const QString folder
        = QFileDialog::getExistingDirectory(m_ui.page, tr("选择文件夹"), m_settings.albumDir(),
                                            QFileDialog::ShowDirsOnly | QFileDialog::DontResolveSymlinks);
    if (!folder.isEmpty())
        changeAlbumPath(folder);
}

void AlbumFolderActions::changeAlbumPath(const QString &dirPath)
{
    // m_albumRoot keeps the old root on purpose; the difference makes the following refreshAlbum
    // rebuild the side bar.
    m_settings.setAlbumDir(dirPath);
    emit albumDirChanged();
}

// Renames the folder of the checked button. The directory goes first, so a refused name, a taken
// target or a failed rename leaves the button unchanged; all three give the same tip.
void AlbumFolderActions::updateDirRename(const QString &newName, const QString &oldName)
{
    FolderButton *button = qobject_cast<FolderButton *>(m_ui.sideBar->group()->checkedButton());
    if (!button)
        return;
    const int id = m_ui.sideBar->group()->id(button);
    const QString root = m_settings.albumDir();
    const QString target = albumChildFolder(root, newName);
    const QString source = albumChildFolder(root, oldName);
    if (target.isEmpty() || source.isEmpty() || QFileInfo::exists(target) || !QDir().rename(source, target)) {
        emit tipRequested(tr("权限不足，重命名失败"));
        return;
    }
    // Text and folder name must change together: refreshAlbum looks for the folder by the text,
    // while the category's path is built from the folder name.
    button->setText(newName);
    button->setFolderName(newName);
    // The listed files still carry paths with the old folder name, so the category is opened
    // again.
    emit categoryRequested(id);
}

void AlbumFolderActions::closeOpenCategory()
{
    // Fetched before categoryClosed is emitted, since the lookup goes by the open category's id
    // and the page may reset that in its slot.
    FolderButton *open = currentButton();
    if (!open)
        return;
    QButtonGroup *group = m_ui.sideBar->group();
    m_ui.lazyWidget->clearItems();
    emit categoryClosed();
    // An exclusive group does not let its checked button be unchecked, so exclusivity is lifted
    // for this one change.
    group->setExclusive(false);
    open->setChecked(false);
    group->setExclusive(true);
}

void AlbumFolderActions::refreshAlbum()
{
    const QString root = m_settings.albumDir();
    CategorySideBar *bar = m_ui.sideBar;
    if (root != m_albumRoot) {
        // Closed first, while the button of the open category is still there to be unchecked; the
        // rebuild below replaces the folder buttons.
        closeOpenCategory();
        m_ui.removeBtn->hide();
        bar->clearLocalCategoryDirs();
        bar->loadLocalCategoryDirs(root);
        updateAllMediaFileNum();
        markCaptureFolder();
        m_albumRoot = root;
        // The recount above already found the pending files on the disk; adding them later would
        // count them twice.
        m_counters.clear();
        return;
    }
    if (!QFileInfo(root).isDir()) {
        m_counters.clear();
        emit tipRequested(tr("相册文件夹不存在，需重新设置"));
        return;
    }
    const int current = m_ui.currentCategory();
    bool foldersChanged = false;
    bool openFolderGone = false;
    QString openText;
    // Notes the open folder's name before any rebuild, because neither the button nor its id can
    // be relied on afterwards.
    for (FolderButton *b : bar->folderButtons()) {
        const bool isOpen = bar->group()->id(b) == current;
        if (isOpen)
            openText = b->text();
        if (!QFileInfo(root + QLatin1Char('/') + b->text()).isDir()) {
            foldersChanged = true;
            openFolderGone = openFolderGone || isOpen;
        }
    }
    if (foldersChanged) {
        bar->clearLocalCategoryDirs();
        bar->loadLocalCategoryDirs(root);
        markCaptureFolder();
        // Only folder categories lose their button in the rebuild, so any other open category
        // stays open.
        if (current >= kCategoryFolder) {
            emit categoryClosed();
            if (openFolderGone) {
                m_ui.lazyWidget->clearItems();
            } else {
                for (FolderButton *b : bar->folderButtons()) {
                    if (b->text() == openText) {
                        // Found again by name and clicked, which both checks the new button and
                        // opens its category as a user's click would.
                        b->click();
                        break;
                    }
                }
            }
        }
        updateAllMediaFileNum();
        m_counters.clear();
        return;
    }
    markCaptureFolder();
    if (m_counters.isEmpty())
        return;
    int photos = 0;
    int videos = 0;
    int pdfs = 0;
    // Fills the three totals used below. With photos 2, videos 0 and pdfs 1, an open video
    // category is left alone, while the category of all files is listed again because 3 > 0.
    bar->applyFolderCounters(root, m_counters, photos, videos, pdfs);
    bool relist = false;
    if (current >= kCategoryFolder) {
        FolderButton *open = currentButton();
        relist = open && m_counters.hasNewFiles(root + QLatin1Char('/') + open->folderName());
    } else if (current == kCategoryPhotos) {
        relist = photos > 0;
    } else if (current == kCategoryVideos) {
        relist = videos > 0;
    } else if (current == kCategoryPdf) {
        relist = pdfs > 0;
    } else if (current == kCategoryAll) {
        relist = photos + videos + pdfs > 0;
    }
    // Emptied after hasNewFiles has used them but before the signal, whose slots run at once and
    // could refresh again with the same counts.
    m_counters.clear();
    if (relist)
        emit categoryRequested(current);
}

void AlbumFolderActions::followFolders(const QStringList &folders)
{
    const QString root = m_settings.albumDir();
    CategorySideBar *bar = m_ui.sideBar;
    const QStringList onDisk = categoryFolderNames(root);
    const QStringList shown = bar->folderNames();
    // A new root, a missing root or a folder gone: the refresh rebuilds what it must.
    const bool folderGone
        = std::any_of(shown.cbegin(), shown.cend(), [&onDisk](const QString &name) { return !onDisk.contains(name); });
    if (root != m_albumRoot || !QFileInfo(root).isDir() || folderGone) {
        refreshAlbum();
        return;
    }
    // No shown folder is missing at this point, so only new ones need a button and the existing
    // buttons survive.
    for (const QString &name : onDisk) {
        if (!shown.contains(name))
            bar->addCategoryFolder(root, name);
    }
    QStringList changed;
    // Cleaned so that the comparison with root, separator and name below matches:
    // "/data/album/Trip/" becomes "/data/album/Trip".
    for (const QString &folder : folders)
        changed << QDir::cleanPath(folder);
    bar->recountFolders(root, changed);
    updateAllMediaFileNum();
    m_counters.clear();
    const int current = m_ui.currentCategory();
    bool relist = false;
    if (current >= kCategoryAll && current <= kCategoryPdf)
        relist = !changed.isEmpty();
    else if (const FolderButton *open = current >= kCategoryFolder ? currentButton() : nullptr)
        relist = changed.contains(root + QLatin1Char('/') + open->folderName());
    if (relist)
        emit categoryFilesChanged(current);
}
