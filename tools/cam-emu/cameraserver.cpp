/*
 * Accepts TCP connections and gives each socket to a new role object, picked by the configured
 * role and sharing one set of options and one log. Connections arrive only after listen()
 * succeeds; port() then gives the port really bound, which matters when port 0 was asked for.
 */
#include "cameraserver.h"

#include "familyarole.h"
#include "familybrole.h"
#include "familycrole.h"

#include <QTcpServer>
#include <QTcpSocket>

CameraServer::CameraServer(const EmulatorOptions &options, QObject *parent)
    : QObject(parent)
    , m_options(options)
    , m_log(options.logPath)
    , m_server(new QTcpServer(this))
{
    connect(m_server, &QTcpServer::newConnection, this, &CameraServer::acceptConnections);
}

bool CameraServer::listen()
{
    return m_server->listen(m_options.host, m_options.port);
}

quint16 CameraServer::port() const
{
    return m_server->serverPort();
}

void CameraServer::acceptConnections()
{
    while (QTcpSocket *socket = m_server->nextPendingConnection()) {
        // Numbering starts at 1, which leaves 0 in the log for the listener itself.
        const int connection = ++m_accepted;
        switch (m_options.role) {
        case CameraRole::FamilyA:
            new FamilyARole(socket, m_options, m_log, connection);
            break;
        case CameraRole::FamilyB:
            new FamilyBRole(socket, m_options, m_log, connection);
            break;
        case CameraRole::FamilyC:
            new FamilyCRole(socket, m_options, m_log, connection);
            break;
        }
        // With a limit of 2, the second connection still gets its session before the listener
        // closes; a negative limit never closes it.
        if (m_options.scenario.acceptLimit >= 0 && m_accepted >= m_options.scenario.acceptLimit) {
            m_server->close();
            m_log.write(0, QStringLiteral("listener closed"));
            return;
        }
    }
}
