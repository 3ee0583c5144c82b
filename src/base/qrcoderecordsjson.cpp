/*
 * Converts between a map keyed by date-time and a JSON object holding an array of records. Loading
 * also decides which path saving will accept, so a load has to come before the first save.
 */
#include "base/qrcoderecordsjson.h"

#include "base/baselog.h"
#include "base/partfile.h"
#include "base/storefiles.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {
const QString kRecordsKey = QStringLiteral("qrcodeRecords");
const QString kDateTimeKey = QStringLiteral("dateTime");
const QString kQrCodeKey = QStringLiteral("qrCode");
} // namespace

// The milliseconds are part of the text, so two codes generated within the same second still have
// different keys after a reload.
const QString QrCodeRecordsJson::kDateTimeFormat = QStringLiteral("yyyy/MM/dd hh:mm:ss:zzz");

void QrCodeRecord::readJson(const QJsonObject &object)
{
    const QJsonValue dateTimeValue = object.value(kDateTimeKey);
    if (dateTimeValue.isString())
        dateTime = dateTimeValue.toString();
    const QJsonValue qrCodeValue = object.value(kQrCodeKey);
    if (qrCodeValue.isString())
        qrCode = qrCodeValue.toString();
}

QrCodeRecordsJson &QrCodeRecordsJson::instance()
{
    static QrCodeRecordsJson records;
    return records;
}

void QrCodeRecordsJson::load(const QString &filePath)
{
    const QString absolutePath = QFileInfo(filePath).absoluteFilePath();
    QFile file(filePath);
    if (!file.exists()) {
        // A missing file counts as loaded; otherwise the first save could never create it.
        m_loadedFile = absolutePath;
        return;
    }
    if (!file.open(QIODevice::ReadOnly))
        return;
    const QByteArray bytes = file.readAll();
    // readAll() returns what it got before an error, so without this check a partly read file
    // would be taken for a damaged one and moved aside.
    if (file.error() != QFileDevice::NoError)
        return;
    file.close();
    QJsonParseError error {};
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject()) {
        // The path is accepted only once the damaged file has its new name; otherwise the next
        // save would replace its contents.
        if (!keepDamagedFileAside(filePath).isEmpty())
            m_loadedFile = absolutePath;
        return;
    }
    m_loadedFile = absolutePath;
    const QJsonValue list = document.object().value(kRecordsKey);
    if (!list.isArray())
        return;
    m_records.clear();
    for (const QJsonValue &element : list.toArray()) {
        QrCodeRecord record;
        record.readJson(element.toObject());
        // Inserting replaces the value of an equal key, so of two entries with the same date-time
        // the later one in the array stays.
        m_records.insert(QDateTime::fromString(record.dateTime, kDateTimeFormat), record.qrCode);
    }
}

void QrCodeRecordsJson::save(const QString &filePath) const
{
    // Both sides are absolute paths, so a relative spelling of the loaded file matches too.
    if (m_loadedFile.isEmpty() || QFileInfo(filePath).absoluteFilePath() != m_loadedFile) {
        qCDebug(lcBase) << "QR-code records not loaded from" << filePath << "- nothing saved";
        return;
    }
    QJsonArray list;
    for (auto it = m_records.cbegin(); it != m_records.cend(); ++it) {
        QJsonObject object;
        object.insert(kDateTimeKey, it.key().toString(kDateTimeFormat));
        object.insert(kQrCodeKey, it.value());
        list.append(object);
    }
    QJsonObject root;
    root.insert(kRecordsKey, list);
    const QByteArray bytes = QJsonDocument(root).toJson(QJsonDocument::Compact);
    PartFile file(filePath);
    // The steps stop at the first failure, so commit() is reached only after every byte was
    // accepted.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        qCWarning(lcBase) << "QR-code records not saved to" << filePath;
}
