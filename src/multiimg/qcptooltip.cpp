/*
 * Each mouse move runs updateTip, which hit-tests the graphs and keeps the text, the graph and the
 * symbol's pixel in members for draw to paint from. A replot of the plot can shift graphs under a
 * resting mouse, so draw repeats the test at the stored position first. Repaints that updateTip
 * itself asks for go through replotLayer, which switches that second test off for their duration.
 */
#include "multiimg/qcptooltip.h"

#include "multiimg/qcpunitgraph.h"

#include <cmath>

namespace {

bool visibleColour(const QColor &colour)
{
    return colour.alpha() != 0;
}

} // namespace

// QCustomPlot items start visible, so a first draw before any mouse move tests pixel (0, 0) and
// hides the box unless a symbol lies there.
QCPToolTip::QCPToolTip(QCustomPlot *parentPlot)
    : QCPAbstractItem(parentPlot)
    , position(createPosition(QStringLiteral("position")))
{
    position->setType(QCPItemPosition::ptAbsolute);
    // The type change keeps the pixel position of the plot coordinates, which is not a number before
    // the plot has a size.
    position->setCoords(0, 0);
    setSelectable(false);
    setLayer(QStringLiteral("overlay"));
    connect(parentPlot, &QCustomPlot::mouseMove, this, &QCPToolTip::handleTriggerEvent);
}

// QCustomPlot takes a negative distance as no hit.
double QCPToolTip::selectTest(const QPointF &, bool, QVariant *) const
{
    return -1;
}

void QCPToolTip::handleTriggerEvent(QMouseEvent *event)
{
    updateTip(event->pos(), true);
}

void QCPToolTip::updateTip(const QPoint &p, bool repaint)
{
    m_graph = nullptr;
    const double tolerance = mParentPlot->selectionTolerance();
    // Runs backwards, so where symbols overlap the graph added last wins.
    for (int g = mParentPlot->graphCount() - 1; g >= 0; --g) {
        QCPGraph *graph = mParentPlot->graph(g);
        if (!graph->realVisibility() || graph->scatterStyle().isNone())
            continue;
        const QCPScatterStyle &scatter = graph->scatterStyle();
        const double s = tolerance > scatter.size() ? tolerance : scatter.size();
        const double w = scatter.isPenDefined() ? scatter.pen().widthF() : graph->pen().widthF();
        QVariant details;
        // The distance may be to the line between two points, so passing this check is not enough;
        // the box test below confines the hit to the symbol. With tolerance 8, symbol size 6 and
        // pen width 1, s is 8 and the box reaches 4 + 1 = 5 pixels from the point each way.
        const double d = graph->selectTest(p, false, &details);
        const QCPDataSelection selection = details.value<QCPDataSelection>();
        if (!(d >= 0 && d < w + s) || selection.isEmpty())
            continue;
        const int i = selection.dataRange(0).begin();
        if (i < 0 || i >= graph->dataCount())
            continue;
        const double key = graph->dataMainKey(i);
        const double value = graph->dataMainValue(i);
        // Gaps are not drawn, so they show no box.
        if (!std::isfinite(value))
            continue;
        const QPointF c = graph->coordsToPixels(key, value);
        const QRectF box = QRectF(c.x() - s / 2, c.y() - s / 2, s, s).adjusted(-w, -w, w, w);
        if (!box.contains(p))
            continue;
        const auto *unitGraph = qobject_cast<const QCPUnitGraph *>(graph);
        m_text = QStringLiteral("%1 %2%3").arg(graph->name(), QString::number(value, 'f', 1),
                                               unitGraph ? unitGraph->unitSuffix() : QString());
        m_graph = graph;
        m_graphPixel = c;
        mParentPlot->setCursor(Qt::PointingHandCursor);
        position->setPixelPosition(p);
        setVisible(true);
        if (repaint)
            replotLayer();
        // The key is cut to an int: 3.9 is sent as 3. Draw gets here too, so the signal can also
        // come from a replot.
        emit posChanged(int(key));
        return;
    }
    // The cursor is reset only when a box was showing, so moves over empty plot leave a cursor set
    // elsewhere alone.
    if (visible()) {
        mParentPlot->setCursor(Qt::ArrowCursor);
        setVisible(false);
        if (repaint)
            replotLayer();
    }
}

// The draw this causes must not test again.
void QCPToolTip::replotLayer()
{
    m_updateOnDraw = false;
    layer()->replot();
    m_updateOnDraw = true;
}

void QCPToolTip::draw(QCPPainter *painter)
{
    if (m_updateOnDraw) {
        // No repaint from here, since the layer is being drawn already.
        updateTip(position->pixelPosition().toPoint(), false);
        if (!visible())
            return;
    }
    // Painted before the translate below, because m_graphPixel is in plot pixels.
    drawGraphScatter(painter, m_graph, m_graphPixel);

    const QPointF origin = position->pixelPosition() + QPointF(m_offsetX, m_offsetY);
    painter->translate(origin);
    // Measured with the font as the painter resolves it against the plot, so box and text agree.
    painter->setFont(m_font);
    QRect textRect = painter->fontMetrics().boundingRect(0, 0, 0, 0, m_textFlags | Qt::TextDontClip, m_text);
    textRect.moveTopLeft(QPoint(m_margins.left(), m_margins.top()));
    QRect box = textRect.adjusted(-m_margins.left(), -m_margins.top(), m_margins.right(), m_margins.bottom());
    box.moveTopLeft(QPoint(0, 0));
    const QRect viewport = mParentPlot->viewport();
    // Flips the box to the other side of the mouse. With the mouse at x = 100 and a box 80 wide,
    // the left edge moves from 110 to 110 - 20 - 80 = 10, so the right edge ends 10 pixels before
    // the mouse.
    if (origin.x() + box.width() >= viewport.right())
        painter->translate(-2 * m_offsetX - box.width(), 0);
    if (origin.y() + 2 * box.height() >= viewport.bottom())
        painter->translate(0, -2 * m_offsetY - box.height());

    const bool brushVisible = m_brush.style() != Qt::NoBrush && visibleColour(m_brush.color());
    const bool penVisible = m_pen.style() != Qt::NoPen && visibleColour(m_pen.color());
    const int grow = int(m_pen.widthF());
    QRect frame = box.adjusted(-grow, -grow, grow, grow);
    if (brushVisible || penVisible) {
        painter->setPen(m_pen);
        painter->setBrush(m_brush);
        painter->drawRoundedRect(frame, m_radiusX, m_radiusY, Qt::AbsoluteSize);
    }
    painter->setPen(m_textColor);
    painter->setBrush(Qt::NoBrush);
    painter->drawText(frame.adjusted(4, 4, -4, -4), Qt::AlignCenter, m_text);
}

void QCPToolTip::drawGraphScatter(QCPPainter *painter, QCPGraph *graph, const QPointF &pixel)
{
    if (!graph)
        return;
    QCPScatterStyle style = graph->scatterStyle();
    if (style.isNone())
        return;
    // The symbol takes the look the plot gives it when selected.
    if (QCPSelectionDecorator *decorator = graph->selectionDecorator())
        style = decorator->getFinalScatterStyle(style);
    style.applyTo(painter, graph->pen());
    style.setSize(style.size() * 1.2);
    style.drawShape(painter, pixel);
}
