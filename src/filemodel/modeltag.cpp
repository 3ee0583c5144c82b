#include "filemodel/modeltag.h"

#include "base/devicefamily.h"
#include "filemodel/containerio.h"

#include <QFile>
#include <QString>
#include <QTextCodec>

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

bool holdsModelTag(const QByteArray &tail)
{
    const int zero = tail.indexOf('\0');
    if (zero <= 0)
        return false;
    for (int i = zero; i < tail.size(); ++i) {
        if (tail.at(i) != '\0')
            return false;
    }
    const QByteArray text = tail.left(zero);
    QTextCodec::ConverterState state;
    const QString name = QTextCodec::codecForName("UTF-8")->toUnicode(text.constData(), text.size(), &state);
    if (state.invalidChars > 0)
        return false;
    for (const QChar c : name) {
        if (!c.isPrint())
            return false;
    }
    return true;
}

bool stampDownloadedFile(const QString &path, int devType)
{
    if (devType != 0 && devType != 2 && devType != 4 && devType != 6)
        return false;
    QFile file(path);
    if (!file.open(QIODevice::ReadWrite) || file.size() < ContainerIo::kModelTagSize
        || !file.seek(file.size() - ContainerIo::kModelTagSize))
        return false;
    if (!holdsModelTag(file.read(ContainerIo::kModelTagSize)) || !file.seek(file.size() - ContainerIo::kModelTagSize))
        return false;
    const QByteArray tag = bytes(devType);
    return file.write(tag) == tag.size() && file.flush();
}

} // namespace ModelTag
