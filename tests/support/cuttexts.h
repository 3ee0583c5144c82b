#pragma once

// Finding the texts a user sees cut: each widget is painted onto a device of our own whose paint
// engine keeps every text it is given, with the clip it was drawn in, in device pixels. A text that
// holds an ellipsis was elided; a text that runs past its clip, or past the part of its widget that
// the widget's parents leave visible, was cut. Header-only.

#include <QAbstractScrollArea>
#include <QApplication>
#include <QLineEdit>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QPlainTextEdit>
#include <QScreen>
#include <QScrollBar>
#include <QTextEdit>
#include <QTextItem>
#include <QWidget>

#include <functional>
#include <memory>

namespace CutTexts {

// One drawn text: its pixels, the widget's part being painted and the painter's own clip (null when
// it set none), in the device's coordinates.
struct DrawnText {
    QString text;
    QRectF box;
    QRectF paintedPart;
    QRectF painterClip;
};

// Keeps the texts; draws nothing else.
class RecordingEngine final : public QPaintEngine {
public:
    RecordingEngine()
        : QPaintEngine(QPaintEngine::AllFeatures)
    { }

    QList<DrawnText> texts;
    QRectF deviceRect;

    bool begin(QPaintDevice *) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState &) override { }
    Type type() const override { return QPaintEngine::User; }
    void drawPixmap(const QRectF &, const QPixmap &, const QRectF &) override { }
    void drawImage(const QRectF &, const QImage &, const QRectF &, Qt::ImageConversionFlags) override { }
    void drawTiledPixmap(const QRectF &, const QPixmap &, const QPointF &) override { }
    void drawPolygon(const QPointF *, int, PolygonDrawMode) override { }
    void drawPolygon(const QPoint *, int, PolygonDrawMode) override { }
    void drawPath(const QPainterPath &) override { }
    void drawRects(const QRectF *, int) override { }
    void drawRects(const QRect *, int) override { }
    void drawLines(const QLineF *, int) override { }
    void drawLines(const QLine *, int) override { }
    void drawEllipse(const QRectF &) override { }
    void drawPoints(const QPointF *, int) override { }

    void drawTextItem(const QPointF &origin, const QTextItem &item) override
    {
        const QString text = item.text().trimmed();
        if (text.isEmpty())
            return;
        const QTransform toDevice = painter()->deviceTransform();
        const QRectF box = toDevice.mapRect(
            QRectF(origin.x(), origin.y() - item.ascent(), item.width(), item.ascent() + item.descent()));
        QRectF painted = deviceRect;
        if (!systemClip().isEmpty())
            painted &= QRectF(systemClip().boundingRect());
        const QRectF clip = painter()->hasClipping() ? toDevice.mapRect(painter()->clipBoundingRect()) : QRectF();
        texts.append({ text, box, painted, clip });
    }
};

// A paint device of a widget's size at the screen's resolution, or at dpi when given.
class RecordingDevice final : public QPaintDevice {
public:
    explicit RecordingDevice(const QSize &size, int dpi = 0)
        : m_size(size)
        , m_dpi(dpi)
    {
        m_engine.deviceRect = QRectF(QPointF(0, 0), size);
    }
    ~RecordingDevice() override = default;

    QPaintEngine *paintEngine() const override { return &m_engine; }
    QList<DrawnText> texts() const { return m_engine.texts; }

protected:
    int metric(PaintDeviceMetric metric) const override
    {
        const QScreen *screen = QGuiApplication::primaryScreen();
        const int dpiX = m_dpi > 0 ? m_dpi : int(screen->logicalDotsPerInchX());
        const int dpiY = m_dpi > 0 ? m_dpi : int(screen->logicalDotsPerInchY());
        switch (metric) {
        case PdmWidth:
            return m_size.width();
        case PdmHeight:
            return m_size.height();
        case PdmWidthMM:
            return m_size.width() * 254 / (dpiX * 10);
        case PdmHeightMM:
            return m_size.height() * 254 / (dpiY * 10);
        case PdmNumColors:
            return 0x7fffffff;
        case PdmDepth:
            return 32;
        case PdmDpiX:
        case PdmPhysicalDpiX:
            return dpiX;
        case PdmDpiY:
        case PdmPhysicalDpiY:
            return dpiY;
        case PdmDevicePixelRatio:
            return 1;
        case PdmDevicePixelRatioScaled:
            return int(QPaintDevice::devicePixelRatioFScale());
        }
        return 0;
    }

private:
    QSize m_size;
    int m_dpi = 0;
    mutable RecordingEngine m_engine;
};

// A pixel of a glyph's side bearing may lie outside its box unseen.
constexpr double kSlack = 1.0;

inline bool runsPast(const QRectF &box, const QRectF &clip)
{
    return box.left() < clip.left() - kSlack || box.right() > clip.right() + kSlack;
}

