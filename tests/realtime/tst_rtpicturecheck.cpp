// What a connected live view's picture lacks after its wait, by family and by what came in.

#include "realtime/rtpicturecheck.h"

#include <QtTest>

// Both types travel through the test table as QVariant, so they must be declared at global scope
// before addColumn and QFETCH use them.
Q_DECLARE_METATYPE(NoPictureCause)
Q_DECLARE_METATYPE(RtPictureTally)

class TstRtPictureCheck final : public QObject {
    Q_OBJECT

private slots:
    void waited_data()
    {
        QTest::addColumn<int>("devType");
        QTest::addColumn<RtPictureTally>("tally");
        QTest::addColumn<bool>("forPhoto");
        QTest::addColumn<NoPictureCause>("cause");

        const RtPictureTally nothing;
        // Five previews arrived and none is marked as shown, so the expected cause is the one
        // recorded for the last drop.
        RtPictureTally dropped;
        dropped.previewsArrived = 5;
        dropped.lastDrop = NoPictureCause::FrameSize;
        // The base for the tallies below. Each of them copies it and clears one thing, so a row's
        // cause can come only from that.
        RtPictureTally complete;
        complete.previewsArrived = complete.previewsShown = 3;
        complete.temperaturesArrived = complete.temperaturesConverted = 3;
        complete.calibrationTaken = complete.paramsLoaded = true;
        RtPictureTally temperaturesOnly = complete;
        temperaturesOnly.previewsArrived = temperaturesOnly.previewsShown = 0;
        RtPictureTally previewOnly = complete;
        previewOnly.temperaturesArrived = previewOnly.temperaturesConverted = 0;
        RtPictureTally uncalibrated = complete;
        uncalibrated.calibrationTaken = false;
        RtPictureTally noPair = complete;
        noPair.paramsLoaded = false;

        QTest::newRow("A: nothing came") << 16 << nothing << false << NoPictureCause::NoFrames;
        QTest::newRow("C: nothing came") << 13 << nothing << false << NoPictureCause::NoFrames;
        // The same empty tally gives no cause for family B on the live page, but NoFrames when the
        // picture is wanted for a photo.
        QTest::newRow("B: nothing came, its stream tells") << 4 << nothing << false << NoPictureCause::None;
        QTest::newRow("B: nothing came, for a photo") << 4 << nothing << true << NoPictureCause::NoFrames;
        QTest::newRow("C: every frame dropped") << 13 << dropped << false << NoPictureCause::FrameSize;
        QTest::newRow("A: complete") << 16 << complete << false << NoPictureCause::None;
        QTest::newRow("B: complete") << 4 << complete << false << NoPictureCause::None;
        QTest::newRow("A: no preview") << 16 << temperaturesOnly << false << NoPictureCause::NoPreview;
        QTest::newRow("C: no temperatures") << 13 << previewOnly << false << NoPictureCause::NoTemperature;
        QTest::newRow("B: no calibration") << 4 << uncalibrated << false << NoPictureCause::Calibration;
        // The tally of the row above gives no cause here, because the calibration flag counts for
        // family B and not for family A.
        QTest::newRow("A: calibration is not its") << 16 << uncalibrated << false << NoPictureCause::None;
        QTest::newRow("A: pair still loading, its worker tells") << 16 << noPair << false << NoPictureCause::None;
        QTest::newRow("C: the pair is not its") << 13 << noPair << false << NoPictureCause::None;
    }

    void waited()
    {
        QFETCH(int, devType);
        QFETCH(RtPictureTally, tally);
        QFETCH(bool, forPhoto);
        QFETCH(NoPictureCause, cause);
        // Compared as integers, so that a failing row prints both values.
        QCOMPARE(int(waitedCause(devType, tally, forPhoto)), int(cause));
    }

    void texts()
    {
        QVERIFY(noPictureText(NoPictureCause::None).isEmpty());
        // A given file name follows the text after a full-width colon. Without one the colon is
        // left out as well.
        QCOMPARE(noPictureText(NoPictureCause::ParamFiles, QStringLiteral("x.txt")),
                 QStringLiteral("缺少温度参数文件：x.txt"));
        QCOMPARE(noPictureText(NoPictureCause::ParamFiles), QStringLiteral("缺少温度参数文件"));
        QVERIFY(!noPictureText(NoPictureCause::NoFrames).isEmpty());
    }
};

// Only plain functions are called here, so no application object is needed.
QTEST_APPLESS_MAIN(TstRtPictureCheck)
#include "tst_rtpicturecheck.moc"
