#include "multiimg/mimgimageloader.h"

#include "base/devicefamily.h"
#include "base/temptooltypes.h"
#include "base/units.h"
#include "colorpalette/tooldrawing.h"
#include "filemodel/familysblock.h"
#include "filemodel/fileprobe.h"
#include "filemodel/photocontainer.h"
#include "filemodel/thumbnails.h"
#include "multiimg/multiimglog.h"
#include "records/base64text.h"
#include "records/imganalysisjson.h"
#include "records/saveimgjson.h"
#include "tempcalc/grayframe.h"
#include "tempcalc/tempcalibparams.h"
#include "tempcalc/toolstats.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonObject>
#include <QtEndian>

#include <array>
#include <cmath>
#include <cstring>
#include <vector>

namespace {

// Names of tools stored without an index: the kind's letter and a running number per kind.
class ToolNamer final {
public:
    explicit ToolNamer(int lastNumberedKind)
        : m_lastNumberedKind(lastNumberedKind)
    { }

    QString name(int kind, int toolIndex)
    {
        if (toolIndex != -1)
            return toolNamePrefix(kind, toolIndex);
        if (kind < 0 || kind > m_lastNumberedKind || kind == 4)
            return QString();
        return toolNamePrefix(kind, m_counters[std::size_t(kind)]++);
    }

private:
    const int m_lastNumberedKind;
    std::array<int, 6> m_counters { { 1, 1, 1, 1, 1, 1 } };
};

// The tools saved with a result, under their names; a later tool of the same name replaces an earlier one.
template<class Tools, class KindOf>
void addTools(MImgImageRecord &record, int lastNumberedKind, const Tools &tools, KindOf kindOf)
{
    ToolNamer namer(lastNumberedKind);
    for (const auto &tool : tools) {
        if (isNoTemperature(tool.maxTemp()) || isNoTemperature(tool.minTemp()) || isNoTemperature(tool.avgTemp()))
            continue;
        record.tools.insert(namer.name(kindOf(tool), tool.toolIndex()),
                            { tool.maxTemp(), tool.minTemp(), tool.avgTemp() });
    }
}

// Inclusive indices [first, last] of start .. start + length inside 0 .. size - 1; first > last
// when nothing is inside.
std::pair<int, int> clippedSpan(double start, double length, int size)
{
    if (!std::isfinite(start) || !std::isfinite(length))
        return { 0, -1 };
    const double first = std::max(std::trunc(start), 0.0);
    const double last = std::min(std::floor(start + length), double(size - 1));
    if (first > last)
        return { 0, -1 };
    return { int(first), int(last) };
}

// Buffers kept for the photos of one load: the document bytes of a photo (shared by its document
// while it is read) and its raw frame.
struct LoadScratch {
    QByteArray document;
    // The decoded tempData text, its raw frame read in place.
    std::vector<quint16> decoded;
    std::vector<float> temperatures;
    std::vector<uchar> mask;
};

// The bounding boxes of the shields, edges included, as one byte per pixel.
void fillShieldMask(const QList<QPolygonF> &shields, int width, int height, std::vector<uchar> &mask)
{
    mask.assign(std::size_t(width) * std::size_t(height), 0);
    for (const QPolygonF &shield : shields) {
        const QRectF box = shield.boundingRect();
        const auto rows = clippedSpan(box.y(), box.height(), height);
        const auto columns = clippedSpan(box.x(), box.width(), width);
        for (int i = rows.first; i <= rows.second; ++i) {
            uchar *row = mask.data() + std::size_t(i) * std::size_t(width);
            std::fill(row + columns.first, row + columns.second + 1, uchar(1));
        }
    }
}

// Maximum, minimum and centre from the raw frame: the last width x height x 2 bytes of the
// decoded tempData text. False without such a frame.
bool frameStatistics(int devType, const SaveImgData &image, const QByteArray &text, MImgImageRecord &record,
                     LoadScratch &scratch)
{
    const QSize size = irSize(devType);
    const int width = size.width();
    const int height = size.height();
    const qint64 pixels = qint64(width) * height;
    if (pixels <= 0 || text.isEmpty())
        return false;
    const std::size_t frameBytes = 2 * std::size_t(pixels);
    const std::size_t decoded = decodeBase64Into(text, scratch.decoded);
    if (decoded < frameBytes)
        return false;
    auto *bytes = reinterpret_cast<uchar *>(scratch.decoded.data());
    std::size_t start = decoded - frameBytes;
    // A frame that starts at an odd byte moves down by one to lie on whole elements.
    if (start % 2 != 0) {
        std::memmove(bytes + start - 1, bytes + start, frameBytes);
        --start;
    }
    quint16 *counts = scratch.decoded.data() + start / 2;
    // In place: nothing to do on a little-endian host.
    qFromLittleEndian<quint16>(counts, pixels, counts);
    // Every element is written below, so a resize to the same size costs nothing.
    scratch.temperatures.resize(std::size_t(pixels));

    const SaveParamSetting p = image.parameterSetting();
    TempCalibParams calibration;
    calibration.fillFromAdjustParam(devType, p.lensInfo());
    grayCountsToTempsEx(calibration, counts, width, height, scratch.temperatures.data(), devType, p.ems(),
                        p.reflexTemp(), p.tempEnv(), p.tempAir(), p.hum(), p.distance(), float(p.airTrans()));
    const QList<QPolygonF> shields = image.shields();
    // Without shields no mask is needed.
    if (!shields.isEmpty())
        fillShieldMask(shields, width, height, scratch.mask);
    const FrameStatsBrief stats
        = computeFrameStatsBrief(scratch.temperatures.data(), shields.isEmpty() ? nullptr : scratch.mask.data(), width,
                                 height, centerSpotPixelCount(devType));
    record.maximum = stats.max;
    record.minimum = stats.min;
    record.centre = stats.centerMean;
    return true;
}

void readSavedImage(int devType, const LeanJsonDocument &document, MImgImageRecord &record, LoadScratch &scratch)
{
    SaveImgJson json;
    json.readJson(document.object(), devType, SaveImgData::Content::Measurement);
    const SaveImgData &image = json.saveImageRef();
    // Bytes of the document, read while it lives.
    const QByteArray tempText = document.textView(savedImageText(QLatin1String("tempData")));
    if (!frameStatistics(devType, image, tempText, record, scratch))
        qCDebug(lcMultiImg) << "no raw frame in" << record.path;
    record.time = QDateTime::fromMSecsSinceEpoch(json.saveDate(), Qt::LocalTime);
    addTools(record, ToolOutline, image.tempTools(), [](const SaveTempToolData &tool) { return tool.nType(); });
}

void readAnalysisDocument(const QJsonObject &object, MImgImageRecord &record)
{
    ImgAnalysisJson json;
    json.readJson(object, true);
    record.maximum = json.gMaxTemp();
    record.minimum = json.gMinTemp();
    record.centre = json.gCenterTemp();
    record.time = QDateTime::fromString(json.photoTime(), QStringLiteral("yyyyMMddhhmmss"));
    addTools(record, ToolCircle, json.tempInfos(), [](const TempMeasuringToolJson &tool) { return tool.toolType(); });
}

// The camera block of a family S photo without a document; false when the file is too short.
bool readCameraBlock(const QString &path, MImgImageRecord &record)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const FamilySBlock block = readFamilySBlock(file);
    if (!block.isValid())
        return false;
    record.maximum = block.maxTemp();
    record.minimum = block.minTemp();
    record.centre = block.centerTemp();
    record.time = QDateTime::fromMSecsSinceEpoch(block.captureTimeMs(), Qt::UTC);
    return true;
}

