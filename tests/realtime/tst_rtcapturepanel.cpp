// The live page's captures against a real live view fed with frames, the real recorder (ticks driven
// by the test), the real conversion and the analysis view opening a photo, and once fed by the camera
// emulator's control link and infrared stream on loopback: photos and series, the freeze prompt, free space, plain and
// radiometric recordings, the hourly split and failing conversions. Files go to a temporary folder.

#include "realtime/rtcapturepanel.h"

#include "rtemulatorrig.h"
#include "rtpresetstore.h"
#include "rtsanitizerbuild.h"
#include "rtworkerrig.h"

#include "analysis/analysiswidget.h"
#include "base/devicefamily.h"
#include "base/systemsettings.h"
#include "colorpalette/ui/colorpaletteshowbtn.h"
#include "device/rtspclient2.h"
#include "device/tcpclient.h"
#include "filemodel/ffmpegsupport.h"
#include "filemodel/fileprobe.h"
#include "measurecore/analysisimginfo.h"
#include "media/audiocapture.h"
#include "media/ui/videorecordwidget.h"
#include "media/videorecord.h"
#include "platform/secretstore.h"
#include "realtime/rtanalysisview.h"
#include "realtime/rtrecordconvert.h"
#include "realtime/timingphotowidget.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

// The sensor size used in these tests. The view's lookup and the frames of connectWithFrames both
// take it from here and so agree. It can differ from irSize() in a thread sanitizer build, where
// the checks against the registry's size are skipped.
QSize sensorOf(int devType)
{
    return testSensorSize(irSize(devType));
}

// The clock stands still unless a test changes Rig::now, so file names can be compared exactly.
// The 123 milliseconds become the last digits of a photo's name.
const QDateTime kStart(QDate(2026, 5, 6), QTime(7, 8, 9, 123), Qt::LocalTime);

// Stands in for the page around a real view and a real capture panel. Free space, the yes/no
// answer, the clock, the recorder and the conversion reach the panel through lambdas that read the
// fields below at the time of the call, so a test can change them at any moment. The buttons are
// not connected to the panel: tests set the checked state and call the panel's methods themselves.
struct Rig {
    // Must stay the first member: the initialisers of secrets, settings and album take their paths
    // from it, and the folder is then removed after everything that uses it is gone.
    QTemporaryDir dir;
    SecretStore secrets { dir.filePath(QStringLiteral("secret.key")) };
    SystemSettings settings { dir.filePath(QStringLiteral("setting.ini")), secrets };
    QString album = dir.filePath(QStringLiteral("album"));
    // Parent of the widgets created below and owner of them, so the raw pointers need no delete.
    QWidget page;
    QWidget *optWidget = new QWidget(&page);
    RtAnalysisView *view;
    QPushButton *frozenBtn = new QPushButton(&page);
    QPushButton *photoBtn = new QPushButton(&page);
    QPushButton *videoBtn = new QPushButton(&page);
    QPushButton *focusBtn = new QPushButton(&page);
    QWidget *imgModel = new QWidget(&page);
    QWidget *fitScreen = new QWidget(&page);
    QWidget *fullscreen = new QWidget(&page);
    QWidget *vexo = new QWidget(&page);
    ColorPaletteShowBtn *paletteBtn = new ColorPaletteShowBtn(&page);
    TimingPhotoWidget *timing = new TimingPhotoWidget(&page);
    int devType = -1;
    // 10 GiB, well above both limits in recordingNeedsFreeSpace, so that space plays no part
    // unless a test lowers it.
    qint64 freeBytes = qint64(10) << 30;
    // The answer to the panel's question: 1 is yes, 0 is no. The field after it counts how often
    // the panel asked.
    int yesNo = 1;
    int asked = 0;
    QDateTime now = kStart;
    VideoRecord *recorder = nullptr; // of the latest recording
    // Empty by default, which means the view's real conversion; a test sets it to force a result
    // or to look at the arguments.
    std::function<int(const QString &, const QMap<int, ColorPaletteUnit> &, const SaveKtrFileData &)> convert;
    std::unique_ptr<RtCapturePanel> panel;

