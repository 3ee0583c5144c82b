/*
 * Checks the histogram and line chart items of a report from record to plot to printed page. Fixed
 * records go in through the items' setters; the tests read ranges, ticks and data back from the
 * plot, then print onto a white image and examine its pixels. Items live in a QGraphicsScene and
 * need a settled layout before their size, and so their chart image, can be trusted. The printed
 * positions follow from the geometry given to placed().
 */
#include "pdf/pdfchartitems.h"
#include "pdf/pdfchartviews.h"

#include <qcustomplot.h>

#include <QGraphicsScene>
#include <QLabel>
#include <QLayout>
#include <QPainter>
#include <QtTest>

namespace {

const QRectF kBounds(0, 0, 780, 1000);

// There is no running event loop, so the layout is activated by hand and the events it causes are
// processed. Without this the plot could still have its old size when chartImage() is taken.
void settle(QGraphicsProxyWidget *item)
{
    item->widget()->layout()->activate();
    QCoreApplication::processEvents();
}

// The scene owns the item once it is added, so the returned pointer lives as long as the scene and
// nobody deletes it.
template<class Item> Item *placed(QGraphicsScene &scene, const QRectF &geometry)
{
    auto *item = new Item(kBounds, 100, 10, 40, 40);
    scene.addItem(item);
    item->setGeometry(geometry);
    settle(item);
    return item;
}

// Nine bins whose values add up to 100, as percentages do. maxValue repeats the largest, 25 at
// index 3. There are five labels for nine keys, because a label goes to every second key.
PdfHistogramData histogramRecord()
{
    PdfHistogramData data;
    for (int i = 1; i <= 9; ++i)
        data.keys << i;
    data.values = { 5, 10, 20, 25, 15, 10, 8, 5, 2 };
    data.maxValue = 25;
    data.maxText = QStringLiteral("41.2");
    data.minText = QStringLiteral("20.1");
    data.avgText = QStringLiteral("30.5");
    data.toolName = QStringLiteral("R1");
    data.tickLabels = QStringList { QStringLiteral("21.0"), QStringLiteral("25.0"), QStringLiteral("29.0"),
                                    QStringLiteral("33.0"), QStringLiteral("37.0") };
    return data;
}

// Six points from 20 to 25 at keys 0 to 5. The limits lie 0.2 outside the data, and being
// ready-made they show whether the chart takes them over unchanged.
PdfLineChartData lineRecord()
{
    PdfLineChartData data;
    for (int i = 0; i < 6; ++i) {
        data.keys << i;
        data.values << 20.0 + i;
    }
    data.unitText = QStringLiteral("℃");
    data.yLower = 19.8;
    data.yUpper = 25.2;
    return data;
}

// The white background matters, because inkRect() counts any other colour as ink.
template<class Print> QImage printed(Print print)
{
    QImage image(800, 500, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    print(&painter);
    return image;
}

// Grows a rectangle around each pixel that is not white. A blank image leaves it null, so
// isEmpty() means nothing was printed. The result is relative to the image passed in, so callers
// that pass a copy add its offset.
QRect inkRect(const QImage &image)
{
    QRect ink;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixelColor(x, y) != QColor(Qt::white))
                ink |= QRect(x, y, 1, 1);
        }
    }
    return ink;
}

} // namespace

class TestPdfChartItems : public QObject {
    Q_OBJECT
private slots:
    void plotLook();
    void histogramFromRecord();
    void histogramOneFullBin();
    void histogramEmptyRecord();
    void lineChartFromRecord();
    void toolNames();
    void histogramPrint();
    void lineChartPrint();
};

void TestPdfChartItems::plotLook()
{
    PdfHistogram histogram;
    PdfLineChart line;
    // Both charts share one axis style, so a change made in one of them alone fails here.
    for (QCustomPlot *plot : { histogram.plot(), line.plot() }) {
        QVERIFY(!plot->isEnabled());
        for (QCPAxis *axis : { plot->xAxis, plot->yAxis }) {
            QCOMPARE(axis->basePen().color(), QColor(103, 103, 103));
            QCOMPARE(axis->tickPen().color(), QColor(152, 152, 152));
            QCOMPARE(axis->tickLabelColor(), QColor(103, 103, 103));
            QVERIFY(!axis->subTicks());
            QCOMPARE(axis->grid()->pen().style(), Qt::DotLine);
            QCOMPARE(axis->tickLabelFont().pixelSize(), 14);
        }
        QCOMPARE(plot->yAxis->labelFont().pixelSize(), 14);
    }
    QCPBars *bars = histogram.bars();
    QCOMPARE(bars->width(), 0.7);
    QCOMPARE(bars->pen().style(), Qt::NoPen);
    QCOMPARE(bars->brush().color(), QColor(255, 127, 0, 160));
    QVERIFY(!bars->antialiased());
    QCOMPARE(histogram.plot()->yAxis->label(), QStringLiteral("%"));
    QCOMPARE(histogram.plot()->yAxis->range(), QCPRange(0, 100));
    // Compares the pointers and not the contents: the axis has to use this very ticker, or labels
    // set on it would never reach the plot.
    QCOMPARE(histogram.plot()->xAxis->ticker(), QSharedPointer<QCPAxisTicker>(histogram.ticker()));
    QCOMPARE(line.graph()->pen().color(), QColor(55, 109, 247));
    QCOMPARE(line.graph()->lineStyle(), QCPGraph::lsLine);
    QCOMPARE(line.graph()->scatterStyle().shape(), QCPScatterStyle::ssDisc);
    QCOMPARE(line.graph()->scatterStyle().size(), 3.0);
}

