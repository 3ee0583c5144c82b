/*
 * Shows one stored record as a row and turns its two buttons into a delete signal and a PDF
 * export. Form builds the child widgets, then setRecordText and setCreateDateTime fill them with
 * the record. The full text is kept in the small QR widget, because the label holds a shortened
 * copy, so recordText and the export read it from there. The creation time, kept as a string, is
 * the row's identity: the delete button emits it and leaves the removal to the receiver.
 */
#include "setting/qrcoderecordwidget.h"

#include "base/qrcoderecordsjson.h"
#include "setting/qrcodeexport.h"
#include "widgets/autowidthbtn.h"
#include "widgets/qrcodewidget.h"

#include <QDateTime>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

// Holds plain pointers and deletes nothing: the widgets belong to the row through their Qt
// parents.
struct QrcodeRecordWidget::Form {
    QWidget *widget = nullptr;
    QrCodeWidget *qrcodeWidget = nullptr;
    QLabel *qrcodeLabel = nullptr;
    QLabel *addDataTime = nullptr;
    AutoWidthBtn *delThisBtn = nullptr;
    AutoWidthBtn *exportBtn = nullptr;

    void setupUi(QWidget *row);
    void retranslateUi(QWidget *row);
};

void QrcodeRecordWidget::Form::setupUi(QWidget *row)
{
    row->resize(644, 120);
    row->setStyleSheet(QStringLiteral("border-radius:8px;"));
    auto *outer = new QVBoxLayout(row);
    outer->setContentsMargins(0, 0, 0, 0);
    widget = new QWidget(row);
    widget->setObjectName(QStringLiteral("widget"));
    widget->setStyleSheet(QStringLiteral("border-radius:8px;\nbackground-color: rgb(30, 30, 30);\ncolor:white;"));
    outer->addWidget(widget);
    auto *layout = new QHBoxLayout(widget);
    layout->setSpacing(16);
    layout->setContentsMargins(12, 15, 12, 15);
    qrcodeWidget = new QrCodeWidget(widget);
    qrcodeWidget->setObjectName(QStringLiteral("qrcodeWidget"));
    qrcodeWidget->setFixedSize(90, 90);
    layout->addWidget(qrcodeWidget);
    auto *texts = new QVBoxLayout;
    qrcodeLabel = new QLabel(widget);
    qrcodeLabel->setObjectName(QStringLiteral("qrcodeLabel"));
    // The fixed width takes effect before the first layout, so setRecordText can already measure
    // against 400 pixels on a row that was never shown.
    qrcodeLabel->setFixedWidth(400);
    qrcodeLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    texts->addWidget(qrcodeLabel);
    addDataTime = new QLabel(widget);
    addDataTime->setObjectName(QStringLiteral("addDataTime"));
    addDataTime->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
    texts->addWidget(addDataTime);
    layout->addLayout(texts, 1);
    const QString buttonStyle = QStringLiteral("QPushButton{\n\tborder:none;\n}");
    delThisBtn = new AutoWidthBtn(widget);
    delThisBtn->setObjectName(QStringLiteral("delThisBtn"));
    delThisBtn->setStyleSheet(buttonStyle);
    layout->addWidget(delThisBtn);
    exportBtn = new AutoWidthBtn(widget);
    exportBtn->setObjectName(QStringLiteral("exportBtn"));
    exportBtn->setStyleSheet(buttonStyle);
    layout->addWidget(exportBtn);
    retranslateUi(row);
}

// Called at the end of setupUi and again on a language change. It leaves the record's text and
// time alone.
void QrcodeRecordWidget::Form::retranslateUi(QWidget *row)
{
    row->setWindowTitle(QStringLiteral("Form"));
    delThisBtn->setBtnText(QrcodeRecordWidget::tr("删除"));
    exportBtn->setBtnText(QrcodeRecordWidget::tr("导出"));
}

QrcodeRecordWidget::QrcodeRecordWidget(FolderSettings folders, QWidget *parent)
    : QWidget(parent)
    , m_folders(folders)
    , m_form(std::make_unique<Form>())
{
    m_form->setupUi(this);
    connect(m_form->exportBtn, &QPushButton::clicked, this, &QrcodeRecordWidget::on_exportBtn_clicked);
    // The key is read at the time of the click, so the signal carries the value last set by
    // setCreateDateTime.
    connect(m_form->delThisBtn, &QPushButton::clicked, this, [this] { emit delThis(m_createDateTimeStr); });
}

// Defined here because unique_ptr needs the complete Form to delete it.
QrcodeRecordWidget::~QrcodeRecordWidget() = default;

void QrcodeRecordWidget::setRecordText(const QString &text)
{
    QLabel *label = m_form->qrcodeLabel;
    // The limit is 400 - 40 = 360 pixels. A longer text keeps its beginning and its end.
    label->setText(fontMetrics().elidedText(text, Qt::ElideMiddle, label->width() - 40));
    m_form->qrcodeWidget->setText(text);
}

QString QrcodeRecordWidget::recordText() const
{
    return m_form->qrcodeWidget->text();
}

void QrcodeRecordWidget::setCreateDateTime(const QDateTime &dateTime)
{
    // The key keeps the milliseconds, so records made at 10:00:00:120 and 10:00:00:480 look alike
    // in the row yet stay distinct.
    m_createDateTimeStr = dateTime.toString(QrCodeRecordsJson::kDateTimeFormat);
    m_form->addDataTime->setText(dateTime.toString(QStringLiteral("yyyy/MM/dd hh:mm:ss")));
}

void QrcodeRecordWidget::setNewFont(const QFont &font)
{
    m_form->delThisBtn->setBtnFont(font);
    m_form->exportBtn->setBtnFont(font);
    m_form->addDataTime->setFont(font);
    m_form->qrcodeLabel->setFont(font);
}

void QrcodeRecordWidget::on_exportBtn_clicked()
{
    // Passes the QR widget, not the label, so the export gets the unshortened text. The wrap mode
    // is fixed because a row has no editor to take one from.
    exportQrCodePdf(this, m_folders, *m_form->qrcodeWidget, tr("导出二维码"), QStringLiteral("(*.PDF)"),
                    QTextOption::WrapAtWordBoundaryOrAnywhere);
}

void QrcodeRecordWidget::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        m_form->retranslateUi(this);
        return;
    }
    QWidget::changeEvent(event);
}
