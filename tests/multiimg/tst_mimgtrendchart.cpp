/*
 * Tests the trend chart in a shown window, from drawn data to mouse hover. A host widget builds
 * the chart into a layout, feeds it series and sends mouse moves at chosen photo positions. Each
 * move is expected to snap to a photo, or to -1 where there is none, and to place a vertical line
 * and a list of values beside it. Photos are numbered from 1 on the x axis. The plot has to be
 * redrawn after a refresh before positions are turned into pixels, which the host's refresh does.
 */
#include "multiimg/mimghoverlistwidget.h"
#include "multiimg/mimgtrendchart.h"
#include "multiimg/qcptooltip.h"
#include "multiimg/qcpunitgraph.h"

#include <QLabel>
#include <QSignalSpy>
#include <QVBoxLayout>
#include <QtTest>

#include <cmath>
#include <limits>

// Lets vectors of series be used as columns of a test table.
Q_DECLARE_METATYPE(MImgChartSeries)

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// A series over photos 1 .. values.size(); statistics from the finite values, NaN without any.
MImgChartSeries series(const QString &name, const QColor &colour, const QVector<double> &values)
{
    MImgChartSeries one;
    one.name = name;
    one.colour = colour;
    one.maximum = kNaN;
    one.minimum = kNaN;
    for (int i = 0; i < values.size(); ++i) {
        one.keys.append(i + 1);
        one.values.append(values.at(i));
        // Gaps keep their key and value in the series and are only left out of the two extremes.
        // The average is not filled in here.
        if (std::isfinite(values.at(i))) {
            // The first finite value replaces the NaN start, since a comparison with NaN is false
            // and would give a result depending on argument order.
            one.maximum = std::isfinite(one.maximum) ? std::max(one.maximum, values.at(i)) : values.at(i);
            one.minimum = std::isfinite(one.minimum) ? std::min(one.minimum, values.at(i)) : values.at(i);
        }
    }
    return one;
}

// The chart in a page-like host: a label at index 0, the plot at index 1, of fixed size.
class Host {
public:
    Host()
    {
        layout->addWidget(new QLabel(QStringLiteral("℃"), &page));
        chart = new MImgTrendChart(&page, layout);
        page.resize(900, 500);
        page.show();
        // Pixel positions depend on the final size, so the constructor waits for the window. On a
        // timeout QVERIFY records the failure and leaves the constructor at once.
        QVERIFY(QTest::qWaitForWindowExposed(&page));
    }

    // The unit argument 0 selects ℃. The immediate replot brings axis ranges and layout up to
    // date, so that at() converts with the new scale.
    void refresh(const QVector<MImgChartSeries> &all, int photos)
    {
        chart->refresh(all, photos, 0);
        chart->plot()->replot();
    }

    // The key is a photo number and may be fractional, while y is already a pixel. The result is
    // in plot coordinates, as a mouse event expects.
    QPointF at(double key, double y) const { return { chart->plot()->xAxis->coordToPixel(key), y }; }
    double middleY() const { return chart->plot()->axisRect()->rect().center().y(); }

    // sendEvent delivers the move directly and returns when it has been handled, so the hover
    // state can be checked on the next line. The real cursor isn't involved.
    void move(const QPointF &pos)
    {
        QMouseEvent event(QEvent::MouseMove, pos, Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(chart->plot(), &event);
    }

    // Reads the names from the list's model in row order, which should be the order of the series.
    QStringList listNames() const
    {
        QStringList names;
        const QAbstractItemModel *model = chart->hoverList()->model();
        for (int r = 0; r < model->rowCount(); ++r)
            names << model->index(r, 0).data(MimgHoverObjModel::NameRole).toString();
        return names;
    }

    QWidget page;
    // Declared after page because it is built on it: members are initialised in order of
    // declaration, before the constructor body uses the layout.
    QVBoxLayout *layout = new QVBoxLayout(&page);
    MImgTrendChart *chart = nullptr;
};

// The third series has a gap at photo 2, which the list tests use to check that a missing value
// gets no row.
QVector<MImgChartSeries> threePhotos()
{
    return { series(QStringLiteral("最高温"), Qt::red, { 30, 35.5, 33 }),
             series(QStringLiteral("最低温"), Qt::blue, { 20, 22, 21 }),
             series(QStringLiteral("中心温"), Qt::green, { 25, kNaN, 26 }),
             series(QStringLiteral("R1"), Qt::yellow, { 28, 29, 27 }) };
}

} // namespace