void TestPdfChartItems::histogramFromRecord()
{
    QGraphicsScene scene(kBounds);
    auto *item = placed<PdfHistogramWidget>(scene, QRectF(0, 0, 400, 300));
    QCOMPARE(item->type(), 1010);
    item->setHistogramData(histogramRecord());
    PdfHistogram *h = item->histogram();
    // Keys 1 to 9 leave one unit free on either side, which gives the outer bars room. The
    // vertical range ends at the record's maxValue.
    QCOMPARE(h->plot()->xAxis->range(), QCPRange(0, 10));
    QCOMPARE(h->plot()->yAxis->range(), QCPRange(0, 25));
    const QMap<double, QString> ticks = h->ticker()->ticks();
    // Label i sits at key 2 * i + 1, so five labels take 1, 3, 5, 7 and 9.
    QCOMPARE(ticks.keys(), QList<double>({ 1, 3, 5, 7, 9 }));
    QCOMPARE(ticks.values(), QList<QString>(histogramRecord().tickLabels));
    QCOMPARE(h->bars()->data()->size(), 9);
    QCOMPARE(h->bars()->data()->at(3)->value, 25.0);
    QCOMPARE(item->summaryText(), QStringLiteral("R1  Max:41.2  Min:20.1  Avg:30.5"));
    QCOMPARE(h->data().toolName, QStringLiteral("R1"));

    // A second record replaces the ticks rather than adding to them.
    PdfHistogramData next = histogramRecord();
    next.tickLabels = QStringList { QStringLiteral("a"), QStringLiteral("b") };
    item->setHistogramData(next);
    // Two labels take keys 1 and 3; the old ones at 5, 7 and 9 must be gone.
    QCOMPARE(h->ticker()->ticks().keys(), QList<double>({ 1, 3 }));
}

void TestPdfChartItems::histogramOneFullBin()
{
    PdfHistogram h;
    PdfHistogramData data = histogramRecord();
    // The whole share falls into the fifth bin, so the range reaches its full 100 and the bar
    // fills it.
    data.values = { 0, 0, 0, 0, 100, 0, 0, 0, 0 };
    data.maxValue = 100;
    h.setData(data);
    QCOMPARE(h.plot()->yAxis->range(), QCPRange(0, 100));
    QCOMPARE(h.bars()->data()->at(4)->value, 100.0);
}

void TestPdfChartItems::histogramEmptyRecord()
{
    QGraphicsScene scene(kBounds);
    auto *item = placed<PdfHistogramWidget>(scene, QRectF(0, 0, 400, 300));
    // Filled first and emptied after, so leftovers of the earlier record would show up.
    item->setHistogramData(histogramRecord());
    item->setHistogramData(PdfHistogramData());
    PdfHistogram *h = item->histogram();
    QCOMPARE(h->nameText(), QString());
    QCOMPARE(h->maxText(), QStringLiteral("Max:"));
    QCOMPARE(h->minText(), QStringLiteral("Min:"));
    QCOMPARE(h->avgText(), QStringLiteral("Avg:"));
    // The prefixes stay when the values are empty. The two leading spaces are the separator after
    // the empty name.
    QCOMPARE(item->summaryText(), QStringLiteral("  Max:  Min:  Avg:"));
    QCOMPARE(h->bars()->data()->size(), 0);
    QVERIFY(h->ticker()->ticks().isEmpty());
}

void TestPdfChartItems::lineChartFromRecord()
{
    QGraphicsScene scene(kBounds);
    auto *item = placed<PdfLineChartWidget>(scene, QRectF(0, 0, 400, 300));
    QCOMPARE(item->type(), 1011);
    item->setLineData(lineRecord(), QStringLiteral("L1"));
    PdfLineChart *chart = item->lineChart();
    QCOMPARE(chart->nameText(), QStringLiteral("L1"));
    QCOMPARE(chart->graph()->data()->size(), 6);
    QCOMPARE(chart->plot()->yAxis->range(), QCPRange(19.8, 25.2));
    // The axis ends at 7 for six points, just as the histogram's ends at 10 for nine bars: one
    // more than the number of entries.
    QCOMPARE(chart->plot()->xAxis->range(), QCPRange(0, 7));
    QCOMPARE(chart->plot()->yAxis->label(), QStringLiteral("℃"));

    // An empty record has to clear both the points and the name, not keep the previous curve.
    item->setLineData(PdfLineChartData(), QString());
    QCOMPARE(chart->graph()->data()->size(), 0);
    QCOMPARE(chart->nameText(), QString());
}

