// A live radiometric photo of a calibrated camera opened in the analysis view: the photo's tools,
// shield, comparisons, parameters and the live frame's temperatures come back.

#include "realtime/rtanalysisview.h"

#include "rtcalibration.h"
#include "rtpresetstore.h"

#include "analysis/analysiswidget.h"
#include "base/devicefamily.h"
#include "graphics/graphicsview.h"

#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <cmath>
#include <vector>

namespace {

// Counts rising along the rows, with one warm pixel at (7, 5).
QByteArray rawFrame(const QSize &sensor)
{
    const int pixels = sensor.width() * sensor.height();
    QByteArray bytes(2 * pixels, '\0');
    for (int i = 0; i < pixels; ++i) {
        const quint16 value = i == 5 * sensor.width() + 7 ? quint16(10000) : quint16(7000 + i % 400);
        bytes[2 * i] = char(value & 0xFF);
        bytes[2 * i + 1] = char(value >> 8);
    }
    return bytes;
}

QPolygonF points(std::initializer_list<QPointF> list)
{
    return QPolygonF(QVector<QPointF>(list));
}

} // namespace

class TstRtPhotoAnalysis final : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        QVERIFY(m_dir.isValid());
    }

    void photoOpensWithItsTools_data()
    {
        QTest::addColumn<int>("devType");
        QTest::newRow("B type 4") << 4;
        QTest::newRow("C type 13") << 13;
    }

    void photoOpensWithItsTools()
    {
        QFETCH(int, devType);
        // The registry's sensor, as the analysis view opens photos of registered types.
        const QSize sensor = irSize(devType);
        RtAnalysisView view(nullptr, m_presets.get());
        view.setDevice(devType, QString());
        view.resize(1000, 800);
        view.imgInfo()->setEmissivity(0.9);
        view.imgInfo()->distance = 3.0;
        emit view.sendRtTempParam(calibrationVariant(devType));
        QTRY_VERIFY_WITH_TIMEOUT(!view.tempAdjustParam().lenGrays().isEmpty(), 30000);
        const QByteArray raw = rawFrame(sensor);
        view.delSendIrY8Data(QByteArray(sensor.width() * sensor.height(), '\x50'));
        view.delSendIrY16Data(raw, 30.0f, 31.5f);
        QTRY_VERIFY_WITH_TIMEOUT(!view.captureSnapshot().y16.isEmpty() && !view.saveY8Data().isEmpty()
                                     && view.irView()->temperatureFrame().data(),
                                 60000);
        const TemperatureFrame live = view.irView()->temperatureFrame();
        const std::vector<float> liveTemps(live.data(), live.data() + sensor.width() * sensor.height());
        QVERIFY(view.irView()->createTempTool(2, points({ { 2, 2 }, { 22, 22 } }), 0.8f, -1));
        QVERIFY(view.irView()->createTempTool(0, points({ { 7, 5 } }), 0.9f, -1));
        view.irView()->createShieldRectTool(QPolygonF(QVector<QPointF> { QPointF(30, 30), QPointF(38, 38) }), -1);
        const QString path = m_dir.filePath(QStringLiteral("IMG%1.jpg").arg(devType));
        QVERIFY(view.savePhoto(path, { QStringLiteral("R1△P1") }, {}, QString()));

        AnalysisWidget analysis;
        analysis.resize(900, 600);
        QVERIFY(analysis.openImageFile(path, {}, {}, QString()));
        const AnalysisImgInfo info = analysis.analysisImgInfo();
        QCOMPARE(info.devType(), devType);
        QCOMPARE(QSize(info.tempWidth(), info.tempHeight()), sensor);
        QCOMPARE(info.emissivity(), 0.9f);
        QCOMPARE(info.distance(), 3.0f);
        QCOMPARE(info.diffs(), QStringList { QStringLiteral("R1△P1") });
        QCOMPARE(info.shieldRects().size(), 1);
        const QList<SendTempToolInfo> tools = info.tempTools();
        QCOMPARE(tools.size(), 2);
        QSet<int> kinds;
        for (const SendTempToolInfo &tool : tools) {
            kinds.insert(tool.toolType);
            if (tool.toolType == 2) {
                QCOMPARE(tool.polygon.boundingRect(), QRectF(2, 2, 20, 20));
                QCOMPARE(tool.ems, 0.8f);
            }
        }
        QCOMPARE(kinds, (QSet<int> { 0, 2 }));

        const TemperatureFrame opened = analysis.temperatureFrame();
        QVERIFY(opened.data());
        for (int i : { 0, 5 * sensor.width() + 7, sensor.width() * sensor.height() - 1 })
            QVERIFY2(std::fabs(opened.data()[i] - liveTemps[std::size_t(i)]) < 0.05f, qPrintable(QString::number(i)));
        QCOMPARE(QPoint(info.maxX(), info.maxY()), QPoint(7, 5));
    }

private:
    QTemporaryDir m_dir;
    TestPresetStore m_presets;
};

QTEST_MAIN(TstRtPhotoAnalysis)
#include "tst_rtphotoanalysis.moc"