    explicit Rig(ToolPresetDb *presets)
        : view(new RtAnalysisView(&page, presets))
    {
        // The folder has to exist, because the panel refuses captures into a missing one.
        QDir().mkpath(album);
        settings.setAlbumCategoryDir(album);
        page.resize(1200, 800);
        timing->hide(); // as the page creates it
        optWidget->setFixedHeight(40);
        view->resize(900, 700);
        view->setSensorSizeLookup(&sensorOf);
        // Qt ignores setChecked() and toggle() on a button that is not checkable, and both the
        // tests and the panel work with the checked state.
        for (QPushButton *button : { frozenBtn, photoBtn, videoBtn, focusBtn })
            button->setCheckable(true);
        RtCaptureParts parts;
        parts.page = &page;
        parts.optWidget = optWidget;
        parts.view = view;
        parts.frozenBtn = frozenBtn;
        parts.photoBtn = photoBtn;
        parts.videoBtn = videoBtn;
        parts.imgModelWidget = imgModel;
        parts.fitScreenBtn = fitScreen;
        parts.fullscreenBtn = fullscreen;
        parts.focusAdjustBtn = focusBtn;
        parts.vexoAutoAdjustBtn = vexo;
        parts.colorPaletteBtn = paletteBtn;
        parts.timingPhotoWidget = timing;
        // A function and not a value, so that the panel sees a type set after it was built.
        parts.connectedDevType = [this] { return devType; };
        RtCaptureSeams seams;
        seams.bytesAvailable = [this](const QString &) { return freeBytes; };
        seams.askYesNo = [this](QWidget *, const QString &) {
            ++asked;
            return yesNo;
        };
        seams.waitParent = [this](QWidget *) { return &page; };
        seams.clock = [this] { return now; };
        // With TickDriver::Caller the frames advance through tick(), so the length of a recording
        // depends on the number of ticks and not on the speed of the machine. The latest recorder
        // is kept for tick() to use.
        seams.makeRecorder = [this](QWidget *parent) {
            recorder = new VideoRecord(VideoRecord::TickDriver::Caller,
                                       std::make_unique<PushAudioCapture>(wantedCaptureFormat(44100, 2)));
            return new VideoRecordWidget(
                recorder, [this] { return now; }, parent);
        };
        seams.convertRecording
            = [this](const QString &base, const QMap<int, ColorPaletteUnit> &palettes, const SaveKtrFileData &data) {
                  // convert is looked at when a recording is converted, so tests may set it after
                  // the panel exists.
                  return convert ? convert(base, palettes, data) : view->convertRecordToKtr(base, palettes, data);
              };
        panel = std::make_unique<RtCapturePanel>(parts, CaptureSettings(settings), std::move(seams));
        // Carries the panel's freeze requests to the view; without this connection a photo or the
        // freeze button would not hold the picture.
        QObject::connect(panel.get(), &RtCapturePanel::enableFreezeFlag, view, &RtAnalysisView::delEnableFreezeFlag);
    }
    // The panel goes first, while the widgets, the settings and the fields read by its lambdas
    // still exist.
    ~Rig() { panel.reset(); }

    // Connects a device and waits until the view holds a preview and a temperature frame.
    bool connectWithFrames(int connectedType)
    {
        // The type comes before the frames, as it decides the sensor size they must have.
        view->setDevice(connectedType, QString());
        devType = connectedType;
        const QSize sensor = sensorOf(connectedType);
        const int pixels = sensor.width() * sensor.height();
        view->getVImg(QImage(1024, 768, QImage::Format_RGB32));
        // One byte for each pixel, all of the same value; the tests need a frame of the right
        // length, not a picture.
        view->delSendIrY8Data(QByteArray(pixels, '\x50'));
        view->delSendIrY16Data(RtRig::y16Frame(sensor), 30.0f, 31.5f);
        // The view does not have the frames ready on return from the calls above, so this runs the
        // event loop until both buffers are filled. False after 60 seconds, which is why callers
        // wrap the call in QVERIFY.
        return QTest::qWaitFor(
            [this] { return !view->captureSnapshot().y16.isEmpty() && !view->saveY8Data().isEmpty(); }, 60000);
    }

