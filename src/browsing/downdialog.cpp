/*
 * Shows the progress of a download run and counts finished files. The constructor builds a custom
 * title bar, a spinner and two labels; setTotal starts a run, and each updateDownProgress call
 * then adds one file and refreshes the text through showState. When the count reaches the total,
 * the dialog accepts itself after a short delay. The close button merely passes the request on as
 * a signal, so ending a cancelled run is up to whoever listens to it.
 */
#include "browsing/downdialog.h"

#include "widgets/loaddingwidget.h"
#include "widgets/widgetresources.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

DownDialog::DownDialog(QWidget *parent)
    : NativeWindowTemplate<QDialog>(parent)
{
    ensureWidgetResources();
    setModal(true);
    resize(403, 261);
    auto *outer = new QVBoxLayout(this);
    outer->setSpacing(0);
    outer->setContentsMargins(0, 0, 0, 0);
    auto *body = new QWidget(this);
    body->setObjectName(QStringLiteral("widget"));
    body->setStyleSheet(QStringLiteral("background: rgba(37, 40, 43, 1);\n"));
    outer->addWidget(body);
    auto *layout = new QVBoxLayout(body);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 20);

    auto *title = new QWidget(body);
    title->setObjectName(QStringLiteral("title"));
    title->setStyleSheet(QStringLiteral("#title{border-bottom:1px solid rgb(31, 29, 27);}"));
    auto *titleLayout = new QHBoxLayout(title);
    titleLayout->setSpacing(0);
    // The wide left margin stands against the close button and the 10 px margin on the right,
    // which keeps the centred title near the middle of the window.
    titleLayout->setContentsMargins(42, 0, 10, 0);
    auto *titleLabel = new QLabel(tr("下载"), title);
    titleLabel->setStyleSheet(QStringLiteral("color:white;\nfont-weight:500;"));
    titleLabel->setAlignment(Qt::AlignCenter);
    titleLayout->addWidget(titleLabel, 1);
    m_closeBtn = new QPushButton(title);
    m_closeBtn->setObjectName(QStringLiteral("closeBtn"));
    m_closeBtn->setIcon(QIcon(QStringLiteral(":/base/ic_app_close.svg")));
    m_closeBtn->setStyleSheet(
        QStringLiteral("QPushButton{\n\tborder:none;\n}\nQPushButton:hover{\n\tbackground:rgb(255, 0, 0);\n}"));
    titleLayout->addWidget(m_closeBtn);
    layout->addWidget(title);

    auto *center = new QWidget(body);
    auto *centerLayout = new QHBoxLayout(center);
    auto *spinner = new LoaddingWidget(body);
    // Pins the spinner to the size it has after construction, so the layout cannot stretch it.
    spinner->setFixedSize(spinner->size());
    centerLayout->insertWidget(0, spinner);
    layout->addWidget(center, 1);

    m_stateLabel = new QLabel(body);
    m_stateLabel->setStyleSheet(QStringLiteral("color: rgba(255, 107, 0, 1);\n"));
    m_stateLabel->setAlignment(Qt::AlignCenter);
    layout->addWidget(m_stateLabel, 1);
    m_nameLabel = new QLabel(body);
    m_nameLabel->setStyleSheet(QStringLiteral("color: white;"));
    m_nameLabel->setAlignment(Qt::AlignCenter);
    m_nameLabel->hide();
    layout->addWidget(m_nameLabel);

    const int h = fontMetrics().height();
    // pixelSize is -1 when the font was set in points, so the icon size then falls back to the
    // line height less 4: a height of 20 gives a 16 px icon, a 20 px button and a 36 px title bar.
    const int s = font().pixelSize() > 0 ? font().pixelSize() : h - 4;
    title->setFixedHeight(h + 16);
    m_closeBtn->setFixedSize(h, h);
    m_closeBtn->setIconSize(QSize(s, s));
    setTitleBar(title, FramelessWindowAgent::LabelsAsCaption::Yes);
    connect(m_closeBtn, &QPushButton::clicked, this, &DownDialog::on_closeBtn_clicked);
    showState();
}

void DownDialog::setTotal(int total)
{
    // The count must restart with the total, because updateDownProgress compares the two to find
    // the end of the run.
    m_downCount = 0;
    m_downTotal = total;
    showState();
}

void DownDialog::setFileName(const QString &name)
{
    m_nameLabel->setText(name);
    m_nameLabel->setVisible(!name.isEmpty());
}

QString DownDialog::fileNameText() const
{
    return m_nameLabel->text();
}

QString DownDialog::stateText() const
{
    return m_stateLabel->text();
}

void DownDialog::updateDownProgress()
{
    ++m_downCount;
    showState();
    // The test is for equality, so accept is scheduled once, at the call that completes the run:
    // with a total of 3, the third call shows 3/3 and starts the timer. Passing this as context
    // drops the timer if the dialog is destroyed first.
    if (m_downCount == m_downTotal)
        QTimer::singleShot(200, this, &QDialog::accept);
}

void DownDialog::on_closeBtn_clicked()
{
    emit cancelDown();
}

void DownDialog::showState()
{
    m_stateLabel->setText(tr("正在下载 %1/%2").arg(m_downCount).arg(m_downTotal));
}
