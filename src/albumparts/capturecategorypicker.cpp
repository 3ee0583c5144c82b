/*
 * Shows the folder that captures are associated with and lets the user pick another. The strip's
 * change button only emits toChangeAlbumCategory; the receiver has to call delChangeAlbumCategory,
 * which runs the dialog and writes an accepted choice to the folder settings. The dialog offers
 * one row for the album root and one for each first-level folder, and keeps the choice in
 * m_allSelected and m_selectedDir, which must stay in step with the checked row. The rows paint
 * themselves, so their sizes follow the font height.
 */
#include "albumparts/capturecategorypicker.h"

#include "albumparts/albumrules.h"
#include "albumparts/browsingresources.h"
#include "widgets/labels.h"
#include "widgets/svgbuttons.h"

#include <QButtonGroup>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <QVBoxLayout>

AssociatFolderButton::AssociatFolderButton(bool isAll, QWidget *parent)
    : QPushButton(parent)
    , m_isAll(isAll)
    , m_categoryIcon(isAll ? QStringLiteral(":/browsing/ic_all_file.svg")
                           : QStringLiteral(":/browsing/ic_local_category.svg"))
    , m_markIcon(QStringLiteral(":/base/ic_photo_associate.svg"))
    , m_markCheckedIcon(QStringLiteral(":/base/ic_photo_associate_check.svg"))
{
    ensureBrowsingResources();
    // Sizes derive from the font height: at 20 pixels the icon is 20, the mark 16, the margin 10
    // and the row 40 high; at 30 they are 30, 26, 15 and 50.
    const int h = fontMetrics().height();
    m_iconSize = h;
    m_markSize = h - 4;
    m_margin = int(h / 20.0f * 10);
    setFixedHeight(h + 20);
}

QString AssociatFolderButton::elidedText() const
{
    // The text gets what is left between the icon and the mark. With a font height of 20,
    // textLeft() is 50 and the mark with its margins takes 36, so a row 200 wide leaves 114
    // pixels.
    const QString elided
        = fontMetrics().elidedText(text(), Qt::ElideRight, width() - textLeft() - m_markSize - 2 * m_margin);
    // When not even one character fits, only the ellipsis remains; drawing nothing is preferred to
    // a lone "...".
    return elided == QLatin1String("...") || elided == QStringLiteral("\u2026") ? QString() : elided;
}

void AssociatFolderButton::paintEvent(QPaintEvent *)
{
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    // The style draws only the button's frame and background; with the text left in, it would
    // appear a second time under the elided text drawn below.
    option.text.clear();
    painter.drawControl(QStyle::CE_PushButton, option);
    painter.drawPixmap(20, (height() - m_iconSize) / 2, m_categoryIcon.pixmap(m_iconSize, m_iconSize));
    painter.setPen(palette().color(QPalette::ButtonText));
    painter.drawText(QRect(textLeft(), 0, width() - textLeft(), height()), Qt::AlignLeft | Qt::AlignVCenter,
                     elidedText());
    const QIcon &mark = isChecked() ? m_markCheckedIcon : m_markIcon;
    painter.drawPixmap(width() - m_markSize - 2 * m_margin, (height() - m_markSize) / 2,
                       mark.pixmap(m_markSize, m_markSize));
}

ConnectToFileDialog::ConnectToFileDialog(FolderSettings folders, QWidget *parent)
    : FolderChoiceDialog(tr("关联文件"), 9, parent)
{
    m_allBtn = new AssociatFolderButton(true);
    m_allBtn->setText(tr("全部"));
    addRow(m_allBtn);
    const QString root = folders.albumDir();
    for (const QString &name : categoryFolderNames(root)) {
        auto *row = new AssociatFolderButton(false);
        row->setText(name);
        row->setFolderName(name);
        addRow(row);
    }
    const QString capture = folders.albumCategoryDir();
    m_allBtn->setChecked(true);
    // The separator is part of the prefix, so with root "/a/album" a stored "/a/album2/x" does not
    // match. A stored path outside the root, or deeper than one level such as "x/y", matches no
    // row and leaves the root row chosen.
    if (capture.startsWith(root + QLatin1Char('/'))) {
        const QString relative = capture.mid(root.size() + 1);
        for (AssociatFolderButton *row : rows()) {
            if (!row->isAll() && row->folderName() == relative) {
                // setChecked does not emit buttonClicked, so the two selection members are set by
                // hand here.
                row->setChecked(true);
                m_selectedDir = relative;
                m_allSelected = false;
                break;
            }
        }
    }
    connect(group(), &QButtonGroup::buttonClicked, this, [this](QAbstractButton *button) {
        auto *row = qobject_cast<AssociatFolderButton *>(button);
        if (!row)
            return;
        m_allSelected = row->isAll();
        m_selectedDir = row->isAll() ? QString() : row->folderName();
    });
}

