/*
 * Tests the tooltip item of a plot by feeding it pointer positions, either straight through
 * updateTip() or as mouse events, and checking its text, its visibility, its signal and the pixels
 * it paints. Each test builds its own shown plot, adds the tooltip and then the graphs, and
 * replots before it converts data points to pixels. That order matters, because the pixel
 * positions depend on the layout made by the replot and the first draw hides a new tooltip.
 */
#include "multiimg/qcptooltip.h"
#include "multiimg/qcpunitgraph.h"

#include <QSignalSpy>
#include <QtTest>

#include <memory>

namespace {

// The search in boxIn() is for exactly this colour, so it has to equal the fill that the tooltip
// paints with.
const QColor kBoxColour(47, 47, 47);

// A fixed-size plot with white background, x 0 .. 4 and y 0 .. 50; no axis texts, whose antialiased
// pixels could take the box colour.
std::unique_ptr<QCustomPlot> makePlot()
{
    auto plot = std::make_unique<QCustomPlot>();
    plot->resize(400, 300);
    plot->xAxis->setTickLabels(false);
    plot->yAxis->setTickLabels(false);
    plot->xAxis->setRange(0, 4);
    plot->yAxis->setRange(0, 50);
    plot->show();
    if (!QTest::qWaitForWindowExposed(plot.get()))
        return nullptr;
    return plot;
}

QCPUnitGraph *addGraph(QCustomPlot &plot, const QString &name, const QVector<double> &keys,
                       const QVector<double> &values, QCPScatterStyle::ScatterShape shape = QCPScatterStyle::ssDisc)
{
    // Not leaked: a QCustomPlot graph registers itself with the plot of its axes, which then owns
    // it.
    auto *graph = new QCPUnitGraph(plot.xAxis, plot.yAxis);
    graph->setName(name);
    graph->setData(keys, values);
    graph->setScatterStyle(QCPScatterStyle(shape, 5));
    graph->setUnitSuffix(QStringLiteral("℃"));
    return graph;
}

QPoint pixelOf(const QCPGraph &graph, double key, double value)
{
    // Valid only after a replot, since the axis rectangle gets its size then. Rounding to whole
    // pixels moves the point by half a pixel at most in each direction.
    return graph.coordsToPixels(key, value).toPoint();
}

// The bounding box of the tooltip's box colour in the plot as rendered.
QRect boxIn(QCustomPlot &plot)
{
    // toPixmap() draws the plot anew, so the result shows the current state of the tooltip without
    // a replot on screen.
    const QImage image = plot.toPixmap(plot.width(), plot.height()).toImage();
    QRect box;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (QColor(image.pixel(x, y)) == kBoxColour)
                box |= QRect(x, y, 1, 1);
    // Stays a null rectangle if no pixel matches, which the tests use as proof that no box was
    // painted.
    return box;
}

// Delivers the event directly and returns when it is handled, so the real pointer plays no part
// and no waiting is needed.
void moveMouse(QWidget &widget, const QPoint &pos)
{
    QMouseEvent event(QEvent::MouseMove, pos, Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&widget, &event);
}

} // namespace

class TestQCPToolTip final : public QObject {
    Q_OBJECT
private slots:
    void hitNamesValueAndUnit();
    void firstDrawHidesTheNewItem();
    void symbolLessSeriesNeverShows();
    void lastAddedSeriesWins();
    void boxFlipsAtTheEdges_data();
    void boxFlipsAtTheEdges();
    void leavingHidesOnceAndEmitsNothing();
    void mouseMovesDriveIt();
};

