// Control-link parser throughput: 640 x 512 family A Y16 frames (655,380 bytes) and family C
// frames fed through TcpClient::delRevDataSlot in chunks of 4 KiB, 64 KiB and whole frames,
// beside a memcpy of the same bytes. Frame intake: the camera emulator streams Y16 frames over
// loopback as fast as it can, counted through WinTcpSocket, the queued readyRead, the parser and
// sendIrTempY16Data, beside a plain blocking recv loop reading the same emulator.

#include "common/benchsupport.h"
#include "device/tcpclient.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QProcess>
#include <QTcpServer>
#include <QTimer>
#include <QtEndian>

#include <cstdio>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

constexpr int kWidth = 640;
constexpr int kHeight = 512;
// Two bytes per pixel: 640 x 512 x 2 = 655,360. The family A envelope adds 2 + 4 + 2 + 8 + 4 = 20
// bytes, the 20 used in the rate formulas below.
constexpr int kImageBytes = kWidth * kHeight * 2;
// One parser iteration therefore feeds 16 x 655,380 = 10,486,080 bytes of family A.
constexpr int kFramesPerRun = 16;
constexpr double kIntakeSeconds = 2.0;

// Bytes per second of the two intake rows, for the ratio printed after the run.
double clientIntakeRate = 0.0;
// Both rates stay 0 until their row has measured something, and main() prints the intake line only
// when both are above 0.
double plainIntakeRate = 0.0;

// Gives the four bytes lowest first on any host: 655,368 (0xA0008) becomes 08 00 0A 00. The
// QByteArray copies them, so the local may go out of scope.
QByteArray le32(qint32 value)
{
    const qint32 bits = qToLittleEndian(value);
    return QByteArray(reinterpret_cast<const char *>(&bits), 4);
}

// Builds one frame of 655,380 bytes whose length field holds 8 + 655,360 = 655,368. The literals
// carry explicit sizes because they contain zero bytes, at which a plain C string would end.
QByteArray familyAFrame()
{
    const QByteArray image(kImageBytes, '\x11');
    return QByteArray("\xAA\x55", 2) + le32(8 + kImageBytes) + QByteArray("\x05\0", 2) + QByteArray(8, '\x01') + image
        + QByteArray("\0\0\x55\xAA", 4);
}

// The length field holds the payload alone: 4 + 8 + 655,360 = 655,372. With the 10 bytes in front
// of it the frame is 655,382 bytes long.
QByteArray familyCFrame()
{
    const QByteArray payload
        = QByteArray("\x01\x00\x00\x00", 4) + QByteArray(8, '\x02') + QByteArray(kImageBytes, '\x11');
    return QByteArray("\xFF\x5A\x5A\xFF", 4) + le32(payload.size()) + QByteArray(2, '\x01') + payload;
}

// Joins 16 copies of the frame before cutting, so chunk borders drift across frame borders and one
// chunk can hold the end of one frame and the start of the next. For family A, 4096-byte chunks
// give 2561 pieces, the last of 320 bytes.
QList<QByteArray> chunked(const QByteArray &frame, int chunkBytes)
{
    QByteArray stream;
    for (int i = 0; i < kFramesPerRun; ++i)
        stream += frame;
    // A chunk size of 0 means whole frames, which gives 16 chunks.
    const int step = chunkBytes > 0 ? chunkBytes : frame.size();
    QList<QByteArray> chunks;
    for (int offset = 0; offset < stream.size(); offset += step)
        chunks.append(stream.mid(offset, step));
    return chunks;
}

// A client whose link is a loopback listener that never sends, so only the fed bytes count.
struct FedClient {
    // Declared before the client so that it is destroyed after it; the listener outlives the
    // connection made to it.
    QTcpServer server;
    TcpClient client;
    int frames = 0;

    explicit FedClient(int devType)
    {
        // Port 0 lets the system pick a free port, which serverPort() can report only once
        // listen() has run.
        server.listen(QHostAddress::LocalHost, 0);
        client.connectToDevice(devType, QStringLiteral("127.0.0.1"), server.serverPort());
        // The client is also the context object and lives in this thread, so the connection is
        // direct: the counter rises during the emission, without an event loop.
        QObject::connect(&client, &TcpClient::sendIrTempY16Data, &client,
                         [this](const QByteArray &, float, float) { ++frames; });
    }
};

