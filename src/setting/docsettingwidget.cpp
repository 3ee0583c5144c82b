/*
 * Builds the page for the report's logo, its text fields and the default folders, and writes
 * changes straight to the settings. Form creates the widgets; its folder rows sit in an array
 * indexed by folder id, which is also the button id, so the single slot chooseFolder() serves all
 * rows. loadSettings() fills the page on its first call and does nothing later. Text fields are
 * stored when their editing finishes, the logo and the folders as soon as one is picked. A new
 * font leads to new row heights, a language change to new captions.
 */
#include "setting/docsettingwidget.h"

#include "base/reportlogo.h"
#include "setting/settingdialogs.h"
#include "widgets/autowidthbtn.h"

#include <QButtonGroup>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QVBoxLayout>

namespace {

const QString kBlockStyle = QStringLiteral("color:white;\nbackground-color: rgb(37, 40, 43);");
const QString kLogoStyle = QStringLiteral("QPushButton{font-size:16px;border:none;background-color: rgb(66, 70, 73);"
                                          "border-radius:8px;}QPushButton:hover{background-color: #5A6065;}");
const QString kEditStyle = QStringLiteral("QLineEdit{border:none;border-radius:4px;background-color: rgb(66, 70, 73);}"
                                          "QLineEdit:hover{border:1px solid rgb(255, 107, 0);}");
const QString kFolderButtonStyle = QStringLiteral("QPushButton{border:none;border-radius:4px;"
                                                  "background-color: rgb(66, 70, 73);}"
                                                  "QPushButton:hover{background-color: #5A6065;}");
constexpr int kLogoSide = 80;

// The block layout owns the returned row from addLayout() on; the caller only adds widgets to it.
QHBoxLayout *makeRowLayout(QVBoxLayout *blockLayout)
{
    auto *row = new QHBoxLayout;
    row->setContentsMargins(20, 5, 20, 5);
    row->setSpacing(10);
    blockLayout->addLayout(row);
    return row;
}

// Hands back the widget in its concrete type, so that it can be created, named and assigned in one
// expression.
template<typename W> W *named(W *widget, const char *name)
{
    widget->setObjectName(QLatin1String(name));
    return widget;
}

// A field as wide as the text the program fills in (a translated default title), up to the width of
// the folder rows; a longer text the user types scrolls.
class FittingLineEdit final : public QLineEdit {
public:
    explicit FittingLineEdit(QWidget *parent)
        : QLineEdit(parent)
    {
        // The size hint depends on the text, but a layout asks for it again only after
        // updateGeometry(). Without this connection, filling in a longer title would not widen the
        // field.
        connect(this, &QLineEdit::textChanged, this, &QWidget::updateGeometry);
    }

    // Measures the present text, adds the margins and the slack, and lets the style add its frame
    // as it does for other line edits. The height stays that of the standard hint.
    QSize sizeHint() const override
    {
        const QSize hint = QLineEdit::sizeHint();
        QStyleOptionFrame option;
        initStyleOption(&option);
        const QMargins margins = textMargins() + contentsMargins();
        const QSize content(fontMetrics().horizontalAdvance(text()) + margins.left() + margins.right() + kTextSlack,
                            hint.height());
        const int width = style()->sizeFromContents(QStyle::CT_LineEdit, &option, content, this).width();
        // With a standard hint of 150, a computed width of 320 is kept, 90 is raised to 150 and
        // 700 is cut to 500.
        return { qBound(hint.width(), width, kMaxWidth), hint.height() };
    }

private:
    // The edit's own margins around its text and the cursor.
    static constexpr int kTextSlack = 8;
    // Equal to the width setupUi() gives four of the path labels; change them together to keep the
    // columns in line.
    static constexpr int kMaxWidth = 500;
};

} // namespace

// Refers to the page's widgets without owning them: they are deleted by their Qt parents, not with
// the Form.
struct DocSettingWidget::Form {
    struct TextRow {
        QLabel *label = nullptr;
        QLineEdit *edit = nullptr;
    };
    struct FolderRow {
        QLabel *nameLabel = nullptr;
        QLabel *pathLabel = nullptr;
        AutoWidthBtn *button = nullptr;
    };

    QPushButton *logoBtn = nullptr;
    TextRow company;
    TextRow reportPerson;
    TextRow reviewer;
    TextRow reportName;
    // Indexed by folder id. Loops run over the whole array and use its pointers unchecked, so
    // setupUi() has to fill each entry.
    FolderRow folders[FolderCount];

    void setupUi(QWidget *page);
    void retranslateUi(QWidget *page);
    // A new text row must be listed here to get its font, its height and the disconnect in the
    // destructor.
    QVector<TextRow *> textRows() { return { &company, &reportPerson, &reviewer, &reportName }; }

private:
    static TextRow makeTextRow(QWidget *block, QVBoxLayout *layout, const char *labelName, const char *editName);
    static FolderRow makeFolderRow(QWidget *block, QVBoxLayout *layout, const char *stem, const char *buttonName,
                                   int pathWidth);
};

