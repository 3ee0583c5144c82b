#include "colorpalette/outlinedtext.h"

#include <QGlyphRun>
#include <QHash>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPainterPathStroker>
#include <QRawFont>
#include <QTextLayout>

namespace {

constexpr int kMaxCachedGlyphs = 4096;
constexpr int kOutlineWidth = 2;

// A glyph of the font a text was laid out in (the requested font, then the font the glyph came
// from, which may be a fallback). By value: the cache outlives font engines, so it holds none.
struct GlyphKey {
    QString requestedFont;
    QString family;
    QString style;
    quint32 glyph;

    bool operator==(const GlyphKey &o) const
    {
        return glyph == o.glyph && family == o.family && style == o.style && requestedFont == o.requestedFont;
    }
};

uint qHash(const GlyphKey &key, uint seed = 0)
{
    return ::qHash(key.requestedFont, seed) ^ ::qHash(key.family) ^ ::qHash(key.style) ^ ::qHash(key.glyph);
}

// A glyph's outline at the origin and the outline of its 2-pixel stroke.
struct GlyphOutline {
    QPainterPath fill;
    QPainterPath stroke;
};

// The outline of key's glyph, taken from font (the font key names) when not cached yet.
const GlyphOutline &glyphOutline(const GlyphKey &key, const QRawFont &font)
{
    thread_local QHash<GlyphKey, GlyphOutline> cache;
    auto found = cache.find(key);
    if (found == cache.end()) {
        if (cache.size() >= kMaxCachedGlyphs)
            cache.clear();
        GlyphOutline outline;
        outline.fill = font.pathForGlyph(key.glyph);
        outline.stroke = QPainterPathStroker(QPen(Qt::black, kOutlineWidth)).createStroke(outline.fill);
        found = cache.insert(key, outline);
    }
    return found.value();
}

// The text as one addText would build it, and its stroke, from the cached glyphs.
void textOutline(const QFont &font, const QPointF &baselineStart, const QString &text, QPainterPath &fill,
                 QPainterPath &stroke)
{
    QTextLayout layout(text, font);
    layout.setCacheEnabled(true);
    layout.beginLayout();
    const QTextLine line = layout.createLine();
    layout.endLayout();
    // Glyph positions are relative to the line's top.
    const QPointF origin = baselineStart - QPointF(0, line.ascent());
    const QString requestedFont = font.key();
    const QList<QGlyphRun> runs = layout.glyphRuns();
    for (const QGlyphRun &run : runs) {
        const QRawFont rawFont = run.rawFont();
        GlyphKey key { requestedFont, rawFont.familyName(), rawFont.styleName(), 0 };
        const QVector<quint32> glyphs = run.glyphIndexes();
        const QVector<QPointF> positions = run.positions();
        for (int i = 0; i < glyphs.size(); ++i) {
            key.glyph = glyphs.at(i);
            const GlyphOutline &glyph = glyphOutline(key, rawFont);
            const QPointF at = positions.at(i) + origin;
            fill.addPath(glyph.fill.translated(at));
            stroke.addPath(glyph.stroke.translated(at));
        }
    }
    stroke.setFillRule(Qt::WindingFill);
}

} // namespace

void drawOutlinedText(QPainter &painter, const QFont &font, const QPointF &baselineStart, const QString &text,
                      const QColor &outline)
{
    const QPaintEngine *engine = painter.paintEngine();
    // Decorations are lines addText adds; vector output keeps a stroked path.
    if (font.underline() || font.overline() || font.strikeOut() || !engine || engine->type() != QPaintEngine::Raster) {
        QPainterPath path;
        path.addText(baselineStart, font, text);
        painter.strokePath(path, QPen(outline, kOutlineWidth));
        painter.fillPath(path, Qt::white);
        return;
    }
    QPainterPath fill;
    QPainterPath stroke;
    textOutline(font, baselineStart, text, fill, stroke);
    // The raster engine strokes by filling the same stroke outline.
    painter.fillPath(stroke, outline);
    painter.fillPath(fill, Qt::white);
}
