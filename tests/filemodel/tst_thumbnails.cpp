/*
 * Checks the thumbnails made for videos, recordings, photos and other files, and the first-frame
 * decoder for videos. initTestCase encodes one clip that most tests read or copy; recordingOf
 * turns such a clip into a recording by running the real conversion. Expectations rest on sizes,
 * image formats, transparency and selected pixels, and colours from lossy encoding are compared
 * with a tolerance. Files are created in one temporary directory that lasts for the whole run, so
 * names must not clash between tests.
 */
#include "filemodel/containerio.h"
#include "filemodel/modeltag.h"
#include "filemodel/photocontainer.h"
#include "filemodel/recordingconversion.h"
#include "filemodel/thumbnails.h"
#include "filemodel/videofirstframe.h"
#include "filemodelfixtures.h"

#include <QDir>
#include <QFile>
#include <QJsonObject>
#include <QPainter>
#include <QTemporaryDir>
#include <QtTest>

using namespace Fixtures;

namespace {

constexpr int kFamilyB = 4;

bool isTransparent(const QImage &image, int x, int y)
{
    return qAlpha(image.pixel(x, y)) == 0;
}

// Where two thumbnails differ: inside the strip of the duration text, and outside it.
struct Differences {
    bool inTextStrip = false;
    bool elsewhere = false;
};

// Compares pixel by pixel over the size of the first image. Both images must have the same size,
// which the caller checks beforehand.
Differences differences(const QImage &a, const QImage &b)
{
    // The strip covers the rows from height - 36 to height - 7: rows 92 to 121 in a thumbnail 128
    // high. It reaches past the right edge, which does no harm because x stops at the image width.
    const QRect strip(10, a.height() - 36, a.width(), 30);
    Differences found;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            if (a.pixel(x, y) != b.pixel(x, y))
                (strip.contains(x, y) ? found.inTextStrip : found.elsewhere) = true;
        }
    }
    return found;
}

// The largest difference in red, green or blue, from 0 to 255; alpha is ignored. For (10, 20, 30)
// and (12, 15, 30) it is 5.
int channelDistance(QRgb a, QRgb b)
{
    return qMax(qAbs(qRed(a) - qRed(b)), qMax(qAbs(qGreen(a) - qGreen(b)), qAbs(qBlue(a) - qBlue(b))));
}

// A camera-sized picture with gradients and edges.
QImage detailedPicture()
{
    // The divisors 639, 511 and 1150 (639 + 511) are the largest values of x, y and x + y, so each
    // channel runs from 0 to exactly 255.
    QImage image(640, 512, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, qRgb(x * 255 / 639, y * 255 / 511, (x + y) * 255 / 1150));
    }
    QPainter painter(&image);
    painter.fillRect(100, 80, 200, 150, Qt::white);
    // Five black bars, at x = 320, 380, 440, 500 and 560, each 30 wide with a gap of 30. Such hard
    // edges show the difference between smooth and coarse scaling.
    for (int x = 320; x < 620; x += 60)
        painter.fillRect(x, 260, 30, 240, Qt::black);
    return image;
}

// The mean channel distance between the opaque pixels of a thumbnail and a reference of its size.
double meanOpaqueDistance(const QImage &thumbnail, const QImage &reference)
{
    double sum = 0.0;
    int count = 0;
    for (int y = 0; y < thumbnail.height(); ++y) {
        for (int x = 0; x < thumbnail.width(); ++x) {
            // Pixels that are partly or fully transparent, such as cleared corners, have no
            // counterpart in the opaque reference and are left out.
            if (qAlpha(thumbnail.pixel(x, y)) == 255) {
                sum += channelDistance(thumbnail.pixel(x, y), reference.pixel(x, y));
                ++count;
            }
        }
    }
    // Without an opaque pixel the result is the largest possible distance, so an empty thumbnail
    // fails the limit and does not pass with a mean of 0.
    return count > 0 ? sum / count : 255.0;
}

} // namespace

