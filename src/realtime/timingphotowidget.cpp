#include "realtime/timingphotowidget.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QTimer>

#include <algorithm>
#include <limits>

namespace {

constexpr qint64 kSecondMs = 1000;
constexpr int kEndDelayMs = 200;
const QString kLabelStyle = QStringLiteral("color:white;font-size:16px;");

} // namespace

TimingPhotoWidget::TimingPhotoWidget(QWidget *parent)
    : TimingPhotoWidget(monotonicClock(), parent)
{ }

TimingPhotoWidget::TimingPhotoWidget(MonotonicClock clock, QWidget *parent)
    : QWidget(parent)
    , steadyClock(std::move(clock))
{
    setObjectName(QStringLiteral("TimingPhotoWidget"));
    setWindowTitle(QStringLiteral("Form"));
    resize(261, 48);
    setFixedHeight(48);
    auto *layout = new QHBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    widget = new QWidget(this);
    widget->setObjectName(QStringLiteral("widget"));
    widget->setStyleSheet(QStringLiteral(".QWidget{background-color:rgba(0, 0, 0, 0.5);border-radius:24px;}"));
    layout->addWidget(widget);
    auto *inner = new QHBoxLayout(widget);
    inner->setObjectName(QStringLiteral("horizontalLayout_2"));
    inner->setSpacing(10);
    phototNum = new QLabel(QStringLiteral("0/0"), widget);
    phototNum->setObjectName(QStringLiteral("phototNum"));
    phototNum->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    timeLabel = new QLabel(QStringLiteral("(00:00:00)"), widget);
    timeLabel->setObjectName(QStringLiteral("timeLabel"));
    timeLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    for (QLabel *label : { phototNum, timeLabel }) {
        label->setStyleSheet(kLabelStyle);
        inner->addWidget(label);
    }
    tickTimer = new QTimer(this);
    tickTimer->setSingleShot(true);
    tickTimer->setTimerType(Qt::PreciseTimer);
    connect(tickTimer, &QTimer::timeout, this, &TimingPhotoWidget::deltimeout);
}

void TimingPhotoWidget::setPhotoNum(int count)
{
    // With 0 the taken count would never equal it and the series would not end.
    photoCount = std::max(count, 1);
}

void TimingPhotoWidget::setPhotoInterval(int seconds)
{
    photoIntervalSeconds = seconds;
}

void TimingPhotoWidget::setCountdown(int seconds)
{
    countdownSeconds = seconds;
}

bool TimingPhotoWidget::isTicking() const
{
    return tickTimer->isActive();
}

void TimingPhotoWidget::showCount()
{
    phototNum->setText(QStringLiteral("%1/%2").arg(takenCount).arg(photoCount));
}

void TimingPhotoWidget::startTiming()
{
    ++seriesNumber;
    takenCount = 0;
    seriesStartMs = steadyClock();
    showCount();
    show();
    stopped = false;
    showTimeLeft();
    if (countdownSeconds <= 0)
        requestPhoto();
}

void TimingPhotoWidget::deltimeout()
{
    if (msToNextPhoto() <= 0)
        requestPhoto();
    else
        showTimeLeft();
}

// The next photo is due the countdown plus one interval per photo taken after the series' start.
qint64 TimingPhotoWidget::msToNextPhoto() const
{
    const qint64 dueSeconds = qint64(countdownSeconds) + qint64(takenCount) * photoIntervalSeconds;
    return seriesStartMs + dueSeconds * kSecondMs - steadyClock();
}

// Shows the whole seconds left and wakes when that number changes or the photo is due.
void TimingPhotoWidget::showTimeLeft()
{
    const qint64 leftMs = std::max<qint64>(msToNextPhoto(), 0);
    const qint64 seconds = (leftMs + kSecondMs - 1) / kSecondMs;
    remainingSeconds = int(std::min<qint64>(seconds, std::numeric_limits<int>::max()));
    updateTimeLabel();
    tickTimer->start(int(leftMs - std::max<qint64>(seconds - 1, 0) * kSecondMs));
}

void TimingPhotoWidget::requestPhoto()
{
    tickTimer->stop();
    emit toPhoto();
}

void TimingPhotoWidget::photoTaken()
{
    ++takenCount;
    showCount();
    if (takenCount == photoCount) {
        tickTimer->stop();
        // A series stopped or started again meanwhile keeps its overlay and gets no end signal.
        QTimer::singleShot(kEndDelayMs, this, [this, series = seriesNumber] {
            if (series != seriesNumber)
                return;
            hide();
            emit timedPhotoOver();
        });
        return;
    }
    // A save that took past the next deadline has that photo taken from the event loop at once.
    if (!stopped)
        showTimeLeft();
}

void TimingPhotoWidget::stopTiming()
{
    ++seriesNumber;
    stopped = true;
    tickTimer->stop();
    hide();
}

void TimingPhotoWidget::updateTimeLabel()
{
    const auto twoDigits = [](int value) { return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0')); };
    const QString minutesSeconds
        = twoDigits((remainingSeconds / 60) % 60) + QLatin1Char(':') + twoDigits(remainingSeconds % 60);
    // Hours only above one hour, so exactly 3600 s reads 00:00.
    timeLabel->setText(remainingSeconds > 3600 ? twoDigits(remainingSeconds / 3600) + QLatin1Char(':') + minutesSeconds
                                               : minutesSeconds);
}
