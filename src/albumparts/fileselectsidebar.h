#pragma once

#include <QList>
#include <QScrollArea>

class BrowsingDivider;
class FolderButton;
class QButtonGroup;

// The category side bar of the file-selection dialog: the fixed categories of the file kind, a
// divider, then one button per first-level folder of the album root, placed by coordinates on the
// content widget. A button's id in the group is its place in the bar. GUI thread only.
class FileSelectSideBar final : public QScrollArea {
    Q_OBJECT
public:
    // buttonHeight is the dialog's category button height; scale goes to the folder buttons.
    FileSelectSideBar(int fileKind, int buttonHeight, float scale, QWidget *parent = nullptr);

    // Adds the folder buttons of the album root's readable and writable first-level folders in
    // case-sensitive name order; none when the root does not exist.
    void addFolderButtons(const QString &albumRoot);
    // Places every button and the divider for the bar's current width.
    void layoutButtons();

    QButtonGroup *group() const { return m_group; }
    FolderButton *button(int groupId) const;
    int buttonCount() const;
    // Number of fixed category buttons above the divider: 2 for photos only, 4 otherwise.
    int fixedCount() const { return m_fixedCount; }
    BrowsingDivider *divider() const { return m_divider; }
    QWidget *content() const { return m_content; }

private:
    FolderButton *addButton(int categoryId, const QString &iconPath, const QString &text);
    QRect buttonGeometry(int groupId, int buttonWidth) const;

    QWidget *m_content = nullptr;
    QButtonGroup *m_group = nullptr;
    BrowsingDivider *m_divider = nullptr;
    int m_buttonHeight = 0;
    float m_scale = 1.0f;
    int m_fixedCount = 0;
};
