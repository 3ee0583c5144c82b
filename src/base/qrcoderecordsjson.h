#pragma once

// History of the generated QR codes: one text per creation date-time, kept in qrRecord.conf.
// The records are saved only to the file they were loaded from, so a history that was never read
// is never overwritten. Used from the GUI thread only.

#include <QDateTime>
#include <QMap>
#include <QString>

class QJsonObject;

// One entry of the file.
struct QrCodeRecord {
    QString dateTime; // in QrCodeRecordsJson::kDateTimeFormat
    QString qrCode;

    // Takes "dateTime" and "qrCode", each only when present and a string.
    void readJson(const QJsonObject &object);
};

class QrCodeRecordsJson final {
public:
    // Local time, e.g. 2024/03/05 14:07:09:042.
    static const QString kDateTimeFormat;

    static QrCodeRecordsJson &instance();

    // The records by ascending date-time; callers insert, remove and iterate it directly.
    QMap<QDateTime, QString> &records() { return m_records; }
    const QMap<QDateTime, QString> &records() const { return m_records; }

    // Replaces the records by the file's when it holds a "qrcodeRecords" array; a missing,
    // unreadable or unparsable file leaves them as they are. An unparsable file is kept aside
    // under a new name. The file becomes the one save() writes, unless it could not be read.
    void load(const QString &filePath);
    // Writes the records as compact JSON when the file is the one loaded; otherwise does nothing.
    // A failed write leaves the old file as it was.
    void save(const QString &filePath) const;

private:
    QMap<QDateTime, QString> m_records;
    QString m_loadedFile; // absolute path of the file loaded; empty until then
};
