#pragma once

class QCustomPlot;

// The report's plot look: white background, grey axes and ticks, dotted grid, 14 px tick labels.
void applyReportPlotLook(QCustomPlot *plot);