class TestThumbnails final : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void timeText_data();
    void timeText();
    void mp4Thumbnail();
    void ktrThumbnailAndScale();
    void lengthIsShown_data();
    void lengthIsShown();
    void unreadableKtrShowsErrorPicture();
    void otherKinds_data();
    void otherKinds();
    void photoPictures_data();
    void photoPictures();
    void firstFrameOfEveryPixelFormat_data();
    void firstFrameOfEveryPixelFormat();
    void shortFileIsDrained();
    void firstFrameBytes();
    void infraredAndVisibleStreams_data();
    void infraredAndVisibleStreams();
    void onlyLocalMp4FilesOpen_data();
    void onlyLocalMp4FilesOpen();

private:
    // The family B recording converted from a copy of the MP4, under name.
    QString recordingOf(const QString &mp4, const QString &name);

    QTemporaryDir m_dir;
    // Path of the clip encoded in initTestCase. Tests share it and must only read or copy it.
    QString m_mp4;
};

// Runs once before the other tests. If a check fails here, Qt Test does not run the test
// functions, so they can rely on m_mp4.
void TestThumbnails::initTestCase()
{
    QVERIFY(m_dir.isValid());
    EncodeOptions options;
    // 60 frames last two seconds; a later test expects exactly 2 as the duration of this clip.
    options.frames = 60;
    m_mp4 = encodeMp4(m_dir.filePath(QStringLiteral("clip.mp4")), options);
    QVERIFY2(!m_mp4.isEmpty(), "ffmpeg could not encode the fixture");
}

void TestThumbnails::timeText_data()
{
    QTest::addColumn<qint64>("seconds");
    QTest::addColumn<QString>("text");
    QTest::newRow("3725") << qint64(3725) << QStringLiteral("01:02:05");
    QTest::newRow("zero") << qint64(0) << QStringLiteral("00:00:00");
    // A full day gives no text at all, while the next row, 216001 seconds or 60 h 0 min 1 s, shows
    // its hours as 00. Both results are pinned, odd as they look side by side.
    QTest::newRow("24 hours") << qint64(24 * 3600) << QString();
    QTest::newRow("60 hours wrap to 0") << qint64(60 * 3600 + 1) << QStringLiteral("00:00:01");
    QTest::newRow("negative") << qint64(-5) << QString();
}

void TestThumbnails::timeText()
{
    QFETCH(qint64, seconds);
    QFETCH(QString, text);
    QCOMPARE(thumbnailTimeText(seconds), text);
}

void TestThumbnails::mp4Thumbnail()
{
    const QImage thumbnail = fileThumbnail(m_mp4, QSize(160, 160));
    // The 64 x 48 clip is scaled by 160 / 64 = 2.5, which gives a height of 120; the result is not
    // padded to the requested square.
    QCOMPARE(thumbnail.size(), QSize(160, 120));
    QCOMPARE(thumbnail.format(), QImage::Format_ARGB32_Premultiplied);
    QVERIFY(isTransparent(thumbnail, 0, 0));
    QVERIFY(!isTransparent(thumbnail, 80, 60));
}

// Copies the clip, writes side files next to the copy, converts it and returns the path of the
// .ktr. A failure at either the copy or the conversion gives an empty string, which callers must
// check. QFile::copy does not overwrite, so each name can be used only once per run.
QString TestThumbnails::recordingOf(const QString &mp4, const QString &name)
{
    const QString copy = m_dir.filePath(name + QStringLiteral(".mp4"));
    if (!QFile::copy(mp4, copy))
        return QString();
    RecordingConversionInput input;
    input.devType = kFamilyB;
    input.mp4Path = copy;
    input.recordLengths = writeSideFiles(copy, kFamilyB, 2, 640, 512);
    // The 640 x 512 picture differs in shape from the 64 x 48 clip. A thumbnail of 160 x 128
    // therefore shows that the recording's own picture was used, since a video frame would give
    // 160 x 120.
    input.preview = testPicture(640, 512);
    return convertRecording(input) == ConversionResult::Success ? recordingSidePath(copy, QStringLiteral(".ktr"))
                                                                : QString();
}

