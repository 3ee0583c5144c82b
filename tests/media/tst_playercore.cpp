/*
 * Tests the parts beneath the player without opening a file: packet queue, frame ring, media clock
 * and audio decoder. Packets go into a queue, a decoder turns them into frames and a ring of slots
 * hands those on. A serial ties these together: a flush marker put into the queue raises it, and
 * whatever carries an older serial counts as stale after a seek. Aborting the queue is what frees
 * threads that wait on the queue or on a full ring. Synthetic PCM packets keep sizes and
 * timestamps exact.
 */
#include "media/decoders.h"
#include "media/framequeue.h"
#include "media/mediaclock.h"
#include "media/packetqueue.h"
#include "media/videostate.h"

#include <QtTest>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavutil/frame.h>
}

#include <chrono>
#include <cmath>
#include <condition_variable>
#include <cstring>
#include <future>
#include <thread>

namespace {

// An owned flush marker: an empty packet whose data pointer is its own address.
struct FlushMarker {
    FlushMarker()
    {
        packet = av_packet_alloc();
        // The address is unique while the marker lives, so no real payload can be mistaken for it.
        // No buffer reference is attached, so freeing the packet never tries to free this pointer
        // as data.
        packet->data = reinterpret_cast<uint8_t *>(packet);
    }
    ~FlushMarker() { av_packet_free(&packet); }
    AVPacket *packet = nullptr;
};

// A payload packet of size bytes (zeros) with the given timestamp.
AVPacket *payload(int size, int64_t pts = AV_NOPTS_VALUE, int64_t duration = 0)
{
    AVPacket *packet = av_packet_alloc();
    av_new_packet(packet, size);
    std::memset(packet->data, 0, std::size_t(size));
    // Timestamps are set after av_new_packet, because that call resets the packet's fields to
    // their defaults.
    packet->pts = pts;
    packet->dts = pts;
    packet->duration = duration;
    return packet;
}

// A mono 16-bit PCM decoder at 8 kHz: every packet of 2n bytes decodes to one frame of n samples.
AVCodecContext *pcmDecoder()
{
    const AVCodec *codec = avcodec_find_decoder(AV_CODEC_ID_PCM_S16LE);
    AVCodecContext *context = avcodec_alloc_context3(codec);
    // Raw PCM has no header to read the format from, so rate and channels must be set before
    // opening.
    context->sample_rate = 8000;
    av_channel_layout_default(&context->ch_layout, 1);
    // One timestamp tick equals one sample: pts 800 means 0.1 s, and a 200-byte packet lasts 100
    // ticks.
    context->pkt_timebase = AVRational { 1, 8000 };
    if (avcodec_open2(context, codec, nullptr) < 0)
        avcodec_free_context(&context);
    return context;
}

void putPayload(PacketQueue &queue, int size, int64_t pts = AV_NOPTS_VALUE)
{
    AVPacket *packet = payload(size, pts);
    // On failure this macro leaves only the helper; the test is marked as failed but its caller
    // carries on.
    QCOMPARE(queue.put(packet), 0);
    av_packet_free(&packet);
}

} // namespace

class TestPlayerCore final : public QObject {
    Q_OBJECT
private slots:
    void packetQueueSerials();
    void packetQueueAccountingAndAbort();
    void frameQueueCapacity_data();
    void frameQueueCapacity();
    void frameQueueKeepLast();
    void clockSerialsAndPause();
    void clockSync_data();
    void clockSync();
    void flushMarkerResetsNextPts();
    void abortReturnsFromFullRing();
};

