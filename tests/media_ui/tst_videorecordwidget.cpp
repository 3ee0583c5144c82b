/*
 * Drives the recording overlay through countdown, immediate and radiometric starts and checks its
 * labels, its state and the files it leaves. Each test gets a new overlay around a recorder built
 * with the Caller tick driver, so the test itself delivers frames through onFrameTimer and
 * countdown steps through delayRecordCallBack. A fixed clock makes the generated file names
 * predictable, and a numbered folder for each run of init keeps one test's files from taking
 * another's names. Finished videos go to ffprobeProblems, where an empty text is a pass.
 */
#include "media/audiocapture.h"
#include "media/recordingname.h"
#include "media/ui/videorecordwidget.h"
#include "recordertestsupport.h"

#include <QDir>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <cstring>

namespace {

// The clock given to each overlay. Countdown recordings are named from it, here
// VIDEO20240305101112.
const QDateTime kNow(QDate(2024, 3, 5), QTime(10, 11, 12));

// Fills one picture of 64 by 48: 3072 bytes of luma and 768 for each chroma plane, with 128 as
// neutral chroma. The sizes are fixed, so a recording that uses this source must be started with
// 64 and 48.
void grey(uchar *y, uchar *u, uchar *v)
{
    std::memset(y, 90, 64 * 48);
    std::memset(u, 128, 64 * 48 / 4);
    std::memset(v, 128, 64 * 48 / 4);
}

} // namespace

class TestVideoRecordWidget final : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void timeText_data();
    void timeText();
    void countdownNamesTheFile();
    void takenNameMovesOn_data();
    void takenNameMovesOn();
    void stopDuringCountdownRecordsNothing();
    void immediateStartKeepsThePath();
    void radiometricCountdownStartsItsKind();
    void looksRight();

private:
    VideoRecordWidget *overlay();
    // The recorder inside the current m_overlay. init replaces both together, so the pointer is
    // good only for the running test.
    VideoRecord *m_recorder = nullptr;
    QScopedPointer<VideoRecordWidget> m_overlay;
    QTemporaryDir m_dir;
    QString m_folder;
};

void TestVideoRecordWidget::initTestCase()
{
    QVERIFY(m_dir.isValid());
}

// Runs before each test function and before each data row, so the rows of takenNameMovesOn also
// get folders of their own.
void TestVideoRecordWidget::init()
{
    static int round = 0;
    m_folder = m_dir.filePath(QString::number(++round));
    QVERIFY(QDir().mkpath(m_folder));
    // The default QAudioFormat is an invalid one; these tests push no sound.
    m_recorder = new VideoRecord(VideoRecord::TickDriver::Caller, std::make_unique<PushAudioCapture>(QAudioFormat()));
    m_overlay.reset(new VideoRecordWidget(m_recorder, [] { return kNow; }));
}

VideoRecordWidget *TestVideoRecordWidget::overlay()
{
    return m_overlay.data();
}

void TestVideoRecordWidget::timeText_data()
{
    QTest::addColumn<qint64>("seconds");
    QTest::addColumn<QString>("text");
    QTest::newRow("zero") << qint64(0) << "00:00:00";
    QTest::newRow("3725 s") << qint64(3725) << "01:02:05";
    // 61 h and 1 s wraps to 01:00:01, because 61 % 60 = 1.
    QTest::newRow("hours modulo 60") << qint64(61 * 3600 + 1) << "01:00:01";
}

void TestVideoRecordWidget::timeText()
{
    QFETCH(qint64, seconds);
    QFETCH(QString, text);
    QCOMPARE(recordingTimeText(seconds), text);
}

