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
#include "media/playbackcontrol.h"
#include "media/videostate.h"

#include <QImage>
#include <QString>

#include <atomic>
#include <memory>

struct AVPacket;
namespace FFmpeg {
class FrameConverter;
}

class Player final : public PlaybackControl {
    Q_OBJECT
public:
    // mode 1 delivers the video frames as RGB888 images through showImg.
    explicit Player(int mode, QObject *parent = nullptr);
    ~Player() override;

    // Opens the file and its decoders (closing an open file first); emits durationChanged.
    bool openMedia(const QString &path);
    // Closes the open file and reports state 0.
    void stop();
    QString path() const { return m_path; }
    bool hasAudio() const { return m_state.hasAudio; }
    bool hasVideo() const { return m_state.videoStream != nullptr; }
    // The channel count of the open audio device (0 without audio).
    int audioChannels() const { return m_state.audioTarget.channels; }
    // The video and audio clocks in seconds (NaN when unknown); any thread, for diagnostics.
    double videoClock() const { return m_state.videoClock.get(); }
    double audioClock() const { return m_state.audioClock.get(); }

public slots:
    void setPosition(double position);

signals:
    void showImg(QImage img);
    void durationChanged(qlonglong duration);
    void positionChanged(double position);

private:
    static void audioCallback(void *player, uint8_t *stream, int length);

    bool isOpen() const override { return m_state.format != nullptr; }
    void toggleClocks(bool pausing) override;
    // The read loop and the refresh loop.
    void read_thread() override;
    void play_thread() override;
    // Seeks to the start, which shows the first frame.
    void aboutToStart() override;
    int openStream(int index);
    void close();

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
    SDL_AudioDeviceID m_audioDevice = 0;
    std::atomic<int64_t> m_audioCallbackTime { 0 }; // microseconds of monotonic time
    std::unique_ptr<FFmpeg::FrameConverter> m_converter; // refresh loop only
};
