#pragma once

// Microphone capture behind a small interface, so the recorders run against a real input device
// or against PCM handed in by the caller. GUI thread only; the capture writes into a sink device
// and notifies every notify interval.

#include <QAudioFormat>
#include <QByteArray>
#include <QObject>

#include <memory>

class QAudioInput;
class QIODevice;

class AudioCapture : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    // The format the capture will run with when asked for wanted: wanted itself when supported,
    // else the device's nearest one. Invalid when there is no input device.
    virtual QAudioFormat negotiate(const QAudioFormat &wanted) const = 0;
    // Starts capturing in format into sink (opened by the caller); false when it reports an error.
    virtual bool start(const QAudioFormat &format, int notifyIntervalMs, QIODevice *sink) = 0;
    virtual void stop() = 0;
    virtual bool hasError() const = 0;

signals:
    // Fresh PCM is in the sink.
    void notify();
};

// The default input device through QAudioInput in push mode.
class QtAudioCapture final : public AudioCapture {
    Q_OBJECT
public:
    explicit QtAudioCapture(QObject *parent = nullptr);
    ~QtAudioCapture() override;

    QAudioFormat negotiate(const QAudioFormat &wanted) const override;
    bool start(const QAudioFormat &format, int notifyIntervalMs, QIODevice *sink) override;
    void stop() override;
    bool hasError() const override;

private:
    QAudioInput *m_input = nullptr;
};

// PCM pushed by the caller: push() writes into the sink and notifies at once. Used where no
// microphone exists (tests, benchmarks) and for replaying captured sound.
class PushAudioCapture final : public AudioCapture {
    Q_OBJECT
public:
    enum class StartResult { Succeeds, Fails };

    explicit PushAudioCapture(const QAudioFormat &format, StartResult result = StartResult::Succeeds,
                              QObject *parent = nullptr);

    QAudioFormat negotiate(const QAudioFormat &wanted) const override;
    bool start(const QAudioFormat &format, int notifyIntervalMs, QIODevice *sink) override;
    void stop() override;
    bool hasError() const override;

    // Writes pcm into the sink and emits notify(); ignored while stopped.
    void push(const QByteArray &pcm);
    // From now on the capture reports an error (as a device that went away).
    void failNow();
    bool isRunning() const { return m_sink != nullptr; }

private:
    QAudioFormat m_format;
    StartResult m_result = StartResult::Succeeds;
    QIODevice *m_sink = nullptr;
    bool m_error = false;
};

// The capture format of the recorders: the encoder's rate and channels as signed 16-bit
// little-endian "audio/pcm".
QAudioFormat wantedCaptureFormat(int sampleRate, int channels);