    void clickVideo()
    {
        // A real click flips the checked state before the handler runs. The panel reads that
        // state, so the same two lines serve to start and to stop.
        videoBtn->toggle();
        panel->delVideoClicked();
    }

    // Needs a recording that has been started, since recorder is null before the first one. 30
    // ticks make one second of video.
    void tick(int frames)
    {
        for (int k = 0; k < frames; ++k)
            recorder->onFrameTimer();
    }
};

// The message is the signal's first argument. A negative index counts from the end: -1 with three
// entries reads entry 2. The spy must not be empty.
QString messageOf(const QSignalSpy &spy, int index = -1)
{
    return spy.at(index < 0 ? spy.size() + index : index).at(0).toString();
}

// The path is the second argument of showTipAndView; the index works as in messageOf.
QString pathOf(const QSignalSpy &spy, int index = -1)
{
    return spy.at(index < 0 ? spy.size() + index : index).at(1).toString();
}

} // namespace

// Every capture test has its own Rig and with it a fresh folder, settings and clock; the preset
// store alone is shared. Outcomes are read from spies on the panel's signals, from the state of
// the buttons and from the files in the album. Most steps finish within the call, so checks follow
// directly; stops caused by low space or by the hourly split come later from the event loop and
// are waited for.
class TstRtCapturePanel final : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void photoRefusedWithoutDeviceOrFolder()
    {
        Rig rig(m_presets.get());
        QSignalSpy tips(rig.panel.get(), &RtCapturePanel::showTip);
        rig.photoBtn->setChecked(true);
        // With the type at -1 the panel merely releases the button and gives no message.
        rig.panel->delPhotoClicked();
        QVERIFY(!rig.photoBtn->isChecked());
        QCOMPARE(tips.size(), 0);

        rig.devType = 4;
        // This folder is never created. The type is now set, so the refusal comes from the folder
        // check, which has a message of its own.
        rig.settings.setAlbumCategoryDir(rig.dir.filePath(QStringLiteral("gone")));
        rig.photoBtn->setChecked(true);
        rig.panel->delPhotoClicked();
        QVERIFY(!rig.photoBtn->isChecked());
        QCOMPARE(messageOf(tips), QStringLiteral("相册文件夹不存在!"));
        QVERIFY(rig.videoBtn->isEnabled());
    }

    void singlePhotoNamesNeverReplace()
    {
        Rig rig(m_presets.get());
        QVERIFY(rig.connectWithFrames(4));
        QSignalSpy views(rig.panel.get(), &RtCapturePanel::showTipAndView);
        QSignalSpy freeze(rig.panel.get(), &RtCapturePanel::enableFreezeFlag);
        rig.photoBtn->setChecked(true);
        rig.panel->delPhotoClicked();
        QCOMPARE(views.size(), 1);
        QCOMPARE(messageOf(views), QStringLiteral("拍照成功"));
        const QString first = pathOf(views);
        QCOMPARE(first, rig.album + QStringLiteral("/IMG20260506070809123.jpg"));
        QVERIFY(isRadiometricFile(first));
        QCOMPARE(fileDeviceType(first), 4);
        if (!kThreadSanitizerBuild) { // the analysis view expects the registry's sensor
            AnalysisWidget analysis(rig.settings.storePaths());
            // Opens the photo as a user would later: device type and temperature size must come
            // back from the file itself.
            analysis.resize(900, 600);
            QVERIFY(analysis.openImageFile(first, {}, {}, QString()));
            QCOMPARE(analysis.analysisImgInfo().devType(), 4);
            QCOMPARE(QSize(analysis.analysisImgInfo().tempWidth(), analysis.analysisImgInfo().tempHeight()), irSize(4));
        }
        QVERIFY(!rig.photoBtn->isChecked());
        QVERIFY(rig.videoBtn->isEnabled());
        // The freeze wait: frozen first, released after the save.
        QCOMPARE(freeze.first(), (QVariantList { true, false }));
        QCOMPARE(freeze.last(), (QVariantList { false, false }));

        // The same clock time: the stamp moves on by a millisecond.
        rig.panel->delPhotoClicked();
        QCOMPARE(pathOf(views), rig.album + QStringLiteral("/IMG20260506070809124.jpg"));
        // The second photo must leave the first file in place.
        QVERIFY(QFileInfo::exists(first));
    }

    void photoWhileFrozenKeepsTheFreeze()
    {
        Rig rig(m_presets.get());
        QVERIFY(rig.connectWithFrames(13));
        rig.frozenBtn->setChecked(true);
        // Created after the freeze was set, so it counts just the requests made by the photo.
        QSignalSpy freeze(rig.panel.get(), &RtCapturePanel::enableFreezeFlag);
        const QString path = rig.panel->takePhoto(true);
        QVERIFY(!path.isEmpty());
        QVERIFY(QFileInfo::exists(path));
        // A photo normally freezes the view and releases it after the save. When the user has
        // frozen it already, that release would end the user's freeze, so no request may be sent
        // at all.
        QCOMPARE(freeze.size(), 0);
        QVERIFY(rig.frozenBtn->isChecked());
    }

    void photoWithoutFrameIsNoSuccess()
    {
        Rig rig(m_presets.get());
        // The panel believes a camera is connected, but the view has received no frame, so there
        // is nothing to save.
        rig.devType = 4;
        QSignalSpy tips(rig.panel.get(), &RtCapturePanel::showTip);
        QSignalSpy views(rig.panel.get(), &RtCapturePanel::showTipAndView);
        rig.panel->delPhotoClicked();
        QCOMPARE(views.size(), 0);
        QCOMPARE(messageOf(tips), QStringLiteral("拍照失败：未收到相机的图像数据"));
        // The failure must not leave an empty or partial file behind.
        QVERIFY(QDir(rig.album).isEmpty());
    }

    void seriesStartsAtOnceAndSecondClickStops()
    {
        Rig rig(m_presets.get());
        QVERIFY(rig.connectWithFrames(4));
        // Photo model 1 takes a series. With the interval at 60 the second of the three photos is
        // not due while the test runs, so the count of one below is the photo taken at the start.
        rig.settings.setPModel(1);
        rig.settings.setPhotoNum(3);
        rig.settings.setPInterval(60);
        QSignalSpy views(rig.panel.get(), &RtCapturePanel::showTipAndView);
        QSignalSpy tips(rig.panel.get(), &RtCapturePanel::showTip);
        rig.photoBtn->setChecked(true);
        rig.panel->delPhotoClicked();
        QVERIFY2(tips.isEmpty(), qPrintable(tips.value(0).value(0).toString()));
        QCOMPARE(views.size(), 1);
        // Photos of a series are reported with an empty message, unlike the success text of a
        // single photo.
        QCOMPARE(messageOf(views), QString());
        // The page is not shown in this test, so isVisible() alone would be false; isVisibleTo()
        // tells whether the widget would appear together with the page.
        QVERIFY(rig.timing->isVisible() || rig.timing->isVisibleTo(&rig.page));
        // Centred in the page's width of 1200 and placed directly below the option bar of height
        // 40: a widget 300 wide would start at x = 450.
        QCOMPARE(rig.timing->pos(), QPoint((1200 - rig.timing->width()) / 2, 40));
        QVERIFY(!rig.videoBtn->isEnabled());
        QVERIFY(!rig.panel->mayChangeAlbumCategory());

        // The second click unchecks the button, which the panel takes as the order to end the
        // series.
        rig.photoBtn->setChecked(false);
        rig.panel->delPhotoClicked();
        QVERIFY(!rig.timing->isVisibleTo(&rig.page));
        QVERIFY(!rig.photoBtn->isChecked());
        QVERIFY(rig.videoBtn->isEnabled());
        // Stopping takes no further photo.
        QCOMPARE(views.size(), 1);
    }

    void releasePromptSavesOnYes()
    {
        Rig rig(m_presets.get());
        QVERIFY(rig.connectWithFrames(4));
        QSignalSpy views(rig.panel.get(), &RtCapturePanel::showTipAndView);
        QSignalSpy freeze(rig.panel.get(), &RtCapturePanel::enableFreezeFlag);
        rig.yesNo = 0;
        // false is the release of the freeze, the moment at which the panel asks whether to save.
        // A no skips the photo but still releases the view.
        rig.panel->frozenClicked(false);
        QCOMPARE(rig.asked, 1);
        QCOMPARE(views.size(), 0);
        QCOMPARE(freeze.last(), (QVariantList { false, false }));
        rig.yesNo = 1;
        rig.panel->frozenClicked(false);
        QCOMPARE(views.size(), 1);
        QCOMPARE(messageOf(views), QStringLiteral("保存成功"));
        QVERIFY(QFileInfo::exists(pathOf(views)));
        rig.panel->frozenClicked(true);
        // Still two questions: switching the freeze on does not ask.
        QCOMPARE(rig.asked, 2);
        QCOMPARE(freeze.last(), (QVariantList { true, false }));
    }

    void recordingNeedsFreeSpace_data()
    {
        QTest::addColumn<int>("vFormat");
        QTest::addColumn<qlonglong>("freeBytes");
        QTest::addColumn<bool>("starts");
        // Format 0 is radiometric and needs 600 MiB (600 × 1048576 = 629145600 bytes); format 1 is
        // plain and needs 60 MiB (62914560). The short rows lie one byte below the limit, the last
        // row exactly on it, which is enough.
        QTest::newRow("radiometric, short") << 0 << 629145599LL << false;
        QTest::newRow("plain, short") << 1 << 62914559LL << false;
        QTest::newRow("plain, enough") << 1 << 62914560LL << true;
    }
    void recordingNeedsFreeSpace()
    {
        QFETCH(int, vFormat);
        QFETCH(qlonglong, freeBytes);
        QFETCH(bool, starts);
        Rig rig(m_presets.get());
        QVERIFY(rig.connectWithFrames(4));
        rig.settings.setVFormat(vFormat);
        rig.freeBytes = freeBytes;
        QSignalSpy tips(rig.panel.get(), &RtCapturePanel::showTip);
        rig.clickVideo();
        // recorder() is null whenever no recording runs, so it serves as the recording state here
        // and in the tests below.
        QCOMPARE(rig.panel->recorder() != nullptr, starts);
        QCOMPARE(rig.videoBtn->isChecked(), starts);
        if (!starts) {
            QCOMPARE(messageOf(tips), QStringLiteral("空间不足"));
            return;
        }
        QVERIFY(!rig.photoBtn->isEnabled());
        QVERIFY(!rig.imgModel->isEnabled());
        // The refusal also shows a tip, which the next line reads as the latest message.
        QVERIFY(!rig.panel->mayChangeAlbumCategory());
        QCOMPARE(messageOf(tips), QStringLiteral("正在拍照或录制, 无法修改相册关联"));
    }

    // A family A camera before its first frame has no sensor size: the recording cannot start, which
    // the user reads at once, without a recording overlay, and the page is as before the click.
    void recordingThatCannotStartSaysSoAtOnce()
    {
        Rig rig(m_presets.get());
        // The view knows the type but gets no frame, which is what keeps the sensor size unknown.
        rig.view->setDevice(16, QString());
        rig.devType = 16;
        rig.settings.setVFormat(0);
        QSignalSpy tips(rig.panel.get(), &RtCapturePanel::showTip);
        rig.clickVideo();
        QVERIFY(!rig.panel->recorder());
        // findChildren searches all levels, so an overlay left under the view would be found as
        // well.
        QVERIFY(rig.page.findChildren<VideoRecordWidget *>().isEmpty());
        QCOMPARE(messageOf(tips), QStringLiteral("录像失败"));
        QVERIFY(!rig.videoBtn->isChecked());
        QVERIFY(rig.photoBtn->isEnabled());
        QVERIFY(rig.imgModel->isEnabled());
        QVERIFY(rig.fitScreen->isEnabled());
        QVERIFY(rig.panel->mayChangeAlbumCategory());
        QVERIFY(QDir(rig.album).isEmpty());
    }

    void plainRecordingIsAnMp4()
    {
        Rig rig(m_presets.get());
        QVERIFY(rig.connectWithFrames(4));
        rig.settings.setVFormat(1);
        QSignalSpy views(rig.panel.get(), &RtCapturePanel::showTipAndView);
        rig.clickVideo();
        QVERIFY(rig.panel->recorder());
        QVERIFY(!rig.fitScreen->isEnabled());
        // 20 frames are about two thirds of a second, which is enough for a plain recording.
        rig.tick(20);
        rig.clickVideo();
        QVERIFY(!rig.panel->recorder());
        QCOMPARE(views.size(), 1);
        QCOMPARE(messageOf(views), QStringLiteral("录像成功"));
        const QString mp4 = pathOf(views);
        // Only the beginning of the name is compared, up to the seconds of the clock.
        QVERIFY2(mp4.startsWith(rig.album + QStringLiteral("/VIDEO20260506070809")), qPrintable(mp4));
        QVERIFY(mp4.endsWith(QStringLiteral(".mp4")));
        // An MP4 file whose end was not written cannot be opened, so this shows that the recording
        // was closed and not just created.
        FFmpeg::FormatPtr input = FFmpeg::openLocalMedia(mp4);
        QVERIFY(input);
        QVERIFY(rig.photoBtn->isEnabled());
        QVERIFY(rig.fitScreen->isEnabled());
        QVERIFY(rig.imgModel->isEnabled());
    }

    void radiometricRecordingBecomesKtr_data()
    {
        QTest::addColumn<int>("devType");
        QTest::newRow("B type 4") << 4;
        QTest::newRow("C type 13") << 13;
    }
    void radiometricRecordingBecomesKtr()
    {
        QFETCH(int, devType);
        Rig rig(m_presets.get());
        QVERIFY(rig.connectWithFrames(devType));
        QSignalSpy views(rig.panel.get(), &RtCapturePanel::showTipAndView);
        // The format is left at the default of fresh settings; the isRadiometric() check below
        // makes sure that this is the radiometric one.
        rig.clickVideo();
        QVERIFY(rig.panel->recorder());
        QVERIFY(rig.panel->recorder()->isRadiometric());
        rig.tick(75); // 2.5 s at 30 frames a second
        rig.clickVideo();
        QVERIFY(!rig.panel->recorder());
        QCOMPARE(views.size(), 1);
        QCOMPARE(messageOf(views), QStringLiteral("录像成功"));
        const QString ktr = pathOf(views);
        QCOMPARE(ktr, rig.album + QStringLiteral("/KTR20260506070809.ktr"));
        QVERIFY(isRadiometricFile(ktr));
        QCOMPARE(fileDeviceType(ktr), devType);
        qint64 seconds = 0;
        // The preview must be readable from the finished file. The duration is filled in by the
        // call but not compared.
        QVERIFY(!readEmbeddedPreview(ktr, seconds).isNull());
        QVERIFY(rig.videoBtn->isEnabled());
        QVERIFY(rig.photoBtn->isEnabled());
    }

    void failedConversionKeepsTheMp4_data()
    {
        QTest::addColumn<int>("result");
        QTest::addColumn<QString>("message");
        // Result 5 has a message of its own, while 2 gives the general one.
        QTest::newRow("too short") << 5 << QStringLiteral("录制时间不足，录像失败");
        QTest::newRow("unwritable") << 2 << QStringLiteral("录像失败");
        // A result of 0 is not believed by itself: the lambda below writes no KTR file, so the
        // panel has to report a failure.
        QTest::newRow("success without a file") << 0 << QStringLiteral("录像失败");
    }
    void failedConversionKeepsTheMp4()
    {
        QFETCH(int, result);
        QFETCH(QString, message);
        Rig rig(m_presets.get());
        QVERIFY(rig.connectWithFrames(4));
        int calls = 0;
        // Called from inside the second clickVideo(), before it returns, so the checks and calls
        // here run in the middle of the panel's stop.
        rig.convert = [&](const QString &, const QMap<int, ColorPaletteUnit> &, const SaveKtrFileData &data) {
            ++calls;
            // While converting, the buttons are off and further stops or starts are ignored.
            [&] {
                // A failing QVERIFY returns without a value, which a function returning int does
                // not allow; the inner lambda returns nothing and can hold these checks.
                QVERIFY(!rig.videoBtn->isEnabled());
                QVERIFY(!rig.photoBtn->isEnabled());
                QVERIFY(!rig.frozenBtn->isEnabled());
                QVERIFY(!data.firstFrameY8.isEmpty());
                QVERIFY(!data.frameJsonLengths.isEmpty());
            }();
            // Tries to stop and then to start again during the conversion. If either got through,
            // calls would exceed one or a recorder would be left after the stop.
            rig.panel->delRecordOver();
            rig.videoBtn->setChecked(true);
            rig.panel->delVideoClicked();
            rig.videoBtn->setChecked(false);
            return result;
        };
        QSignalSpy views(rig.panel.get(), &RtCapturePanel::showTipAndView);
        rig.clickVideo();
        rig.tick(40);
        rig.clickVideo();
        QCOMPARE(calls, 1);
        QVERIFY(!rig.panel->recorder());
        QCOMPARE(views.size(), 1);
        QCOMPARE(messageOf(views), message);
        // After a failure the message comes with the path of the MP4, so the user still has the
        // plain video.
        QVERIFY(pathOf(views).endsWith(QStringLiteral(".mp4")));
        QVERIFY(QFileInfo::exists(pathOf(views)));
        QVERIFY(rig.videoBtn->isEnabled());
    }

    void lowSpaceStopsTheRecording()
    {
        Rig rig(m_presets.get());
        QVERIFY(rig.connectWithFrames(4));
        // A fixed failure ends the stop quickly; the outcome of the conversion does not matter
        // here.
        rig.convert = [](const QString &, const QMap<int, ColorPaletteUnit> &, const SaveKtrFileData &) { return 2; };
        QSignalSpy tips(rig.panel.get(), &RtCapturePanel::showTip);
        rig.clickVideo();
        rig.tick(20);
        // Exactly the limit for starting a radiometric recording, but a running one needs more
        // than that.
        rig.freeBytes = 629145600; // no room for what is recorded on top
        rig.panel->onDurationChanged(29);
        // Gives a delayed stop time to show itself: 29 seconds must not trigger the space check.
        QTest::qWait(700);
        QVERIFY(rig.panel->recorder());
        rig.panel->onDurationChanged(30);
        // At 30 seconds the check finds too little space, yet the recorder is still there when the
        // call returns. The stop follows from the event loop, hence the QTRY after it.
        QVERIFY(rig.panel->recorder());
        QTRY_VERIFY(!rig.panel->recorder());
        QVERIFY(tips.size() >= 1);
        // Index 0 reads the first tip, as later ones may follow when the recording ends.
        QCOMPARE(messageOf(tips, 0), QStringLiteral("空间不足"));
        QVERIFY(!rig.videoBtn->isChecked());
    }

    void unlimitedRecordingSplitsEachHour()
    {
        Rig rig(m_presets.get());
        QVERIFY(rig.connectWithFrames(4));
        // Writes a KTR file of one byte, since the panel accepts a result of 0 only if the file
        // exists.
        rig.convert = [](const QString &base, const QMap<int, ColorPaletteUnit> &, const SaveKtrFileData &) {
            QFile ktr(base + QStringLiteral(".ktr"));
            return ktr.open(QIODevice::WriteOnly) && ktr.write("k") == 1 ? 0 : 2;
        };
        QSignalSpy views(rig.panel.get(), &RtCapturePanel::showTipAndView);
        rig.clickVideo();
        rig.tick(20);
        VideoRecordWidget *first = rig.panel->recorder();
        rig.panel->onDurationChanged(3600);
        rig.panel->onDurationChanged(3601); // armed once
        // Waits through the gap between the end of one recording and the start of the next. The
        // old pointer is just compared and not used, as that widget may be deleted by then.
        QTRY_VERIFY(rig.panel->recorder() && rig.panel->recorder() != first);
        QVERIFY(rig.videoBtn->isChecked());
        QCOMPARE(views.size(), 1);
        rig.tick(20);
        rig.clickVideo();
        QCOMPARE(views.size(), 2);
        // The clock has not moved between the two recordings, so the panel itself must keep the
        // second name from replacing the first.
        QVERIFY(pathOf(views, 0) != pathOf(views, 1));
        for (int k = 0; k < 2; ++k) {
            QCOMPARE(messageOf(views, k), QStringLiteral("录像成功"));
            QVERIFY(QFileInfo::exists(pathOf(views, k)));
        }
    }

    void emulatorFedCaptures()
    {
        const int devType = 4;
        Rig rig(m_presets.get());
        rig.view->setDevice(devType, QString());
        rig.devType = devType;
        QTemporaryDir logs;
        // The peers are declared before the client and the stream and are therefore destroyed
        // after them.
        TestPeers::PeerProcess control;
        TestPeers::PeerProcess camera;
        const quint16 controlPort
            = EmuRig::startControlCamera(control, devType, logs.filePath(QStringLiteral("control.log")), 25);
        const quint16 streamPort = EmuRig::startRtspCamera(camera, devType, 25);
        // A port of 0 means that the peer did not start.
        QVERIFY(controlPort != 0 && streamPort != 0);
        TcpClient client;
        RtspClient2 stream(0, EmuRig::rtspTiming());
        EmuRig::wireLinks(client, &stream, *rig.view);
        QVERIFY(client.connectToDevice(devType, QStringLiteral("127.0.0.1"), controlPort));
        QVERIFY(stream.connectToServer(QStringLiteral("127.0.0.1"), streamPort, QString()));
        // Temperature frames and preview arrive separately, and a capture needs both.
        QTRY_VERIFY_WITH_TIMEOUT(!rig.view->captureSnapshot().y16.isEmpty() && !rig.view->saveY8Data().isEmpty(),
                                 60000);

        QSignalSpy views(rig.panel.get(), &RtCapturePanel::showTipAndView);
        rig.photoBtn->setChecked(true);
        rig.panel->delPhotoClicked();
        QCOMPARE(views.size(), 1);
        QCOMPARE(messageOf(views), QStringLiteral("拍照成功"));
        if (!kThreadSanitizerBuild) {
            AnalysisWidget analysis(rig.settings.storePaths());
            analysis.resize(900, 600);
            QVERIFY(analysis.openImageFile(pathOf(views), {}, {}, QString()));
            QCOMPARE(analysis.analysisImgInfo().devType(), devType);
        }

        // A radiometric recording while the camera streams.
        rig.clickVideo();
        // The ticks are mixed with event processing so that streamed frames reach the view between
        // them; rig.tick(75) in one go would record without taking in any new frame.
        for (int k = 0; k < 75; ++k) {
            rig.tick(1);
            QCoreApplication::processEvents();
        }
        rig.clickVideo();
        QCOMPARE(views.size(), 2);
        QCOMPARE(messageOf(views), QStringLiteral("录像成功"));
        QVERIFY(isRadiometricFile(pathOf(views)));
        QCOMPARE(fileDeviceType(pathOf(views)), devType);
        // The links are closed while the peers still run, so that the end of a peer is not met as
        // a lost connection.
        stream.disconnectFromServer();
        client.disconnectDevice();
    }

    void captureStopStepEndsEverything()
    {
        Rig rig(m_presets.get());
        QVERIFY(rig.connectWithFrames(4));
        rig.convert = [](const QString &, const QMap<int, ColorPaletteUnit> &, const SaveKtrFileData &) { return 2; };
        rig.clickVideo();
        rig.tick(5);
        // Recording, freeze and focus are all active at once, so that a single call has to end
        // each of them.
        rig.frozenBtn->setChecked(true);
        rig.focusBtn->setChecked(true);
        QSignalSpy closed(rig.panel.get(), &RtCapturePanel::closeChartAndPopups);
        rig.panel->captureStopStep(false);
        QCOMPARE(closed.count(), 1);
        // Unlike the stop for low space, this one is complete when the call returns.
        QVERIFY(!rig.panel->recorder());
        QVERIFY(!rig.videoBtn->isChecked());
        QVERIFY(!rig.frozenBtn->isChecked());
        QVERIFY(!rig.focusBtn->isChecked());
        QVERIFY(!rig.vexo->isEnabled());
        QVERIFY(rig.panel->mayChangeAlbumCategory());
    }

private:
    // Outlives every Rig, whose view is given a pointer to the store.
    TestPresetStore m_presets;
};

QTEST_MAIN(TstRtCapturePanel)
#include "tst_rtcapturepanel.moc"
