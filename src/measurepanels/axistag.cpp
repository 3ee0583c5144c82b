/*
 * Pins a text label to a value on a plot axis by way of an invisible tracer. updatePosition moves
 * only the tracer, and the label follows because its position is anchored to it. Styling and
 * visibility calls act on the label alone.
 */
#include "measurepanels/axistag.h"

#include "measurepanels/cpitemtext.h"

AxisTag::AxisTag(QCPAxis *parentAxis)
    : QObject(parentAxis)
    , axis(parentAxis)
{
    QCustomPlot *plot = axis->parentPlot();
    tracer = new QCPItemTracer(plot);
    tracer->setVisible(false);
    // X is a fraction of the axis rectangle, so 1 stays at its right edge when the plot is
    // resized; Y follows the axis values.
    tracer->position->setTypeX(QCPItemPosition::ptAxisRectRatio);
    tracer->position->setTypeY(QCPItemPosition::ptPlotCoords);
    tracer->position->setAxisRect(axis->axisRect());
    tracer->position->setAxes(nullptr, axis);
    tracer->position->setCoords(1, 0);

    label = new CPItemText(plot);
    label->setClipToAxisRect(false);
    label->setPadding(QMargins(15, 4, 2, 4));
    label->setBrush(QBrush(Qt::red));
    label->setPen(QPen(Qt::blue));
    label->setPositionAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    label->position->setParentAnchor(tracer->position);
    label->setVisible(false);
}

AxisTag::~AxisTag()
{
    // The guarded pointers become null if the plot deleted its items first, which prevents a
    // second removal.
    if (label)
        label->parentPlot()->removeItem(label);
    if (tracer)
        tracer->parentPlot()->removeItem(tracer);
}

QCPItemTracer *AxisTag::tracerItem() const
{
    return tracer;
}

CPItemText *AxisTag::labelItem() const
{
    return label;
}

void AxisTag::setPen(const QPen &pen)
{
    if (!label)
        return;
    label->setPen(pen);
    label->setColor(pen.color());
    // Keeps the text colour the same when the label is selected.
    label->setSelectedColor(pen.color());
}

void AxisTag::setBrush(const QBrush &brush)
{
    if (label)
        label->setBrush(brush);
}

void AxisTag::setText(const QString &text)
{
    if (label)
        label->setText(text);
}

void AxisTag::setVisible(bool show)
{
    visible = show;
    if (label)
        label->setVisible(show);
}

void AxisTag::updatePosition(double value)
{
    if (tracer)
        tracer->position->setCoords(1, value);
}
