#pragma once

// The translucent overlay the live page shows while it records: it owns the recorder, runs the
// optional countdown before a start, names the file after a countdown and shows the elapsed
// time with a blinking indicator. GUI thread only.

#include "media/videorecord.h"

#include <QDateTime>
#include <QTimer>
#include <QWidget>

#include <functional>

class QFrame;
class QLabel;
class QPushButton;

class VideoRecordWidget final : public QWidget {
    Q_OBJECT
public:
    using Clock = std::function<QDateTime()>;

    explicit VideoRecordWidget(QWidget *parent = nullptr);
    // recorder becomes a child of the overlay; clock names the files after a countdown.
    VideoRecordWidget(VideoRecord *recorder, Clock clock, QWidget *parent = nullptr);

    bool startRecord(const QString &path, int w, int h, PlainFrameSource source, int fps, int maxSeconds,
                     int countdown);
    bool startSeiRecord(const QString &path, int w, int h, RadiometricFrameSource source, int fps, int N,
                        int maxSeconds, int countdown);
    bool startSideFileRecord(const QString &path, int w, int h, RadiometricFrameSource source, int fps, int N,
                             int maxSeconds, int countdown);
    // Cancels a countdown or closes the recording; no recordOver follows.
    void stopRecord();
    void setSecondStream(bool enable, int w, int h);
    bool isRecording() const;
    bool isRadiometric() const { return m_kind != Kind::Plain; }
    // -1 until the recorder's first duration report after a start.
    qint64 elapsedSeconds() const { return m_lastSeconds; }

    QByteArray firstFrameY8() const;
    QByteArray firstTempData() const;
    QByteArray firstConfigData() const;
    QImage firstSecondStreamImage() const;
    QVector<int> tempBlockSizes() const;
    QString recordBasePath() const;
    QString recordDir() const;

signals:
    void recordOver();
    void onDurationChanged(qlonglong duration);

public slots:
    void delayRecordCallBack();

private:
    enum class Kind { Plain, Sei, SideFile };

    bool start(Kind kind, const QString &path, int w, int h, int fps, int N, int maxSeconds, int countdown);
    bool startNow(Kind kind, const QString &path);
    void showCountdown();
    void showTimeLabel(const QString &text);
    void onRecorderDuration(qlonglong duration, qlonglong pts);
    void applySizes();

    QWidget *m_panel = nullptr;
    QPushButton *m_videoLabel = nullptr;
    QLabel *m_timeLabel = nullptr;
    QFrame *m_indicator = nullptr;
    QTimer m_countdownTimer;
    int m_countdown = 0;
    VideoRecord *m_recorder = nullptr;
    Clock m_clock;
    qint64 m_lastSeconds = -1;
    QString m_dir;
    int m_width = 640;
    int m_height = 512;
    int m_maxSeconds = 0;
    int m_fps = 25;
    int m_interval = 1;
    Kind m_kind = Kind::Plain;
    RadiometricFrameSource m_sideFileSource;
    RadiometricFrameSource m_seiSource;
    PlainFrameSource m_plainSource;
};
