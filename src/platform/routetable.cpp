#include "platform/routetable.h"

#include <QFile>
#include <QHostAddress>
#include <QtEndian>

namespace {

// Columns of a route line: Iface Destination Gateway Flags RefCnt Use Metric Mask MTU Window IRTT.
constexpr int kDestinationColumn = 1;
constexpr int kGatewayColumn = 2;
constexpr int kFlagsColumn = 3;
constexpr int kMaskColumn = 7;
constexpr uint kRouteUp = 0x1;
constexpr uint kRouteViaGateway = 0x2;

// The kernel prints each address as the 32-bit word in network byte order read as a host integer.
bool parseAddressWord(const QByteArray &hex, quint32 &hostOrderAddress)
{
    bool ok = false;
    const uint word = hex.toUInt(&ok, 16);
    if (ok)
        hostOrderAddress = qFromBigEndian(quint32(word));
    return ok && hex.size() == 8;
}

} // namespace

QStringList readDefaultRouteGateways(const QString &routeTablePath)
{
    QFile file(routeTablePath);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return parseDefaultRouteGateways(file.readAll());
}

QStringList parseDefaultRouteGateways(const QByteArray &routeTable)
{
    QStringList gateways;
    const QList<QByteArray> lines = routeTable.split('\n');
    for (const QByteArray &line : lines) {
        const QList<QByteArray> columns = line.simplified().split(' ');
        if (columns.size() <= kMaskColumn)
            continue;
        bool flagsOk = false;
        const uint flags = columns.at(kFlagsColumn).toUInt(&flagsOk, 16);
        quint32 destination = 1;
        quint32 mask = 1;
        quint32 gateway = 0;
        if (!flagsOk || !parseAddressWord(columns.at(kDestinationColumn), destination)
            || !parseAddressWord(columns.at(kMaskColumn), mask)
            || !parseAddressWord(columns.at(kGatewayColumn), gateway))
            continue; // the header line and anything malformed
        const uint required = kRouteUp | kRouteViaGateway;
        if (destination != 0 || mask != 0 || (flags & required) != required || gateway == 0)
            continue;
        const QString text = QHostAddress(gateway).toString();
        if (!gateways.contains(text))
            gateways << text;
    }
    return gateways;
}
