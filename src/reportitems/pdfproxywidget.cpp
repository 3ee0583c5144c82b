#include "pdfproxywidget.h"

#include <QApplication>
#include <QBackingStore>
#include <QDrag>
#include <QGraphicsSceneDragDropEvent>
#include <QGraphicsSceneHoverEvent>
#include <QGraphicsSceneMouseEvent>
#include <QMimeData>
#include <QPainter>
#include <QPixmap>
#include <QWidget>

namespace {

const QColor kSelectionColor(255, 107, 0);

bool hasText(const QGraphicsSceneDragDropEvent *event)
{
    return event->mimeData() && event->mimeData()->hasText();
}

} // namespace

PdfProxyWidget::PdfProxyWidget(const QRectF &bounds, int minimumWidth, int minimumHeight, QGraphicsItem *parent)
    : QGraphicsProxyWidget(parent)
    , m_bounds(bounds)
    , m_minimumWidth(minimumWidth)
    , m_minimumHeight(minimumHeight)
{
    // Added to the proxy's own flags: without geometry-change notifications the inner widget stays at 0, 0
    // and takes the item there whenever it resizes itself.
    setFlags(flags() | ItemIsSelectable | ItemIsFocusable);
    setCursor(Qt::OpenHandCursor);
    setAcceptedMouseButtons(Qt::LeftButton);
    setAcceptDrops(true);
}

bool PdfProxyWidget::eventFilter(QObject *object, QEvent *event)
{
    if (event->type() != QEvent::UpdateRequest || object != widget() || !widget()->backingStore())
        return QGraphicsProxyWidget::eventFilter(object, event);
    // The page paints the inner widget itself. Qt only passes the widget's updates on to this item
    // while syncing the widget's own window, for which it first sizes a backing store to the whole
    // widget that nothing ever paints into; it is given back once the update has reached the page.
    object->event(event);
    widget()->backingStore()->resize(QSize(1, 1));
    return true;
}

PdfProxyWidget::DragState PdfProxyWidget::cornerAt(qreal dx, qreal dy, qreal width, qreal height) const
{
    const qreal c = m_cornerSize;
    const bool left = dx >= 0 && dx <= c;
    const bool right = dx >= width - c && dx <= width;
    const bool top = dy >= 0 && dy <= c;
    const bool bottom = dy >= height - c && dy <= height;
    if (left && top)
        return TopLeft;
    if (right && top)
        return TopRight;
    if (left && bottom)
        return BottomLeft;
    if (right && bottom)
        return BottomRight;
    return WholeItem;
}

void PdfProxyWidget::paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget)
{
    QGraphicsProxyWidget::paint(painter, option, widget);
    if (!isSelected())
        return;
    painter->save();
    painter->setPen(QPen(kSelectionColor, 2, Qt::DotLine));
    painter->setBrush(Qt::NoBrush);
    painter->drawRect(rect().adjusted(2, 2, -2, -2));
    painter->restore();
}

void PdfProxyWidget::dragEnterEvent(QGraphicsSceneDragDropEvent *event)
{
    event->setAccepted(hasText(event));
}

void PdfProxyWidget::dragLeaveEvent(QGraphicsSceneDragDropEvent *event)
{
    event->accept();
}

void PdfProxyWidget::dropEvent(QGraphicsSceneDragDropEvent *event)
{
    // The dragged item's name is never inserted into an inner line edit or text box.
    event->setAccepted(hasText(event));
}

void PdfProxyWidget::hoverMoveEvent(QGraphicsSceneHoverEvent *event)
{
    // The base copies the inner widget's cursor; the item's own cursor is set again after it.
    QGraphicsProxyWidget::hoverMoveEvent(event);
    if (m_resizeLocked) {
        setCursor(Qt::OpenHandCursor);
        return;
    }
    const QPointF offset = event->scenePos() - pos();
    switch (cornerAt(int(offset.x()), int(offset.y()), size().width(), size().height())) {
    case TopLeft:
    case BottomRight:
        setCursor(Qt::SizeFDiagCursor);
        break;
    case TopRight:
    case BottomLeft:
        setCursor(Qt::SizeBDiagCursor);
        break;
    default:
        setCursor(Qt::OpenHandCursor);
        break;
    }
}

