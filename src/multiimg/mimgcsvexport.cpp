#include "multiimg/mimgcsvexport.h"
#include "base/writeguard.h"

namespace {

bool needsQuotes(const QString &text)
{
    for (const QChar c : text) {
        if (c == QLatin1Char(',') || c == QLatin1Char('"') || c == QLatin1Char('\r') || c == QLatin1Char('\n'))
            return true;
    }
    return false;
}

void appendLine(QByteArray &bytes, const QStringList &fields)
{
    for (const QString &field : fields) {
        if (needsQuotes(field)) {
            QString quoted = field;
            quoted.replace(QLatin1Char('"'), QStringLiteral("\"\""));
            bytes += '"' + quoted.toLocal8Bit() + '"';
        } else {
            bytes += field.toLocal8Bit();
        }
        bytes += ',';
    }
    bytes += '\n';
}

} // namespace

QByteArray mimgCsvBytes(const QStringList &header, const QList<QStringList> &rows)
{
    QByteArray bytes;
    appendLine(bytes, header);
    for (const QStringList &row : rows)
        appendLine(bytes, row);
    return bytes;
}

bool writeMImgCsvFile(const QString &path, const QStringList &header, const QList<QStringList> &rows)
{
    GuardedSaveFile file(path);
    const QByteArray bytes = mimgCsvBytes(header, rows);
    // commit() misses a failure of its own final flush, so the buffer is flushed first. Without a
    // commit the temporary file is removed and the target stays as it was.
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.flush() && file.commit();
}
