/*
 * Runs RtAnalysisThread on its own thread and gathers its signals in plain fields that a test can
 * compare. Beside the rig stand builders for its input: raw and preview frames, a family A file
 * pair and a parameter source that does not answer. A test builds WorkerRig, sets parameters in
 * info, pushes frames with sendY8 or sendY16 and reads the collected fields on its own thread.
 * Calls into the worker go through run or post. Answers arrive only when the test's thread
 * processes events, so a test must do that, or wait with a QTRY macro, before it compares.
 */
#pragma once

// The live worker on a real QThread for tests: the record it reads, blocking calls into its thread,
// and what it sends back collected on the test's thread through queued connections.

#include "base/temperatureframe.h"
#include "base/temptooltypes.h"
#include "realtime/rtanalysisimginfo.h"
#include "realtime/rtanalysisthread.h"
#include "records/imgtempparameterjson.h"
#include "records/savetempadjustparam.h"
#include "tempcalc/qvokeaparamrecord.h"

#include "../analysis/analysisworkerrig.h"
#include "../support/testpeers.h"
#include "../tempcalc/configblockbuilder.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QImage>
#include <QObject>
#include <QSize>
#include <QThread>
#include <QVector>

#include <random>

namespace RtRig {

// The constructor gives the worker a clock that returns this, so tests can compare frame and photo
// times for equality.
inline const QDateTime kFrameTime = QDateTime(QDate(2026, 3, 4), QTime(5, 6, 7, 8), Qt::UTC);

// Whole counts around mid scale, different in every pixel, little-endian pairs.
inline QByteArray y16Frame(const QSize &size, unsigned seed = 7, int extraBytes = 0)
{
    // The fixed seed makes a frame repeatable: equal seed and size give equal bytes, and a test
    // that needs differing frames passes different seeds.
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> counts(3000, 12000);
    // extraBytes adds zeros after the last pixel, for a frame longer than its sensor needs.
    QByteArray bytes(2 * size.width() * size.height() + extraBytes, '\0');
    for (int i = 0; i < size.width() * size.height(); ++i) {
        const int value = counts(random);
        // Low byte first: 10000 is 0x2710, stored as 0x10 and then 0x27.
        bytes[2 * i] = char(value & 0xff);
        bytes[2 * i + 1] = char(value >> 8);
    }
    return bytes;
}

// Reads the byte order y16Frame writes. It needs two bytes for each pixel of size and ignores what
// follows them.
inline std::vector<float> rawCounts(const QByteArray &y16, const QSize &size)
{
    std::vector<float> raw(std::size_t(size.width()) * size.height());
    // The uchar casts keep bytes of 0x80 and above from turning negative where char is signed.
    // 0x10 and 0x27 join as 0x10 | 0x2700, which is 10000.
    for (std::size_t i = 0; i < raw.size(); ++i)
        raw[i] = float(quint16(uchar(y16[int(2 * i)]) | (uchar(y16[int(2 * i + 1)]) << 8)));
    return raw;
}

// Rows and columns of distinct values.
inline QByteArray y8Frame(const QSize &size)
{
    // Neighbours differ by 3 along a row and by 7 down a column, modulo 256, so a copied row or
    // column shows up: row 5 starts 35, 38, 41.
    QByteArray bytes(size.width() * size.height(), '\0');
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            bytes[y * size.width() + x] = char((x * 3 + y * 7) & 0xff);
    return bytes;
}

// The family A parameter pair of range tempType and lens in folder; baseTemp shifts the curve (its
// base and its points) so that two pairs give different temperatures, also with the base the board
// temperature sets. The parameter record has neutral corrections.
inline bool writeFamilyAPair(const QString &folder, int tempType, int lens, float baseTemp = 30.0f)
{
    constexpr int kPairs = 6;
    ConfigBlockBuilder block(kPairs);
    block.setFloat(block.a() + 4, baseTemp);
    // The points rise in steps of 20 from 0 to 80 for a base of 30, and from 5 to 85 for a base of
    // 35. Pair 0 stays as the builder made it.
    for (int i = 1; i < kPairs; ++i)
        block.setPair(i, -20.0f + 20.0f * float(i) + (baseTemp - 30.0f), 1000.0f);
    QvoKeAParamRecord record;
    record.blackCount = 0;
    record.calDistance = 1.0f;
    record.calFpaTemp = 30.0f;
    record.envBands = { 1, 2, 3, 4 };
    const QvoKeAParamRecord::Bytes bytes = record.toBytes();
    // File names count ranges from 1 while tempType counts from 0: tempType 1 with lens 0 is
    // temp_jx_param_2_0.txt. The folder must exist, as QFile does not create it.
    QFile config(folder + QStringLiteral("/temp_jx_param_%1_%2.txt").arg(tempType + 1).arg(lens));
    QFile param(folder + QStringLiteral("/temp_alg_param_%1_%2.txt").arg(tempType + 1).arg(lens));
    // True only when both files open and take all their bytes; the second is not opened once the
    // first has failed.
    return config.open(QIODevice::WriteOnly) && config.write(block.bytes()) == block.bytes().size()
        && param.open(QIODevice::WriteOnly)
        && param.write(reinterpret_cast<const char *>(bytes.data()), qint64(bytes.size())) == qint64(bytes.size());
}

// A folder URL on a loopback port where nothing listens, with a short connect time: the worker
// keeps its local parameter files.
inline FamilyAParamSource deadParamSource()
{
    FamilyAParamSource source;
    source.folderUrl = QStringLiteral("ftp://127.0.0.1:%1/userdata/apply/").arg(TestPeers::freePort());
    source.credentials = QStringLiteral("camera:secret");
    source.limits.connectTimeoutSec = 1;
    return source;
}

// Owns the thread, the parameter record and the collected answers. The worker holds a pointer to
// info, so the thread must have ended before the members are destroyed; the destructor waits for
// that.
class WorkerRig final : public QObject {
    Q_OBJECT

public:
    WorkerRig(int devType, const QSize &sensor, const QString &paramDir = QString())
    {
        // Queued connections copy their arguments through the meta-type system, so custom types
        // must be registered before the first signal crosses threads.
        registerTempToolMetaTypes();
        qRegisterMetaType<SaveTempAdjustParam>("SaveTempAdjustParam");
        qRegisterMetaType<ImgTempParameterJson>("ImgTempParameterJson");
        qRegisterMetaType<RtCaptureSnapshot>("RtCaptureSnapshot");
        // reset writes defaults such as emissivity and humidity into the record, so a test sets
        // its own values after construction.
        info.setDevType(devType, sensor);
        info.reset(devType);
        // Created without a parent, since a QObject that has one cannot be moved to another
        // thread.
        worker = new RtAnalysisThread(&info);
        worker->moveToThread(&thread);
        calls.moveToThread(&thread);
        // The worker is deleted as its thread ends, so no test may delete it.
        connect(&thread, &QThread::finished, worker, &QObject::deleteLater);
        // The context object lives on the test's thread, so these lambdas run there and the
        // collected fields need no lock.
        connect(worker, &RtAnalysisThread::updateIrImage, this, [this](const QImage &image) {
            lastImage = image;
            ++imageCount;
        });
        connect(worker, &RtAnalysisThread::sendSaveY8ByteArray, this, [this](const QByteArray &y8) { lastY8 = y8; });
        connect(worker, &RtAnalysisThread::updateTempData, this,
                [this](const TemperatureFrame &frame, bool frozen, const QDateTime &time) {
                    lastFrame = frame;
                    lastFrozen = frozen;
                    lastTime = time;
                    ++frameCount;
                });
        connect(worker, &RtAnalysisThread::allTempsReady, this,
                [this](const QVector<SendTempToolResult> &results, float ems) {
                    lastResults = results;
                    lastEms = ems;
                    ++resultCount;
                });
        connect(worker, &RtAnalysisThread::toSaveQvoKgXTempParam, this,
                [this](const SaveTempAdjustParam &, int lens, int temp) {
                    savedLens = lens;
                    savedTempType = temp;
                    ++calibCount;
                });
        connect(worker, &RtAnalysisThread::toSaveQvoKeATempParam, this,
                [this](const ImgTempParameterJson &record, int, int) {
                    lastParamRecord = record;
                    ++paramCount;
                });
        connect(worker, &RtAnalysisThread::sendTip, this, [this](const QString &tip) { tips.append(tip); });
        connect(worker, &RtAnalysisThread::toCreateZNMBTool, this,
                [this](const QList<QPolygonF> &, const QRectF &rect, const QVector<bool> &matrix) {
                    outlineRect = rect;
                    outlineMatrix = matrix;
                    ++outlineCount;
                });
        connect(worker, &RtAnalysisThread::toStopRevVimg, this, [this] { ++stopVisibleCount; });
        connect(worker, &RtAnalysisThread::toSavePhotoTime, this, [this](const QDateTime &time) { photoTime = time; });
        connect(worker, &RtAnalysisThread::captureSnapshotReady, this,
                [this](const RtCaptureSnapshot &snapshot) { lastSnapshot = snapshot; });
        thread.start();
        // Blocks until the worker has its clock and frame size, so the first frame a test sends
        // meets a prepared worker.
        run([this, sensor, paramDir] {
            worker->setClock([] { return kFrameTime; });
            worker->resetForDevice(sensor, paramDir);
        });
    }
    ~WorkerRig() override
    {
        thread.quit();
        thread.wait();
    }

