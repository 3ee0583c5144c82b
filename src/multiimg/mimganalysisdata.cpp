#include "multiimg/mimganalysisdata.h"
#include "base/writeguard.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <limits>

namespace {

const QString kNote = QStringLiteral("note");
const QString kFilePaths = QStringLiteral("filePaths");
const QString kStatisticalType = QStringLiteral("statisticalType");

// The int a number holds, 0 for one without an integral value or outside the int range.
int integralOrZero(double number)
{
    if (!(number >= std::numeric_limits<int>::min() && number <= std::numeric_limits<int>::max()))
        return 0;
    const int value = int(number);
    return value == number ? value : 0;
}

} // namespace

void MImgAnalysisData::readJson(const QJsonObject &json)
{
    const QJsonValue note = json.value(kNote);
    if (note.isString())
        m_note = note.toString();
    const QJsonValue paths = json.value(kFilePaths);
    if (paths.isArray()) {
        m_filePaths.clear();
        for (const QJsonValue &path : paths.toArray())
            m_filePaths.append(path.toString());
    }
    const QJsonValue type = json.value(kStatisticalType);
    if (type.isDouble())
        m_statisticalType = integralOrZero(type.toDouble());
}

void MImgAnalysisData::writeJson(QJsonObject &json) const
{
    json.insert(kNote, m_note);
    json.insert(kFilePaths, QJsonArray::fromStringList(m_filePaths));
    json.insert(kStatisticalType, m_statisticalType);
}

QByteArray mimgAnalysisFileBytes(const MImgAnalysisData &data)
{
    QJsonObject json;
    data.writeJson(json);
    return QJsonDocument(json).toJson(QJsonDocument::Indented);
}

bool writeMImgAnalysisFile(const QString &path, const MImgAnalysisData &data)
{
    GuardedSaveFile file(path);
    const QByteArray bytes = mimgAnalysisFileBytes(data);
    // commit() misses a failure of its own final flush, so the buffer is flushed first. Without a
    // commit the temporary file is removed and the target stays as it was.
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.flush() && file.commit();
}

MImgAnalysisFileRead readMImgAnalysisFile(const QString &path, MImgAnalysisData &data)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return MImgAnalysisFileRead::Unopenable;
    QJsonParseError error {};
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &error);
    file.close();
    if (error.error != QJsonParseError::NoError)
        return MImgAnalysisFileRead::Invalid;
    data.readJson(document.object());
    return data.filePaths().isEmpty() ? MImgAnalysisFileRead::Invalid : MImgAnalysisFileRead::Read;
}
