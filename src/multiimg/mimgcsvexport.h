#pragma once

// The CSV file of the multi-image statistics page's image table: the header texts, then one line
// per table row. Every field is the local 8-bit bytes of its text followed by ","; lines end with
// LF; no byte-order mark. A field holding a comma, a double quote, CR or LF is quoted (inner quotes
// doubled), so it stays one field; every other field is written as it is. Any thread.

#include <QByteArray>
#include <QList>
#include <QStringList>

QByteArray mimgCsvBytes(const QStringList &header, const QList<QStringList> &rows);
// Writes the file whole (a temporary file renamed over the target); false when it could not be
// opened or not be written completely, and then an existing file is left as it was.
bool writeMImgCsvFile(const QString &path, const QStringList &header, const QList<QStringList> &rows);
