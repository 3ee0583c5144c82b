/*
 * Provides two sources of PCM behind one interface: the default input device through QAudioInput,
 * and data pushed by the caller. Both write into the sink given to start() and then emit notify(),
 * and negotiate() has to be asked first for the format to start with.
 */
#include "media/audiocapture.h"

#include "media/medialog.h"

#include <QAudioDeviceInfo>
#include <QAudioInput>

QtAudioCapture::QtAudioCapture(QObject *parent)
    : AudioCapture(parent)
{ }

QtAudioCapture::~QtAudioCapture()
{
    stop();
}

QAudioFormat QtAudioCapture::negotiate(const QAudioFormat &wanted) const
{
    const QAudioDeviceInfo device = QAudioDeviceInfo::defaultInputDevice();
    // The default-constructed format is invalid, which tells the caller that recording is
    // impossible.
    if (device.isNull())
        return {};
    return device.isFormatSupported(wanted) ? wanted : device.nearestFormat(wanted);
}

bool QtAudioCapture::start(const QAudioFormat &format, int notifyIntervalMs, QIODevice *sink)
{
    stop();
    m_input = new QAudioInput(format, this);
    m_input->setNotifyInterval(notifyIntervalMs);
    connect(m_input, &QAudioInput::notify, this, &AudioCapture::notify);
    m_input->start(sink);
    qCDebug(lcMedia) << "audio input" << m_input->error();
    // On failure m_input stays in place so that hasError() keeps reporting it until stop() is
    // called.
    return !hasError();
}

void QtAudioCapture::stop()
{
    if (!m_input)
        return;
    m_input->stop();
    // The input may be stopped from a slot its own notify signal is running, so it is deleted
    // later from the event loop; disconnecting keeps it silent until then.
    disconnect(m_input, nullptr, this, nullptr);
    m_input->deleteLater();
    m_input = nullptr;
}

bool QtAudioCapture::hasError() const
{
    return m_input && m_input->error() != QAudio::NoError;
}

PushAudioCapture::PushAudioCapture(const QAudioFormat &format, StartResult result, QObject *parent)
    : AudioCapture(parent)
    , m_format(format)
    , m_result(result)
{ }

QAudioFormat PushAudioCapture::negotiate(const QAudioFormat &) const
{
    return m_format;
}

bool PushAudioCapture::start(const QAudioFormat &, int, QIODevice *sink)
{
    // Each start recomputes the error, which also clears one set by failNow().
    m_error = m_result == StartResult::Fails;
    m_sink = m_error ? nullptr : sink;
    return !m_error;
}

void PushAudioCapture::stop()
{
    m_sink = nullptr;
}

bool PushAudioCapture::hasError() const
{
    return m_error;
}

void PushAudioCapture::push(const QByteArray &pcm)
{
    if (!m_sink)
        return;
    m_sink->write(pcm);
    // With receivers on the same thread the slot runs before push() returns, so the sink may
    // already be emptied by then.
    emit notify();
}

void PushAudioCapture::failNow()
{
    // No signal is sent; a recorder that checks hasError() in its notify handler learns of it at
    // the next push().
    m_error = true;
}

QAudioFormat wantedCaptureFormat(int sampleRate, int channels)
{
    QAudioFormat format;
    format.setSampleRate(sampleRate);
    format.setChannelCount(channels);
    format.setSampleSize(16);
    format.setCodec(QStringLiteral("audio/pcm"));
    format.setByteOrder(QAudioFormat::LittleEndian);
    format.setSampleType(QAudioFormat::SignedInt);
    return format;
}
