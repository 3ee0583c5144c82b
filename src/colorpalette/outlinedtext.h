#pragma once

// Label text drawn as its glyph outlines stroked 2 pixels wide in an outline colour, then filled
// white. Each glyph's outline and stroke are built once per thread, font and glyph and placed where
// the text's layout puts the glyph, so a text costs its layout and two fills.

class QColor;
class QFont;
class QPainter;
class QPointF;
class QString;

void drawOutlinedText(QPainter &painter, const QFont &font, const QPointF &baselineStart, const QString &text,
                      const QColor &outline);