void TestPlayerCore::packetQueueSerials()
{
    FlushMarker marker;
    PacketQueue queue;
    queue.setFlushMarker(marker.packet);
    QVERIFY(queue.isAborted());
    QCOMPARE(queue.serial(), 0);
    queue.start();
    // Each start queues a marker and raises the serial by one, so two starts give serial 2 and two
    // packets.
    queue.start();
    QCOMPARE(queue.serial(), 2);
    QCOMPARE(queue.packetCount(), 2);
    putPayload(queue, 10);
    // Flushing drops the two markers and the payload but leaves the serial alone; only a marker
    // moves it.
    queue.flush();
    QCOMPARE(queue.serial(), 2);
    QCOMPARE(queue.packetCount(), 0);
    QCOMPARE(queue.byteSize(), 0);

    // Packets carry the serial current when they were queued; the marker reads as the marker.
    putPayload(queue, 4);
    // Raises the serial from 2 to 3 and itself carries the new one, so the reads below give 2, 3,
    // 3.
    QCOMPARE(queue.put(marker.packet), 0);
    putPayload(queue, 4);
    AVPacket *out = av_packet_alloc();
    int serial = -1;
    QCOMPARE(queue.get(out, PacketWait::NoWait, &serial), 1);
    QCOMPARE(serial, 2);
    QVERIFY(!queue.isFlushMarker(out));
    av_packet_unref(out);
    QCOMPARE(queue.get(out, PacketWait::NoWait, &serial), 1);
    QVERIFY(queue.isFlushMarker(out));
    QCOMPARE(serial, 3);
    // No unref is needed before out is reused here, because the marker holds no buffer reference.
    QCOMPARE(queue.get(out, PacketWait::NoWait, &serial), 1);
    QCOMPARE(serial, 3);
    av_packet_unref(out);
    // 0 means the queue is empty and the caller chose not to wait; 1 means a packet and -1 an
    // aborted queue.
    QCOMPARE(queue.get(out, PacketWait::NoWait, &serial), 0);
    av_packet_free(&out);
    // Unlike a payload, the marker is not emptied by put, so one marker can be queued again and
    // again.
    QVERIFY(marker.packet->data == reinterpret_cast<uint8_t *>(marker.packet));
}

void TestPlayerCore::packetQueueAccountingAndAbort()
{
    FlushMarker marker;
    PacketQueue queue;
    queue.setFlushMarker(marker.packet);

    // Aborted from construction: a put fails and releases the packet.
    AVPacket *refused = payload(100);
    QCOMPARE(queue.put(refused), -1);
    QVERIFY(!refused->buf);
    av_packet_free(&refused);

    queue.start();
    AVPacket *first = payload(100, 0, 512);
    QCOMPARE(queue.put(first), 0);
    QVERIFY(!first->buf); // the reference moved into the queue
    av_packet_free(&first);
    putPayload(queue, 300);
    QCOMPARE(queue.packetCount(), 3);
    // The marker from start counts as a packet of 0 bytes and, like the others, adds the fixed
    // overhead: three packets, 400 payload bytes.
    QCOMPARE(queue.byteSize(), 0 + 100 + 300 + 3 * PacketQueue::NodeOverhead);
    QCOMPARE(queue.duration(), int64_t(512));
    // Adds a packet without data, so only the overhead grows, from three times to four.
    QCOMPARE(queue.putEmpty(0), 0);
    QCOMPARE(queue.byteSize(), 400 + 4 * PacketQueue::NodeOverhead);

    // A blocked get returns -1 on abort, and stays -1 with packets still queued.
    AVPacket *out = av_packet_alloc();
    PacketQueue empty;
    empty.start();
    AVPacket *flushOut = av_packet_alloc();
    QCOMPARE(empty.get(flushOut, PacketWait::NoWait, nullptr), 0); // no marker set: nothing queued
    std::future<int> blocked
        = std::async(std::launch::async, [&empty, out] { return empty.get(out, PacketWait::Block, nullptr); });
    // Still waiting after 50 ms shows that the call really blocks, and that the abort below is
    // what ends it.
    QCOMPARE(blocked.wait_for(std::chrono::milliseconds(50)), std::future_status::timeout);
    empty.abort();
    QCOMPARE(blocked.wait_for(std::chrono::seconds(5)), std::future_status::ready);
    QCOMPARE(blocked.get(), -1);
    queue.abort();
    // Four packets are still queued here, yet abort takes precedence over delivering them.
    QCOMPARE(queue.get(out, PacketWait::NoWait, nullptr), -1);
    av_packet_free(&out);
    av_packet_free(&flushOut);
}

void TestPlayerCore::frameQueueCapacity_data()
{
    QTest::addColumn<int>("asked");
    QTest::addColumn<int>("capacity");
    QTest::newRow("video") << 3 << 3;
    QTest::newRow("audio") << 9 << 9;
    // The ring holds at most 16 slots; larger requests are cut down rather than refused.
    QTest::newRow("too many") << 20 << 16;
}

