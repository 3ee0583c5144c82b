#pragma once

#include "base/settingsviews.h"

#include <QHash>
#include <QIcon>
#include <QPushButton>

#include <optional>

class QAction;
class QLineEdit;
class QMenu;

// One entry of an album side bar: a fixed category (0 all, 1 photos, 2 videos, 3 PDF, 4 favourites,
// 5 camera) or a local folder (6). Paints its own icon, middle-elided name and file count. A folder
// button has a context menu (delete, rename, reveal) and an inline rename editor; it only signals
// these requests, the owner carries them out. Given the album's folders, it reserves room for the small
// capture-association button the owner may add (createAssociateButton), whose click names the folder
// inside the album. GUI thread only.
class FolderButton final : public QPushButton {
    Q_OBJECT
public:
    FolderButton(int categoryId, float scale, QWidget *parent = nullptr,
                 std::optional<FolderSettings> association = std::nullopt);

    int categoryId() const { return m_categoryId; }
    void setIcon(const QIcon &icon);
    void setFolderName(const QString &name) { m_folderName = name; }
    QString folderName() const { return m_folderName; }

    // 0 shows no number.
    void setFileCount(qint64 count);
    // Ignored for counts below 1 and while the count is unknown (-1).
    void addFileCount(qint64 count);
    qint64 fileCount() const { return m_fileCount; }
    QString countText() const { return m_countText; }
    void setImageCount(int count) { m_imageCount = count; }
    int imageCount() const { return m_imageCount; }
    void setPdfCount(int count) { m_pdfCount = count; }
    int pdfCount() const { return m_pdfCount; }
    void setVideoCount(int count) { m_videoCount = count; }
    int videoCount() const { return m_videoCount; }

    void setScale(float scale);
    void createAssociateButton();
    QPushButton *associateButton() const { return m_associateBtn; }
    void setAssociated(bool on);
    bool isAssociated() const { return m_associated; }

    QMenu *contextMenu() const { return m_menu; }
    QAction *action(const QString &key) const { return m_actions.value(key); }
    QLineEdit *renameEditor() const { return m_renameEdit; }
    void startRename();
    // The name as painted: middle-elided to the room beside the icon; empty when only "..." fits.
    QString elidedName() const;
    // Whether the count text fits beside the elided name.
    bool countVisible() const;

signals:
    void updateRename(const QString &newName, const QString &oldName);
    void optDir(int opt);
    void toReCheckDir(const QString &currentCheckDir);
    void toSwitchRtAnalysis();

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void computeMetrics(float scale);
    void layoutAssociateButton();
    void buildFolderMenu();
    void retranslate();
    void commitRename();
    void associateClicked();
    int textLeft() const { return m_iconPadding + 20 + m_iconSize; }
    int rightRoom() const { return m_associationSize + 2 * m_iconPadding; }

    int m_categoryId = 0;
    QMenu *m_menu = nullptr;
    QIcon m_icon;
    QString m_folderName;
    qint64 m_fileCount = -1;
    QString m_countText;
    int m_iconPadding = 10;
    int m_associationSize = 0;
    int m_iconSize = 20;
    std::optional<FolderSettings> m_association;
    int m_pdfCount = 0;
    int m_imageCount = 0;
    int m_videoCount = 0;
    QHash<QString, QAction *> m_actions;
    QLineEdit *m_renameEdit = nullptr;
    QPushButton *m_associateBtn = nullptr;
    bool m_associated = false;
};
