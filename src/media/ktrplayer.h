#pragma once

// The radiometric recording player: plays a recording's infrared stream (the video stream of the
// smallest picture, the lower index on a tie) and at most one other video stream, and hands each
// shown infrared frame its temperature block read from the in-band temperature packets. A block
// goes with the first shown infrared frame whose raw pts reaches the block's pts, at most one per
// frame; temperature packets are never decoded. A seek goes back to the key frame at or before its
// target and decodes forward: the frame shown is the one at the target, with its own block, and
// the position reported is the target until playback passes it.
//
// Threads: the methods and slots run on the GUI thread; from startPlay until stop a read thread
// and a play thread run, and each stream's decoder has its own thread. Every signal but
// playStateChanged and seekFailed (read thread) is emitted from the play thread and carries
// copies.

#include "filemodel/ffmpegsupport.h"
#include "media/decoders.h"
#include "media/framequeue.h"
#include "media/mediaclock.h"
#include "media/packetqueue.h"
#include "media/playbackcontrol.h"
#include "media/tempblockring.h"

#include <QByteArray>
#include <QImage>
#include <QString>
#include <QVector>

#include <atomic>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>

struct AVFormatContext;
struct AVPacket;
struct AVStream;

// One decoded video stream of the player.
struct KtrStream {
    AVStream *stream = nullptr;
    int width = 0;
    int height = 0;
    int streamIndex = 0;
    PacketQueue packets;
    FrameQueue frames; // 3 slots, keep-last
    VideoDecoder2 decoder;
};

class KtrPlayer final : public PlaybackControl {
    Q_OBJECT
public:
    static constexpr int kBlockRingCapacity = 60;

    explicit KtrPlayer(QObject *parent = nullptr);
    ~KtrPlayer() override;

    // Opens a local recording and its decoders; false when nothing could be opened.
    bool openMedia(const QString &path);
    void stop();
    // The block of the first frame, which the file does not carry; pushed with timestamp 0 on
    // open and after every seek to 0. Kept across files.
    void setFirstTempBlock(const QByteArray &block);
    void clearFirstTempBlock();
    // True: the visible stream's planes hold NV12 data coded as planar 4:2:0.
    void setVisibleNv12Layout(bool nv12) { m_visibleNv12 = nv12; }

    int infraredStreamIndex() const { return m_irStreamIndex; }
    int visibleStreamIndex() const { return m_visibleStreamIndex; }
    // Blocks lost to a full ring, and malformed temperature packets dropped undecoded, since
    // construction.
    int64_t droppedBlocks() const { return m_blocks.dropped(); }
    int brokenPackets() const { return m_brokenPackets.load(); }

public slots:
    void setPosition(double position);

signals:
    // The 16-bit pixels of the shown infrared frame, the focal-plane temperature (°C) and the
    // frame's time (s).
    void sendIrTempY16Data(QByteArray irTempY16Data, float realFPATemp, double tempPts);
    // The luma plane of the shown infrared frame, width x height bytes without padding.
    void sendY8data(QByteArray y8, int size);
    void showVImg(QImage img);
    void durationChanged(double duration);
    void positionChanged(double position);
    // No key frame could be found for the position (s); playback goes on from where it was.
    void seekFailed(double position);

private:
    // The infrared frames read on the way to a seek's target: the target and the two latest frame
    // pts at or before it, in the stream's time base. Blocks up to the earlier one belong to frames
    // that are decoded but not shown (read thread).
    struct SkippedFrames {
        static constexpr int64_t kNone = INT64_MIN;
        int64_t target = kNone;
        int64_t latest = kNone;
        int64_t beforeLatest = kNone;
        // True when the frame's pts moved beforeLatest.
        bool noteFrame(int64_t pts);
        bool isStale(int64_t blockPts) const { return beforeLatest != kNone && blockPts <= beforeLatest; }
    };

    bool isOpen() const override { return m_format != nullptr; }
    void toggleClocks(bool pausing) override;
    void read_thread() override;
    void play_thread() override;
    bool openStream(int index, std::unique_ptr<KtrStream> *record);
    void close();
    KtrStream *infrared() const;
    KtrStream *other(const KtrStream *stream) const;
    QByteArray firstTempBlock() const;
    void pushFirstBlock();

    void seekIfRequested();
    bool seekToKeyFrame(const PendingSeek &request);
    bool loadIsEnough() const;
    bool playbackEnded() const;
    void queuePacket(AVPacket *packet);
    // The decoder has queued every frame of the current serial.
    static bool decoderDone(const KtrStream &s);
    // A frame of the current serial to show, or shown last with nothing after it.
    static bool hasCurrentFrame(KtrStream &s);
    void refresh(double *remaining);
    void show(KtrStream *stream);
    void showInfrared(KtrStream *ir);
    void pairBlock(KtrStream *ir);
    // Steps the paused player forward until the shown infrared frame reaches the block's pts;
    // false when no further frame comes.
    bool stepToBlock(KtrStream *ir, int64_t blockPts);
    void emitOldestBlock(double pts);
    void showVisible(const QueuedFrame *frame);

    TempBlockRing m_blocks { kBlockRingCapacity };
    AVFormatContext *m_format = nullptr; // owned
    QString m_path;
    QVector<int> m_videoStreamIndices;
    std::map<int, std::unique_ptr<KtrStream>> m_streams;
    AVPacket *m_flushMarker = nullptr;
    std::atomic<bool> m_visibleNv12 { false };
    std::atomic<int> m_endOfFile { 0 };
    std::atomic<int> m_forceRefresh { 0 };
    MediaClock m_clock;
    std::atomic<double> m_frameTimer { 0.0 };
    // The last seek: its target (s) and the clock serial of its frames; the latest target asked
    // (microseconds, INT64_MIN when served).
    std::atomic<double> m_seekPosition { 0.0 };
    std::atomic<int> m_seekSerial { -1 };
    std::atomic<int64_t> m_askedTarget { INT64_MIN };
    SkippedFrames m_skipped; // read thread
    mutable std::mutex m_firstBlockMutex;
    QByteArray m_firstTempBlock;
    int m_irStreamIndex = 0;
    int m_irPixelCount = 0;
    int m_visibleStreamIndex = -1;
    std::atomic<int> m_brokenPackets { 0 };
    // The raw pts and serial of the last infrared frame given its turn at a block (play thread).
    int64_t m_lastPairedPts = 0;
    int m_lastPairedSerial = -1;
    FFmpeg::FrameConverter m_converter; // play thread
    QByteArray m_nv12; // play thread
};
