#pragma once

// The countdown of a timed photo series: a translucent rounded bar with the photos taken out of the count and
// the time left until the next photo. It asks for each photo with toPhoto and reports the end of the series
// with timedPhotoOver. GUI thread only.

#include "base/monotonicclock.h"

#include <QWidget>

class QLabel;
class QTimer;

class TimingPhotoWidget final : public QWidget {
    Q_OBJECT
public:
    explicit TimingPhotoWidget(QWidget *parent = nullptr);
    // Photos are due at deadlines on this clock, counted from the start of the series.
    explicit TimingPhotoWidget(MonotonicClock clock, QWidget *parent = nullptr);

    // Photos of a series; a count below 1 counts as 1.
    void setPhotoNum(int count);
    // Seconds between two photos of a series.
    void setPhotoInterval(int seconds);
    // Seconds before the first photo; 0 takes it within startTiming.
    void setCountdown(int seconds);

    void startTiming();
    // The photo asked for is saved: the countdown to the next one goes on, or the series ends 200 ms later.
    void photoTaken();
    // Ends the series at once, without timedPhotoOver.
    void stopTiming();

    QLabel *countLabel() const { return phototNum; }
    QLabel *timeTextLabel() const { return timeLabel; }
    bool isTicking() const;

signals:
    void toPhoto();
    void timedPhotoOver();

public slots:
    void deltimeout();

private:
    qint64 msToNextPhoto() const;
    void showTimeLeft();
    void updateTimeLabel();
    void showCount();
    void requestPhoto();

    QWidget *widget = nullptr;
    QLabel *phototNum = nullptr;
    QLabel *timeLabel = nullptr;
    QTimer *tickTimer = nullptr;
    MonotonicClock steadyClock;
    int photoCount = 0;
    int photoIntervalSeconds = 0;
    int countdownSeconds = 0;
    int takenCount = 0;
    int remainingSeconds = 0;
    qint64 seriesStartMs = 0;
    bool stopped = false;
    int seriesNumber = 0; // counts starts and stops, so that a late end of a series is ignored
};