void TestThumbnails::ktrThumbnailAndScale()
{
    const QString ktr = recordingOf(m_mp4, QStringLiteral("rec"));
    QVERIFY(!ktr.isEmpty());
    // Starts at a value other than the expected 1, so the comparison below proves that the call
    // sets it.
    float scale = 0.0f;
    const QImage thumbnail = ktrThumbnail(ktr, QSize(160, 160), scale);
    QCOMPARE(thumbnail.size(), QSize(160, 128));
    QCOMPARE(scale, 1.0f);
    QCOMPARE(fileThumbnail(ktr, QSize(160, 160)).size(), QSize(160, 128));
    // For a plain MP4 the same function returns the video thumbnail and must leave the scale
    // alone; 7 is a marker that would show a change.
    scale = 7.0f;
    QCOMPARE(ktrThumbnail(m_mp4, QSize(160, 160), scale).size(), QSize(160, 120));
    QCOMPARE(scale, 7.0f);
}

void TestThumbnails::lengthIsShown_data()
{
    QTest::addColumn<bool>("recording");
    QTest::newRow("video") << false;
    QTest::newRow("recording") << true;
}

// A clip of two seconds and one of half a second (00:00:00) with the same first picture: their
// thumbnails differ in the duration text only.
void TestThumbnails::lengthIsShown()
{
    QFETCH(bool, recording);
    EncodeOptions options;
    options.frames = 15;
    QString shortClip = encodeMp4(m_dir.filePath(QStringLiteral("short.mp4")), options);
    QString longClip = m_mp4;
    // Both clips are converted in the same way, so the two recordings again differ only in length.
    if (recording) {
        shortClip = recordingOf(shortClip, QStringLiteral("short-rec"));
        longClip = recordingOf(longClip, QStringLiteral("long-rec"));
    }
    QVERIFY(!shortClip.isEmpty() && !longClip.isEmpty());
    const QImage longThumbnail = fileThumbnail(longClip, QSize(160, 160));
    const QImage shortThumbnail = fileThumbnail(shortClip, QSize(160, 160));
    QCOMPARE(longThumbnail.size(), shortThumbnail.size());
    // Requires a change inside the strip as well as none outside it; a thumbnail without any
    // duration text would otherwise pass.
    const Differences found = differences(longThumbnail, shortThumbnail);
    QVERIFY(found.inTextStrip);
    QVERIFY(!found.elsewhere);
}

void TestThumbnails::unreadableKtrShowsErrorPicture()
{
    const QString path = m_dir.filePath(QStringLiteral("broken.ktr"));
    // The file ends in a valid family B tag, but the 64 bytes before it are filler, so no picture
    // can be read from it.
    QVERIFY(writeFile(path, QByteArray(64, '\x05') + ModelTag::bytes(kFamilyB)));
    const QImage thumbnail = fileThumbnail(path, QSize(200, 150));
    QCOMPARE(thumbnail.size(), QSize(200, 150));
    const QImage error(QStringLiteral(":/browsing/ic_load_err_img.png"));
    // The positions checked below depend on this size. On the 200 x 150 canvas the picture starts
    // at ((200 - 106) / 2, (150 - 106) / 2) = (47, 22), so canvas pixel (100, 40) is picture pixel
    // (53, 18), and (30, 75) lies to its left.
    QCOMPARE(error.size(), QSize(106, 106));
    // Centred at its own size: the canvas outside it stays transparent.
    QVERIFY(isTransparent(thumbnail, 30, 75));
    QCOMPARE(thumbnail.pixel(100, 40), error.convertToFormat(QImage::Format_ARGB32_Premultiplied).pixel(53, 18));
}

