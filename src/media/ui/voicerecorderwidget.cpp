/*
 * Records one voice note with a single button. A click starts or stops the AacRecord; while it
 * runs, a timer cycles the button's icons and the duration reports update the time label. A
 * recording ends by a second click or by the recorder's own recordOver, and both ways restore the
 * idle look and emit recordFinish with the file's path. The owner reports the loaded note through
 * setCurrentPlayAudio, and while that path is not empty no new recording starts.
 */
#include "media/ui/voicerecorderwidget.h"

#include "media/aacrecord.h"
#include "media/audiocapture.h"
#include "media/ui/voicenoteresources.h"
#include "media/voicenotefiles.h"

#include <QEvent>
#include <QFile>
#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

constexpr int kAnimationIntervalMs = 200;
constexpr int kAnimationFrames = 6;
const char *const kIdleIcon = ":/analysis/voice/ic_voice.svg";

} // namespace

VoiceRecorderWidget::VoiceRecorderWidget(const QString &noteFolder, QWidget *parent)
    : VoiceRecorderWidget(noteFolder, std::make_unique<QtAudioCapture>(), parent)
{ }

VoiceRecorderWidget::VoiceRecorderWidget(const QString &noteFolder, std::unique_ptr<AudioCapture> capture,
                                         QWidget *parent)
    : QWidget(parent)
    , m_noteFolder(noteFolder)
    , m_recorder(new AacRecord(std::move(capture), this))
{
    ensureVoiceNoteResources();
    setObjectName(QStringLiteral("VoiceRecorderWidget"));
    resize(120, 30);
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    m_mainWidget = new QWidget(this);
    m_mainWidget->setObjectName(QStringLiteral("mainWidget"));
    outer->addWidget(m_mainWidget);
    auto *row = new QHBoxLayout(m_mainWidget);
    row->setContentsMargins(0, 0, 0, 0);
    m_time = new QLabel(m_mainWidget);
    m_time->setObjectName(QStringLiteral("time"));
    m_time->setStyleSheet(QStringLiteral("QLabel{\n\tcolor:white;\n}"));
    m_time->setAlignment(Qt::AlignCenter);
    row->addWidget(m_time);
    m_recordBtn = new QToolButton(m_mainWidget);
    m_recordBtn->setObjectName(QStringLiteral("recordBtn"));
    m_recordBtn->setStyleSheet(QStringLiteral("QToolButton{\n\tborder:none;\n}"));
    m_recordBtn->setCheckable(false);
    m_recordBtn->setIcon(QIcon(QString::fromLatin1(kIdleIcon)));
    row->addWidget(m_recordBtn);
    retranslateUi();
    m_time->clear();

    // With exclusive creation a file already at the path counts against the start, which is why
    // on_recordBtn_clicked removes it first.
    m_recorder->setCreateExclusively(true);
    m_animationTimer.setInterval(kAnimationIntervalMs);
    connect(&m_animationTimer, &QTimer::timeout, this, &VoiceRecorderWidget::nextAnimationFrame);
    connect(m_recordBtn, &QToolButton::clicked, this, &VoiceRecorderWidget::on_recordBtn_clicked);
    connect(m_recorder, &AacRecord::durationChanged, this, &VoiceRecorderWidget::onDurationChanged);
    // Covers recordings that end without a click, such as at the time limit.
    connect(m_recorder, &AacRecord::recordOver, this, &VoiceRecorderWidget::finishRecording);
    updateFont(font());
}

VoiceRecorderWidget::~VoiceRecorderWidget() = default;

bool VoiceRecorderWidget::isRecording() const
{
    return m_recorder->isRecording();
}

QString VoiceRecorderWidget::timeText() const
{
    return m_time->text();
}

void VoiceRecorderWidget::updateFont(const QFont &font)
{
    setFont(font);
    m_time->setFont(font);
    m_recordBtn->setFont(font);
    const int fh = QFontMetrics(font).height();
    // With a font height of 20 the button is 20 pixels square and its icon 16.
    m_recordBtn->setFixedSize(fh, fh);
    m_recordBtn->setIconSize(QSize(fh - 4, fh - 4));
}

// The running case is tested first, so a recording can be stopped whatever note is loaded.
void VoiceRecorderWidget::on_recordBtn_clicked()
{
    if (m_recorder->isRecording()) {
        // If the timer kept running, its next tick would replace the idle icon again.
        m_animationTimer.stop();
        m_recorder->stopRecord();
        m_recordBtn->setIcon(QIcon(QString::fromLatin1(kIdleIcon)));
        m_time->clear();
        // In the note panel this loads the file into the playback bar, whose answer through
        // setCurrentPlayAudio makes the next click refuse.
        emit recordFinish(m_recorder->filePath());
        return;
    }
    if (!m_currentPlayAudio.isEmpty()) {
        emit showTip(tr("录音文件已经存在，删除后录制"));
        return;
    }
    // A leftover of an earlier note in our own folder makes way; the new file is created
    // exclusively.
    const QString path = VoiceNoteFiles::recordingPath(m_noteFolder);
    QFile::remove(path);
    // Starting from 0 means a report of second 0 is skipped, so the label stays empty until the
    // first full second.
    m_lastSeconds = 0;
    if (m_recorder->startRecord(path, m_maxSeconds)) {
        // The idle icon stays for the first 200 ms; frame 0 comes with the first tick.
        m_animationIndex = 0;
        m_animationTimer.start();
        return;
    }
    // A failed start needs no clean-up of the button, since the animation begins only after
    // success. The error code just picks the message.
    switch (m_recorder->errorCode()) {
    case AacRecord::InputError:
        emit showTip(tr("无录音设备"));
        break;
    case AacRecord::FileError:
        emit showTip(tr("文件占用"));
        break;
    default:
        emit showTip(tr("录音失败"));
        break;
    }
}

// Reports can repeat within a second; the label is written only when the number changes.
void VoiceRecorderWidget::onDurationChanged(qlonglong duration)
{
    if (duration == m_lastSeconds)
        return;
    m_time->setText(VoiceNoteFiles::timeText(duration));
    m_lastSeconds = duration;
}

// An empty path lifts the refusal to record.
void VoiceRecorderWidget::setCurrentPlayAudio(QString newCurrentPlayAudio)
{
    m_currentPlayAudio = newCurrentPlayAudio;
}

void VoiceRecorderWidget::nextAnimationFrame()
{
    m_recordBtn->setIcon(QIcon(QStringLiteral(":/analysis/voice/voice_record%1.svg").arg(m_animationIndex)));
    // Wraps after the last frame: index 5 is shown, then (5 + 1) % 6 gives 0.
    m_animationIndex = (m_animationIndex + 1) % kAnimationFrames;
}

// Does the same as the stop branch of on_recordBtn_clicked, but without stopRecord, because the
// recorder has already finished.
void VoiceRecorderWidget::finishRecording()
{
    m_animationTimer.stop();
    m_recordBtn->setIcon(QIcon(QString::fromLatin1(kIdleIcon)));
    m_time->clear();
    emit recordFinish(m_recorder->filePath());
}

void VoiceRecorderWidget::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    QWidget::changeEvent(event);
}

void VoiceRecorderWidget::retranslateUi()
{
    m_recordBtn->setToolTip(tr("备注音频"));
}