    // Runs f on the worker's thread and returns when it is done; the handover is one ThreadSanitizer sees.
    template<typename F> void run(F f) { calls.run(f); }
    // Queues f on the worker's thread without waiting.
    template<typename F> void post(F f) { calls.post(std::move(f)); }
    // Signals emitted during the blocking call are queued for this thread when it returns;
    // processEvents delivers them, so lastImage and lastY8 can be read at once.
    void sendY8(const QByteArray &y8)
    {
        run([this, y8] { worker->delSendIrY8Data(y8); });
        QCoreApplication::processEvents();
    }
    // Works like sendY8, but tests wait for frameCount or resultCount with a timeout before they
    // read the temperatures.
    void sendY16(const QByteArray &y16, float board, float fpa)
    {
        run([this, y16, board, fpa] { worker->delSendIrTempY16Data(y16, board, fpa); });
        QCoreApplication::processEvents();
    }

    RtAnalysisImgInfo info;
    WorkerCalls calls;
    QThread thread;
    RtAnalysisThread *worker = nullptr;

    QImage lastImage;
    int imageCount = 0;
    QByteArray lastY8;
    TemperatureFrame lastFrame;
    bool lastFrozen = false;
    QDateTime lastTime;
    int frameCount = 0;
    QVector<SendTempToolResult> lastResults;
    float lastEms = 0.0f;
    int resultCount = 0;
    // Stays -1 until a calibration is reported, since 0 is a real lens and range number.
    int savedLens = -1;
    int savedTempType = -1;
    int calibCount = 0;
    ImgTempParameterJson lastParamRecord;
    int paramCount = 0;
    QStringList tips;
    QRectF outlineRect;
    QVector<bool> outlineMatrix;
    int outlineCount = 0;
    int stopVisibleCount = 0;
    QDateTime photoTime;
    RtCaptureSnapshot lastSnapshot;
};

} // namespace RtRig
