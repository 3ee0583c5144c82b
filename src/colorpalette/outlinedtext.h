#pragma once

// Label text drawn as its glyph path stroked 2 pixels wide in an outline colour, then filled white.
// On an antialiased raster painter the stroke and the fill are rasterised once per text, font, outline
// colour, painter scale and rotation and the baseline's place within a device pixel (a per-thread
// cache), then blended as two images at a fraction of the cost. The blend is the raster engine's own;
// a stroke cached at another place may take another antialiasing step on a rare pixel (a few levels).

class QColor;
class QFont;
class QPainter;
class QPointF;
class QString;

void drawOutlinedText(QPainter &painter, const QFont &font, const QPointF &baselineStart, const QString &text,
                      const QColor &outline);
