/*
 * Encodes a test MP4, writes the raw frames and the records beside it and converts the three into
 * a .ktr file, whose path is returned, or an empty string as soon as a step fails.
 */
#include "journeyfixtures.h"

#include "filemodelfixtures.h"

#include "base/devicefamily.h"
#include "filemodel/recordingconversion.h"

#include <QDir>

namespace JourneyFixtures {

QString convertedRecording(const QString &folder, const QString &name, const Recording &recording)
{
    const QSize size = irSize(recording.devType);
    Fixtures::EncodeOptions options;
    options.width = size.width();
    options.height = size.height();
    options.frames = recording.videoFrames;
    options.rate = recording.videoRate;
    options.keyframeInterval = recording.gopSize;
    const QString mp4 = Fixtures::encodeMp4(QDir(folder).filePath(name + QStringLiteral(".mp4")), options);
    if (mp4.isEmpty())
        return {};
    RecordingConversionInput input;
    input.devType = recording.devType;
    input.mp4Path = mp4;
    input.preview = Fixtures::testPicture(size.width(), size.height());
    // Whole seconds by integer division: 50 frames at rate 10 give 5. The rate must not be 0.
    input.seconds = recording.videoFrames / recording.videoRate;
    QByteArray temp;
    QByteArray config;
    for (const QByteArray &raw : recording.rawFrames)
        temp += raw;
    // The records are joined without a separator, so their byte lengths are what tells them apart.
    for (const QJsonObject &record : recording.records) {
        const QByteArray json = Fixtures::compact(record);
        config += json;
        input.recordLengths.append(json.size());
    }
    // The conditions run left to right, so the conversion starts only after both side files are
    // written.
    if (!Fixtures::writeFile(recordingSidePath(mp4, QStringLiteral(".temp")), temp)
        || !Fixtures::writeFile(recordingSidePath(mp4, QStringLiteral(".config")), config)
        || convertRecording(input) != ConversionResult::Success)
        return {};
    return recordingSidePath(mp4, QStringLiteral(".ktr"));
}

} // namespace JourneyFixtures
