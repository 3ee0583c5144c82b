/*
 * Provides the two dialogs of an export: one that asks for the file type and one that stays up
 * while the work runs. Both constructors build a panel with a title strip and size the strip and
 * close button from the font. In the type dialog a click in the button group stores its id in
 * m_typeIndex, which exportType() hands out. In the progress dialog the user's actions emit
 * cancelExport, while the end comes through handleExportResult, which shows the outcome and starts
 * the timer that calls accept().
 */
#include "widgets/exportdialogs.h"

#include "widgets/autowidthbtn.h"
#include "widgets/dialogstyle.h"
#include "widgets/loaddingwidget.h"
#include "widgets/radiosvgbutton.h"

#include <QButtonGroup>
#include <QEvent>
#include <QFontInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

ExportDialog::ExportDialog(QWidget *parent)
    : NativeWindowTemplate<QDialog>(parent)
{
    setWindowTitle(QStringLiteral("Dialog"));
    resize(400, 300);
    QWidget *panel = nullptr;
    QVBoxLayout *column = makeDialogPanel(this, QStringLiteral("mainWidget"), &panel);
    column->setContentsMargins(0, 0, 0, 20);

    auto *titleStrip = new QWidget(panel);
    titleStrip->setObjectName(QStringLiteral("titleWidget"));
    titleStrip->setStyleSheet(QStringLiteral("QWidget#titleWidget{border-bottom:1px solid rgb(31, 29, 27);}"));
    auto *titleRow = new QHBoxLayout(titleStrip);
    titleRow->setContentsMargins(42, 0, 10, 0);
    QLabel *title = makeDialogTitleLabel(titleStrip);
    title->setText(tr("导出"));
    // Stretch 1 gives the title the spare width, which keeps the close button at the right edge.
    titleRow->addWidget(title, 1);
    m_closeBtn = makeDialogCloseButton(titleStrip);
    titleRow->addWidget(m_closeBtn);
    column->addWidget(titleStrip);

    auto *centreRow = new QHBoxLayout;
    centreRow->setObjectName(QStringLiteral("cLayout"));
    // The indicator row and the state label below both have stretch 1, so they share the height
    // left under the title strip.
    column->addLayout(centreRow, 1);
    m_indicator = new LoaddingWidget(panel);
    centreRow->insertWidget(0, m_indicator);

    m_stateLabel = new QLabel(tr("导出") + QStringLiteral("..."), panel);
    m_stateLabel->setAlignment(Qt::AlignCenter);
    m_stateLabel->setStyleSheet(QStringLiteral("color:rgba(255, 107, 0, 1);"));
    column->addWidget(m_stateLabel, 1);

    // With a font height of 20 the strip is 36 high and the button 20, which leaves 8 pixels above
    // and below it.
    const int h = fontMetrics().height();
    const int p = QFontInfo(font()).pixelSize();
    titleStrip->setFixedHeight(h + 16);
    m_closeBtn->setFixedSize(h, h);
    m_closeBtn->setIconSize(QSize(p, p));
    connect(m_closeBtn, &QPushButton::clicked, this, &ExportDialog::on_closeBtn_clicked);
}

QString ExportDialog::stateText() const
{
    return m_stateLabel->text();
}

// Success and failure both end in accept(), so the dialog's result code does not tell them apart.
// The dialog is the timer's context object: if it is destroyed within the delay, accept() is not
// called.
void ExportDialog::handleExportResult(bool isSucess)
{
    m_stateLabel->setText(isSucess ? tr("导出成功") : tr("导出失败"));
    QTimer::singleShot(resultHoldMs, this, &QDialog::accept);
}

void ExportDialog::on_closeBtn_clicked()
{
    emit cancelExport();
}

// QDialog::reject is left out on purpose of the contract: calling it would close the dialog before
// the result arrives. Repeated requests emit the signal again, so the receiver has to accept it
// more than once.
void ExportDialog::reject()
{
    emit cancelExport();
}