QList<AssociatFolderButton *> ConnectToFileDialog::rows() const
{
    QList<AssociatFolderButton *> result;
    // The cast is unchecked: it relies on the group holding only the AssociatFolderButton rows
    // that the constructor adds.
    for (QAbstractButton *b : group()->buttons())
        result << static_cast<AssociatFolderButton *>(b);
    return result;
}

void ConnectToFileDialog::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    FolderChoiceDialog::changeEvent(event);
}

void ConnectToFileDialog::retranslate()
{
    setWindowTitle(QString());
    titleLabel()->setText(tr("关联文件"));
    setButtonTexts();
}

CurAlbumCategoryWidget::CurAlbumCategoryWidget(FolderSettings folders, QWidget *parent)
    : QWidget(parent)
    , m_folders(folders)
{
    ensureBrowsingResources();
    resize(456, 58);
    auto *layout = new QVBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addStretch();
    auto *row = new QHBoxLayout;
    m_pushButton = new SvgPushButton(this);
    m_pushButton->setStyleSheet(QStringLiteral("border:none;"));
    m_pushButton->setIconName(QStringLiteral(":/base/ic_photo_associate_check"), 10);
    m_categoryLabel = new DpiLabel(this);
    m_categoryLabel->setStyleSheet(QStringLiteral("color:white;"));
    m_categoryLabel->setAlignment(Qt::AlignCenter);
    m_changeBtn = new SvgToolButton(this);
    m_changeBtn->setStyleSheet(QStringLiteral("border:none;"));
    m_changeBtn->setIconName(QStringLiteral(":/base/ic_change_photo_assoicate"), 10);
    row->addStretch();
    row->addWidget(m_pushButton);
    row->addWidget(m_categoryLabel);
    row->addWidget(m_changeBtn);
    row->addStretch();
    layout->addLayout(row);
    m_categoryLabel->setText(tr("全部"));
    // A signal forwarded to a signal: the click alone opens nothing.
    connect(m_changeBtn, &QToolButton::clicked, this, &CurAlbumCategoryWidget::toChangeAlbumCategory);
    // The default runner blocks in exec(); a replacement must likewise return true only for an
    // accepted dialog.
    m_runDialog = [](ConnectToFileDialog &dialog) { return dialog.exec() == QDialog::Accepted; };
    adjustButtonSize();
}

// Changes the display only; the stored folder is written by delChangeAlbumCategory.
void CurAlbumCategoryWidget::setCurrentCategory(bool isAll, const QString &name)
{
    m_isAll = isAll;
    m_categoryLabel->setText(isAll ? tr("全部") : name);
}

QString CurAlbumCategoryWidget::categoryText() const
{
    return m_categoryLabel->text();
}

void CurAlbumCategoryWidget::setLabelFont(const QFont &font)
{
    m_categoryLabel->setFont(font);
}

void CurAlbumCategoryWidget::adjustButtonSize()
{
    // The label must be sized first, because its minimum height then gives the side of both square
    // buttons.
    m_categoryLabel->adjustSizeToText();
    const int side = m_categoryLabel->minimumHeight();
    m_pushButton->setFixedSize(side, side);
    m_changeBtn->setFixedSize(side, side);
}

void CurAlbumCategoryWidget::delChangeAlbumCategory()
{
    ConnectToFileDialog dialog(m_folders, this);
    if (!m_runDialog(dialog))
        return;
    const QString root = m_folders.albumDir();
    setCurrentCategory(dialog.isAllSelected(), dialog.selectedDir());
    // With root "/a/album" and folder "x" this stores "/a/album/x", the form from which the
    // dialog's constructor cuts the root to find the row to preselect.
    m_folders.setAlbumCategoryDir(dialog.isAllSelected() ? root : root + QLatin1Char('/') + dialog.selectedDir());
}

void CurAlbumCategoryWidget::changeEvent(QEvent *event)
{
    // Only the root's caption is translated; a folder's name is shown as it is on disk.
    if (event->type() == QEvent::LanguageChange && m_isAll)
        m_categoryLabel->setText(tr("全部"));
    QWidget::changeEvent(event);
}
