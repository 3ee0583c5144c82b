/*
 * Turns the typed text into a QR preview, stores it as a record on request and exports it as a
 * PDF, with the records listed below the edit. Typing updates the preview widget, and both the
 * generate button and the export work from that widget. New and stored records alike go through
 * addRow, which puts them into the layout and into m_recordRows under the same key. Generating and
 * deleting also change QrCodeRecordsJson, so the list on screen and the store stay in step. Stored
 * records appear once loadRecords has run.
 */
#include "setting/qrcodesettingwidget.h"

#include "base/qrcoderecordsjson.h"
#include "setting/qrcodeexport.h"
#include "setting/qrcoderecordwidget.h"
#include "widgets/materialscrollbar.h"
#include "widgets/qrcodewidget.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

// Index of the first record row in recordLayout: below the edit, the button row, the gap and the heading.
constexpr int kFirstRowIndex = 4;

// Shared by the generate and PDF buttons. Both start disabled, which is why there is a separate
// grey look for that state.
const QString kButtonStyle = QStringLiteral(
    "QPushButton{border:none;background-color: rgba(255, 107, 0, 0.2);border:1px solid rgb(255, 107, 0);"
    "border-radius:8px;}"
    "QPushButton:disabled{background-color: rgb(66, 70, 73);border:none;}"
    "QPushButton:hover{border:1px solid rgba(255, 107, 0, 0.5);}");

} // namespace

// Keeps the widgets that are needed after construction. The Qt parents own them, along with
// helpers such as the gap and the right column.
struct QrCodeSettingWidget::Form {
    QScrollArea *scrollArea = nullptr;
    QLabel *label = nullptr;
    QWidget *recordWidget = nullptr;
    QVBoxLayout *recordLayout = nullptr;
    QPlainTextEdit *qrcodeTextEdit = nullptr;
    QPushButton *generateQrCodeBtn = nullptr;
    QLabel *label_2 = nullptr;
    QrCodeWidget *qrcodeWidget = nullptr;
    QPushButton *generatePdf = nullptr;

    void setupUi(QWidget *page);
    void retranslateUi(QWidget *page);
};

// Builds two columns inside a scroll area: edit, button and records on the left, preview and PDF
// button on the right. The order of additions to recordLayout matters, because kFirstRowIndex
// counts on it: edit 0, button row 1, gap 2, heading 3.
void QrCodeSettingWidget::Form::setupUi(QWidget *page)
{
    auto *pageLayout = new QVBoxLayout(page);
    pageLayout->setContentsMargins(0, 0, 0, 0);
    scrollArea = new QScrollArea(page);
    scrollArea->setObjectName(QStringLiteral("scrollArea"));
    scrollArea->setStyleSheet(QStringLiteral("QScrollArea{\n\tborder:none;\n}"));
    scrollArea->setWidgetResizable(true);
    pageLayout->addWidget(scrollArea);
    // Created without a parent, since the scroll area takes ownership in setWidget below.
    auto *contents = new QWidget;
    contents->setObjectName(QStringLiteral("scrollAreaWidgetContents"));
    contents->setStyleSheet(QStringLiteral("color:white;\n"));
    auto *contentsLayout = new QVBoxLayout(contents);
    label = new QLabel(contents);
    label->setObjectName(QStringLiteral("label"));
    label->setMinimumHeight(30);
    contentsLayout->addWidget(label);
    auto *columns = new QHBoxLayout;
    columns->setSpacing(20);
    contentsLayout->addLayout(columns);

    recordWidget = new QWidget(contents);
    recordWidget->setObjectName(QStringLiteral("recordWidget"));
    recordLayout = new QVBoxLayout(recordWidget);
    recordLayout->setObjectName(QStringLiteral("recordLayout"));
    recordLayout->setSpacing(10);
    recordLayout->setContentsMargins(0, 0, 0, 0);
    qrcodeTextEdit = new QPlainTextEdit(recordWidget);
    qrcodeTextEdit->setObjectName(QStringLiteral("qrcodeTextEdit"));
    qrcodeTextEdit->setFixedHeight(180);
    qrcodeTextEdit->setStyleSheet(QStringLiteral("QPlainTextEdit{border:none;background-color: rgb(30, 30, 30);"
                                                 "color:white;border-radius:8px;padding:8px 16px;}"));
    recordLayout->addWidget(qrcodeTextEdit);
    auto *buttonRow = new QHBoxLayout;
    generateQrCodeBtn = new QPushButton(recordWidget);
    generateQrCodeBtn->setObjectName(QStringLiteral("generateQrCodeBtn"));
    generateQrCodeBtn->setMinimumSize(200, 40);
    generateQrCodeBtn->setStyleSheet(kButtonStyle);
    // The edit starts empty, so there is nothing to encode yet. The textChanged slot enables this
    // button and the PDF button together.
    generateQrCodeBtn->setEnabled(false);
    buttonRow->addWidget(generateQrCodeBtn);
    buttonRow->addStretch(1);
    recordLayout->addLayout(buttonRow);
    auto *gap = new QWidget(recordWidget);
    gap->setObjectName(QStringLiteral("widget_3"));
    gap->setMinimumHeight(30);
    recordLayout->addWidget(gap);
    label_2 = new QLabel(recordWidget);
    label_2->setObjectName(QStringLiteral("label_2"));
    label_2->setMinimumHeight(40);
    recordLayout->addWidget(label_2);
    // This stretch sits at index 4 until the first row is inserted there. Each insertion pushes it
    // down, so it stays last and keeps the rows packed at the top.
    recordLayout->addStretch(1);
    columns->addWidget(recordWidget, 1);

    auto *rightWidget = new QWidget(contents);
    rightWidget->setObjectName(QStringLiteral("rightWidget"));
    auto *rightLayout = new QVBoxLayout(rightWidget);
    rightLayout->setSpacing(10);
    rightLayout->setContentsMargins(0, 0, 0, 0);
    qrcodeWidget = new QrCodeWidget(rightWidget);
    qrcodeWidget->setObjectName(QStringLiteral("qrcodeWidget"));
    qrcodeWidget->setFixedSize(200, 200);
    rightLayout->addWidget(qrcodeWidget);
    generatePdf = new QPushButton(rightWidget);
    generatePdf->setObjectName(QStringLiteral("generatePdf"));
    generatePdf->setFixedWidth(200);
    generatePdf->setMinimumHeight(40);
    generatePdf->setStyleSheet(kButtonStyle);
    generatePdf->setEnabled(false);
    rightLayout->addWidget(generatePdf);
    rightLayout->addStretch(1);
    columns->addWidget(rightWidget);
    // Done after the contents have their layout, because a layout added later would leave them
    // invisible.
    scrollArea->setWidget(contents);

    retranslateUi(page);
}

