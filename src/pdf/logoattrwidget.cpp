/*
 * Edits the texts and the logo of a report's header or, in the other mode, the reviewer and date.
 * All fields are built once, and the mode decides which are visible. Typing and picking a logo are
 * reported through stringAttrChanged and imageAttrChanged, while the setters fill the panel
 * without reporting back. Sizes follow the caption texts, so they are worked out again after each
 * change of font or language.
 */
#include "pdf/logoattrwidget.h"

#include "base/reportlogo.h"
#include "pdf/pdfattrframe.h"
#include "pdf/pdfeditorresources.h"
#include "widgets/imageviews.h"
#include "widgets/labels.h"

#include <QEvent>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpacerItem>
#include <QVBoxLayout>

namespace {

constexpr int kLogoWidth = 218;
constexpr int kLogoHeight = 88;
// Index into kCaptions, kPlaceholders, m_captions and m_edits. The addField calls in the
// constructor must keep this order, because the lists are filled by appending.
enum Field { Company, Reporter, Reviewer, Date, FieldCount };

const char *const kCaptions[FieldCount] = {
    QT_TRANSLATE_NOOP("LogoAttrWidget", "公司名称修改"),
    QT_TRANSLATE_NOOP("LogoAttrWidget", "报告人"),
    QT_TRANSLATE_NOOP("LogoAttrWidget", "审核人员"),
    QT_TRANSLATE_NOOP("LogoAttrWidget", "日期"),
};
const char *const kPlaceholders[FieldCount] = {
    QT_TRANSLATE_NOOP("LogoAttrWidget", "请输入公司名称"),
    QT_TRANSLATE_NOOP("LogoAttrWidget", "请输入报告人"),
    QT_TRANSLATE_NOOP("LogoAttrWidget", "请输入审核人员"),
    QT_TRANSLATE_NOOP("LogoAttrWidget", "请输入日期"),
};

const QString kEditStyle = QStringLiteral("QLineEdit{color:white;background:transparent;"
                                          "border:1px solid rgb(92, 92, 92);border-radius:3px;}");

} // namespace

LogoAttrWidget::LogoAttrWidget(int mode, QWidget *parent)
    : QWidget(parent)
{
    ensurePdfEditorResources();
    setObjectName(QStringLiteral("LogoAttrWidget"));
    QWidget *widget = nullptr;
    QVBoxLayout *layout = makePdfAttrFrame(this, &widget);

    m_title = new DpiLabel(widget);
    m_title->setObjectName(QStringLiteral("title"));
    m_title->setStyleSheet(QStringLiteral("font-weight: 500;"));
    layout->addWidget(m_title);
    m_logoWidget = new QWidget(widget);
    m_logoWidget->setObjectName(QStringLiteral("logoWidget"));
    auto *logoLayout = new QHBoxLayout(m_logoWidget);
    logoLayout->setContentsMargins(0, 0, 0, 0);
    m_logo = new RoundedCornerLabel(m_logoWidget);
    m_logo->setObjectName(QStringLiteral("mainLogoLabel"));
    m_logo->setFixedSize(kLogoWidth, kLogoHeight);
    logoLayout->addWidget(m_logo, 0, Qt::AlignHCenter);
    layout->addWidget(m_logoWidget);
    m_uploadRow = new QWidget(widget);
    auto *uploadLayout = new QHBoxLayout(m_uploadRow);
    uploadLayout->setContentsMargins(0, 0, 0, 0);
    uploadLayout->addStretch(1);
    m_upload = new QPushButton(m_uploadRow);
    m_upload->setObjectName(QStringLiteral("uploadLogo"));
    // As wide as the logo above it, so that the two line up.
    m_upload->setMinimumSize(kLogoWidth, 30);
    m_upload->setIcon(QIcon(QStringLiteral(":/pdf/ic_upload_logo.png")));
    m_upload->setIconSize(QSize(20, 20));
    m_upload->setStyleSheet(QStringLiteral("QPushButton{border:1px dashed rgb(92, 92, 92);border-radius:6px;}"
                                           "QPushButton:hover{border-color:rgb(255, 107, 0);}"));
    uploadLayout->addWidget(m_upload);
    uploadLayout->addStretch(1);
    layout->addWidget(m_uploadRow);

    // The last argument is the code sent with stringAttrChanged. Codes are unique only within a
    // mode: the header fields send 1 and 2, the others 0 and 1, so a receiver needs the mode to
    // tell company from date.
    m_company = addField(widget, "companyNameLabel", "companyNameEdit", 1);
    m_reporter = addField(widget, "reportNameLabel", "reportNameEdit", 2);
    m_reviewer = addField(widget, "reviewerLabel", "reviewerEdit", 0);
    m_date = addField(widget, "dateTimeLabel", "dateTimeEdit", 1);
    layout->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));

    retranslate();
    relayoutForFont();
    m_logo->setImage(QImage(defaultReportLogoPath()));
    // Kept as a function taking the dialog's parent and returning a path, so chooseLogo does not
    // depend on the file dialog itself. An empty path means nothing was chosen.
    m_picker = [this](QWidget *dialogParent) {
        return QFileDialog::getOpenFileName(dialogParent, tr("LOGO"), QStringLiteral("."),
                                            QStringLiteral("(*.jpg *.png *.bmp)"));
    };
    setPanelMode(mode);
    connect(m_upload, &QPushButton::clicked, this, &LogoAttrWidget::chooseLogo);
}

