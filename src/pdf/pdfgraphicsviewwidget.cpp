/*
 * Hosts one page view in a layout and hands page operations straight to it, while the view's
 * signals leave again as signals of this widget. The view emits synchronously, so a handler may
 * call back into this page before a forwarded call has returned. Three helpers do more than
 * forward: they adjust the page's last item, so they have to run while the item they are meant for
 * is still last.
 */
#include "pdfgraphicsviewwidget.h"

#include "pdf/pdfgraphicsview.h"
#include "pdf/pdfinfotableitems.h"
#include "pdf/pdftabledefaults.h"
#include "pdf/pdftextwidget.h"
#include "reportitems/pdfimageitem.h"

#include <QVBoxLayout>

namespace {

// Maximum, minimum and average temperature and emissivity.
constexpr int kStatisticLines[] = { 6, 7, 8, 9 };

} // namespace

PdfGraphicsviewWidget::PdfGraphicsviewWidget(int dpi, double leftCm, double rightCm, double topCm, double bottomCm,
                                             QWidget *parent)
    : QWidget(parent)
{
    // Thumbnails are sent under the object name, so pages left with this default cannot be told
    // apart by it.
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("PdfGraphicsviewWidget"));
    resize(456, 365);
    setWindowTitle(tr("Form"));
    m_layout = new QVBoxLayout(this);
    m_layout->setObjectName(QStringLiteral("mainVLayout"));
    m_view = new PdfGraphicsView(dpi, leftCm, rightCm, topCm, bottomCm, this);
    m_view->setStyleSheet(QStringLiteral("QGraphicsView{border:none;background-color:transparent;}"));
    m_layout->addWidget(m_view);

    connect(m_view, &PdfGraphicsView::readjustFordown, this, &PdfGraphicsviewWidget::readjustFordown);
    connect(m_view, &PdfGraphicsView::readjustForup, this, &PdfGraphicsviewWidget::readjustForup);
    connect(m_view, &PdfGraphicsView::noticePreviousPageJust, this, &PdfGraphicsviewWidget::noticePreviousPageJust);
    // The name is read at each emission, not captured here, so a name given after construction is
    // the one sent.
    connect(m_view, &PdfGraphicsView::updatePageThumbnail, this,
            [this](const QImage &img) { emit updatePageThumbnail(objectName(), img); });
    connect(m_view, &PdfGraphicsView::sendSelectItemInfo, this, &PdfGraphicsviewWidget::sendSelectItemInfo);
}

void PdfGraphicsviewWidget::addComponent(int code)
{
    m_view->addComponent(code);
}

void PdfGraphicsviewWidget::appendComponents(const PdfMoveComponetsInfo &records)
{
    m_view->appendComponents(records);
}

void PdfGraphicsviewWidget::insertComponentsAtTop(const PdfMoveComponetsInfo &records)
{
    m_view->insertComponentsAtTop(records);
}

// Items given away leave this page, so the caller has to place the returned records or their
// content is lost.
PdfMoveComponetsInfo PdfGraphicsviewWidget::takeComponentsForGap(int startX, int startY, int lastHeight)
{
    return m_view->takeComponentsForGap(startX, startY, lastHeight);
}

void PdfGraphicsviewWidget::refreshComponents()
{
    m_view->refreshComponents();
}

void PdfGraphicsviewWidget::refreshValues()
{
    m_view->refreshValues();
}

bool PdfGraphicsviewWidget::removeContinuationParts()
{
    return m_view->removeContinuationParts();
}

void PdfGraphicsviewWidget::delBoolAttrChanged(const QString &itemName, int attrType, bool value)
{
    m_view->applyBoolAttr(itemName, attrType, value);
}

void PdfGraphicsviewWidget::delBoolTableAttrChanged(const QString &itemName, int attrType, int subType, bool value)
{
    m_view->applyTableBoolAttr(itemName, attrType, subType, value);
}

void PdfGraphicsviewWidget::delImageChanged(const QString &itemName, int attrType, const QImage &image)
{
    m_view->applyImageAttr(itemName, attrType, image);
}

void PdfGraphicsviewWidget::delIntAttrChanged(const QString &itemName, int attrType, int value)
{
    m_view->applyIntAttr(itemName, attrType, value);
}

void PdfGraphicsviewWidget::delStringAttrChanged(const QString &itemName, int attrType, const QString &value)
{
    m_view->applyStringAttr(itemName, attrType, value);
}

void PdfGraphicsviewWidget::clearSelection()
{
    m_view->clearSelection();
}

void PdfGraphicsviewWidget::requestPullUp()
{
    m_view->requestPullUp();
}

void PdfGraphicsviewWidget::setFirstPage(bool first)
{
    m_view->setFirstPage(first);
}

void PdfGraphicsviewWidget::setDataSource(PdfDataSource *source)
{
    m_view->setDataSource(source);
}

QString PdfGraphicsviewWidget::mainTitleText() const
{
    return m_view->mainTitleText();
}

void PdfGraphicsviewWidget::renderPage(QPainter *painter) const
{
    m_view->renderPage(painter);
}

PdfWordContent PdfGraphicsviewWidget::wordContent() const
{
    return m_view->wordContent();
}

// Looks at this page's last entry only; an item that went on to the next page is not found. An
// empty page, another item type or a class that does not match the cast gives null, and the
// callers then do nothing.
template<class Item> Item *PdfGraphicsviewWidget::lastItemOf(int itemType) const
{
    const QList<PageItemEntry> &entries = m_view->entries();
    if (entries.isEmpty() || entries.last().item->itemType() != itemType)
        return nullptr;
    return dynamic_cast<Item *>(entries.last().item);
}

// Only switches rows on; other rows keep their state. It also works before a data source is set,
// since the view then supplies an empty one.
void PdfGraphicsviewWidget::showInfoStatistics()
{
    auto *table = lastItemOf<PdfImageInfoTableWidget>(PdfComponentType::ImageInfoTable);
    if (!table)
        return;
    for (int line : kStatisticLines)
        table->setRowFlag(line, true);
    // The next relayout of the page takes the new height.
    PdfTableDefaults::layoutInfoFields(*table, m_view->dataSource());
}

void PdfGraphicsviewWidget::fitIrImage()
{
    auto *picture = lastItemOf<PdfIrImageWidget>(PdfComponentType::IrImage);
    if (!picture)
        return;
    const double width = m_view->pageGeometry().flowArea.width();
    // The height is four fifths of the flow width plus 24, worked out in floating point and cut to
    // whole units only at the end: a width of 703.5 requests 703 by 586, from 562.8 + 24.
    picture->requestSize(int(width), int(width / 5 * 4 + 24));
}

// The title passes through tr(), so it takes the translation installed at the time of the call;
// the text is used as given.
void PdfGraphicsviewWidget::setRemarkText(const QString &text)
{
    auto *block = lastItemOf<PdfTextWidget>(PdfComponentType::Text);
    if (!block)
        return;
    block->setTitle(tr("备注"));
    block->setText(text);
}
