#pragma once

// The address an emulator role listens on: 127.0.0.1 unless --host names another loopback
// address (any 127.0.0.N, or ::1), so that a test can give a camera with fixed ports an address
// of its own. Nothing outside loopback is accepted.

#include <QHostAddress>
#include <QString>

// An empty text gives 127.0.0.1; false with error set for anything that is not loopback.
inline bool parseLoopbackHost(const QString &text, QHostAddress &host, QString &error)
{
    if (text.isEmpty()) {
        host = QHostAddress(QHostAddress::LocalHost);
        return true;
    }
    const QHostAddress parsed(text);
    if (parsed.isNull() || !parsed.isLoopback()) {
        error = QStringLiteral("--host must be a loopback address");
        return false;
    }
    host = parsed;
    return true;
}
