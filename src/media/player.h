#pragma once

// The media player of the album's MP4 videos and the voice notes: demuxes a local file, decodes
// at most one video and one audio stream, plays the sound through an SDL audio device and shows
// the video frames as RGB888 images when they are due, timed by the audio clock (or, without
// audio, by an external clock that follows the shown frames).
//
// Threads: the slots are called on the GUI thread. While a file is open each decoded stream has
// a decoder thread; from startPlay until stop a read loop and a refresh loop run on threads of
// their own, and SDL runs the audio callback on its thread. showImg, positionChanged and
// playStateChanged are emitted from those threads (receivers get queued calls and copies).
// The SDL audio subsystem is initialised by the application; the player opens devices only.

#include "media/audiodevice.h"
#include "media/videostate.h"

#include <QImage>
#include <QObject>
#include <QString>

#include <atomic>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

struct AVPacket;
namespace FFmpeg {
class FrameConverter;
}

class Player final : public QObject {
    Q_OBJECT
public:
    // mode 1 delivers the video frames as RGB888 images through showImg.
    explicit Player(int mode, QObject *parent = nullptr);
    ~Player() override;

    // Opens the file and its decoders (closing an open file first); emits durationChanged.
    bool openMedia(const QString &path);
    // Closes the open file and reports state 0.
    void stop();
    int playState() const { return m_playState.load(); }
    QString path() const { return m_path; }
    bool hasAudio() const { return m_state.hasAudio; }
    bool hasVideo() const { return m_state.videoStream != nullptr; }
    // The channel count of the open audio device (0 without audio).
    int audioChannels() const { return m_state.audioTarget.channels; }
    // The video and audio clocks in seconds (NaN when unknown); any thread, for diagnostics.
    double videoClock() const { return m_state.videoClock.get(); }
    double audioClock() const { return m_state.audioClock.get(); }

public slots:
    // Starts the loops and shows the first frame, leaving the player paused (state 2); refused
    // without an open file or while the loops of a start still run.
    void startPlay();
    void paly();
    void pause();
    void setPosition(double position);

signals:
    void showImg(QImage img);
    void durationChanged(qlonglong duration);
    void positionChanged(double position);
    void playStateChanged(int state);

private:
    static void audioCallback(void *player, uint8_t *stream, int length);

    bool isOpen() const { return m_state.format != nullptr; }
    int openStream(int index);
    void close();
    void setPlayState(int state);
    // Callers hold m_pauseMutex, so that a check of paused and step and the toggle are one step.
    void togglePause();
    void setPaused(bool paused);
    void pauseAfterStep();
    // Writes the seek fields, then the request flag; nothing while a seek is pending.
    void requestSeek(int64_t target, int64_t relative, int flags);

    void readLoop();
    void refreshLoop();
    void videoRefresh(double *remaining);
    void displayFrame();
    void fillAudio(uint8_t *stream, int length);
    int decodeAudioFrame();
    void seekIfRequested();
    bool playbackEnded() const;
    bool streamHasEnoughPackets(const AVStream *stream, int index, const PacketQueue &queue) const;

    int m_mode = 1;
    AVPacket *m_flushMarker = nullptr;
    QString m_path;
    VideoState m_state;
    std::atomic<double> m_position { -1.0 };
    SDL_AudioDeviceID m_audioDevice = 0;
    std::vector<std::thread> m_threads;
    std::atomic<int> m_playState { 0 };
    std::atomic<int64_t> m_audioCallbackTime { 0 }; // microseconds of monotonic time
    std::atomic<bool> m_emitZeroPosition { false };
    std::unique_ptr<FFmpeg::FrameConverter> m_converter; // refresh loop only
    std::mutex m_pauseMutex;
    std::mutex m_seekMutex;
};
