#pragma once

#include <QBrush>
#include <QObject>
#include <QPen>
#include <QPointer>

class CPItemText;
class QCPAxis;
class QCPItemTracer;

// A value tag at the right end of a plot's axis rectangle, at the height of a value on the axis: a
// triangle marker and a text. Its two items belong to the plot; once the plot has removed them, the tag's
// operations do nothing. Hidden until setVisible(true). GUI thread only.
class AxisTag final : public QObject {
    Q_OBJECT
public:
    explicit AxisTag(QCPAxis *parentAxis);
    ~AxisTag() override;

    void setPen(const QPen &pen);
    void setBrush(const QBrush &brush);
    void setText(const QString &text);
    void setVisible(bool visible);
    bool isVisible() const { return visible; }
    // Value in axis coordinates; a value outside the range places the tag beyond the axis rectangle.
    void updatePosition(double value);

    // Null once the plot has removed the item.
    QCPItemTracer *tracerItem() const;
    CPItemText *labelItem() const;

private:
    QCPAxis *axis = nullptr;
    QPointer<QCPItemTracer> tracer;
    QPointer<CPItemText> label;
    bool visible = true;
};
