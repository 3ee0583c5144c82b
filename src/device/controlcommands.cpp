/*
 * Turns commands into the bytes to send. The binary family has a fixed layout, while a system
 * command is filled into a text template first, because its header must carry the length of the
 * finished text. The functions share no state, so calls need no order.
 */
#include "device/controlcommands.h"

#include <QtEndian>

namespace {

// Converting first and then copying the memory gives the same bytes on any host: 5 becomes 05 00.
void appendU16(QByteArray &bytes, quint16 value)
{
    const quint16 le = qToLittleEndian(value);
    bytes.append(reinterpret_cast<const char *>(&le), sizeof(le));
}

void appendU32(QByteArray &bytes, quint32 value)
{
    const quint32 le = qToLittleEndian(value);
    bytes.append(reinterpret_cast<const char *>(&le), sizeof(le));
}

QString systemCommandTemplate(SystemCommandId id)
{
    switch (id) {
    case SystemCommandId::RtspSwitch:
        return QStringLiteral(":SYSTem:RtspSwitch%1\n");
    case SystemCommandId::ALL:
        return QStringLiteral(":SYSTem:ALL%1\n");
    case SystemCommandId::TempY16:
        return QStringLiteral(":SYSTem:TempY16%1\n");
    case SystemCommandId::TempRange:
        return QStringLiteral(":SYSTem:TempRange%1\n");
    case SystemCommandId::ProjectionMode:
        return QStringLiteral(":SYSTem:ProjectionMode%1\n");
    case SystemCommandId::Heart:
        return QStringLiteral(":SYSTem:Heart%1\n");
    case SystemCommandId::VEXOAlgOperation:
        return QStringLiteral(":SYSTem:VEXOAlgOperation%1\n");
    }
    // Reached only by a value outside the enumerators.
    return QString();
}

} // namespace

QByteArray DeviceBinaryCommand::toBytes() const
{
    QByteArray bytes;
    bytes.reserve(kSize);
    bytes.append(char(0xAA)).append(char(0x55));
    // Counts the u16 command and the i32 value, 2 + 4 bytes, not the markers or the two zero
    // bytes.
    appendU32(bytes, 6);
    appendU16(bytes, quint16(command));
    // The cast keeps the bit pattern, so -1 goes out as FF FF FF FF.
    appendU32(bytes, quint32(value));
    bytes.append(char(0x00)).append(char(0x00)).append(char(0x55)).append(char(0xAA));
    return bytes;
}

QByteArray SystemCommandHeader::toBytes() const
{
    QByteArray bytes;
    bytes.reserve(kSize);
    bytes.append(char(0xFF)).append(char(0x5A)).append(char(0x5A)).append(char(0xFF));
    appendU32(bytes, quint32(length));
    appendU16(bytes, kind);
    return bytes;
}

qint32 setupCommandValue(int devType)
{
    return devType == 17 ? 15 : 25;
}

QString textCommand(TextCommandId id, const QString &argument)
{
    // Texts without %1 ignore the argument; a query is the setter's word without the colon.
    switch (id) {
    case TextCommandId::TempInfo:
        return QStringLiteral("tempInfo");
    case TextCommandId::ChangeGear:
        return QStringLiteral("changeGear:%1").arg(argument);
    case TextCommandId::FocusAtPoint:
        return QStringLiteral("focusAtPoint:%1").arg(argument);
    case TextCommandId::SetImageMode:
        return QStringLiteral("imageMode:%1").arg(argument);
    case TextCommandId::SetPaletteInfo:
        return QStringLiteral("paletteInfo:%1").arg(argument);
    case TextCommandId::QueryImageMode:
        return QStringLiteral("imageMode");
    case TextCommandId::QueryPaletteInfo:
        return QStringLiteral("paletteInfo");
    }
    return QString();
}

QByteArray systemCommand(SystemCommandId id, const QString &argument)
{
    // "?" gives ":SYSTem:Heart?\n", "1" gives ":SYSTem:Heart 1\n"; an empty argument still leaves
    // the blank.
    const QString filled = argument == QLatin1String("?") ? argument : QLatin1Char(' ') + argument;
    const QByteArray text = systemCommandTemplate(id).arg(filled).toUtf8();
    SystemCommandHeader header;
    // Counted in bytes after the UTF-8 conversion, newline included: 16 for ":SYSTem:Heart 1\n".
    header.length = text.size();
    return header.toBytes() + text;
}
