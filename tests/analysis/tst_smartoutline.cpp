/*
 * Checks how an analysis worker turns an outline into a pixel mask: which outlines it refuses,
 * what the mask holds, how the work is split into pool tasks, and what happens when further
 * requests, frames, playback or destruction overlap with it. Each worker test gives a rig a finder
 * with a fixed outline, sends a request to the worker and waits on the relay's signals for a tip
 * or a result. A result carries the polygons, the box and the mask, in that order. The global
 * thread pool is shared by the tests, so a changed size has to be put back after each one.
 */
#include "analysisworkerrig.h"

#include "measurecore/analysisimginfo.h"
#include "media/ktrplayer.h"
#include "tempcalc/polygonmask.h"

#include "../filemodel/filemodelfixtures.h"
#include "../media/radiometricfixtures.h"

#include <QSemaphore>
#include <QTemporaryDir>
#include <QThreadPool>
#include <QtConcurrent>
#include <QtTest>

#include <atomic>
#include <cmath>
#include <thread>

namespace {

constexpr int kWait = 60000;

// A polygon of count points on the ellipse inside rect.
QPolygonF ellipsePolygon(const QRectF &rect, int count)
{
    QPolygonF polygon;
    for (int i = 0; i < count; ++i) {
        // The polygon is left open: with count 4 on a 10 by 10 rectangle at the origin the points
        // are (10, 5), (5, 10), (0, 5) and (5, 0), and the first is not repeated.
        const double a = 2 * M_PI * i / count;
        polygon << QPointF(rect.center().x() + rect.width() / 2 * std::cos(a),
                           rect.center().y() + rect.height() / 2 * std::sin(a));
    }
    return polygon;
}

// A finder that always answers with the given outline, its rectangle and point count.
AnalysisThread::SketchEdge fixedOutline(const QList<QPolygonF> &polygons, const QRectF &bounds, qint64 pointCount)
{
    // Captures by value, because callers pass temporaries that are gone when the worker calls the
    // finder. Picture, size and selection are ignored, so the polygon sent with a request has no
    // influence on the outline found. Callers give a point count one below the vertices of each
    // polygon: 30 and 3 vertices make 31.
    return [=](const uchar *, int, int, const QPolygonF &, QList<QPolygonF> *out, QRectF *rect, qint64 *count) {
        *out = polygons;
        *rect = bounds;
        *count = pointCount;
    };
}

// Occupies every thread of the global pool until released, so outline tasks wait as running futures.
class PoolBlocker final {
public:
    // The pool's maximum must be at least threads before this runs. Otherwise the surplus tasks
    // stay queued, the active count never gets there and the constructor does not return.
    explicit PoolBlocker(int threads)
    {
        for (int i = 0; i < threads; ++i)
            m_tasks << QtConcurrent::run([this] { m_release.acquire(); });
        // Starting a task only hands it to the pool. Waiting for the active count makes sure the
        // threads are really taken before the test sends its request.
        while (QThreadPool::globalInstance()->activeThreadCount() < threads)
            QThread::msleep(1);
    }
    // The tasks use this object's semaphore, so they must have ended before the members are
    // destroyed, also when a failed check leaves the test early.
    ~PoolBlocker() { release(); }
    void release()
    {
        // Hands out only the permits not yet given. After an explicit release() of two tasks the
        // destructor's call adds 2 - 2 = 0 and merely waits again.
        m_release.release(m_tasks.size() - m_released);
        m_released = m_tasks.size();
        for (QFuture<void> &task : m_tasks)
            task.waitForFinished();
    }

private:
    QSemaphore m_release;
    QVector<QFuture<void>> m_tasks;
    int m_released = 0;
};

} // namespace