// A start with a delay takes only the folder from the requested path; the name any.name is dropped
// for one made from the clock.
void TestVideoRecordWidget::countdownNamesTheFile()
{
    QLabel *time = overlay()->findChild<QLabel *>(QStringLiteral("timeLabel"));
    QVERIFY(time);
    QVERIFY(overlay()->startRecord(m_folder + QStringLiteral("/any.name.mp4"), 64, 48, grey, 25, 60, 2));
    QVERIFY(!overlay()->isRecording());
    QCOMPARE(time->text(), QStringLiteral("还有2s开始录像"));
    // Called by hand so the test need not wait real seconds. A delay of 2 takes two calls: the
    // first changes the label to 1 s, the second starts recording.
    overlay()->delayRecordCallBack();
    QVERIFY(!overlay()->isRecording());
    QCOMPARE(time->text(), QStringLiteral("还有1s开始录像"));
    overlay()->delayRecordCallBack();
    QVERIFY(overlay()->isRecording());
    QCOMPARE(time->text(), QStringLiteral("00:00:00"));
    QCOMPARE(overlay()->recordBasePath(), m_folder + QStringLiteral("/VIDEO20240305101112"));
    QCOMPARE(overlay()->recordDir(), m_folder);
    QVERIFY(!overlay()->isRadiometric());

    // Attached after the start, so it counts only the changes that the frames below cause.
    QSignalSpy durations(overlay(), &VideoRecordWidget::onDurationChanged);
    // -1 stands for no frame yet. After that the value is frames / 25: the first frame gives 1 /
    // 25 = 0 and the 25th gives 25 / 25 = 1.
    QCOMPARE(overlay()->elapsedSeconds(), qint64(-1));
    m_recorder->onFrameTimer();
    QCOMPARE(overlay()->elapsedSeconds(), qint64(0));
    // Starts at 1 because one frame has already been delivered; 24 more make 25.
    for (int i = 1; i < 25; ++i)
        m_recorder->onFrameTimer();
    QCOMPARE(overlay()->elapsedSeconds(), qint64(1));
    QCOMPARE(time->text(), QStringLiteral("00:00:01"));
    QCOMPARE(durations.count(), 2); // once per new second

    QSignalSpy over(overlay(), &VideoRecordWidget::recordOver);
    overlay()->stopRecord();
    QVERIFY(!overlay()->isRecording());
    QCOMPARE(RecorderTests::ffprobeProblems(m_folder + QStringLiteral("/VIDEO20240305101112.mp4")), QString());
    // Runs the event loop for 300 ms so that a late recordOver could still arrive; after a stop by
    // hand none may.
    QVERIFY(!over.wait(300));
}

// A second counts as taken when a file of that name exists as .mp4, .ktr, .temp or .config, and
// the name then moves on by one second. In the third row 12 is taken by the .ktr and 13 by the
// .temp, which leaves 14.
void TestVideoRecordWidget::takenNameMovesOn_data()
{
    QTest::addColumn<QStringList>("taken");
    QTest::addColumn<QString>("expected");
    QTest::newRow("free") << QStringList() << "VIDEO20240305101112.mp4";
    QTest::newRow("mp4 taken") << QStringList { QStringLiteral("VIDEO20240305101112.mp4") }
                               << "VIDEO20240305101113.mp4";
    QTest::newRow("converted .ktr and a .temp")
        << QStringList { QStringLiteral("VIDEO20240305101112.ktr"), QStringLiteral("VIDEO20240305101113.temp") }
        << "VIDEO20240305101114.mp4";
    QTest::newRow("config left over") << QStringList { QStringLiteral("VIDEO20240305101112.config") }
                                      << "VIDEO20240305101113.mp4";
}

