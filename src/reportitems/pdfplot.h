#pragma once

#include <qcustomplot.h>

// A report plot drawn straight onto its widget when painted, the way it is printed: it keeps no
// paint buffer of its own size between paints. Call refresh, not replot, after changing its data.
// GUI thread.
class PdfPlot final : public QCustomPlot {
    Q_OBJECT
public:
    explicit PdfPlot(QWidget *parent = nullptr);

    // Lays the plot out again (axis ticks included) and schedules a paint.
    void refresh();

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
};
