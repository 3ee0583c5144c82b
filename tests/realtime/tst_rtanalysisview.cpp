// The live view with its worker on a real thread: frame intake and size checks, the device reset,
// the FPS label, the range signals and the tool-bar operations on the canvas.

#include "realtime/rtanalysisview.h"

#include "base/devicefamily.h"
#include "base/toolpresetdb.h"
#include "graphics/graphicsview.h"
#include "graphics/vimggraphicsview.h"
#include "realtime/rtanalysisthread.h"

#include "../analysis/analysisworkerrig.h"

#include <QFile>
#include <QLabel>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <condition_variable>
#include <memory>
#include <mutex>

namespace {

// Type 16 gets a fixed 160 x 120 here because its size is otherwise unknown until a frame arrives.
// Tests that send no frames can then still work with a sized sensor. The other types keep the size
// irSize gives them.
QSize testSensor(int devType)
{
    return devType == 16 ? QSize(160, 120) : irSize(devType);
}

// A frame clock for the worker that holds it inside its temperature path, and so busy, until
// released. std primitives, so that ThreadSanitizer sees the hand-over.
class HeldClock final {
public:
    // Runs on the thread that asks for the time and blocks it there. It starts out holding with no
    // permits, so the first call waits until allowOne or stopHolding is called from another
    // thread.
    QDateTime operator()()
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        // The predicate is checked before sleeping and after each wake-up, so a permit given
        // before the worker arrives is not lost and a spurious wake-up does not let it through.
        m_changed.wait(lock, [this] { return !m_holding || m_permits > 0; });
        // One permit pays for one call, and only while holding. After stopHolding, calls pass
        // without touching the count, so it cannot fall below zero.
        if (m_holding)
            --m_permits;
        return QDateTime::currentDateTime();
    }
    // Lets exactly one clock call through, either the one now waiting or the next to come. Permits
    // add up if nobody is waiting.
    void allowOne()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        ++m_permits;
        m_changed.notify_all();
    }
    // Opens the clock for good, as nothing sets m_holding back to true. A test has to reach this
    // before its view goes away, or the worker's thread is left blocked in the wait.
    void stopHolding()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_holding = false;
        m_changed.notify_all();
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_changed;
    // Guarded by m_mutex, like m_permits. Both threads use the two fields.
    bool m_holding = true;
    int m_permits = 0;
};

} // namespace