void TestVideoRecordWidget::takenNameMovesOn()
{
    QFETCH(QStringList, taken);
    QFETCH(QString, expected);
    for (const QString &name : taken) {
        QFile file(QDir(m_folder).filePath(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
        // Four bytes, compared again at the end to show that the file was neither emptied nor
        // replaced. The QFile closes at the end of each pass, so the data is on disk before a name
        // is chosen.
        file.write("kept");
    }
    // Asking for the path must not create the file, or the overlay below would find the name taken
    // and move on a second further.
    QCOMPARE(countdownRecordingPath(m_folder, kNow), m_folder + QLatin1Char('/') + expected);
    // The overlay uses the same rule and leaves the existing files alone.
    QVERIFY(overlay()->startRecord(m_folder + QStringLiteral("/x.mp4"), 64, 48, grey, 25, 60, 1));
    overlay()->delayRecordCallBack();
    QVERIFY(overlay()->isRecording());
    // One frame gives the file a picture before it is closed.
    m_recorder->onFrameTimer();
    overlay()->stopRecord();
    QCOMPARE(RecorderTests::ffprobeProblems(m_folder + QLatin1Char('/') + expected), QString());
    for (const QString &name : taken)
        QCOMPARE(QFileInfo(QDir(m_folder).filePath(name)).size(), qint64(4));
}

void TestVideoRecordWidget::stopDuringCountdownRecordsNothing()
{
    // With a delay of 1 the first countdown step would start the recording, so a stop that left
    // the countdown armed would show below as a running recording or a file.
    QVERIFY(overlay()->startRecord(m_folder + QStringLiteral("/x.mp4"), 64, 48, grey, 25, 60, 1));
    overlay()->stopRecord();
    QTest::qWait(1300); // past the countdown's own timer
    QVERIFY(!overlay()->isRecording());
    QCOMPARE(QDir(m_folder).entryList(QDir::Files), QStringList());
    overlay()->stopRecord(); // idle: nothing happens
}

// With a delay of 0 recording runs as soon as startRecord returns, and the given path is used as
// it is instead of a name from the clock.
void TestVideoRecordWidget::immediateStartKeepsThePath()
{
    const QString path = m_folder + QStringLiteral("/given.mp4");
    QVERIFY(overlay()->startRecord(path, 64, 48, grey, 25, 60, 0));
    QVERIFY(overlay()->isRecording());
    m_recorder->onFrameTimer();
    overlay()->stopRecord();
    QCOMPARE(RecorderTests::ffprobeProblems(path), QString());
    // A failing immediate start reports it.
    QVERIFY(!overlay()->startRecord(m_folder + QStringLiteral("/missing/given.mp4"), 64, 48, grey, 25, 60, 0));
}

void TestVideoRecordWidget::radiometricCountdownStartsItsKind()
{
    int calls = 0;
    // Plays the camera: it fills the grey picture, the temperature block and the config, and
    // leaves the three colour planes alone. It holds calls by reference, so it must not be called
    // after this function has returned.
    const RadiometricFrameSource source
        = [&calls](uchar *y8, QByteArray &temp, QByteArray &config, uchar *, uchar *, uchar *) {
              std::memset(y8, 50, 64 * 48);
              // 24 leading bytes and two bytes for each pixel: 24 + 2 * 3072 = 6168.
              temp = QByteArray(24 + 2 * 64 * 48, '\x01');
              config = "{}";
              ++calls;
          };
    QVERIFY(overlay()->startSideFileRecord(m_folder + QStringLiteral("/r.mp4"), 64, 48, source, 25, 3, 60, 1));
    QVERIFY(overlay()->isRadiometric());
    overlay()->delayRecordCallBack();
    QVERIFY(overlay()->isRecording());
    for (int i = 0; i < 4; ++i)
        m_recorder->onFrameTimer();
    overlay()->stopRecord();
    // Each tick asks the source once, yet the .temp file ends up with two blocks for the four
    // frames: 2 * 6168 = 12336 bytes.
    QCOMPARE(calls, 4);
    QCOMPARE(overlay()->tempBlockSizes(), (QVector<int> { 2, 2 }));
    QCOMPARE(overlay()->firstConfigData(), QByteArray("{}"));
    QCOMPARE(overlay()->firstFrameY8(), QByteArray(64 * 48, char(50)));
    QCOMPARE(QFileInfo(overlay()->recordBasePath() + QStringLiteral(".temp")).size(), qint64(2 * (24 + 2 * 64 * 48)));
    QCOMPARE(RecorderTests::ffprobeProblems(overlay()->recordBasePath() + QStringLiteral(".mp4")), QString());
}

void TestVideoRecordWidget::looksRight()
{
    const int fh = overlay()->fontMetrics().height();
    // The size follows the font: a line height of 16 gives 143 by 54.
    QCOMPARE(overlay()->size(), QSize(5 * fh + 63, fh + 38));
    QFrame *indicator = overlay()->findChild<QFrame *>(QStringLiteral("indicator"));
    QVERIFY(indicator);
    QVERIFY(indicator->width() > 0 && indicator->height() > 0);
    overlay()->show();
    QVERIFY(overlay()->startRecord(m_folder + QStringLiteral("/look.mp4"), 64, 48, grey, 25, 3600, 0));
    // 74 frames, the last one of second 2, since 74 / 25 = 2. One more would turn the label to
    // 00:00:03.
    for (int i = 0; i < 25 * 3 - 1; ++i)
        m_recorder->onFrameTimer();
    QVERIFY(!indicator->isHidden()); // shown on seconds 0 and 2
    const QImage image = overlay()->grab().toImage();
    // The rounded translucent panel inside the margins, nothing in the corners.
    const QRgb inside = image.pixel(12, image.height() / 2);
    QVERIFY(qAlpha(inside) > 0 && qGray(inside) < 128);
    QCOMPARE(qAlpha(image.pixel(0, 0)), 0);
    QCOMPARE(overlay()->findChild<QLabel *>(QStringLiteral("timeLabel"))->text(), QStringLiteral("00:00:02"));
    QVERIFY(!overlay()->findChild<QPushButton *>(QStringLiteral("videoLabel"))->icon().isNull());
    overlay()->stopRecord();
    QCOMPARE(RecorderTests::ffprobeProblems(m_folder + QStringLiteral("/look.mp4")), QString());
}

QTEST_MAIN(TestVideoRecordWidget)
#include "tst_videorecordwidget.moc"
