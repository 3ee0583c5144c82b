#pragma once

// The commands of the three control-link framings, as bytes on the wire (little-endian
// integers, UTF-8 text without a terminating zero). Pure functions, any thread.

#include <QByteArray>
#include <QString>

// Family A commands.
enum class BinaryCommandId : quint16 {
    Setup = 5,
    Start = 6,
    Stop = 7,
};

// Family B commands; each is a bare text.
enum class TextCommandId : int {
    TempInfo = 0,
    ChangeGear = 1,
    FocusAtPoint = 2,
    SetImageMode = 3,
    SetPaletteInfo = 4,
    QueryImageMode = 5,
    QueryPaletteInfo = 6,
};

// Family C commands; each is a ":SYSTem:" text behind a SystemCommandHeader.
enum class SystemCommandId : int {
    RtspSwitch = 0,
    ALL = 1,
    TempY16 = 2,
    TempRange = 3,
    ProjectionMode = 4,
    Heart = 5,
    VEXOAlgOperation = 6,
};

// Family A, 16 bytes: AA 55, u32 length 6, u16 command, i32 value, 00 00 55 AA.
struct DeviceBinaryCommand {
    static constexpr int kSize = 16;
    BinaryCommandId command = BinaryCommandId::Start;
    qint32 value = 0;

    QByteArray toBytes() const;
};

// Family C, both directions, 10 bytes: FF 5A 5A FF, i32 payload length, u16 kind (0 text).
struct SystemCommandHeader {
    static constexpr int kSize = 10;
    qint32 length = 0;
    quint16 kind = 0;

    QByteArray toBytes() const;
};

// The value the camera expects with Setup: 15 for device type 17, 25 for every other type.
qint32 setupCommandValue(int devType);
// The text of a family B command; %1 of its template takes the argument.
QString textCommand(TextCommandId id, const QString &argument);
// Header (kind 0, the UTF-8 length) plus the text of a family C command: the argument follows the
// name behind one blank, except an argument of exactly "?", which follows it directly.
QByteArray systemCommand(SystemCommandId id, const QString &argument);