// Appends caption and edit to the parent's layout, which must therefore exist already, and to the
// two lists at the same position. The code is captured by value, since the connection outlives
// this call.
QLineEdit *LogoAttrWidget::addField(QWidget *parent, const char *labelName, const char *editName, int code)
{
    auto *caption = new DpiLabel(parent);
    caption->setObjectName(QLatin1String(labelName));
    auto *edit = new QLineEdit(parent);
    edit->setObjectName(QLatin1String(editName));
    edit->setStyleSheet(kEditStyle);
    parent->layout()->addWidget(caption);
    parent->layout()->addWidget(edit);
    m_captions.append(caption);
    m_edits.append(edit);
    connect(edit, &QLineEdit::textChanged, this,
            [this, code](const QString &text) { emit stringAttrChanged(code, text); });
    return edit;
}

// An unchanged mode returns early, so showMode runs only when mode differs from the stored value.
void LogoAttrWidget::setPanelMode(int mode)
{
    if (mode == m_mode)
        return;
    m_mode = mode;
    showMode();
}

void LogoAttrWidget::showMode()
{
    const bool header = m_mode == HeaderMode;
    m_logoWidget->setVisible(header);
    m_uploadRow->setVisible(header);
    for (int i = 0; i < FieldCount; ++i) {
        // Company and Reporter belong to the header, the other two to the other mode. In header
        // mode, Company gives true == true and is shown, Reviewer gives false == true and is
        // hidden; outside it both results turn round.
        const bool shown = (i == Company || i == Reporter) == header;
        m_captions.at(i)->setVisible(shown);
        m_edits.at(i)->setVisible(shown);
    }
}

// textChanged fires for setText too, so without the blocker, filling the panel would be reported
// as if the user had typed.
void LogoAttrWidget::setSilently(QLineEdit *edit, const QString &text)
{
    const QSignalBlocker blocker(edit);
    edit->setText(text);
}

void LogoAttrWidget::setCompanyName(const QString &text)
{
    setSilently(m_company, text);
}

void LogoAttrWidget::setReporter(const QString &text)
{
    setSilently(m_reporter, text);
}

void LogoAttrWidget::setReviewer(const QString &text)
{
    setSilently(m_reviewer, text);
}

void LogoAttrWidget::setDate(const QString &text)
{
    setSilently(m_date, text);
}

// A null image shows the built-in picture instead of an empty label. Nothing is emitted; only
// chooseLogo reports a new logo.
void LogoAttrWidget::setLogo(const QImage &image)
{
    m_logo->setImage(image.isNull() ? QImage(QStringLiteral(":/pdf/ic_qvo_logo.png")) : image);
}

// A cancelled dialog, a missing picker or a file that does not load as an image leaves the shown
// logo as it is and emits nothing. Otherwise the label and the receiver get the same image, under
// code 0.
void LogoAttrWidget::chooseLogo()
{
    const QString path = m_picker ? m_picker(this) : QString();
    if (path.isEmpty())
        return;
    const QImage logo(path);
    if (logo.isNull())
        return;
    m_logo->setImage(logo);
    emit imageAttrChanged(0, logo);
}

void LogoAttrWidget::relayoutForFont()
{
    m_title->adjustSizeToText();
    for (int i = 0; i < FieldCount; ++i) {
        m_captions.at(i)->adjustSizeToText();
        // The caption must be fitted first, because its minimum height becomes the height of the
        // edit below it.
        m_edits.at(i)->setFixedHeight(m_captions.at(i)->minimumHeight());
    }
}

// Fonts are set before the relayout, which measures the texts with them.
void LogoAttrWidget::setNewFont(const QFont &font)
{
    m_title->setFont(font);
    for (int i = 0; i < FieldCount; ++i) {
        m_captions.at(i)->setFont(font);
        m_edits.at(i)->setFont(font);
    }
    relayoutForFont();
}

// Sets texts without resizing, so callers follow it with relayoutForFont. What the user has typed
// is untouched; only the placeholders change.
void LogoAttrWidget::retranslate()
{
    m_title->setText(tr("LOGO修改"));
    for (int i = 0; i < FieldCount; ++i) {
        m_captions.at(i)->setText(tr(kCaptions[i]));
        m_edits.at(i)->setPlaceholderText(tr(kPlaceholders[i]));
    }
}

void LogoAttrWidget::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        retranslate();
        relayoutForFont();
    }
    QWidget::changeEvent(event);
}
