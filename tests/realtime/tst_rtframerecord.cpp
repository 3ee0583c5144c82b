// The recorder's per-frame records built by the live view from frames fed through its worker: sizes
// and headers per family, the JSON keys and the clock's time, nothing before the first preview, and
// records taken on ticks while the worker converts each holding one whole frame.

#include "realtime/rtanalysisview.h"

#include "rtpresetstore.h"
#include "rtsanitizerbuild.h"

#include "base/devicefamily.h"
#include "base/units.h"
#include "realtime/rtanalysisthread.h"

#include <QElapsedTimer>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>
#include <QStandardPaths>
#include <QtTest>

#include <memory>
#include <vector>

namespace {

constexpr int kFamilyA = 16;

// The view's size lookup and the tests' own pixel counts both come from here, so they agree even
// where testSensorSize changes a size. Type 16 takes its size from the test instead of irSize.
QSize sensorOf(int devType)
{
    return testSensorSize(devType == kFamilyA ? QSize(640, 512) : irSize(devType));
}

// Writes each 16-bit value low byte first: 1000 is 0x03E8 and becomes E8 03. The values cycle
// through base to base + 6, so swapped bytes or a shifted body would fail the later comparison.
QByteArray rawFrame(int pixels, quint16 base)
{
    QByteArray bytes(2 * pixels, '\0');
    for (int i = 0; i < pixels; ++i) {
        const quint16 value = quint16(base + i % 7);
        bytes[2 * i] = char(value & 0xFF);
        bytes[2 * i + 1] = char(value >> 8);
    }
    return bytes;
}

// Fixed so that the stamp can be compared exactly; the 890 ms reveal a stamp cut to whole seconds.
const QDateTime kTickTime(QDate(2026, 3, 4), QTime(5, 6, 7, 890));

} // namespace

class TstRtFrameRecord final : public QObject {
    Q_OBJECT

private slots:
    // Keeps Qt's standard paths in test locations, away from the user's own files.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void recordPerFamily_data()
    {
        QTest::addColumn<int>("devType");
        QTest::addColumn<int>("headerSize");
        QTest::addColumn<int>("recordSize");
        // 655360 is 2 * 640 * 512, two bytes a pixel with no header.
        QTest::newRow("B type 4") << 4 << 0 << 655360;
        QTest::newRow("C type 13") << 13 << 24 << 24 + 2 * 640 * 480;
        QTest::newRow("C 384 type 15 keeps the header") << 15 << 24 << 24 + 2 * 384 * 288;
        QTest::newRow("A through the size lookup") << kFamilyA << 0 << 655360;
    }

