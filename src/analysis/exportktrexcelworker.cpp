/*
 * Writes a recording's temperatures as comma-separated text, two header lines and then a row per
 * usable frame. The run opens the output, writes the header, sizes the buffers and picks a read
 * path by device family: indexed frames with JSON records, or a stream of packets. Both paths work
 * out a frame's time first, look it up among the chart's values, and decode and compute only when
 * it is not there. Header and rows have to walk the same columns in the same order. A failed write
 * is remembered and makes the run discard its output, whereas a read problem keeps the rows
 * written so far.
 */
#include "analysis/exportktrexcelworker.h"

#include "analysis/analysislog.h"
#include "base/devicefamily.h"
#include "base/units.h"
#include "base/writeguard.h"
#include "colorpalette/tooldrawing.h"
#include "media/seekframeiterate.h"
#include "records/imganalysisjson.h"
#include "records/qvokgxsavektrjson.h"
#include "tempcalc/atmosphere.h"
#include "tempcalc/grayframe.h"
#include "tempcalc/qvokeatempcalculautil.h"
#include "tempcalc/toolstats.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QHash>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>

#include <cmath>
#include <vector>

namespace {

// Byte positions inside a temperature packet: a 16-bit value in hundredths at 26, and the pixel
// counts from 34 onwards.
constexpr int kFpaOffset = 26;
constexpr int kCountsOffset = 34;

QString trWorker(const char *text)
{
    return QCoreApplication::translate("ExportKtrExcelWorker", text);
}

// Reads exactly length bytes at pos into out (resized once, then reused); false unless they all lie
// inside the device.
bool readInto(QIODevice &device, qint64 pos, qint64 length, QByteArray &out)
{
    const qint64 size = device.size();
    // Comparing with size - pos avoids the overflow that pos + length could cause. With 100 bytes
    // in the device, 20 bytes at 90 are refused because only 10 remain.
    if (pos < 0 || length < 0 || pos > size || length > size - pos)
        return false;
    if (out.size() != length)
        out.resize(int(length));
    return device.seek(pos) && device.read(out.data(), length) == length;
}

// n little-endian 16-bit counts as floats.
void unpackCounts(const uchar *bytes, int n, float *out)
{
    // The low byte comes first: 0x34 followed by 0x12 gives 0x1234, or 4660.
    for (int i = 0; i < n; ++i)
        out[i] = float(quint16(bytes[2 * i] | (bytes[2 * i + 1] << 8)));
}

qint64 msecsAfter(const QDateTime &start, double seconds)
{
    // Fractions of a millisecond are cut, not rounded: 1.2345 s adds 1234 ms. An infinite or NaN
    // time adds nothing, because converting it to an integer would be undefined.
    const double offset = std::isfinite(seconds) ? std::trunc(seconds * 1000.0) : 0.0;
    return msecsSinceEpochLocal(start) + qint64(offset);
}

// One export: the columns, the output file, the frame buffers and the two read paths.
class CsvExport {
public:
    // Keeps references only, so the snapshot, the cancel flag and the writer must outlive this
    // object.
    CsvExport(const KtrExportSnapshot &snapshot, const std::atomic<bool> &cancel,
              const ExportKtrExcelWorker::LineWriter &lineWriter)
        : s(snapshot)
        , cancelRequested(cancel)
        , writeLine(lineWriter)
    { }

    bool run(const QString &path, QStringList names);

private:
    using ToolValues = QHash<QString, ChartStatValues>;

    void writeHeader();
    bool writeRow(qint64 ts, const ChartStatValues &global, const ToolValues &tools);
    void appendValues(QByteArray &line, const ChartStatValues &values) const;
    void appendCell(QByteArray &line, const QString &text) const;
    // Values of a frame the chart holds; false when it holds none at ts.
    bool chartValues(qint64 ts, ChartStatValues &global, ToolValues &tools) const;
    void storeComputed(const FrameStats &stats, const QVector<SendTempToolResult> &results, ChartStatValues &global,
                       ToolValues &tools) const;
    void computeFamilyB(const QvoKgXSaveKtrJson &record, ChartStatValues &global, ToolValues &tools);
    void computeFamilyA(const ImgAnalysisJson &record, ChartStatValues &global, ToolValues &tools);
    void computeCorrected(TempCalibParams &block, ChartStatValues &global, ToolValues &tools);
    // False when the recording cannot be read.
    bool framePath();
    bool packetPath();
    bool put(const QByteArray &line);