class TestMImgTrendChart final : public QObject {
    Q_OBJECT
private slots:
    void buildsOnePlotAtIndexOne();
    void ranges_data();
    void ranges();
    void photoAxisTicksAreWholeNumbers_data();
    void photoAxisTicksAreWholeNumbers();
    void hoverSnapsToTheNearestPhoto_data();
    void hoverSnapsToTheNearestPhoto();
    void samePhotoDoesNothing();
    void edgesHideTheHover();
    void listFollowsTheLineAndSkipsGaps();
    void hiddenSeriesLeaveTheList();
    void noPointsOnlyClears();
};

void TestMImgTrendChart::buildsOnePlotAtIndexOne()
{
    Host host;
    QCOMPARE(host.layout->indexOf(host.chart->plot()), 1);
    QCOMPARE(host.layout->stretch(1), 1);
    // The corner pixel lies outside the axes, so it shows the plot's background colour.
    QCOMPARE(QColor(host.chart->plot()->toPixmap(50, 50).toImage().pixel(0, 0)), QColor(51, 52, 56));
    QCOMPARE(host.chart->plot()->yAxis->labelColor(), QColor(103, 103, 103));
    QCOMPARE(host.chart->plot()->yAxis->basePen().joinStyle(), Qt::BevelJoin);
    QCOMPARE(host.chart->plot()->xAxis->grid()->pen().style(), Qt::DotLine);
    QVERIFY(host.chart->toolTip());
    // isHidden is true only for a widget that was hidden itself, so it doesn't depend on the
    // parent being shown.
    QVERIFY(host.chart->hoverLine()->isHidden());
    QVERIFY(host.chart->hoverList()->isHidden());
    QCOMPARE(host.chart->hoverLine()->parentWidget(), host.chart->plot());
}

// The value axis leaves 2 degrees beyond the data: 20 - 2 = 18 and 35.5 + 2 = 37.5. The series of
// gaps has no influence on it. With no values at all the range is fixed at -9998 to 9998.
void TestMImgTrendChart::ranges_data()
{
    QTest::addColumn<QVector<MImgChartSeries>>("all");
    QTest::addColumn<int>("photos");
    QTest::addColumn<double>("lower");
    QTest::addColumn<double>("upper");
    QTest::newRow("three photos") << QVector<MImgChartSeries> {
        series(QStringLiteral("a"), Qt::red, { 20.0, 35.5, 30 }),
        series(QStringLiteral("b"), Qt::blue, { kNaN, kNaN, kNaN })
    } << 3 << 18.0 << 37.5;
    QTest::newRow("no values") << QVector<MImgChartSeries> { series(QStringLiteral("a"), Qt::red, {}) } << 0 << -9998.0
                               << 9998.0;
}

void TestMImgTrendChart::ranges()
{
    QFETCH(QVector<MImgChartSeries>, all);
    QFETCH(int, photos);
    QFETCH(double, lower);
    QFETCH(double, upper);
    Host host;
    host.refresh(all, photos);
    const QCustomPlot *plot = host.chart->plot();
    QCOMPARE(plot->xAxis->range().lower, 0.0);
    // The photo axis runs from 0 to one past the last photo, so the outer points don't sit on the
    // frame.
    QCOMPARE(plot->xAxis->range().upper, photos + 1.0);
    QCOMPARE(plot->yAxis->range().lower, lower);
    QCOMPARE(plot->yAxis->range().upper, upper);
    QCOMPARE(host.chart->graphs().size(), all.size());
    const QCPUnitGraph *graph = host.chart->graphs().first();
    // Gaps count as data points too; the graph holds one point for each photo.
    QCOMPARE(graph->dataCount(), photos);
    if (photos > 0) {
        QCOMPARE(graph->data()->at(0)->key, 1.0);
        QCOMPARE(graph->data()->at(photos - 1)->key, double(photos));
    }
    QCOMPARE(graph->unitSuffix(), QStringLiteral("℃"));
    QCOMPARE(graph->scatterStyle().shape(), QCPScatterStyle::ssDisc);
    QCOMPARE(graph->scatterStyle().size(), 5.0);
    QCOMPARE(graph->lineStyle(), QCPGraph::lsLine);
    QCOMPARE(graph->pen().color(), QColor(Qt::red));
    QVERIFY(!graph->flag());
}