class TestSmartOutline : public QObject {
    Q_OBJECT

private:
    // Shared setup, done through the rig on the worker. The picture holds one byte per pixel, 640
    // * 512 = 327680 bytes of value 90, to match the frame size set just before it.
    void prepare(AnalysisWorkerRig &rig, const AnalysisThread::SketchEdge &finder, int idealThreads = 0)
    {
        rig.info.update([](AnalysisImgInfo &info) { info.setDevType(4); });
        rig.run([&] {
            QVERIFY(rig.worker->setFrameSize(640, 512));
            QVERIFY(rig.worker->setPicture(QByteArray(640 * 512, char(90))));
            rig.worker->setSketchEdge(finder);
            rig.worker->setIdealThreadCount(idealThreads);
        });
    }

    // A family C worker on a pool of two threads, whose outline is an ellipse of 1001 points.
    void prepareFamilyCOnTwoThreads(AnalysisWorkerRig &rig, const QRectF &bounds)
    {
        // Two threads are fewer than the tasks to come: an ideal count of 8 splits a 500 by 500
        // box into seven, as taskCounts() shows, so most of them queue.
        QThreadPool::globalInstance()->setMaxThreadCount(2);
        prepare(rig, fixedOutline({ ellipsePolygon(bounds, 1001) }, bounds, 1000), 8);
        // Has to follow prepare(), which sets device type 4 and would overwrite this one.
        rig.info.update([](AnalysisImgInfo &info) { info.setDevType(13); });
        rig.run([&] { rig.worker->setCalibParams(TempCalibParams()); });
    }

    // Read when the test object is built, before any test changes the pool, so it holds the size
    // to go back to.
    int defaultPoolThreads = QThreadPool::globalInstance()->maxThreadCount();

private slots:
    // Qt Test calls this after every test function and data row, including failed ones, so a pool
    // of one or two threads does not leak into the next test.
    void cleanup() { QThreadPool::globalInstance()->setMaxThreadCount(defaultPoolThreads); }

    void refusals_data()
    {
        QTest::addColumn<QRectF>("bounds");
        QTest::addColumn<bool>("withPicture");
        // Each of the two narrow rows breaks the limit on one side only. The limit lies above 9.5
        // and not above 10, since matrixEqualsPointInPolygon() gets a result for a 10 by 10 box.
        QTest::newRow("9.5 wide") << QRectF(10, 10, 9.5, 20) << true;
        QTest::newRow("9.5 high") << QRectF(10, 10, 20, 9.5) << true;
        QTest::newRow("nothing found") << QRectF() << true;
        QTest::newRow("wholly outside the frame") << QRectF(700, 10, 20, 20) << true;
        QTest::newRow("no picture") << QRectF(10, 10, 20, 20) << false;
    }

    void refusals()
    {
        QFETCH(QRectF, bounds);
        QFETCH(bool, withPicture);
        AnalysisWorkerRig rig;
        prepare(rig, fixedOutline({ ellipsePolygon(bounds, 40) }, bounds, 39));
        // Setting the frame size once more, with no setPicture() after it, brings about the case
        // without a picture. The 20 by 20 box of that row would otherwise be large enough.
        if (!withPicture)
            rig.run([&] { QVERIFY(rig.worker->setFrameSize(640, 512)); });
        // The spies are connected before the request is posted, so that no signal can slip by
        // before they listen.
        QSignalSpy tips(&rig.relay, &WorkerSignals::showTip);
        QSignalSpy results(&rig.relay, &WorkerSignals::toCreateZNMBTool);
        rig.post([&] { rig.worker->delSendPointsForZNMBCompute(QPolygonF(QRectF(0, 0, 50, 50))); });
        QVERIFY(tips.wait(kWait));
        // Every refusal gives the same tip, and none may also deliver a result.
        QCOMPARE(tips.last().at(0).toString(), QStringLiteral("智能描边创建失败"));
        QCOMPARE(results.count(), 0);
    }