DocSettingWidget::Form::TextRow DocSettingWidget::Form::makeTextRow(QWidget *block, QVBoxLayout *layout,
                                                                    const char *labelName, const char *editName)
{
    QHBoxLayout *row = makeRowLayout(layout);
    TextRow text;
    text.label = named(new QLabel(block), labelName);
    row->addWidget(text.label);
    row->addStretch(1);
    text.edit = named(new FittingLineEdit(block), editName);
    text.edit->setMinimumSize(180, 30);
    text.edit->setAlignment(Qt::AlignCenter);
    text.edit->setStyleSheet(kEditStyle);
    row->addWidget(text.edit);
    return text;
}

// The stem names both labels: "ftp" gives ftpPathNameLabel and ftpPathLabel.
DocSettingWidget::Form::FolderRow DocSettingWidget::Form::makeFolderRow(QWidget *block, QVBoxLayout *layout,
                                                                        const char *stem, const char *buttonName,
                                                                        int pathWidth)
{
    QHBoxLayout *row = makeRowLayout(layout);
    FolderRow folder;
    folder.nameLabel = named(new QLabel(block), (QByteArray(stem) + "PathNameLabel").constData());
    row->addWidget(folder.nameLabel);
    row->addStretch(1);
    folder.pathLabel = named(new QLabel(block), (QByteArray(stem) + "PathLabel").constData());
    // Fixed, so that showElidedPath() can rely on the label's width even before the page is laid
    // out.
    folder.pathLabel->setFixedSize(pathWidth, 30);
    folder.pathLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    row->addWidget(folder.pathLabel);
    folder.button = named(new AutoWidthBtn(block), buttonName);
    folder.button->setStyleSheet(kFolderButtonStyle);
    row->addWidget(folder.button);
    return folder;
}

void DocSettingWidget::Form::setupUi(QWidget *page)
{
    auto *layout = new QVBoxLayout(page);
    layout->setSpacing(10);
    layout->setContentsMargins(0, 0, 0, 0);

    auto *docBlock = named(new QWidget(page), "docSettingW");
    docBlock->setStyleSheet(kBlockStyle);
    auto *docLayout = new QVBoxLayout(docBlock);
    docLayout->setContentsMargins(0, 10, 0, 10);
    docLayout->setSpacing(0);
    QHBoxLayout *logoRow = makeRowLayout(docLayout);
    logoBtn = named(new QPushButton(docBlock), "logoBtn");
    logoBtn->setFixedSize(kLogoSide, kLogoSide);
    logoBtn->setIconSize(QSize(kLogoSide, kLogoSide));
    logoBtn->setStyleSheet(kLogoStyle);
    // Needed here because retranslateUi() renews the caption only while there is one; a blank
    // button would stay blank.
    logoBtn->setText(DocSettingWidget::tr("上传Logo"));
    logoRow->addWidget(logoBtn);
    logoRow->addStretch(1);
    company = makeTextRow(docBlock, docLayout, "companyLabel", "companyEdit");
    reportPerson = makeTextRow(docBlock, docLayout, "reportPresonLabel", "reportPersonEdit");
    reviewer = makeTextRow(docBlock, docLayout, "reviewerLabel", "reviewerEdit");
    reportName = makeTextRow(docBlock, docLayout, "reportNameLabel", "reportNameEdit");
    layout->addWidget(docBlock);

    auto *pathBlock = named(new QWidget(page), "pathSetting");
    pathBlock->setStyleSheet(kBlockStyle);
    auto *pathLayout = new QVBoxLayout(pathBlock);
    pathLayout->setContentsMargins(0, 10, 0, 10);
    pathLayout->setSpacing(0);
    folders[AlbumFolder] = makeFolderRow(pathBlock, pathLayout, "album", "albumPathModify", 500);
    folders[FtpFolder] = makeFolderRow(pathBlock, pathLayout, "ftp", "ftpPathModify", 500);
    folders[CloudFolder] = makeFolderRow(pathBlock, pathLayout, "cloud", "cloudPathModify", 500);
    folders[PdfFolder] = makeFolderRow(pathBlock, pathLayout, "pdf", "pdfPathModify", 500);
    folders[MultiImageFolder] = makeFolderRow(pathBlock, pathLayout, "mimg", "mimgPathModify", 400);
    layout->addWidget(pathBlock);

    // Must follow the building of both blocks, as it writes to their labels and buttons.
    retranslateUi(page);
}

