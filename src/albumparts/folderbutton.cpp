/*
 * A push button that lets the style draw its frame and paints icon, name and count itself, from
 * metrics derived from one scale factor. The same metrics bound the room for the name, so eliding,
 * the test whether the count fits and the painting agree. Only local folder buttons get the menu
 * and the rename editor; for other categories those pointers stay null. User requests leave as
 * signals and change neither the album nor the button's text, so after updateRename the owner has
 * to set the new name.
 */
#include "albumparts/folderbutton.h"

#include "albumparts/browsingresources.h"
#include "widgets/dialogstyle.h"

#include <QAction>
#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QRegularExpressionValidator>
#include <QStyleOptionButton>
#include <QStylePainter>

namespace {
// Has to stay equal to fileselect::kFolder, which the side bar passes in; otherwise its folder
// buttons would get no menu.
constexpr int kLocalFolder = 6;

// Every key other than "del" and "rename" gets the reveal text, so a further action needs a branch
// of its own.
QString actionText(const QString &key)
{
    if (key == QLatin1String("del"))
        return FolderButton::tr("删除");
    if (key == QLatin1String("rename"))
        return FolderButton::tr("重命名");
    return FolderButton::tr("打开文件夹所在位置");
}

// The order here is the menu order. The same strings index m_actions, and a key missing from this
// list would hand connect() a null action.
const QStringList kActionKeys { QStringLiteral("del"), QStringLiteral("rename"), QStringLiteral("explorerShow") };
} // namespace

FolderButton::FolderButton(int categoryId, float scale, QWidget *parent, std::optional<FolderSettings> association)
    : QPushButton(parent)
    , m_categoryId(categoryId)
    , m_association(association)
{
    ensureBrowsingResources();
    computeMetrics(scale);
    layoutAssociateButton();
    update();
    setFocusPolicy(Qt::NoFocus);
    if (m_categoryId == kLocalFolder)
        buildFolderMenu();
}

void FolderButton::buildFolderMenu()
{
    setContextMenuPolicy(Qt::CustomContextMenu);
    m_menu = new QMenu(this);
    m_menu->setStyleSheet(contextMenuStyle());
    for (const QString &key : kActionKeys) {
        QAction *action = m_menu->addAction(actionText(key));
        m_actions.insert(key, action);
    }
    // optDir carries 0 for delete and 1 for reveal; a rename is reported by updateRename once the
    // editor commits.
    connect(m_actions.value(QStringLiteral("del")), &QAction::triggered, this, [this] { emit optDir(0); });
    connect(m_actions.value(QStringLiteral("rename")), &QAction::triggered, this, &FolderButton::startRename);
    connect(m_actions.value(QStringLiteral("explorerShow")), &QAction::triggered, this, [this] { emit optDir(1); });

    m_renameEdit = new QLineEdit(this);
    m_renameEdit->hide();
    m_renameEdit->setStyleSheet(QStringLiteral("border:none;background-color:rgb(37, 40, 43);color:white;"));
    // Refuses the characters that Windows forbids in file names. The pattern also matches an empty
    // text, which is why commitRename() tests for that itself.
    m_renameEdit->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral(R"(^[^\\/:*?"<>|]*$)")), m_renameEdit));
    m_renameEdit->installEventFilter(this);

    connect(this, &QWidget::customContextMenuRequested, this, [this](const QPoint &pos) {
        // A right click on an unchecked button does nothing, so the menu acts on the selected
        // folder only.
        if (isChecked())
            m_menu->popup(mapToGlobal(pos));
    });
}

// Hides the non-virtual setIcon() of the base class. Called through a QAbstractButton pointer, the
// icon would land in the base, whose icon paintEvent() blanks.
void FolderButton::setIcon(const QIcon &icon)
{
    m_icon = icon;
    update();
}

void FolderButton::setFileCount(qint64 count)
{
    m_fileCount = count;
    m_countText = count == 0 ? QString() : QString::number(count);
    update();
}

void FolderButton::addFileCount(qint64 count)
{
    // The count starts at -1 and stays there until setFileCount() gives a number. After
    // setFileCount(12), adding 3 shows 15; without it, nothing is shown.
    if (count >= 1 && m_fileCount != -1) {
        m_fileCount += count;
        m_countText = QString::number(m_fileCount);
    }
    update();
}

// Fractions are cut off. Scale 1.5 gives padding 15 and icon 30, so the name starts at 15 + 20 +
// 30 = 65. With an association its room is reserved even before the small button exists.
void FolderButton::computeMetrics(float scale)
{
    m_iconPadding = int(scale * 10);
    m_associationSize = m_association ? int(scale * 20) : 0;
    m_iconSize = int(scale * 20);
}

void FolderButton::setScale(float scale)
{
    computeMetrics(scale);
    layoutAssociateButton();
    update();
}

void FolderButton::createAssociateButton()
{
    if (m_associateBtn || !m_association)
        return;
    m_associateBtn = new QPushButton(this);
    m_associateBtn->setIcon(QIcon(QStringLiteral(":/base/ic_photo_associate.svg")));
    m_associateBtn->setStyleSheet(QStringLiteral("QPushButton{border:none;padding:2px;}"));
    m_associateBtn->setToolTip(tr("拍摄关联文件"));
    m_associateBtn->setFocusPolicy(Qt::NoFocus);
    connect(m_associateBtn, &QPushButton::clicked, this, &FolderButton::associateClicked);
    layoutAssociateButton();
    m_associateBtn->show();
    // Applies a state that setAssociated() may have recorded before the button existed.
    setAssociated(m_associated);
}

