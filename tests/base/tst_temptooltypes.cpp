/*
 * Checks that tool names map to kinds and back, that an empty result starts with placeholder
 * values, and that the value types passed between threads arrive unchanged. For the last check, a
 * bundle of sample data goes out through a signal, is queued to an object living on a worker
 * thread, and is compared field by field once that thread has ended. The comparison helpers accept
 * two NaN as equal where the sample data holds NaN, since plain == would report a copied NaN as a
 * difference.
 */
#include "base/temptooltypes.h"

#include <QThread>
#include <QtTest>

#include <atomic>

namespace {

// The seven thread-crossing types in one bundle, with a field-wise comparison.
struct Carried {
    // Carrier::take() fills this struct by position, so the fields must stay in the order of the
    // signal's arguments.
    SendTempToolInfo info;
    QVector<SendTempToolInfo> infos;
    QVector<SendTempToolResult> results;
    QVector<STempDataStruct> samples;
    QVector<bool> flags;
    QVector<float> values;
    QList<QPolygonF> polygons;
};

bool sameFloat(float a, float b)
{
    return a == b || (qIsNaN(a) && qIsNaN(b));
}

bool sameSample(const STempDataStruct &a, const STempDataStruct &b)
{
    return a.x == b.x && a.y == b.y && sameFloat(a.temp, b.temp);
}

bool sameSamples(const QVector<STempDataStruct> &a, const QVector<STempDataStruct> &b)
{
    // With both end iterators given, lists of different length compare unequal instead of one
    // being read past its end.
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), sameSample);
}

bool sameInfo(const SendTempToolInfo &a, const SendTempToolInfo &b)
{
    return a.toolType == b.toolType && a.toolIndex == b.toolIndex && a.polygon == b.polygon && a.ems == b.ems
        && a.timestamp == b.timestamp && a.isContineMatrix == b.isContineMatrix && a.maskRect == b.maskRect;
}

bool sameResult(const SendTempToolResult &a, const SendTempToolResult &b)
{
    // max and min can use plain ==, but avg needs sameFloat(): a default result holds NaN there,
    // and sampleBundle() sends one such result.
    return a.toolType == b.toolType && a.toolIndex == b.toolIndex && a.maxPos == b.maxPos && a.minPos == b.minPos
        && a.max == b.max && a.min == b.min && sameFloat(a.avg, b.avg) && sameSamples(a.tempDatas, b.tempDatas)
        && a.sampleCount == b.sampleCount && a.timestamp == b.timestamp;
}

Carried sampleBundle()
{
    Carried c;
    c.info.toolType = ToolOutline;
    c.info.toolIndex = 3;
    c.info.polygon = QPolygonF(QVector<QPointF> { QPointF(10, 20), QPointF(31, 41) });
    c.info.ems = 0.9f;
    // Too large for 32 bits, so a timestamp cut short on the way would show up.
    c.info.timestamp = 1700000000123;
    c.info.isContineMatrix = { true, false, true };
    c.info.maskRect = QRect(10, 20, 3, 1);
    SendTempToolInfo line;
    line.toolType = ToolLine;
    line.toolIndex = 12;
    line.polygon = QPolygonF(QVector<QPointF> { QPointF(1, 2), QPointF(3, 4) });
    // The second entry sets only kind, index and polygon, so default field values travel as well
    // as filled ones.
    c.infos = { c.info, line };
    c.samples = { { 1, 2, 30.5f }, { 3, 4, std::numeric_limits<float>::quiet_NaN() } };
    SendTempToolResult r;
    r.toolType = ToolRect;
    r.toolIndex = 2;
    r.maxPos = QPoint(5, 6);
    r.minPos = QPoint(7, 8);
    r.max = 40.25f;
    r.min = -3.5f;
    r.avg = 18.0f;
    r.tempDatas = c.samples;
    r.sampleCount = 2;
    r.timestamp = 42;
    c.results = { r, SendTempToolResult() };
    c.flags = { false, true, true };
    c.values = { 1.5f, -2.0f };
    // The empty polygon must keep its place in the list: two entries go out and two have to
    // arrive.
    c.polygons = { QPolygonF(QVector<QPointF> { QPointF(0, 0), QPointF(5, 0), QPointF(5, 5) }), QPolygonF() };
    return c;
}

} // namespace

// Emits the seven types; its slots run on whatever thread the object lives on.
class Carrier final : public QObject {
    Q_OBJECT
public:
    // Written on the worker thread without a lock, so the test may read it only after that thread
    // has ended.
    Carried received;
    std::atomic<int> deliveries { 0 };
signals:
    void carry(SendTempToolInfo info, QVector<SendTempToolInfo> infos, QVector<SendTempToolResult> results,
               QVector<STempDataStruct> samples, QVector<bool> flags, QVector<float> values, QList<QPolygonF> polygons);
public slots:
    void take(SendTempToolInfo info, QVector<SendTempToolInfo> infos, QVector<SendTempToolResult> results,
              QVector<STempDataStruct> samples, QVector<bool> flags, QVector<float> values, QList<QPolygonF> polygons)
    {
        received = Carried { info, infos, results, samples, flags, values, polygons };
        // Raised after the bundle is stored, so a count of 1 means that received is complete.
        ++deliveries;
    }
};

