#include "pdfplot.h"

PdfPlot::PdfPlot(QWidget *parent)
    : QCustomPlot(parent)
{
    // The plot queues a replot of its own, which draws into paint buffers; none is kept.
    connect(this, &QCustomPlot::afterReplot, this, [this] { mPaintBuffers.clear(); });
}

void PdfPlot::refresh()
{
    updateLayout();
    update();
}

void PdfPlot::paintEvent(QPaintEvent *)
{
    QCPPainter painter(this);
    if (painter.isActive())
        toPainter(&painter, width(), height());
}

void PdfPlot::resizeEvent(QResizeEvent *)
{
    setViewport(rect());
    refresh();
}
