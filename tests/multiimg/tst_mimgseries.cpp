/*
 * Checks the calculations behind the trend chart on hand-made photo records, without a window. The
 * records pass through three steps: finding the tools common to all photos in their display order,
 * turning temperatures into chart series with statistics, and counting how many photos a time
 * bound cuts off at either end. Unusable readings have to stay visible as gaps while being left
 * out of the statistics.
 */
#include "multiimg/mimgseries.h"

#include <QtTest>

#include <cmath>

class TestMImgSeries final : public QObject {
    Q_OBJECT
private slots:
    void toolNameOrder_data();
    void toolNameOrder();
    void missingValuesAreGaps();
    void trimCounts_data();
    void trimCounts();
};

namespace {

// The time is given in milliseconds since the epoch in UTC, which lets the trim tests place photos
// within a second. Tools are left empty for the caller to add.
MImgImageRecord record(qint64 ms, double maximum, double minimum, double centre, const QString &path)
{
    MImgImageRecord r;
    r.path = path;
    r.time = QDateTime::fromMSecsSinceEpoch(ms, Qt::UTC);
    r.maximum = maximum;
    r.minimum = minimum;
    r.centre = centre;
    return r;
}

void insert(MImgImageRecords &records, const MImgImageRecord &r)
{
    records.insert(MImgImageKey(r.path, r.time), r);
}

} // namespace

void TestMImgSeries::toolNameOrder_data()
{
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QStringList>("sorted");
    QTest::newRow("number, not text") << QStringList {
        QStringLiteral("P10"), QStringLiteral("P2"), QStringLiteral("L1")
    } << QStringList { QStringLiteral("L1"), QStringLiteral("P2"), QStringLiteral("P10") };
    // The number after the letter is compared as a number, and a name without one counts as 0. The
    // empty name and Px therefore both come before P1.
    QTest::newRow("no number counts 0") << QStringList {
        QStringLiteral("Px"), QStringLiteral("P1"), QStringLiteral("")
    } << QStringList { QStringLiteral(""), QStringLiteral("Px"), QStringLiteral("P1") };
    QTest::newRow("letters by code") << QStringList { QStringLiteral("R1"), QStringLiteral("C2"), QStringLiteral("O1") }
                                     << QStringList { QStringLiteral("C2"), QStringLiteral("O1"),
                                                      QStringLiteral("R1") };
}

// Both photos get the same tools in the same order, so the sorted result can't come from the order
// of insertion.
void TestMImgSeries::toolNameOrder()
{
    QFETCH(QStringList, names);
    QFETCH(QStringList, sorted);
    MImgImageRecords records;
    MImgImageRecord a = record(1000, 30, 20, 25, QStringLiteral("a"));
    MImgImageRecord b = record(2000, 30, 20, 25, QStringLiteral("b"));
    for (const QString &name : names) {
        a.tools.insert(name, { 1, 0, 0.5 });
        b.tools.insert(name, { 1, 0, 0.5 });
    }
    b.tools.insert(QStringLiteral("Z9"), { 1, 0, 0.5 }); // not in every photo
    insert(records, a);
    insert(records, b);
    QCOMPARE(commonToolNames(records), sorted);
}

void TestMImgSeries::missingValuesAreGaps()
{
    MImgImageRecords records;
    insert(records, record(1000, 30.0, 20.0, 25.0, QStringLiteral("a")));
    // Each of the three readings is unusable in its own way: -1000, 10000 and NaN. The photo must
    // still take its place on the axis.
    insert(records, record(2000, -1000.0, 10000.0, qQNaN(), QStringLiteral("b"))); // no raw frame
    insert(records, record(3000, 40.0, qInf(), 35.0, QStringLiteral("c")));
    // The unit argument 1 selects Fahrenheit, so 30, 40 and 20 degrees Celsius are expected as 86,
    // 104 and 68.
    const QVector<MImgChartSeries> series = buildChartSeries(
        records, {}, MImgShowMaximum, 1, { QStringLiteral("max"), QStringLiteral("min"), QStringLiteral("centre") });
    QCOMPARE(series.size(), 3);
    QCOMPARE(series[0].keys, (QVector<double> { 1, 2, 3 }));
    // Photo 2 is left out of the count and the average: (86 + 104) / 2 = 95. Its key 2 stays, with
    // NaN as the value, which breaks the line there.
    QCOMPARE(series[0].count, 2);
    QCOMPARE(series[0].maximum, 104.0);
    QCOMPARE(series[0].minimum, 86.0);
    QCOMPARE(series[0].average, 95.0);
    QVERIFY(std::isnan(series[0].values[1]));
    QCOMPARE(series[1].count, 1);
    QCOMPARE(series[1].maximum, 68.0);
    // Infinity is turned into a gap as well, leaving photo 1 as the only minimum.
    QVERIFY(std::isnan(series[1].values[2]));
    QCOMPARE(series[2].count, 2);
    QCOMPARE(series[2].average, 86.0);
    QCOMPARE(series[2].name, QStringLiteral("centre"));

    // Without photos the three fixed series still exist, but with no keys and NaN statistics
    // instead of 0.
    const QVector<MImgChartSeries> none = buildChartSeries(
        {}, {}, MImgShowMaximum, 0, { QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c") });
    QCOMPARE(none.size(), 3);
    QVERIFY(std::isnan(none[0].maximum) && std::isnan(none[0].minimum) && std::isnan(none[0].average));
    QVERIFY(none[0].keys.isEmpty());
}

// Times are compared in whole seconds, with the fraction of the difference dropped. The start
// bound removes photos at least one full second older than it; the end bound keeps photos until
// they are a full second or more later.
void TestMImgSeries::trimCounts_data()
{
    QTest::addColumn<qint64>("boundMs");
    QTest::addColumn<int>("startRemoves");
    QTest::addColumn<int>("endKeeps");
    // Photos at 0, 10 and 20 seconds.
    QTest::newRow("first photo's time") << qint64(0) << 0 << 1;
    // The first photo is only 0.9 s older, which counts as 0 seconds, so it is not removed.
    QTest::newRow("0.9 s after the first") << qint64(900) << 0 << 1;
    QTest::newRow("1 s after the first") << qint64(1000) << 1 << 1;
    QTest::newRow("second photo's time") << qint64(10000) << 1 << 2;
    // The third photo is 0.5 s later than the bound, which also counts as 0, so the end trim keeps
    // all three. The start trim removes the first two, 19.5 s and 9.5 s older.
    QTest::newRow("0.5 s before the third") << qint64(19500) << 2 << 3;
    QTest::newRow("before all") << qint64(-1000) << 0 << 0;
}

void TestMImgSeries::trimCounts()
{
    QFETCH(qint64, boundMs);
    QFETCH(int, startRemoves);
    QFETCH(int, endKeeps);
    // A base on a full second makes the offsets in the table the exact fractions being tested.
    const qint64 base = 1709633472000LL;
    MImgImageRecords records;
    for (int i = 0; i < 3; ++i)
        insert(records, record(base + i * 10000, 30, 20, 25, QString::number(i)));
    const QDateTime bound = QDateTime::fromMSecsSinceEpoch(base + boundMs, Qt::UTC);
    QCOMPARE(startTrimCount(records, bound), startRemoves);
    QCOMPARE(endTrimKeepCount(records, bound), endKeeps);
}

// No application object is created, which is enough as long as no slot makes a widget.
QTEST_APPLESS_MAIN(TestMImgSeries)
#include "tst_mimgseries.moc"
