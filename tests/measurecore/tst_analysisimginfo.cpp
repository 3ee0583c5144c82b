/*
 * Checks the value object that carries the settings and metadata of one temperature image, and the
 * pool that lends out float buffers for temperature frames. The image tests build a fresh object,
 * call its setters and read back both stored values and those the object derives, such as sensor
 * size, centre and ranges. The pool tests follow a buffer through its cycle: acquired by a writer,
 * then published as a read handle or given back, and free again once nothing holds it. Each test
 * builds its own objects, so the tests share no state.
 */
#include "measurecore/analysisimginfo.h"
#include "measurecore/temperatureframepool.h"

#include <QtTest>

#include <atomic>
#include <thread>

class TestAnalysisImgInfo : public QObject {
    Q_OBJECT

private slots:
    void defaults()
    {
        const AnalysisImgInfo info;
        QCOMPARE(info.imageMode(), 0);
        QCOMPARE(info.mixTrans(), 50);
        QCOMPARE(info.pipTrans(), 100);
        QVERIFY(info.pipRect().isNull());
        QCOMPARE(info.colorPaletteId(), 3);
        QCOMPARE(info.isothermMode(), 0);
        QCOMPARE(info.seekDown(), 0.0);
        QCOMPARE(info.seekUp(), 0.0);
        QCOMPARE(info.isFlipColorPalette(), false);
        // The f suffix keeps the comparison in float; 0.95f widened to double is not equal to the
        // double 0.95.
        QCOMPARE(info.emissivity(), 0.95f);
        QCOMPARE(info.reflexTemp(), 25.0f);
        QCOMPARE(info.tempAir(), 25.0f);
        QCOMPARE(info.tempEnv(), 25.0f);
        QCOMPARE(info.humidity(), 55.0f);
        QCOMPARE(info.distance(), 1.0f);
        QCOMPARE(info.airTrans(), 1.0f);
        QVERIFY(info.showMaxTemp() && info.showMinTemp() && info.showCenterTemp() && info.showValueTemp());
        QCOMPARE(info.brightness(), 50);
        QCOMPARE(info.contrast(), 50);
        QCOMPARE(info.sharpness(), 0);
        QCOMPARE(info.frameInterval(), 1.0);
        // The default centre is half of 640 x 512. It does not follow from the sensor width, which
        // is still 0 in a new object.
        QCOMPARE(info.centerX(), 320);
        QCOMPARE(info.centerY(), 256);
        QCOMPARE(info.toolOptId(), -1);
        QVERIFY(info.transform().isIdentity());
        QVERIFY(!info.shotTime().isValid());
        // Fields only a loader sets start at 0.
        QCOMPARE(info.devType(), 0);
        QCOMPARE(info.tempWidth(), 0);
        QCOMPARE(info.frameCount(), 0);
        QCOMPARE(info.durationMs(), qint64(0));
        QCOMPARE(info.rangeMax(), 0.0);
        QCOMPARE(info.gMaxTemp(), 0.0);
    }

    void devTypeSetsSensorAndCentre_data()
    {
        QTest::addColumn<int>("devType");
        QTest::addColumn<QSize>("sensor");
        QTest::addColumn<QPoint>("centre");
        QTest::newRow("400x300") << 5 << QSize(400, 300) << QPoint(200, 150);
        QTest::newRow("640x512") << 4 << QSize(640, 512) << QPoint(320, 256);
        QTest::newRow("90x120") << 19 << QSize(90, 120) << QPoint(45, 60);
        // A device type without a sensor entry yields size 0 x 0 and also overwrites the default
        // centre of 320, 256 with 0, 0.
        QTest::newRow("no row") << 22 << QSize(0, 0) << QPoint(0, 0);
    }

    void devTypeSetsSensorAndCentre()
    {
        QFETCH(int, devType);
        QFETCH(QSize, sensor);
        QFETCH(QPoint, centre);
        AnalysisImgInfo info;
        info.setDevType(devType);
        QCOMPARE(info.devType(), devType);
        QCOMPARE(QSize(info.tempWidth(), info.tempHeight()), sensor);
        // The centre is half the sensor size on each axis, so 90 x 120 gives 45, 60.
        QCOMPARE(QPoint(info.centerX(), info.centerY()), centre);
    }

    void tempModeSetsRangesOfTheDeviceType_data()
    {
        QTest::addColumn<int>("devType");
        QTest::addColumn<int>("gear");
        QTest::addColumn<double>("rangeMin");
        QTest::addColumn<double>("rangeMax");
        QTest::addColumn<double>("limitMin");
        QTest::addColumn<double>("limitMax");
        // The minimum is above the maximum here, so code that reads the range cannot assume that
        // rangeMin is below rangeMax.
        QTest::newRow("family S") << 19 << 0 << 10000.0 << -1000.0 << -20000.0 << 20000.0;
        // The limits are wider than the range itself: 490 to 1250 around 500 to 1200.
        QTest::newRow("family B gear 2") << 4 << 2 << 500.0 << 1200.0 << 490.0 << 1250.0;
    }