void PdfProxyWidget::mousePressEvent(QGraphicsSceneMouseEvent *event)
{
    if (m_resizeLocked) {
        // Titles, text blocks and table cells stay editable in place.
        if (!m_widgetLocked)
            QGraphicsProxyWidget::mousePressEvent(event);
        setSelected(true);
        m_dragState = m_reorderable ? WholeItem : Idle;
        event->accept();
        return;
    }
    const QRectF g = geometry();
    m_pressSize = g.size();
    m_pressOffset = event->scenePos() - g.topLeft();
    m_dragState = cornerAt(m_pressOffset.x(), m_pressOffset.y(), g.width(), g.height());
    setSelected(true);
    m_geometryAtPress = g;
    event->accept();
}

QRectF PdfProxyWidget::resizedGeometry(const QPointF &p) const
{
    QRectF g = geometry();
    const QRectF &b = m_bounds;
    const bool moveLeft = m_dragState == TopLeft || m_dragState == BottomLeft;
    const bool moveTop = m_dragState == TopLeft || m_dragState == TopRight;
    const bool moveRight = m_dragState == TopRight || m_dragState == BottomRight;
    const bool moveBottom = m_dragState == BottomLeft || m_dragState == BottomRight;
    // Left and top edges: the bounds first, then the minimum size; right and bottom: the other way round.
    if (moveLeft) {
        const qreal x = p.x() - m_pressOffset.x();
        g.setLeft(x < b.left() ? b.left() : x > g.right() - m_minimumWidth ? g.right() - m_minimumWidth : x);
    }
    if (moveTop) {
        const qreal y = p.y() - m_pressOffset.y();
        g.setTop(y < b.top() ? b.top() : y > g.bottom() - m_minimumHeight ? g.bottom() - m_minimumHeight : y);
    }
    if (moveRight) {
        const qreal r = p.x() - m_pressOffset.x() + m_pressSize.width();
        g.setRight(r < g.left() + m_minimumWidth ? g.left() + m_minimumWidth : r > b.right() ? b.right() : r);
    }
    if (moveBottom) {
        const qreal y = p.y() - m_pressOffset.y() + m_pressSize.height();
        g.setBottom(y < g.top() + m_minimumHeight ? g.top() + m_minimumHeight : y > b.bottom() ? b.bottom() : y);
    }
    return g;
}

QDrag *PdfProxyWidget::createItemDrag(QObject *source) const
{
    auto *drag = new QDrag(source);
    auto *mime = new QMimeData;
    mime->setText(m_itemName);
    drag->setMimeData(mime);
    if (widget()) {
        QPixmap picture(int(size().width()), int(size().height()));
        widget()->render(&picture, QPoint(), QRegion(), QWidget::DrawWindowBackground | QWidget::DrawChildren);
        drag->setPixmap(picture);
    }
    drag->setHotSpot(QPoint(10, 10));
    return drag;
}

void PdfProxyWidget::startItemDrag(QGraphicsSceneMouseEvent *event)
{
    QObject *source = event->widget() ? static_cast<QObject *>(event->widget()) : widget();
    createItemDrag(source)->exec(Qt::MoveAction);
    // The drag swallowed the release: the next press starts afresh.
    m_dragState = Idle;
}

void PdfProxyWidget::mouseMoveEvent(QGraphicsSceneMouseEvent *event)
{
    QGraphicsProxyWidget::mouseMoveEvent(event);
    switch (m_dragState) {
    case Idle:
        return;
    case WholeItem:
        if ((event->buttonDownScreenPos(Qt::LeftButton) - event->screenPos()).manhattanLength()
            >= QApplication::startDragDistance())
            startItemDrag(event);
        return;
    default:
        setGeometry(resizedGeometry(event->scenePos()));
        return;
    }
}

void PdfProxyWidget::mouseReleaseEvent(QGraphicsSceneMouseEvent *event)
{
    QGraphicsProxyWidget::mouseReleaseEvent(event);
    m_dragState = Idle;
    const QRectF current = geometry();
    if (current == m_geometryAtPress || m_resizeLocked)
        return;
    emit widgetGeometryChange(m_itemName, m_geometryAtPress, QRectF(m_geometryAtPress.topLeft(), current.size()));
}