void TestQCPToolTip::hitNamesValueAndUnit()
{
    auto plot = makePlot();
    auto *tip = new QCPToolTip(plot.get());
    QCPUnitGraph *graph = addGraph(*plot, QStringLiteral("最高温"), { 1, 2, 3 }, { 20, 36.54, 25 });
    plot->replot();
    QVERIFY(!tip->selectable());
    // -1 is QCustomPlot's answer for "not hit". The tooltip must give it even on a data point, so
    // that it does not get in the way of picking what lies under it.
    QCOMPARE(tip->selectTest(pixelOf(*graph, 2, 36.54), false), -1.0);
    QCOMPARE(tip->layer()->name(), QStringLiteral("overlay"));

    QSignalSpy pos(tip, &QCPToolTip::posChanged);
    // Two pixels off the point in both directions is still a hit. The text shows the point's own
    // value, 36.54 rounded to 36.5, and not the value under the pointer.
    tip->updateTip(pixelOf(*graph, 2, 36.54) + QPoint(2, -2), true);
    QVERIFY(tip->visible());
    QCOMPARE(tip->text(), QStringLiteral("最高温 36.5℃"));
    QCOMPARE(tip->graph(), graph);
    QCOMPARE(pos.count(), 1);
    // The signal carries the key of the point: 2 here, while its index in the data would be 1.
    QCOMPARE(pos.at(0).at(0).toInt(), 2);
    QCOMPARE(plot->cursor().shape(), Qt::PointingHandCursor);

    // A plain graph has no unit.
    auto *plain = plot->addGraph();
    plain->setName(QStringLiteral("P1"));
    plain->setData({ 1 }, { 40 });
    plain->setScatterStyle(QCPScatterStyle(QCPScatterStyle::ssDisc, 5));
    plot->replot();
    tip->updateTip(pixelOf(*plain, 1, 40), true);
    QCOMPARE(tip->text(), QStringLiteral("P1 40.0"));
}

void TestQCPToolTip::firstDrawHidesTheNewItem()
{
    auto plot = makePlot();
    auto *tip = new QCPToolTip(plot.get());
    addGraph(*plot, QStringLiteral("a"), { 1, 2 }, { 20, 30 });
    // A new item counts as visible until the plot is drawn, so the first replot has to hide it
    // before a box is painted.
    QVERIFY(tip->visible());
    plot->replot();
    QVERIFY(!tip->visible());
    QVERIFY(boxIn(*plot).isNull());
}

void TestQCPToolTip::symbolLessSeriesNeverShows()
{
    auto plot = makePlot();
    auto *tip = new QCPToolTip(plot.get());
    QCPUnitGraph *graph = addGraph(*plot, QStringLiteral("a"), { 1, 2, 3 }, { 20, 30, 25 }, QCPScatterStyle::ssNone);
    plot->replot();
    QSignalSpy pos(tip, &QCPToolTip::posChanged);
    // The pointer is exactly on a data point, so only the missing symbol can keep the tip away.
    tip->updateTip(pixelOf(*graph, 2, 30), true);
    QVERIFY(!tip->visible());
    QCOMPARE(pos.count(), 0);
}

void TestQCPToolTip::lastAddedSeriesWins()
{
    auto plot = makePlot();
    auto *tip = new QCPToolTip(plot.get());
    QCPUnitGraph *first = addGraph(*plot, QStringLiteral("first"), { 1, 2 }, { 20, 30 });
    // The plot is at most 300 px high for 50 units, so 0.04 is less than a quarter of a pixel.
    // Both series are hit and both values print as 30.0, which leaves the name to tell them apart.
    addGraph(*plot, QStringLiteral("second"), { 1, 2 }, { 20, 30.04 });
    plot->replot();
    tip->updateTip(pixelOf(*first, 2, 30), true);
    QCOMPARE(tip->text(), QStringLiteral("second 30.0℃"));

    // A hidden series is passed over.
    plot->graph(1)->setVisible(false);
    plot->replot();
    tip->updateTip(pixelOf(*first, 2, 30), true);
    QCOMPARE(tip->text(), QStringLiteral("first 30.0℃"));
}

