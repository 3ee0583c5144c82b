/*
 * Puts a bold title line above a report table and keeps the item as high as the title plus the
 * visible table. contentHeight() is the one source of that height: it is either announced through
 * widgetGeometryChange or fixed on the container. Helpers that change the rows alter the table
 * first and the container after it. The show flags travel with a running count of the set ones, so
 * the two must change together.
 */
#include "pdftitledtableitem.h"

#include "reportitems/pdfreportsizes.h"
#include "reportitems/pdftablewidget.h"

#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

#include <algorithm>

PdfTitledTableItem::PdfTitledTableItem(const QString &title, TitleFont titleFont, const QRectF &bounds, int dpi,
                                       int margin, int rows, int columns, int minimumWidth, int minimumHeight,
                                       QGraphicsItem *parent)
    : PdfTableItem(bounds, dpi, margin, rows, columns, minimumWidth, minimumHeight, parent)
    , m_titleLabel(new QLabel(title, container()))
    , m_titleFontSize(PdfReportSizes::titleFontSize(dpi) + (titleFont == TitleFont::Larger ? 1 : 0))
    , m_titleHeight(PdfReportSizes::titleHeight(dpi))
{
    m_titleLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // The style sheet carries font size and padding together, so m_titleFontSize has to be set
    // before this call.
    setTitlePadding(PdfReportSizes::titlePadding(dpi));
    m_titleLabel->setFixedHeight(m_titleHeight);
    containerLayout()->insertWidget(0, m_titleLabel);
}

void PdfTitledTableItem::setTitlePadding(int padding)
{
    m_titlePadding = padding;
    m_titleLabel->setStyleSheet(
        QStringLiteral("font-size:%1px;font-weight: bold;padding: 0px %2px;").arg(m_titleFontSize).arg(m_titlePadding));
}

QString PdfTitledTableItem::title() const
{
    return m_titleLabel->text();
}

void PdfTitledTableItem::setRowFlags(const QVector<bool> &flags)
{
    m_rowFlags = flags;
    // Counted afresh here; setRowFlag() afterwards only moves the count by one.
    m_shownCount = int(std::count(m_rowFlags.cbegin(), m_rowFlags.cend(), true));
}

void PdfTitledTableItem::setRowFlag(int index, bool shown)
{
    if (index < 0 || index >= m_rowFlags.size() || m_rowFlags.at(index) == shown)
        return;
    m_rowFlags[index] = shown;
    m_shownCount += shown ? 1 : -1;
}

int PdfTitledTableItem::contentHeight() const
{
    // A 30 px title over a 100 px table gives 130, or 30 once the table is hidden.
    return m_titleHeight + (table()->isHidden() ? 0 : table()->height());
}

void PdfTitledTableItem::fitHeight()
{
    const QRectF saved = savedGeometry();
    emit widgetGeometryChange(itemName(), saved, QRectF(saved.x(), saved.y(), saved.width(), contentHeight()));
}

void PdfTitledTableItem::fixContainerHeight()
{
    container()->setFixedHeight(contentHeight());
}

void PdfTitledTableItem::changeHeights(int rowDelta)
{
    changeTableHeight(rowDelta);
    // The container is measured from the table, so the table needs its new height first.
    fixContainerHeight();
}

void PdfTitledTableItem::setTableRows(int n)
{
    PdfTableWidget *view = table();
    if (n < 1) {
        // setRowCount() ignores values below 1, so the table is emptied row by row from its end.
        while (view->rowCount() > 0)
            view->removeRow(view->rowCount() - 1);
        view->hide();
        return;
    }
    view->setRowCount(n);
    view->show();
}

int PdfTitledTableItem::printTitle(QPainter *painter, int x0, int y0) const
{
    QFont font = painter->font();
    font.setPixelSize(m_titleFontSize);
    font.setBold(true);
    painter->setFont(font);
    painter->setPen(Qt::black);
    painter->drawText(QRect(x0 + m_titlePadding, y0, m_titleLabel->width(), m_titleLabel->height()),
                      int(Qt::AlignLeft | Qt::AlignVCenter), m_titleLabel->text());
    // Only bold is taken back: the pixel size and the black pen stay on the painter for what is
    // drawn next.
    font.setBold(false);
    painter->setFont(font);
    return y0 + m_titleLabel->height();
}
