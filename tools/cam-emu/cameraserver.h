#pragma once

// The emulator's listener for one camera role on 127.0.0.1: one session per accepted connection;
// after the scenario's accept limit it stops listening, so the next connection is refused.

#include "commandlog.h"
#include "emulatoroptions.h"

#include <QObject>

class QTcpServer;

class CameraServer final : public QObject {
    Q_OBJECT
public:
    explicit CameraServer(const EmulatorOptions &options, QObject *parent = nullptr);

    bool listen();
    quint16 port() const;

private:
    void acceptConnections();

    EmulatorOptions m_options;
    CommandLog m_log;
    QTcpServer *m_server;
    int m_accepted = 0;
};
