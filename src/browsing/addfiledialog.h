#pragma once

#include "albumparts/folderchoicedialog.h"
#include "base/settingsviews.h"

class FolderButton;

// Target of the album's "add to": the favourites (preselected) or one first-level folder of the
// album root, leaving out the folder the files are in.
class AddFileDialog final : public FolderChoiceDialog {
    Q_OBJECT
public:
    enum TargetMode { ToFavorites = 0, ToFolder = 2 };

    AddFileDialog(FolderSettings folders, const QString &excludedPath, QWidget *parent = nullptr);

    int targetMode() const { return m_targetMode; }
    QString targetPath() const { return m_targetPath; }
    QString targetFolderName() const { return m_targetFolderName; }

private:
    void onTargetClicked(int id);

    FolderSettings m_folders;
    QString m_targetPath;
    QString m_targetFolderName;
    int m_targetMode = ToFavorites;
};
