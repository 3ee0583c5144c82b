/*
 * Builds inputs for container tests as byte arrays or files on disk. Small MP4 structures are
 * assembled box by box from the inside out, while playable video and sound come from running the
 * ffmpeg program. The recording builders combine raw frames, JSON records and a fixed calibration
 * into either side files next to an MP4 or one joined byte stream. The functions share no state,
 * so they can be called in any order, but the side files and the encoded media land at paths the
 * caller chooses.
 */
#include "filemodelfixtures.h"

#include "base/devicefamily.h"
#include "filemodel/containerio.h"
#include "filemodel/containerwrite.h"
#include "filemodel/modeltag.h"
#include "records/imganalysisjson.h"
#include "records/qvokgxsavektrjson.h"

#include <QFile>
#include <QJsonDocument>
#include <QPainter>
#include <QProcess>

namespace Fixtures {

// The size field counts its own four bytes and the four type bytes, hence the 8: a 5-byte payload
// gives a size of 13. Exactly four characters are read from type, so it must hold at least that
// many.
QByteArray box(const char *type, const QByteArray &payload)
{
    return ContainerIo::i32BE(qint32(payload.size() + 8)) + QByteArray(type, 4) + payload;
}

// Version 1 has 64-bit times and duration, and any other value takes the 32-bit layout. The
// payload is 4+16+4+8+80 = 112 bytes for version 1 and 4+8+4+4+80 = 100 otherwise, giving boxes of
// 120 and 108 bytes.
QByteArray mvhdBox(int version, quint32 timeScale, quint64 duration)
{
    QByteArray payload(1, char(version));
    payload += QByteArray(3, '\0');
    if (version == 1) {
        payload += QByteArray(16, '\0');
        payload += ContainerIo::i32BE(qint32(timeScale));
        payload += ContainerIo::i64BE(qint64(duration));
    } else {
        payload += QByteArray(8, '\0');
        payload += ContainerIo::i32BE(qint32(timeScale));
        // Only the low 32 bits of the duration survive here, so larger values need version 1.
        payload += ContainerIo::i32BE(qint32(duration));
    }
    payload += QByteArray(80, '\0');
    return box("mvhd", payload);
}

QByteArray syntheticMp4(quint32 timeScale, quint64 duration, int version)
{
    // The explicit length 12 keeps the embedded zero bytes, which would otherwise end the string
    // at "isom". The 13-byte "free" box puts "moov" at the odd offset 33, and "trak" comes before
    // "mvhd", so a reader has to step over boxes by their sizes.
    return box("ftyp", QByteArray("isom\0\0\0\0isom", 12)) + box("free", QByteArray(5, 'x'))
        + box("moov", box("trak", QByteArray(12, '\0')) + mvhdBox(version, timeScale, duration));
}

QString encodeMp4(const QString &path, const EncodeOptions &options)
{
    // ADTS output turns the picture off whatever frames says, and turns sound on even when
    // audioRate is 0.
    const bool adts = options.container == EncodeContainer::Adts;
    const bool video = options.frames > 0 && !adts;
    const bool audio = options.audioRate > 0 || adts;
    // With -y ffmpeg replaces an existing file instead of asking, as nobody answers a prompt here.
    QStringList arguments { QStringLiteral("-y"), QStringLiteral("-v"), QStringLiteral("error") };
    int inputs = 0;
    if (video) {
        arguments
            << QStringLiteral("-f") << QStringLiteral("lavfi") << QStringLiteral("-i")
            << QStringLiteral("testsrc=size=%1x%2:rate=%3").arg(options.width).arg(options.height).arg(options.rate);
        ++inputs;
        if (options.secondWidth > 0) {
            arguments << QStringLiteral("-f") << QStringLiteral("lavfi") << QStringLiteral("-i")
                      << QStringLiteral("testsrc=size=%1x%2:rate=%3")
                             .arg(options.secondWidth)
                             .arg(options.secondHeight)
                             .arg(options.rate);
            ++inputs;
        }
    }
    if (audio) {
        // The sound is as long as the picture: 30 frames at rate 30 give 1 second. The rate must
        // therefore be positive whenever there is video.
        const double seconds = video ? double(options.frames) / options.rate : options.audioSeconds;
        const int sampleRate = options.audioRate > 0 ? options.audioRate : 44100;
        arguments << QStringLiteral("-f") << QStringLiteral("lavfi") << QStringLiteral("-i")
                  << QStringLiteral("sine=frequency=440:sample_rate=%1:duration=%2").arg(sampleRate).arg(seconds);
        ++inputs;
    }
    // Left to itself, ffmpeg picks one stream of each kind, which would drop the second video.
    // Mapping every input keeps them all, and a single input needs no mapping.
    for (int input = 0; input < inputs && inputs > 1; ++input)
        arguments << QStringLiteral("-map") << QString::number(input);
    if (video) {
        // With sound the output is cut by time: a frame limit would drop the audio still queued.
        if (audio)
            arguments << QStringLiteral("-t") << QString::number(double(options.frames) / options.rate);
        else
            arguments << QStringLiteral("-frames:v") << QString::number(options.frames);
        arguments << QStringLiteral("-pix_fmt") << options.pixelFormat << QStringLiteral("-c:v")
                  << QStringLiteral("libx264") << QStringLiteral("-preset") << options.preset;
        if (options.keyframeInterval > 0)
            arguments << QStringLiteral("-g") << QString::number(options.keyframeInterval);
    }
    if (audio) {
        arguments << QStringLiteral("-c:a") << QStringLiteral("aac") << QStringLiteral("-b:a") << QStringLiteral("64k")
                  << QStringLiteral("-ac") << QString::number(options.audioChannels);
    }
    arguments << QStringLiteral("-f") << (adts ? QStringLiteral("adts") : QStringLiteral("mp4")) << path;
    QProcess ffmpeg;
    ffmpeg.start(QStringLiteral("ffmpeg"), arguments);
    // The wait also fails if ffmpeg could not be started or runs longer than 60 seconds. A crash
    // and a nonzero exit code are checked separately, since both count as finished.
    if (!ffmpeg.waitForFinished(60000) || ffmpeg.exitStatus() != QProcess::NormalExit || ffmpeg.exitCode() != 0)
        return QString();
    return path;
}

QImage testPicture(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(QColor(20, 60, 200));
    QPainter painter(&image);
    painter.fillRect(0, 0, width / 2, height / 2, QColor(250, 200, 10));
    return image;
}

QByteArray jpeg(const QImage &image)
{
    return ContainerWrite::jpegBytes(image);
}

QByteArray compact(const QJsonObject &object)
{
    return ContainerWrite::compactJson(object);
}

// The default hot position of -1, -1 matches no pixel, so the frame is uniform. Samples are stored
// low byte first: 8000 (0x1F40) becomes 40 1F.
QByteArray rawFrame(int width, int height, quint16 value, int hotX, int hotY, quint16 hot)
{
    QByteArray bytes;
    bytes.reserve(width * height * 2);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const quint16 v = (x == hotX && y == hotY) ? hot : value;
            bytes.append(char(v & 0xFF));
            bytes.append(char(v >> 8));
        }
    }
    return bytes;
}

