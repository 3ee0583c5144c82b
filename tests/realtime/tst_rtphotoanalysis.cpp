// A live radiometric photo of a calibrated camera opened in the analysis view: the photo's tools,
// shield, comparisons, parameters and the live frame's temperatures come back (family A with the
// measurement parameters set on the live page), and the analysis saver draws the photo's colour bar
// as the live writer did.

#include "realtime/rtanalysisview.h"

#include "rtcalibration.h"
#include "rtpresetstore.h"
#include "rtworkerrig.h"

#include "analysis/analysiswidget.h"
#include "base/devicefamily.h"
#include "base/settingsviews.h"
#include "colorpalette/colorbaroverlay.h"
#include "graphics/graphicsview.h"
#include "realtime/rtanalysisthread.h"
#include "realtime/showphotolabel.h"

#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <cmath>
#include <vector>

namespace {

// Counts rising along the rows, with one warm pixel at (7, 5).
QByteArray rawFrame(const QSize &sensor)
{
    // Two bytes are reserved for each pixel, so index i of the frame sits at bytes 2i and 2i + 1.
    // The loop writes every pair, so none of the initial zeros remain.
    const int pixels = sensor.width() * sensor.height();
    QByteArray bytes(2 * pixels, '\0');
    for (int i = 0; i < pixels; ++i) {
        // The warm pixel has to be the frame's only maximum, because the tests look for it by
        // position. The other counts repeat from 7000 to 7399 and stay below 10000. On a
        // 160-pixel-wide sensor its index is 5 * 160 + 7 = 807, which would otherwise hold 7007.
        const quint16 value = i == 5 * sensor.width() + 7 ? quint16(10000) : quint16(7000 + i % 400);
        // The low byte goes first: 10000 is 0x2710 and is stored as 0x10, 0x27.
        bytes[2 * i] = char(value & 0xFF);
        bytes[2 * i + 1] = char(value >> 8);
    }
    return bytes;
}

// The opened photo's temperatures are the live frame's, at both corners and at the warm pixel.
void checkLiveTemps(const TemperatureFrame &opened, const std::vector<float> &live, const QSize &sensor)
{
    // A failed check here marks the running test as failed but returns only from this helper, so
    // the caller goes on with its next statement.
    QVERIFY(opened.data());
    // The indices are the first pixel, the warm pixel and the last pixel. A photo opened with a
    // wrong width or a shifted start would put other counts at the warm pixel. A difference below
    // 0.05 is accepted.
    for (int i : { 0, 5 * sensor.width() + 7, sensor.width() * sensor.height() - 1 })
        QVERIFY2(std::fabs(opened.data()[i] - live[std::size_t(i)]) < 0.05f, qPrintable(QString::number(i)));
}

// Lets a tool's corner points be written as a plain brace list at the call.
QPolygonF points(std::initializer_list<QPointF> list)
{
    return QPolygonF(QVector<QPointF>(list));
}

} // namespace

