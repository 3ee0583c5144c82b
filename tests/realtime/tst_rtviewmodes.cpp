// The live view's image modes, blend alignment, focus point, fitting, screen projection and the
// visible image as the recorder's planes.

#include "realtime/rtanalysisview.h"

#include "rtpresetstore.h"

#include "base/devicefamily.h"
#include "base/systemsettings.h"
#include "colorpalette/rtalignalgorithmobj.h"
#include "colorpalette/yuvconvert.h"
#include "graphics/graphicsshapeitem.h"
#include "graphics/graphicsview.h"
#include "graphics/vimggraphicsview.h"
#include "measurepanels/transparencywidget.h"

#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QSignalSpy>
#include <QSlider>
#include <QStandardPaths>
#include <QTimer>
#include <QtTest>

#include <memory>
#include <vector>

namespace {

// Colours constant over 2 x 2 blocks, so that 4:2:0 chroma loses nothing.
QImage blockImage(int w, int h)
{
    // Both axes step in pairs through integer division, so x 10 and 11 both give red 40 + 5 * 37 %
    // 180 = 45. The remainders keep red in 40 to 219, green in 30 to 219 and blue in 60 to 229, so
    // no channel wraps or reaches black or white.
    QImage image(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            image.setPixel(x, y,
                           qRgb(40 + (x / 2) * 37 % 180, 30 + (y / 2) * 53 % 190, 60 + (x / 2 + y / 2) * 29 % 170));
    return image;
}

// Gives the largest difference found in one channel of one pixel, so a single bad pixel shows,
// where an average would hide it. The size of a drives the loops, so b must be at least as large.
int maxChannelDifference(const QImage &a, const QImage &b)
{
    int worst = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            worst = std::max(
                { worst, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)), std::abs(qBlue(p) - qBlue(q)) });
        }
    return worst;
}

// Reads the first slider found below the transparency widget. There is no null check, so the
// widget must contain a slider.
int sliderValue(RtAnalysisView &view)
{
    return view.transparencyWidget()->findChild<QSlider *>()->value();
}

} // namespace

