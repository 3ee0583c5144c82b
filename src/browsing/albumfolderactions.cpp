#include "browsing/albumfolderactions.h"

#include "base/systemsettings.h"
#include "browsing/albumfileops.h"
#include "browsing/albumrules.h"
#include "browsing/browsinglog.h"
#include "browsing/browsingpage.h"
#include "browsing/folderbutton.h"
#include "browsing/lazyfilebrowselistwidget.h"
#include "widgets/svgbuttons.h"

#include <QButtonGroup>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>

AlbumFolderActions::AlbumFolderActions(BrowsingPage *page)
    : QObject(page)
    , m_page(page)
{ }

const BrowsingPageForm &AlbumFolderActions::ui() const
{
    return m_page->form();
}

void AlbumFolderActions::delToReCheckDir(const QString &currentCheckDir)
{
    SystemSettings &settings = SystemSettings::instance();
    const QString old = settings.albumCategoryDir();
    if (old.isEmpty())
        return;
    const QString root = m_page->albumDir();
    if (old.startsWith(root)) {
        if (old == root) {
            m_page->sideBar()->button(kCategoryAll)->setAssociated(false);
        } else {
            const QString name = old.mid(root.size() + 1);
            for (FolderButton *b : m_page->sideBar()->folderButtons()) {
                if (b->folderName() == name) {
                    b->setAssociated(false);
                    break;
                }
            }
        }
    }
    settings.setAlbumCategoryDir(currentCheckDir);
}

void AlbumFolderActions::addLocalCategoryDir()
{
    QString name;
    if (!m_page->prompts().askFolderName(name))
        return;
    if (name.isEmpty()) {
        emit m_page->showTip(tr("命名为空"));
        return;
    }
    const QString root = m_page->albumDir();
    const QString path = albumChildFolder(root, name);
    if (path.isEmpty()) {
        qCDebug(lcBrowsing) << "folder name refused" << name;
        return;
    }
    if (QFileInfo::exists(path)) {
        emit m_page->showTip(tr("文件夹已存在") + QLatin1Char('!'));
        return;
    }
    if (QDir().mkpath(path))
        m_page->sideBar()->addCategoryFolder(root, name);
}

void AlbumFolderActions::getAndChangeAlbumPath()
{
    const QString folder = QFileDialog::getExistingDirectory(
        m_page, tr("选择文件夹"), m_page->albumDir(), QFileDialog::ShowDirsOnly | QFileDialog::DontResolveSymlinks);
    if (!folder.isEmpty())
        m_page->changeAlbumPath(folder);
}

void AlbumFolderActions::changeAlbumPath(const QString &dirPath)
{
    SystemSettings::instance().setAlbumDir(dirPath);
    m_page->refreshAlbum();
}

void AlbumFolderActions::updateDirRename(const QString &newName, const QString &oldName)
{
    FolderButton *button = qobject_cast<FolderButton *>(m_page->sideBar()->group()->checkedButton());
    if (!button)
        return;
    const int id = m_page->sideBar()->group()->id(button);
    const QString root = m_page->albumDir();
    const QString target = albumChildFolder(root, newName);
    const QString source = albumChildFolder(root, oldName);
    if (target.isEmpty() || source.isEmpty() || QFileInfo::exists(target) || !QDir().rename(source, target)) {
        emit m_page->showTip(tr("权限不足，重命名失败"));
        return;
    }
    button->setText(newName);
    button->setFolderName(newName);
    m_page->openCategoryClickResponse(id);
}

void AlbumFolderActions::refreshAlbum()
{
    m_page->reloadUnits();
    if (m_page->detailPath().isEmpty())
        m_page->clearDetailPanel();
    else
        m_page->showFileDetails(m_page->detailPath());
    const QString root = m_page->albumDir();
    QButtonGroup *group = m_page->sideBar()->group();
    if (root != m_page->albumRootShown()) {
        if (FolderButton *open = m_page->currentButton()) {
            ui().lazyWidget->clearItems();
            m_page->setCurrentCategory(-1);
            group->setExclusive(false);
            open->setChecked(false);
            group->setExclusive(true);
        }
        ui().removeBtn->hide();
        m_page->sideBar()->clearLocalCategoryDirs();
        m_page->sideBar()->loadLocalCategoryDirs(root);
        m_page->updateAllMediaFileNum();
        m_page->markCaptureFolder();
        m_page->setAlbumRootShown(root);
        m_page->pendingCountersRef().clear();
        return;
    }
    if (!QFileInfo(root).isDir()) {
        m_page->pendingCountersRef().clear();
        emit m_page->showTip(tr("相册文件夹不存在，需重新设置"));
        return;
    }
    bool foldersChanged = false;
    bool openFolderGone = false;
    QString openText;
    for (FolderButton *b : m_page->sideBar()->folderButtons()) {
        const bool isOpen = group->id(b) == m_page->currentCategory();
        if (isOpen)
            openText = b->text();
        if (!QFileInfo(root + QLatin1Char('/') + b->text()).isDir()) {
            foldersChanged = true;
            openFolderGone = openFolderGone || isOpen;
        }
    }
    if (foldersChanged) {
        m_page->sideBar()->clearLocalCategoryDirs();
        m_page->sideBar()->loadLocalCategoryDirs(root);
        m_page->markCaptureFolder();
        if (m_page->currentCategory() >= kCategoryFolder) {
            m_page->setCurrentCategory(-1);
            if (openFolderGone) {
                ui().lazyWidget->clearItems();
            } else {
                for (FolderButton *b : m_page->sideBar()->folderButtons()) {
                    if (b->text() == openText) {
                        b->click();
                        break;
                    }
                }
            }
        }
        m_page->updateAllMediaFileNum();
        m_page->pendingCountersRef().clear();
        return;
    }
    m_page->markCaptureFolder();
    if (m_page->pendingCountersRef().isEmpty())
        return;
    int photos = 0;
    int videos = 0;
    int pdfs = 0;
    m_page->sideBar()->applyFolderCounters(root, m_page->pendingCountersRef(), photos, videos, pdfs);
    bool relist = false;
    if (m_page->currentCategory() >= kCategoryFolder) {
        FolderButton *open = m_page->currentButton();
        relist = open && m_page->pendingCountersRef().hasNewFiles(root + QLatin1Char('/') + open->folderName());
    } else if (m_page->currentCategory() == kCategoryPhotos) {
        relist = photos > 0;
    } else if (m_page->currentCategory() == kCategoryVideos) {
        relist = videos > 0;
    } else if (m_page->currentCategory() == kCategoryPdf) {
        relist = pdfs > 0;
    } else if (m_page->currentCategory() == kCategoryAll) {
        relist = photos + videos + pdfs > 0;
    }
    m_page->pendingCountersRef().clear();
    if (relist)
        m_page->openCategoryClickResponse(m_page->currentCategory());
}
