/*
 * Offers the favourites and the album's folders as buttons of one group and turns each click into
 * a target mode and path that the caller reads afterwards.
 */
#include "browsing/addfiledialog.h"

#include "albumparts/albumrules.h"
#include "albumparts/folderbutton.h"

#include <QButtonGroup>
#include <QLabel>

AddFileDialog::AddFileDialog(FolderSettings folders, const QString &excludedPath, QWidget *parent)
    : FolderChoiceDialog(tr("添加到"), 6, parent)
    , m_folders(folders)
{
    setWindowTitle(tr("Dialog"));
    auto *favorites = new FolderButton(kCategoryFavorites, float(scale()), nullptr);
    favorites->setIcon(QIcon(QStringLiteral(":/browsing/ic_favorite_category.svg")));
    favorites->setText(tr("收藏"));
    addRow(favorites);
    favorites->setChecked(true);
    const QString root = m_folders.albumDir();
    for (const QString &name : categoryFolderNames(root)) {
        // A plain string comparison: excludedPath must be spelled as album root, one slash and
        // folder name, or the folder stays in the list.
        if (root + QLatin1Char('/') + name == excludedPath)
            continue;
        auto *button = new FolderButton(kCategoryFolder, float(scale()), nullptr);
        button->setIcon(QIcon(QStringLiteral(":/browsing/ic_local_category.svg")));
        button->setText(name);
        button->setFolderName(name);
        addRow(button);
    }
    // idClicked reports user clicks, not setChecked(), so the preselected favourites button relies
    // on the members' initial values: ToFavorites and an empty path.
    connect(group(), &QButtonGroup::idClicked, this, &AddFileDialog::onTargetClicked);
}

void AddFileDialog::onTargetClicked(int id)
{
    // The unchecked cast needs every button in the group to be a FolderButton.
    auto *button = static_cast<FolderButton *>(group()->button(id));
    if (button->categoryId() == kCategoryFavorites) {
        titleLabel()->setText(tr("添加到"));
        m_targetPath.clear();
        m_targetMode = ToFavorites;
        return;
    }
    titleLabel()->setText(tr("移动到"));
    m_targetFolderName = button->folderName();
    m_targetPath = m_folders.albumDir() + QLatin1Char('/') + m_targetFolderName;
    m_targetMode = ToFolder;
}
