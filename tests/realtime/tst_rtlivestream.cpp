// The live view fed by the emulator's infrared RTSP stream through RtspClient2 and by its control
// link, wired as the live page wires them: coloured images at the sensor size equal to colouring
// the last decoded preview directly, and a sustained run at 30 frames a second in which every
// frame is handed on once, discarded or still waiting, never more than two wait, and every frame
// handed on is shown.

#include "rtemulatorrig.h"

#include "colorpalette/graytorgb.h"
#include "colorpalette/paletterenderparam.h"
#include "colorpalette/palettestrips.h"
#include "realtime/rtanalysisthread.h"

#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <vector>

using namespace EmuRig;

namespace {

// The view's preview colouring done directly on the preview the worker coloured last.
QImage directColouring(const QByteArray &y8, const QSize &sensor, const RtAnalysisImgInfo &info)
{
    std::vector<uchar> gray(std::size_t(y8.size()));
    uchar maxGray = 0;
    uchar minGray = 255;
    adjustBrightnessContrast(reinterpret_cast<const uchar *>(y8.constData()), gray.data(), gray.size(), info.brightness,
                             info.contrast, maxGray, minGray);
    PaletteRenderParam param;
    param.paletteId = info.colorPaletteId;
    param.isothermMode = 0;
    param.flipPalette = info.isFlip;
    param.seekHigh = info.seekDown;
    param.seekLow = info.seekUp;
    param.maxTemp = info.frameMaxTemp;
    param.minTemp = info.frameMinTemp;
    param.maxGray = maxGray;
    param.minGray = minGray;
    ColorPaletteImageCache &cache = colorPaletteImageCache();
    return renderGrayToRgb(gray.data(), gray.size(), sensor.width(), sensor.height(), param,
                           colorPaletteImage(cache, info.colorPaletteId), whiteHotPaletteImage(cache));
}

bool hasColour(const QImage &image)
{
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            if (qRed(pixel) != qGreen(pixel) || qGreen(pixel) != qBlue(pixel))
                return true;
        }
    }
    return false;
}

// Counts of one kind of frame at the view's intake.
struct IntakeCounts {
    int arrived = 0;
    int handedOn = 0;
    int processed = 0;
    int mostWaiting = 0;
};

} // namespace