// Each test builds its own view, and with it a worker on another thread. What the view does inside
// a call is therefore checked at once, while anything that comes back from the worker is waited
// for with the QTRY macros. The tests share only the preset store and the temporary folder.
class TstRtAnalysisView final : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Sends standard-path lookups to Qt's test locations, so a run does not touch the user's
        // own settings and data.
        QStandardPaths::setTestModeEnabled(true);
        QVERIFY(m_dir.isValid());
    }

    void y8IntakeWhileIdle()
    {
        RtAnalysisView view(nullptr, presets());
        // Type 4 has a 640 x 512 sensor, so a preview frame is 327680 bytes at one byte a pixel.
        view.setDevice(4, QString());
        QSignalSpy sent(&view, &RtAnalysisView::sendIrY8Data);
        view.delSendIrY8Data(QByteArray(640 * 512, '\1'));
        QTRY_COMPARE_WITH_TIMEOUT(view.saveY8Data().size(), 640 * 512, 5000);
        // The stored picture alone does not prove that the worker is free again. Without this wait
        // the second frame could be queued instead of sent, and the count of 2 below would fail
        // now and then.
        QTRY_VERIFY_WITH_TIMEOUT(!view.worker()->isY8Busy(), 5000);
        view.delSendIrY8Data(QByteArray(640 * 512, '\2'));
        // Checked without waiting: an idle worker is sent the frame from within the intake call
        // itself.
        QCOMPARE(sent.count(), 2);
        QVERIFY(view.y8Queue().waiting().isEmpty());
    }

    void y16IntakeWhileBusyAndDeviceReset()
    {
        // Made before the worker's thread starts, so that its mutex is ready for that thread.
        WorkerCalls calls;
        RtAnalysisView view(nullptr, presets());
        calls.moveToThread(view.worker()->thread());
        view.setDevice(13, QString());
        view.setTempUnitType(1);
        view.imgInfo()->setCustomPaletteImg(10, QImage(4, 256, QImage::Format_RGB888));
        // Shared ownership matters here: the worker's clock function keeps its own reference, and
        // this local one is destroyed before the view and its worker.
        auto clock = std::make_shared<HeldClock>();
        RtAnalysisThread *worker = view.worker();
        // The clock is set through the object that was moved to the worker's thread, so the
        // worker's state is not changed from the test's thread while it may be in use.
        calls.run([worker, clock] { worker->setClock([clock] { return (*clock)(); }); });
        QSignalSpy sent(&view, &RtAnalysisView::sendIrTempY16Data);
        const QByteArray frame(2 * 640 * 480 + 24, '\1'); // longer frames are taken
        // The second argument labels each frame from here on. Frame 30 goes straight to the worker
        // and stops in the held clock, which keeps the worker busy for as long as the test needs.
        view.delSendIrY16Data(frame, 30.0f, 25.0f);
        QTRY_VERIFY_WITH_TIMEOUT(worker->isY16Busy(), 5000);
        view.delSendIrY16Data(frame, 31.0f, 25.0f);
        view.delSendIrY16Data(frame, 32.0f, 25.0f);
        view.delSendIrY16Data(frame, 33.0f, 25.0f);
        QCOMPARE(sent.count(), 1);
        // The queue holds two. Frames 31, 32 and 33 arrive while 30 is held, so 31, the oldest, is
        // discarded and 32 and 33 wait.
        QCOMPARE(view.y16Queue().waiting().size(), 2);
        QCOMPARE(view.y16Queue().discardedCount(), 1);
        clock->allowOne();
        QTRY_VERIFY_WITH_TIMEOUT(!worker->isY16Busy(), 5000);
        view.delSendIrY16Data(frame, 34.0f, 25.0f);
        QCOMPARE(sent.count(), 2);
        // The second send carries 32, the oldest frame waiting, not 34, which has only just
        // arrived. Frames keep their order even when some are lost.
        QCOMPARE(sent.at(1).at(1).toFloat(), 32.0f);
        clock->allowOne();
        // The permit lets frame 32 finish, and its temperature in the snapshot shows that the
        // results belong to the frame that was sent.
        QTRY_COMPARE_WITH_TIMEOUT(view.captureSnapshot().boardTemp, 32.0f, 5000);
        QTRY_VERIFY_WITH_TIMEOUT(!worker->isY16Busy(), 5000);
        view.delSendIrY16Data(frame, 35.0f, 25.0f);
        QTRY_VERIFY_WITH_TIMEOUT(worker->isY16Busy(), 5000);
        view.delSendIrY16Data(frame, 36.0f, 25.0f);
        // The queue is full again and the worker is held, so the reset below has waiting frames to
        // clear and happens in the middle of a conversion.
        QCOMPARE(view.y16Queue().waiting().size(), 2);

        // The reset must not wait for the worker, which is still blocked at this point. It drops
        // the waiting frames but keeps what the user chose: the temperature unit and the custom
        // palette.
        view.setDevice(13, QString());
        QVERIFY(view.y8Queue().waiting().isEmpty());
        QVERIFY(view.y16Queue().waiting().isEmpty());
        QCOMPARE(view.tempUnit(), 1);
        QVERIFY(!view.imgInfo()->customPaletteImg(10).isNull());
        clock->stopHolding();
    }

    // A camera connected after another, or the end of a connection, leaves nothing of the camera
    // before: not its picture, nor the results of a frame the worker was still converting.
    void nothingOfAnEndedConnectionIsShown_data()
    {
        QTest::addColumn<bool>("reconnect");
        QTest::newRow("next camera") << true;
        QTest::newRow("disconnected") << false;
    }

    void nothingOfAnEndedConnectionIsShown()
    {
        QFETCH(bool, reconnect);
        WorkerCalls calls;
        RtAnalysisView view(nullptr, presets());
        calls.moveToThread(view.worker()->thread());
        view.setDevice(13, QString());
        auto clock = std::make_shared<HeldClock>();
        // A failed check returns from the test early. The guard is declared after the view and so
        // runs before the view is destroyed, which frees the worker on that path too.
        const auto release = qScopeGuard([clock] { clock->stopHolding(); });
        RtAnalysisThread *worker = view.worker();
        calls.run([worker, clock] { worker->setClock([clock] { return (*clock)(); }); });
        const QImage visible(64, 48, QImage::Format_RGB32);
        view.getVImg(visible);
        view.delSendIrY8Data(QByteArray(640 * 480, '\x60'));
        // The picture has to be on the canvas first, otherwise the checks for an empty canvas
        // after the reset would prove nothing.
        QTRY_VERIFY_WITH_TIMEOUT(!view.irView()->grabBgImage().isNull(), 5000);
        view.delSendIrY16Data(QByteArray(2 * 640 * 480, '\1'), 30.0f, 25.0f);
        QTRY_VERIFY_WITH_TIMEOUT(worker->isY16Busy(), 5000);
        // The spies start only now, so they record nothing from the first picture, just what is
        // emitted from the reset onwards.
        QSignalSpy globals(&view, &RtAnalysisView::sendGlobalTemps);
        QSignalSpy shown(&view, &RtAnalysisView::sendDisplayImg);

        if (reconnect)
            view.setDevice(13, QString());
        else
            view.endConnection();
        // The canvas is empty as soon as the call returns, although the worker is still holding
        // the old frame.
        QVERIFY(view.irView()->grabBgImage().isNull());
        QVERIFY(view.visView()->sceneRect().isEmpty());
        clock->stopHolding();
        // The held frame's results, queued before the worker took the reset, arrive now.
        calls.run([] {});
        // Signals from the worker's thread wait in this thread's event queue. Without this call
        // the checks below would pass simply because the late results had not been delivered yet.
        QCoreApplication::processEvents();
        QVERIFY(view.captureSnapshot().y16.isEmpty());
        QVERIFY(!view.irView()->temperatureFrame().data());
        QCOMPARE(globals.count(), 0);
        // After endConnection, late frames and visible images must not bring the picture back.
        // With a new camera the same frames would rightly be drawn, so that row skips this step.
        if (!reconnect) {
            view.getVImg(visible);
            view.delSendIrY8Data(QByteArray(640 * 480, '\x60'));
            calls.run([] {});
            QCoreApplication::processEvents();
        }
        QVERIFY(view.irView()->grabBgImage().isNull());
        QVERIFY(view.visView()->sceneRect().isEmpty());
        // Clearing the display may itself emit an image, so the rule is not that nothing was sent
        // but that whatever was sent is null.
        for (const QList<QVariant> &image : qAsConst(shown))
            QVERIFY(image.at(0).value<QImage>().isNull());

        // The next camera's frames are drawn again.
        view.setDevice(13, QString());
        view.delSendIrY8Data(QByteArray(640 * 480, '\x60'));
        QTRY_VERIFY_WITH_TIMEOUT(!view.irView()->grabBgImage().isNull(), 5000);
    }

    void wrongSizesDropped_data()
    {
        QTest::addColumn<int>("devType");
        QTest::addColumn<int>("y8Bytes");
        QTest::addColumn<int>("y16Bytes");
        // For 640 x 512, the preview is one byte too long here and one byte too short in the test
        // body, since its size must match exactly. The raw frame has 655359 bytes, one fewer than
        // needed; only a shorter raw frame is refused, not a longer one.
        QTest::newRow("short and long preview, short raw") << 4 << 640 * 512 + 1 << 2 * 640 * 512 - 1;
        // With no size known, neither an empty preview nor 100 raw bytes, which make 50 pixels,
        // can settle one.
        QTest::newRow("family A without a size") << 16 << 0 << 100;
    }

    void wrongSizesDropped()
    {
        QFETCH(int, devType);
        QFETCH(int, y8Bytes);
        QFETCH(int, y16Bytes);
        RtAnalysisView view(nullptr, presets());
        view.setDevice(devType, QString());
        QSignalSpy y8(&view, &RtAnalysisView::sendIrY8Data);
        QSignalSpy y16(&view, &RtAnalysisView::sendIrTempY16Data);
        view.delSendIrY8Data(QByteArray(y8Bytes, '\0'));
        view.delSendIrY8Data(QByteArray(640 * 512 - 1, '\0'));
        view.delSendIrY16Data(QByteArray(y16Bytes, '\0'), 30.0f, 25.0f);
        // One counter covers both kinds of frame: two previews and one raw frame.
        QCOMPARE(view.droppedFrameCount(), 3);
        QCOMPARE(y8.count() + y16.count(), 0);
    }

    // A camera without a registry row: a count that no known sensor has is refused with one tip and
    // the next frame tries again; the first complete frame gives the record, the canvas and the
    // worker its size before it goes on; a frame of another size ends the picture with one tip.
    void familyASensorFromItsFrames()
    {
        RtAnalysisView view(nullptr, presets());
        view.setDevice(16, QString());
        QVERIFY(!view.sensorSize().isValid());
        QSignalSpy tips(&view, &RtAnalysisView::sendTip);
        QSignalSpy shown(&view, &RtAnalysisView::sendDisplayImg);
        view.delSendIrY8Data(QByteArray(1000, '\1'));
        // Two bytes a pixel make this 1001 pixels, after 1000 from the preview. Neither fits a
        // known sensor, so both frames are dropped, yet the user gets one tip.
        view.delSendIrY16Data(QByteArray(2 * 1001, '\0'), 30.0f, 25.0f);
        QCOMPARE(tips.count(), 1);
        QCOMPARE(tips.at(0).at(0).toString(), noPictureText(NoPictureCause::SensorUnknown));

        // 98304 bytes are 49152 pixels, which is 256 x 192. A raw frame can settle the size just
        // as a preview can, and the checks that follow need no wait.
        view.delSendIrY16Data(QByteArray(2 * 256 * 192, '\0'), 30.0f, 25.0f);
        QCOMPARE(view.sensorSize(), QSize(256, 192));
        QCOMPARE(int(view.imgInfo()->irWidth), 256);
        QCOMPARE(int(view.imgInfo()->centerY), 96);
        QCOMPARE(view.irView()->sensorSize(), QSize(256, 192));
        // The scene stays 640 x 480 whatever the sensor, so scene positions are not sensor pixels.
        QCOMPARE(view.irView()->sceneRect().size(), QSizeF(640, 480));
        view.delSendIrY8Data(QByteArray(256 * 192, '\1'));
        // The emptiness test comes first because last() must not be called on an empty list.
        QTRY_VERIFY_WITH_TIMEOUT(!shown.isEmpty() && shown.last().at(0).value<QImage>().size() == QSize(256, 192),
                                 5000);
        QCOMPARE(view.droppedFrameCount(), 2);

        view.delSendIrY8Data(QByteArray(160 * 120, '\1'));
        // This frame has the right size but is dropped as well: once a change of size has ended
        // the picture, only a new setDevice starts it again. The count goes from 2 to 4 with a
        // single new tip.
        view.delSendIrY8Data(QByteArray(256 * 192, '\1'));
        QCOMPARE(view.droppedFrameCount(), 4);
        QCOMPARE(tips.count(), 2);
        QCOMPARE(tips.at(1).at(0).toString(), noPictureText(NoPictureCause::SizeChanged));
        QVERIFY(shown.last().at(0).value<QImage>().isNull());
        // The settled size outlives the ended picture and is forgotten only at the next setDevice.
        QCOMPARE(view.sensorSize(), QSize(256, 192));

        // The next connection starts over.
        view.setDevice(16, QString());
        QVERIFY(!view.sensorSize().isValid());
        // The same 19200 bytes were refused a moment ago and now settle the size, so nothing of
        // the earlier 256 x 192 is left.
        view.delSendIrY8Data(QByteArray(160 * 120, '\1'));
        QCOMPARE(view.sensorSize(), QSize(160, 120));
        QCOMPARE(tips.count(), 2);
    }

    // What the picture lacks after the connection's wait is told once: nothing at all from a family
    // C camera, a family A pair that did not load; a family B camera without frames is left to its
    // stream's own tip.
    void pictureLacksAreToldOnce()
    {
        RtAnalysisView view(nullptr, presets());
        QSignalSpy tips(&view, &RtAnalysisView::sendTip);
        view.setDevice(4, QString());
        view.checkPicture();
        QCOMPARE(tips.count(), 0);
        view.setDevice(13, QString());
        view.checkPicture();
        // The second call finds the cause already told and adds no tip, so the count below stays
        // at 1.
        view.checkPicture();
        QCOMPARE(tips.count(), 1);
        QCOMPARE(tips.at(0).at(0).toString(), noPictureText(NoPictureCause::NoFrames));
        QCOMPARE(view.photoBlocker(), noPictureText(NoPictureCause::NoFrames));

        view.setDevice(16, QString());
        // The test emits the worker's signal itself, from the thread the view lives in, so the tip
        // can be counted without waiting.
        emit view.worker()->tempParamsNotLoaded(QStringLiteral("a.txt, b.txt"));
        emit view.worker()->tempParamsNotLoaded(QStringLiteral("a.txt, b.txt"));
        QCOMPARE(tips.count(), 2);
        QCOMPARE(tips.at(1).at(0).toString(),
                 noPictureText(NoPictureCause::ParamFiles, QStringLiteral("a.txt, b.txt")));
    }

    void fpsLabel()
    {
        RtAnalysisView view(nullptr, presets());
        view.showFps(3, 4);
        // No label exists until counting has been switched on; reading its text before that would
        // go through a null pointer.
        QVERIFY(!view.fpsLabel());
        view.setIsEnableFpsCount(true);
        view.showFps(25, 24);
        QCOMPARE(view.fpsLabel()->text(), QStringLiteral("y8Fps:25\ntempFps:24"));
        view.setIsEnableFpsCount(false);
        // Switching off hides the label and keeps the object. isHidden is the right question,
        // because the view is never shown and isVisible would be false in any case.
        QVERIFY(view.fpsLabel()->isHidden());
    }

    void rangeSignals_data()
    {
        QTest::addColumn<int>("devType");
        QTest::addColumn<bool>("familyA");
        QTest::addColumn<double>("min");
        QTest::addColumn<double>("max");
        double bMin = 0.0;
        double bMax = 0.0;
        // The expected range for type 4 is computed for gear 1, the same gear the test body
        // passes, so this row follows the range table if that changes.
        measureRange(4, 1, bMin, bMax);
        QTest::newRow("family A") << 16 << true << -40.0 << 650.0;
        QTest::newRow("family B: the gear's range") << 4 << false << bMin << bMax;
        QTest::newRow("family C 640") << 13 << false << -20.0 << 650.0;
        QTest::newRow("family C 400") << 14 << false << -20.0 << 650.0;
        QTest::newRow("family C 384") << 15 << false << -20.0 << 650.0;
        QTest::newRow("other") << 19 << false << -40.0 << 650.0;
    }

    void rangeSignals()
    {
        QFETCH(int, devType);
        QFETCH(bool, familyA);
        QFETCH(double, min);
        QFETCH(double, max);
        RtAnalysisView view(nullptr, presets());
        // Has to come before setDevice, so that type 16 has a size in this test, which sends no
        // frames.
        view.setSensorSizeLookup(&testSensor);
        view.setDevice(devType, QString());
        QSignalSpy range(&view, &RtAnalysisView::toChangeTempRange);
        QSignalSpy limits(&view, &RtAnalysisView::toChangeRealTempRange);
        if (familyA)
            view.delSaveQvoKeATempParam(ImgTempParameterJson(), 2, 1);
        else
            view.delSaveQvoKgXTempParam(SaveTempAdjustParam(), 2, 1);
        // Saving the parameters must announce the range exactly once. The 2 and 1 passed above are
        // the lens and the gear, as the last two checks show.
        QCOMPARE(range.count(), 1);
        QCOMPARE(range.at(0).at(0).toDouble(), min);
        QCOMPARE(range.at(0).at(1).toDouble(), max);
        double limitMin = 0.0;
        double limitMax = 0.0;
        measureRangeLimits(devType, 1, limitMin, limitMax);
        QCOMPARE(limits.at(0).at(0).toDouble(), limitMin);
        QCOMPARE(limits.at(0).at(1).toDouble(), limitMax);
        QCOMPARE(int(view.imgInfo()->lensType), 2);
        QCOMPARE(int(view.imgInfo()->tempGear), 1);
    }

    void shieldLimit()
    {
        RtAnalysisView view(nullptr, presets());
        view.setDevice(4, QString());
        QSignalSpy tips(&view, &RtAnalysisView::sendTip);
        for (int i = 0; i < 5; ++i)
            view.irView()->createShieldRectTool(QPolygonF(QRectF(10 + 30 * i, 10, 20, 20)), -1);
        view.temperatureToolOpt(4, false);
        QCOMPARE(int(view.imgInfo()->toolOptId), 4); // the sixth may be drawn
        view.irView()->createShieldRectTool(QPolygonF(QRectF(200, 10, 20, 20)), -1);
        QCOMPARE(view.irView()->shieldCount(), 6);
        view.temperatureToolOpt(4, false);
        // The tip is what proves the refusal. A tool id of -1 alone would not, since choosing an
        // active tool again also ends with -1.
        QCOMPARE(tips.count(), 1);
        QCOMPARE(tips.at(0).at(0).toString(), QStringLiteral("屏蔽框数量已到上限"));
        QCOMPARE(int(view.imgInfo()->toolOptId), -1);
    }

    void activeToolAgainCancels()
    {
        RtAnalysisView view(nullptr, presets());
        view.setDevice(4, QString());
        QSignalSpy cleared(&view, &RtAnalysisView::clearTemperatureToolCheckState);
        view.temperatureToolOpt(2, false);
        QCOMPARE(int(view.imgInfo()->toolOptId), 2);
        QVERIFY(view.irView()->isDrawEnabled());
        view.temperatureToolOpt(2, false);
        QCOMPARE(int(view.imgInfo()->toolOptId), -1);
        QVERIFY(!view.irView()->isDrawEnabled());
        // The signal lets the tool bar uncheck its button, and it has to come once for the one
        // cancel.
        QCOMPARE(cleared.count(), 1);
        view.temperatureToolOpt(3, false);
        view.delColorPaletteIdChanged(5); // a palette change cancels the drawing
        QCOMPARE(int(view.imgInfo()->toolOptId), -1);
        QCOMPARE(int(view.imgInfo()->colorPaletteId), 5);
    }

    void compareNeedsTwoTools()
    {
        RtAnalysisView view(nullptr, presets());
        view.setDevice(4, QString());
        QSignalSpy tips(&view, &RtAnalysisView::sendTip);
        const float ems = 0.95f;
        QVERIFY(view.irView()->createTempTool(2, QPolygonF(QRectF(10, 10, 50, 50)), ems, -1));
        view.temperatureToolOpt(6, false);
        // One tool is not enough: the request ends in a tip and the canvas stays out of its
        // comparison mode. Adding a second tool, even one of another kind, makes the same request
        // succeed.
        QCOMPARE(tips.at(0).at(0).toString(), QStringLiteral("至少添加两个测温分析，否则无法对比"));
        QVERIFY(!view.irView()->isDiffMode());
        QVERIFY(view.irView()->createTempTool(0, QPolygonF(QVector<QPointF> { QPointF(100, 100) }), ems, -1));
        view.temperatureToolOpt(6, false);
        QVERIFY(view.irView()->isDiffMode());
        QCOMPARE(int(view.imgInfo()->toolOptId), 6);
    }

    void deleteWithoutSelectionEmptiesCanvasAndWorker()
    {
        RtAnalysisView view(nullptr, presets());
        view.setDevice(4, QString());
        const float ems = 0.95f;
        QVERIFY(view.irView()->createTempTool(2, QPolygonF(QRectF(10, 10, 50, 50)), ems, -1));
        QVERIFY(
            view.irView()->createTempTool(1, QPolygonF(QVector<QPointF> { QPointF(5, 5), QPointF(80, 90) }), ems, -1));
        // The canvas has its tools at once, but the count in imgInfo follows later. Waiting for 2
        // first makes the later wait for 0 a real change and not the starting state.
        QTRY_COMPARE_WITH_TIMEOUT(view.imgInfo()->tempToolCount(), 2, 5000);
        view.temperatureToolOpt(7, false);
        QCOMPARE(view.irView()->tempToolCount(), 0);
        QTRY_COMPARE_WITH_TIMEOUT(view.imgInfo()->tempToolCount(), 0, 5000);
        QCOMPARE(int(view.imgInfo()->toolOptId), -1);
    }

    void toolPresets()
    {
        // This store is shared with the other tests, so the check for an empty list below holds
        // only while no test that runs earlier saves a preset under the same keys.
        ToolPresetDb *store = presets();
        RtAnalysisView view(nullptr, store);
        view.setDevice(4, QString());
        QSignalSpy tips(&view, &RtAnalysisView::sendTip);
        // With true, operation 8 saves the canvas as a preset; with false, further down, it loads
        // one. Saving an empty canvas must leave the store unchanged.
        view.temperatureToolOpt(8, true);
        QCOMPARE(tips.last().at(0).toString(), QStringLiteral("无测温分析无法保存预设"));
        QList<ToolPresetRecord> stored;
        store->presets(4, 1, stored);
        QVERIFY(stored.isEmpty());

        const float ems = 0.95f;
        QVERIFY(view.irView()->createTempTool(2, QPolygonF(QRectF(10, 10, 50, 50)), ems, -1));
        view.temperatureToolOpt(8, true);
        QCOMPARE(tips.last().at(0).toString(), QStringLiteral("保存成功"));
        store->presets(4, 1, stored);
        QCOMPARE(stored.size(), 1);

        view.temperatureToolOpt(7, false);
        QCOMPARE(view.irView()->tempToolCount(), 0);
        view.temperatureToolOpt(8, false);
        // The canvas was emptied just before, so this one tool can only have come from the store.
        QCOMPARE(view.irView()->tempToolCount(), 1);
        QCOMPARE(int(view.imgInfo()->toolOptId), -1);
    }

    // A store that cannot keep anything (its database cannot be made) is not reported as saved.
    void presetSaveFailureIsSaid()
    {
        const QString blocker = m_dir.filePath(QStringLiteral("not-a-folder"));
        QFile file(blocker);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        // The path runs through a plain file where a folder would be needed, so the database
        // cannot be created. The test uses its own store to leave the shared one usable.
        ToolPresetDb store(blocker + QStringLiteral("/perset.db"));
        RtAnalysisView view(nullptr, &store);
        view.setDevice(4, QString());
        QSignalSpy tips(&view, &RtAnalysisView::sendTip);
        QVERIFY(view.irView()->createTempTool(2, QPolygonF(QRectF(10, 10, 50, 50)), 0.95f, -1));
        view.temperatureToolOpt(8, true);
        QCOMPARE(tips.last().at(0).toString(), QStringLiteral("保存失败"));
        QCOMPARE(int(view.imgInfo()->toolOptId), -1);
    }

    void parameterCodes()
    {
        RtAnalysisView view(nullptr, presets());
        view.setDevice(4, QString());
        // A tool is registered first, because code 0 must also reach the tools that already exist
        // and not just the canvas default.
        view.imgInfo()->setTempTool(QStringLiteral("R1"), SendTempToolInfo());
        view.delIrSettingParamValueChanged(0, 0.5);
        // 0.5 has an exact float value, so the conversion from double loses nothing.
        QCOMPARE(view.imgInfo()->tempToolInfos().at(0).ems, 0.5f);
        QCOMPARE(view.irView()->emissivity(), 0.5f);
        view.delIrSettingParamValueChanged(6, 0.8);
        QCOMPARE(double(view.imgInfo()->airTrans), 0.8);
        view.delIrSettingParamValueChanged(7, 3.0);
        // Code 7 must change neither of the two values: 0.8 stays from the step before, and the
        // distance keeps its starting 1.0.
        QCOMPARE(double(view.imgInfo()->airTrans), 0.8);
        QCOMPARE(double(view.imgInfo()->distance), 1.0);
    }

private:
    // Makes the store on first use, after initTestCase has checked the folder, and then returns
    // the same one each time. The views get a plain pointer and must not delete it, as later tests
    // use it again.
    ToolPresetDb *presets()
    {
        if (!m_presets)
            m_presets = std::make_unique<ToolPresetDb>(m_dir.filePath(QStringLiteral("perset.db")));
        return m_presets.get();
    }

    // Must stay declared before m_presets. Members are destroyed in reverse order, so the store is
    // gone before the folder with its database file is removed.
    QTemporaryDir m_dir;
    std::unique_ptr<ToolPresetDb> m_presets;
};

// Supplies main with the application object that the widgets and the queued signals need. The moc
// file is included below because the Q_OBJECT class is defined in this source file, not in a
// header.
QTEST_MAIN(TstRtAnalysisView)
#include "tst_rtanalysisview.moc"