// Covers the page's own texts. The record rows receive the language change themselves, as child
// widgets.
void QrCodeSettingWidget::Form::retranslateUi(QWidget *page)
{
    page->setWindowTitle(QStringLiteral("Form"));
    label->setText(QrCodeSettingWidget::tr("二维码生成"));
    qrcodeTextEdit->setPlaceholderText(QrCodeSettingWidget::tr("请输入二维码"));
    generateQrCodeBtn->setText(QrCodeSettingWidget::tr("生成二维码"));
    label_2->setText(QrCodeSettingWidget::tr("二维码记录"));
    generatePdf->setText(QrCodeSettingWidget::tr("生成pdf"));
}

QrCodeSettingWidget::QrCodeSettingWidget(FolderSettings folders, QWidget *parent)
    : QWidget(parent)
    , m_folders(folders)
    , m_form(std::make_unique<Form>())
{
    m_form->setupUi(this);
    connect(m_form->qrcodeTextEdit, &QPlainTextEdit::textChanged, this,
            &QrCodeSettingWidget::on_qrcodeTextEdit_textChanged);
    connect(m_form->generateQrCodeBtn, &QPushButton::clicked, this, &QrCodeSettingWidget::on_generateQrCodeBtn_clicked);
    connect(m_form->generatePdf, &QPushButton::clicked, this, &QrCodeSettingWidget::on_generatePdf_clicked);
    // The scroll area takes ownership of the new bar and deletes the one it replaces. The same
    // holds for the edit's bar below.
    m_form->scrollArea->setVerticalScrollBar(new MaterialScrollBar(m_form->scrollArea, 8));
    auto *editBar = new MaterialScrollBar(m_form->qrcodeTextEdit, 8);
    // The same colour as the edit's background, so the bar's canvas blends into it.
    editBar->setCanvasColor(QColor(30, 30, 30));
    m_form->qrcodeTextEdit->setVerticalScrollBar(editBar);
}

QrCodeSettingWidget::~QrCodeSettingWidget() = default;

// Walks the layout because m_recordRows is sorted by key, oldest first, and not in the order
// shown. With two rows the layout has seven items: 4 and 5 are the rows, and 6 is the stretch,
// which has no widget, so the cast gives null and it is skipped.
QList<QrcodeRecordWidget *> QrCodeSettingWidget::shownRows() const
{
    QList<QrcodeRecordWidget *> rows;
    for (int i = kFirstRowIndex; i < m_form->recordLayout->count(); ++i) {
        if (auto *row = qobject_cast<QrcodeRecordWidget *>(m_form->recordLayout->itemAt(i)->widget()))
            rows.append(row);
    }
    return rows;
}

