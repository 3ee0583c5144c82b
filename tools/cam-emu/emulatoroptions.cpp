/*
 * Turns the command line into an EmulatorOptions. parse() declares the options, lets Qt split the
 * arguments, then converts and checks them group by group, using the helpers for integers, the hot
 * spot and the calibration file. The first failure sets the error text and returns false, by which
 * time some fields may already be overwritten, so the options are meaningful only after true.
 * Apart from the role, an option that is not given generally leaves the default from the struct in
 * place.
 */
#include "emulatoroptions.h"

#include "loopbackhost.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <QJsonDocument>

namespace {

// An absent option counts as success and leaves value alone, which is how the struct defaults
// survive. Only decimal integers convert: "12" passes, "0x10" and "1.5" do not.
bool readInt(const QCommandLineParser &parser, const QString &name, int &value, QString &error)
{
    if (!parser.isSet(name))
        return true;
    bool ok = false;
    // A failed conversion stores 0 here, so value must not be used after a false return.
    value = parser.value(name).toInt(&ok);
    if (!ok)
        error = QStringLiteral("--%1 needs a number").arg(name);
    return ok;
}

// The JSON object in the file at path.
bool readCalibration(const QString &path, QJsonObject &calibration, QString &error)
{
    QFile file(path);
    // An unreadable file and malformed JSON both end as a null document, and a top-level array is
    // no object either, so one check below catches all three. An empty object passes.
    const QJsonDocument document
        = file.open(QIODevice::ReadOnly) ? QJsonDocument::fromJson(file.readAll()) : QJsonDocument();
    if (!document.isObject()) {
        error = QStringLiteral("--calibration needs a readable file holding a JSON object");
        return false;
    }
    calibration = document.object();
    return true;
}

// "x,y,w,h,counts": a rectangle of positive size and counts of 0 to 65535.
bool readHotSpot(const QString &text, QRect &spot, quint16 &counts, QString &error)
{
    const QStringList fields = text.split(QLatin1Char(','));
    int values[5] = {};
    // The field count is settled before the loop, whose condition tests ok first, so at(i) never
    // runs past a shorter list. Empty fields are kept by split(): "1,2,,4,5" has five fields and
    // fails at the third.
    bool ok = fields.size() == 5;
    for (int i = 0; ok && i < 5; ++i)
        values[i] = fields.at(i).trimmed().toInt(&ok);
    if (!ok || values[0] < 0 || values[1] < 0 || values[2] <= 0 || values[3] <= 0 || values[4] < 0
        || values[4] > 65535) {
        error = QStringLiteral("--hot-spot needs x,y,w,h,counts");
        return false;
    }
    // "10,20,4,3,30000" covers columns 10 to 13 and rows 20 to 22 with counts of 30000. The
    // rectangle is not compared with the frame size; a part outside the frame simply matches no
    // pixel.
    spot = QRect(values[0], values[1], values[2], values[3]);
    counts = quint16(values[4]);
    return true;
}

} // namespace

// Gives the same spellings that --role accepts, so the two lists must change together.
QString roleName(CameraRole role)
{
    switch (role) {
    case CameraRole::FamilyA:
        return QStringLiteral("family-a");
    case CameraRole::FamilyB:
        return QStringLiteral("family-b");
    case CameraRole::FamilyC:
        return QStringLiteral("family-c");
    }
    // Reached only by a value outside the enumerators.
    return QString();
}

