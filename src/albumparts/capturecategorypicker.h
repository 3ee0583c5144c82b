#pragma once

#include "albumparts/folderchoicedialog.h"
#include "base/settingsviews.h"

#include <QIcon>
#include <QPushButton>

class DpiLabel;
class SvgPushButton;
class SvgToolButton;

// One row of the capture-folder dialog: the album root ("全部") or a first-level folder, with the
// association mark at the right.
class AssociatFolderButton final : public QPushButton {
    Q_OBJECT
public:
    AssociatFolderButton(bool isAll, QWidget *parent = nullptr);

    bool isAll() const { return m_isAll; }
    void setFolderName(const QString &name) { m_folderName = name; }
    QString folderName() const { return m_folderName; }
    QString elidedText() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    int textLeft() const { return m_iconSize + m_margin + 20; }

    bool m_isAll = false;
    QIcon m_categoryIcon;
    QIcon m_markIcon;
    QIcon m_markCheckedIcon;
    QString m_folderName;
    int m_iconSize = 20;
    int m_markSize = 16;
    int m_margin = 10;
};

// "关联文件": picks the folder the live page saves its captures into, preselecting the stored one; lists
// the album's first-level folders.
class ConnectToFileDialog final : public FolderChoiceDialog {
    Q_OBJECT
public:
    explicit ConnectToFileDialog(FolderSettings folders, QWidget *parent = nullptr);

    bool isAllSelected() const { return m_allSelected; }
    QString selectedDir() const { return m_selectedDir; }
    QList<AssociatFolderButton *> rows() const;

protected:
    void changeEvent(QEvent *event) override;

private:
    void retranslate();

    AssociatFolderButton *m_allBtn = nullptr;
    QString m_selectedDir;
    bool m_allSelected = true;
};

// The live page's strip showing the capture folder, with the button that changes it in folders.
class CurAlbumCategoryWidget final : public QWidget {
    Q_OBJECT
public:
    explicit CurAlbumCategoryWidget(FolderSettings folders, QWidget *parent = nullptr);

    void setCurrentCategory(bool isAll, const QString &name);
    QString categoryText() const;
    void setLabelFont(const QFont &font);
    void adjustButtonSize();
    // Runs the dialog; a seam for tests.
    void setDialogRunner(std::function<bool(ConnectToFileDialog &)> runner) { m_runDialog = std::move(runner); }

signals:
    void toChangeAlbumCategory();

public slots:
    void delChangeAlbumCategory();

protected:
    void changeEvent(QEvent *event) override;

private:
    FolderSettings m_folders;
    SvgPushButton *m_pushButton = nullptr;
    DpiLabel *m_categoryLabel = nullptr;
    SvgToolButton *m_changeBtn = nullptr;
    bool m_isAll = true;
    std::function<bool(ConnectToFileDialog &)> m_runDialog;
};
