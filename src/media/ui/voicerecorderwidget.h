#pragma once

// The record button of the note panel: records at most 61 s into the notes' folder's "temp.aac" with an animated icon
// and the elapsed time, and refuses while a note is loaded. GUI thread only.

#include <QString>
#include <QTimer>
#include <QWidget>

#include <memory>

class AacRecord;
class AudioCapture;
class QLabel;
class QToolButton;

class VoiceRecorderWidget final : public QWidget {
    Q_OBJECT
public:
    // Records into noteFolder (StorePaths::voiceNotes).
    explicit VoiceRecorderWidget(const QString &noteFolder, QWidget *parent = nullptr);
    // Records from capture (owned).
    VoiceRecorderWidget(const QString &noteFolder, std::unique_ptr<AudioCapture> capture, QWidget *parent = nullptr);
    ~VoiceRecorderWidget() override;

    void updateFont(const QFont &font);
    QString currentPlayAudio() const { return m_currentPlayAudio; }
    bool isRecording() const;
    QString timeText() const;

public slots:
    void on_recordBtn_clicked();
    void onDurationChanged(qlonglong duration);
    void setCurrentPlayAudio(QString newCurrentPlayAudio);

signals:
    void recordFinish(QString filePath);
    void showTip(QString message);

protected:
    void changeEvent(QEvent *event) override;

private:
    void retranslateUi();
    void nextAnimationFrame();
    void finishRecording();

    QWidget *m_mainWidget = nullptr;
    QLabel *m_time = nullptr;
    QToolButton *m_recordBtn = nullptr;
    const qint64 m_maxSeconds = 61;
    const QString m_noteFolder;
    AacRecord *m_recorder = nullptr;
    qint64 m_lastSeconds = 0;
    int m_animationIndex = 0;
    QTimer m_animationTimer;
    QString m_currentPlayAudio;
};
