#pragma once

// The playback bar of the voice note: play/pause, a seek slider, current and total time and a
// delete button, over a Player in mode 1. A delete removes the note's file only when it lies in
// the notes' folder; any other note is only unloaded. GUI thread only.

#include <QString>
#include <QWidget>

class Player;
class QLabel;
class QPushButton;
class QToolButton;
class QVBoxLayout;
class Slider;

class VoicePlayer final : public QWidget {
    Q_OBJECT
public:
    // noteFolder: StorePaths::voiceNotes, the notes a delete removes from disk.
    explicit VoicePlayer(const QString &noteFolder, QWidget *parent = nullptr);
    ~VoicePlayer() override;

    // Loads and plays a note; an empty path unloads the note, deletes its file (when private)
    // and resets the bar 100 ms later. True when a note was loaded.
    bool setAudioFile(const QString &path);
    // Stops playback and deletes the loaded note's file (when private); the bar keeps its state.
    void deleteVoiceFile();
    void updateFont(const QFont &font);
    int preferredHeight();

    QString audioPath() const { return m_audioPath; }
    Player *player() const { return m_player; }
    QString totalTimeText() const;
    int sliderValue() const;
    int sliderMaximum() const;
    bool deleteButtonVisible() const;

public slots:
    void durationChanged(qlonglong duration);
    void positionChanged(qlonglong position);
    void seek(int position);
    void on_playBtn_clicked();
    void on_delBtn_clicked();

signals:
    void playVoicePathChange(QString filePath);

protected:
    void changeEvent(QEvent *event) override;

private:
    void retranslateUi();
    void playStateChanged(int state);
    void unloadAndDelete();
    void resetBar();

    const QString m_noteFolder;
    QWidget *m_mainWidget = nullptr;
    QToolButton *m_playBtn = nullptr;
    QVBoxLayout *m_sliderColumn = nullptr;
    Slider *m_seekSlider = nullptr;
    QLabel *m_curTime = nullptr;
    QLabel *m_totalTime = nullptr;
    QPushButton *m_delBtn = nullptr;
    Player *m_player = nullptr;
    qint64 m_duration = 0;
    QString m_audioPath;
};
