#include "browsing/browsingpage.h"

#include "widgets/fontsizemanager.h"

#include <QEvent>
#include <QLabel>
#include <QVBoxLayout>

BrowsingPage::BrowsingPage(QWidget *parent)
    : QWidget(parent)
    , m_title(new QLabel(this))
{
    setObjectName(QStringLiteral("browsingPage"));
    m_title->setAlignment(Qt::AlignCenter);
    m_title->setStyleSheet(QStringLiteral("color: white;"));
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_title);
    retranslate();
}

void BrowsingPage::dpiToChangedUI(float, int fontSize)
{
    setPixelFontSize(this, fontSize);
}

void BrowsingPage::delDisconnectDevSignals(int) { }

void BrowsingPage::delUpdateImgThumbnail(const QString &, const QImage &) { }

void BrowsingPage::addModifyDir(const QString &, int) { }

void BrowsingPage::layoutCategoryButtons() { }

void BrowsingPage::refreshAlbum() { }

void BrowsingPage::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QWidget::changeEvent(event);
}

void BrowsingPage::retranslate()
{
    m_title->setText(tr("浏览档案"));
}
