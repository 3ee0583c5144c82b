/*
 * Appends one timestamped line per event to an optional text file; while no file is open, because
 * the path was empty or opening failed, write() does nothing.
 */
#include "commandlog.h"

#include <QElapsedTimer>

CommandLog::CommandLog(const QString &path)
    : m_file(path)
{
    if (!path.isEmpty())
        m_file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text);
}

void CommandLog::write(int connection, const QString &text)
{
    if (!m_file.isOpen())
        return;
    QElapsedTimer now;
    // The timer must be started first, as msecsSinceReference() reports its start time.
    now.start();
    // A line feed inside the text becomes a backslash and an n, which keeps the event on one line.
    const QString escaped = QString(text).replace(QLatin1Char('\n'), QLatin1String("\\n"));
    m_file.write(QStringLiteral("%1 %2 %3\n").arg(now.msecsSinceReference()).arg(connection).arg(escaped).toUtf8());
    m_file.flush();
}
