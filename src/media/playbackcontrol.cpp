/*
 * Holds the start, pause, seek and stop logic around a read loop and a play loop, each run on its
 * own thread. A seek is left as a request in shared fields: requestSeek fills them, pendingSeek
 * copies them out and seekDone clears the request. A paused player is resumed after a seek with
 * m_step set, until pauseAfterStep pauses it again. stopThreads has to run before startPlay can
 * start new threads.
 */
#include "media/playbackcontrol.h"

#include "media/medialog.h"

extern "C" {
#include <libavformat/avformat.h>
}

#include <system_error>

namespace {

constexpr std::chrono::milliseconds kRewindWait(200);

} // namespace

PlaybackControl::PlaybackControl(QObject *parent)
    : QObject(parent)
{ }

PlaybackControl::~PlaybackControl() = default;

void PlaybackControl::startPlay()
{
    if (!isOpen())
        return;
    // Threads stay in the list even after their functions return; only stopThreads empties it.
    if (!m_threads.empty()) {
        qCWarning(lcMedia) << "startPlay refused: already started";
        return;
    }
    m_emitZeroPosition = false;
    m_position = -1.0;
    setPaused(!paused());
    setPlayState(paused() ? 2 : 1);
    aboutToStart();
    m_threads.emplace_back(&PlaybackControl::read_thread, this);
    m_threads.emplace_back(&PlaybackControl::play_thread, this);
}

void PlaybackControl::paly()
{
    if (!isOpen() || m_playState != 2)
        return;
    setPaused(false);
    setPlayState(1);
}

void PlaybackControl::pause()
{
    if (!isOpen() || m_playState != 1)
        return;
    setPaused(true);
    setPlayState(2);
}

void PlaybackControl::resetPlayback()
{
    m_abort = false;
    m_paused = 0;
    m_step = 0;
    m_seekRequest = 0;
}

void PlaybackControl::setPlayState(int state)
{
    m_playState = state;
    emit playStateChanged(state);
}

// The caller holds m_pauseMutex. toggleClocks runs before m_paused changes, so it still sees the
// old state.
void PlaybackControl::togglePause()
{
    const bool pausing = !paused();
    toggleClocks(pausing);
    m_paused = pausing ? 1 : 0;
}

void PlaybackControl::setPaused(bool paused)
{
    std::lock_guard<std::mutex> locker(m_pauseMutex);
    if (bool(m_paused) != paused)
        togglePause();
    // An explicit pause or resume cancels a pending step, so pauseAfterStep won't pause a player
    // that was just resumed.
    m_step = 0;
}

void PlaybackControl::pauseAfterStep()
{
    std::lock_guard<std::mutex> locker(m_pauseMutex);
    if (m_step && !m_paused)
        togglePause();
}

void PlaybackControl::requestSeek(int64_t target, int64_t step, int flags)
{
    std::lock_guard<std::mutex> locker(m_seekMutex);
    // A request made while another is pending is dropped, and the earlier target stands.
    if (m_seekRequest)
        return;
    m_seekTarget = target;
    m_seekStep = step;
    m_seekFlags = flags;
    m_seekRequest = 1;
    m_continueReading.notify_all();
}

PlaybackControl::PendingSeek PlaybackControl::pendingSeek() const
{
    return { m_seekTarget.load(), m_seekStep.load(), m_seekFlags.load() };
}

void PlaybackControl::seekDone()
{
    m_seekRequest = 0;
    std::lock_guard<std::mutex> locker(m_pauseMutex);
    if (m_paused) {
        togglePause();
        m_step = 1;
    }
}

void PlaybackControl::waitToRead(std::chrono::milliseconds timeout)
{
    std::mutex waitMutex;
    std::unique_lock<std::mutex> locker(waitMutex);
    m_continueReading.wait_for(locker, timeout);
}

void PlaybackControl::rewindAtEnd()
{
    setPaused(true);
    setPlayState(2);
    waitToRead(kRewindWait);
    // The wait also ends early when stopThreads notifies, in which case no rewind is requested.
    if (m_abort)
        return;
    requestSeek(0, 0, AVSEEK_FLAG_BACKWARD);
    m_emitZeroPosition = true;
}

void PlaybackControl::stopThreads()
{
    // Raised before the notify, so that a woken loop finds it set.
    m_abort = true;
    m_continueReading.notify_all();
    qCDebug(lcMedia) << "size" << m_threads.size();
    for (std::thread &thread : m_threads) {
        try {
            if (thread.joinable())
                thread.join();
        } catch (const std::system_error &error) {
            qCWarning(lcMedia) << "Caught an exception: " << error.what();
        }
    }
    m_threads.clear();
}