void TestPlayerCore::frameQueueCapacity()
{
    QFETCH(int, asked);
    QFETCH(int, capacity);
    PacketQueue packets;
    packets.start();
    FrameQueue frames;
    QVERIFY(frames.init(&packets, asked, false));
    QCOMPARE(frames.capacity(), capacity);
    // A slot never written reads serial 0, which no started queue has.
    QCOMPARE(frames.peekWritable()->serial, 0);
    for (int i = 0; i < capacity; ++i) {
        QVERIFY(frames.peekWritable());
        frames.push();
    }
    QCOMPARE(frames.remaining(), capacity);
    // A full ring blocks the producer until the queue is aborted.
    std::future<QueuedFrame *> blocked = std::async(std::launch::async, [&frames] { return frames.peekWritable(); });
    QCOMPARE(blocked.wait_for(std::chrono::milliseconds(50)), std::future_status::timeout);
    // Abort comes before the signal: a producer woken while the queue is still running would find
    // the ring full and wait again.
    packets.abort();
    frames.signal();
    QCOMPARE(blocked.wait_for(std::chrono::seconds(5)), std::future_status::ready);
    // A null slot tells the producer to give up.
    QVERIFY(!blocked.get());
}

void TestPlayerCore::frameQueueKeepLast()
{
    PacketQueue packets;
    packets.start();
    FrameQueue frames;
    // With the last argument true, the ring keeps the frame shown last until the next one replaces
    // it.
    QVERIFY(frames.init(&packets, 3, true));
    for (int i = 0; i < 2; ++i) {
        QueuedFrame *slot = frames.peekWritable();
        slot->frame->format = AV_PIX_FMT_GRAY8;
        slot->frame->width = 4;
        slot->frame->height = 4;
        // A real buffer makes the release visible: buf[0] turns null once the ring unreferences
        // the frame.
        QCOMPARE(av_frame_get_buffer(slot->frame, 0), 0);
        slot->pts = i;
        frames.push();
    }
    QCOMPARE(frames.remaining(), 2);
    QueuedFrame *first = frames.peekReadable();
    QCOMPARE(first->pts, 0.0);
    frames.next(); // marks it shown only
    QVERIFY(frames.readIndexShown());
    // The first frame still occupies its slot but no longer counts: 2 queued less 1 shown leaves
    // 1.
    QCOMPARE(frames.remaining(), 1);
    QCOMPARE(frames.peekLast(), first);
    QVERIFY(first->frame->buf[0]);
    QCOMPARE(frames.peek()->pts, 1.0);
    frames.next(); // releases the first, the second becomes the last shown
    QVERIFY(!first->frame->buf[0]);
    QCOMPARE(frames.peekLast()->pts, 1.0);
    QCOMPARE(frames.remaining(), 0);
}

void TestPlayerCore::clockSerialsAndPause()
{
    // The clock reads this value through the pointer given to init and is valid only while its own
    // serial matches.
    std::atomic<int> queueSerial { 1 };
    MediaClock clock;
    clock.init(&queueSerial);
    // Before a first set there is no valid time, and NaN says so.
    QVERIFY(std::isnan(clock.get()));
    clock.set(5.0, 1);
    QVERIFY(std::fabs(clock.get() - 5.0) < 0.5);
    queueSerial = 2; // a seek moved the queue on
    QVERIFY(std::isnan(clock.get()));
    clock.set(7.0, 2);
    QVERIFY(std::fabs(clock.get() - 7.0) < 0.5);

    // A paused clock reads its pts whatever the time.
    clock.setAt(3.0, 2, MediaClock::now() - 100.0);
    QVERIFY(clock.get() > 100.0);
    clock.setPaused(true);
    QCOMPARE(clock.get(), 3.0);

    // A free-running clock follows its own serial.
    MediaClock external;
    // With no queue serial to compare against, the clock cannot become stale through a seek.
    external.init(nullptr);
    external.set(1.0, 0);
    QVERIFY(!std::isnan(external.get()));
}

void TestPlayerCore::clockSync_data()
{
    QTest::addColumn<double>("clockValue");
    QTest::addColumn<double>("slaveValue");
    QTest::addColumn<double>("expected");
    QTest::newRow("slave NaN changes nothing") << 2.0 << double(NAN) << 2.0;
    // The limit lies between the two distances tested: 10.5 s jumps to the slave, 9 s is left
    // alone.
    QTest::newRow("10.5 s apart sets the clock") << 2.0 << 12.5 << 12.5;
    QTest::newRow("9 s apart keeps the clock") << 2.0 << 11.0 << 2.0;
    QTest::newRow("clock NaN follows the slave") << double(NAN) << 4.0 << 4.0;
}

