#pragma once

// One ICMP echo to an address. Blocking: call from a thread that may wait a few seconds.

#include <QString>

class QHostAddress;

class PingRunner {
public:
    virtual ~PingRunner() = default;
    // True when the address answered one echo request within about a second.
    virtual bool ping(const QHostAddress &address) const = 0;
};

// Runs the system's ping program with "-c 1 -W 1 ADDRESS" (an argument list, no shell);
// answered means exit status 0. Waits at most 3 s for the program, then stops it.
class ProcessPingRunner final : public PingRunner {
public:
    explicit ProcessPingRunner(QString program = QStringLiteral("ping"));
    bool ping(const QHostAddress &address) const override;

private:
    QString m_program;
};