void TestThumbnails::otherKinds_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("resource"); // centred on the requested canvas; empty: a loaded image
    QTest::addColumn<QSize>("size");
    // The .mp4 ending is matched by case, unlike .PDF in the next row.
    QTest::newRow("upper-case MP4 is no video") << "clip.MP4"
                                                << ":/browsing/ic_load_err_img.png" << QSize(160, 160);
    QTest::newRow("upper-case PDF") << "report.PDF"
                                    << ":/browsing/ic_pdf_thumbnail.png" << QSize(160, 160);
    QTest::newRow("folder placeholder") << "?"
                                        << ":/base/ic_subdir.svg" << QSize(160, 160);
    QTest::newRow("picture") << "picture.png" << QString() << QSize(160, 80);
}

void TestThumbnails::otherKinds()
{
    QFETCH(QString, name);
    QFETCH(QString, resource);
    QFETCH(QSize, size);
    QString path = name;
    // The placeholder is passed as it stands; it names no file in the directory.
    if (name != QLatin1String("?")) {
        path = m_dir.filePath(name);
        // Apart from the PNG, the files hold MP4 data, so the PDF picture can only be chosen by
        // name. The copy fails where clip.MP4 and clip.mp4 are the same file, on a file system
        // that ignores case; the existing file then serves.
        if (name.endsWith(QLatin1String(".png")))
            QVERIFY(testPicture(320, 160).save(path));
        else
            QVERIFY(QFile::copy(m_mp4, path) || QFile::exists(path));
    }
    const QImage thumbnail = fileThumbnail(path, QSize(160, 160));
    QCOMPARE(thumbnail.size(), size);
    QCOMPARE(thumbnail.format(), QImage::Format_ARGB32);
    QVERIFY(isTransparent(thumbnail, 0, 0));
    if (!resource.isEmpty()) {
        const QImage picture(resource);
        QVERIFY(!picture.isNull());
        // The margin and the half width are divided separately, to follow the integer rounding of
        // a centred picture. For one 106 wide this gives 27 + 53 = 80.
        const int x = (160 - picture.width()) / 2 + picture.width() / 2;
        const int y = (160 - picture.height()) / 2 + picture.height() / 2;
        QCOMPARE(thumbnail.pixel(x, y),
                 picture.convertToFormat(QImage::Format_ARGB32).pixel(picture.width() / 2, picture.height() / 2));
    }
}

void TestThumbnails::photoPictures_data()
{
    QTest::addColumn<bool>("radiometric");
    // Added to the photo's document length field, so that it names more bytes than the document.
    QTest::addColumn<int>("lengthError");
    QTest::newRow("plain JPEG") << false << 0;
    QTest::newRow("radiometric photo") << true << 0;
    QTest::newRow("length field into the picture") << true << 5000;
}

// The thumbnail of a JPEG, alone or in front of a document, looks like the whole picture scaled smoothly.
void TestThumbnails::photoPictures()
{
    QFETCH(bool, radiometric);
    QFETCH(int, lengthError);
    const QImage picture = detailedPicture();
    // The row's tag is part of the name, so each row writes its own file.
    const QString path
        = m_dir.filePath(QStringLiteral("photo-%1.jpg").arg(QString::fromLatin1(QTest::currentDataTag())));
    if (radiometric) {
        QVERIFY(writeRadiometricPhoto(path, picture, QJsonObject { { QStringLiteral("saveDate"), 1 } }, kFamilyB));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadWrite));
        // The document length is the four-byte little-endian number directly before the model tag
        // that ends the file.
        const qint64 lengthAt = file.size() - ContainerIo::kModelTagSize - 4;
        quint32 length = 0;
        QVERIFY(ContainerIo::readU32LEAt(file, lengthAt, length));
        // Reading the field may have moved the file position, so it is set again before the write.
        // Rows with an error of 0 write the same number back.
        QVERIFY(file.seek(lengthAt));
        QCOMPARE(file.write(ContainerIo::u32LE(length + quint32(lengthError))), qint64(4));
    } else {
        QVERIFY(writeFile(path, jpeg(picture)));
    }
    // 140 x 112 has the 5:4 shape of the 640 x 512 picture, so the scaled picture fills the canvas
    // and matches the reference pixel for pixel.
    const QSize size(140, 112);
    const QImage thumbnail = fileThumbnail(path, size);
    QCOMPARE(thumbnail.size(), size);
    QCOMPARE(thumbnail.format(), QImage::Format_ARGB32);
    // The reference is decoded from the same JPEG encoding, so compression loss is on both sides
    // and the mean measures the scaling alone.
    const QImage reference = QImage::fromData(jpeg(picture))
                                 .scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation)
                                 .convertToFormat(QImage::Format_ARGB32);
    const double mean = meanOpaqueDistance(thumbnail, reference);
    QVERIFY2(mean <= 2.0, QByteArray::number(mean));
}

