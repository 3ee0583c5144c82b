/*
 * Builds a column of checkable buttons in which the group id is also the position, so one number
 * serves for lookup, order and placement. The constructor adds the fixed categories and the
 * divider; addFolderButtons() then appends folders, each taking the current button count as its
 * id. No layout manager is involved: buttonGeometry() derives a rectangle from the id, and
 * layoutButtons() applies it again for a new width. The class does not do that on its own resize,
 * so its owner has to call layoutButtons().
 */
#include "albumparts/fileselectsidebar.h"

#include "albumparts/browsingdivider.h"
#include "albumparts/fileselectrules.h"
#include "albumparts/folderbutton.h"
#include "widgets/materialscrollbar.h"

#include <QButtonGroup>
#include <QCoreApplication>
#include <QDir>
#include <QScrollBar>

namespace {

constexpr int kScrollBarThickness = 8;
constexpr int kFolderGap = 4;
constexpr int kContentWidth = 202;
constexpr int kContentHeight = 566;

// The 2 px border of the hover and checked states is taken out of the padding: 48 + 2 keeps the 50
// px of the plain state.
const char kCategoryButtonStyle[]
    = "QPushButton{color:white;border:none;text-align:left;padding-left:50px;}"
      "QPushButton:hover{border:2px solid rgba(255, 107, 0, 50%);padding-left:48px;}"
      "QPushButton:checked{border:2px solid rgb(255, 107, 0);background-color:rgba(255, 107, 0, 20%);"
      "padding-left:48px;}";

struct FixedCategory {
    int id;
    const char *iconPath;
    const char *text; // source text in the dialog's translation context
};

// The order of the list fixes the group ids, which differ from the category ids. For kind 0,
// photos (category 1) gets group id 0 and favourites (category 4) gets group id 1.
QList<FixedCategory> fixedCategories(int fileKind)
{
    const FixedCategory all { fileselect::kAllFiles, ":/browsing/ic_all_file.svg",
                              QT_TRANSLATE_NOOP("FileSelectDialog", "全部") };
    const FixedCategory photos { fileselect::kPhotos, ":/browsing/ic_img_category.svg",
                                 QT_TRANSLATE_NOOP("FileSelectDialog", "照片") };
    const FixedCategory videos { fileselect::kVideos, ":/browsing/ic_video_category.svg",
                                 QT_TRANSLATE_NOOP("FileSelectDialog", "视频") };
    const FixedCategory favorites { fileselect::kFavorites, ":/browsing/ic_favorite_category.svg",
                                    QT_TRANSLATE_NOOP("FileSelectDialog", "收藏") };
    if (fileKind == 0)
        return { photos, favorites };
    return { all, photos, videos, favorites };
}

} // namespace

FileSelectSideBar::FileSelectSideBar(int fileKind, int buttonHeight, float scale, QWidget *parent)
    : QScrollArea(parent)
    , m_content(new QWidget)
    , m_group(new QButtonGroup(this))
    , m_buttonHeight(buttonHeight)
    , m_scale(scale)
{
    setObjectName(QStringLiteral("leftScrollArea"));
    setMinimumWidth(kContentWidth);
    setFocusPolicy(Qt::NoFocus);
    setFrameShape(QFrame::NoFrame);
    setWidgetResizable(true);
    setStyleSheet(QStringLiteral("QScrollArea{background:transparent;border:none;}"));
    setVerticalScrollBar(new MaterialScrollBar(this, kScrollBarThickness));
    setHorizontalScrollBar(new MaterialScrollBar(this, kScrollBarThickness));

    m_content->setObjectName(QStringLiteral("leftContent"));
    m_content->setStyleSheet(QStringLiteral("QWidget#leftContent{background:transparent;color:white;}"));
    m_content->setGeometry(0, 0, kContentWidth, kContentHeight);
    // The content widget was created without a parent; from here the scroll area owns it.
    setWidget(m_content);
    viewport()->setAutoFillBackground(false);

    const QList<FixedCategory> fixed = fixedCategories(fileKind);
    // Set before the first addButton(), because buttonGeometry() compares ids with it. While it is
    // 0, the fixed buttons would be pushed down by the folder gap.
    m_fixedCount = fixed.size();
    for (const FixedCategory &category : fixed) {
        // QT_TRANSLATE_NOOP only marked the texts; they are translated here, once, when the bar is
        // built.
        addButton(category.id, QString::fromLatin1(category.iconPath),
                  QCoreApplication::translate("FileSelectDialog", category.text));
    }
    m_divider = new BrowsingDivider(m_content);
    // The line lies inside the gap before the folders. With four fixed buttons of height 40 they
    // end at 160, the divider is at 161 and the first folder starts at 164.
    m_divider->setGeometry(0, m_fixedCount * m_buttonHeight + 1, m_content->width(), 1);
}

void FileSelectSideBar::addFolderButtons(const QString &albumRoot)
{
    const QDir root(albumRoot);
    // An empty path must be tested by itself, since QDir takes it as the current directory, which
    // exists.
    if (albumRoot.isEmpty() || !root.exists())
        return;
    const QStringList folders
        = root.entryList(QDir::Dirs | QDir::Readable | QDir::Writable | QDir::NoDotAndDotDot, QDir::Name);
    for (const QString &name : folders) {
        FolderButton *button = addButton(fileselect::kFolder, QStringLiteral(":/browsing/ic_local_category.svg"), name);
        button->setFolderName(name);
        // A child added to a parent that is already visible stays hidden until it is shown
        // explicitly.
        button->show();
        // The minimum height is what makes the area scroll. With 14 buttons of height 40 it is
        // 564, exactly the bottom edge of the last one.
        m_content->setMinimumHeight(buttonCount() * m_buttonHeight + kFolderGap);
    }
}

FolderButton *FileSelectSideBar::addButton(int categoryId, const QString &iconPath, const QString &text)
{
    const int groupId = buttonCount();
    auto *button = new FolderButton(categoryId, m_scale, m_content);
    button->setCheckable(true);
    button->setIcon(QIcon(iconPath));
    button->setText(text);
    button->setStyleSheet(QString::fromLatin1(kCategoryButtonStyle));
    button->setGeometry(buttonGeometry(groupId, m_content->width() - 1));
    m_group->addButton(button, groupId);
    return button;
}

FolderButton *FileSelectSideBar::button(int groupId) const
{
    // An id outside the group gives null.
    return qobject_cast<FolderButton *>(m_group->button(groupId));
}

int FileSelectSideBar::buttonCount() const
{
    return m_group->buttons().size();
}

QRect FileSelectSideBar::buttonGeometry(int groupId, int buttonWidth) const
{
    const int top = groupId * m_buttonHeight + (groupId < m_fixedCount ? 0 : kFolderGap);
    return { 1, top, buttonWidth, m_buttonHeight };
}

void FileSelectSideBar::layoutButtons()
{
    // Room is left for the scroll bar while it shows.
    const int buttonWidth = width() - (verticalScrollBar()->isVisible() ? 9 : 1);
    // Ids run without holes from 0, as buttons are only ever appended, so each lookup here finds a
    // button.
    for (int groupId = 0; groupId < buttonCount(); ++groupId)
        m_group->button(groupId)->setGeometry(buttonGeometry(groupId, buttonWidth));
    m_divider->setGeometry(0, m_fixedCount * m_buttonHeight + 1, width(), 1);
}