class TestTempToolTypes final : public QObject {
    Q_OBJECT
private slots:
    void names_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("name");
        QTest::newRow("point") << 0 << 1 << "P1";
        QTest::newRow("line") << 1 << 12 << "L12";
        QTest::newRow("shield") << 4 << 6 << "S6";
        QTest::newRow("outline") << 5 << 3 << "O3";
        QTest::newRow("doodle") << 10 << 1 << QString();
        QTest::newRow("negative") << -1 << 1 << QString();
    }
    void names()
    {
        QFETCH(int, kind);
        QFETCH(int, index);
        QFETCH(QString, name);
        QCOMPARE(toolName(kind, index), name);
        // An empty name leads back to -1, not to kind 10 of the doodle row, so the way back is
        // tested for named kinds only. L12 gives 1 again, so an index of two digits does not
        // disturb the lookup.
        if (!name.isEmpty())
            QCOMPARE(toolTypeFromName(name), kind);
    }
    void unknownNamesFindNoKind()
    {
        QCOMPARE(toolTypeFromName(QStringLiteral("X3")), -1);
        QCOMPARE(toolTypeFromName(QString()), -1);
    }
    void metaTypesCrossThreads()
    {
        // Must come before the lookups and the connection below, which both find the types by
        // name.
        registerTempToolMetaTypes();
        for (const char *name : { "SendTempToolInfo", "QVector<SendTempToolInfo>", "QVector<SendTempToolResult>",
                                  "QVector<STempDataStruct>", "QVector<bool>", "QVector<float>", "QList<QPolygonF>" })
            QVERIFY2(QMetaType::type(name) != QMetaType::UnknownType, name);

        // A connection by name resolves every argument type by its registered name.
        Carrier sender;
        Carrier receiver;
        QThread worker;
        // From here on, queued calls to receiver run in the worker's event loop. The move has to
        // be made from the thread the object lives on, which is still this one.
        receiver.moveToThread(&worker);
        worker.start();
        // A queued connection has to copy its arguments, so connect() fails here if one of the
        // type names is not registered.
        QVERIFY(
            QObject::connect(&sender,
                             SIGNAL(carry(SendTempToolInfo, QVector<SendTempToolInfo>, QVector<SendTempToolResult>,
                                          QVector<STempDataStruct>, QVector<bool>, QVector<float>, QList<QPolygonF>)),
                             &receiver,
                             SLOT(take(SendTempToolInfo, QVector<SendTempToolInfo>, QVector<SendTempToolResult>,
                                       QVector<STempDataStruct>, QVector<bool>, QVector<float>, QList<QPolygonF>)),
                             Qt::QueuedConnection));
        const Carried sent = sampleBundle();
        emit sender.carry(sent.info, sent.infos, sent.results, sent.samples, sent.flags, sent.values, sent.polygons);
        // Polls the counter for up to 5000 ms while the worker handles the queued call.
        QTRY_COMPARE_WITH_TIMEOUT(receiver.deliveries.load(), 1, 5000);
        // quit() ends the event loop and wait() joins the thread, so nothing writes to the
        // received bundle while it is compared below.
        worker.quit();
        QVERIFY(worker.wait(5000));

        const Carried &got = receiver.received;
        QVERIFY(sameInfo(got.info, sent.info));
        QVERIFY(std::equal(got.infos.begin(), got.infos.end(), sent.infos.begin(), sent.infos.end(), sameInfo));
        QVERIFY(
            std::equal(got.results.begin(), got.results.end(), sent.results.begin(), sent.results.end(), sameResult));
        QVERIFY(sameSamples(got.samples, sent.samples));
        // The sample flags, values and polygons hold no NaN, so these three can be compared
        // directly.
        QCOMPARE(got.flags, sent.flags);
        QCOMPARE(got.values, sent.values);
        QCOMPARE(got.polygons, sent.polygons);
    }
    void emptyResultStart()
    {
        // With no samples, max (-1000) lies below min (10000) and the average is NaN. Code that
        // shows a result has to treat these as missing values, not as measurements.
        const SendTempToolResult r;
        QCOMPARE(r.maxPos, QPoint(-1, -1));
        QCOMPARE(r.max, -1000.0f);
        QCOMPARE(r.min, 10000.0f);
        QVERIFY(qIsNaN(r.avg));
        QCOMPARE(r.sampleCount, 0);
    }
};

QTEST_GUILESS_MAIN(TestTempToolTypes)
#include "tst_temptooltypes.moc"
