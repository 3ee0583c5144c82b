/*
 * Records from an audio capture into an AAC file. The capture writes PCM into the in-memory sink
 * and notifies; delAudioNotify() moves it to m_pcm, feeds the encoder one frame's worth at a time
 * and checks the time limit, and writeFrame() stores each packet. Whether the caller, the limit, a
 * device error or the destructor ends a recording, it goes through stopRecord() and finish(), and
 * m_recording guards against doing so twice.
 */
#include "media/aacrecord.h"

#include "media/audiocapture.h"
#include "media/medialog.h"

#include <QTimer>

extern "C" {
#include <libavcodec/avcodec.h>
}

#include <cstring>

namespace {

constexpr int kRecordOverDelayMs = 300;

} // namespace

void IODevice::clear()
{
    m_buffer.clear();
    m_readPosition = 0;
}

qint64 IODevice::readData(char *data, qint64 maxSize)
{
    // Clamped at 0, so reading at the end of the buffer copies nothing.
    const qint64 count = qMax<qint64>(0, qMin(maxSize, qint64(m_buffer.size()) - m_readPosition));
    if (count > 0)
        std::memcpy(data, m_buffer.constData() + m_readPosition, std::size_t(count));
    m_readPosition += count;
    return count;
}

qint64 IODevice::writeData(const char *data, qint64 maxSize)
{
    m_buffer.append(data, int(maxSize));
    return maxSize;
}

AacRecord::AacRecord(QObject *parent)
    : AacRecord(std::make_unique<QtAudioCapture>(), parent)
{ }

// The sink is a child object while the capture is a member, so on destruction the capture goes
// first and never outlives the device it writes into.
AacRecord::AacRecord(std::unique_ptr<AudioCapture> capture, QObject *parent)
    : QObject(parent)
    , m_sink(new IODevice(this))
    , m_capture(std::move(capture))
{
    m_sink->open(QIODevice::ReadWrite);
    connect(m_capture.get(), &AudioCapture::notify, this, &AacRecord::delAudioNotify);
}

AacRecord::~AacRecord()
{
    stopRecord();
}

bool AacRecord::startRecord(const QString &path, qint64 maxSeconds)
{
    stopRecord();
    m_maxSeconds = maxSeconds;
    m_errorCode = NoError;
    switch (m_encoder.create()) {
    case AacEncoder::CreateResult::NoEncoder:
        qCDebug(lcMedia) << "Codec not found aac\n";
        break;
    case AacEncoder::CreateResult::NoContext:
        qCDebug(lcMedia) << "Could not allocate audio codec context\n";
        break;
    case AacEncoder::CreateResult::Created:
        break;
    }
    // A failed create() leaves no context, so this one test covers its failures as well as those
    // of the later steps.
    if (!m_encoder.context() || !m_encoder.open() || !m_encoder.prepareCapture(*m_capture)) {
        m_encoder.release();
        m_errorCode = SetupError;
        return false;
    }
    m_pcm.clear();
    m_file.setFileName(path);
    // Opened only after the encoder and the device format are settled, so a setup failure neither
    // creates nor truncates a file.
    if (!m_file.open(QIODevice::WriteOnly | (m_createExclusively ? QIODevice::NewOnly : QIODevice::Truncate))) {
        m_encoder.release();
        m_errorCode = FileError;
        return false;
    }
    m_sink->clear();
    if (!m_capture->start(m_encoder.captureFormat(), m_notifyInterval, m_sink)) {
        qCDebug(lcMedia) << "audio input failed to start";
        m_capture->stop();
        m_file.close();
        m_encoder.release();
        m_errorCode = InputError;
        return false;
    }
    m_filePath = path;
    // Set last: a notify arriving while the capture is still starting is ignored.
    m_recording = 1;
    return true;
}

void AacRecord::stopRecord()
{
    if (!m_recording)
        return;
    m_capture->stop();
    m_sink->clear();
    finish();
}

// The PCM still waiting and the encoder's delay reach the file before it is closed.
void AacRecord::finish()
{
    // What waits here is normally no more than one frame's worth, left over by delAudioNotify().
    // Past the limit it is dropped.
    if (!m_pcm.isEmpty() && !limitReached())
        encodeChunk(m_pcm.constData(), m_pcm.size());
    m_pcm.clear();
    m_encoder.drain([this](AVPacket *packet) { return writeFrame(packet); });
    m_file.close();
    m_encoder.release();
    m_recording = 0;
}

bool AacRecord::limitReached() const
{
    return m_encoder.inputReaches(m_maxSeconds);
}

bool AacRecord::writeFrame(const AVPacket *packet)
{
    const AVCodecContext *c = m_encoder.context();
    QByteArray frame;
    // With the global header flag the encoder puts its configuration in the context instead of the
    // stream, so each packet needs its own ADTS header to be playable from a plain file.
    if (c->flags & AV_CODEC_FLAG_GLOBAL_HEADER)
        frame = adtsHeader(c->profile, c->sample_rate, c->ch_layout.nb_channels, packet->size);
    frame.append(reinterpret_cast<const char *>(packet->data), packet->size);
    return m_file.write(frame) == frame.size();
}

int AacRecord::encodeChunk(const char *pcm, int bytes)
{
    return m_encoder.encodeChunk(pcm, bytes, [this](AVPacket *packet) { return writeFrame(packet); });
}

void AacRecord::stopByLimit()
{
    // Emptied first so that finish() has nothing beyond the limit to encode.
    m_pcm.clear();
    stopRecord();
    QTimer::singleShot(kRecordOverDelayMs, this, &AacRecord::recordOver);
}

void AacRecord::delAudioNotify()
{
    if (!m_recording)
        return;
    m_pcm.append(m_sink->data());
    m_sink->clear();
    int offset = 0;
    const int frameBytes = m_encoder.frameBytes();
    // The comparison is strict, so exactly one frame's worth stays for the next notify or for
    // finish(). With frames of 4096 bytes, 10000 waiting bytes give two chunks and leave 1808.
    while (m_pcm.size() - offset > frameBytes) {
        // Chunks are encoded only below the limit; the check after each one also ends a
        // recording whose encoder still holds the frame back.
        if (limitReached())
            return stopByLimit();
        if (encodeChunk(m_pcm.constData() + offset, frameBytes) > 0)
            emit durationChanged(m_encoder.inputSeconds());
        offset += frameBytes;
        if (limitReached())
            return stopByLimit();
    }
    // Removing once after the loop avoids shifting the buffer for each chunk.
    m_pcm.remove(0, offset);
    if (m_capture->hasError())
        stopRecord();
}
