// The intake handshake of the live view's waiting frames, for both kinds of frame.

#include "realtime/frameintakequeue.h"

#include <QtTest>

namespace {

// One arrival: the frame's number, whether the worker is busy, what goes to the worker (0 none)
// and the numbers left waiting.
struct Arrival {
    int frame;
    bool busy;
    int sent;
    QVector<int> waiting;
};

template<typename Frame> Frame frameOf(int number);
template<> QByteArray frameOf<QByteArray>(int number)
{
    return QByteArray(4, char(number));
}
template<> Y16QueueEntry frameOf<Y16QueueEntry>(int number)
{
    return { QByteArray(8, char(number)), float(number), float(number) + 0.5f };
}
int numberOf(const QByteArray &frame)
{
    return frame.at(0);
}
int numberOf(const Y16QueueEntry &entry)
{
    return entry.irTempY16Data.at(0);
}

template<typename Frame> void runArrivals(const QVector<Arrival> &arrivals)
{
    FrameIntakeQueue<Frame> queue;
    for (const Arrival &arrival : arrivals) {
        const std::optional<Frame> sent = queue.offer(frameOf<Frame>(arrival.frame), arrival.busy);
        QCOMPARE(sent ? numberOf(*sent) : 0, arrival.sent);
        QVector<int> waiting;
        for (const Frame &frame : queue.waiting())
            waiting.append(numberOf(frame));
        QCOMPARE(waiting, arrival.waiting);
    }
}

} // namespace

class TstFrameIntakeQueue final : public QObject {
    Q_OBJECT

private slots:
    void fiveFrames_data()
    {
        QTest::addColumn<bool>("y16");
        QTest::newRow("Y8") << false;
        QTest::newRow("Y16") << true;
    }

    // Three frames while busy: two wait, the third is gone; a fourth when idle is discarded and the
    // second goes on; a fifth joins the first and goes on at once.
    void fiveFrames()
    {
        QFETCH(bool, y16);
        const QVector<Arrival> arrivals = {
            { 1, true, 0, { 1 } },  { 2, true, 0, { 1, 2 } }, { 3, true, 0, { 1, 2 } },
            { 4, false, 2, { 1 } }, { 5, false, 5, { 1 } },
        };
        if (y16)
            runArrivals<Y16QueueEntry>(arrivals);
        else
            runArrivals<QByteArray>(arrivals);
    }

    void idleWorkerTakesEachFrame() { runArrivals<QByteArray>({ { 1, false, 1, {} }, { 2, false, 2, {} } }); }

    void discardsCountedAndClearKeepsNothing()
    {
        FrameIntakeQueue<QByteArray> queue;
        for (int i = 1; i <= 5; ++i)
            queue.offer(frameOf<QByteArray>(i), true);
        QCOMPARE(queue.discardedCount(), 3);
        queue.clear();
        QVERIFY(queue.waiting().isEmpty());
    }

    void temperaturesTravelWithTheFrame()
    {
        FrameIntakeQueue<Y16QueueEntry> queue;
        queue.offer(frameOf<Y16QueueEntry>(7), true);
        const std::optional<Y16QueueEntry> sent = queue.offer(frameOf<Y16QueueEntry>(8), false);
        QVERIFY(sent);
        QCOMPARE(sent->boardTemp, 8.0f);
        QCOMPARE(sent->realFPATemp, 8.5f);
    }
};

QTEST_APPLESS_MAIN(TstFrameIntakeQueue)
#include "tst_frameintakequeue.moc"