// Each test takes a live view through calibration, one frame and a saved photo, then opens that
// file in a separate AnalysisWidget. What the second view shows can then be compared with values
// kept from the first. The photos go into one shared folder, so each test and row uses its own
// file name.
class TstRtPhotoAnalysis final : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Test mode moves the standard paths away from the user's own folders. It has to be on
        // before the first test touches SystemSettings or builds a view.
        QStandardPaths::setTestModeEnabled(true);
        QVERIFY(m_dir.isValid());
    }

    void photoOpensWithItsTools_data()
    {
        QTest::addColumn<int>("devType");
        // One row for each of the two families that take their calibration from a record. Family A
        // reads parameter files instead and has its own test below.
        QTest::newRow("B type 4") << 4;
        QTest::newRow("C type 13") << 13;
    }

    void photoOpensWithItsTools()
    {
        QFETCH(int, devType);
        // The registry's sensor, as the analysis view opens photos of registered types.
        const QSize sensor = irSize(devType);
        // The view works with the preset store owned by the test object, which outlives this local
        // view.
        RtAnalysisView view(nullptr, m_presets.get());
        view.setDevice(devType, QString());
        view.resize(1000, 800);
        // Both values are set before the frame is sent, so the frame is converted with them. They
        // are read back from the photo as 0.9 and 3.0.
        view.imgInfo()->setEmissivity(0.9);
        view.imgInfo()->distance = 3.0;
        emit view.sendRtTempParam(calibrationVariant(devType));
        // The calibration is ready only once its gray table is filled. The frame goes in after
        // that, since its temperatures depend on the table.
        QTRY_VERIFY_WITH_TIMEOUT(!view.tempAdjustParam().lenGrays().isEmpty(), 30000);
        const QByteArray raw = rawFrame(sensor);
        // The preview is one flat gray, since only the 16-bit counts matter for the temperatures
        // checked here.
        view.delSendIrY8Data(QByteArray(sensor.width() * sensor.height(), '\x50'));
        view.delSendIrY16Data(raw, 30.0f, 31.5f);
        // Three results are awaited: the snapshot's counts, the preview bytes and the canvas's
        // temperatures. Saving earlier could write a photo that lacks one of them.
        QTRY_VERIFY_WITH_TIMEOUT(!view.captureSnapshot().y16.isEmpty() && !view.saveY8Data().isEmpty()
                                     && view.irView()->temperatureFrame().data(),
                                 60000);
        const TemperatureFrame live = view.irView()->temperatureFrame();
        // The values are copied into a vector of their own, so the reference does not depend on
        // what the live view does with its frame afterwards.
        const std::vector<float> liveTemps(live.data(), live.data() + sensor.width() * sensor.height());
        // A tool of kind 2 is a rectangle given by two opposite corners. From (2, 2) to (22, 22)
        // it comes back as a bounding rectangle at (2, 2) with size 20 by 20.
        QVERIFY(view.irView()->createTempTool(2, points({ { 2, 2 }, { 22, 22 } }), 0.8f, -1));
        // The point tool lies on the warm pixel. Its emissivity differs from the rectangle's 0.8,
        // so the two cannot be taken for each other.
        QVERIFY(view.irView()->createTempTool(0, points({ { 7, 5 } }), 0.9f, -1));
        // The shield covers 30 to 38 in both directions, clear of both tools and of the warm
        // pixel, so the maximum is still expected at (7, 5).
        view.irView()->createShieldRectTool(QPolygonF(QVector<QPointF> { QPointF(30, 30), QPointF(38, 38) }), -1);
        const QString path = m_dir.filePath(QStringLiteral("IMG%1.jpg").arg(devType));
        QVERIFY(view.savePhoto(path, { QStringLiteral("R1△P1") }, {}, QString()));

        AnalysisWidget analysis(SystemSettings::instance().storePaths());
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
        // The tools are collected by kind, so the test does not depend on the order in which the
        // photo returns them.
        QSet<int> kinds;
        for (const SendTempToolInfo &tool : tools) {
            kinds.insert(tool.toolType);
            if (tool.toolType == 2) {
                QCOMPARE(tool.polygon.boundingRect(), QRectF(2, 2, 20, 20));
                QCOMPARE(tool.ems, 0.8f);
            }
        }
        QCOMPARE(kinds, (QSet<int> { 0, 2 }));

        checkLiveTemps(analysis.temperatureFrame(), liveTemps, sensor);
        QCOMPARE(QPoint(info.maxX(), info.maxY()), QPoint(7, 5));
    }

    // Emissivity, reflected temperature, humidity and distance set on the live page go into a family
    // A photo, which opens with them and with the temperatures the live page showed.
    void familyAPhotoKeepsTheLiveParameters()
    {
        // The frame size is written out here and not taken from irSize as in the other tests of
        // this class.
        const int devType = 16;
        const QSize sensor(160, 120);
        // Declared before the view, so the folder with the parameter files is removed only after
        // the view is gone.
        QTemporaryDir params;
        QVERIFY(RtRig::writeFamilyAPair(params.path(), 0, 0));
        RtAnalysisView view(nullptr, m_presets.get());
        view.setDevice(devType, params.path());
        view.resize(1000, 800);
        RtAnalysisThread *worker = view.worker();
        // The lambda runs in the worker's own thread and the call returns only when it has
        // finished, so the source is in place before the lens request below. The worker must live
        // in another thread, or this blocking call would deadlock.
        QMetaObject::invokeMethod(
            worker, [worker] { worker->setParamSource(&RtRig::deadParamSource); }, Qt::BlockingQueuedConnection);
        view.emitSetLensAndTempGearManual(devType, 0, 1, params.path());
        QTRY_VERIFY_WITH_TIMEOUT(!view.imgTempParameterJson().qvoKeAFristCalData().isEmpty(), 30000);
        // The first argument selects the parameter: 0 is emissivity, 1 reflected temperature, 3
        // humidity and 4 distance, as the checks on the opened photo show. All four are set before
        // the frame arrives, so the live temperatures already include them.
        view.delIrSettingParamValueChanged(0, 0.5);
        view.delIrSettingParamValueChanged(1, 40.0);
        view.delIrSettingParamValueChanged(3, 70.0);
        view.delIrSettingParamValueChanged(4, 3.0);
        view.delSendIrY8Data(QByteArray(sensor.width() * sensor.height(), '\x50'));
        view.delSendIrY16Data(rawFrame(sensor), 30.0f, 31.5f);
        QTRY_VERIFY_WITH_TIMEOUT(!view.captureSnapshot().y16.isEmpty() && !view.saveY8Data().isEmpty()
                                     && view.irView()->temperatureFrame().data(),
                                 60000);
        const TemperatureFrame live = view.irView()->temperatureFrame();
        const std::vector<float> liveTemps(live.data(), live.data() + sensor.width() * sensor.height());
        const QString path = m_dir.filePath(QStringLiteral("IMG_A.jpg"));
        QVERIFY(view.savePhoto(path, {}, {}, QString()));

        AnalysisWidget analysis(SystemSettings::instance().storePaths());
        analysis.resize(900, 600);
        QVERIFY(analysis.openImageFile(path, {}, {}, QString()));
        const AnalysisImgInfo info = analysis.analysisImgInfo();
        QCOMPARE(info.devType(), devType);
        QCOMPARE(info.emissivity(), 0.5f);
        QCOMPARE(info.reflexTemp(), 40.0f);
        QCOMPARE(info.humidity(), 70.0f);
        QCOMPARE(info.distance(), 3.0f);
        // The temperatures match only if the photo carries both the counts and the parameters they
        // were converted with.
        checkLiveTemps(analysis.temperatureFrame(), liveTemps, sensor);
    }

    // The colour bar of a live photo and of the same photo saved again from the analysis view
    // are one picture, and in isotherm modes 1 and 2 the palette band is drawn between the
    // markers, over the span of the bar's ends.
    void colorBarOfBothWriters_data()
    {
        QTest::addColumn<int>("devType");
        QTest::addColumn<int>("mode");
        QTest::newRow("C type 13, mode 1") << 13 << 1;
        QTest::newRow("C type 13, mode 2") << 13 << 2;
        QTest::newRow("B type 4, mode 1") << 4 << 1;
    }

    void colorBarOfBothWriters()
    {
        QFETCH(int, devType);
        QFETCH(int, mode);
        // Both writers draw the bar by the program's settings: the live view through its view of
        // them, the analysis saver by reading them.
        SystemSettings::instance().setColorBarMark(true);
        const QSize sensor = irSize(devType);
        RtAnalysisView view(nullptr, m_presets.get());
        view.setImageSettings(ImageSettings(SystemSettings::instance()));
        view.setDevice(devType, QString());
        view.resize(1000, 800);
        emit view.sendRtTempParam(calibrationVariant(devType));
        QTRY_VERIFY_WITH_TIMEOUT(!view.tempAdjustParam().lenGrays().isEmpty(), 30000);
        view.delSendIrY8Data(QByteArray(sensor.width() * sensor.height(), '\x50'));
        view.delSendIrY16Data(rawFrame(sensor), 30.0f, 31.5f);
        QTRY_VERIFY_WITH_TIMEOUT(!view.captureSnapshot().y16.isEmpty() && !view.saveY8Data().isEmpty(), 60000);
        // This is a reference, so the palette and range read further down are the values after the
        // scale has been moved and the photo saved.
        const RtAnalysisImgInfo &live = *view.imgInfo();
        // Family B's bar ends are the range of the live frame; for the other rows they are fixed
        // at -20 and 650.
        const double low = isFamilyB(devType) ? double(live.rangeMin) : -20.0;
        const double high = isFamilyB(devType) ? double(live.rangeMax) : 650.0;
        // The markers go to 60 and 30 percent of the span. For -20 to 650 the span is 670, which
        // gives 382 for the upper marker and 181 for the lower one.
        const double upper = low + 0.6 * (high - low);
        const double lower = low + 0.3 * (high - low);
        view.colorScaleSeekValueChanged(mode, upper, lower); // the scale's upper value first
        const QString path = m_dir.filePath(QStringLiteral("BAR%1_%2.jpg").arg(devType).arg(mode));
        QVERIFY(view.savePhoto(path, {}, {}, QString()));
        // Taken after savePhoto, when the label holds the picture that was drawn for the photo.
        const QImage livePicture = view.photoLabel()->pixmap(Qt::ReturnByValue).toImage();

        AnalysisWidget analysis(SystemSettings::instance().storePaths());
        analysis.resize(900, 600);
        QVERIFY(analysis.openImageFile(path, {}, {}, QString()));
        QTRY_VERIFY(!analysis.displayImage().isNull());
        QCOMPARE(analysis.analysisImgInfo().isothermMode(), mode);
        // The spy has to exist before the save, because the picture is taken from the signal's
        // second argument.
        QSignalSpy thumbnail(&analysis, &AnalysisWidget::toUpdateImgThumbnail);
        QVERIFY(analysis.saveImageFile(path, {}, {}, QString()));
        QCOMPARE(thumbnail.count(), 1);
        const QImage analysisPicture = thumbnail.first().at(1).value<QImage>();
        // Equal sizes come first, since the pixel loops below use one set of coordinates for both
        // pictures.
        QCOMPARE(analysisPicture.size(), livePicture.size());

        // The layout is computed again from the same inputs to find out where the bar and its
        // markers lie in the picture.
        ColorBarMarkParam param;
        param.drawColorBar = true;
        param.isothermMode = mode;
        param.paletteId = live.colorPaletteId;
        param.seekHigh = upper;
        param.seekLow = lower;
        param.imageWidth = livePicture.width();
        param.imageHeight = livePicture.height();
        param.rangeLow = live.realRangeMin;
        param.rangeHigh = live.realRangeMax;
        param.barBottomTemp = low;
        param.barTopTemp = high;
        const ColorBarLayout layout = colorBarLayout(param, QFont(), ColorBarPlacement::InsideImage);
        const QRect bar(layout.barLeft, layout.endLabelHeight, layout.barWidth, layout.barHeight);
        // A quarter of the marker's height is left out on every side, so only the inside of a
        // marker's body is compared, without its border or arrow. A height of 20 gives an inset of
        // 5 and 10 compared rows.
        const int inset = layout.markerHeight / 4;
        const int bodyWidth = layout.markerWidth - layout.arrowLength;
        // The upper marker stands on the band's top edge, so its body is found one marker height
        // above it. The lower marker hangs from the band's bottom edge.
        const QRect upperBody(layout.markerLeft + inset,
                              int(layout.endLabelHeight + layout.bandTopOffset) - layout.markerHeight + inset,
                              bodyWidth - 2 * inset, layout.markerHeight - 2 * inset);
        const QRect lowerBody(layout.markerLeft + inset,
                              int(layout.endLabelHeight + layout.barHeight - layout.bandBottomOffset) + inset,
                              bodyWidth - 2 * inset, layout.markerHeight - 2 * inset);
        // The band's ends fall between pixel rows, where the band's edge blends with the picture.
        const double bandTopY = layout.endLabelHeight + layout.bandTopOffset;
        const double bandBottomY = layout.endLabelHeight + layout.barHeight - layout.bandBottomOffset;
        // Rows closer than 1.5 to an edge are skipped. For an edge at 100.4 these are rows 99, 100
        // and 101.
        const auto onBandEdge = [&](int y) { return std::abs(y - bandTopY) < 1.5 || std::abs(y - bandBottomY) < 1.5; };
        for (const QRect &area : { bar, upperBody, lowerBody }) {
            for (int y = area.top(); y <= area.bottom(); ++y) {
                // Only the bar has blended rows; the marker bodies are compared in full.
                if (area == bar && onBandEdge(y))
                    continue;
                // QRect's right() and bottom() are the last column and row inside the area, so
                // both loops include them.
                for (int x = area.left(); x <= area.right(); ++x)
                    QVERIFY2(livePicture.pixel(x, y) == analysisPicture.pixel(x, y),
                             qPrintable(QStringLiteral("%1, %2").arg(x).arg(y)));
            }
        }

        // The band: the palette between the markers, the outside colour above and below it.
        const QColor outside(26, 31, 46);
        const int x = bar.center().x();
        // Rows count downwards from the hottest end. The upper marker at 60 percent of the span
        // lies 40 percent down the bar, and the lower one 70 percent down.
        const int bandTop = int(bar.top() + (high - upper) / (high - low) * bar.height());
        const int bandBottom = int(bar.top() + (high - lower) / (high - low) * bar.height());
        // The loop below leaves out two rows at each end of the band. With at least 9 rows between
        // the markers it still checks 5.
        QVERIFY(bandBottom - bandTop > 8);
        for (const QImage &picture : { livePicture, analysisPicture }) {
            // Three rows beyond the computed edge keep the sample clear of the blended rows.
            QCOMPARE(picture.pixelColor(x, bandTop - 3), outside);
            QCOMPARE(picture.pixelColor(x, bandBottom + 3), outside);
            for (int y = bandTop + 2; y < bandBottom - 2; ++y)
                QVERIFY2(picture.pixelColor(x, y) != outside, qPrintable(QString::number(y)));
        }
    }

private:
    // Holds the photos of all tests and is deleted together with the test object.
    QTemporaryDir m_dir;
    TestPresetStore m_presets;
};

QTEST_MAIN(TstRtPhotoAnalysis)
#include "tst_rtphotoanalysis.moc"
