#pragma once

// The note panel of the media analysis page: a written note and one voice note (the record
// button and the playback bar), wired so that recording is refused while a note is loaded.
// GUI thread only.

#include <QString>
#include <QWidget>

#include <memory>

class AudioCapture;
class QLabel;
class QPlainTextEdit;
struct StorePaths;
class VoicePlayer;
class VoiceRecorderWidget;

class RemarkSetting final : public QWidget {
    Q_OBJECT
public:
    // Records into and deletes from paths.voiceNotes.
    explicit RemarkSetting(const StorePaths &paths, QWidget *parent = nullptr);
    // Records from capture (owned).
    RemarkSetting(const StorePaths &paths, std::unique_ptr<AudioCapture> capture, QWidget *parent = nullptr);
    ~RemarkSetting() override;

    QString remarkText() const;
    void setRemarkText(const QString &text);
    bool setVoiceNoteFile(const QString &path);
    void deleteVoiceNote();
    void updateFont(const QFont &font);

    VoiceRecorderWidget *recorderWidget() const { return m_voiceRecordW; }
    VoicePlayer *voicePlayer() const { return m_voiceMedackWidget; }

signals:
    void showTip(QString message);
    void recordFinish(QString filePath);

protected:
    void changeEvent(QEvent *event) override;

private:
    void retranslateUi();

    QWidget *m_analyNoteWidget = nullptr;
    QLabel *m_messMedackN = nullptr;
    VoiceRecorderWidget *m_voiceRecordW = nullptr;
    VoicePlayer *m_voiceMedackWidget = nullptr;
    QPlainTextEdit *m_messMedackV = nullptr;
};
