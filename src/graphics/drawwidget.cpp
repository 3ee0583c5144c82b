/*
 * Turns mouse input over an image into a live preview and, at the end, a signal carrying the
 * shape's points. A press inside the image rectangle stores the start, moves update a clamped
 * current point, and paintEvent draws between the two until the release emits them. Free strokes
 * also collect each move and build their preview up in a pixmap, segment by segment. The image
 * rectangle must be set before a press can start anything, and the doodle colour before the draw
 * type, because setDrawType copies it into the pen.
 */
#include "graphics/drawwidget.h"

#include "base/temptooltypes.h"
#include "graphics/graphicsresources.h"

#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

#include <utility>

namespace {

constexpr int kNoDrawType = -1;

bool isFreeStroke(int drawType)
{
    return drawType == ToolOutline || drawType == ToolDoodle;
}

QCursor outlineCursor()
{
    ensureGraphicsResources();
    const QPixmap image(QStringLiteral(":/analysis/ic_znmb_cursor.png"));
    return QCursor(image, image.width() / 2, image.height() / 2);
}

QPixmap transparentCanvas(const QSize &size)
{
    QPixmap canvas(size);
    canvas.fill(Qt::transparent);
    return canvas;
}

} // namespace

DrawWidget::DrawWidget(QWidget *parent)
    : QWidget(parent)
    , m_pen(Qt::black, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin)
    , m_canvas(transparentCanvas(size()))
    , m_outlineCursor(outlineCursor())
{ }

void DrawWidget::setDrawType(int type)
{
    m_drawType = type;
    m_startPoint = m_imageRect.topLeft();
    m_points.clear();
    m_moved = false;
    m_currentPoint.reset();
    if (type == ToolDoodle) {
        m_pen.setStyle(Qt::SolidLine);
        m_pen.setColor(m_doodleColor);
        setCursor(Qt::ArrowCursor);
    } else if (type == ToolOutline) {
        m_pen.setStyle(Qt::DotLine);
        m_pen.setColor(Qt::white);
        setCursor(m_outlineCursor);
    } else {
        m_pen.setStyle(Qt::SolidLine);
        m_pen.setColor(Qt::black);
        setCursor(Qt::ArrowCursor);
    }
}

void DrawWidget::setImageRect(const QPoint &topLeft, const QPoint &bottomRight)
{
    m_imageRect = QRectF(QPointF(topLeft), QPointF(bottomRight)).normalized();
    // paintEvent stretches the canvas over the whole widget, so it needs the widget's current size
    // or the stroke would be drawn scaled.
    m_canvas = transparentCanvas(size());
}

void DrawWidget::setPenWidth(double zoomX, double)
{
    m_pen.setWidthF(2 * zoomX);
}

void DrawWidget::setPenColor(const QColor &color)
{
    m_doodleColor = color;
}

void DrawWidget::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    const QPointF pos = event->pos();
    if (!m_imageRect.contains(pos) || m_drawType == kNoDrawType) {
        m_pressed = false;
        return;
    }
    // A point needs no drag: it is sent on the press, and the exchange leaves m_points empty so
    // that the release sends nothing more.
    if (m_drawType == ToolPoint) {
        m_points.append(pos);
        emit sendToolPos(ToolPoint, std::exchange(m_points, QPolygonF()), Qt::white);
        QWidget::mousePressEvent(event);
        return;
    }
    m_startPoint = pos;
    m_points.append(pos);
    m_pressed = true;
    QWidget::mousePressEvent(event);
}

void DrawWidget::mouseReleaseEvent(QMouseEvent *event)
{
    if (m_drawType == kNoDrawType)
        return;
    // A press without movement, or a stroke whose points a wheel turn dropped, ends without a tool.
    if (!m_points.isEmpty() && m_currentPoint) {
        // A line or rectangle ends up as two points, press and current. A free stroke already
        // holds its last move, so pressing at A and moving to B and C gives A, B, C, C.
        m_points.append(*m_currentPoint);
        // The slot gets its own copy: the view may start a new draw type from inside it.
        const QColor colour = isFreeStroke(m_drawType) ? m_doodleColor : QColor(Qt::white);
        emit sendToolPos(m_drawType, std::exchange(m_points, QPolygonF()), colour);
    }
    if (isFreeStroke(m_drawType))
        m_canvas.fill(Qt::transparent);
    // Every release ends the stroke, so that no corner of it outlives it.
    m_pressed = false;
    m_moved = false;
    m_points.clear();
    m_currentPoint.reset();
    update();
    QWidget::mouseReleaseEvent(event);
}

void DrawWidget::mouseMoveEvent(QMouseEvent *event)
{
    if (m_pressed) {
        const QPointF pos = clampedToImage(event->pos());
        m_currentPoint = pos;
        if (isFreeStroke(m_drawType))
            m_points.append(pos);
        m_moved = true;
        update();
    }
    QWidget::mouseMoveEvent(event);
}

void DrawWidget::wheelEvent(QWheelEvent *event)
{
    m_points.clear();
    m_moved = false;
    update();
    // angleDelta counts eighths of a degree: 120 gives 15 and true, -120 gives false, and -3 gives
    // -0.375, which rounds to 0 and so true.
    const double degrees = event->angleDelta().y() / 8.0;
    emit scrollStep(qRound(degrees) >= 0, event->position().toPoint());
    event->accept();
}

void DrawWidget::paintEvent(QPaintEvent *)
{
    // The cases below and extendCanvasStroke dereference m_currentPoint without a test of their
    // own and rely on this one.
    if (m_drawType < 0 || !m_moved || !m_currentPoint)
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(m_pen);
    switch (m_drawType) {
    case ToolLine:
        painter.drawLine(m_startPoint, *m_currentPoint);
        break;
    case ToolRect:
    case ToolShield:
        painter.drawRect(QRectF(m_startPoint, *m_currentPoint).normalized());
        break;
    case ToolCircle:
        painter.drawEllipse(QRectF(m_startPoint, *m_currentPoint).normalized());
        break;
    case ToolOutline:
    case ToolDoodle:
        extendCanvasStroke();
        painter.drawPixmap(rect(), m_canvas);
        break;
    default:
        break;
    }
}

QPointF DrawWidget::clampedToImage(const QPoint &pos) const
{
    // QRect::right() is left + width - 1, so the far edge is computed instead: left 10 and width
    // 100 allow x from 10 to 110.
    const QRect whole = m_imageRect.toRect();
    return QPointF(qBound(whole.left(), pos.x(), whole.left() + whole.width()),
                   qBound(whole.top(), pos.y(), whole.top() + whole.height()));
}

void DrawWidget::extendCanvasStroke()
{
    // A widget of empty size gives a null pixmap, on which no painter can be opened.
    if (m_canvas.isNull())
        return;
    QPainter canvasPainter(&m_canvas);
    canvasPainter.setRenderHint(QPainter::Antialiasing);
    canvasPainter.setPen(m_pen);
    canvasPainter.drawLine(m_startPoint, *m_currentPoint);
    // The next segment starts where this one ends. Moves that fall between two repaints become one
    // straight segment here, while m_points keeps each of them.
    m_startPoint = *m_currentPoint;
}