class TstRtLiveStream final : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void colouredImagesAtTheSensorSize_data()
    {
        QTest::addColumn<int>("devType");
        QTest::newRow("family B type 4") << 4;
        QTest::newRow("family C type 13") << 13;
    }

    // The stream alone: before any temperature frame the preview is coloured in the automatic mode.
    void colouredImagesAtTheSensorSize()
    {
        QFETCH(int, devType);
        const QSize sensor = sensorOf(devType);
        TestPeers::PeerProcess camera;
        const quint16 port = startRtspCamera(camera, devType, 30);
        QVERIFY(port != 0);
        LiveView live(devType);
        RtAnalysisView &view = live.view;
        QImage lastShown;
        int shownCount = 0;
        connect(&view, &RtAnalysisView::sendDisplayImg, this, [&](const QImage &image) {
            lastShown = image;
            ++shownCount;
        });

        RtspClient2 stream(0, rtspTiming());
        TcpClient control;
        wireLinks(control, &stream, view);
        QVERIFY(stream.connectToServer(QStringLiteral("127.0.0.1"), port, QString()));
        QTRY_VERIFY_WITH_TIMEOUT(shownCount >= 5, 30000);
        stream.disconnectFromServer();
        QTest::qWait(300);
        QTRY_VERIFY_WITH_TIMEOUT(!view.worker()->isY8Busy(), 30000);
        QTest::qWait(200);

        QCOMPARE(view.droppedFrameCount(), 0);
        QCOMPARE(lastShown.size(), sensor);
        QVERIFY(hasColour(lastShown));
        const QByteArray coloured = view.saveY8Data();
        QCOMPARE(coloured.size(), sensor.width() * sensor.height());
        QCOMPARE(lastShown, directColouring(coloured, sensor, *view.imgInfo()).convertToFormat(QImage::Format_RGB32));
    }

    // Family B at 30 frames a second on both links for a few seconds.
    void sustainedRun()
    {
        constexpr int devType = 4;
        QTemporaryDir dir;
        TestPeers::PeerProcess controlCamera;
        const quint16 controlPort = startControlCamera(controlCamera, devType, dir.filePath(QStringLiteral("log")), 30);
        QVERIFY(controlPort != 0);
        TestPeers::PeerProcess streamCamera;
        const quint16 streamPort = startRtspCamera(streamCamera, devType, 30);
        QVERIFY(streamPort != 0);
        LiveView live(devType);
        RtAnalysisView &view = live.view;
        const QSize sensor = sensorOf(devType);

        RtspClient2 stream(0, rtspTiming());
        TcpClient control;
        wireLinks(control, &stream, view);
        // Connected after the view, so these run once the view has taken the frame.
        IntakeCounts y8;
        IntakeCounts y16;
        int shown = 0;
        connect(&stream, &RtspClient2::sendY8data, this, [&] {
            ++y8.arrived;
            y8.mostWaiting = std::max(y8.mostWaiting, int(view.y8Queue().waiting().size()));
        });
        connect(&control, &TcpClient::sendIrTempY16Data, this, [&] {
            ++y16.arrived;
            y16.mostWaiting = std::max(y16.mostWaiting, int(view.y16Queue().waiting().size()));
        });
        connect(&view, &RtAnalysisView::sendIrY8Data, this, [&] { ++y8.handedOn; });
        connect(&view, &RtAnalysisView::sendIrTempY16Data, this, [&] { ++y16.handedOn; });
        connect(view.worker(), &RtAnalysisThread::updateIrImage, this, [&] { ++y8.processed; });
        connect(view.worker(), &RtAnalysisThread::captureSnapshotReady, this, [&] { ++y16.processed; });
        connect(&view, &RtAnalysisView::sendDisplayImg, this, [&](const QImage &image) {
            if (image.size() == sensor)
                ++shown;
        });

        QVERIFY(control.connectToDevice(devType, QStringLiteral("127.0.0.1"), controlPort));
        QVERIFY(stream.connectToServer(QStringLiteral("127.0.0.1"), streamPort, QString()));
        QTest::qWait(4000);
        stream.disconnectFromServer();
        control.disconnectDevice();
        QTest::qWait(300);
        QTRY_VERIFY_WITH_TIMEOUT(!view.worker()->isY8Busy() && !view.worker()->isY16Busy(), 30000);
        QTest::qWait(300);

        const int y8Discarded = view.y8Queue().discardedCount();
        const int y16Discarded = view.y16Queue().discardedCount();
        qInfo("previews: %d arrived, %d shown, %d discarded; temperature frames: %d arrived, %d converted, "
              "%d discarded",
              y8.arrived, shown, y8Discarded, y16.arrived, y16.processed, y16Discarded);
        QCOMPARE(view.droppedFrameCount(), 0);
        QVERIFY(y8.handedOn > 0);
        QVERIFY(y16.handedOn > 0);
        QVERIFY(y8.mostWaiting <= 2);
        QVERIFY(y16.mostWaiting <= 2);
        // Every frame is handed on once, discarded or still waiting.
        QCOMPARE(y8.arrived, y8.handedOn + y8Discarded + int(view.y8Queue().waiting().size()));
        QCOMPARE(y16.arrived, y16.handedOn + y16Discarded + int(view.y16Queue().waiting().size()));
        // Every frame handed on is coloured and shown, or converted (the worker's busy flags clear
        // between two queued frames, so the last ones may still be on their way); the disconnect's
        // reset may let go of the few still queued to the worker as the link closed.
        constexpr int inFlightAtClose = 2;
        QTRY_VERIFY_WITH_TIMEOUT(y8.handedOn - y8.processed <= inFlightAtClose, 30000);
        QTRY_VERIFY_WITH_TIMEOUT(y8.processed - shown <= 0, 30000);
        QTRY_VERIFY_WITH_TIMEOUT(y16.handedOn - y16.processed <= inFlightAtClose, 30000);
        QVERIFY(shown <= y8.handedOn && y8.processed <= y8.handedOn && y16.processed <= y16.handedOn);
    }
};

QTEST_MAIN(TstRtLiveStream)
#include "tst_rtlivestream.moc"
