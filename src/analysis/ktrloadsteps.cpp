/*
 * Prepares parts of a recording for analysis: saved measurement tools become tool records, a
 * family C trailer yields its JSON document, and the MP4 range is copied to a file of its own. The
 * three jobs share no state. Converting tools also stores outline points in the given
 * AnalysisImgInfo, while the playable copy remembers its path between write and remove.
 */
#include "analysis/ktrloadsteps.h"
#include "platform/privatefolder.h"

#include "analysis/analysislog.h"
#include "filemodel/containerio.h"
#include "filemodel/containerwrite.h"
#include "filemodel/recordingtrailer.h"
#include "measurecore/analysisimginfo.h"
#include "records/savetemptooldata.h"

#include <QDir>
#include <QFile>
#include <QJsonObject>
#include <QUuid>

#include <cmath>

namespace {

// Rectangles and ovals shrink to two opposite corners, so the points only make sense together with
// the record's toolType. Outlines give their bounding corners here.
QPolygonF toolPolygon(const SaveTempToolData &tool)
{
    switch (tool.nType()) {
    case ToolPoint:
        return QPolygonF(QVector<QPointF> { tool.point() });
    case ToolLine:
        return QPolygonF(QVector<QPointF> { tool.line().p1(), tool.line().p2() });
    case ToolRect:
        return QPolygonF(QVector<QPointF> { tool.rect().topLeft(), tool.rect().bottomRight() });
    case ToolCircle:
        return QPolygonF(QVector<QPointF> { tool.oval().topLeft(), tool.oval().bottomRight() });
    default:
        return QPolygonF(QVector<QPointF> { tool.edge().rect().topLeft(), tool.edge().rect().bottomRight() });
    }
}

} // namespace

QList<SendTempToolInfo> savedToolRecords(const QList<SaveTempToolData> &tools, float fileEmissivity,
                                         int firstOutlineIndex, AnalysisImgInfo &info)
{
    QList<SendTempToolInfo> records;
    int outlineCounter = firstOutlineIndex;
    for (const SaveTempToolData &tool : tools) {
        SendTempToolInfo record;
        record.toolType = tool.nType();
        record.toolIndex = tool.toolIndex();
        record.polygon = toolPolygon(tool);
        // NaN means the tool has no emissivity of its own: with a file value of 0.95 it gets 0.95.
        record.ems = std::isnan(tool.ems()) ? fileEmissivity : float(tool.ems());
        const bool outline = record.toolType != ToolPoint && record.toolType != ToolLine && record.toolType != ToolRect
            && record.toolType != ToolCircle;
        if (outline) {
            record.isContineMatrix = tool.edge().boolArray();
            // Only -1 draws a number: starting at 5, saved indexes -1, 2, -1 become 5, 2, 6.
            if (record.toolIndex == -1)
                record.toolIndex = outlineCounter++;
            info.insertOutlinePolygons(record.toolIndex, tool.edge().points());
        }
        records.append(record);
    }
    return records;
}

bool readFamilyCDocument(QIODevice &file, QJsonObject &object)
{
    FamilyCTrailer trailer;
    QByteArray bytes;
    // The order matters: the walk fills in the offset and length that the read uses.
    return walkFamilyCTrailer(file, trailer)
        && ContainerIo::readExact(file, trailer.document.offset, trailer.document.length, bytes)
        && ContainerWrite::parseJsonObject(bytes, object);
}

bool PlayableCopy::write(QIODevice &source, qint64 offset, qint64 length)
{
    // Dropping the old copy first means a failed write leaves no path set.
    remove();
    const QDir folder(m_folder);
    if (!ensurePrivateFolder(m_folder)) {
        qCWarning(lcAnalysis) << "playable copy: the folder is not private" << folder.path();
        return false;
    }
    QFile file(folder.filePath(QStringLiteral("play-%1.mp4").arg(QUuid::createUuid().toString(QUuid::Id128))));
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
        qCWarning(lcAnalysis) << "playable copy cannot be created in" << folder.path();
        return false;
    }
    // Buffered data may fail only at the flush, so a partial file is deleted before its path is
    // published.
    if (!ContainerIo::copyRange(source, offset, length, file) || !file.flush()) {
        file.remove();
        return false;
    }
    m_path = file.fileName();
    return true;
}

void PlayableCopy::remove()
{
    if (!m_path.isEmpty())
        QFile::remove(m_path);
    m_path.clear();
}
