/*
 * Lets the user pick one report picture and hands its index back as the popup's result. Each
 * picture is a checkable button that paints itself, and an exclusive button group holds the
 * current pick under zero-based ids that double as results. The constructor builds the whole
 * window from the font height; afterwards the OK, cancel and close slots each end the popup
 * through finish().
 */
#include "widgets/pdftemplateselectdialog.h"

#include "widgets/autowidthbtn.h"
#include "widgets/dialogstyle.h"
#include "widgets/widgetresources.h"
#include "widgets/widgetslog.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

PdfTemplateSelectBtn::PdfTemplateSelectBtn(QWidget *parent)
    : QPushButton(parent)
{
    ensureWidgetResources();
    m_radioOnIcon = QIcon(QStringLiteral(":/base/ic_radio_check.svg"));
    m_radioOffIcon = QIcon(QStringLiteral(":/base/ic_radio.svg"));
}

void PdfTemplateSelectBtn::setTemplate(const QPixmap &picture, const QSize &naturalSize)
{
    m_templateIcon = picture;
    m_templateSize = naturalSize;
    update();
}

// Keeps a bottom strip of font height plus 4 pixels for the radio mark and fits the picture into
// the rest without distortion. At 157 by 262 with font height 20 the free area is 157 by 238, so a
// 157 by 222 picture fills the width at its natural size.
QRect PdfTemplateSelectBtn::pictureRect() const
{
    const int h = fontMetrics().height();
    const QSize picture = m_templateSize.scaled(width(), height() - h - 4, Qt::KeepAspectRatio);
    return QRect((width() - picture.width()) / 2, 0, picture.width(), picture.height());
}

// Uses the strip that pictureRect() leaves free, so both must reserve the same height. Font height
// 20 in a 157 by 262 button gives a 14 pixel square at (71, 238).
QRect PdfTemplateSelectBtn::indicatorRect() const
{
    const int h = fontMetrics().height();
    const int a = h - 6;
    return QRect((width() - a) / 2, height() - h - 4, a, a);
}

// The base class is not called, so the style draws no frame or text. Without a picture the radio
// mark still appears.
void PdfTemplateSelectBtn::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    if (!m_templateIcon.isNull())
        painter.drawPixmap(pictureRect(), m_templateIcon);
    const QRect indicator = indicatorRect();
    const QIcon &radio = isChecked() ? m_radioOnIcon : m_radioOffIcon;
    painter.drawPixmap(indicator, radio.pixmap(indicator.size()));
}

