/*
 * Builds a frameless dialog of fixed size: a title bar, a scrolled column of checkable rows, and
 * the OK and Cancel buttons. Rows come in through addRow(), which numbers them in a button group,
 * and relayoutRows() turns that number into a position. addRow() sets no geometry, so a row gets
 * its place only at the next relayoutRows(), which runs 100 ms after construction and on each
 * resize. Rows added after that need another call.
 */
#include "albumparts/folderchoicedialog.h"

#include "albumparts/browsingresources.h"
#include "widgets/autowidthbtn.h"
#include "widgets/materialscrollbar.h"
#include "widgets/widgetresources.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>

namespace {
const char *const kButtonStyle
    = "QPushButton{color:white;background-color:rgba(82, 82, 82, 1);border:1px solid rgba(31, 29, 27, 1);"
      "border-radius:4px;outline:none;}QPushButton:hover{background-color:rgb(100, 100, 100);}"
      "QPushButton:focus,QPushButton:checked{border:1px solid rgba(255, 107, 0, 0.5);color:rgba(255, 107, 0, 1);"
      "background-color:rgba(255, 107, 0, 0.2);}";
} // namespace

const char *const FolderChoiceDialog::kRowStyle
    = "QPushButton{\tcolor: white;\tborder: 0px;\ttext-align: left;}"
      "QPushButton::checked{border:2px solid rgb(255, 107, 0);background-color: rgba(255, 107, 0, 20%);}"
      "QPushButton:hover{border:2px solid rgba(255, 107, 0, 50%);}";

FolderChoiceDialog::FolderChoiceDialog(const QString &title, int growth, QWidget *parent)
    : NativeWindowTemplate<QDialog>(parent)
{
    ensureWidgetResources();
    ensureBrowsingResources();
    setObjectName(QStringLiteral("folderChoiceDialog"));
    setStyleSheet(QStringLiteral("#folderChoiceDialog{background-color:rgb(37, 40, 43);}"));
    auto *outer = new QVBoxLayout(this);
    outer->setSpacing(0);
    outer->setContentsMargins(0, 0, 0, 0);
    auto *titleBar = new QWidget(this);
    auto *titleLayout = new QHBoxLayout(titleBar);
    titleLayout->setSpacing(0);
    titleLayout->setContentsMargins(10, 0, 10, 0);
    m_title = new QLabel(title, titleBar);
    m_title->setStyleSheet(QStringLiteral("color:white;\nfont-weight:500;"));
    m_title->setAlignment(Qt::AlignCenter);
    titleLayout->addWidget(m_title, 1);
    auto *closeBtn = new QPushButton(titleBar);
    closeBtn->setIcon(QIcon(QStringLiteral(":/base/ic_app_close.svg")));
    closeBtn->setStyleSheet(
        QStringLiteral("QPushButton{\n\tborder:none;\n}\nQPushButton:hover{\n\tbackground:rgb(255, 0, 0);\n}"));
    titleLayout->addWidget(closeBtn);
    outer->addWidget(titleBar);
    auto *delimiter = new QWidget(this);
    delimiter->setFixedHeight(1);
    delimiter->setStyleSheet(QStringLiteral("background-color: rgb(31, 29, 27);"));
    outer->addWidget(delimiter);

    m_scrollArea = new QScrollArea(this);
    m_scrollArea->setMinimumWidth(530);
    m_scrollArea->setFocusPolicy(Qt::NoFocus);
    m_scrollArea->setFrameShape(QFrame::NoFrame);
    m_scrollArea->setStyleSheet(QStringLiteral("QScrollArea{border:0px;background-color:rgba(0, 0, 0, 0);}"));
    m_scrollArea->setWidgetResizable(true);
    m_scrollArea->setVerticalScrollBar(new MaterialScrollBar(m_scrollArea, 8));
    m_scrollArea->setHorizontalScrollBar(new MaterialScrollBar(m_scrollArea, 8));
    // Rows are cut to the width of the scroll area in relayoutRows(), so there is nothing to
    // scroll sideways.
    m_scrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_content = new QWidget(m_scrollArea);
    m_content->setMinimumWidth(530);
    m_content->setStyleSheet(QStringLiteral("background-color: rgba(0, 0, 0, 0);\ncolor:white;"));
    m_scrollArea->setWidget(m_content);
    outer->addWidget(m_scrollArea, 1);

    auto *bottom = new QHBoxLayout;
    bottom->setSpacing(20);
    bottom->setContentsMargins(2, 2, 15, 10);
    bottom->addStretch();
    m_okBtn = new AutoWidthBtn(this);
    m_cancelBtn = new AutoWidthBtn(this);
    for (AutoWidthBtn *button : { m_okBtn, m_cancelBtn }) {
        button->setMinimumSize(100, 30);
        button->setStyleSheet(QLatin1String(kButtonStyle));
        button->setExtraWidth(70);
        button->setExtraHeight(10);
        bottom->addWidget(button);
    }
    setButtonTexts();
    outer->addLayout(bottom);

    // All sizes follow the font height, with 20 as the unscaled case. A height of 30 gives rows of
    // 50, a scale of 1.5 and a title bar of 46.
    const int h = fontMetrics().height();
    m_rowHeight = h + 20;
    m_scale = h / 20.0;
    titleBar->setFixedHeight(h + 16);
    setTitleBar(titleBar, FramelessWindowAgent::LabelsAsCaption::Yes);
    closeBtn->setFixedSize(h, h);
    closeBtn->setIconSize(QSize(h - 6, h - 6));
    // Rows take no focus, so the keyboard starts on OK and stays with the buttons.
    m_okBtn->setFocus();
    connect(m_okBtn, &QPushButton::clicked, this, &QDialog::accept);
    // Cancel and the close button both reject, so exec() returns the same result for either.
    connect(m_cancelBtn, &QPushButton::clicked, this, &QDialog::reject);
    connect(closeBtn, &QPushButton::clicked, this, &QDialog::reject);
    // Has to exist before the first resize event, because relayoutRows() walks the group.
    m_group = new QButtonGroup(this);
    // growth says how strongly the dialog grows with the font. For growth 10 and a height of 30,
    // grow is (300 - 200) / 2 = 50 and the size 580 x 500; at height 20 it stays 530 x 400.
    const int grow = (growth * h - 20 * growth) / 2;
    setFixedSize(530 + grow, 400 + 2 * grow);
    // relayoutRows() reads the scroll area's width and whether its scroll bar shows, which are
    // settled only once the dialog has been laid out. The timer is bound to this object, so it is
    // dropped if the dialog is destroyed first.
    QTimer::singleShot(100, this, &FolderChoiceDialog::relayoutRows);
}

