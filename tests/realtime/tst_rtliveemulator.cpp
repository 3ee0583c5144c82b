// The live view fed by real control links from the camera emulator on loopback, wired as the live
// page wires them: with a calibration document in the camera's parameter answers the canvas
// temperatures and a rectangle's result equal the engine and statistics run directly on the
// emulator's last frame with that document; a family A lens message over a real broker makes the
// view load the camera's parameter pair of that lens from its FTP server.

#include "rtemulatorrig.h"
#include "rtenginetemps.h"
#include "rtworkerrig.h"

#include "../filemodel/filemodelfixtures.h"

#include "graphics/graphicsview.h"
#include "realtime/familyatempparams.h"
#include "realtime/rtanalysisthread.h"
#include "support/cameraftpserver.h"
#include "support/mqttbroker.h"
#include "tempcalc/qvokeatempcalculautil.h"

#include <QDir>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

using namespace EmuRig;

namespace {

const QString kBrokerUser = QStringLiteral("ir-camera");
const QString kBrokerPassword = QStringLiteral("broker pass");
const QString kFtpPassword = QStringLiteral("apply-pw");
// The lens gray of the camera's mode message.
const QVector<float> kLensGray { 3500, 4500, 10000, 3500, 4500, 10000 };

// Temperatures of family A from the raw frame by a calculator loaded with the pair in folder.
std::vector<float> familyATemps(const QString &folder, int tempType, int lens, const RtCaptureSnapshot &snapshot,
                                const RtAnalysisImgInfo &info, const QSize &sensor)
{
    return RtEngine::familyATemps(folder, tempType, lens, kLensGray, snapshot, info, sensor);
}

bool sameBits(const float *a, const float *b, std::size_t count)
{
    return std::memcmp(a, b, count * sizeof(float)) == 0;
}

// Stops the link and waits until the worker has shown its last frame.
void drain(TcpClient &client, RtAnalysisView &view)
{
    client.disconnectDevice();
    QTest::qWait(300);
    QTRY_VERIFY_WITH_TIMEOUT(!view.worker()->isY16Busy() && !view.worker()->isY8Busy(), 30000);
    QTest::qWait(200);
}

} // namespace

