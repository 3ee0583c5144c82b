/*
 * Checks a tag that marks a value beside a plot axis by means of two plot items, a tracer and a
 * text label. The tag creates and removes the items, but the plot owns them and may delete them
 * first, so several tests concern lifetime. The others check that style settings reach the label,
 * that position follows the axis range, and the geometry of the drawn marker and text.
 */
#include "measurepanels/axistag.h"
#include "measurepanels/cpitemtext.h"

#include <qcustomplot.h>

#include <QtTest>

class TestAxisTag final : public QObject {
    Q_OBJECT
private slots:
    void hiddenUntilShown();
    void styledAndPlaced();
    void outsideValueNotClipped();
    void survivesClearedItems();
    void removesItsItems();
    void markerAndTextGeometry();
};

void TestAxisTag::hiddenUntilShown()
{
    QCustomPlot plot;
    AxisTag tag(plot.yAxis);
    QVERIFY(!tag.labelItem()->visible());
    QVERIFY(!tag.tracerItem()->visible());
    tag.setVisible(true);
    QVERIFY(tag.labelItem()->visible());
    tag.setVisible(false);
    QVERIFY(!tag.labelItem()->visible());
    QVERIFY(!tag.isVisible());
}

void TestAxisTag::styledAndPlaced()
{
    QCustomPlot plot;
    plot.resize(400, 300);
    AxisTag tag(plot.yAxis);
    tag.setPen(QPen(Qt::green));
    tag.setBrush(QBrush(Qt::yellow));
    tag.setText(QStringLiteral("36.5"));
    CPItemText *label = tag.labelItem();
    // The pen sets the text colour for both the normal and the selected state, so selecting the
    // label does not change its look.
    QCOMPARE(label->color(), QColor(Qt::green));
    QCOMPARE(label->selectedColor(), QColor(Qt::green));
    QCOMPARE(label->brush().color(), QColor(Qt::yellow));
    QCOMPARE(label->text(), QStringLiteral("36.5"));
    QCOMPARE(label->padding(), QMargins(15, 4, 2, 4));
    QCOMPARE(label->positionAlignment(), Qt::AlignLeft | Qt::AlignVCenter);
    plot.yAxis->setRange(0, 100);
    tag.updatePosition(50);
    // The replot lays out the axis rect for the new size; the pixel positions below are only
    // meaningful after it.
    plot.replot();
    QCOMPARE(tag.tracerItem()->position->coords(), QPointF(1, 50));
    const QPointF at = label->position->pixelPosition();
    // The label starts at the right border of the axis rect, thus outside the plotting area.
    QCOMPARE(at.x(), double(plot.axisRect()->left() + plot.axisRect()->width()));
    QCOMPARE(at.y(), plot.yAxis->coordToPixel(50));
}

void TestAxisTag::outsideValueNotClipped()
{
    QCustomPlot plot;
    plot.resize(400, 300);
    plot.yAxis->setRange(0, 100);
    AxisTag tag(plot.yAxis);
    tag.setVisible(true);
    tag.updatePosition(250);
    plot.replot();
    QVERIFY(!tag.labelItem()->clipToAxisRect());
    // Pixel y grows downwards, so 250 on a range of 0 to 100 lies above the top edge. The label
    // may only be seen there because clipping is off.
    QVERIFY(tag.labelItem()->position->pixelPosition().y() < plot.axisRect()->top());
}

void TestAxisTag::survivesClearedItems()
{
    QCustomPlot plot;
    auto tag = std::make_unique<AxisTag>(plot.yAxis);
    // Deletes the items behind the tag's back. Its accessors must then return null and each setter
    // must do nothing instead of using a deleted item.
    plot.clearItems();
    QVERIFY(!tag->labelItem());
    QVERIFY(!tag->tracerItem());
    tag->setPen(QPen(Qt::red));
    tag->setBrush(QBrush(Qt::red));
    tag->setText(QStringLiteral("x"));
    tag->setVisible(true);
    tag->updatePosition(3);
    plot.replot();
    // Destroying the tag must not try to remove the items a second time.
    tag.reset();
    QCOMPARE(plot.itemCount(), 0);
}

void TestAxisTag::removesItsItems()
{
    QCustomPlot plot;
    {
        AxisTag tag(plot.yAxis);
        QCOMPARE(plot.itemCount(), 2);
    }
    QCOMPARE(plot.itemCount(), 0);
    // A tag still alive when its plot goes is deleted with the axis, after the plot removed the items.
    auto *plot2 = new QCustomPlot;
    // The pointer is not kept, because the axis owns the tag and deletes it along with itself.
    new AxisTag(plot2->yAxis);
    delete plot2;
}

void TestAxisTag::markerAndTextGeometry()
{
    // Box at x 10 with padding 15, 4, 2, 4 around a text 40 x 16 at (25, 24).
    const ItemTextTagGeometry geometry = itemTextTagGeometry(QRect(10, 20, 57, 24), QRect(25, 24, 40, 16));
    // The triangle is 12 wide and 10 high, starts at the left edge of the box and is centred on
    // its middle, y 20 + 24 / 2 = 32, hence 27 to 37.
    QCOMPARE(geometry.marker, QPolygon(QVector<QPoint> { QPoint(10, 37), QPoint(16, 27), QPoint(22, 37) }));
    // The text area begins 2 past the marker's right corner, at 24, and runs to the box edge at 10
    // + 57 = 67, which gives the width of 43.
    QCOMPARE(geometry.textArea, QRect(24, 24, 43, 16));
}

QTEST_MAIN(TestAxisTag)
#include "tst_axistag.moc"