void DocSettingWidget::Form::retranslateUi(QWidget *page)
{
    page->setWindowTitle(QString());
    company.label->setText(DocSettingWidget::tr("公司名称"));
    reportPerson.label->setText(DocSettingWidget::tr("报告人"));
    reviewer.label->setText(DocSettingWidget::tr("审核人员"));
    reportName.label->setText(DocSettingWidget::tr("报告名称"));
    folders[AlbumFolder].nameLabel->setText(DocSettingWidget::tr("默认相册路径"));
    folders[FtpFolder].nameLabel->setText(DocSettingWidget::tr("默认FTP路径"));
    folders[CloudFolder].nameLabel->setText(DocSettingWidget::tr("默认云热像路径"));
    folders[PdfFolder].nameLabel->setText(DocSettingWidget::tr("默认PDF导出路径"));
    folders[MultiImageFolder].nameLabel->setText(DocSettingWidget::tr("默认多图统计配置文件路径"));
    for (const FolderRow &folder : folders)
        folder.button->setBtnText(DocSettingWidget::tr("修改"));
    // The caption stays only until the logo picture replaces it.
    if (!logoBtn->text().isEmpty())
        logoBtn->setText(DocSettingWidget::tr("上传Logo"));
}

DocSettingWidget::DocSettingWidget(ReportSettings report, FolderSettings folders, QWidget *parent)
    : QWidget(parent)
    , m_report(report)
    , m_folders(folders)
    , m_form(std::make_unique<Form>())
    , m_folderGroup(new QButtonGroup(this))
{
    m_form->setupUi(this);
    connect(m_form->logoBtn, &QPushButton::clicked, this, &DocSettingWidget::on_logoBtn_clicked);
    connect(m_form->company.edit, &QLineEdit::editingFinished, this, &DocSettingWidget::on_companyEdit_editingFinished);
    connect(m_form->reportName.edit, &QLineEdit::editingFinished, this,
            &DocSettingWidget::on_reportNameEdit_editingFinished);
    connect(m_form->reportPerson.edit, &QLineEdit::editingFinished, this,
            &DocSettingWidget::on_reportPersonEdit_editingFinished);
    connect(m_form->reviewer.edit, &QLineEdit::editingFinished, this,
            &DocSettingWidget::on_reviewerEdit_editingFinished);
    for (int id = 0; id < FolderCount; ++id) {
        AutoWidthBtn *button = m_form->folders[id].button;
        button->setExtraHeight(4);
        button->setExtraWidth(20);
        // Sized now rather than at the first language change, which a build without translation
        // files never gets.
        button->setBtnText(button->btnText());
        // The id given here is what idClicked passes to chooseFolder().
        m_folderGroup->addButton(button, id);
    }
    updateRowHeights();
    connect(m_folderGroup, &QButtonGroup::idClicked, this, &DocSettingWidget::chooseFolder);
}

// An edit with the focus finishes its editing as the base class deletes it, when this page is gone.
DocSettingWidget::~DocSettingWidget()
{
    // The save slots read the edits through m_form, and members are destroyed before the base
    // class deletes the child widgets. The connections therefore have to be cut while the Form
    // still exists.
    for (Form::TextRow *row : m_form->textRows())
        disconnect(row->edit, nullptr, this, nullptr);
}

namespace {

// The default branch serves MultiImageFolder, and with it any id that has no case. A new folder
// therefore needs a case here and in setFolderSetting(), or it would share the multi-image
// folder's setting.
QString folderSetting(const FolderSettings &settings, int id)
{
    switch (id) {
    case DocSettingWidget::AlbumFolder:
        return settings.albumDir();
    case DocSettingWidget::FtpFolder:
        return settings.ftpDir();
    case DocSettingWidget::CloudFolder:
        return settings.cloudDir();
    case DocSettingWidget::PdfFolder:
        return settings.pdfDir();
    default:
        return settings.mImgDir();
    }
}

// Takes the settings by reference, so that the setters act on the page's own object and not on a
// copy.
void setFolderSetting(FolderSettings &settings, int id, const QString &path)
{
    switch (id) {
    case DocSettingWidget::AlbumFolder:
        settings.setAlbumDir(path);
        break;
    case DocSettingWidget::FtpFolder:
        settings.setFtpDir(path);
        break;
    case DocSettingWidget::CloudFolder:
        settings.setCloudDir(path);
        break;
    case DocSettingWidget::PdfFolder:
        settings.setPdfDir(path);
        break;
    default:
        settings.setMImgDir(path);
        break;
    }
}

} // namespace

