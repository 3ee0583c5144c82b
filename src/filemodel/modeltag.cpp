#include "filemodel/modeltag.h"

#include "base/devicefamily.h"
#include "filemodel/containerio.h"

#include <QIODevice>
#include <QString>

namespace ModelTag {

QByteArray bytes(int devType)
{
    QByteArray tag = deviceModelName(devType).toUtf8().left(ContainerIo::kModelTagSize);
    tag.append(QByteArray(ContainerIo::kModelTagSize - tag.size(), '\0'));
    return tag;
}

int deviceType(const QByteArray &tag)
{
    const int zero = tag.indexOf('\0');
    const QString name = QString::fromUtf8(zero < 0 ? tag : tag.left(zero));
    return name.isEmpty() ? -1 : deviceTypeFromName(name);
}

int readTrailingTag(QIODevice &device)
{
    QByteArray tag;
    if (!ContainerIo::readExact(device, device.size() - ContainerIo::kModelTagSize, ContainerIo::kModelTagSize, tag))
        return -1;
    return deviceType(tag);
}

} // namespace ModelTag
