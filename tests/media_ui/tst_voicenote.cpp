#include "base/storepaths.h"
#include "media/audiocapture.h"
#include "media/player.h"
#include "media/ui/remarksetting.h"
#include "media/ui/voiceplayer.h"
#include "media/ui/voicerecorderwidget.h"
#include "media/voicenotefiles.h"

#include <QAbstractButton>
#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <SDL.h>

#include <cmath>
#include <memory>

namespace {

// Stereo 16-bit PCM of a 440 Hz tone.
QByteArray tone(double seconds)
{
    // Each frame takes 4 bytes, two channels of 16 bits, so 5.0 s gives 220500 frames and 882000
    // bytes.
    const int frames = int(seconds * 44100);
    QByteArray pcm(frames * 4, '\0');
    auto *samples = reinterpret_cast<qint16 *>(pcm.data());
    // Both channels get the same sample. The peak of 8000 stays well inside the 16-bit range, so
    // nothing clips.
    for (int i = 0; i < frames; ++i)
        samples[2 * i] = samples[2 * i + 1] = qint16(8000 * std::sin(2 * M_PI * 440 * i / 44100.0));
    return pcm;
}

// Finds a button by its object name. An unknown name gives null and the callers click without
// checking, so the name must match a button below parent.
QAbstractButton *button(QWidget *parent, const char *name)
{
    return parent->findChild<QAbstractButton *>(QLatin1String(name));
}

} // namespace

class TestVoiceNote final : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void recordPlayDelete();
    void emptyPathDeletesOnlyPrivateNotes();
    void captureErrors_data();
    void captureErrors();
    void screenshots();

private:
    // Records seconds of tone through the panel and returns the note's path.
    QString record(RemarkSetting &panel, PushAudioCapture *microphone, double seconds);
    // The panels record into and delete from a folder of the test's own.
    StorePaths notePaths() const { return { m_notes.path(), QString(), QString() }; }
    QTemporaryDir m_notes;
    // Stands for a place where notes may be loaded from but must not be deleted.
    QTemporaryDir m_outside;
};

void TestVoiceNote::initTestCase()
{
    // Points the standard locations at test folders, away from the user's own data.
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY(m_notes.isValid());
    QVERIFY(m_outside.isValid());
    QVERIFY(SDL_InitSubSystem(SDL_INIT_AUDIO) == 0);
}