void TestThumbnails::firstFrameOfEveryPixelFormat_data()
{
    QTest::addColumn<QString>("pixelFormat");
    QTest::newRow("4:2:0") << QStringLiteral("yuv420p");
    QTest::newRow("4:2:2") << QStringLiteral("yuv422p");
    QTest::newRow("4:4:4") << QStringLiteral("yuv444p");
}

void TestThumbnails::firstFrameOfEveryPixelFormat()
{
    QFETCH(QString, pixelFormat);
    EncodeOptions options;
    options.pixelFormat = pixelFormat;
    options.frames = 3;
    const QString path = encodeMp4(m_dir.filePath(pixelFormat + QStringLiteral(".mp4")), options);
    QVERIFY(!path.isEmpty());
    // Starts at -1 so that the expected 0, for three frames lasting less than a second, must have
    // been written by the call.
    qint64 duration = -1;
    const QImage image = videoFirstFrameImage(path, duration);
    QCOMPARE(image.size(), QSize(64, 48));
    QCOMPARE(image.format(), QImage::Format_RGB888);
    QCOMPARE(duration, qint64(0));
    // The reference decode of the 4:2:0 file: every format must show the same colour bars (the
    // centres of the upper bars, away from the chroma edges and the moving parts of the picture).
    const QImage reference = videoFirstFrameImage(m_mp4, duration);
    QCOMPARE(duration, qint64(2));
    int worst = 0;
    // Samples 5 rows and 8 columns, 40 pixels in all, and keeps the worst distance, so a single
    // wrong colour is enough to fail.
    for (int y = 2; y < 20; y += 4) {
        for (int x = 4; x < 64; x += 8)
            worst = qMax(worst, channelDistance(image.pixel(x, y), reference.pixel(x, y)));
    }
    // The limit leaves room for lossy encoding and for the different chroma sampling; swapped
    // channels in a saturated colour would exceed it by far.
    QVERIFY2(worst < 60, QByteArray::number(worst));
}

// A decoder may hold pictures back until it is told that the input has ended. In a file this short
// the end can come before the first picture, which must still be delivered by each of the three
// functions.
void TestThumbnails::shortFileIsDrained()
{
    EncodeOptions options;
    options.frames = 2;
    options.preset = QStringLiteral("medium");
    const QString path = encodeMp4(m_dir.filePath(QStringLiteral("one.mp4")), options);
    QVERIFY(!path.isEmpty());
    qint64 duration = -1;
    QCOMPARE(videoFirstFrameImage(path, duration).size(), QSize(64, 48));
    const std::optional<QByteArray> bytes = videoFirstFrameBytes(path);
    QVERIFY(bytes.has_value());
    // At least one byte must differ from zero: a buffer of the right size that was never filled
    // would fail here.
    QVERIFY(bytes->count('\0') < bytes->size());
    QVERIFY(!getVideoFirstFrameData(path, 0)->irBytes.isEmpty());
}

