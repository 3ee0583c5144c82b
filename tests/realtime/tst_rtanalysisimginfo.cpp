// The live parameter record: its reset per family, the gear's ranges, tools by name in creation
// order and the mirrored custom strips.

#include "realtime/rtanalysisimginfo.h"

#include "base/devicefamily.h"
#include "base/dewpoint.h"

#include <QtTest>

// Works on the record alone, without a worker or an event loop, which is why the main macro is the
// one without an application object.
class TstRtAnalysisImgInfo final : public QObject {
    Q_OBJECT

private slots:
    void reset_data()
    {
        QTest::addColumn<int>("devType");
        QTest::addColumn<double>("humidity");
        QTest::newRow("family A") << 16 << 45.0;
        QTest::newRow("family B") << 4 << 50.0;
        QTest::newRow("family C") << 13 << 50.0;
    }

    // Changes fields on both sides of the rule before the reset: emissivity, zoom and serial
    // number must return to their defaults, while gear, temperature extremes and tools must
    // survive. A field added to the record belongs to one of these groups.
    void reset()
    {
        QFETCH(int, devType);
        QFETCH(double, humidity);
        RtAnalysisImgInfo info;
        info.emissivity = 0.5;
        info.pipValue = 10;
        info.tempGear = 2;
        info.gMaxTemp = 80.0;
        info.setDevSn(QStringLiteral("SN1"));
        info.setTempTool(QStringLiteral("R1"), SendTempToolInfo());
        info.reset(devType);
        QCOMPARE(double(info.humidity), humidity);
        // The expected dew point is that of 25 degrees at the family's humidity, so it must follow
        // when the default humidity differs, as 45 does from 50.
        QCOMPARE(double(info.dewPointTemp), double(dewPoint(25.0f, float(humidity))));
        QCOMPARE(double(info.emissivity), 0.95);
        QCOMPARE(int(info.pipValue), 100);
        QVERIFY(info.devSn().isEmpty());
        QCOMPARE(int(info.tempGear), 2);
        QCOMPARE(double(info.gMaxTemp), 80.0);
        QCOMPARE(info.tempToolCount(), 1);
    }

    void devTypeAndGear()
    {
        RtAnalysisImgInfo info;
        // Odd sizes have an exact middle pixel: column 320 of 641 and row 240 of 481.
        info.setDevType(13, QSize(641, 481));
        QCOMPARE(int(info.centerX), 320);
        QCOMPARE(int(info.centerY), 240);
        info.setTempGear(1);
        double min = 0.0;
        double max = 0.0;
        // min and max are output arguments and are used twice, first for the nominal range and
        // then for the limits, so each pair of checks must follow its own call.
        measureRange(13, 1, min, max);
        QCOMPARE(double(info.rangeMin), min);
        QCOMPARE(double(info.rangeMax), max);
        measureRangeLimits(13, 1, min, max);
        QCOMPARE(double(info.realRangeMin), min);
        QCOMPARE(double(info.realRangeMax), max);
        QCOMPARE(int(info.tempGear), 1);
    }

    void toolsByName()
    {
        RtAnalysisImgInfo info;
        SendTempToolInfo rect;
        rect.toolType = 2;
        rect.toolIndex = 1;
        SendTempToolInfo point;
        point.toolType = 0;
        point.toolIndex = 1;
        info.setTempTool(QStringLiteral("R1"), rect);
        info.setTempTool(QStringLiteral("P1"), point);
        // Setting a name that exists replaces the tool in place. R1 keeps its position before P1,
        // and the results of a frame keep their order.
        rect.ems = 0.7f;
        info.setTempTool(QStringLiteral("R1"), rect);
        QCOMPARE(info.tempToolNames(), (QList<QString> { QStringLiteral("R1"), QStringLiteral("P1") }));
        QCOMPARE(info.tempToolInfos().at(0).ems, 0.7f);
        const QVector<SendTempToolInfo> held = info.tempToolInfos(); // a frame's copy
        // Reaches into the stored tools: P1 goes from 0.95 to 0.6. The list taken before keeps
        // 0.95 and later also keeps both tools, so a frame in progress is not disturbed by a
        // change to the record.
        info.setEmissivity(0.6);
        QCOMPARE(info.tempToolInfos().at(1).ems, 0.6f);
        QCOMPARE(held.at(1).ems, 0.95f);
        info.removeTempTool(QStringLiteral("R1"));
        QCOMPARE(info.tempToolInfos().size(), 1);
        QCOMPARE(info.tempToolInfos().at(0).toolType, 0);
        QCOMPARE(held.size(), 2);
        info.clearTempTools();
        QCOMPARE(info.tempToolCount(), 0);
        QVERIFY(info.tempToolInfos().isEmpty());
    }

    void customStripMirrored()
    {
        RtAnalysisImgInfo info;
        // Only the top row is red, so one pixel at each end shows the flip: red must move from row
        // 0 to row 255.
        QImage strip(4, 256, QImage::Format_RGB888);
        strip.fill(Qt::black);
        for (int x = 0; x < 4; ++x)
            strip.setPixel(x, 0, qRgb(255, 0, 0));
        info.setCustomPaletteImg(10, strip);
        QCOMPARE(info.customPaletteImg(10).pixel(0, 255), qRgb(255, 0, 0));
        QCOMPARE(info.customPaletteImg(10).pixel(0, 0), qRgb(0, 0, 0));
        QVERIFY(info.customPaletteImg(11).isNull());
    }
};

QTEST_APPLESS_MAIN(TstRtAnalysisImgInfo)
#include "tst_rtanalysisimginfo.moc"