void TestVoiceNote::cleanupTestCase()
{
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void TestVoiceNote::init()
{
    // The path can hold a note or the folder that captureErrors puts there. One of the two calls
    // below removes it and the other finds nothing to do.
    const QString path = VoiceNoteFiles::recordingPath(m_notes.path());
    QDir(path).removeRecursively();
    QFile::remove(path);
}

// The first click starts and the second stops, with the sound pushed in between. No note may exist
// beforehand, or the first click only brings a tip. The microphone must be the capture that was
// moved into this panel.
QString TestVoiceNote::record(RemarkSetting &panel, PushAudioCapture *microphone, double seconds)
{
    QSignalSpy finished(&panel, &RemarkSetting::recordFinish);
    button(panel.recorderWidget(), "recordBtn")->click();
    // QVERIFY leaves its function with a plain return, which does not fit one that returns a
    // QString, so it sits in a lambda. A failure is recorded but this function goes on.
    [&] { QVERIFY(panel.recorderWidget()->isRecording()); }();
    const QByteArray pcm = tone(seconds);
    // 3528 bytes are 882 frames, or 20 ms of sound; mid shortens the last block when less is left.
    for (int at = 0; at < pcm.size(); at += 3528)
        microphone->push(pcm.mid(at, 3528));
    button(panel.recorderWidget(), "recordBtn")->click();
    [&] { QCOMPARE(finished.size(), 1); }();
    // The check above does not stop the function, so an empty spy must be handled before first()
    // is used.
    return finished.isEmpty() ? QString() : finished.first().first().toString();
}

void TestVoiceNote::recordPlayDelete()
{
    auto capture = std::make_unique<PushAudioCapture>(wantedCaptureFormat(44100, 2));
    // Taken before the move, because the unique_ptr is empty afterwards. It may be used as long as
    // the panel keeps the capture.
    PushAudioCapture *microphone = capture.get();
    RemarkSetting panel(notePaths(), std::move(capture));
    QSignalSpy tips(&panel, &RemarkSetting::showTip);
    QSignalSpy finished(&panel, &RemarkSetting::recordFinish);
    VoicePlayer *bar = panel.voicePlayer();
    QSignalSpy states(bar->player(), &Player::playStateChanged);

    const QString note = record(panel, microphone, 5.0);
    QCOMPARE(note, VoiceNoteFiles::recordingPath(m_notes.path()));
    QVERIFY(QFileInfo(note).size() > 20000);
    QCOMPARE(bar->audioPath(), note);
    QCOMPARE(panel.recorderWidget()->currentPlayAudio(), note);
    QVERIFY(bar->deleteButtonVisible());
    // Polled, as the total need not be there at once. A length just short of 5 s shows as 4, so
    // both texts pass.
    QTRY_VERIFY(bar->totalTimeText() == QLatin1String("00:00:05") || bar->totalTimeText() == QLatin1String("00:00:04"));
    // The slider counts whole seconds. The last digit of the text is enough here because the note
    // is shorter than 10 s.
    QCOMPARE(bar->sliderMaximum(), bar->totalTimeText().rightRef(1).toInt());
    QTRY_COMPARE(bar->player()->playState(), 1);

    // Recordings share one path, so while the note exists the button starts nothing and only
    // brings a tip.
    button(panel.recorderWidget(), "recordBtn")->click();
    QCOMPARE(tips.size(), 1);
    QCOMPARE(tips.first().first().toString(), QStringLiteral("录音文件已经存在，删除后录制"));
    QVERIFY(!panel.recorderWidget()->isRecording());

    // Drops the signal from the recording above, so the count below belongs to the deletion alone.
    finished.clear();
    button(bar, "delBtn")->click();
    // The file is gone when click() returns, but the bar is cleared later from the event loop.
    // That is why the button is still visible here and is then waited for.
    QVERIFY(!QFile::exists(note));
    QVERIFY(bar->deleteButtonVisible());
    QTRY_VERIFY(!bar->deleteButtonVisible());
    QCOMPARE(bar->totalTimeText(), QString());
    QCOMPARE(bar->sliderValue(), 0);
    QCOMPARE(bar->audioPath(), QString());
    QCOMPARE(panel.recorderWidget()->currentPlayAudio(), QString());
    // A deletion is announced by the same signal as a recording, with an empty path.
    QCOMPARE(finished.size(), 1);
    QCOMPARE(finished.first().first().toString(), QString());

    // Recording works again.
    QCOMPARE(record(panel, microphone, 1.0), note);
    QVERIFY(QFile::exists(note));
}

// Setting an empty path drops the loaded note. The file may be deleted only if it really lies in
// the panel's own folder, which both a plain outside path and a link inside that folder put to the
// test.
void TestVoiceNote::emptyPathDeletesOnlyPrivateNotes()
{
    auto capture = std::make_unique<PushAudioCapture>(wantedCaptureFormat(44100, 2));
    PushAudioCapture *microphone = capture.get();
    RemarkSetting panel(notePaths(), std::move(capture));
    const QString inside = record(panel, microphone, 1.0);
    const QString outside = m_outside.filePath(QStringLiteral("kept.aac"));
    QVERIFY(QFile::copy(inside, outside));
    const QString link = QFileInfo(inside).absolutePath() + QStringLiteral("/link.aac");
    // QFile::link fails when the name exists, so a leftover is removed first.
    QFile::remove(link);
    QVERIFY(QFile::link(outside, link));

    for (const QString &note : { outside, link }) {
        QVERIFY(panel.setVoiceNoteFile(note));
        QVERIFY(!panel.setVoiceNoteFile(QString()));
        QTRY_COMPARE(panel.voicePlayer()->audioPath(), QString());
        // Only the target is checked. Whether the link itself survives is left open, and the
        // removal after the loop therefore ignores its result.
        QVERIFY(QFile::exists(outside));
    }
    QFile::remove(link);
    // Back to a note in the own folder, where deleteVoiceNote does remove the file, and before it
    // returns.
    QVERIFY(panel.setVoiceNoteFile(inside));
    panel.deleteVoiceNote();
    QVERIFY(!QFile::exists(inside));
    QVERIFY(!panel.setVoiceNoteFile(m_outside.filePath(QStringLiteral("missing.aac"))));
    QCOMPARE(panel.voicePlayer()->audioPath(), QString());
}

// Kind 0 makes the device refuse to start, kind 1 blocks the note's path and kind 2 supplies an
// invalid format. Each has its own tip.
void TestVoiceNote::captureErrors_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("tip");
    QTest::newRow("no device") << 0 << QStringLiteral("无录音设备");
    QTest::newRow("file in use") << 1 << QStringLiteral("文件占用");
    QTest::newRow("setup") << 2 << QStringLiteral("录音失败");
}

