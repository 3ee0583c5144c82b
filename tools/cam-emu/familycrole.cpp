/*
 * Plays a camera whose commands and replies are text or JSON inside a binary header of marker,
 * length and kind. Received bytes are cut into whole frames, and the text of each is logged and
 * then compared with the known commands. These can return the settings, switch the temperature
 * stream on or off, or change the gear. The device type selects the layout of the fields in front
 * of the image, both in the stream and in the deliberately short frame.
 */
#include "familycrole.h"

#include "framestream.h"
#include "wirebytes.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace {

const QByteArray kMarker("\xFF\x5A\x5A\xFF", 4);
// Marker 4, payload length 4, kind 2.
constexpr int kHeaderSize = 10;
constexpr int kMaxCommandLength = 4096;
constexpr int kTemperatureKind = 1;

// Shared by the real frames and the short one, so that the short frame stays below the field size
// of the layout in use.
bool isFloatFpaType(int devType)
{
    return devType == 9 || devType == 15;
}

} // namespace

// The device type is passed to the static badFrames() as an argument, because the base class that
// holds m_options is not built yet at that point.
FamilyCRole::FamilyCRole(QTcpSocket *socket, const EmulatorOptions &options, CommandLog &log, int connection)
    : CameraSession(socket, options, log, connection, badFrames(options.devType))
    , m_gear(options.tempGear)
{ }

QByteArray FamilyCRole::systemFrame(int kind, const QByteArray &payload)
{
    QByteArray frame;
    frame.reserve(payload.size() + kHeaderSize);
    frame += kMarker;
    appendI32(frame, payload.size());
    appendU16(frame, kind);
    frame += payload;
    return frame;
}

BadFrames FamilyCRole::badFrames(int devType)
{
    BadFrames bad;
    bad.badLengthHeader = kMarker;
    appendI32(bad.badLengthHeader, 2000000);
    appendU16(bad.badLengthHeader, kTemperatureKind);
    // Shorter than the fields before the image: 10 of 12 bytes, or 6 of 8 with a float FPA.
    bad.shortFrames = systemFrame(kTemperatureKind, QByteArray(isFloatFpaType(devType) ? 6 : 10, '\x01'));
    return bad;
}

bool FamilyCRole::hasFloatFpa() const
{
    return isFloatFpaType(m_options.devType);
}

void FamilyCRole::receive(QByteArray &buffer)
{
    for (;;) {
        const int marker = buffer.indexOf(kMarker);
        if (marker < 0) {
            // Up to three trailing bytes may be the start of a four-byte marker that the next read
            // completes.
            buffer = buffer.right(3);
            return;
        }
        buffer.remove(0, marker);
        if (buffer.size() < kHeaderSize)
            return;
        const qint32 length = readI32(buffer, 4);
        // Checked before waiting for the payload; otherwise a corrupt header with a huge length
        // would hold up the commands behind it.
        if (length < 0 || length > kMaxCommandLength) {
            logCommand(QStringLiteral("bad-command ") + QString::fromLatin1(buffer.left(kHeaderSize).toHex()));
            // One byte is enough to break this marker, and the search goes on directly behind it.
            buffer.remove(0, 1);
            continue;
        }
        // The header stays in the buffer and is read again once more bytes have come.
        if (buffer.size() < kHeaderSize + length)
            return;
        const QString text = QString::fromUtf8(buffer.mid(kHeaderSize, length));
        buffer.remove(0, kHeaderSize + length);
        logCommand(text);
        handleCommand(text);
    }
}

void FamilyCRole::handleCommand(const QString &text)
{
    // The comparison is exact, including case and the final newline.
    if (text == QLatin1String(":SYSTem:ALL?\n")) {
        // Both ranges start as copies of the calibration; insert() replaces a name or emissivity
        // it may already contain.
        QJsonObject high = m_options.calibration;
        high.insert(QStringLiteral("name"), QStringLiteral("high"));
        high.insert(QStringLiteral("emissivity"), 0.95);
        QJsonObject low = m_options.calibration;
        low.insert(QStringLiteral("name"), QStringLiteral("low"));
        low.insert(QStringLiteral("emissivity"), 0.97);
        QJsonObject reply { { QStringLiteral("tempScale"), m_options.tempMode },
                            { QStringLiteral("alignLeft"), m_options.alignLeft },
                            { QStringLiteral("alignTop"), m_options.alignTop },
                            { QStringLiteral("tempConfig"),
                              QJsonObject { { QStringLiteral("high"), high }, { QStringLiteral("low"), low } } } };
        if (!m_options.withoutTempRange)
            reply.insert(QStringLiteral("tempRange"), m_gear);
        m_stream->sendReply(systemFrame(0, QJsonDocument(reply).toJson(QJsonDocument::Compact)));
    } else if (text == QLatin1String(":SYSTem:TempY16 ON\n")) {
        m_stream->sendReply(systemFrame(0, "ON\n"));
        // Both replies are handed over before streaming starts, so the client sees them ahead of
        // the frames this command causes.
        m_stream->sendReply(systemFrame(
            0, QStringLiteral("alignLeft:%1 alignTop:%2\n").arg(m_options.alignLeft).arg(m_options.alignTop).toUtf8()));
        startStreaming();
    } else if (text == QLatin1String(":SYSTem:TempY16 OFF\n")) {
        stopStreaming();
    } else if (text.startsWith(QLatin1String(":SYSTem:TempRange "))) {
        // 18 is the length of the prefix with its space. trimmed() removes the newline, and text
        // that is not a number gives gear 0. No reply is sent.
        m_gear = text.mid(18).trimmed().toInt();
    }
}

void FamilyCRole::streamTick()
{
    const QByteArray pixels = y16Pixels();
    QByteArray payload;
    payload.reserve(12 + pixels.size());
    appendU8(payload, m_gear);
    appendU8(payload, m_options.tempMode);
    appendU16(payload, 0);
    // The first 4 bytes are common. A float adds 4, so 8 precede the image; otherwise a 16-bit
    // value and 6 zero bytes make it 12. As a float, 2550 is sent as 25.5.
    if (hasFloatFpa()) {
        appendFloat(payload, float(m_options.fpaCentidegrees) / 100.0f);
    } else {
        appendU16(payload, m_options.fpaCentidegrees);
        payload += QByteArray(6, '\0');
    }
    payload += pixels;
    m_stream->sendStreamFrame(systemFrame(kTemperatureKind, payload));
    ++m_frameIndex;
}
