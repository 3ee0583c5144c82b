/*
 * Gives the x and y axes of a plot the same colours, pens and tick font. It only sets properties
 * and does not replot.
 */
#include "reportplotlook.h"

#include <qcustomplot.h>

namespace {

const QColor kAxisColor(103, 103, 103);
const QColor kTickColor(152, 152, 152);

} // namespace

void applyReportPlotLook(QCustomPlot *plot)
{
    plot->setBackground(QBrush(Qt::white));
    QFont font = plot->xAxis->tickLabelFont();
    font.setPixelSize(14);
    for (QCPAxis *axis : { plot->xAxis, plot->yAxis }) {
        axis->setBasePen(QPen(kAxisColor, 1, Qt::SolidLine));
        axis->setTickPen(QPen(kTickColor, 1));
        axis->setTickLabelColor(kAxisColor);
        axis->setSubTicks(false);
        axis->grid()->setPen(QPen(kTickColor, 1, Qt::DotLine));
        axis->setTickLabelFont(font);
    }
    plot->yAxis->setLabelColor(kAxisColor);
    // The y axis label shares the 14 px tick font; the x axis label is left alone.
    plot->yAxis->setLabelFont(font);
}
