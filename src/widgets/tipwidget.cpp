/*
 * Paints a translucent pill and drives its fades through one opacity value that two animations
 * write in turn. A message starts the fade-in, its end starts the hold timer, the timer starts the
 * fade-out, and the end of that hides the widget. The link button is placed from the current size,
 * so the size must be set before setLink.
 */
#include "widgets/tipwidget.h"

#include "widgets/desktopopen.h"
#include "widgets/linkopenpolicy.h"

#include <QPainter>
#include <QPropertyAnimation>
#include <QPushButton>
#include <QTimer>

TipWidget::TipWidget(QWidget *parent)
    : QWidget(parent)
    , m_linkButton(new QPushButton(this))
    , m_showAnimation(new QPropertyAnimation(this, "opacity", this))
    , m_hideAnimation(new QPropertyAnimation(this, "opacity", this))
{
    m_linkButton->setStyleSheet(QStringLiteral(
        "QPushButton{border:none;text-decoration: none;color:white;}QPushButton:hover{text-decoration: underline;}"));
    m_linkButton->hide();
    // No duration is set, so each fade lasts Qt's default 250 ms.
    m_showAnimation->setStartValue(0.0);
    m_showAnimation->setEndValue(1.0);
    m_hideAnimation->setStartValue(1.0);
    m_hideAnimation->setEndValue(0.0);
    connect(m_showAnimation, &QPropertyAnimation::finished, this, &TipWidget::startHideAnimation);
    connect(m_hideAnimation, &QPropertyAnimation::finished, this, &QWidget::hide);
    connect(m_linkButton, &QPushButton::clicked, this, &TipWidget::openLink);
}

void TipWidget::showMessage(const QString &message)
{
    m_message = message;
    // During a fade-in only the text changes. Otherwise the fade-out must stop first, because both
    // animations write opacity; stopped midway it emits no finished signal, so the widget is not
    // hidden.
    if (m_showAnimation->state() != QAbstractAnimation::Running) {
        m_hideAnimation->stop();
        m_showAnimation->start();
    }
    if (isHidden())
        show();
}

void TipWidget::setLink(bool hasLink, const QString &path)
{
    m_hasLink = hasLink;
    if (hasLink) {
        // openLink disables the button on a click, so a new link has to enable it again.
        m_linkButton->setEnabled(true);
        m_linkButton->setText(tr("查看"));
        m_linkButton->setGeometry(width() - height() / 2 - linkWidth, 0, height() / 2 + linkWidth, height());
        m_linkButton->show();
        m_linkPath = path;
    } else {
        m_linkButton->hide();
        m_linkPath.clear();
    }
    update();
}

int TipWidget::tipWidth(const QString &text) const
{
    // The text is centred over the whole width, so the link's room is counted on both sides: 80
    // pixels of text give 80 + 76 + 100 = 256.
    return fontMetrics().horizontalAdvance(text) + 2 * linkWidth + 100;
}

void TipWidget::setTipFont(const QFont &font)
{
    setFont(font);
    m_linkButton->setFont(font);
}

void TipWidget::setOpacity(double opacity)
{
    m_opacity = opacity;
    update();
}

void TipWidget::startHideAnimation()
{
    // The hold timer is not cancelled by a later message: the toast fades 2 s after the first fade-in.
    QTimer::singleShot(holdMs, this, [this] {
        m_showAnimation->stop();
        m_hideAnimation->start();
        // The button does not follow opacity, so it goes as the fade-out begins.
        m_linkButton->hide();
    });
}

void TipWidget::openLink()
{
    m_linkButton->setEnabled(false);
    if (m_linkPath.endsWith(QLatin1String("jpg")) || m_linkPath.endsWith(QLatin1String("ktr"))) {
        emit toAnalysis(m_linkPath);
        return;
    }
    if (isSafeToOpen(m_linkPath))
        openOnDesktop(this, m_linkPath);
}

void TipWidget::paintEvent(QPaintEvent *)
{
    const int w = width();
    const int h = height();
    const int alphaHalf = static_cast<int>(m_opacity * 127);
    const int alphaFull = static_cast<int>(m_opacity * 255);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 0, 0, alphaHalf));
    // Angles are in sixteenths of a degree: from twelve o'clock, 180 degrees counter-clockwise is
    // the left half. In a 300 by 40 toast the parts meet at x 20, 242 and 280.
    painter.drawPie(QRect(0, 0, h, h), 90 * 16, 180 * 16);
    painter.drawRect(h / 2, 0, w - linkWidth - h, h);
    if (m_hasLink)
        painter.setBrush(QColor(0, 0, 0, alphaFull));
    painter.drawRect(w - h / 2 - linkWidth, 0, linkWidth, h);
    painter.drawPie(QRect(w - h, 0, h, h), 90 * 16, -180 * 16);
    painter.setPen(QColor(255, 255, 255, alphaFull));
    painter.drawText(rect(), Qt::AlignCenter, m_message);
}