void QrCodeSettingWidget::on_qrcodeTextEdit_textChanged()
{
    // The preview must be updated first, as the test below reads the text back from it. The
    // buttons thus follow what the preview holds.
    m_form->qrcodeWidget->setText(m_form->qrcodeTextEdit->toPlainText());
    const bool hasText = !m_form->qrcodeWidget->text().isEmpty();
    m_form->generateQrCodeBtn->setEnabled(hasText);
    m_form->generatePdf->setEnabled(hasText);
}

// Creates a row on top of the list and registers it under its key, or returns null if the key is
// taken. It does not touch the stored records, which lets loadRecords use it too.
QrcodeRecordWidget *QrCodeSettingWidget::addRow(const QString &text, const QDateTime &created)
{
    auto *row = new QrcodeRecordWidget(m_folders, m_form->recordWidget);
    row->setRecordText(text);
    row->setCreateDateTime(created);
    // The row has to exist before this test because it formats the key itself. On a clash, meaning
    // the same millisecond, the earlier row stays and the new one is hidden and discarded.
    if (m_recordRows.contains(row->createDateTimeStr())) {
        row->close();
        row->deleteLater();
        return nullptr;
    }
    m_recordRows.insert(row->createDateTimeStr(), row);
    connect(row, &QrcodeRecordWidget::delThis, this, &QrCodeSettingWidget::delThis);
    // The index is the same each time, so rows added as A, B, C are shown as C, B, A.
    m_form->recordLayout->insertWidget(kFirstRowIndex, row);
    return row;
}

void QrCodeSettingWidget::on_generateQrCodeBtn_clicked()
{
    const QString text = m_form->qrcodeWidget->text();
    if (text.isEmpty())
        return;
    // A null row means the key already exists, and returning then keeps the earlier record from
    // being overwritten in the store.
    const QrcodeRecordWidget *row = addRow(text, m_clock());
    if (row == nullptr)
        return;
    // The date-time is parsed back from the row's string instead of reusing the clock's value.
    // delThis parses the same string, so its remove looks for an equal key.
    QrCodeRecordsJson::instance().records().insert(
        QDateTime::fromString(row->createDateTimeStr(), QrCodeRecordsJson::kDateTimeFormat), text);
}

void QrCodeSettingWidget::loadRecords()
{
    // Without this flag each visit to the page would build the rows anew, only for addRow to
    // reject them as duplicates.
    if (m_recordsLoaded)
        return;
    m_recordsLoaded = true;
    // The map runs from the oldest date to the newest and addRow inserts on top, so the newest
    // record ends up first. A record generated before the load is met again here, and addRow drops
    // the second row.
    const QMap<QDateTime, QString> records = QrCodeRecordsJson::instance().records();
    for (auto it = records.cbegin(); it != records.cend(); ++it)
        addRow(it.value(), it.key());
}

void QrCodeSettingWidget::delThis(const QString &createDateTimeStr)
{
    // take removes the entry and yields null for an unknown key, so a repeated signal for the same
    // row ends here.
    QrcodeRecordWidget *row = m_recordRows.take(createDateTimeStr);
    if (row == nullptr)
        return;
    m_form->recordLayout->removeWidget(row);
    row->close();
    // The call usually comes from the row's own delete button, so the row is still emitting its
    // signal. Deleting it at once would destroy the sender under that call; deleteLater waits for
    // the event loop.
    row->deleteLater();
    QrCodeRecordsJson::instance().records().remove(
        QDateTime::fromString(createDateTimeStr, QrCodeRecordsJson::kDateTimeFormat));
}

void QrCodeSettingWidget::on_generatePdf_clicked()
{
    // Uses the edit's own wrap mode, so the export is told to break lines by the same rule as the
    // editor.
    exportQrCodePdf(this, m_folders, *m_form->qrcodeWidget, tr("导出二维码"), QStringLiteral("(*.pdf)"),
                    m_form->qrcodeTextEdit->wordWrapMode());
}

void QrCodeSettingWidget::setNewFont(const QFont &font)
{
    setFont(font);
    // The casts give the list a single element type, which label, button and edit pointers would
    // not yield by themselves.
    for (QWidget *widget : { static_cast<QWidget *>(m_form->label), static_cast<QWidget *>(m_form->generatePdf),
                             static_cast<QWidget *>(m_form->label_2), static_cast<QWidget *>(m_form->generateQrCodeBtn),
                             static_cast<QWidget *>(m_form->qrcodeTextEdit) })
        widget->setFont(font);
    // qAsConst keeps the loop from detaching, and so copying, a map that shares its data.
    for (QrcodeRecordWidget *row : qAsConst(m_recordRows))
        row->setNewFont(font);
}

void QrCodeSettingWidget::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        m_form->retranslateUi(this);
    QWidget::changeEvent(event);
}