void parserThroughput(benchmark::State &state, int devType, const QByteArray &frame, int chunkBytes)
{
    // Cutting and connecting happen before the loop, so the timing covers only the slot calls.
    // Those bypass the socket and the event loop.
    const QList<QByteArray> chunks = chunked(frame, chunkBytes);
    FedClient fed(devType);
    for (auto _ : state) {
        for (const QByteArray &chunk : chunks)
            fed.client.delRevDataSlot(chunk);
    }
    // Each iteration feeds 16 complete frames, so 3 iterations must report 48. On a mismatch the
    // run is marked as failed, and SummaryReporter then leaves it out of the ratios.
    if (fed.frames != int(state.iterations()) * kFramesPerRun)
        state.SkipWithError("frames were lost");
    state.SetBytesProcessed(state.iterations() * qint64(frame.size()) * kFramesPerRun);
    state.counters["chunks"] = double(chunks.size());
}

// Each iteration reports the average of 4 copies as its time, so the row must be registered with
// UseManualTime().
void memcpyFloor(benchmark::State &state, std::size_t bytes)
{
    for (auto _ : state)
        state.SetIterationTime(benchsupport::memcpySeconds(bytes, 4));
    state.SetBytesProcessed(state.iterations() * qint64(bytes));
}

// One emulator for both intake rows.
QProcess &emulator(quint16 &port)
{
    // Static, so the second intake row finds the process already running and gets the port
    // remembered from the first.
    static QProcess process;
    static quint16 listening = 0;
    if (process.state() == QProcess::NotRunning) {
        process.start(QStringLiteral(CAM_EMU_PATH),
                      { QStringLiteral("--role"), QStringLiteral("family-a"), QStringLiteral("--y16-only"),
                        QStringLiteral("--fps"), QStringLiteral("0"), QStringLiteral("--width"),
                        QString::number(kWidth), QStringLiteral("--height"), QString::number(kHeight) });
        // The port is the third space-separated word of the first output line. If the word is
        // missing or not a number the result is 0, which both intake rows treat as no emulator.
        // Each wait is limited to 5 seconds.
        if (process.waitForStarted(5000) && process.waitForReadyRead(5000))
            listening = quint16(process.readLine().trimmed().split(' ').value(2).toUInt());
    }
    port = listening;
    return process;
}

// The 16-byte start request for the plain socket, which has no TcpClient to build it.
QByteArray startCommand()
{
    return QByteArray("\xAA\x55", 2) + le32(6) + QByteArray("\x06\0", 2) + le32(0) + QByteArray("\0\0\x55\xAA", 4);
}

void intakeThroughClient(benchmark::State &state)
{
    quint16 port = 0;
    emulator(port);
    for (auto _ : state) {
        TcpClient client;
        qint64 frames = 0;
        QObject::connect(&client, &TcpClient::sendIrTempY16Data, &client,
                         [&frames](const QByteArray &, float, float) { ++frames; });
        if (port == 0 || !client.connectToDevice(16, QStringLiteral("127.0.0.1"), port)) {
            state.SkipWithError("no emulator");
            return;
        }
        client.sendBinaryCommand(BinaryCommandId::Start, 0);
        // Frames reach the client through queued readyRead signals, so an event loop has to run
        // for the whole window; the timer ends it after 2 seconds.
        QEventLoop loop;
        QTimer::singleShot(int(kIntakeSeconds * 1000), &loop, &QEventLoop::quit);
        loop.exec();
        state.SetIterationTime(kIntakeSeconds);
        // Turns whole frames into bytes: 1000 frames in 2 seconds are 327,690,000 bytes per
        // second. A frame still incomplete at the end is not counted, whereas the plain loop
        // counts every byte received.
        clientIntakeRate = double(frames) * (kImageBytes + 20) / kIntakeSeconds;
        state.counters["frames_per_s"] = double(frames) / kIntakeSeconds;
        state.counters["MB_per_s"] = clientIntakeRate / 1e6;
    }
}

