/*
 * Shows and steers one recording at a time. Each public start method stores its frame source and
 * goes through start, which ends what was running, keeps the parameters in members and either
 * records at once or begins a countdown. The countdown timer ticks into delayRecordCallBack, which
 * finally calls startNow with the stored values. From then on the recorder's duration reports
 * drive the time text, the blinking indicator and the overlay's own visibility. The getters at the
 * end read straight from the recorder.
 */
#include "media/ui/videorecordwidget.h"

#include "media/recordingname.h"

#include <QFileInfo>
#include <QFrame>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

// Q_INIT_RESOURCE declares the initialiser in the enclosing scope, so this must stay at global scope.
static void initMediaRecordResources()
{
    Q_INIT_RESOURCE(mediarecord);
}

namespace {

constexpr int kCountdownIntervalMs = 1000;
// Side of the indicator at a font height of 20 pixels; applySizes scales it.
constexpr double kIndicatorSide = 6.0;

} // namespace

VideoRecordWidget::VideoRecordWidget(QWidget *parent)
    : VideoRecordWidget(
        new VideoRecord(), [] { return QDateTime::currentDateTime(); }, parent)
{ }

// Takes over the recorder by making it a child, so it must not be deleted elsewhere while the
// overlay lives. The clock must be callable, since it is used when a countdown ends.
VideoRecordWidget::VideoRecordWidget(VideoRecord *recorder, Clock clock, QWidget *parent)
    : QWidget(parent)
    , m_recorder(recorder)
    , m_clock(std::move(clock))
{
    // The static makes this run once per process, and it must come before the icon below is loaded
    // from the resource.
    static const bool resources = (initMediaRecordResources(), true);
    Q_UNUSED(resources)
    m_recorder->setParent(this);
    setObjectName(QStringLiteral("VideoRecordWidget"));
    setWindowTitle(QStringLiteral("Form"));
    setAttribute(Qt::WA_TranslucentBackground);

    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(9, 9, 9, 9);
    outer->setSpacing(0);
    m_panel = new QWidget(this);
    m_panel->setObjectName(QStringLiteral("widget"));
    m_panel->setAttribute(Qt::WA_StyledBackground);
    m_panel->setStyleSheet(
        QStringLiteral("QWidget#widget{\n\tbackground-color: rgb(0, 0, 0, 50%);\n\tborder-radius:20px;\n}"));
    outer->addWidget(m_panel);

    auto *row = new QHBoxLayout(m_panel);
    row->setSpacing(5);
    row->setContentsMargins(20, 0, 20, 0);
    m_videoLabel = new QPushButton(m_panel);
    m_videoLabel->setObjectName(QStringLiteral("videoLabel"));
    m_videoLabel->setFlat(true);
    m_videoLabel->setStyleSheet(QStringLiteral("QPushButton{\n\tborder:none;\n}"));
    m_videoLabel->setIcon(QIcon(QStringLiteral(":/analysis/ic_video.svg")));
    row->addWidget(m_videoLabel);
    m_timeLabel = new QLabel(QStringLiteral("00:00:00"), m_panel);
    m_timeLabel->setObjectName(QStringLiteral("timeLabel"));
    m_timeLabel->setStyleSheet(QStringLiteral("line-height: 22px;\ncolor: rgb(255,255,255);"));
    m_timeLabel->setAlignment(Qt::AlignCenter);
    row->addWidget(m_timeLabel);

    // The indicator belongs to no layout. Being created after the panel it is stacked above it,
    // and applySizes places it by hand.
    m_indicator = new QFrame(this);
    m_indicator->setObjectName(QStringLiteral("indicator"));
    m_indicator->setStyleSheet(QStringLiteral("QFrame{background-color: rgb(249, 121, 50);border-radius: 2px;}"));
    m_indicator->hide();
    applySizes();

    m_countdownTimer.setInterval(kCountdownIntervalMs);
    connect(&m_countdownTimer, &QTimer::timeout, this, &VideoRecordWidget::delayRecordCallBack);
    connect(m_recorder, &VideoRecord::recordOver, this, &VideoRecordWidget::recordOver);
    connect(m_recorder, &VideoRecord::onDurationChanged, this, &VideoRecordWidget::onRecorderDuration);
}

// Derives every size from the font height. With a height of 20 the overlay is 163 by 58, the scale
// is 1, and the indicator is 6 pixels wide at x = 34 and y = 19 + 4 = 23. The fixed size has to be
// set before height() is read for that position.
void VideoRecordWidget::applySizes()
{
    const int fh = fontMetrics().height();
    m_videoLabel->setIconSize(QSize(fh, fh));
    m_videoLabel->setFixedSize(fh, fh);
    setFixedSize(5 * fh + 63, fh + 38);
    const double scale = fh / 20.0;
    const int side = qMax(1, int(kIndicatorSide * scale));
    m_indicator->setGeometry(int(scale * 14 + 20), int((height() - fh) / 2.0 + scale * 4), side, side);
}

bool VideoRecordWidget::startRecord(const QString &path, int w, int h, PlainFrameSource source, int fps, int maxSeconds,
                                    int countdown)
{
    // Kept in a member because a countdown may put off its use until after this call has returned.
    m_plainSource = std::move(source);
    return start(Kind::Plain, path, w, h, fps, 1, maxSeconds, countdown);
}