// Each test builds its own RtAnalysisView and drives it through its public calls, then reads back
// the state kept in imgInfo() and the widgets. The views are never shown, so pane checks ask
// isHidden(), which tells an explicit hide from a parent that is not on screen. The preset store
// is the one member that the tests share.
class TstRtViewModes final : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs this once before the other tests. Test mode is switched on before the settings
    // are asked for their directory, so that paths taken from QStandardPaths point away from the
    // user's own data. mkpath() also succeeds when the directory exists already.
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        QVERIFY(QDir().mkpath(SystemSettings::instance().vexoDir()));
    }

    // Each row starts in the mode "from" and changes to "mode", so it also checks what the earlier
    // mode has to take down again. The numbers are 0 infrared, 1 visible, 2 fusion, 3 blend, 4
    // picture in picture and 5 dual channel.
    void imageModeTable_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("irShown");
        QTest::addColumn<bool>("visShown");
        QTest::addColumn<bool>("sliderShown");
        // -1 marks the modes that hide the slider; its value is not compared there.
        QTest::addColumn<int>("slider");
        QTest::addColumn<bool>("pipShown");
        QTest::newRow("infrared after pip hides slider and frame") << 4 << 0 << true << false << false << -1 << false;
        QTest::newRow("visible") << 0 << 1 << false << true << false << -1 << false;
        QTest::newRow("fusion after pip takes fuseValue") << 4 << 2 << true << false << true << 30 << false;
        QTest::newRow("blend") << 2 << 3 << true << false << false << -1 << false;
        QTest::newRow("pip takes pipValue") << 2 << 4 << true << false << true << 70 << true;
        QTest::newRow("dual channel") << 4 << 5 << true << true << false << -1 << false;
    }

    void imageModeTable()
    {
        QFETCH(int, from);
        QFETCH(int, mode);
        QFETCH(bool, irShown);
        QFETCH(bool, visShown);
        QFETCH(bool, sliderShown);
        QFETCH(int, slider);
        QFETCH(bool, pipShown);
        RtAnalysisView view(nullptr, presets());
        view.setDevice(4, QString());
        // The two stored values differ, so a slider filled from the wrong one fails the row.
        view.imgInfo()->fuseValue = 30;
        view.imgInfo()->pipValue = 70;
        view.imgModelChange(from);
        // Created after the first mode change, so the count of 1 below belongs to the second
        // change alone.
        QSignalSpy cancelled(&view, &RtAnalysisView::clearTemperatureToolCheckState);
        view.imgModelChange(mode);
        QCOMPARE(int(view.imgInfo()->imgModel), mode);
        QCOMPARE(cancelled.count(), 1);
        // isVisible() would be false for both panes here, because the window around them is not
        // shown.
        QCOMPARE(!view.irPane()->isHidden(), irShown);
        QCOMPARE(!view.visPane()->isHidden(), visShown);
        QCOMPARE(!view.transparencyWidget()->isHidden(), sliderShown);
        if (slider >= 0)
            QCOMPARE(sliderValue(view), slider);
        // The item has to exist in every mode of the table, and the next line would dereference
        // null without this check. Its own visibility does not depend on the window being shown.
        QVERIFY(view.irView()->pipItem());
        QCOMPARE(view.irView()->pipItem()->isVisible(), pipShown);
    }

    void sliderChangesOnlyFusionAndPip()
    {
        RtAnalysisView view(nullptr, presets());
        view.imgInfo()->fuseValue = 30;
        view.imgInfo()->pipValue = 70;
        // The mode is written straight into imgInfo() and not through imgModelChange(), so only
        // fuseValueChanged() can alter the two values. 10 differs from both 30 and 70, so a stray
        // write in one of these modes is seen.
        for (int mode : { 0, 1, 3, 5 }) {
            view.imgInfo()->imgModel = mode;
            view.fuseValueChanged(10);
        }
        QCOMPARE(int(view.imgInfo()->fuseValue), 30);
        QCOMPARE(int(view.imgInfo()->pipValue), 70);
        // 11 and 12 differ, so the comparisons at the end also catch a value stored in the other
        // mode's field.
        view.imgInfo()->imgModel = 2;
        view.fuseValueChanged(11);
        view.imgInfo()->imgModel = 4;
        view.fuseValueChanged(12);
        QCOMPARE(int(view.imgInfo()->fuseValue), 11);
        QCOMPARE(int(view.imgInfo()->pipValue), 12);
    }

    void alignmentStopOutsideBlendKeepsOffsets()
    {
        RtAnalysisView view(nullptr, presets());
        view.imgInfo()->alignLeft = 5;
        view.imgInfo()->alignTop = -6;
        // Set to true beforehand, so the check after the call proves that a start outside blend
        // mode clears the flag and does not merely leave it alone.
        view.imgInfo()->isVexoAutoAdjust = true;
        view.imgInfo()->imgModel = 2;
        view.setVexoAutoAdjustFlag(true);
        QVERIFY(!view.imgInfo()->isVexoAutoAdjust);
        // Stopping in fusion mode must leave 5 and -6 as they are; a reset to zero would lose the
        // alignment.
        view.setVexoAutoAdjustFlag(false);
        QCOMPARE(int(view.imgInfo()->alignLeft), 5);
        QCOMPARE(int(view.imgInfo()->alignTop), -6);
        // The same call in mode 3, blend, is accepted and sets the flag.
        view.imgInfo()->imgModel = 3;
        view.setVexoAutoAdjustFlag(true);
        QVERIFY(view.imgInfo()->isVexoAutoAdjust);
    }

    void cameraOffsetsRewriteAlignFile()
    {
        RtAnalysisView view(nullptr, presets());
        view.setDevice(13, QString());
        view.delSendLensType(13, 0); // sets the crop rectangle of the lens
        // Read before the offsets arrive, so the file is compared with the rectangle that the lens
        // gave.
        const QRect crop = view.visCropRect();
        view.handleSendVexoParam(7, -3);
        QCOMPARE(int(view.imgInfo()->alignLeft), 7);
        QCOMPARE(int(view.imgInfo()->alignTop), -3);
        QFile file(RtAlignAlgorithmObj::instance().configPath());
        // Opened without the Text flag, so the bytes are compared as stored, with no translation
        // of line ends.
        QVERIFY(file.open(QIODevice::ReadOnly));
        // The text has to match byte for byte, including the missing space after each colon.
        // "%YAML" survives arg() because a place marker needs a digit after the percent sign; the
        // four calls fill %1 to %4 in turn.
        const QByteArray expected = QStringLiteral("%YAML:1.0\nImgAlignRect:[ %1, %2, %3, %4]\nImgLeftOffset:7\n"
                                                   "ImgTopOffset:-3\n")
                                        .arg(crop.x())
                                        .arg(crop.y())
                                        .arg(crop.width())
                                        .arg(crop.height())
                                        .toUtf8();
        QCOMPARE(file.readAll(), expected);
    }

    void focusPointFirstAtOnceThenLatestEachSecond()
    {
        RtAnalysisView view(nullptr, presets());
        QSignalSpy sent(&view, &RtAnalysisView::sendFocusAdjustPoint);
        view.delFocusAdjust(true);
        // Focus mode alone is not enough: without a device the point must not start the timer.
        view.delSendMousePos(QPoint(1, 1)); // no device yet
        QVERIFY(!view.focusTimer()->isActive());

        view.setDevice(4, QString());
        view.delFocusAdjust(true);
        QVERIFY(view.irView()->isFocusAdjustMode() && view.visView()->isFocusAdjustMode());
        view.delSendMousePos(QPoint(10, 20));
        // QTRY_COMPARE runs the event loop while it waits, so the first point may be delivered by
        // a timer event and need not be sent inside the call.
        QTRY_COMPARE(sent.count(), 1);
        QCOMPARE(sent.at(0).at(0).toPoint(), QPoint(10, 20));
        QCOMPARE(view.focusTimer()->interval(), 1000);
        view.delSendMousePos(QPoint(11, 21));
        QVERIFY(view.focusTimer()->isActive());
        // Replaces the waiting point (11, 21). No event loop runs between here and the next check,
        // so the count stays at 1.
        view.delSendMousePos(QPoint(12, 22));
        QCOMPARE(sent.count(), 1);
        // Raises the timer's signal by name through the meta-object, which saves waiting the full
        // second. The handler runs before the call returns, so the count can be compared at once.
        QVERIFY(QMetaObject::invokeMethod(view.focusTimer(), "timeout"));
        QCOMPARE(sent.count(), 2);
        // The latest point is sent and (11, 21) is dropped, so a fast drag gives at most the
        // newest position at each timeout.
        QCOMPARE(sent.at(1).at(0).toPoint(), QPoint(12, 22));

        // Leaving focus mode has to stop a running timer, and a later point must not start it
        // again.
        view.delFocusAdjust(false);
        QVERIFY(!view.focusTimer()->isActive());
        view.delSendMousePos(QPoint(13, 23));
        QVERIFY(!view.focusTimer()->isActive());
    }

    // The expected scale is the smaller of the width and height ratios, cut down to one decimal.
    // For the infrared row 1000 / 640 = 1.56 and 900 / 512 = 1.76 give 1.5; the visible image has
    // 1000 / 1280 = 0.78, which gives 0.7 and not 0.8.
    void fitting_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QSize>("viewSize");
        QTest::addColumn<double>("irScale");
        QTest::addColumn<double>("visScale"); // 0: unchanged
        // Type 4 shows 640 x 512; the visible image is 1280 x 720.
        QTest::newRow("infrared") << 0 << QSize(1000, 900) << 1.5 << 0.7;
        // Each pane gets 500 of the 1000 pixels: 500 / 640 = 0.78 gives 0.7 and 500 / 1280 = 0.39
        // gives 0.3.
        QTest::newRow("dual channel halves the width") << 5 << QSize(1000, 900) << 0.7 << 0.3;
        // 20 / 640 = 0.03 would be cut to 0, which would make the image vanish, so 0.1 is the
        // least scale.
        QTest::newRow("floor 0.1") << 0 << QSize(20, 20) << 0.1 << 0.1;
    }

    void fitting()
    {
        QFETCH(int, mode);
        QFETCH(QSize, viewSize);
        QFETCH(double, irScale);
        QFETCH(double, visScale);
        RtAnalysisView view(nullptr, presets());
        view.setDevice(4, QString());
        view.imgInfo()->imgModel = mode;
        view.resize(viewSize);
        view.delFitScreen();
        // Compared with a tolerance because steps of 0.1 have no exact binary form.
        QVERIFY(qFuzzyCompare(view.irView()->scaleX(), irScale));
        QCOMPARE(view.visView()->scaleX(), 1.0); // no visible image yet
        view.getVImg(blockImage(1280, 720));
        // The view's size has not changed, so the new visible scale comes from the image that has
        // arrived since the first fit.
        view.delFitScreen();
        QVERIFY(qFuzzyCompare(view.visView()->scaleX(), visScale));
    }

    void fittingSkippedWithoutViewSize()
    {
        RtAnalysisView view(nullptr, presets());
        view.setDevice(4, QString());
        // With no area to fit into, the scale stays at 1.0 and does not drop to the 0.1 floor.
        view.resize(0, 0);
        view.delFitScreen();
        QCOMPARE(view.irView()->scaleX(), 1.0);
    }

    void projectionRestoresBothTransforms()
    {
        RtAnalysisView view(nullptr, presets());
        view.setDevice(4, QString());
        view.resize(800, 600);
        view.imgModelChange(4);
        // Type 0 mirrors left to right. m11 is the horizontal factor of the transform, so its sign
        // tells whether a view is mirrored, whatever its scale.
        view.transformTypeChanged(0);
        QVERIFY(view.irView()->transform().m11() < 0);
        QVERIFY(view.visView()->transform().m11() < 0);
        // Projection shows the visible pane alone and unmirrored, although the mode is still
        // picture in picture.
        view.setFullScreenMode(true);
        QVERIFY(view.irPane()->isHidden());
        QVERIFY(!view.visPane()->isHidden());
        QVERIFY(view.transparencyWidget()->isHidden());
        QVERIFY(!view.irView()->pipItem()->isVisible());
        QVERIFY(view.visView()->transform().m11() > 0);
        view.showExitFullScreenBtn(true);
        // For the width of 800 set above, the button belongs at x = 732, y = 30.
        QCOMPARE(view.exitFullScreenBtn()->pos(), QPoint(800 - 38 - 30, 30));
        QVERIFY(!view.exitFullScreenBtn()->isHidden());
        QSignalSpy exit(&view, &RtAnalysisView::exitFullScreenSignal);
        view.exitFullScreenBtn()->click();
        QCOMPARE(exit.count(), 1);

        // The panes, the slider, the inset and both mirrored transforms must return to what mode 4
        // had before. The infrared transform is checked too, although that pane was hidden
        // meanwhile.
        view.setFullScreenMode(false);
        view.showExitFullScreenBtn(false);
        QVERIFY(view.exitFullScreenBtn()->isHidden());
        QVERIFY(view.irView()->transform().m11() < 0);
        QVERIFY(view.visView()->transform().m11() < 0);
        QVERIFY(!view.irPane()->isHidden());
        QVERIFY(view.visPane()->isHidden());
        QVERIFY(!view.transparencyWidget()->isHidden());
        QVERIFY(view.irView()->pipItem()->isVisible());
    }

    // Planes are written only when the request equals the image size and both sides are even. The
    // 63 x 37 row matches in size and is still refused, since one chroma sample covers 2 x 2
    // pixels.
    void visiblePlanes_data()
    {
        QTest::addColumn<QSize>("imageSize");
        QTest::addColumn<QSize>("request");
        QTest::addColumn<bool>("written");
        QTest::newRow("exact") << QSize(64, 38) << QSize(64, 38) << true;
        QTest::newRow("no visible image") << QSize() << QSize(64, 38) << false;
        QTest::newRow("other size") << QSize(64, 40) << QSize(64, 38) << false;
        QTest::newRow("odd size") << QSize(63, 37) << QSize(63, 37) << false;
    }

    void visiblePlanes()
    {
        QFETCH(QSize, imageSize);
        QFETCH(QSize, request);
        QFETCH(bool, written);
        RtAnalysisView view(nullptr, presets());
        // A default QSize is -1 x -1 and so not valid; that row leaves the view without a visible
        // image.
        const QImage image = imageSize.isValid() ? blockImage(imageSize.width(), imageSize.height()) : QImage();
        if (!image.isNull())
            view.getVImg(image);
        const int w = request.width();
        const int h = request.height();
        // Luma takes w * h bytes and the two chroma parts a quarter of that each: 64 x 38 gives
        // 2432 + 608 + 608 = 3648.
        const std::size_t frame = std::size_t(w * h * 3 / 2);
        // The 0xAB fill makes writes traceable: after a refusal every byte must still hold it.
        std::vector<uchar> nv12(frame, 0xAB);
        std::vector<uchar> i420(frame, 0xAB);
        // Size of one chroma plane. In the I420 buffer of 64 x 38, the first plane starts at 2432
        // and the second at 2432 + 608 = 3040.
        const std::size_t half = std::size_t(w * h / 4);
        QCOMPARE(view.visToNv12(w, h, nv12.data(), nv12.data() + w * h, nv12.data() + w * h + half), written);
        QCOMPARE(view.visToI420(w, h, i420.data(), i420.data() + w * h, i420.data() + w * h + half), written);
        if (!written) {
            QCOMPARE(std::count(nv12.begin(), nv12.end(), 0xAB), std::ptrdiff_t(frame));
            QCOMPARE(std::count(i420.begin(), i420.end(), 0xAB), std::ptrdiff_t(frame));
            return;
        }
        // Decoding the planes again checks order and offsets of the channels, as swapped chroma
        // would shift colours far more than 3. The small allowance is for rounding in the two
        // conversions.
        QVERIFY(maxChannelDifference(nv12ToImage(nv12.data(), frame, w, h), image) <= 3);
        QVERIFY(maxChannelDifference(i420ToImage(i420.data(), frame, w, h), image) <= 3);
        // 24-bit pixels give the same planes as 32-bit ones.
        std::vector<uchar> fromRgb888(frame);
        // Replaces the 32-bit image in the view, so the next call has to read three bytes per
        // pixel.
        view.getVImg(image.convertToFormat(QImage::Format_RGB888));
        QVERIFY(view.visToI420(w, h, fromRgb888.data(), fromRgb888.data() + w * h, fromRgb888.data() + w * h + half));
        QVERIFY(fromRgb888 == i420);
    }

private:
    ToolPresetDb *presets() { return m_presets.get(); }

    // Lives as long as the test object, so the raw pointer handed to each view outlasts that view.
    TestPresetStore m_presets;
};

QTEST_MAIN(TstRtViewModes)
#include "tst_rtviewmodes.moc"