void TestThumbnails::firstFrameBytes()
{
    const std::optional<QByteArray> bytes = videoFirstFrameBytes(m_mp4);
    QVERIFY(bytes.has_value());
    // One byte per pixel, 3072 in all, so the result is a single plane and not RGB data.
    QCOMPARE(bytes->size(), 64 * 48);
    QVERIFY(bytes->count('\0') < bytes->size());
    QVERIFY(!videoFirstFrameBytes(m_dir.filePath(QStringLiteral("missing.mp4"))).has_value());
}

// Both modes must give the same sizes and formats, so the test body has no case that depends on
// the mode.
void TestThumbnails::infraredAndVisibleStreams_data()
{
    QTest::addColumn<int>("mode");
    QTest::newRow("direct") << 0;
    QTest::newRow("through I420") << 1;
}

void TestThumbnails::infraredAndVisibleStreams()
{
    QFETCH(int, mode);
    EncodeOptions options;
    options.frames = 2;
    // The second stream has half the width and height of the first, so the sizes tell the two
    // apart: 768 infrared bytes from the small one, a 64 x 48 visible image from the large one.
    options.secondWidth = 32;
    options.secondHeight = 24;
    const QString path = encodeMp4(m_dir.filePath(QStringLiteral("two.mp4")), options);
    QVERIFY(!path.isEmpty());
    const std::optional<VideoFirstFrame> frame = getVideoFirstFrameData(path, mode);
    QVERIFY(frame.has_value());
    QCOMPARE(frame->irBytes.size(), 32 * 24);
    QCOMPARE(frame->visible.size(), QSize(64, 48));
    QCOMPARE(frame->visible.format(), QImage::Format_RGB888);
    qint64 duration = 0;
    const QImage reference = videoFirstFrameImage(m_mp4, duration);
    QVERIFY(channelDistance(frame->visible.pixel(10, 10), reference.pixel(10, 10)) < 60);

    // With only one stream, its picture is delivered as the infrared bytes and the visible image
    // stays null.
    const std::optional<VideoFirstFrame> single = getVideoFirstFrameData(m_mp4, mode);
    QVERIFY(single.has_value());
    QCOMPARE(single->irBytes.size(), 64 * 48);
    QVERIFY(single->visible.isNull());
}

// Each path must be refused by all three decoder functions. Several would mean something to FFmpeg
// if passed on as they are: it takes URLs and prefixes such as concat: as protocols.
void TestThumbnails::onlyLocalMp4FilesOpen_data()
{
    QTest::addColumn<QString>("path");
    QTest::newRow("file URL") << QStringLiteral("file://") + QDir::tempPath();
    QTest::newRow("network URL") << QStringLiteral("http://127.0.0.1:9/clip.mp4");
    QTest::newRow("protocol prefix") << QStringLiteral("concat:/dev/null");
    QTest::newRow("folder") << QDir::tempPath();
    // This device can be opened and read without ever reaching an end, so a mere check that the
    // path exists is not enough.
    QTest::newRow("device") << QStringLiteral("/dev/zero");
    QTest::newRow("empty") << QString();
    // Qt can open this resource path, but it holds a PNG; being readable does not make it a video.
    QTest::newRow("not an MP4") << QStringLiteral(":/browsing/ic_load_err_img.png");
}

void TestThumbnails::onlyLocalMp4FilesOpen()
{
    QFETCH(QString, path);
    qint64 duration = -1;
    QVERIFY(videoFirstFrameImage(path, duration).isNull());
    // A refused path leaves the duration as the caller set it.
    QCOMPARE(duration, qint64(-1));
    QVERIFY(!videoFirstFrameBytes(path).has_value());
    QVERIFY(!getVideoFirstFrameData(path, 0).has_value());
}

// The thumbnails contain drawn text, and Qt needs a GUI application object for fonts, so
// QTEST_APPLESS_MAIN would not do here.
QTEST_MAIN(TestThumbnails)
#include "tst_thumbnails.moc"