void TestQCPToolTip::boxFlipsAtTheEdges_data()
{
    QTest::addColumn<double>("key");
    QTest::addColumn<double>("value");
    QTest::addColumn<bool>("left");
    QTest::addColumn<bool>("above");
    QTest::newRow("open space") << 1.0 << 30.0 << false << false;
    // At most 100 px go to one unit of x, so 3.8 is within 20 px of the right edge at 4 and the
    // box has to go to the left.
    QTest::newRow("right edge") << 3.8 << 30.0 << true << false;
    // Value 1 is at most 6 px above the bottom axis, so there is no room below the pointer.
    QTest::newRow("bottom edge") << 1.0 << 1.0 << false << true;
    QTest::newRow("corner") << 3.8 << 1.0 << true << true;
}

void TestQCPToolTip::boxFlipsAtTheEdges()
{
    QFETCH(double, key);
    QFETCH(double, value);
    QFETCH(bool, left);
    QFETCH(bool, above);
    auto plot = makePlot();
    auto *tip = new QCPToolTip(plot.get());
    QCPUnitGraph *graph = addGraph(*plot, QStringLiteral("最高温"), { key }, { value });
    plot->replot();
    const QPoint p = pixelOf(*graph, key, value);
    tip->updateTip(p, true);
    QVERIFY(tip->visible());
    const QRect box = boxIn(*plot);
    QVERIFY(!box.isNull());
    // Checked in pairs: a box that lies over the pointer is neither wholly left nor wholly right
    // of it and fails one of the two, and the same holds for above and below.
    QCOMPARE(box.right() < p.x(), left);
    QCOMPARE(box.left() > p.x(), !left);
    QCOMPARE(box.bottom() < p.y(), above);
    QCOMPARE(box.top() > p.y(), !above);
    // About 10 px from the pointer on the near side (the frame grows by the pen's width).
    const int gap = left ? p.x() - box.right() - 1 : box.left() - p.x();
    QVERIFY2(gap >= 8 && gap <= 10, qPrintable(QString::number(gap)));
}

void TestQCPToolTip::leavingHidesOnceAndEmitsNothing()
{
    auto plot = makePlot();
    auto *tip = new QCPToolTip(plot.get());
    QCPUnitGraph *graph = addGraph(*plot, QStringLiteral("a"), { 1, 2, 3 }, { 20, 30, 25 });
    plot->replot();
    const QPoint on = pixelOf(*graph, 2, 30);
    tip->updateTip(on, true);
    QVERIFY(tip->visible());
    // Created after the first hit, so it counts only what happens while the pointer leaves.
    QSignalSpy pos(tip, &QCPToolTip::posChanged);
    // Beyond the square of the symbol, though still near the line.
    tip->updateTip(on + QPoint(12, 0), true);
    QVERIFY(!tip->visible());
    QCOMPARE(plot->cursor().shape(), Qt::ArrowCursor);
    // A second miss with the tip already hidden; it has to stay hidden and silent.
    tip->updateTip(on + QPoint(60, 80), true);
    QVERIFY(!tip->visible());
    QCOMPARE(pos.count(), 0);
    QVERIFY(boxIn(*plot).isNull());
}

void TestQCPToolTip::mouseMovesDriveIt()
{
    auto plot = makePlot();
    auto *tip = new QCPToolTip(plot.get());
    QCPUnitGraph *graph = addGraph(*plot, QStringLiteral("a"), { 1, 2, 3 }, { 20, 30, 25 });
    plot->replot();
    QSignalSpy pos(tip, &QCPToolTip::posChanged);
    // Nothing here calls updateTip(), so the tooltip must react to the plot's mouse moves by
    // itself.
    moveMouse(*plot, pixelOf(*graph, 3, 25));
    QCOMPARE(pos.count(), 1);
    QCOMPARE(pos.at(0).at(0).toInt(), 3);
    QVERIFY(tip->visible());
    // The top left corner, far from all three points.
    moveMouse(*plot, QPoint(5, 5));
    QVERIFY(!tip->visible());
}

QTEST_MAIN(TestQCPToolTip)
#include "tst_qcptooltip.moc"