ExportTypeDialog::ExportTypeDialog(QWidget *parent)
    : NativeWindowTemplate<QDialog>(parent)
    , m_group(new QButtonGroup(this))
{
    resize(518, 300);
    QWidget *panel = nullptr;
    QVBoxLayout *column = makeDialogPanel(this, QStringLiteral("mainWidget"), &panel);
    column->setContentsMargins(0, 0, 0, 10);
    panel->setMinimumSize(500, 300);

    auto *titleStrip = new QWidget(panel);
    auto *titleRow = new QHBoxLayout(titleStrip);
    titleRow->setContentsMargins(42, 0, 10, 0);
    m_titleLabel = makeDialogTitleLabel(titleStrip);
    titleRow->addWidget(m_titleLabel, 1);
    m_closeBtn = makeDialogCloseButton(titleStrip);
    m_closeBtn->setFocusPolicy(Qt::NoFocus);
    titleRow->addWidget(m_closeBtn);
    column->addWidget(titleStrip);

    auto *selection = new QWidget(panel);
    selection->setObjectName(QStringLiteral("selectWidget"));
    selection->setStyleSheet(QStringLiteral(
        "QWidget#selectWidget{border-top:1px solid rgb(31, 29, 27);border-bottom:1px solid rgb(31, 29, 27);}"));
    auto *selectionColumn = new QVBoxLayout(selection);
    selectionColumn->addStretch(1);
    column->addWidget(selection, 1);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    m_okBtn = makeDialogButton(panel, QStringLiteral("okBtn"));
    m_cancelBtn = makeDialogButton(panel, QStringLiteral("cancelBtn"));
    for (AutoWidthBtn *button : { m_okBtn, m_cancelBtn }) {
        button->setCheckable(true);
        buttons->addWidget(button);
    }
    column->addLayout(buttons);

    // The font height drives the final size: 20 gives 518 x 300 and 30 gives 578 x 420, before the
    // minimum size hint is applied.
    const int h = fontMetrics().height();
    const QString types[] = { QStringLiteral("PDF"), QStringLiteral("WORD") };
    int id = 0;
    for (const QString &type : types) {
        auto *button = new RadioSvgButton(selection);
        button->setFixedHeight(h + 10);
        button->setFocusPolicy(Qt::NoFocus);
        button->setText(type);
        // Inserting at count() - 1 keeps the stretch last: PDF goes to index 0 and WORD to index
        // 1, both packed at the top.
        selectionColumn->insertWidget(selectionColumn->count() - 1, button);
        m_group->addButton(button, id++);
    }
    // idClicked reports clicks but not setChecked(), so the preselection below has to set
    // m_typeIndex itself.
    connect(m_group, &QButtonGroup::idClicked, this, [this](int typeId) { m_typeIndex = typeId; });
    if (!m_group->buttons().isEmpty()) {
        m_group->button(0)->setChecked(true);
        m_typeIndex = 0;
    }

    // The texts have to be in place before minimumSizeHint() is read for the fixed size below.
    retranslate();
    titleStrip->setFixedHeight(h + 16);
    m_closeBtn->setFixedSize(h, h);
    m_closeBtn->setIconSize(QSize(h - 6, h - 6));
    // Grows with the font, but never below what the panel and its rows need.
    setFixedSize(QSize(518 + (12 * h - 240) / 2, 300 + 12 * h - 240).expandedTo(minimumSizeHint()));

    connect(m_closeBtn, &QPushButton::clicked, this, &ExportTypeDialog::on_closeBtn_clicked);
    connect(m_okBtn, &QPushButton::clicked, this, &ExportTypeDialog::on_okBtn_clicked);
    connect(m_cancelBtn, &QPushButton::clicked, this, &ExportTypeDialog::on_cancelBtn_clicked);
    // The close button and the type buttons refuse focus, so the keyboard starts on the OK button.
    m_okBtn->setFocus(Qt::OtherFocusReason);
}

void ExportTypeDialog::retranslate()
{
    m_titleLabel->setText(tr("选择导出类型"));
    m_okBtn->setBtnText(tr("确定"));
    m_cancelBtn->setBtnText(tr("取消"));
}

void ExportTypeDialog::changeEvent(QEvent *event)
{
    // Renews the title and button texts; PDF and WORD are untranslated literals and stay as they
    // are.
    if (event->type() == QEvent::LanguageChange) {
        retranslate();
        return;
    }
    NativeWindowTemplate<QDialog>::changeEvent(event);
}

void ExportTypeDialog::on_closeBtn_clicked()
{
    reject();
}

void ExportTypeDialog::on_okBtn_clicked()
{
    accept();
}

void ExportTypeDialog::on_cancelBtn_clicked()
{
    reject();
}