// One file of a known type; false when it gives no record.
bool analyseFile(int devType, const QString &path, MImgImageRecord &record, LoadScratch &scratch)
{
    LeanJsonDocument document;
    const int type = readFileDocument(path, document, devType, scratch.document);
    if (type == -1)
        return false;
    record = MImgImageRecord();
    record.path = path;
    if (isFamilyB(type) || isFamilyC(type)) {
        readSavedImage(type, document, record, scratch);
        return true;
    }
    if (isAnyFamilyS(type) && document.object().isEmpty())
        return readCameraBlock(path, record);
    if (isFamilyA(type) || isAnyFamilyS(type)) {
        readAnalysisDocument(document.object(), record);
        return true;
    }
    return false;
}

} // namespace

MImgWorkList MImgImageLoader::workList(const QStringList &paths, const QSet<QString> &loadedPaths)
{
    MImgWorkList work;
    for (const QString &path : paths) {
        // Only regular files: opening a FIFO or a device would block.
        if (!QFileInfo(path).isFile())
            continue;
        const int devType = fileDeviceType(path);
        if (devType == -1 || loadedPaths.contains(path))
            continue;
        work.append({ devType, path });
    }
    return work;
}

QVector<MImgImageRecord> MImgImageLoader::analyseFiles(const MImgWorkList &work)
{
    QVector<MImgImageRecord> records;
    records.reserve(work.size());
    LoadScratch scratch;
    for (const auto &entry : work) {
        MImgImageRecord record;
        if (analyseFile(entry.first, entry.second, record, scratch))
            records.append(record);
    }
    return records;
}

MImgLoadResult MImgImageLoader::loadFilesTask(const QStringList &paths, const QSet<QString> &loadedPaths,
                                              const QSize &thumbnailSize)
{
    MImgLoadResult result;
    result.records = analyseFiles(workList(paths, loadedPaths));
    for (const MImgImageRecord &record : qAsConst(result.records)) {
        if (!result.thumbnails.contains(record.path))
            result.thumbnails.insert(record.path, fileThumbnail(record.path, thumbnailSize));
    }
    for (const QString &path : paths) {
        if (!loadedPaths.contains(path) && !result.thumbnails.contains(path) && !result.unreadable.contains(path))
            result.unreadable.append(path);
    }
    return result;
}
