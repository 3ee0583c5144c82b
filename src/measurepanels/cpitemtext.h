#pragma once

#include <QPolygon>
#include <QRect>

#include <qcustomplot.h>

// Where CPItemText draws inside its box (item coordinates): an upward triangle 12 wide and 10 high at the
// box's left edge, vertically centred on the text, and the text starting 14 pixels right of that edge.
struct ItemTextTagGeometry {
    QPolygon marker;
    QRect textArea;
};
ItemTextTagGeometry itemTextTagGeometry(const QRect &box, const QRect &text);

// A QCustomPlot text item drawn as a value tag: a triangle marker in the item's pen and brush followed by
// the text, in place of the text item's box. GUI thread only.
class CPItemText final : public QCPItemText {
    Q_OBJECT
public:
    explicit CPItemText(QCustomPlot *parentPlot);

protected:
    void draw(QCPPainter *painter) override;
};