void TestMImgTrendChart::photoAxisTicksAreWholeNumbers_data()
{
    QTest::addColumn<int>("photos");
    for (int photos : { 3, 9, 40, 300 })
        QTest::addRow("%d photos", photos) << photos;
}

// Photo numbers are whole, so ticks such as 1.5 would mean nothing. The counts run from 3 to 300
// because the tick step changes with the range.
void TestMImgTrendChart::photoAxisTicksAreWholeNumbers()
{
    QFETCH(int, photos);
    Host host;
    QVector<double> values(photos, 25.0);
    host.refresh({ series(QStringLiteral("a"), Qt::red, values) }, photos);
    const QVector<double> ticks = host.chart->plot()->xAxis->tickVector();
    QVERIFY(ticks.size() >= 2);
    for (double tick : ticks)
        QVERIFY2(tick == std::floor(tick), qPrintable(QString::number(tick)));
    for (const QString &label : host.chart->plot()->xAxis->tickVectorLabels())
        QVERIFY2(!label.contains(QLatin1Char('.')), qPrintable(label));
}

// The position is rounded to the nearest photo, halves upwards, but only within a short reach past
// the ends. 0.8 still belongs to photo 1, while 0.7 would round to 1 as well and yet gives -1.
void TestMImgTrendChart::hoverSnapsToTheNearestPhoto_data()
{
    QTest::addColumn<double>("key");
    QTest::addColumn<int>("photo");
    QTest::newRow("half goes up") << 2.5 << 3;
    QTest::newRow("just below half") << 2.49 << 2;
    QTest::newRow("before the first") << 0.8 << 1;
    QTest::newRow("after the last") << 3.2 << 3;
    QTest::newRow("too far before") << 0.7 << -1;
    QTest::newRow("too far after") << 3.3 << -1;
}

void TestMImgTrendChart::hoverSnapsToTheNearestPhoto()
{
    QFETCH(double, key);
    QFETCH(int, photo);
    Host host;
    host.refresh(threePhotos(), 3);
    QSignalSpy hovered(host.chart, &MImgTrendChart::photoHovered);
    // Start on another photo so that every row changes the hover.
    host.move(host.at(photo == 1 ? 2 : 1, host.middleY()));
    // For the rows expecting -1 the first move has selected photo 1, so this one has to clear it
    // and signal the change.
    host.move(host.at(key, host.middleY()));
    QCOMPARE(host.chart->hoverIndex(), photo);
    QCOMPARE(hovered.last().at(0).toInt(), photo);
    QCOMPARE(host.chart->hoverLine()->isVisible(), photo > 0);
    QCOMPARE(host.chart->hoverList()->isVisible(), photo > 0);
    if (photo > 0) {
        const QRect rect = host.chart->plot()->axisRect()->rect();
        const QRect line = host.chart->hoverLine()->geometry();
        // The line is placed on a whole pixel by cutting off the fraction, so the test has to cut
        // and not round.
        QCOMPARE(line.x(), int(host.chart->plot()->xAxis->coordToPixel(photo)));
        QCOMPARE(line.width(), 1);
        QCOMPARE(line.height(), rect.height());
        QCOMPARE(line.y(), (host.chart->plot()->height() - rect.height()) / 2);
    }
}

void TestMImgTrendChart::samePhotoDoesNothing()
{
    Host host;
    host.refresh(threePhotos(), 3);
    host.move(host.at(2, host.middleY()));
    QSignalSpy hovered(host.chart, &MImgTrendChart::photoHovered);
    // 2.3 still rounds to photo 2, so even with another height there is nothing new to signal.
    host.move(host.at(2.3, host.middleY() + 20));
    QCOMPARE(hovered.count(), 0);
    QCOMPARE(host.chart->hoverIndex(), 2);
}

// A strip of about 10 pixels inside the upper and lower edge of the plot area counts as outside. 9
// pixels from the top clears the hover, 11 brings it back, and 9 from the bottom clears it again.
void TestMImgTrendChart::edgesHideTheHover()
{
    Host host;
    host.refresh(threePhotos(), 3);
    const QRect rect = host.chart->plot()->axisRect()->rect();
    host.move(host.at(2, host.middleY()));
    QVERIFY(host.chart->hoverList()->isVisible());
    QSignalSpy hovered(host.chart, &MImgTrendChart::photoHovered);
    host.move(host.at(2, rect.top() + 9));
    QVERIFY(host.chart->hoverLine()->isHidden());
    QVERIFY(host.chart->hoverList()->isHidden());
    QCOMPARE(host.chart->hoverIndex(), -1);
    QCOMPARE(hovered.last().at(0).toInt(), -1);
    host.move(host.at(2, rect.top() + 11));
    QCOMPARE(host.chart->hoverIndex(), 2);
    host.move(host.at(2, rect.bottom() - 9));
    QCOMPARE(host.chart->hoverIndex(), -1);
}