// Records are joined without separators, so the returned lengths are what tells where each one
// ends. Frame i is filled with 8000 + i, which makes frames distinguishable, and the first record
// gets a different lens type from the rest.
QVector<qint32> writeSideFiles(const QString &mp4Path, int devType, int frameCount, int width, int height)
{
    // Only the text after the last dot is replaced, so "a.b.mp4" leads to "a.b.temp" and
    // "a.b.config".
    const QString base = mp4Path.left(mp4Path.lastIndexOf(QLatin1Char('.')));
    QByteArray temp;
    QByteArray config;
    QVector<qint32> lengths;
    for (int i = 0; i < frameCount; ++i) {
        temp += rawFrame(width, height, quint16(8000 + i));
        QJsonObject object;
        if (isFamilyA(devType)) {
            ImgAnalysisJson record;
            record.setLensType(i == 0 ? 2 : 0);
            record.setPhotoTime(QStringLiteral("20240305101112"));
            record.setGMaxTemp(40.0 + i);
            record.setGMinTemp(10.0);
            record.setGCenterTemp(20.0);
            record.writeJson(object);
        } else {
            QvoKgXSaveKtrJson record;
            record.setLensType(i == 0 ? 3 : 1);
            record.setSaveTimeStamp(1700000000000LL + i);
            record.setLensInfo(calibrationRecord());
            record.writeJson(object);
        }
        const QByteArray json = compact(object);
        config += json;
        lengths.append(json.size());
    }
    writeFile(base + QStringLiteral(".temp"), temp);
    writeFile(base + QStringLiteral(".config"), config);
    return lengths;
}

// The preview and raw blocks are each followed by their size, and the records by their lengths and
// then their count, so these parts can be located by reading backwards from the tail. Two records
// of 10 and 12 bytes give 22 bytes of data, then the numbers 10, 12 and 2.
QByteArray videoFirstRecording(const QByteArray &mp4, const QByteArray &preview, const QByteArray &raw,
                               const QVector<QByteArray> &records, const QByteArray &document, int devType)
{
    QByteArray bytes = mp4 + preview + ContainerIo::i64BE(preview.size()) + raw + ContainerIo::i64BE(raw.size());
    QByteArray lengths;
    for (const QByteArray &record : records) {
        bytes += record;
        lengths += ContainerIo::i32BE(record.size());
    }
    bytes += lengths + ContainerIo::i32BE(records.size()) + ModelTag::bytes(devType);
    return bytes + ContainerWrite::documentTail(document, devType);
}

SaveTempAdjustParam calibrationRecord()
{
    SaveTempAdjustParam record;
    // The same four rising points go to indexes 0 to 3 and 12 to 15, and the other entries stay
    // zero.
    QVector<float> lens(24, 0.0f);
    const float points[] = { 0, 2000, 6000, 30000 };
    for (int i = 0; i < 4; ++i) {
        lens[i] = points[i];
        lens[12 + i] = points[i];
    }
    record.setLenGrays(lens);
    record.setEnvCompensations(QVector<float>(20, 0.25f));
    record.setSetTemps({ 0, 30, 60, 90, 0, 0, 0, 0, 0, 0 });
    record.setRecTemps({ 0, 30, 60, 90, 0, 0, 0, 0, 0, 0 });
    return record;
}

// An existing file is truncated first, and a short write counts as failure.
bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// A file that can't be opened gives the same empty result as an empty file.
QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace Fixtures
