#pragma once

// IPv4 default routes from the kernel route table (the /proc/net/route text format).

#include <QString>
#include <QStringList>

class QByteArray;

// Gateways of the default routes that are up, each once, in table order, as dotted IPv4 texts.
// Empty when the file cannot be read.
QStringList readDefaultRouteGateways(const QString &routeTablePath = QStringLiteral("/proc/net/route"));

// The same for the table's text itself.
QStringList parseDefaultRouteGateways(const QByteArray &routeTable);