    void matrixEqualsPointInPolygon()
    {
        const QRectF bounds(100, 80, 10, 10);
        // The triangle lies wholly inside the ellipse. A pixel such as (105, 84) is in both
        // polygons and must stay set, so the mask is the union and an inner polygon does not cut a
        // hole.
        const QList<QPolygonF> outline { ellipsePolygon(bounds, 30),
                                         QPolygonF({ { 102, 82 }, { 108, 82 }, { 105, 88 } }) };
        AnalysisWorkerRig rig;
        prepare(rig, fixedOutline(outline, bounds, 31));
        QSignalSpy results(&rig.relay, &WorkerSignals::toCreateZNMBTool);
        rig.post([&] { rig.worker->delSendPointsForZNMBCompute(QPolygonF(bounds)); });
        QVERIFY(results.wait(kWait));
        int tasks = 0;
        // The count is read on the worker through the rig, not directly from the test's thread.
        rig.run([&] { tasks = rig.worker->outlineTaskCount(); });
        QCOMPARE(tasks, 1);
        QCOMPARE(results.last().at(0).value<QList<QPolygonF>>(), outline);
        QCOMPARE(results.last().at(1).toRectF(), bounds);
        const QVector<bool> matrix = results.last().at(2).value<QVector<bool>>();
        // Both edges of the box count: x runs from 100 to 110 and y from 80 to 90, which makes 11
        // pixels each way.
        QCOMPARE(matrix.size(), 11 * 11);
        int inside = 0;
        for (int i = 0; i < matrix.size(); ++i) {
            // The mask is stored row by row from the top left of the box. Index 13 is column 2 of
            // row 1, the pixel (102, 81).
            const QPointF pixel(100 + i % 11, 80 + i / 11);
            const bool expected = std::any_of(outline.begin(), outline.end(),
                                              [&](const QPolygonF &p) { return pointInPolygon(p, pixel); });
            QCOMPARE(matrix[i], expected);
            inside += expected;
        }
        // Guards against a comparison that passes because the mask is all true or all false.
        QVERIFY(inside > 0 && inside < matrix.size());
    }

    void boxClippedToTheFrame()
    {
        const QRectF bounds(620, 500, 40, 30);
        AnalysisWorkerRig rig;
        prepare(rig, fixedOutline({ ellipsePolygon(bounds, 50) }, bounds, 49));
        QSignalSpy results(&rig.relay, &WorkerSignals::toCreateZNMBTool);
        rig.post([&] { rig.worker->delSendPointsForZNMBCompute(QPolygonF(bounds)); });
        QVERIFY(results.wait(kWait));
        // The box would reach to (660, 530), but the last pixel of the frame is (639, 511). That
        // leaves 639 - 620 = 19 by 511 - 500 = 11, and with both edges counted 20 * 12 mask
        // entries.
        QCOMPARE(results.last().at(1).toRectF(), QRectF(620, 500, 19, 11));
        QCOMPARE(results.last().at(2).value<QVector<bool>>().size(), 20 * 12);
    }

    void taskCounts_data()
    {
        QTest::addColumn<int>("ideal");
        QTest::addColumn<int>("tasks");
        // With this much work the split is one task fewer than the ideal thread count.
        QTest::newRow("ideal 8") << 8 << 7;
        QTest::newRow("ideal 4") << 4 << 3;
    }

    void taskCounts()
    {
        QFETCH(int, ideal);
        QFETCH(int, tasks);
        // 500 x 500 pixels against 1000 points.
        const QRectF bounds(20, 5, 499, 499);
        const QList<QPolygonF> outline { ellipsePolygon(bounds, 1001) };
        AnalysisWorkerRig rig;
        prepare(rig, fixedOutline(outline, bounds, 1000), ideal);
        QSignalSpy results(&rig.relay, &WorkerSignals::toCreateZNMBTool);
        rig.post([&] { rig.worker->delSendPointsForZNMBCompute(QPolygonF(bounds)); });
        QVERIFY(results.wait(kWait));
        int count = 0;
        rig.run([&] { count = rig.worker->outlineTaskCount(); });
        QCOMPARE(count, tasks);
        const QVector<bool> matrix = results.last().at(2).value<QVector<bool>>();
        QCOMPARE(matrix.size(), 250000);
        // Row 250, column 250 is the pixel (270, 255), next to the ellipse's centre at (269.5,
        // 254.5). Index 0 is the corner of the box, which the ellipse does not touch.
        QCOMPARE(matrix[250 * 500 + 250], true);
        QCOMPARE(matrix[0], false);
    }

