#pragma once

class QPainter;
class QRectF;

// The white paper of a report page under its scene; the painter's state is left as it was.
void drawPdfPageBackground(QPainter *painter, const QRectF &pageRect);