bool VideoRecordWidget::startSeiRecord(const QString &path, int w, int h, RadiometricFrameSource source, int fps, int N,
                                       int maxSeconds, int countdown)
{
    m_seiSource = std::move(source);
    // Drops the source of an earlier side-file recording, along with whatever that callable had
    // captured.
    m_sideFileSource = nullptr;
    return start(Kind::Sei, path, w, h, fps, N, maxSeconds, countdown);
}

bool VideoRecordWidget::startSideFileRecord(const QString &path, int w, int h, RadiometricFrameSource source, int fps,
                                            int N, int maxSeconds, int countdown)
{
    m_sideFileSource = std::move(source);
    m_seiSource = nullptr;
    return start(Kind::SideFile, path, w, h, fps, N, maxSeconds, countdown);
}

// Returns the recorder's own result when it starts at once. With a countdown it returns true
// before anything has been opened, so a later failure shows only in isRecording.
bool VideoRecordWidget::start(Kind kind, const QString &path, int w, int h, int fps, int N, int maxSeconds,
                              int countdown)
{
    if (m_recorder->recordState() != 0)
        m_recorder->closeRecord();
    m_countdownTimer.stop();
    m_kind = kind;
    // No report can equal -1, so the first one, even for second 0, gets past the check in
    // onRecorderDuration.
    m_lastSeconds = -1;
    m_width = w;
    m_height = h;
    m_fps = fps;
    m_interval = N;
    m_maxSeconds = maxSeconds;
    if (countdown > 0) {
        // Of "/a/b/c.mp4" only "/a/b" is kept; the file name is made from the clock when the
        // countdown ends.
        m_dir = QFileInfo(path).path();
        m_videoLabel->hide();
        m_countdown = countdown;
        // The first number appears at once, not after the first tick. A countdown of 3 shows 3,
        // then 2 and 1 a second apart, and records at the third tick.
        showCountdown();
        m_countdownTimer.start();
        return true;
    }
    // A countdown that was cancelled leaves this icon hidden, so an immediate start has to bring
    // it back.
    m_videoLabel->show();
    showTimeLabel(QStringLiteral("00:00:00"));
    return startNow(kind, path);
}

bool VideoRecordWidget::startNow(Kind kind, const QString &path)
{
    switch (kind) {
    case Kind::Plain:
        return m_recorder->startRecord(path, m_width, m_height, m_plainSource, m_fps, m_maxSeconds);
    case Kind::Sei:
        return m_recorder->startSeiRecord(path, m_width, m_height, m_seiSource, m_fps, m_interval, m_maxSeconds);
    case Kind::SideFile:
        return m_recorder->startSideFileRecord(path, m_width, m_height, m_sideFileSource, m_fps, m_interval,
                                               m_maxSeconds);
    }
    // Reached only if kind holds a value outside the enum.
    return false;
}

void VideoRecordWidget::delayRecordCallBack()
{
    if (--m_countdown > 0) {
        showCountdown();
        return;
    }
    // The timer repeats, so without this stop each further tick would start another recording.
    m_countdownTimer.stop();
    m_videoLabel->show();
    showTimeLabel(QStringLiteral("00:00:00"));
    // After a countdown only the folder of the given path is used. The result reaches the
    // caller through isRecording().
    startNow(m_kind, countdownRecordingPath(m_dir, m_clock()));
}

void VideoRecordWidget::showCountdown()
{
    showTimeLabel(tr("还有%1s开始录像").arg(m_countdown));
}

void VideoRecordWidget::showTimeLabel(const QString &text)
{
    m_timeLabel->setText(text);
}

// Stopping the timer is what cancels a pending countdown; the icon it hid stays hidden until the
// next start.
void VideoRecordWidget::stopRecord()
{
    m_countdownTimer.stop();
    if (m_recorder->recordState() == 1)
        m_recorder->closeRecord();
}

// Nothing is stored here and start does not repeat the call; the setting lives in the recorder
// alone.
void VideoRecordWidget::setSecondStream(bool enable, int w, int h)
{
    m_recorder->setSecondStream(enable, w, h);
}

bool VideoRecordWidget::isRecording() const
{
    return m_recorder->recordState() == 1;
}

// Reports may come several times per second. The visibility check runs on each of them, so an
// overlay hidden during a recording reappears with the next report whose pts is above 1. The rest
// runs once per new second.
void VideoRecordWidget::onRecorderDuration(qlonglong duration, qlonglong pts)
{
    if (pts > 1 && isHidden())
        show();
    if (duration == m_lastSeconds)
        return;
    showTimeLabel(recordingTimeText(duration));
    // Toggled once per second, so the indicator is on for one second and off for the next.
    // isHidden reads the widget's own flag and does not depend on whether the overlay is on
    // screen.
    m_indicator->setHidden(!m_indicator->isHidden());
    m_lastSeconds = duration;
    emit onDurationChanged(duration);
}

QByteArray VideoRecordWidget::firstFrameY8() const
{
    return m_recorder->firstFrameY8();
}

QByteArray VideoRecordWidget::firstTempData() const
{
    return m_recorder->firstTempData();
}

QByteArray VideoRecordWidget::firstConfigData() const
{
    return m_recorder->firstConfigData();
}

QImage VideoRecordWidget::firstSecondStreamImage() const
{
    return m_recorder->firstSecondStreamImage();
}

QVector<int> VideoRecordWidget::tempBlockSizes() const
{
    return m_recorder->tempBlockSizes();
}

QString VideoRecordWidget::recordBasePath() const
{
    return m_recorder->recordBasePath();
}

QString VideoRecordWidget::recordDir() const
{
    return m_recorder->recordDir();
}