PdfTemplateSelectDialog::PdfTemplateSelectDialog(QWidget *parent)
    : OverlayPopup(parent, -1)
    , m_group(new QButtonGroup(this))
{
    ensureWidgetResources();
    setWindowTitle(QStringLiteral("Form"));
    auto *outerColumn = new QVBoxLayout(this);
    auto *outerRow = new QHBoxLayout;
    outerColumn->addLayout(outerRow);
    outerRow->addStretch(1);
    auto *frame = new QWidget(this);
    frame->setObjectName(QStringLiteral("widget"));
    // The #widget selector ties the rule to this object name, so child widgets do not take on the
    // border and background.
    frame->setStyleSheet(QStringLiteral(
        "QWidget#widget{\n\tbackground: #25282B;\n\tborder: 1px solid #1F1D1B;\n\tborder-radius:6px;\n}"));
    outerRow->addWidget(frame);
    outerRow->addStretch(1);

    auto *column = new QVBoxLayout(frame);
    column->setSpacing(2);

    auto *titleStrip = new QWidget(frame);
    auto *titleRow = new QHBoxLayout(titleStrip);
    titleRow->setContentsMargins(3, 0, 3, 0);
    auto *title = new QLabel(tr("报表编辑"), titleStrip);
    title->setAlignment(Qt::AlignCenter);
    title->setStyleSheet(QStringLiteral("color:white;"));
    titleRow->addWidget(title, 1);
    m_closeBtn = new QPushButton(titleStrip);
    m_closeBtn->setObjectName(QStringLiteral("closeBtn"));
    m_closeBtn->setFocusPolicy(Qt::NoFocus);
    m_closeBtn->setIcon(QIcon(QStringLiteral(":/base/ic_app_close.svg")));
    m_closeBtn->setStyleSheet(QStringLiteral(
        "QPushButton{border:none;border-radius:6px;}QPushButton:hover{background:rgba(255, 107, 0, 50%);}"));
    titleRow->addWidget(m_closeBtn);
    column->addWidget(titleStrip);

    auto *templateArea = new QWidget(frame);
    auto *templateRow = new QHBoxLayout(templateArea);
    templateArea->setMinimumHeight(40);
    column->addWidget(templateArea, 1);

    auto *buttons = new QHBoxLayout;
    buttons->setSpacing(20);
    buttons->setContentsMargins(2, 2, 15, 2);
    buttons->addStretch(1);
    m_okBtn = makeDialogButton(frame, QStringLiteral("okBtn"));
    m_cancelBtn = makeDialogButton(frame, QStringLiteral("cancelBtn"));
    buttons->addWidget(m_okBtn);
    buttons->addWidget(m_cancelBtn);
    m_cancelBtn->setMaximumHeight(30);
    m_okBtn->setBtnText(tr("确定"));
    m_cancelBtn->setBtnText(tr("取消"));
    column->addLayout(buttons);

    const int h = fontMetrics().height();
    // The design sizes belong to a 20 pixel font height and are cut to whole pixels: at height 30
    // the scale is 1.5 and the frame becomes 1077 by 622.
    const float s = h / 20.0f;
    qCDebug(lcWidgets) << "PdfTemplateSelectDialog scale" << s;
    m_closeBtn->setIconSize(QSize(h - 4, h - 4));
    m_closeBtn->setFixedSize(h, h);
    titleStrip->setFixedHeight(h + 10);
    frame->setFixedSize(static_cast<int>(718 * s), static_cast<int>(415 * s));

    const QSize naturalSize(157, 222);
    for (int id = 0; id < templateCount; ++id) {
        auto *button = new PdfTemplateSelectBtn(templateArea);
        // Object and picture names count from 1 while group ids count from 0, so templatePdf1Btn
        // has id 0.
        button->setObjectName(QStringLiteral("templatePdf%1Btn").arg(id + 1));
        button->setFocusPolicy(Qt::NoFocus);
        button->setCheckable(true);
        button->setFixedSize(static_cast<int>(157 * s), static_cast<int>(262 * s));
        button->setTemplate(QPixmap(QStringLiteral(":/pdf/ic_pdf_template%1.png").arg(id + 1)), naturalSize);
        templateRow->addWidget(button);
        m_group->addButton(button, id);
    }
    // With one template checked from the start, the exclusive group lets a click move the mark but
    // not clear it, so checkedId() has an answer when OK is pressed.
    m_group->button(0)->setChecked(true);
    connect(m_group, &QButtonGroup::idClicked, this, [this](int id) { setResult(id); });

    setContentFrame(frame);
    setChoiceButtons(m_okBtn, m_cancelBtn);
    setInitialFocus(m_okBtn);
    connect(m_okBtn, &QPushButton::clicked, this, &PdfTemplateSelectDialog::on_okBtn_clicked);
    connect(m_cancelBtn, &QPushButton::clicked, this, &PdfTemplateSelectDialog::on_cancelBtn_clicked);
    connect(m_closeBtn, &QPushButton::clicked, this, &PdfTemplateSelectDialog::on_closeBtn_clicked);
}

// Gives null for an id the group does not know.
QPushButton *PdfTemplateSelectDialog::templateButton(int id) const
{
    return qobject_cast<QPushButton *>(m_group->button(id));
}

// Asks the group, since idClicked does not fire for the template that the constructor checked.
void PdfTemplateSelectDialog::on_okBtn_clicked()
{
    finish(m_group->checkedId());
}

void PdfTemplateSelectDialog::on_cancelBtn_clicked()
{
    finish(-1);
}

void PdfTemplateSelectDialog::on_closeBtn_clicked()
{
    finish(-1);
}
