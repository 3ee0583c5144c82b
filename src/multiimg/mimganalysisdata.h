#pragma once

// The multi-image analysis configuration file: the photo paths, the note and the display choice of
// a multi-image analysis as one UTF-8 JSON object ("filePaths", "note", "statisticalType"). Plain
// values; any thread.

#include <QObject>
#include <QString>
#include <QStringList>

class QJsonObject;

class MImgAnalysisData final {
    Q_GADGET
public:
    QString note() const { return m_note; }
    void setNote(const QString &note) { m_note = note; }
    QStringList filePaths() const { return m_filePaths; }
    void setFilePaths(const QStringList &paths) { m_filePaths = paths; }
    int statisticalType() const { return m_statisticalType; }
    void setStatisticalType(int type) { m_statisticalType = type; }

    // Takes each key only when present with the expected type; the other fields stay as they were.
    // A non-string path gives an empty path, a number without an integral value gives 0.
    void readJson(const QJsonObject &json);
    // Writes all three keys.
    void writeJson(QJsonObject &json) const;

private:
    QString m_note;
    QStringList m_filePaths;
    int m_statisticalType = 0;
};

// The file's text: the indented JSON document (four spaces, sorted keys, a final line break).
QByteArray mimgAnalysisFileBytes(const MImgAnalysisData &data);
// Writes the file whole (a temporary file renamed over the target); false when it could not be
// opened or not be written completely, and then an existing file is left as it was.
bool writeMImgAnalysisFile(const QString &path, const MImgAnalysisData &data);

enum class MImgAnalysisFileRead { Read, Unopenable, Invalid };
// Reads the file into data. Invalid: the text is not JSON, or the object names no path. A top
// level that is no object reads as an empty object.
MImgAnalysisFileRead readMImgAnalysisFile(const QString &path, MImgAnalysisData &data);