    const KtrExportSnapshot &s;
    const std::atomic<bool> &cancelRequested;
    const ExportKtrExcelWorker::LineWriter &writeLine;
    // Points at a local of run() and is valid only while run() executes.
    QSaveFile *file = nullptr;
    bool writeFailed = false;
    bool maxShown = false;
    bool minShown = false;
    bool avgShown = false;
    // Number of statistics shown, 0 to 3, which is also the column count of the whole image and of
    // each tool that is not a point.
    int k = 0;
    bool hasG = false;
    QStringList names;
    int w = 0;
    int h = 0;
    // Pixels per frame, w * h, or 0 when either side is not positive. The frame buffers are sized
    // from it.
    int n = 0;
    QByteArray rawBytes;
    QByteArray jsonBytes;
    std::vector<float> counts;
    std::vector<uint16_t> counts16;
    std::vector<float> temps;
};

// A short write counts as a failure just like -1. The first failure sticks: later calls write
// nothing and return false, so callers may ignore a result and leave the check to run().
bool CsvExport::put(const QByteArray &line)
{
    if (!writeFailed && writeLine(*file, line) != line.size())
        writeFailed = true;
    return !writeFailed;
}

void CsvExport::appendCell(QByteArray &line, const QString &text) const
{
    line += text.toLocal8Bit();
    line += ',';
}

// The first line holds names, the second the captions below them. With maximum and average shown,
// the whole image and a tool P1, the name line has the time, the image name, an empty cell and P1;
// the caption line has an empty cell, maximum, average and average.
void CsvExport::writeHeader()
{
    QByteArray first;
    QByteArray second;
    appendCell(first, trWorker(QT_TRANSLATE_NOOP("ExportKtrExcelWorker", "时间")));
    appendCell(second, QString());
    QStringList captions;
    if (maxShown)
        captions.append(trWorker(QT_TRANSLATE_NOOP("ExportKtrExcelWorker", "最大值")));
    if (minShown)
        captions.append(trWorker(QT_TRANSLATE_NOOP("ExportKtrExcelWorker", "最小值")));
    if (avgShown)
        captions.append(trWorker(QT_TRANSLATE_NOOP("ExportKtrExcelWorker", "平均值")));
    const auto addColumns = [&](const QString &name, bool pointTool) {
        appendCell(first, name);
        // A point tool has one column, captioned as the average even when only the maximum is
        // shown.
        if (pointTool) {
            if (k >= 1)
                appendCell(second, trWorker(QT_TRANSLATE_NOOP("ExportKtrExcelWorker", "平均值")));
            return;
        }
        // The name fills the first of the tool's k columns; k - 1 empty cells keep the next name
        // above its own captions.
        for (int i = 1; i < k; ++i)
            appendCell(first, QString());
        for (const QString &caption : qAsConst(captions))
            appendCell(second, caption);
    };
    if (hasG)
        addColumns(trWorker(QT_TRANSLATE_NOOP("ExportKtrExcelWorker", "全图")), false);
    for (const QString &name : qAsConst(names))
        addColumns(name, name.startsWith(QLatin1Char('P')));
    put(first + '\n');
    put(second + '\n');
}

void CsvExport::appendValues(QByteArray &line, const ChartStatValues &values) const
{
    if (maxShown)
        appendCell(line, temperatureNumber(values.max));
    if (minShown)
        appendCell(line, temperatureNumber(values.min));
    if (avgShown)
        appendCell(line, temperatureNumber(values.avg));
}

bool CsvExport::writeRow(qint64 ts, const ChartStatValues &global, const ToolValues &tools)
{
    QByteArray line;
    // Formatting as UTC adds no time zone shift to ts: 1500 reads 1970/01/01 00:00:01:500.
    appendCell(line, QDateTime::fromMSecsSinceEpoch(ts, Qt::UTC).toString(QStringLiteral("yyyy/MM/dd hh:mm:ss:zzz")));
    if (hasG)
        appendValues(line, global);
    for (const QString &name : qAsConst(names)) {
        // A tool without a value at this frame reads as no value, never as a temperature.
        const ChartStatValues values = tools.value(name);
        // Has to be the same test as in writeHeader(), or the cells after this tool slide under
        // the wrong captions.
        if (name.startsWith(QLatin1Char('P')))
            appendCell(line, temperatureNumber(values.avg));
        else
            appendValues(line, values);
    }
    line += '\n';
    return put(line);
}

bool CsvExport::chartValues(qint64 ts, ChartStatValues &global, ToolValues &tools) const
{
    // The match is exact to the millisecond; a frame that is 1 ms off counts as not plotted and is
    // computed.
    const auto it = s.chart.frames.constFind(ts);
    if (it == s.chart.frames.constEnd())
        return false;
    global = it->global;
    for (const QString &name : qAsConst(names)) {
        // A name's position in the chart's list is also its index in the frame's values. A tool
        // missing from either is left out of the result, and the frame still counts as found.
        const int index = s.chart.toolNames.indexOf(name);
        if (index >= 0 && index < it->tools.size())
            tools.insert(name, it->tools.at(index));
    }
    return true;
}

// Brings computed results into the chart's unit, so they can stand beside copied rows. The key
// from toolNamePrefix() must equal the exported name for writeRow() to find it; results of tools
// that are not exported are simply never looked up.
void CsvExport::storeComputed(const FrameStats &stats, const QVector<SendTempToolResult> &results,
                              ChartStatValues &global, ToolValues &tools) const
{
    const int unit = s.chart.tempUnit;
    global = chartPointValues(stats.max, stats.min, stats.mean, unit);
    for (const SendTempToolResult &result : results) {
        tools.insert(toolNamePrefix(result.toolType, result.toolIndex),
                     chartPointValues(result.max, result.min, result.avg, unit));
    }
}

// Shared by family B frames and the packet path. Expects n values in counts, turns them into
// temps, then takes the statistics with the snapshot's emissivity, reflected and air temperature.
void CsvExport::computeCorrected(TempCalibParams &block, ChartStatValues &global, ToolValues &tools)
{
    const AnalysisImgInfo &info = s.info;
    const int devType = info.devType();
    grayFrameToTemps(block, counts.data(), w, h, temps.data(), devType, info.reflexTemp(), info.tempEnv(),
                     info.tempAir(), info.humidity(), info.distance(), info.airTrans());
    TempCorrectionBlock correction;
    correction.devType = devType;
    correction.transmittance = calibTransmittance(block, info.tempEnv(), info.humidity(), devType);
    correction.emissivity = info.emissivity();
    correction.reflectedTemp = info.reflexTemp();
    correction.atmosphereTemp = info.tempAir();
    // A mask with fewer than n bytes is replaced by a null pointer, so no buffer shorter than the
    // frame is handed on.
    const uchar *shield
        = s.shieldMask.size() >= n ? reinterpret_cast<const uchar *>(s.shieldMask.constData()) : nullptr;
    QVector<SendTempToolResult> results;
    const FrameStats stats = computeToolStatsCorrected(temps.data(), shield, w, h, s.tools, correction,
                                                       centerSpotPixelCount(devType), results);
    storeComputed(stats, results, global, tools);
}

void CsvExport::computeFamilyB(const QvoKgXSaveKtrJson &record, ChartStatValues &global, ToolValues &tools)
{
    unpackCounts(reinterpret_cast<const uchar *>(rawBytes.constData()), n, counts.data());
    // Each frame gets a fresh block filled from its own lens record, unlike the packet path, which
    // carries one block along.
    TempCalibParams block;
    block.fillFromAdjustParam(s.info.devType(), record.lensInfo());
    computeCorrected(block, global, tools);
}

void CsvExport::computeFamilyA(const ImgAnalysisJson &record, ChartStatValues &global, ToolValues &tools)
{
    const AnalysisImgInfo &info = s.info;
    const uchar *raw = reinterpret_cast<const uchar *>(rawBytes.constData());
    for (int i = 0; i < n; ++i)
        counts16[size_t(i)] = readU16LE(raw + 2 * i);
    // Starts from the parameters stored with the frame, then overrides these six with the
    // snapshot's, so the export follows the snapshot's settings while the rest stays the frame's
    // own.
    ImgTempParameterJson params = record.tempParam();
    params.setEms(info.emissivity());
    params.setReflexTemp(info.reflexTemp());
    params.setAmbientTemp(info.tempEnv());
    params.setAirTemp(info.tempAir());
    params.setHumidity(info.humidity());
    params.setTargetDistance(info.distance());
    QvoKeATempCalculaUtil calculator;
    calculator.initFromPhotoParameters(params);
    calculator.calculate(counts16.data(), w, h, temps.data());
    const uchar *shield
        = s.shieldMask.size() >= n ? reinterpret_cast<const uchar *>(s.shieldMask.constData()) : nullptr;
    QVector<SendTempToolResult> results;
    const FrameStats stats
        = computeToolStats(temps.data(), shield, w, h, s.tools, centerSpotPixelCount(info.devType()), results);
    storeComputed(stats, results, global, tools);
}

// Walks the frames by index, using the JSON offset and length lists and a raw region of equally
// sized frames. A cancel is noticed between frames and ends the walk as a success.
bool CsvExport::framePath()
{
    QIODevice *device = s.recording.get();
    if (!device || !device->isOpen()) {
        qCDebug(lcAnalysis) << "video file err";
        return false;
    }
    const AnalysisImgInfo &info = s.info;
    const bool familyB = isFamilyB(info.devType());
    const QVector<qint64> offsets = info.frameJsonOffsets();
    const QVector<int> lengths = info.frameJsonLengths();
    const qint64 frameBytes = qint64(n) * 2;
    // The raw region as far as the file really holds it.
    const qint64 fileSize = device->size();
    // A region said to hold 5000 bytes from offset 1000 counts as 3000 in a file of 4000.
    const qint64 rawOffset = info.rawDataOffset();
    const qint64 rawSize
        = rawOffset < 0 || rawOffset > fileSize ? 0 : std::min(info.rawDataSize(), fileSize - rawOffset);
    for (int d = 0; d < info.frameCount() && !cancelRequested.load(); ++d) {
        if (d >= offsets.size() || d >= lengths.size())
            return false;
        // Frame d needs d + 1 whole frames in the region: with 8 bytes per frame, d = 2 needs 24.
        // This holds for plotted frames too, as the chart is asked only later.
        if (rawSize < frameBytes * (d + 1)) {
            qCDebug(lcAnalysis) << "seek范围越界";
            return false;
        }
        if (!readInto(*device, info.frameJsonBase() + offsets.at(d), lengths.at(d), jsonBytes))
            return false;
        const QJsonDocument document = QJsonDocument::fromJson(jsonBytes);
        // A record that is not a JSON object costs only its own row; d still advances, so later
        // frames keep their offsets.
        if (!document.isObject())
            continue;
        QvoKgXSaveKtrJson recordB;
        ImgAnalysisJson recordA;
        qint64 ts = 0;
        if (familyB) {
            recordB.readJson(document.object(), 1.0, false);
            // A stored time of -1 means none, so the time is derived from the index: at 0.5 s per
            // frame, frame 3 lies 1500 ms after the shot time.
            ts = recordB.saveTimeStamp() != -1 ? recordB.saveTimeStamp()
                                               : msecsAfter(info.shotTime(), info.frameInterval() * d);
        } else {
            recordA.readJson(document.object(), false);
            ts = recordA.timeStamp();
        }
        ChartStatValues global;
        ToolValues tools;
        // The raw counts are read only for frames the chart does not hold, which spares plotted
        // frames the read and the computation.
        if (!chartValues(ts, global, tools)) {
            if (!readInto(*device, rawOffset + frameBytes * d, frameBytes, rawBytes))
                return false;
            if (familyB)
                computeFamilyB(recordB, global, tools);
            else
                computeFamilyA(recordA, global, tools);
        }
        // The recording itself was readable, hence true; run() sees writeFailed and reports the
        // failure.
        if (!writeRow(ts, global, tools))
            return true;
    }
    return true;
}

// Opens the recording by its path and reads packets in sequence. Returns false only when it cannot
// be opened; a recording without packets leaves just the header.
bool CsvExport::packetPath()
{
    const AnalysisImgInfo &info = s.info;
    SeekFrameIterate frames(info.filePath(), qint64(n) * 2);
    if (!frames.isOpen())
        return false;
    // A copy, because the snapshot is const and each computed packet sets its own temperature in
    // the block.
    TempCalibParams block = s.calib;
    QByteArray packet;
    double seconds = 0.0;
    if (!frames.nextTempPacket(packet, seconds))
        return true;
    while (!cancelRequested.load()) {
        if (!packet.isEmpty()) {
            const qint64 ts = msecsAfter(info.shotTime(), seconds);
            ChartStatValues global;
            ToolValues tools;
            bool haveRow = chartValues(ts, global, tools);
            // Only a frame to be computed needs the full packet: with n = 4 that is 34 + 8 = 42
            // bytes. A shorter one gets no row.
            if (!haveRow && packet.size() >= kCountsOffset + 2 * qint64(n)) {
                const uchar *bytes = reinterpret_cast<const uchar *>(packet.constData());
                // A stored 2531 becomes 25.31.
                block.setRealFpaTemp(float(readU16LE(bytes + kFpaOffset)) / 100.0f);
                unpackCounts(bytes + kCountsOffset, n, counts.data());
                computeCorrected(block, global, tools);
                haveRow = true;
            }
            if (haveRow && !writeRow(ts, global, tools))
                return true;
        }
        if (!frames.nextTempPacket(packet, seconds))
            break;
    }
    return true;
}

bool CsvExport::run(const QString &path, QStringList exportNames)
{
    maxShown = s.chart.maxShown;
    minShown = s.chart.minShown;
    avgShown = s.chart.avgShown;
    k = int(maxShown) + int(minShown) + int(avgShown);
    GuardedSaveFile output(path);
    if (!output.open(QIODevice::WriteOnly))
        return false;
    file = &output;
    // value(0) copes with an empty list. The marker is taken off so that names holds tools only.
    hasG = exportNames.value(0) == QLatin1String("G");
    if (hasG)
        exportNames.removeFirst();
    names = exportNames;
    writeHeader();

    const int devType = s.info.devType();
    w = s.width;
    h = s.height;
    n = w > 0 && h > 0 ? w * h : 0;
    counts.assign(size_t(n), 0.0f);
    temps.assign(size_t(n), 0.0f);
    bool readable = true;
    // With no pixels, or a device in none of the three families, neither path runs and the file
    // holds only the header.
    if (n > 0 && (isFamilyB(devType) || isFamilyA(devType))) {
        if (isFamilyA(devType))
            counts16.assign(size_t(n), 0);
        readable = framePath();
    } else if (n > 0 && isFamilyC(devType)) {
        readable = packetPath();
    }
    // Checked before the commit, so a partly written file never replaces an existing one.
    if (writeFailed) {
        output.cancelWriting();
        return false;
    }
    // What was written so far is kept even when the recording could not be read to the end.
    return output.commit() && readable;
}

} // namespace

ExportKtrExcelWorker::ExportKtrExcelWorker(KtrExportSnapshot snapshot, QObject *parent)
    : QObject(parent)
    , m_snapshot(std::move(snapshot))
    , m_writeLine([](QIODevice &device, const QByteArray &line) { return device.write(line); })
{ }

ExportKtrExcelWorker::~ExportKtrExcelWorker() = default;

// Blocks its thread until the export ends and then emits one result. The cancel flag is not reset
// here, so a cancel that came before the start leaves a file with only the header.
void ExportKtrExcelWorker::exportExcel(const QString &excelFilePath, const QStringList &exportToolNames)
{
    CsvExport exporter(m_snapshot, cancelRequested, m_writeLine);
    emit exportExcelResult(exporter.run(excelFilePath, exportToolNames));
}

// Call it directly: a queued call would wait in the worker's event loop until the running export
// had finished.
void ExportKtrExcelWorker::cancelExport()
{
    cancelRequested.store(true);
}
