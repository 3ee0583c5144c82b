#include "pdftitleitem.h"

#include "reportitems/pdfitemcontainer.h"

#include <QLineEdit>
#include <QPainter>
#include <QVBoxLayout>

PdfTitleItem::PdfTitleItem(const QRectF &bounds, int margin, int minimumWidth, int minimumHeight, QGraphicsItem *parent)
    : PdfProxyWidget(bounds, minimumWidth, minimumHeight, parent)
{
    auto *container = new PdfItemContainer(margin);
    m_edit = new QLineEdit(container);
    m_edit->setAlignment(Qt::AlignCenter);
    container->contentLayout()->addWidget(m_edit);
    setWidget(container);
    setResizeLocked(true);
}

void PdfTitleItem::setTitle(const QString &text)
{
    m_edit->setText(text);
}

QString PdfTitleItem::title() const
{
    return m_edit->text();
}

void PdfTitleItem::setFontSize(int size)
{
    m_fontSize = size;
    m_edit->setStyleSheet(QStringLiteral("border:none;font-size:%1px;").arg(size));
}

void PdfTitleItem::printItem(QPainter *painter) const
{
    painter->save();
    QFont font = painter->font();
    font.setPixelSize(m_fontSize);
    painter->setFont(font);
    painter->drawText(geometry(), Qt::AlignCenter, m_edit->text());
    painter->restore();
}

PdfMainTitleWidget::PdfMainTitleWidget(const QRectF &bounds, int, int margin, int minimumWidth, int minimumHeight,
                                       QGraphicsItem *parent)
    : PdfTitleItem(bounds, margin, minimumWidth, minimumHeight, parent)
{
    setItemType(Type);
}