    void taskCountAndSlices()
    {
        // A small box is not worth splitting, even with 8 threads: 121 pixels stay in one task.
        QCOMPARE(outlineMaskTaskCount(121, 200, 8), 1);
        QCOMPARE(outlineMaskTaskCount(250000, 1000, 8), 7);
        QCOMPARE(outlineMaskTaskCount(250000, 1000, 4), 3);
        const QRect rect(0, 0, 500, 500);
        // Slices are half open, each starting where the one before ends. 250000 / 3 is not whole,
        // so the last slice takes the odd pixel: 83333, 83333 and 83334.
        QCOMPARE(outlineMaskSlice(rect, nullptr, 3, 0).end, 83333);
        QCOMPARE(outlineMaskSlice(rect, nullptr, 3, 1).first, 83333);
        QCOMPARE(outlineMaskSlice(rect, nullptr, 3, 1).end, 166666);
        QCOMPARE(outlineMaskSlice(rect, nullptr, 3, 2).end, 250000);
    }

    void secondRequestWhileComputingIsRefused()
    {
        const QRectF bounds(100, 80, 30, 30);
        AnalysisWorkerRig rig;
        prepare(rig, fixedOutline({ ellipsePolygon(bounds, 40) }, bounds, 39));
        QSignalSpy tips(&rig.relay, &WorkerSignals::showTip);
        QSignalSpy results(&rig.relay, &WorkerSignals::toCreateZNMBTool);
        QThreadPool::globalInstance()->setMaxThreadCount(1);
        {
            // With the only pool thread taken, the first request's task cannot start, so the
            // second request is sure to arrive while the first is pending.
            PoolBlocker blocker(1);
            rig.run([&] { rig.worker->delSendPointsForZNMBCompute(QPolygonF(bounds)); });
            rig.run([&] { rig.worker->delSendPointsForZNMBCompute(QPolygonF(bounds)); });
            QTRY_COMPARE_WITH_TIMEOUT(tips.count(), 1, kWait);
            QCOMPARE(tips.last().at(0).toString(), QStringLiteral("上个智能描边工具正在创建中..."));
            QCOMPARE(results.count(), 0);
        }
        // The closing brace has freed the pool thread, so the first request can now finish. Its
        // result shows that the refused one did not disturb it.
        QVERIFY(results.wait(kWait));
        // After the result a request starts afresh.
        rig.post([&] { rig.worker->delSendPointsForZNMBCompute(QPolygonF(bounds)); });
        QTRY_COMPARE_WITH_TIMEOUT(results.count(), 2, kWait);
        // Still the one tip from before: the third request was accepted.
        QCOMPARE(tips.count(), 1);
    }

    void destroyedWhileTasksRun()
    {
        const QRectF bounds(20, 5, 499, 499);
        QThreadPool::globalInstance()->setMaxThreadCount(2);
        // Declared outside the rig's scope so that it outlives the worker. The pool size is set
        // first, as the blocker needs both threads.
        PoolBlocker blocker(2);
        {
            AnalysisWorkerRig rig;
            prepare(rig, fixedOutline({ ellipsePolygon(bounds, 1001) }, bounds, 1000), 8);
            rig.run([&] { rig.worker->delSendPointsForZNMBCompute(QPolygonF(bounds)); });
            // The tasks start only once the worker is being destroyed, which waits for them.
            std::thread releaser([&] {
                // The pause lets rig.stop() get under way first. If the blocker were released
                // earlier, the tasks could be over before the worker is torn down.
                QThread::msleep(100);
                blocker.release();
            });
            rig.stop();
            releaser.join();
        }
    }

