#pragma once

// The voice-note recorder: microphone PCM encoded to AAC and written as back-to-back ADTS frames.
// IODevice is the in-memory sink the capture writes into. Both live on the GUI thread.

#include "media/aacencoder.h"

#include <QByteArray>
#include <QFile>
#include <QIODevice>
#include <QObject>
#include <QString>

#include <memory>

class AudioCapture;

class IODevice final : public QIODevice {
    Q_OBJECT
public:
    using QIODevice::QIODevice;

    qint64 size() const override { return m_buffer.size(); }
    bool isSequential() const override { return true; }
    // A copy of the whole buffer, whatever has been read.
    QByteArray data() const { return m_buffer; }
    void clear();

protected:
    qint64 readData(char *data, qint64 maxSize) override;
    qint64 writeData(const char *data, qint64 maxSize) override;

private:
    QByteArray m_buffer;
    qint64 m_readPosition = 0;
};

class AacRecord final : public QObject {
    Q_OBJECT
public:
    // Records from the default input device.
    explicit AacRecord(QObject *parent = nullptr);
    // Records from capture (owned).
    explicit AacRecord(std::unique_ptr<AudioCapture> capture, QObject *parent = nullptr);
    ~AacRecord() override;

    // 0 started, 1 the output file failed to open, 2 the audio input failed to start, 3 encoder,
    // device format or resampler setup failed.
    enum Error { NoError = 0, FileError = 1, InputError = 2, SetupError = 3 };

    bool startRecord(const QString &path, qint64 maxSeconds);
    // From the next start on, the file must not exist yet (created exclusively).
    void setCreateExclusively(bool exclusive) { m_createExclusively = exclusive; }
    // Stops at once; the samples captured so far, the encoder's included, reach the file.
    void stopRecord();
    int isRecording() const { return m_recording; }
    int errorCode() const { return m_errorCode; }
    QString filePath() const { return m_filePath; }

signals:
    void durationChanged(qlonglong duration);
    // The time limit stopped the recording (300 ms after the stop).
    void recordOver();

public slots:
    void delAudioNotify();

private:
    bool limitReached() const;
    bool writeFrame(const AVPacket *packet);
    int encodeChunk(const char *pcm, int bytes);
    void stopByLimit();
    void finish();

    const int m_notifyInterval = 20;
    IODevice *m_sink = nullptr;
    std::unique_ptr<AudioCapture> m_capture;
    QFile m_file;
    AacEncoder m_encoder;
    QByteArray m_pcm;
    int m_recording = 0;
    int m_errorCode = NoError;
    QString m_filePath;
    qint64 m_maxSeconds = 0;
    bool m_createExclusively = false;
};
