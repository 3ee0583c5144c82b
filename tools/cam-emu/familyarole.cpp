/*
 * Plays the camera end of a binary protocol over one connection. Incoming bytes are searched for a
 * marker and cut into fixed-size commands, which are logged and may start or stop streaming. While
 * streaming runs, a tick packs the current pixels into frames and passes them to the shared frame
 * stream, which decides how they reach the socket.
 */
#include "familyarole.h"

#include "framestream.h"
#include "wirebytes.h"

namespace {

const QByteArray kMarker("\xAA\x55", 2);
const QByteArray kTrailer("\x00\x00\x55\xAA", 4);
constexpr int kCommandSize = 16;

QString commandName(int command)
{
    switch (command) {
    case 5:
        return QStringLiteral("Setup");
    case 6:
        return QStringLiteral("Start");
    case 7:
        return QStringLiteral("Stop");
    default:
        return QStringLiteral("command-%1").arg(command);
    }
}

} // namespace

FamilyARole::FamilyARole(QTcpSocket *socket, const EmulatorOptions &options, CommandLog &log, int connection)
    : CameraSession(socket, options, log, connection, badFrames())
{ }

QByteArray FamilyARole::imageFrame(int kind, int fpaCentidegrees, int boardCentidegrees, const QByteArray &image)
{
    QByteArray frame;
    // 20 bytes surround the image: marker 2, length 4, fields 10, trailer 4. The length written is
    // 8 + image, so a frame is L + 12 bytes long.
    frame.reserve(image.size() + 20);
    frame += kMarker;
    appendI32(frame, 8 + image.size());
    appendU8(frame, kind);
    appendU8(frame, 0);
    appendU16(frame, fpaCentidegrees);
    appendI32(frame, 0);
    appendU16(frame, boardCentidegrees);
    frame += image;
    frame += kTrailer;
    return frame;
}

BadFrames FamilyARole::badFrames()
{
    BadFrames bad;
    bad.badLengthHeader = kMarker;
    appendI32(bad.badLengthHeader, 2000000);
    bad.badLengthHeader += QByteArray(6, '\x05');
    // L = 5: shorter than the 8 bytes of fields before the image.
    QByteArray shortFrame = kMarker;
    appendI32(shortFrame, 5);
    appendU8(shortFrame, 5);
    // Keeps the L + 12 size of a real frame: 2 + 4 + 1 + 10 = 17 bytes for L = 5.
    shortFrame += QByteArray(5 + 5, '\x01');
    bad.shortFrames = shortFrame;
    return bad;
}

void FamilyARole::receive(QByteArray &buffer)
{
    for (;;) {
        const int marker = buffer.indexOf(kMarker);
        if (marker < 0) {
            // The last byte may be the first half of a marker split between two reads.
            buffer = buffer.right(1);
            return;
        }
        buffer.remove(0, marker);
        if (buffer.size() < kCommandSize)
            return;
        const QByteArray command = buffer.left(kCommandSize);
        // A command is marker 2, length 4, id 2, value 4 and trailer 4; the length 6 covers id and
        // value.
        if (readI32(command, 2) != 6 || command.mid(12, 4) != kTrailer) {
            logCommand(QStringLiteral("bad-command ") + QString::fromLatin1(command.toHex()));
            // Dropping one byte breaks this marker, so the search can still find a real one inside
            // the rejected 16 bytes.
            buffer.remove(0, 1);
            continue;
        }
        buffer.remove(0, kCommandSize);
        // Low byte first: 07 00 gives 7.
        const int id = quint8(command[6]) | (quint8(command[7]) << 8);
        const qint32 value = readI32(command, 8);
        logCommand(QStringLiteral("%1 %2").arg(commandName(id)).arg(value));
        if (id == 6)
            startStreaming();
        else if (id == 7)
            stopStreaming();
    }
}

void FamilyARole::streamTick()
{
    if (!m_options.y16Only)
        m_stream->sendStreamFrame(imageFrame(4, 0, 0, y8Pixels()));
    m_stream->sendStreamFrame(imageFrame(5, m_options.fpaCentidegrees, m_options.boardCentidegrees, y16Pixels()));
    ++m_frameIndex;
}
