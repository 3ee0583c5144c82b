// The live view fed by a real control link from the camera emulator on loopback, wired as the live
// page wires it: the temperature frames on the canvas and a rectangle's result equal the engine and
// the statistics run directly on the emulator's last frame and calibration.

#include "realtime/rtanalysisview.h"

#include "base/devicefamily.h"
#include "base/toolpresetdb.h"
#include "device/tcpclient.h"
#include "graphics/graphicsview.h"
#include "realtime/rtanalysisthread.h"
#include "support/testpeers.h"
#include "tempcalc/atmosphere.h"
#include "tempcalc/grayframe.h"
#include "tempcalc/tempcalibparams.h"
#include "tempcalc/toolstats.h"

#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <cstring>
#include <vector>

class TstRtLiveEmulator final : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void temperaturesFromTheEmulator_data()
    {
        QTest::addColumn<QString>("role");
        QTest::addColumn<int>("devType");
        QTest::newRow("family B type 4") << QStringLiteral("family-b") << 4;
        QTest::newRow("family C type 13") << QStringLiteral("family-c") << 13;
    }

    void temperaturesFromTheEmulator()
    {
        QFETCH(QString, role);
        QFETCH(int, devType);
        const QSize sensor = irSize(devType);
        QTemporaryDir dir;
        TestPeers::PeerProcess emulator;
        const quint16 port = emulator.startAndReadPort(
            QStringLiteral(CAM_EMU_PATH),
            { QStringLiteral("--log"), dir.filePath(QStringLiteral("log")), QStringLiteral("--role"), role,
              QStringLiteral("--type"), QString::number(devType), QStringLiteral("--width"),
              QString::number(sensor.width()), QStringLiteral("--height"), QString::number(sensor.height()),
              QStringLiteral("--fps"), QStringLiteral("30") },
            "port " + role.toLatin1());
        QVERIFY(port != 0);

        ToolPresetDb presets(dir.filePath(QStringLiteral("perset.db")));
        RtAnalysisView view(nullptr, &presets);
        view.setDevice(devType, QString());
        const float ems = 0.95f;
        QVERIFY(view.irView()->createTempTool(2, QPolygonF(QVector<QPointF> { QPointF(40, 30), QPointF(300, 200) }),
                                              ems, -1));
        QTRY_COMPARE_WITH_TIMEOUT(view.imgInfo()->tempToolCount(), 1, 5000);
        QVector<SendTempToolResult> lastResults;
        connect(view.worker(), &RtAnalysisThread::allTempsReady, this,
                [&lastResults](const QVector<SendTempToolResult> &results) { lastResults = results; });

        TcpClient client;
        connect(&client, &TcpClient::sendIrY8Data, &view, &RtAnalysisView::delSendIrY8Data);
        connect(&client, &TcpClient::sendIrTempY16Data, &view, &RtAnalysisView::delSendIrY16Data);
        connect(&client, &TcpClient::sendRtTempParam, &view, &RtAnalysisView::sendRtTempParam);
        connect(&client, &TcpClient::sendTempType, &view, &RtAnalysisView::sendTempType);
        connect(&client, &TcpClient::sendLensType, &view, &RtAnalysisView::delSendLensType);
        connect(&client, &TcpClient::sendDevSn, &view, &RtAnalysisView::delSendDevSn);
        QVERIFY(client.connectToDevice(devType, QStringLiteral("127.0.0.1"), port));
        QTRY_VERIFY_WITH_TIMEOUT(!view.captureSnapshot().y16.isEmpty(), 10000);
        QTest::qWait(500);
        client.disconnectDevice();
        // Let the last frame reach the canvas.
        QTest::qWait(300);
        QTRY_VERIFY_WITH_TIMEOUT(!view.worker()->isY16Busy(), 5000);
        QTest::qWait(200);

        const RtCaptureSnapshot snapshot = view.captureSnapshot();
        const TemperatureFrame shown = view.irView()->temperatureFrame();
        QCOMPARE(shown.width(), sensor.width());
        QCOMPARE(shown.height(), sensor.height());
        const int w = sensor.width();
        const int h = sensor.height();
        const std::size_t pixels = std::size_t(w) * h;
        std::vector<float> raw(pixels), uncorrected(pixels), expected(pixels);
        const auto *bytes = reinterpret_cast<const uchar *>(snapshot.y16.constData());
        for (std::size_t i = 0; i < pixels; ++i)
            raw[i] = float(quint16(bytes[2 * i] | (bytes[2 * i + 1] << 8)));
        TempCalibParams block;
        block.fillFromAdjustParam(devType, view.tempAdjustParam());
        block.setRealFpaTemp(snapshot.realFpaTemp);
        const RtAnalysisImgInfo &info = *view.imgInfo();
        grayFrameToTemps(block, raw.data(), w, h, uncorrected.data(), devType, float(info.reflectTemp.load()),
                         float(info.atmosphereTemp.load()), float(info.ambientTemp.load()), float(info.humidity.load()),
                         float(info.distance.load()), float(info.airTrans.load()));
        correctFrameTemps(block, w, h, uncorrected.data(), expected.data(), devType, float(info.emissivity.load()),
                          float(info.reflectTemp.load()), float(info.ambientTemp.load()), float(info.humidity.load()),
                          float(info.atmosphereTemp.load()));
        QVERIFY(std::memcmp(shown.data(), expected.data(), pixels * sizeof(float)) == 0);

        TempCorrectionBlock correction;
        correction.devType = devType;
        correction.transmittance
            = calibTransmittance(block, float(info.atmosphereTemp.load()), float(info.humidity.load()), devType);
        correction.emissivity = float(info.emissivity.load());
        correction.reflectedTemp = float(info.reflectTemp.load());
        correction.atmosphereTemp = float(info.ambientTemp.load());
        QVector<SendTempToolResult> direct;
        computeToolStatsCorrected(uncorrected.data(), nullptr, w, h, info.tempToolInfos(), correction,
                                  centerSpotPixelCount(devType), direct);
        QCOMPARE(lastResults.size(), 1);
        QCOMPARE(lastResults[0].max, direct[0].max);
        QCOMPARE(lastResults[0].min, direct[0].min);
        QCOMPARE(lastResults[0].maxPos, direct[0].maxPos);
    }
};

QTEST_MAIN(TstRtLiveEmulator)
#include "tst_rtliveemulator.moc"