void TestPlayerCore::clockSync()
{
    QFETCH(double, clockValue);
    QFETCH(double, slaveValue);
    QFETCH(double, expected);
    MediaClock clock;
    MediaClock slave;
    clock.init(nullptr);
    slave.init(nullptr);
    // Paused clocks do not advance, so the values can be compared exactly.
    clock.setPaused(true);
    slave.setPaused(true);
    clock.set(clockValue, 0);
    slave.set(slaveValue, 0);
    MediaClock::syncToSlave(clock, slave);
    if (std::isnan(expected))
        QVERIFY(std::isnan(clock.get()));
    else
        QCOMPARE(clock.get(), expected);
}

void TestPlayerCore::flushMarkerResetsNextPts()
{
    FlushMarker marker;
    PacketQueue queue;
    // The queue keeps using the marker, so the marker is declared first and thereby destroyed
    // last.
    queue.setFlushMarker(marker.packet);
    AudioDecoder decoder;
    AVCodecContext *codec = pcmDecoder();
    QVERIFY(codec);
    decoder.init(codec, &queue, nullptr);
    // Queues the first marker, which the decoder has to skip; serial 1 below comes from it.
    queue.start();
    putPayload(queue, 200, 800); // 100 samples at 0.1 s
    putPayload(queue, 200); // no timestamp: continues from the previous frame
    AVFrame *frame = av_frame_alloc();
    QCOMPARE(decoder.decodeFrame(frame), 1);
    QCOMPARE(frame->pts, int64_t(800));
    av_frame_unref(frame);
    QCOMPARE(decoder.decodeFrame(frame), 1);
    // Continued from the frame before: 800 plus its 100 samples.
    QCOMPARE(frame->pts, int64_t(900));
    QCOMPARE(decoder.packetSerial(), 1);
    av_frame_unref(frame);
    // A seek: packets queued before the marker are stale, next pts is unknown again.
    putPayload(queue, 200, 4000);
    QCOMPARE(queue.put(marker.packet), 0);
    putPayload(queue, 200);
    QCOMPARE(decoder.decodeFrame(frame), 1);
    // Decoding the stale packet would give 4000, and keeping the old prediction would give 1000;
    // an unknown pts rules out both.
    QCOMPARE(frame->pts, int64_t(AV_NOPTS_VALUE));
    QCOMPARE(frame->nb_samples, 100); // the marker itself was not decoded
    QCOMPARE(decoder.packetSerial(), 2);
    av_frame_free(&frame);
    decoder.abort(nullptr);
    decoder.destroy();
}

void TestPlayerCore::abortReturnsFromFullRing()
{
    FlushMarker marker;
    VideoState state;
    std::condition_variable continueReading;
    state.audioQueue.setFlushMarker(marker.packet);
    // With a single slot, the second decoded frame already has to wait.
    QVERIFY(state.sampleQueue.init(&state.audioQueue, 1, false));
    AVCodecContext *codec = pcmDecoder();
    QVERIFY(codec);
    state.audioDecoder.init(codec, &state.audioQueue, &continueReading);
    // Must come before the packets are put, because a queue that has not been started refuses
    // them.
    state.audioDecoder.start(marker.packet, &state);
    for (int i = 0; i < 4; ++i)
        putPayload(state.audioQueue, 200, i * 100);
    QTRY_COMPARE_WITH_TIMEOUT(state.sampleQueue.remaining(), 1, 5000);
    // Of four packets, one fills the slot and one is held by the waiting decoder, which leaves
    // two. Only in this state does the abort below meet a blocked thread.
    QTRY_COMPARE_WITH_TIMEOUT(state.audioQueue.packetCount(), 2, 5000); // one decoded frame waits for a slot
    std::future<void> aborted
        = std::async(std::launch::async, [&state] { state.audioDecoder.abort(&state.sampleQueue); });
    QCOMPARE(aborted.wait_for(std::chrono::seconds(5)), std::future_status::ready);
    QVERIFY(!state.audioDecoder.isRunning());
    QCOMPARE(state.audioDecoder.taskResult(), 0);
    // The abort also discards the two packets the decoder never took.
    QCOMPARE(state.audioQueue.packetCount(), 0);
    // The frame already in the ring survives the abort; its duration is 100 samples at 8000 Hz, or
    // 0.0125 s.
    QCOMPARE(state.sampleQueue.peek()->duration, 100 / 8000.0);
    state.audioDecoder.destroy();
}

// No application object is created, since these tests use plain objects and standard threads, not
// queued signals.
QTEST_APPLESS_MAIN(TestPlayerCore)
#include "tst_playercore.moc"