    void recordPerFamily()
    {
        QFETCH(int, devType);
        QFETCH(int, headerSize);
        QFETCH(int, recordSize);
        RtAnalysisView view(nullptr, presets());
        view.setSensorSizeLookup(&sensorOf);
        view.setClock([] { return kTickTime; });
        view.setDevice(devType, QString());
        // Values other than zero, because a missing JSON key reads back as 0 through toInt().
        view.imgInfo()->lensType = 2;
        view.imgInfo()->setTempGear(1);
        const QSize sensor = sensorOf(devType);
        const int pixels = sensor.width() * sensor.height();

        // Filler in all three outputs shows whether a call wrote to them.
        std::vector<uchar> plane(std::size_t(pixels), 0xAB);
        QByteArray temp = "untouched";
        QByteArray json = "untouched";
        const QByteArray raw = rawFrame(pixels, 1000);
        view.delSendIrY16Data(raw, 30.0f, 31.5f);
        // Once the temperature frame is in, the preview is the one input still lacking, so the
        // next call tests that case alone.
        QTRY_VERIFY_WITH_TIMEOUT(!view.captureSnapshot().y16.isEmpty(), 30000);
        view.buildFrameRecord(plane.data(), temp, json); // no preview yet
        QCOMPARE(temp, QByteArray("untouched"));
        QCOMPARE(json, QByteArray("untouched"));
        QCOMPARE(std::count(plane.begin(), plane.end(), 0xAB), std::ptrdiff_t(pixels));

        view.delSendIrY8Data(QByteArray(pixels, '\x42'));
        QTRY_VERIFY_WITH_TIMEOUT(!view.saveY8Data().isEmpty(), 30000);
        temp.clear();
        view.buildFrameRecord(plane.data(), temp, json);
        QCOMPARE(std::count(plane.begin(), plane.end(), 0x42), std::ptrdiff_t(pixels));
        QCOMPARE(temp.size(), headerSize + 2 * pixels);
        // The literal sizes hold for full-size sensors; a thread sanitizer build relies on the
        // computed size above.
        if (!kThreadSanitizerBuild)
            QCOMPARE(temp.size(), recordSize);
        QCOMPARE(temp.mid(headerSize), raw);
        if (headerSize) {
            QCOMPARE(temp.left(16), QByteArray(16, '\0'));
            // Read low byte first, 4E 0C is 3150, a hundred times the 31.5 passed with the frame.
            QCOMPARE(temp.mid(16, 2), QByteArray("\x4E\x0C", 2));
            QCOMPARE(temp.mid(18, 6), QByteArray(6, '\0'));
        }

        QVERIFY(!json.contains(' ') && !json.contains('\n'));
        const QJsonObject record = QJsonDocument::fromJson(json).object();
        const qint64 stamp = msecsSinceEpochLocal(kTickTime);
        QCOMPARE(record.value(QStringLiteral("lensType")).toInt(), 2);
        // The gear set to 1 appears under tempMeasureType for family A and under tempMode
        // otherwise. A millisecond stamp fits a double exactly.
        if (isFamilyA(devType)) {
            QCOMPARE(qint64(record.value(QStringLiteral("timeStamp")).toDouble()), stamp);
            QCOMPARE(record.value(QStringLiteral("tempMeasureType")).toInt(), 1);
            QVERIFY(record.value(QStringLiteral("tempParam")).isObject());
        } else {
            QCOMPARE(qint64(record.value(QStringLiteral("saveTimeStamp")).toDouble()), stamp);
            QCOMPARE(record.value(QStringLiteral("tempMode")).toInt(), 1);
            QCOMPARE(record.value(QStringLiteral("realFPA")).toDouble(), 31.5);
            QVERIFY(record.value(QStringLiteral("lensInfo")).isObject());
        }
    }

    // Each temperature frame is filled with one byte value, so a record mixing two frames would
    // hold two values.
    void recordsOnTicksHoldOneFrame()
    {
        RtAnalysisView view(nullptr, m_presets.get());
        view.setSensorSizeLookup(&sensorOf);
        view.setDevice(13, QString());
        const int pixels = sensorOf(13).width() * sensorOf(13).height();
        // The preview goes first, since no record is built without one.
        view.delSendIrY8Data(QByteArray(pixels, '\x10'));
        QTRY_VERIFY_WITH_TIMEOUT(!view.saveY8Data().isEmpty(), 30000);
        std::vector<uchar> plane(static_cast<std::size_t>(pixels));
        QSet<char> frames;
        QElapsedTimer clock;
        clock.start();
        // Fill bytes run from 1 to 100, then repeat: frame 99 gives 100 and frame 100 gives 1.
        // Five different ones must turn up within 60 seconds, so dropped or repeated frames do no
        // harm.
        for (int frame = 0; frames.size() < 5 && clock.elapsed() < 60000; ++frame) {
            view.delSendIrY16Data(QByteArray(2 * pixels, char(frame % 100 + 1)), 30.0f, 25.0f);
            QByteArray temp;
            QByteArray json;
            // Called straight after feeding, with no wait for the worker; the short wait below
            // then lets its results be delivered.
            view.buildFrameRecord(plane.data(), temp, json);
            QTest::qWait(2);
            if (temp.isEmpty())
                continue;
            // Type 13 puts a 24-byte header before the pixels.
            const QByteArray body = temp.mid(24);
            QCOMPARE(body.size(), 2 * pixels);
            QCOMPARE(body.count(body.at(0)), body.size());
            frames.insert(body.at(0));
        }
        // The loop may also have ended on the clock.
        QVERIFY(frames.size() >= 5);
        QTRY_VERIFY_WITH_TIMEOUT(!view.worker()->isY16Busy(), 30000);
    }

private:
    ToolPresetDb *presets() { return m_presets.get(); }

    // A member, so that it outlives the views, which are locals of the tests and get a plain
    // pointer.
    TestPresetStore m_presets;
};

QTEST_MAIN(TstRtFrameRecord)
#include "tst_rtframerecord.moc"