void TestMImgTrendChart::listFollowsTheLineAndSkipsGaps()
{
    Host host;
    // Twenty photos put photo 2 near the left and photo 20 near the right edge, one for each side
    // on which the list can stand.
    QVector<double> twenty;
    for (int i = 0; i < 20; ++i)
        twenty.append(20 + i);
    host.refresh(
        { series(QStringLiteral("最高温"), Qt::red, twenty), series(QStringLiteral("最低温"), Qt::blue, twenty) }, 20);
    const QRect rect = host.chart->plot()->axisRect()->rect();
    MimgHoverListWidget *list = host.chart->hoverList();

    host.move(host.at(2, host.middleY()));
    const int lineLeft = host.chart->hoverLine()->x();
    QCOMPARE(list->x(), lineLeft + 10);
    QCOMPARE(list->width(), 114);
    // Two series give two rows, each 4 higher than the item itself, and 4 more for the whole list.
    QCOMPARE(list->height(), (list->itemHeight() + 4) * 2 + 4);
    QCOMPARE(list->y(), (host.chart->plot()->height() - list->height()) / 2);

    host.move(host.at(20, host.middleY()));
    const int lineRight = host.chart->hoverLine()->x();
    // Makes sure that the case is a real one: placed to the right, 10 away and 114 wide, the list
    // would leave the plot area. It must then stand 10 to the left of the line.
    QVERIFY(lineRight + 10 + 114 > rect.right());
    QCOMPARE(list->x(), lineRight - 10 - list->width());

    // A gap gets no row.
    host.refresh(threePhotos(), 3);
    // The list now shows three names for four series, because 中心温 has no value at photo 2.
    host.move(host.at(2, host.middleY()));
    QCOMPARE(host.listNames(),
             (QStringList { QStringLiteral("最高温"), QStringLiteral("最低温"), QStringLiteral("R1") }));
    const QModelIndex first = list->model()->index(0, 0);
    QCOMPARE(first.data(MimgHoverObjModel::ValueRole).toDouble(), 35.5);
    QCOMPARE(first.data(MimgHoverObjModel::ColourRole).value<QColor>(), QColor(Qt::red));
}

void TestMImgTrendChart::hiddenSeriesLeaveTheList()
{
    Host host;
    host.refresh(threePhotos(), 3);
    host.chart->setSeriesVisible(3, false);
    // Indexes outside the four series, above and below, have to be ignored without touching a
    // graph.
    host.chart->setSeriesVisible(9, false);
    host.chart->setSeriesVisible(-1, false);
    QVERIFY(!host.chart->graphs().at(3)->visible());
    host.move(host.at(1, host.middleY()));
    QCOMPARE(host.listNames(),
             (QStringList { QStringLiteral("最高温"), QStringLiteral("最低温"), QStringLiteral("中心温") }));
    // A refresh forgets which series were hidden and ends the current hover, so both have to be
    // set up again afterwards.
    host.refresh(threePhotos(), 3);
    QVERIFY(host.chart->graphs().at(3)->visible());
    QCOMPARE(host.chart->hoverIndex(), -1);
    QVERIFY(host.chart->hoverList()->isHidden());
}

// Without points each move reports -1 again, unlike a repeated move over the same photo. It holds
// both before the first refresh and after one with an empty series.
void TestMImgTrendChart::noPointsOnlyClears()
{
    Host host;
    QSignalSpy hovered(host.chart, &MImgTrendChart::photoHovered);
    host.move(host.at(1, host.middleY()));
    QCOMPARE(hovered.count(), 1);
    QCOMPARE(hovered.last().at(0).toInt(), -1);
    host.refresh({ series(QStringLiteral("a"), Qt::red, {}) }, 0);
    host.move(host.at(1, host.middleY()));
    QCOMPARE(hovered.count(), 2);
    QCOMPARE(hovered.last().at(0).toInt(), -1);
    QVERIFY(host.chart->hoverList()->isHidden());
}

QTEST_MAIN(TestMImgTrendChart)
#include "tst_mimgtrendchart.moc"
