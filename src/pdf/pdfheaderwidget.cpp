/*
 * Shows and prints the report header: an inner widget lays out logo, company and reporter, and a
 * locked page item hosts it inside a container. The item's setters keep their own copy of each
 * value and pass it on to the inner widget. Printing draws those copies, but takes their places
 * from the inner widget's rectangles, so the printed layout follows the one on screen.
 */
#include "pdfheaderwidget.h"

#include "base/devicemodeltable.h"
#include "reportitems/pdfitemcontainer.h"
#include "widgets/imageviews.h"

#include <QEvent>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

// Q_INIT_RESOURCE declares the initialiser in the enclosing scope, so this must stay at global scope.
static void initPdfItemResources()
{
    Q_INIT_RESOURCE(pdfitems);
}

namespace {

const QString kQvoLogo = QStringLiteral(":/pdf/ic_qvo_logo.png");
const QString kNeutralLogo = QStringLiteral(":/pdf/ic_logo.bmp");

// Asks for the edition and loads the picture on each call; the result is null if the resource
// cannot be read.
QImage editionLogo()
{
    return QImage(DeviceModelTable::instance().isNeutralEdition() ? kNeutralLogo : kQvoLogo);
}

} // namespace

// The size is set first because labelWidth() and height() read it. With a logo 96 wide, each label
// gets (688 - 96 - 32) / 2 = 280: the company spans 112 to 392 and the reporter starts at 408,
// with 16 pixels between them.
HeaderWidget::HeaderWidget(int logoWidth, QWidget *parent)
    : QWidget(parent)
    , m_logoWidth(logoWidth)
    , m_logoView(new ImageLabel(this))
    , m_companyLabel(new QLabel(this))
    , m_reporterLabel(new QLabel(this))
{
    // Resources linked in from a static library are not registered by themselves, so this runs
    // before editionLogo() opens a resource path.
    initPdfItemResources();
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("HeaderWidget"));
    resize(688, 61);
    setStyleSheet(QStringLiteral("font-size:14px;\ncolor:black;"));
    setWindowTitle(QStringLiteral("Form"));
    m_companyLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_reporterLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_companyLabel->setStyleSheet(QStringLiteral("font-size:14px"));
    m_reporterLabel->setStyleSheet(QStringLiteral("font-size:14px"));

    m_logoView->setGeometry(0, 0, m_logoWidth, height());
    m_logoView->setImage(editionLogo());
    const int w = labelWidth();
    m_companyLabel->setGeometry(m_logoWidth + 16, 0, w, height());
    m_reporterLabel->setGeometry(width() - w, 0, w, height());
}

// The 32 is the 16 pixels between logo and company plus the 16 between the two labels.
int HeaderWidget::labelWidth() const
{
    return (width() - m_logoWidth - 32) / 2;
}

// Used by the label and by printItem(), so both show the same text. The two-argument arg() fills
// both places in one pass, so a name that contains "%1" stays as typed.
QString HeaderWidget::reporterCaption(const QString &name)
{
    return name.isEmpty() ? QString() : QStringLiteral("%1:%2").arg(tr("报告人"), name);
}

void HeaderWidget::setCompany(const QString &text)
{
    m_companyLabel->setText(text);
}

// The bare name is kept because changeEvent() has to build the caption again in the new language.
void HeaderWidget::setReporter(const QString &name)
{
    m_reporter = name;
    m_reporterLabel->setText(reporterCaption(name));
}

void HeaderWidget::setLogo(const QImage &image)
{
    m_logoView->setImage(image.isNull() ? QImage(kQvoLogo) : image);
}

QRect HeaderWidget::companyRect() const
{
    return m_companyLabel->geometry();
}

QRect HeaderWidget::logoRect() const
{
    return m_logoView->geometry();
}

QRect HeaderWidget::reporterRect() const
{
    return m_reporterLabel->geometry();
}

QSize HeaderWidget::logoSize() const
{
    return m_logoView->displayedSize();
}

QString HeaderWidget::reporterText() const
{
    return m_reporterLabel->text();
}

// The logo and company keep their positions, while the reporter label moves with the right edge. A
// hidden widget gets this event only before it is shown, which is why the constructor places the
// children itself.
void HeaderWidget::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    const int w = labelWidth();
    m_logoView->setGeometry(m_logoView->x(), m_logoView->y(), m_logoWidth, height());
    m_companyLabel->setGeometry(m_companyLabel->x(), m_companyLabel->y(), w, height());
    m_reporterLabel->setGeometry(width() - w, 0, w, height());
}

void HeaderWidget::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        m_reporterLabel->setText(reporterCaption(m_reporter));
    else
        QWidget::changeEvent(event);
}

PdfHeaderWidget::PdfHeaderWidget(const QRectF &bounds, int dpi, int margin, int minimumWidth, int minimumHeight,
                                 QGraphicsItem *parent)
    : PdfProxyWidget(bounds, minimumWidth, minimumHeight, parent)
    , m_margin(margin)
{
    setItemType(Type);
    auto *container = new PdfItemContainer(margin);
    // The dpi value serves as the logo's width, which makes the logo view one inch wide at the
    // page's resolution.
    m_header = new HeaderWidget(dpi, container);
    container->contentLayout()->addWidget(m_header);
    setWidget(container);
    setResizeLocked(true);
    setWidgetLocked(true);
}

void PdfHeaderWidget::setCompany(const QString &text)
{
    m_company = text;
    m_header->setCompany(text);
}

void PdfHeaderWidget::setReporter(const QString &text)
{
    m_reporter = text;
    m_header->setReporter(text);
}

// The resolved image is stored, so logo() and headerInfo() hand out the edition's logo after a
// null was set, not the null.
void PdfHeaderWidget::setLogo(const QImage &image)
{
    m_logo = image.isNull() ? editionLogo() : image;
    m_header->setLogo(m_logo);
}

void PdfHeaderWidget::headerInfo(PdfComponentInfo &info) const
{
    info.reporter = m_reporter;
    info.company = m_company;
    info.logo = m_logo;
}

QRect PdfHeaderWidget::logoRect() const
{
    return m_header->logoRect();
}

QSize PdfHeaderWidget::logoSize() const
{
    return m_header->logoSize();
}

// The inner rectangles are relative to the header widget, so each is shifted by the content's left
// edge and the item's top.
void PdfHeaderWidget::printItem(QPainter *painter) const
{
    const QRectF g = geometry();
    const int x0 = pdfContentX(g.x(), m_margin);
    const QRect view = m_header->logoRect();
    painter->save();
    // A scaled copy: the stored logo stays whole for the Word body and for records.
    const QImage source = m_logo.isNull() ? QImage(kQvoLogo) : m_logo;
    // A 200 x 100 logo in a 96 x 61 view is scaled by 0.48 to 96 x 48, then drawn (61 - 48) / 2 =
    // 6 pixels below the view's top.
    const QImage logo = source.scaled(view.size(), Qt::KeepAspectRatio, Qt::SmoothTransformation);
    painter->drawImage(QPoint(x0 + (view.width() - logo.width()) / 2, int(g.y() + (view.height() - logo.height()) / 2)),
                       logo);
    painter->drawText(QRectF(m_header->companyRect()).translated(x0, g.y()), Qt::AlignLeft | Qt::AlignVCenter,
                      m_company);
    if (!m_reporter.isEmpty())
        painter->drawText(QRectF(m_header->reporterRect()).translated(x0, g.y()), Qt::AlignRight | Qt::AlignVCenter,
                          HeaderWidget::reporterCaption(m_reporter));
    painter->restore();
}