inline QString describe(const QWidget *widget)
{
    QStringList path;
    for (const QWidget *w = widget; w; w = w->isWindow() ? nullptr : w->parentWidget()) {
        const QString name = w->objectName();
        path.prepend(name.isEmpty() ? QLatin1String(w->metaObject()->className()) : name);
        if (path.size() == 3)
            break;
    }
    return path.join(QLatin1Char('/'));
}

// Where the user types, the text is the user's own and scrolls: not walked. A line edit's text the
// program filled in (a default, a stored value) is read as any label.
inline bool isTypedText(const QWidget *widget)
{
    for (const QWidget *w = widget; w; w = w->parentWidget()) {
        if (qobject_cast<const QTextEdit *>(w) || qobject_cast<const QPlainTextEdit *>(w))
            return true;
        if (auto *edit = qobject_cast<const QLineEdit *>(w))
            return !edit->text().isEmpty() && edit->isModified();
        if (w->isWindow())
            break;
    }
    return false;
}

inline bool scrollsSideways(const QWidget *viewport)
{
    auto *area
        = viewport->parentWidget() ? qobject_cast<const QAbstractScrollArea *>(viewport->parentWidget()) : nullptr;
    return area && area->viewport() == viewport && area->horizontalScrollBar()->maximum() > 0
        && area->horizontalScrollBarPolicy() != Qt::ScrollBarAlwaysOff;
}

// The part of widget that its parents up to its window leave visible, in its own coordinates; a
// parent that scrolls sideways shows the rest on demand and cuts nothing.
inline QRectF visiblePart(const QWidget *widget)
{
    QRect visible = widget->rect();
    for (const QWidget *w = widget; !w->isWindow() && w->parentWidget(); w = w->parentWidget()) {
        const QWidget *parent = w->parentWidget();
        if (scrollsSideways(w))
            break;
        const QRect parentRect(widget->mapFrom(parent, QPoint(0, 0)), parent->size());
        visible &= parentRect;
    }
    return visible;
}

// A parent squeezed to nothing (a closed splitter panel) hides the widget however it is sized.
inline bool squeezedAway(const QWidget *widget)
{
    for (const QWidget *w = widget; w && !w->isWindow(); w = w->parentWidget()) {
        if (w->size().isEmpty())
            return true;
    }
    return false;
}

// The texts that widget draws itself (its children not included), as it would paint now.
inline QList<DrawnText> drawnTexts(QWidget *widget)
{
    RecordingDevice device(widget->size());
    widget->render(&device, QPoint(), QRegion(), QWidget::RenderFlags());
    return device.texts();
}

// An elided text whose widget's tooltip holds it whole (the start and the end it shows) is read on a
// hover.
inline bool wholeInToolTip(const QWidget *widget, const QString &elided)
{
    const QString tip = widget->toolTip();
    const int mark = elided.indexOf(QChar(0x2026));
    return !tip.isEmpty() && tip.startsWith(elided.left(mark)) && tip.endsWith(elided.mid(mark + 1));
}

// "where: text (why)" for every text drawn by root and its visible children that is elided or cut.
// Windows of their own under root are left to their own walk.
inline QStringList cutTexts(QWidget *root)
{
    QList<QWidget *> widgets = root->findChildren<QWidget *>();
    widgets.prepend(root);
    QStringList found;
    for (QWidget *widget : qAsConst(widgets)) {
        if ((widget != root && widget->isWindow()) || !widget->isVisible() || squeezedAway(widget)
            || isTypedText(widget))
            continue;
        const QRectF visible = visiblePart(widget);
        if (visible.isEmpty())
            continue;
        const bool scrolls = scrollsSideways(widget);
        for (const DrawnText &drawn : drawnTexts(widget)) {
            // In a view that scrolls sideways only the painter's own clip (a cell) cuts.
            QRectF clip = scrolls ? QRectF(-1e6, -1e6, 2e6, 2e6) : drawn.paintedPart & visible;
            if (!drawn.painterClip.isNull())
                clip &= drawn.painterClip;
            // Texts scrolled out of sight, or cut above or below by a view that scrolls, are not read.
            const double middle = drawn.box.center().y();
            if (clip.isEmpty() || middle < clip.top() || middle > clip.bottom() || drawn.box.right() < clip.left()
                || drawn.box.left() > clip.right())
                continue;
            QString why;
            if (drawn.text.contains(QChar(0x2026)) && !wholeInToolTip(widget, drawn.text))
                why = QStringLiteral("elided");
            else if (runsPast(drawn.box, clip))
                why = QStringLiteral("%1 px wide in %2 px").arg(qRound(drawn.box.width())).arg(qRound(clip.width()));
            if (!why.isEmpty())
                found.append(describe(widget) + QLatin1String(": \"") + drawn.text + QLatin1String("\" (") + why
                             + QLatin1Char(')'));
        }
    }
    found.removeDuplicates();
    return found;
}

} // namespace CutTexts