class TstRtLiveEmulator final : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void temperaturesFromTheEmulator_data()
    {
        QTest::addColumn<int>("devType");
        QTest::newRow("family B type 4") << 4;
        QTest::newRow("family C type 13") << 13;
    }

    void temperaturesFromTheEmulator()
    {
        QFETCH(int, devType);
        const QSize sensor = sensorOf(devType);
        QTemporaryDir dir;
        const SaveTempAdjustParam calibration = Fixtures::calibrationRecord();
        const QString calibrationPath = dir.filePath(QStringLiteral("calibration.json"));
        QVERIFY(RtEngine::writeCalibration(calibrationPath, calibration));
        TestPeers::PeerProcess emulator;
        const quint16 port = startControlCamera(emulator, devType, dir.filePath(QStringLiteral("log")), 30,
                                                { QStringLiteral("--calibration"), calibrationPath });
        QVERIFY(port != 0);

        LiveView live(devType);
        RtAnalysisView &view = live.view;
        const float ems = 0.95f;
        const QRectF toolRect(sensor.width() / 16.0, sensor.height() / 16.0, sensor.width() / 2.0,
                              sensor.height() / 2.0);
        QVERIFY(view.irView()->createTempTool(
            2, QPolygonF(QVector<QPointF> { toolRect.topLeft(), toolRect.bottomRight() }), ems, -1));
        QTRY_COMPARE_WITH_TIMEOUT(view.imgInfo()->tempToolCount(), 1, 5000);
        QVector<SendTempToolResult> lastResults;
        connect(view.worker(), &RtAnalysisThread::allTempsReady, this,
                [&lastResults](const QVector<SendTempToolResult> &results) { lastResults = results; });

        TcpClient client;
        wireLinks(client, nullptr, view);
        QVERIFY(client.connectToDevice(devType, QStringLiteral("127.0.0.1"), port));
        QTRY_VERIFY_WITH_TIMEOUT(!view.captureSnapshot().y16.isEmpty(), 30000);
        // The parameter answer carried the document whole.
        QTRY_COMPARE_WITH_TIMEOUT(RtEngine::jsonOf(view.tempAdjustParam()), RtEngine::jsonOf(calibration), 5000);
        QTest::qWait(500);
        drain(client, view);

        const RtCaptureSnapshot snapshot = view.captureSnapshot();
        const TemperatureFrame shown = view.irView()->temperatureFrame();
        QCOMPARE(shown.width(), sensor.width());
        QCOMPARE(shown.height(), sensor.height());
        const RtAnalysisImgInfo &info = *view.imgInfo();
        const RtEngine::DirectTemps expected = RtEngine::directTemps(devType, calibration, snapshot, info, sensor);
        QVERIFY(std::all_of(expected.corrected.begin(), expected.corrected.end(),
                            [](float t) { return std::isfinite(t); }));
        QVERIFY(sameBits(shown.data(), expected.corrected.data(), expected.corrected.size()));
        // The document changes the temperatures: the record's defaults give others.
        const RtEngine::DirectTemps uncalibrated
            = RtEngine::directTemps(devType, SaveTempAdjustParam(), snapshot, info, sensor);
        QVERIFY(!sameBits(shown.data(), uncalibrated.corrected.data(), uncalibrated.corrected.size()));

        const QVector<SendTempToolResult> direct
            = RtEngine::directToolStats(devType, calibration, expected, info, sensor);
        QCOMPARE(lastResults.size(), 1);
        QCOMPARE(lastResults[0].max, direct[0].max);
        QCOMPARE(lastResults[0].min, direct[0].min);
        QCOMPARE(lastResults[0].maxPos, direct[0].maxPos);
    }

    // Lens 3, then lens 1 over the broker: each loads its pair from the camera's FTP folder, and the
    // canvas then shows the temperatures of the last one.
    void familyALensMessageReloadsTheParameters()
    {
        constexpr int devType = 16;
        const QSize sensor = sensorOf(devType);
        QTemporaryDir cameraRoot;
        const QString apply = cameraRoot.path() + QStringLiteral("/userdata/apply");
        QVERIFY(QDir().mkpath(apply));
        QVERIFY(RtRig::writeFamilyAPair(apply, 0, 3, 35.0f));
        QVERIFY(RtRig::writeFamilyAPair(apply, 0, 1, 42.0f));
        TestPeers::CameraFtpServer ftpServer;
        QVERIFY2(ftpServer.start(cameraRoot.path(), kFtpPassword), "the FTP server did not start");
        const quint16 ftpPort = ftpServer.port();
        TestPeers::MqttBroker broker;
        QVERIFY(broker.start(kBrokerUser, kBrokerPassword));
        QTemporaryDir dir;
        TestPeers::PeerProcess emulator;
        const quint16 port = startControlCamera(emulator, devType, dir.filePath(QStringLiteral("log")), 30);
        QVERIFY(port != 0);

        // Made before the worker's thread starts, which orders its construction before that thread's use.
        WorkerCalls calls;
        QTemporaryDir local;
        LiveView live(devType, local.path());
        RtAnalysisView &view = live.view;
        calls.moveToThread(view.worker()->thread());
        RtAnalysisThread *worker = view.worker();
        calls.run([worker, ftpPort] {
            worker->setParamSource([ftpPort] {
                FamilyAParamSource source;
                source.folderUrl = QStringLiteral("ftp://127.0.0.1:%1/userdata/apply/").arg(ftpPort);
                source.credentials = QStringLiteral("camera:") + kFtpPassword;
                source.limits.connectTimeoutSec = 2;
                return source;
            });
        });
        QVector<int> loadedLenses;
        connect(worker, &RtAnalysisThread::toSaveQvoKeATempParam, this,
                [&loadedLenses](const ImgTempParameterJson &, int lens, int) { loadedLenses.append(lens); });

        TcpClient client;
        FamilyAMqttSettings mqtt;
        mqtt.userName = kBrokerUser;
        mqtt.password = kBrokerPassword;
        mqtt.port = broker.port();
        client.setMqttSettings(mqtt);
        wireLinks(client, nullptr, view);
        QVERIFY(client.connectToDevice(devType, QStringLiteral("127.0.0.1"), port));

        QFile passwordFile(dir.filePath(QStringLiteral("password")));
        QVERIFY(passwordFile.open(QIODevice::WriteOnly));
        passwordFile.write(kBrokerPassword.toUtf8());
        passwordFile.close();
        TestPeers::PeerProcess publisher;
        QCOMPARE(publisher.startAndReadPort(QStringLiteral(CAM_EMU_PATH),
                                            { QStringLiteral("--role"), QStringLiteral("mqtt-publisher"),
                                              QStringLiteral("--broker-port"), QString::number(broker.port()),
                                              QStringLiteral("--user"), kBrokerUser, QStringLiteral("--password-file"),
                                              passwordFile.fileName() },
                                            "port mqtt-publisher"),
                 broker.port());
        const auto publishLens = [&publisher](int lens) {
            publisher.process().write("get/ir/dev/lens {\"lens\":" + QByteArray::number(lens) + "}\n");
        };
        QByteArray modeMessage = "get/ir/dev/mode {\"mode\": 101, \"shot\": [";
        for (int i = 0; i < kLensGray.size(); ++i)
            modeMessage += (i ? ", " : "") + QByteArray::number(double(kLensGray[i]));
        modeMessage += "]}\n";
        const auto configOf = [&apply](int lens) {
            QFile file(familyATempParamFiles(apply, 0, lens).configPath);
            return file.open(QIODevice::ReadOnly) ? QString::fromLatin1(file.readAll().toBase64()) : QString();
        };

        // Repeated until the link's subscriptions are in place; the mode message (range 0 as before and
        // the lens gray) arrives before the lens; the same lens again loads nothing.
        QTRY_VERIFY_WITH_TIMEOUT(
            [&] {
                publisher.process().write(modeMessage);
                publishLens(3);
                return loadedLenses.contains(3);
            }(),
            15000);
        QCOMPARE(view.imgTempParameterJson().qvoKeAFristCalData(), configOf(3));
        QVERIFY(QFile::exists(familyATempParamFiles(local.path(), 0, 3).paramPath));
        publishLens(1);
        QTRY_COMPARE_WITH_TIMEOUT(loadedLenses, (QVector<int> { 3, 1 }), 15000);
        QCOMPARE(view.imgTempParameterJson().qvoKeAFristCalData(), configOf(1));
        QTRY_COMPARE_WITH_TIMEOUT(view.captureSnapshot().lensType, 1, 15000);
        drain(client, view);

        const RtCaptureSnapshot snapshot = view.captureSnapshot();
        const TemperatureFrame shown = view.irView()->temperatureFrame();
        QCOMPARE(shown.width(), sensor.width());
        QCOMPARE(shown.height(), sensor.height());
        const std::vector<float> expected = familyATemps(apply, 0, 1, snapshot, *view.imgInfo(), sensor);
        QCOMPARE(expected.size(), std::size_t(sensor.width()) * sensor.height());
        QVERIFY(sameBits(shown.data(), expected.data(), expected.size()));
        const std::vector<float> earlierLens = familyATemps(apply, 0, 3, snapshot, *view.imgInfo(), sensor);
        QVERIFY(!sameBits(shown.data(), earlierLens.data(), earlierLens.size()));
    }
};

QTEST_MAIN(TstRtLiveEmulator)
#include "tst_rtliveemulator.moc"
