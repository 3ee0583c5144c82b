#pragma once

// The MP4 recorder of the live page: it pulls one frame per tick from the frame source of the
// recording's kind and writes H.264 video (a colour picture, or Y8 as a grey picture with the
// temperature blocks as in-band packets or in two side files), an optional second H.264 stream
// and, for plain recordings, the microphone as AAC. Lives on the GUI thread; the sources are
// called there, once per tick, and must return at once.

#include "base/monotonicclock.h"
#include "filemodel/ffmpegsupport.h"
#include "media/aacencoder.h"
#include "media/temperatureseipacket.h"

#include <QByteArray>
#include <QFile>
#include <QImage>
#include <QObject>
#include <QString>
#include <QTimer>
#include <QVector>

#include <functional>
#include <memory>
#include <utility>

struct AVFormatContext;
struct AVPacket;
struct AVStream;
class AudioCapture;
class IODevice;

// Fills one I420 frame of the recording's size: y w x h bytes, u and v w x h / 4 bytes each.
using PlainFrameSource = std::function<void(uchar *y, uchar *u, uchar *v)>;
// Fills the Y8 plane (w x h), sets temp and config (empty on entry) to the frame's temperature
// data and parameter record, and fills the second stream's I420 planes when one is enabled
// (the pointers are null otherwise).
using RadiometricFrameSource = std::function<void(uchar *y8, QByteArray &temp, QByteArray &config, uchar *secondY,
                                                  uchar *secondU, uchar *secondV)>;

// The video bit rate of a recording: 400 kbit/s for 352 x 288 at 25 frames/s, scaled by area and
// frame rate (640 x 512 at 25 gives 1,292,929 bit/s).
qint64 videoBitRate(int width, int height, int fps);

// One muxer stream with its encoder; timestamps counted in frames.
struct OutputStream {
    AVStream *stream = nullptr;
    FFmpeg::CodecPtr encoder;
    FFmpeg::FramePtr frame;
    qint64 nextPts = 0; // frames encoded so far
};

class VideoRecord final : public QObject {
    Q_OBJECT
public:
    // Timer: the recorder ticks on its own precise timer of 1000 / fps ms. Caller: nothing ticks
    // until onFrameTimer() is called (tests and benchmarks drive the frames).
    enum class TickDriver { Timer, Caller };

    explicit VideoRecord(QObject *parent = nullptr);
    // capture (owned) is the microphone of plain recordings.
    VideoRecord(TickDriver driver, std::unique_ptr<AudioCapture> capture, QObject *parent = nullptr);
    ~VideoRecord() override;

    bool startRecord(const QString &path, int w, int h, PlainFrameSource source, int fps, int maxSeconds);
    bool startSeiRecord(const QString &path, int w, int h, RadiometricFrameSource source, int fps, int N,
                        int maxSeconds);
    bool startSideFileRecord(const QString &path, int w, int h, RadiometricFrameSource source, int fps, int N,
                             int maxSeconds);
    // Before a start; a close turns the second stream off again.
    void setSecondStream(bool enable, int w, int h);
    // Before a start. The recording's time line: a tick's frame goes into the slot of 1 / fps s
    // that this clock has reached since the start, and slots no tick came in repeat the frame
    // before. The timer-driven recorder runs on the monotonic clock; without a clock every tick
    // is the next slot.
    void setClock(MonotonicClock clock) { m_clock = std::move(clock); }
    void closeRecord();
    int recordState() const { return m_recordState; }

    QByteArray firstFrameY8() const { return m_firstY8; }
    QByteArray firstTempData() const { return m_firstTemp; }
    QByteArray firstConfigData() const { return m_firstConfig; }
    // The second stream's frame 0 as RGB888; null when there is none.
    QImage firstSecondStreamImage() const;
    QVector<int> tempBlockSizes() const { return m_configSizes; }
    // The recording's folder plus its file name without the last extension, as the side files
    // and the conversion into .ktr name them; and the folder.
    QString recordBasePath() const;
    QString recordDir() const;
    // Temperature packets the muxer refused in the current or last recording.
    int refusedTempPackets() const { return m_refusedTempPackets; }

signals:
    // Whole seconds and the counter they come from (video frames, or captured audio samples
    // while the microphone runs).
    void onDurationChanged(qlonglong duration, qlonglong pts);
    // The time limit closed the recording; 100 ms after the close.
    void recordOver();

public slots:
    void onFrameTimer();
    void delAudioNotify();

private:
    enum class Kind { Plain, Sei, SideFile };

    bool start(const QString &path, int w, int h, int fps, int maxSeconds);
    bool openOutput(const QString &path, int w, int h, int fps, int maxSeconds);
    bool addVideoStream(OutputStream &ost, int w, int h);
    bool openVideo(OutputStream &ost);
    bool openAudioInput();
    bool openSideFiles();
    void releaseOutput();
    void closeSideFiles();

    qint64 frameLimit() const;
    qint64 dueSlot() const;
    void pullFrame();
    void writeFrame();
    bool write_video_frame(uint8_t *y8);
    bool write_video_frame(OutputStream *ost, const uint8_t *y8, const uint8_t *u, const uint8_t *v);
    void write_audio_frame(const char *pcm, int bytes);
    void write_sei_temp_frame(OutputStream &ost, const QByteArray &payload, qint64 pts, qint64 dts);
    int writePacket(OutputStream &ost, AVPacket *packet);
    int writeAudioPacket(AVPacket *packet);
    void flushEncoder(OutputStream &ost);
    void insertTemperaturePacket();
    bool audioLimitReached() const;
    void finishByLimit();

    int m_width = 640;
    int m_height = 512;
    OutputStream m_video;
    OutputStream m_second;
    AacEncoder m_audio;
    AVStream *m_audioStream = nullptr;
    FFmpeg::PacketPtr m_packet;
    QString m_path;
    AVFormatContext *m_output = nullptr;
    bool m_haveVideo = false;
    bool m_haveAudio = false;
    int m_maxSeconds = 0;
    int m_fps = 25;
    int m_interval = 1;
    TickDriver m_driver = TickDriver::Timer;
    QTimer m_frameTimer;
    MonotonicClock m_clock;
    qint64 m_startMs = 0;
    Kind m_kind = Kind::Plain;
    RadiometricFrameSource m_sideFileSource;
    RadiometricFrameSource m_seiSource;
    PlainFrameSource m_plainSource;
    std::unique_ptr<AudioCapture> m_capture;
    IODevice *m_audioSink = nullptr;
    QByteArray m_pcm;
    bool m_audioRunning = false;
    int m_recordState = 0;
    QByteArray m_y;
    QByteArray m_u;
    QByteArray m_v;
    QByteArray m_secondY;
    QByteArray m_secondU;
    QByteArray m_secondV;
    QByteArray m_temp; // the frame's temperature data and config record, as last pulled
    QByteArray m_config;
    QFile m_tempFile;
    QFile m_configFile;
    QVector<int> m_configSizes;
    QByteArray m_firstY8;
    QByteArray m_firstTemp;
    QByteArray m_firstConfig;
    QByteArray m_firstSecondY;
    QByteArray m_firstSecondU;
    QByteArray m_firstSecondV;
    bool m_secondEnabled = false;
    int m_secondWidth = 0;
    int m_secondHeight = 0;
    TemperatureSeiQueue m_pendingBlocks;
    qint64 m_lastMainDts = 0;
    bool m_mainPacketWritten = false;
    int m_refusedTempPackets = 0;
};
