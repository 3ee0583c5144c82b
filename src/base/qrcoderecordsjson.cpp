#include "base/qrcoderecordsjson.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>

namespace {
const QString kRecordsKey = QStringLiteral("qrcodeRecords");
const QString kDateTimeKey = QStringLiteral("dateTime");
const QString kQrCodeKey = QStringLiteral("qrCode");
} // namespace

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
    QFile file(filePath);
    if (!file.exists() || !file.open(QIODevice::ReadOnly))
        return;
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll());
    if (file.error() != QFileDevice::NoError || document.isEmpty())
        return;
    const QJsonValue list = document.object().value(kRecordsKey);
    if (!list.isArray())
        return;
    m_records.clear();
    for (const QJsonValue &element : list.toArray()) {
        QrCodeRecord record;
        record.readJson(element.toObject());
        m_records.insert(QDateTime::fromString(record.dateTime, kDateTimeFormat), record.qrCode);
    }
}

void QrCodeRecordsJson::save(const QString &filePath) const
{
    QJsonArray list;
    for (auto it = m_records.cbegin(); it != m_records.cend(); ++it) {
        QJsonObject object;
        object.insert(kDateTimeKey, it.key().toString(kDateTimeFormat));
        object.insert(kQrCodeKey, it.value());
        list.append(object);
    }
    QJsonObject root;
    root.insert(kRecordsKey, list);
    QSaveFile file(filePath);
    if (!file.open(QIODevice::WriteOnly))
        return;
    file.write(QJsonDocument(root).toJson(QJsonDocument::Compact));
    file.commit();
}