void DocSettingWidget::loadSettings()
{
    // Later calls end here, so settings changed elsewhere after the first load do not appear, and
    // text in the fields is not overwritten.
    if (m_settingsLoaded)
        return;
    // The empty caption is also the sign by which retranslateUi() knows not to bring the text
    // back.
    m_form->logoBtn->setText(QString());
    const QString logo = m_report.logo();
    // An empty setting means that no own logo was chosen, and the default picture is shown.
    m_form->logoBtn->setIcon(QIcon(logo.isEmpty() ? defaultReportLogoPath() : logo));
    m_form->company.edit->setText(m_report.company());
    m_form->reportPerson.edit->setText(m_report.reportPerson());
    m_form->reviewer.edit->setText(m_report.reviewer());
    m_form->reportName.edit->setText(m_report.reportTitle());
    for (int id = 0; id < FolderCount; ++id)
        showElidedPath(m_form->folders[id].pathLabel, folderSetting(m_folders, id));
    // From now on a language change may also refill the report name; before this the field has not
    // been loaded.
    m_settingsLoaded = true;
}

void DocSettingWidget::on_logoBtn_clicked()
{
    const QString path = SettingDialogs::instance().openFileName(this, tr("图片"), m_folders.albumDir(),
                                                                 QStringLiteral("(*.jpg *.png *.bmp)"));
    // An empty path means the dialog was cancelled; the stored logo and the icon stay.
    if (path.isEmpty())
        return;
    const QIcon icon(path);
    m_report.setLogo(path);
    m_form->logoBtn->setText(QString());
    if (!icon.isNull())
        m_form->logoBtn->setIcon(icon);
}

void DocSettingWidget::on_companyEdit_editingFinished()
{
    // editingFinished comes with Return or the loss of focus, not with each key, so half-typed
    // names are not stored. The three slots below work the same way.
    m_report.setCompany(m_form->company.edit->text());
}

void DocSettingWidget::on_reportNameEdit_editingFinished()
{
    m_report.setReportTitle(m_form->reportName.edit->text());
}

void DocSettingWidget::on_reportPersonEdit_editingFinished()
{
    m_report.setReportPerson(m_form->reportPerson.edit->text());
}

void DocSettingWidget::on_reviewerEdit_editingFinished()
{
    m_report.setReviewer(m_form->reviewer.edit->text());
}

void DocSettingWidget::chooseFolder(int id)
{
    // The id indexes the folder array, so -1 or FolderCount must be dropped before any use.
    if (id < 0 || id >= FolderCount)
        return;
    // The dialog opens at the folder now stored for this row.
    const QString path
        = SettingDialogs::instance().existingDirectory(this, tr("选择文件夹"), folderSetting(m_folders, id));
    if (path.isEmpty())
        return;
    // Only the label gets the shortened form; the setting below receives the full path.
    showElidedPath(m_form->folders[id].pathLabel, path);
    setFolderSetting(m_folders, id, path);
}

void DocSettingWidget::showElidedPath(QLabel *label, const QString &path)
{
    // Cutting in the middle keeps the start and the last folder readable. 40 px stay free, so a
    // 500 px label shows at most 460 px of text. The page's font is used for measuring, which
    // setNewFont() also gives to the labels.
    label->setText(fontMetrics().elidedText(path, Qt::ElideMiddle, label->width() - 40));
    // The tooltip holds the whole path, as the label may show only part of it.
    label->setToolTip(path);
}

void DocSettingWidget::setNewFont(const QFont &font)
{
    // Must come before updateRowHeights(), which measures this widget's own font.
    setFont(font);
    m_form->logoBtn->setFont(font);
    for (Form::TextRow *row : m_form->textRows()) {
        row->label->setFont(font);
        row->edit->setFont(font);
    }
    for (const Form::FolderRow &folder : m_form->folders) {
        folder.nameLabel->setFont(font);
        folder.pathLabel->setFont(font);
        folder.button->setBtnFont(font);
    }
    updateRowHeights();
}

void DocSettingWidget::updateRowHeights()
{
    const int h = fontMetrics().height();
    // The square grows with the font: a height of 20 px gives 80, 30 px gives 120. Dividing by
    // 20.0 keeps the fraction, so 25 px gives 100 where an integer division would give 80.
    const int side = static_cast<int>(static_cast<float>(h / 20.0) * 80.0);
    m_form->logoBtn->setFixedSize(side, side);
    for (Form::TextRow *row : m_form->textRows()) {
        row->label->setFixedHeight(h + 10);
        row->edit->setFixedHeight(h + 10);
    }
    for (const Form::FolderRow &folder : m_form->folders) {
        folder.nameLabel->setFixedHeight(h + 10);
        // Changes the height alone; the fixed width that the shortened paths are measured against
        // stays.
        folder.pathLabel->setFixedHeight(h + 10);
    }
}

void DocSettingWidget::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        // Replaces captions only, so the paths and the text in the other fields are kept.
        m_form->retranslateUi(this);
        // The built-in report title is shown in the current language.
        if (m_settingsLoaded)
            m_form->reportName.edit->setText(m_report.reportTitle());
        return;
    }
    QWidget::changeEvent(event);
}