// Expects options to come in with its defaults, since most fields are written only when their
// option is present.
bool EmulatorOptions::parse(const QCoreApplication &app, EmulatorOptions &options, QString &error)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Thermal camera emulator on loopback"));
    parser.addHelpOption();
    // Each entry is name, description and value name; the value name is what makes the parser
    // demand an argument. An option has to be listed here before it can be read below.
    const QList<QCommandLineOption> valued {
        { QStringLiteral("role"), QStringLiteral("family-a, family-b or family-c"), QStringLiteral("role") },
        { QStringLiteral("host"), QStringLiteral("Loopback address to listen on (127.0.0.1)"),
          QStringLiteral("address") },
        { QStringLiteral("port"), QStringLiteral("Listening port (0: any free one)"), QStringLiteral("port") },
        { QStringLiteral("log"), QStringLiteral("Command log file"), QStringLiteral("path") },
        { QStringLiteral("type"), QStringLiteral("Device type"), QStringLiteral("n") },
        { QStringLiteral("width"), QStringLiteral("Frame width"), QStringLiteral("px") },
        { QStringLiteral("height"), QStringLiteral("Frame height"), QStringLiteral("px") },
        { QStringLiteral("fps"), QStringLiteral("Stream frames per second (0: flat out)"), QStringLiteral("n") },
        { QStringLiteral("fpa"), QStringLiteral("Focal-plane temperature x 100"), QStringLiteral("n") },
        { QStringLiteral("board"), QStringLiteral("Board temperature x 100"), QStringLiteral("n") },
        { QStringLiteral("lens"), QStringLiteral("Lens type"), QStringLiteral("n") },
        { QStringLiteral("temp-mode"), QStringLiteral("Temperature mode"), QStringLiteral("n") },
        { QStringLiteral("gear"), QStringLiteral("Temperature gear"), QStringLiteral("n") },
        { QStringLiteral("palette"), QStringLiteral("Family B device palette byte"), QStringLiteral("n") },
        { QStringLiteral("image-mode"), QStringLiteral("Image mode"), QStringLiteral("n") },
        { QStringLiteral("sn"), QStringLiteral("Serial number"), QStringLiteral("text") },
        { QStringLiteral("align-left"), QStringLiteral("Alignment left"), QStringLiteral("n") },
        { QStringLiteral("align-top"), QStringLiteral("Alignment top"), QStringLiteral("n") },
        { QStringLiteral("split"), QStringLiteral("Write every frame in n pieces"), QStringLiteral("n") },
        { QStringLiteral("piece-delay"), QStringLiteral("Milliseconds between pieces"), QStringLiteral("ms") },
        { QStringLiteral("coalesce"), QStringLiteral("Write n stream frames at once"), QStringLiteral("n") },
        { QStringLiteral("garbage"), QStringLiteral("Garbage bytes before the first frame"), QStringLiteral("n") },
        { QStringLiteral("bad-length"), QStringLiteral("marker or no-marker"), QStringLiteral("kind") },
        { QStringLiteral("silent-after"), QStringLiteral("Fall silent after n frames"), QStringLiteral("n") },
        { QStringLiteral("close-after"), QStringLiteral("Close after n frames"), QStringLiteral("n") },
        { QStringLiteral("accept"), QStringLiteral("Refuse connections after n"), QStringLiteral("n") },
        { QStringLiteral("calibration"), QStringLiteral("Calibration document (JSON) of the parameter answers"),
          QStringLiteral("path") },
        { QStringLiteral("hot-spot"), QStringLiteral("Raw counts of a rectangle in every frame"),
          QStringLiteral("x,y,w,h,counts") },
        { QStringLiteral("background"), QStringLiteral("Raw counts outside the hot spot instead of the ramp"),
          QStringLiteral("counts") },
    };
    for (const QCommandLineOption &option : valued)
        parser.addOption(option);
    // Without a value name these are plain switches, read with isSet() alone.
    parser.addOption({ QStringLiteral("y16-only"), QStringLiteral("Family A streams Y16 frames only") });
    parser.addOption({ QStringLiteral("no-temp-range"), QStringLiteral("Family C reply without tempRange") });
    parser.addOption({ QStringLiteral("smart-meter"), QStringLiteral("Family B smart-meter documents") });
    parser.addOption({ QStringLiteral("short-frames"), QStringLiteral("Short frames before the first frame") });
    // Handles --help, unknown options and missing arguments by itself: it prints a message and
    // exits the process, so those cases never come back as a false return.
    parser.process(app);

    // An absent --role gives an empty string and ends in the error branch, so the role must be
    // given even though the struct has a default.
    const QString role = parser.value(QStringLiteral("role"));
    if (role == QLatin1String("family-a"))
        options.role = CameraRole::FamilyA;
    else if (role == QLatin1String("family-b"))
        options.role = CameraRole::FamilyB;
    else if (role == QLatin1String("family-c"))
        options.role = CameraRole::FamilyC;
    else {
        error = QStringLiteral("--role must be family-a, family-b or family-c");
        return false;
    }

    // Read as an int so that the range check sees the number as typed; narrowed straight to 16
    // bits, 70000 would turn into 4464.
    int port = 0;
    Scenario &s = options.scenario;
    // The && chain stops at the first bad number, so the error names that option and a later
    // success cannot hide it.
    const bool numbersOk = readInt(parser, QStringLiteral("port"), port, error)
        && readInt(parser, QStringLiteral("type"), options.devType, error)
        && readInt(parser, QStringLiteral("width"), options.width, error)
        && readInt(parser, QStringLiteral("height"), options.height, error)
        && readInt(parser, QStringLiteral("fpa"), options.fpaCentidegrees, error)
        && readInt(parser, QStringLiteral("board"), options.boardCentidegrees, error)
        && readInt(parser, QStringLiteral("lens"), options.lensType, error)
        && readInt(parser, QStringLiteral("temp-mode"), options.tempMode, error)
        && readInt(parser, QStringLiteral("gear"), options.tempGear, error)
        && readInt(parser, QStringLiteral("palette"), options.palette, error)
        && readInt(parser, QStringLiteral("image-mode"), options.imageMode, error)
        && readInt(parser, QStringLiteral("align-left"), options.alignLeft, error)
        && readInt(parser, QStringLiteral("align-top"), options.alignTop, error)
        && readInt(parser, QStringLiteral("split"), s.splitPieces, error)
        && readInt(parser, QStringLiteral("piece-delay"), s.pieceDelayMs, error)
        && readInt(parser, QStringLiteral("coalesce"), s.coalesceFrames, error)
        && readInt(parser, QStringLiteral("garbage"), s.garbageBytes, error)
        && readInt(parser, QStringLiteral("silent-after"), s.silentAfterFrames, error)
        && readInt(parser, QStringLiteral("close-after"), s.closeAfterFrames, error)
        && readInt(parser, QStringLiteral("accept"), s.acceptLimit, error)
        && readInt(parser, QStringLiteral("background"), options.background, error);
    if (!numbersOk)
        return false;
    // A split or coalesce count of 1 is the ordinary unsplit, single-frame write, hence the
    // minimum. Background may be -1, which selects the moving ramp. The silent-after, close-after
    // and accept limits are not checked here, as -1 is their value for no limit.
    if (port < 0 || port > 65535 || options.width <= 0 || options.height <= 0 || s.splitPieces < 1
        || s.coalesceFrames < 1 || s.garbageBytes < 0 || s.pieceDelayMs < 0 || options.background < -1
        || options.background > 65535) {
        error = QStringLiteral("a size, count or port is out of range");
        return false;
    }
    // The cast loses nothing after the range check above.
    options.port = quint16(port);
    // The text is passed on even when --host is absent, so parseLoopbackHost decides what an empty
    // one means.
    if (!parseLoopbackHost(parser.value(QStringLiteral("host")), options.host, error))
        return false;
    if (parser.isSet(QStringLiteral("fps"))) {
        bool ok = false;
        options.fps = parser.value(QStringLiteral("fps")).toDouble(&ok);
        // Zero is allowed because it selects flat-out streaming; fractions such as 7.5 work too.
        if (!ok || options.fps < 0.0) {
            error = QStringLiteral("--fps needs a number of at least 0");
            return false;
        }
    }
    // An empty text means the option was not given and keeps BadLength::None; any other unknown
    // word is an error.
    const QString badLength = parser.value(QStringLiteral("bad-length"));
    if (badLength == QLatin1String("marker"))
        s.badLength = Scenario::BadLength::WithLaterMarker;
    else if (badLength == QLatin1String("no-marker"))
        s.badLength = Scenario::BadLength::WithoutLaterMarker;
    else if (!badLength.isEmpty()) {
        error = QStringLiteral("--bad-length must be marker or no-marker");
        return false;
    }
    options.logPath = parser.value(QStringLiteral("log"));
    // Needs the isSet() test, because the empty value of an absent option would replace the
    // default serial number. The log path above does without it, its default being empty already.
    if (parser.isSet(QStringLiteral("sn")))
        options.serialNumber = parser.value(QStringLiteral("sn"));
    options.y16Only = parser.isSet(QStringLiteral("y16-only"));
    options.withoutTempRange = parser.isSet(QStringLiteral("no-temp-range"));
    options.smartMeter = parser.isSet(QStringLiteral("smart-meter"));
    s.shortFrames = parser.isSet(QStringLiteral("short-frames"));
    // Without the option the rectangle stays empty and contains no pixel, which turns the hot spot
    // off.
    if (parser.isSet(QStringLiteral("hot-spot"))
        && !readHotSpot(parser.value(QStringLiteral("hot-spot")), options.hotSpot, options.hotSpotCounts, error))
        return false;
    // As the last step, its result is the result of the whole parse.
    if (parser.isSet(QStringLiteral("calibration")))
        return readCalibration(parser.value(QStringLiteral("calibration")), options.calibration, error);
    return true;
}