void TestPdfChartItems::toolNames()
{
    QGraphicsScene scene(kBounds);
    auto *item = placed<PdfLineChartWidget>(scene, QRectF(0, 0, 400, 300));
    QVERIFY(item->toolNames().isEmpty());
    QCOMPARE(item->currentIndex(), 0);
    QCOMPARE(item->currentToolName(), QString());
    item->setToolNames({ QStringLiteral("L1"), QStringLiteral("L2") });
    item->setCurrentIndex(1);
    QCOMPARE(item->currentToolName(), QStringLiteral("L2"));
    // Shortening the list does not move the index: it stays at 1 with one name left.
    // currentToolName() then gives an empty string, as it does for -1, so callers must expect an
    // index without a name.
    item->setToolNames({ QStringLiteral("L1") });
    QCOMPARE(item->currentIndex(), 1);
    QCOMPARE(item->currentToolName(), QString());
    item->setCurrentIndex(-1);
    QCOMPARE(item->currentToolName(), QString());
}

void TestPdfChartItems::histogramPrint()
{
    QGraphicsScene scene(kBounds);
    auto *item = placed<PdfHistogramWidget>(scene, QRectF(20, 30, 400, 300));
    item->setHistogramData(histogramRecord());
    // QImage comparison takes the format into account, so the chart is brought to the format of
    // the printed page.
    const QImage chart = item->chartImage().convertToFormat(QImage::Format_RGB32);
    QVERIFY(!chart.isNull());
    const QImage image = printed([item](QPainter *p) {
        p->setPen(Qt::black);
        item->printItem(p);
    });
    // The plot below the 40 px strip, at the content margin.
    QCOMPARE(image.copy(QRect(QPoint(30, 70), chart.size())), chart);

    // Name in 35 px, then three columns of int((400 - 20 - 35) / 3) = 115 px.
    const int columns[] = { 30, 65, 180, 295 };
    const int widths[] = { 35, 115, 115, 115 };
    for (int i = 0; i < 4; ++i) {
        const QRect ink = inkRect(image.copy(QRect(columns[i], 30, widths[i], 40)));
        QVERIFY2(!ink.isEmpty(), qPrintable(QString::number(i)));
        // Measured inside the cut-out column, so less than 4 means the text starts at the column's
        // left edge and is not centred.
        QVERIFY2(ink.left() < 4, qPrintable(QString::number(i)));
    }

    // A wider item prints a wider plot.
    item->setGeometry(QRectF(20, 30, 600, 300));
    // The new geometry reaches the plot through the layout, so it has to settle before the wider
    // image is taken.
    settle(item);
    const QImage wider = item->chartImage();
    QVERIFY(wider.width() > chart.width());
    // The cut begins below the text strip at y = 70 and runs to the bottom, 70 + 430 = 500. It
    // starts at x = 0, so the ink's right edge is a page coordinate and can be held against 30
    // plus the old plot width.
    const QRect plotInk = inkRect(printed([item](QPainter *p) { item->printItem(p); }).copy(QRect(0, 70, 800, 430)));
    QVERIFY(plotInk.right() > 30 + chart.width());
}

void TestPdfChartItems::lineChartPrint()
{
    QGraphicsScene scene(kBounds);
    auto *item = placed<PdfLineChartWidget>(scene, QRectF(20, 30, 400, 300));
    item->setToolNames({ QStringLiteral("L1") });
    item->setLineData(lineRecord(), QStringLiteral("L1"));
    const QImage chart = item->chartImage().convertToFormat(QImage::Format_RGB32);
    const QImage image = printed([item](QPainter *p) {
        p->setPen(Qt::black);
        item->printItem(p);
    });
    // The plot lands where the histogram's does: 20 + 10 across and 30 + 40 down.
    QCOMPARE(image.copy(QRect(QPoint(30, 70), chart.size())), chart);
    // The name centred over (30, 30, 400, 40).
    const QRect name = inkRect(image.copy(QRect(0, 30, 800, 40)));
    QVERIFY(!name.isEmpty());
    // The middle is 30 + 400 / 2 = 230. Two pixels of slack allow for glyphs whose ink is not
    // symmetrical within the text width.
    QVERIFY(qAbs(name.center().x() - 230) <= 2);
}

QTEST_MAIN(TestPdfChartItems)
#include "tst_pdfchartitems.moc"
