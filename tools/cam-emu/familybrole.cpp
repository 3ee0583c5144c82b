/*
 * Plays a camera that streams from the moment it is constructed and takes plain text commands with
 * no terminator. Received text is matched against a table of known forms, and a match is logged,
 * cut from the buffer and, for most forms, answered with a typed binary reply. Gear, palette and
 * image mode start from the options and are then changed by commands, so later replies report the
 * new values. Replies and image frames share one envelope and one frame stream.
 */
#include "familybrole.h"

#include "framestream.h"
#include "wirebytes.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace {

const QByteArray kMarker("\xAA\x55", 2);

// Length of the optionally signed decimal number at `from`; 0 when there is none.
int numberLength(const QByteArray &text, int from)
{
    int end = from;
    if (end < text.size() && text[end] == '-')
        ++end;
    while (end < text.size() && text[end] >= '0' && text[end] <= '9')
        ++end;
    // A minus sign without digits does not count: "-12x" gives 3, "-" gives 0.
    return end > from && text[end - 1] != '-' ? end - from : 0;
}

} // namespace

FamilyBRole::FamilyBRole(QTcpSocket *socket, const EmulatorOptions &options, CommandLog &log, int connection)
    : CameraSession(socket, options, log, connection, badFrames())
    , m_gear(options.tempGear)
    , m_palette(options.palette)
    , m_imageMode(options.imageMode)
{
    startStreaming();
}

QByteArray FamilyBRole::typedReply(int kind, const QByteArray &payload)
{
    QByteArray frame;
    // 9 bytes of envelope: marker 2, kind 1, length 4, closing CR LF 2.
    frame.reserve(payload.size() + 9);
    frame += kMarker;
    appendU8(frame, kind);
    // Counts the payload alone, without the closing CR LF.
    appendI32(frame, payload.size());
    frame += payload;
    frame += QByteArray("\x0D\x0A", 2);
    return frame;
}

BadFrames FamilyBRole::badFrames()
{
    BadFrames bad;
    bad.badLengthHeader = kMarker;
    // Same field order as typedReply(): the kind stands between marker and length.
    appendU8(bad.badLengthHeader, 0);
    appendI32(bad.badLengthHeader, 2000000);
    // N = 4: shorter than the 8 bytes before the image.
    bad.shortFrames = typedReply(0, QByteArray(4, '\x02'));
    return bad;
}

void FamilyBRole::receive(QByteArray &buffer)
{
    // One read may hold several commands. The loop ends when the buffer is empty or holds an
    // unfinished command, which stays there for the next call.
    while (!buffer.isEmpty() && takeCommand(buffer)) { }
}

// Returns true when bytes were consumed, be it a command or one unknown byte, so the loop in
// receive() makes progress on each true.
bool FamilyBRole::takeCommand(QByteArray &buffer)
{
    struct Form {
        const char *text;
        bool numeric; // a number follows
    };
    // Longer forms first: "imageMode:" before "imageMode".
    static const Form forms[]
        = { { "tempInfo", false },    { "changeGear:", true }, { "focusAtPoint:", false }, { "imageMode:", true },
            { "paletteInfo:", true }, { "imageMode", false },  { "paletteInfo", false } };
    for (const Form &form : forms) {
        const QByteArray name(form.text);
        if (!buffer.startsWith(name))
            continue;
        int length = name.size();
        int value = 0;
        if (form.numeric) {
            const int digits = numberLength(buffer, length);
            // Returning here also keeps "imageMode:" without its number from being taken as the
            // bare "imageMode" further down the table.
            if (digits == 0)
                return false;
            value = buffer.mid(length, digits).toInt();
            length += digits;
        } else if (name == "focusAtPoint:") {
            // The argument runs up to and including the first closing bracket. This command is
            // logged but gets no reply.
            const int close = buffer.indexOf(')', length);
            if (close < 0)
                return false;
            length = close + 1;
        }
        logCommand(QString::fromUtf8(buffer.left(length)));
        buffer.remove(0, length);
        if (name == "tempInfo") {
            sendParameters(2);
        } else if (name == "changeGear:") {
            m_gear = value;
            sendParameters(1);
        } else if (name == "imageMode:" || name == "imageMode") {
            if (name == "imageMode:")
                m_imageMode = value;
            // Setting and querying share this reply, so a set is confirmed with the value now
            // held, cut to one byte.
            m_stream->sendReply(typedReply(5, QByteArray(1, char(m_imageMode))));
        } else if (name == "paletteInfo:" || name == "paletteInfo") {
            if (name == "paletteInfo:")
                m_palette = value;
            m_stream->sendReply(typedReply(4, QByteArray(1, char(m_palette))));
        }
        return true;
    }
    for (const Form &form : forms) {
        // For example "image" is the start of "imageMode:", so it waits. An empty buffer would
        // match too, but receive() does not pass one.
        if (QByteArray(form.text).startsWith(buffer))
            return false; // a command still arriving
    }
    logCommand(QStringLiteral("unknown ") + QString::fromLatin1(buffer.left(1).toHex()));
    // Skipping a single byte lets a command behind stray bytes be found: "xtempInfo" logs 78 and
    // then runs "tempInfo".
    buffer.remove(0, 1);
    return true;
}

void FamilyBRole::sendParameters(int kind)
{
    // The gear comes from the member, not the options, so the document sent after a gear change
    // shows the new gear.
    QJsonObject parameters { { QStringLiteral("lensType"), m_options.lensType },
                             { QStringLiteral("tempMode"), m_options.tempMode },
                             { QStringLiteral("gearRange"), m_gear },
                             { QStringLiteral("sn"), m_options.serialNumber },
                             { QStringLiteral("emissivity"), 0.95 } };
    if (!m_options.calibration.isEmpty())
        parameters.insert(QStringLiteral("lensInfo"), m_options.calibration);
    m_stream->sendReply(typedReply(kind, QJsonDocument(parameters).toJson(QJsonDocument::Compact)));
    // The meter document is a separate frame that follows the parameters, whichever command asked
    // for them.
    if (m_options.smartMeter) {
        const QJsonObject meter { { QStringLiteral("temperature"), 23.5 }, { QStringLiteral("humidity"), 41 } };
        m_stream->sendReply(typedReply(3, QJsonDocument(meter).toJson(QJsonDocument::Compact)));
    }
}

void FamilyBRole::streamTick()
{
    QByteArray payload;
    const QByteArray pixels = y16Pixels();
    // 8 bytes precede the image: the temperature in 2, then 6 zero bytes.
    payload.reserve(8 + pixels.size());
    appendU16(payload, m_options.fpaCentidegrees);
    payload += QByteArray(6, '\0');
    payload += pixels;
    m_stream->sendStreamFrame(typedReply(0, payload));
    ++m_frameIndex;
}
