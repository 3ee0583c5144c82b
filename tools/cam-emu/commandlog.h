#pragma once

// The emulator's log of what it received: one line per event, "<ms> <connection> <text>", where
// <ms> is the monotonic clock (QElapsedTimer::msecsSinceReference, the same clock in every
// process of the machine). Flushed per line so a test can read it while the emulator runs.

#include <QFile>
#include <QString>

class CommandLog final {
public:
    // An empty path logs nothing.
    explicit CommandLog(const QString &path);

    void write(int connection, const QString &text);

private:
    QFile m_file;
};