void intakePlainRecv(benchmark::State &state)
{
    quint16 port = 0;
    emulator(port);
    for (auto _ : state) {
        const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address {};
        address.sin_family = AF_INET;
        address.sin_port = htons(port);
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        if (port == 0 || ::connect(fd, reinterpret_cast<sockaddr *>(&address), sizeof(address)) != 0) {
            ::close(fd);
            state.SkipWithError("no emulator");
            return;
        }
        const QByteArray start = startCommand();
        ::send(fd, start.constData(), size_t(start.size()), MSG_NOSIGNAL);
        // 200,000 microseconds. Without a receive timeout a silent emulator would block recv() and
        // the elapsed-time check would never be reached.
        timeval timeout { 0, 200000 };
        ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof(timeout));
        std::vector<char> buffer(4 * 1024 * 1024);
        qint64 bytes = 0;
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < qint64(kIntakeSeconds * 1000)) {
            // A negative result, such as a timeout, goes back to the clock check, while 0 means
            // the peer closed the connection and ends the loop early.
            const ssize_t n = ::recv(fd, buffer.data(), buffer.size(), 0);
            if (n > 0)
                bytes += n;
            else if (n == 0)
                break;
        }
        ::close(fd);
        state.SetIterationTime(kIntakeSeconds);
        plainIntakeRate = double(bytes) / kIntakeSeconds;
        state.counters["frames_per_s"] = plainIntakeRate / (kImageBytes + 20);
        state.counters["MB_per_s"] = plainIntakeRate / 1e6;
    }
}

} // namespace

int main(int argc, char **argv)
{
    // The sockets, timers and process used by the benchmarks need the application object, so it is
    // created before any of them runs.
    QCoreApplication app(argc, argv);
    const QByteArray a = familyAFrame();
    const QByteArray c = familyCFrame();
    const std::size_t streamBytes = std::size_t(a.size()) * kFramesPerRun;
    const QList<QPair<const char *, int>> chunkSizes { { "4KiB", 4096 }, { "64KiB", 65536 }, { "frame", 0 } };
    for (const auto &size : chunkSizes) {
        // Device type 16 goes with the family A frame and 13 with family C; the client has to be
        // opened with the type that matches the bytes fed to it.
        benchmark::RegisterBenchmark((std::string("parser/A/") + size.first).c_str(), parserThroughput, 16, a,
                                     size.second);
        benchmark::RegisterBenchmark((std::string("parser/C/") + size.first).c_str(), parserThroughput, 13, c,
                                     size.second);
    }
    // UseManualTime() appends /manual_time to the reported name, hence the longer name in the
    // lookup below.
    benchmark::RegisterBenchmark("memcpy/stream", memcpyFloor, streamBytes)->UseManualTime();
    // A single iteration is one 2-second window; without the fixed count the library could repeat
    // it to reach its minimum time.
    benchmark::RegisterBenchmark("intake/TcpClient", intakeThroughClient)->UseManualTime()->Iterations(1);
    benchmark::RegisterBenchmark("intake/plain-recv", intakePlainRecv)->UseManualTime()->Iterations(1);

    benchsupport::SummaryReporter reporter;
    benchsupport::runBenchmarks(argc, argv, reporter);
    for (const auto &size : chunkSizes) {
        for (const char *family : { "A", "C" })
            benchsupport::printComparison(reporter, std::string("parser/") + family + "/" + size.first,
                                          "memcpy/stream/manual_time");
    }
    if (clientIntakeRate > 0.0 && plainIntakeRate > 0.0)
        std::printf("intake: TcpClient %.1f frames/s, %.1f MB/s; plain recv %.1f MB/s; byte-rate ratio %.2f\n",
                    clientIntakeRate / (kImageBytes + 20), clientIntakeRate / 1e6, plainIntakeRate / 1e6,
                    clientIntakeRate / plainIntakeRate);
    quint16 port = 0;
    emulator(port).kill();
    // kill() only requests the end of the process. Waiting up to 3 seconds lets the exit be
    // collected before the static QProcess is destroyed.
    emulator(port).waitForFinished(3000);
    return 0;
}