    void tempModeSetsRangesOfTheDeviceType()
    {
        QFETCH(int, devType);
        QFETCH(int, gear);
        AnalysisImgInfo info;
        // The ranges depend on both type and gear, so the type is set before the gear is chosen.
        info.setDevType(devType);
        info.setTempMode(gear);
        QCOMPARE(info.tempMode(), gear);
        // QTEST compares with the named column of the current data row, which is why the four
        // range columns need no QFETCH.
        QTEST(info.rangeMin(), "rangeMin");
        QTEST(info.rangeMax(), "rangeMax");
        QTEST(info.rangeLimitMin(), "limitMin");
        QTEST(info.rangeLimitMax(), "limitMax");
    }

    void outlineMapAndContainers()
    {
        AnalysisImgInfo info;
        // Asking for a key that was never inserted gives an empty list and must not add an entry,
        // as the next check shows.
        QVERIFY(info.outlinePolygonsOf(7).isEmpty());
        QVERIFY(info.outlinePolygons().isEmpty());
        const QList<QPolygonF> outline { QPolygonF({ { 0, 0 }, { 4, 0 }, { 4, 4 } }) };
        info.insertOutlinePolygons(2, outline);
        // A second insert under the same key replaces the first list: the result has 2 polygons,
        // not 1 + 2 = 3.
        info.insertOutlinePolygons(2, outline + outline);
        QCOMPARE(info.outlinePolygonsOf(2).size(), 2);
        info.clearOutlinePolygons();
        QVERIFY(info.outlinePolygons().isEmpty());

        info.setSmartMeters(QVector<SmartMeterJson>(5));
        info.clearSmartMeters();
        QVERIFY(info.smartMeters().isEmpty());

        const QList<QRectF> shields { QRectF(1, 2, 3, 4) };
        info.setShieldRects(shields);
        // Feeds the object its own list, which must survive even if the getter hands out a
        // reference to the stored member.
        info.setShieldRects(info.shieldRects());
        QCOMPARE(info.shieldRects(), shields);
        // The double 0.8 is narrowed on the way in, so the value read back equals 0.8f.
        info.setAirTrans(0.8);
        QCOMPARE(info.airTrans(), 0.8f);
    }

    void poolHandsOutOnlyUnheldBuffers()
    {
        TemperatureFramePool pool(3, 16);
        // A timeout of 0 makes acquire return at once, with null when no buffer is free, so the
        // fourth call below fails without waiting.
        float *a = pool.acquire(std::chrono::milliseconds(0));
        float *b = pool.acquire(std::chrono::milliseconds(0));
        float *c = pool.acquire(std::chrono::milliseconds(0));
        QVERIFY(a && b && c);
        QVERIFY(!pool.acquire(std::chrono::milliseconds(0)));

        std::fill(a, a + 16, 1.5f);
        TemperatureFrame held = pool.publish(a, 4, 4);
        // Column 3, row 3 of a 4 x 4 frame is the last of the 16 values.
        QCOMPARE(held.valueAt(3, 3), 1.5f);
        pool.giveBack(b);
        pool.giveBack(a); // published: giving it back does nothing
        // Only b can come back here: a is kept by the handle in held, and c is still with its
        // writer.
        QCOMPARE(pool.acquire(std::chrono::milliseconds(0)), b);
        QVERIFY(!pool.acquire(std::chrono::milliseconds(0)));

        // A frame too large for the buffer is refused and its buffer freed.
        QVERIFY(pool.publish(c, 5, 4).isNull());
        // The refused frame needs 5 x 4 = 20 values and the buffer holds 16. With a held and b
        // taken again, c is the only buffer that can be returned.
        QCOMPARE(pool.acquire(std::chrono::milliseconds(0)), c);

        // The last handle, dropped on another thread, frees the buffer for a waiting writer.
        std::thread reader([frame = std::move(held)]() mutable {
            // The pause gives the main thread time to block in acquire before the handle goes.
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            frame = TemperatureFrame();
        });
        // The wait of 5 seconds is far longer than the 50 ms pause and ends as soon as the buffer
        // is freed. Both b and c are still out, so the result must be a.
        QCOMPARE(pool.acquire(std::chrono::seconds(5)), a);
        reader.join();
    }

    void handlesOutliveThePool()
    {
        // Declared outside the inner block so that it is still alive when the pool is destroyed;
        // the buffer memory must last as long as a handle refers to it.
        TemperatureFrame frame;
        {
            TemperatureFramePool pool(1, 4);
            float *buffer = pool.acquire(std::chrono::milliseconds(0));
            std::fill(buffer, buffer + 4, 7.0f);
            frame = pool.publish(buffer, 2, 2);
        }
        QCOMPARE(frame.valueAt(1, 1), 7.0f);
    }
};

// No application object is created, as nothing here needs widgets or an event loop. The moc
// include that follows is required because the Q_OBJECT class is defined in a source file.
QTEST_APPLESS_MAIN(TestAnalysisImgInfo)
#include "tst_analysisimginfo.moc"