void FolderChoiceDialog::setButtonTexts()
{
    m_okBtn->setBtnText(tr("确定"));
    m_cancelBtn->setBtnText(tr("取消"));
}

void FolderChoiceDialog::addRow(QAbstractButton *row)
{
    // The content widget becomes the row's owner. Changing the parent also hides a widget, hence
    // the show() further down.
    row->setParent(m_content);
    row->setCheckable(true);
    row->setFocusPolicy(Qt::NoFocus);
    row->setStyleSheet(QLatin1String(kRowStyle));
    // The count before adding is the new id: the first row gets 0, the next 1. relayoutRows()
    // relies on ids without holes, as a removed row would leave an empty strip.
    m_group->addButton(row, m_group->buttons().size());
    row->show();
    // Now the count includes the new row. Three rows of 40 give 126; the last one ends at 122,
    // leaving 4 px below it.
    m_content->setMinimumHeight(m_group->buttons().size() * m_rowHeight + 6);
}

void FolderChoiceDialog::relayoutRows()
{
    // Rows start at x = 1. With the 8 px scroll bar showing in an area 530 wide, they are 521 wide
    // and end at 522, where the bar begins.
    const int margin = m_scrollArea->verticalScrollBar()->isVisible() ? 9 : 1;
    for (QAbstractButton *b : m_group->buttons())
        b->setGeometry(1, m_group->id(b) * m_rowHeight + 2, m_scrollArea->width() - margin, m_rowHeight);
}

void FolderChoiceDialog::resizeEvent(QResizeEvent *event)
{
    // Even with a fixed size a resize event arrives when the dialog is first shown, which places
    // the rows added before exec().
    NativeWindowTemplate<QDialog>::resizeEvent(event);
    relayoutRows();
}