    // With only two pool threads and family C frames arriving all the while, the outline completes.
    void completesWhileFramesArrive()
    {
        const QRectF bounds(20, 5, 499, 499);
        AnalysisWorkerRig rig;
        prepareFamilyCOnTwoThreads(rig, bounds);
        QSignalSpy results(&rig.relay, &WorkerSignals::toCreateZNMBTool);
        // Written by the test's thread and read by the feeder, hence atomic.
        std::atomic<bool> stop { false };
        std::thread feeder([&] {
            const QByteArray raw = Fixtures::rawFrame(640, 512, 4000);
            // Time stamps step by 0.04 s, in line with the 40 ms pause: frame 25 is stamped 1.0 s.
            for (int n = 0; !stop.load(); ++n) {
                // One frame at a time, as fast as the worker takes them (slower under the sanitizers).
                rig.run([&, raw, n] { rig.worker->delSendIrTempY16Data(raw, 25.0f, 0.04 * n); });
                QThread::msleep(40);
            }
        });
        rig.post([&] { rig.worker->delSendPointsForZNMBCompute(QPolygonF(bounds)); });
        const bool done = results.wait(kWait);
        // The feeder is stopped and joined before the check on done. A failing QVERIFY returns at
        // once, and destroying a std::thread that is still joinable ends the program.
        stop = true;
        feeder.join();
        QVERIFY(done);
        QCOMPARE(results.last().at(2).value<QVector<bool>>().size(), 250000);
    }

    // A two-stream recording plays into the worker while only two pool threads exist: the
    // player's decoders leave them to the outline tasks.
    void completesWhileRecordingPlays()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        RadiometricFixtures::Recording recording;
        recording.path = dir.filePath(QStringLiteral("outline.mp4"));
        recording.infrared = QSize(640, 512);
        recording.visible = QSize(960, 720);
        recording.frames = 25;
        QVERIFY(RadiometricFixtures::writeSeiRecording(recording));

        const QRectF bounds(20, 5, 499, 499);
        AnalysisWorkerRig rig;
        prepareFamilyCOnTwoThreads(rig, bounds);
        QSignalSpy frames(&rig.relay, &WorkerSignals::toUpdateUi);
        QSignalSpy results(&rig.relay, &WorkerSignals::toCreateZNMBTool);

        // Declared after the rig and so destroyed before it, because the connected lambdas below
        // keep a reference to the rig.
        KtrPlayer player;
        // The player's blocks and pictures reach the worker's slots queued, through the rig's
        // handover (from the play thread).
        connect(
            &player, &KtrPlayer::sendIrTempY16Data, &player,
            [&rig](const QByteArray &block, float fpa, double pts) {
                // The lambda runs directly in the emitting thread, so the block is captured by
                // value: the posted call may run after the signal's arguments are gone.
                rig.post([&rig, block, fpa, pts] { rig.worker->delSendIrTempY16Data(block, fpa, pts); });
            },
            Qt::DirectConnection);
        connect(
            &player, &KtrPlayer::sendY8data, &player,
            [&rig](const QByteArray &y8) { rig.post([&rig, y8] { rig.worker->delSendIrY8Data(y8); }); },
            Qt::DirectConnection);
        player.setFirstTempBlock(RadiometricFixtures::block(0, 640, 512));
        QVERIFY(player.openMedia(recording.path));
        player.startPlay();
        player.paly();
        // Waits for three updates, so that playback is really feeding the worker when the outline
        // is requested.
        QTRY_VERIFY_WITH_TIMEOUT(frames.count() >= 3, kWait);

        rig.post([&] { rig.worker->delSendPointsForZNMBCompute(QPolygonF(bounds)); });
        QVERIFY(results.wait(kWait));
        player.stop();
        QCOMPARE(results.last().at(2).value<QVector<bool>>().size(), 250000);
    }
};

// No window is needed, but the application object is: signal spies wait in an event loop.
QTEST_GUILESS_MAIN(TestSmartOutline)
#include "tst_smartoutline.moc"