void FolderButton::layoutAssociateButton()
{
    if (!m_associateBtn)
        return;
    // Sits inside the room that rightRoom() keeps free. With side 20 and padding 10 on a button
    // 200 wide, it covers 170 to 190, while the reserved room begins at 160.
    const int side = m_associationSize;
    m_associateBtn->setIconSize(QSize(side - 4, side - 4));
    m_associateBtn->setGeometry(width() - side - m_iconPadding, (height() - side) / 2, side, side);
}

void FolderButton::setAssociated(bool on)
{
    m_associated = on;
    if (m_associateBtn)
        m_associateBtn->setIcon(QIcon(on ? QStringLiteral(":/base/ic_photo_associate_check.svg")
                                         : QStringLiteral(":/base/ic_photo_associate.svg")));
}

// The first click marks the button and asks for a check of the album root or of this folder;
// further clicks ask for the switch until setAssociated(false). Categories other than 0 and 6 are
// marked without a signal. m_association has a value here, since createAssociateButton() makes no
// button without one.
void FolderButton::associateClicked()
{
    if (m_associated) {
        emit toSwitchRtAnalysis();
        return;
    }
    setAssociated(true);
    if (m_categoryId == 0)
        emit toReCheckDir(m_association->albumDir());
    else if (m_categoryId == kLocalFolder)
        emit toReCheckDir(m_association->albumDir() + QLatin1Char('/') + m_folderName);
}

void FolderButton::startRename()
{
    if (!m_renameEdit)
        return;
    m_renameEdit->setGeometry(48, 6, width() - 90, height() - 12);
    m_renameEdit->setText(text());
    m_renameEdit->show();
    m_renameEdit->setFocus();
}

void FolderButton::commitRename()
{
    // Hiding the focused editor makes it lose focus, which leads back here through eventFilter().
    // This test ends that second pass, so one edit is signalled at most once.
    if (!m_renameEdit->isVisible())
        return;
    m_renameEdit->hide();
    const QString name = m_renameEdit->text();
    if (!name.isEmpty() && name != text())
        emit updateRename(name, text());
}

bool FolderButton::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_renameEdit) {
        // Leaving the editor in any way that costs it the focus commits the text; it does not
        // cancel.
        if (event->type() == QEvent::FocusOut)
            commitRename();
        else if (event->type() == QEvent::KeyPress) {
            const auto *key = static_cast<QKeyEvent *>(event);
            if (key->key() == Qt::Key_Return && !(key->modifiers() & Qt::KeypadModifier))
                commitRename();
        }
    }
    // The event is not swallowed, so the editor still handles the key or the focus change itself.
    return QPushButton::eventFilter(watched, event);
}

QString FolderButton::elidedName() const
{
    const QString elided = fontMetrics().elidedText(text(), Qt::ElideMiddle, width() - textLeft() - rightRoom());
    // Qt returns the single ellipsis character or three dots, depending on the font, so both are
    // tested.
    return elided == QLatin1String("...") || elided == QStringLiteral("\u2026") ? QString() : elided;
}

bool FolderButton::countVisible() const
{
    // Example: at width 200 with textLeft() 50 and rightRoom() 20, 130 px remain; a name 100 px
    // wide leaves 30, and the count must be narrower than that.
    const QFontMetrics metrics = fontMetrics();
    return metrics.horizontalAdvance(m_countText)
        < width() - textLeft() - rightRoom() - metrics.horizontalAdvance(elidedName());
}

void FolderButton::paintEvent(QPaintEvent *)
{
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    const QString name = elidedName();
    // With text and icon emptied, the style draws only frame and background; otherwise both would
    // appear twice.
    option.text.clear();
    option.icon = QIcon();
    painter.drawControl(QStyle::CE_PushButton, option);

    const QPixmap pixmap = m_icon.pixmap(QSize(m_iconSize, m_iconSize), QIcon::Normal, QIcon::Off);
    painter.drawPixmap(20, (height() - m_iconSize) / 2, pixmap);

    const int left = textLeft();
    painter.setPen(palette().color(QPalette::ButtonText));
    painter.drawText(QRect(left, 0, width(), height()), Qt::AlignLeft | Qt::AlignVCenter, name);
    if (countVisible()) {
        const int countWidth = option.fontMetrics.horizontalAdvance(m_countText);
        painter.drawText(QRect(width() - countWidth - rightRoom(), 0, countWidth, height()),
                         Qt::AlignRight | Qt::AlignVCenter, m_countText);
    }
}

void FolderButton::resizeEvent(QResizeEvent *event)
{
    QPushButton::resizeEvent(event);
    // Only the position depends on the button's size; the side length changes with the scale
    // alone.
    if (m_associateBtn)
        m_associateBtn->move(width() - m_associationSize - m_iconPadding, (height() - m_associateBtn->height()) / 2);
}

void FolderButton::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QPushButton::changeEvent(event);
}

// Renews the tooltip and the menu through the keys kept in m_actions. The button's own text is the
// owner's to translate.
void FolderButton::retranslate()
{
    if (m_associateBtn)
        m_associateBtn->setToolTip(tr("拍摄关联文件"));
    for (auto it = m_actions.cbegin(); it != m_actions.cend(); ++it)
        it.value()->setText(actionText(it.key()));
}
