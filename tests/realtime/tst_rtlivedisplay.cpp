// What the live view shows on the private X server: its OpenGL picture, with Mesa's software rasteriser
// taken for a GPU, once the view is first shown after a camera was set, as the live page shows it after
// connecting; and the canvas drawn once per camera frame.
#include "realtime/rtanalysisview.h"

#include "base/settingsviews.h"
#include "base/toolpresetdb.h"
#include "graphics/graphicsview.h"
#include "graphics/texcoordglwidget.h"

#include "../support/ownsettings.h"

#include <QOpenGLContext>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

namespace {

constexpr int kFamilyB = 4;
const QSize kSensor(640, 512);

// A preview frame whose grey rises from left to right.
QByteArray risingGrey()
{
    QByteArray frame(kSensor.width() * kSensor.height(), '\0');
    for (int y = 0; y < kSensor.height(); ++y) {
        for (int x = 0; x < kSensor.width(); ++x)
            frame[y * kSensor.width() + x] = char(x * 255 / (kSensor.width() - 1));
    }
    return frame;
}

// Counts the paint events a widget receives.
class PaintCounter final : public QObject {
public:
    explicit PaintCounter(QWidget *widget) { widget->installEventFilter(this); }
    int paints = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        return false;
    }
};

} // namespace

class TstRtLiveDisplay final : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void familyBPictureShown()
    {
        OwnSettings own;
        own.settings.setOpenGlProbe([] { return true; });
        ToolPresetDb presets(own.dir.filePath(QStringLiteral("preset.db")));
        // As on the live page: the view waits behind the connect panel of a stack until a camera is set.
        QStackedWidget window;
        window.resize(1000, 800);
        window.addWidget(new QWidget);
        auto *viewPtr = new RtAnalysisView(nullptr, &presets);
        RtAnalysisView &view = *viewPtr;
        window.addWidget(viewPtr);
        view.setImageSettings(ImageSettings(own.settings));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        view.setDevice(kFamilyB, QString());
        QTest::qWait(100);
        window.setCurrentWidget(viewPtr);
        // Placed over the image at once: nothing need move the canvas for it to follow.
        auto *gl = view.findChild<TexCoordGLWidget *>();
        QVERIFY(gl);
        QCOMPARE(gl->geometry(), view.irView()->shownImageRect());
        gl->grabFramebuffer(); // runs initializeGL
        if (!gl->context() || !gl->context()->isValid() || !gl->hasTexture())
            QSKIP("no OpenGL context");

        QSignalSpy shown(&view, &RtAnalysisView::sendDisplayImg);
        view.delSendIrY8Data(risingGrey());
        QTRY_VERIFY_WITH_TIMEOUT(!shown.isEmpty() && !shown.last().at(0).value<QImage>().isNull(), 5000);
        const QImage picture = shown.last().at(0).value<QImage>();
        QCOMPARE(gl->geometry(), view.irView()->shownImageRect());

        // What the window shows over the image: the picture, its left and right ends as coloured.
        const QImage screen = view.grab().toImage();
        const QRect image(view.irView()->mapTo(&view, view.irView()->shownImageRect().topLeft()),
                          view.irView()->shownImageRect().size());
        QVERIFY(image.width() > 100 && image.height() > 100);
        for (const double at : { 0.1, 0.5, 0.9 }) {
            const QRgb drawn = screen.pixel(image.left() + int(image.width() * at), image.center().y());
            const QRgb expected = picture.pixel(int(picture.width() * at), picture.height() / 2);
            QVERIFY2(
                qAbs(qRed(drawn) - qRed(expected)) <= 8 && qAbs(qGreen(drawn) - qGreen(expected)) <= 8
                    && qAbs(qBlue(drawn) - qBlue(expected)) <= 8,
                qPrintable(QStringLiteral("at %1: %2 instead of %3").arg(at).arg(drawn, 8, 16).arg(expected, 8, 16)));
        }
    }

    // A camera frame is a preview and a temperature frame, whose results come apart: the canvas is drawn
    // once for both.
    void onePaintPerFrame()
    {
        OwnSettings own;
        own.settings.setOpenGlProbe([] { return false; });
        ToolPresetDb presets(own.dir.filePath(QStringLiteral("preset.db")));
        RtAnalysisView view(nullptr, &presets);
        view.setImageSettings(ImageSettings(own.settings));
        view.resize(1000, 800);
        view.setDevice(kFamilyB, QString());
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        QSignalSpy shown(&view, &RtAnalysisView::sendDisplayImg);
        QSignalSpy temperatures(&view, &RtAnalysisView::sendGlobalTemps);
        const QByteArray preview = risingGrey();
        const QByteArray raw(2 * kSensor.width() * kSensor.height(), '\x10');
        QCoreApplication::processEvents();
        PaintCounter counter(view.irView()->viewport());
        constexpr int kFrames = 8;
        for (int i = 1; i <= kFrames; ++i) {
            view.delSendIrY8Data(preview);
            view.delSendIrY16Data(raw, 30.0f, 25.0f);
            QTRY_VERIFY_WITH_TIMEOUT(shown.count() >= i && temperatures.count() >= i, 5000);
            // Whatever either result asked for is drawn before the next frame.
            QCoreApplication::processEvents();
            QCoreApplication::processEvents();
            QCOMPARE(counter.paints, i);
        }
    }
};

QTEST_MAIN(TstRtLiveDisplay)
#include "tst_rtlivedisplay.moc"