void TestVoiceNote::captureErrors()
{
    QFETCH(int, kind);
    QFETCH(QString, tip);
    const QAudioFormat format = kind == 2 ? QAudioFormat() : wantedCaptureFormat(44100, 2);
    const auto result = kind == 0 ? PushAudioCapture::StartResult::Fails : PushAudioCapture::StartResult::Succeeds;
    // A folder in the note's place keeps the file from being created.
    if (kind == 1)
        QVERIFY(QDir().mkpath(VoiceNoteFiles::recordingPath(m_notes.path())));
    VoiceRecorderWidget widget(m_notes.path(), std::make_unique<PushAudioCapture>(format, result));
    QSignalSpy tips(&widget, &VoiceRecorderWidget::showTip);
    button(&widget, "recordBtn")->click();
    QCOMPARE(tips.size(), 1);
    QCOMPARE(tips.first().first().toString(), tip);
    QVERIFY(!widget.isRecording());
    QDir(VoiceNoteFiles::recordingPath(m_notes.path())).removeRecursively();
}

// Pictures are saved only when VOICE_NOTE_SHOTS names a folder; the checks run either way.
void TestVoiceNote::screenshots()
{
    auto capture = std::make_unique<PushAudioCapture>(wantedCaptureFormat(44100, 2));
    PushAudioCapture *microphone = capture.get();
    RemarkSetting panel(notePaths(), std::move(capture));
    panel.setStyleSheet(QStringLiteral("RemarkSetting{background-color: rgb(37, 40, 43);} QLabel{color:white;}"));
    panel.resize(400, 300);
    panel.show();
    QVERIFY(QTest::qWaitForWindowExposed(&panel));
    const QString folder = qEnvironmentVariable("VOICE_NOTE_SHOTS");
    if (!folder.isEmpty())
        panel.grab().save(folder + QStringLiteral("/remark_idle.png"));
    button(panel.recorderWidget(), "recordBtn")->click();
    // The time shown follows the sound received, not the clock: 2.2 s arrive in one block, and
    // after a wait of 450 ms the label reads 00:00:02.
    microphone->push(tone(2.2));
    QTest::qWait(450);
    if (!folder.isEmpty())
        panel.grab().save(folder + QStringLiteral("/remark_recording.png"));
    QCOMPARE(panel.recorderWidget()->timeText(), QStringLiteral("00:00:02"));
    button(panel.recorderWidget(), "recordBtn")->click();
    QTRY_VERIFY(!panel.voicePlayer()->totalTimeText().isEmpty());
    QTest::qWait(300);
    if (!folder.isEmpty())
        panel.grab().save(folder + QStringLiteral("/remark_loaded.png"));
    panel.deleteVoiceNote();
}

QTEST_MAIN(TestVoiceNote)
#include "tst_voicenote.moc"
