/*
 * Runs ffprobe on a recorded file and returns the first problem as text, or an empty string. The
 * run itself is judged first, then the error output, then the dts of the packets in the order
 * ffprobe lists them. A file that yields no packets counts as a problem too.
 */
#include "recordertestsupport.h"

#include <QMap>
#include <QProcess>
#include <QStringList>

namespace RecorderTests {

// ffprobe's H.264 parser does complain about temperature packets, whose payload is not SEI
// syntax (a plain length field, no emulation prevention); those lines are not about timing.
QString ffprobeProblems(const QString &path)
{
    QProcess probe;
    probe.start(QStringLiteral("ffprobe"),
                { QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-show_entries"),
                  QStringLiteral("packet=stream_index,dts"), QStringLiteral("-of"), QStringLiteral("csv=p=0"), path });
    if (!probe.waitForFinished(30000) || probe.exitStatus() != QProcess::NormalExit || probe.exitCode() != 0)
        return QStringLiteral("ffprobe failed on ") + path;
    const QString errors = QString::fromUtf8(probe.readAllStandardError());
    for (const char *word : { "dts", "timestamp", "invalid data" }) {
        if (errors.contains(QLatin1String(word), Qt::CaseInsensitive))
            return errors;
    }
    // Packets of several streams come interleaved, so each stream keeps its own last dts.
    QMap<int, qint64> last;
    int count = 0;
    const QList<QByteArray> lines = probe.readAllStandardOutput().split('\n');
    for (const QByteArray &line : lines) {
        const QList<QByteArray> fields = line.trimmed().split(',');
        // The newline at the end of the output leaves an empty last line after the split.
        if (fields.size() < 2)
            continue;
        const int stream = fields[0].toInt();
        const qint64 dts = fields[1].toLongLong();
        // Equal values fail too: 0, 1024, 1024 is reported at the third packet.
        if (last.contains(stream) && dts <= last[stream])
            return QStringLiteral("dts does not rise: ") + QString::fromLatin1(line);
        last[stream] = dts;
        ++count;
    }
    return count > 0 ? QString() : QStringLiteral("no packets in ") + path;
}

} // namespace RecorderTests
