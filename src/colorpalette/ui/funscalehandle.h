#pragma once

// The markers beside the colour bar of FunScale: the two draggable seek handles and the two markers of
// the image's overall extremes, with the pure rules of grabbing and dragging the handles.
// GUI thread only.

#include <QLabel>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QWidget>

enum class SeekHandle { None = 0, Lower = 1, Upper = 2 };

// The handle a press grabs. The margin widens each handle sideways and away from the bar, never towards
// it: the upper handle's zone runs from margin above it to its bottom edge, the lower handle's from its
// top edge to margin below it (all bounds exclusive). Hidden handles count like shown ones.
SeekHandle grabbedHandle(QPoint press, const QRect &upperHandle, const QRect &lowerHandle, int grabMargin);
// Top edge of the dragged upper handle: its bottom edge stays on or above the lower handle's top edge
// and on or below the bar's top edge (the bar wins when both cannot hold).
int clampedUpperHandleY(int wantedY, int upperHeight, int lowerHandleY, int barTop);
// Top edge of the dragged lower handle: on or above the bar's bottom edge and on or below the upper
// handle's bottom edge (the upper handle wins when both cannot hold).
int clampedLowerHandleY(int wantedY, int upperHandleBottom, int barBottom);
// A marker's text after a unit change: the converted value as a whole number (truncated) above 1000,
// with one decimal otherwise, "--" for no value (isNoTemperature) or when it is not finite.
QString markerUnitText(double celsius, int unit);

// A seek handle: an orange tag whose right end points at the bar, carrying its temperature.
class DownUpHandLabel final : public QLabel {
    Q_OBJECT
public:
    // Upper: tip at the bottom right; lower: tip at the top right.
    DownUpHandLabel(SeekHandle side, QWidget *parent = nullptr);

    QString valueText() const { return m_text; }
    void setValueText(const QString &text);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_text;
    SeekHandle m_side = SeekHandle::Upper;
};

// A marker of the image's overall maximum (line along its bottom edge, text above it) or minimum (line
// along its top edge, text below it). The line crosses the bar over the span it is given; the text
// stands right of it, and the marker grows past the span where its text needs the room.
class ShieldMaxMinHand final : public QWidget {
    Q_OBJECT
public:
    enum class Kind { Maximum, Minimum };

    explicit ShieldMaxMinHand(Kind kind, QWidget *parent = nullptr);

    QString valueText() const { return m_text; }
    void setValueText(const QString &text);
    void setTextIndent(int indent);
    // The width the line spans, from the marker's left edge.
    void setSpan(int width);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void fitText();

    QString m_text;
    Kind m_kind = Kind::Maximum;
    int m_textIndent = 0;
    int m_span = 0;
};
