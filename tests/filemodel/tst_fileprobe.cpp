/*
 * Checks how the file model recognises radiometric photos and recordings and what it reads from
 * them: type tag, JSON document, preview, duration and sensor size. Most cases build a file in
 * memory or through the real conversion, write it to one shared temporary folder and hand the path
 * to the probing functions. The first cases cover the building blocks, namely the backward step,
 * the tag and the MP4 box walk, and later ones cover whole files of four device families. The last
 * two take working files, cut them short or overwrite one length field, and expect the readers to
 * refuse them. The initial setup must run first, because converted recordings start from the movie
 * it encodes.
 */
#include "filemodel/albumfilesummary.h"
#include "filemodel/containerio.h"
#include "filemodel/containerwrite.h"
#include "filemodel/familysblock.h"
#include "filemodel/fileprobe.h"
#include "filemodel/modeltag.h"
#include "filemodel/mp4boxes.h"
#include "filemodel/photocontainer.h"
#include "filemodel/recordingconversion.h"
#include "filemodel/recordingtrailer.h"
#include "filemodelfixtures.h"

#include <QBuffer>
#include <QJsonArray>
#include <QTemporaryDir>
#include <QtTest>

using namespace Fixtures;

namespace {

// These numbers are what the type readers return and what the conversion takes as its device type,
// so they must agree with the tags that ModelTag writes.
constexpr int kFamilyB = 4; // 640 x 512
constexpr int kFamilyC = 13;
constexpr int kFamilyS = 19;
constexpr int kFamilyA = 16; // no registry row: tests pass the type

// Builds a picture, then the document, then a fixed-size block that ends the file. An empty
// document is valid input: the length field then holds 0 and the block follows the picture
// directly.
QByteArray familySPhoto(const QByteArray &document)
{
    // The filler is non-zero, so a field that is not written below reads as 0x11 bytes and not as
    // an empty value.
    QByteArray block(FamilySBlock::kSize, '\x11');
    // The seven characters are padded with zeros to 12 bytes. Replacing 12 bytes by 12 keeps the
    // block at kSize, which matters because the tag and the length are found by fixed offsets.
    const QByteArray tag = QByteArray("QvoKhS+").leftJustified(12, '\0');
    block.replace(FamilySBlock::kSize - ModelTag::kFamilySTagFromEnd, 12, tag);
    // The document length is little-endian, unlike the record, video and preview lengths of a
    // recording, which are big-endian.
    block.replace(FamilySBlock::kDocumentLengthOffset, 4, ContainerIo::u32LE(quint32(document.size())));
    return jpeg(testPicture(8, 8)) + document + block;
}

QByteArray familyCRecording(const QJsonObject &document)
{
    // The movie lasts 5000 / 1000 = 5 seconds. The duration test puts other values in the
    // document, so a result of 5 would show that the movie was read instead.
    return syntheticMp4(1000, 5000) + ContainerWrite::documentTail(compact(document), kFamilyC);
}

} // namespace

// Qt Test pairs each slot with the slot of the same name plus _data and runs it once per row added
// there. A new pair must keep that naming and stay under the private slots, or it is not run as a
// test.
class TestFileProbe final : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void stepBack_data();
    void stepBack();
    void typeTag_data();
    void typeTag();
    void stampDownloadedFile_data();
    void stampDownloadedFile();
    void mp4Duration_data();
    void mp4Duration();
    void mp4DurationKeepsPositionAndLimit();
    void familySDocument();
    void photoDocumentFoundThroughLength();
    void familyBPreviewAndDuration();
    void videoFirstRecordingReportsItsDuration();
    void familyADuration_data();
    void familyADuration();
    void familyASensorFromTheRawFrames_data();
    void familyASensorFromTheRawFrames();
    void familyAPhotoSensorFromItsRawData();
    void familyCDuration_data();
    void familyCDuration();
    void truncatedFilesFail_data();
    void truncatedFilesFail();
    void corruptedLengthsFail_data();
    void corruptedLengthsFail();

private:
    // Returns the path of the finished .ktr file, or an empty string if the conversion does not
    // succeed. An empty mp4 argument means the movie from initTestCase.
    QString convertFamilyB(const QString &name, int frames, QString mp4 = QString());
    // Shared by all cases and deleted together with the test object. Several cases reuse a file
    // name from row to row and rely on writeFile replacing the old content.
    QTemporaryDir m_dir;
    // Path of the encoded movie, set once in initTestCase and only copied or read afterwards.
    QString m_mp4;
};

void TestFileProbe::initTestCase()
{
    // A failure in initTestCase makes Qt Test skip the remaining cases, so they can use m_dir and
    // m_mp4 without checking them again.
    QVERIFY(m_dir.isValid());
    EncodeOptions options;
    options.frames = 60;
    m_mp4 = encodeMp4(m_dir.filePath(QStringLiteral("two-seconds.mp4")), options);
    QVERIFY2(!m_mp4.isEmpty(), "ffmpeg could not encode the fixture");
}

QString TestFileProbe::convertFamilyB(const QString &name, int frames, QString mp4)
{
    // The name must be unused in m_dir, because QFile::copy does not overwrite an existing file.
    // The copy also leaves the shared movie untouched by the conversion.
    const QString path = m_dir.filePath(name + QStringLiteral(".mp4"));
    QFile::copy(mp4.isEmpty() ? m_mp4 : mp4, path);
    RecordingConversionInput input;
    input.devType = kFamilyB;
    input.mp4Path = path;
    // The side files are written next to the copied movie and must exist before convertRecording
    // runs. The lengths returned here go into the same input as the movie they belong to.
    input.recordLengths = writeSideFiles(path, kFamilyB, frames, 640, 512);
    input.preview = testPicture(320, 256);
    return convertRecording(input) == ConversionResult::Success ? m_dir.filePath(name + QStringLiteral(".ktr"))
                                                                : QString();
}

void TestFileProbe::stepBack_data()
{
    QTest::addColumn<qint64>("pos");
    QTest::addColumn<qint64>("count");
    QTest::addColumn<qint64>("after");
    QTest::addColumn<bool>("negative");
    // The position is changed in place and the result tells whether the step was refused or went
    // below zero. Landing exactly on 0 is still valid, while 10 - 11 leaves -1 and reports true.
    QTest::newRow("to zero") << qint64(10) << qint64(10) << qint64(0) << false;
    QTest::newRow("past start") << qint64(10) << qint64(11) << qint64(-1) << true;
    // A negative count would move forward, so it reports true and leaves the position at 10.
    QTest::newRow("negative count is refused") << qint64(10) << qint64(-5) << qint64(10) << true;
    // The largest count does not overflow from a position of 10, since 10 minus the maximum still
    // fits in a qint64.
    QTest::newRow("huge count") << qint64(10) << std::numeric_limits<qint64>::max()
                                << qint64(10) - std::numeric_limits<qint64>::max() << true;
}

void TestFileProbe::stepBack()
{
    QFETCH(qint64, pos);
    QFETCH(qint64, count);
    QFETCH(qint64, after);
    QFETCH(bool, negative);
    QCOMPARE(ContainerIo::stepBack(pos, count), negative);
    QCOMPARE(pos, after);
}

void TestFileProbe::typeTag_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("type");
    // The tag takes the last 20 bytes of a file, so 19 bytes cannot hold one and give -1.
    QTest::newRow("19 bytes") << QByteArray(19, 'a') << -1;
    QTest::newRow("tag of family B") << QByteArray("picture") + ModelTag::bytes(kFamilyB) << kFamilyB;
    // Upper and lower case do not matter: the lower-case name, padded with zeros to 20 bytes,
    // still yields type 13.
    QTest::newRow("tag in other case") << QByteArray("x") + QByteArray("qvokkh").leftJustified(20, '\0') << kFamilyC;
    // The family S block has its tag at its own distance from the end and only 12 bytes long, so
    // this row needs a different lookup from the rows above.
    QTest::newRow("family S fallback") << familySPhoto(QByteArray()) << kFamilyS;
    QTest::newRow("no model") << QByteArray(100, 'z') << -1;
}

void TestFileProbe::typeTag()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, type);
    QBuffer buffer(&bytes);
    QVERIFY(buffer.open(QIODevice::ReadOnly));
    QCOMPARE(readTypeTag(buffer), type);
    const QString path = m_dir.filePath(QStringLiteral("tag.bin"));
    QVERIFY(writeFile(path, bytes));
    // The yes-or-no check on a path must agree with the tag read from the buffer, so -1 is the one
    // result that means the file is not radiometric.
    QCOMPARE(isRadiometricFile(path), type != -1);
    // A file that cannot be opened gives the same -1 as a file without a known tag.
    QCOMPARE(fileDeviceType(m_dir.filePath(QStringLiteral("missing"))), -1);
}

void TestFileProbe::stampDownloadedFile_data()
{
    QTest::addColumn<int>("devType");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("stamped");
    const QByteArray body(80, 'd');
    // Nine characters and 11 zeros make exactly 20 bytes, the shape of a tag: text first, then
    // zero padding to the end.
    const QByteArray oldTag = QByteArray("OLD-MODEL").append(QByteArray(11, '\0'));
    // The end of an MP4: the last bytes of a box, binary with zeros in between.
    const QByteArray mp4End = QByteArray::fromHex("0000001c6d6f6f760000000000000000000000016d766864");
    QTest::newRow("type 4 with a tag") << 4 << body + oldTag << true;
    // The last 20 bytes of this movie do contain zeros, but non-zero bytes follow them. That is
    // not text with padding, and stamping here would destroy movie data.
    QTest::newRow("type 4 plain MP4 keeps its end") << 4 << body + mp4End << false;
    QTest::newRow("type 4 text without padding") << 4 << QByteArray(100, 'd') << false;
    // Padding alone is not a tag either: without any leading text the file stays as it is.
    QTest::newRow("type 4 zero trailer") << 4 << body + QByteArray(20, '\0') << false;
    QTest::newRow("type 5 is not stamped") << 5 << body + oldTag << false;
    QTest::newRow("shorter than a tag") << 4 << QByteArray(19, '\0') << false;
}

void TestFileProbe::stampDownloadedFile()
{
    QFETCH(int, devType);
    QFETCH(QByteArray, bytes);
    QFETCH(bool, stamped);
    const QString path = m_dir.filePath(QStringLiteral("download.jpg"));
    QVERIFY(writeFile(path, bytes));
    QCOMPARE(ModelTag::stampDownloadedFile(path, devType), stamped);
    const QByteArray after = readFile(path);
    QCOMPARE(after.size(), bytes.size());
    // A stamp replaces the last 20 bytes and appends nothing. For the first row, the 80 body bytes
    // stay and the 20 bytes of the old tag become the tag of type 4.
    QCOMPARE(after, stamped ? bytes.left(bytes.size() - 20) + ModelTag::bytes(devType) : bytes);
}

void TestFileProbe::mp4Duration_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<double>("seconds");
    // The length is passed explicitly because the literal contains zeros, at which the constructor
    // would otherwise stop.
    const QByteArray ftyp = box("ftyp", QByteArray("isom\0\0\0\0", 8));
    // Seconds are the duration divided by the time scale: 900000 / 90000 = 10.
    QTest::newRow("version 0, trak child first") << syntheticMp4(90000, 900000) << 10.0;
    QTest::newRow("version 1") << syntheticMp4(1000, 7500, 1) << 7.5;
    QTest::newRow("moov without mvhd") << ftyp + box("moov", box("trak", QByteArray(8, '\0'))) << 0.0;
    // A zero time scale has to be caught before the division, and the answer is 0 as for a movie
    // without a header.
    QTest::newRow("time scale 0") << syntheticMp4(0, 1000) << 0.0;
    // A box size counts its own 8-byte header, so 4 is impossible. The walk ends there and gives
    // 0, although a movie of 5 / 1 = 5 seconds follows.
    QTest::newRow("box smaller than its header")
        << ftyp + ContainerIo::i32BE(4) + QByteArray("free") + syntheticMp4(1, 5) << 0.0;
    QTest::newRow("box larger than the file") << ftyp + ContainerIo::i32BE(0x7FFFFFF0) + QByteArray("moov") << 0.0;
    // A size field of 1 means that the real size follows the box type as 64 bits. Here it claims
    // 2^40 bytes, far past the end of the data.
    QTest::newRow("extended size beyond the file")
        << ftyp + ContainerIo::i32BE(1) + QByteArray("moov") + ContainerIo::i64BE(qint64(1) << 40) << 0.0;
    // The extended size of 20 covers a 16-byte header and 4 bytes of content, so the walk must
    // land exactly on the movie box, which gives 30 / 10 = 3 seconds.
    QTest::newRow("extended size") << ContainerIo::i32BE(1) + QByteArray("free") + ContainerIo::i64BE(20)
            + QByteArray(4, '\0') + box("moov", mvhdBox(0, 10, 30))
                                   << 3.0;
    // The child claims 500 bytes inside a much smaller parent. A child has to fit its parent, so
    // its fields are not used.
    QTest::newRow("mvhd child larger than moov")
        << box("moov", ContainerIo::i32BE(500) + QByteArray("mvhd") + QByteArray(40, '\0')) << 0.0;
    QTest::newRow("empty") << QByteArray() << 0.0;
}

void TestFileProbe::mp4Duration()
{
    QFETCH(QByteArray, bytes);
    QFETCH(double, seconds);
    QBuffer buffer(&bytes);
    QVERIFY(buffer.open(QIODevice::ReadOnly));
    // The leading colons are required: inside this class the plain name means the test slot, which
    // hides the function under test.
    QCOMPARE(::mp4Duration(buffer), seconds);
}

void TestFileProbe::mp4DurationKeepsPositionAndLimit()
{
    // The walk starts at the current position, not at 0. Seven bytes of padding come first, then a
    // movie of 300 / 100 = 3 seconds and one of 9, and the first movie decides.
    QByteArray bytes = QByteArray(7, 'p') + syntheticMp4(100, 300) + syntheticMp4(100, 900);
    QBuffer buffer(&bytes);
    QVERIFY(buffer.open(QIODevice::ReadOnly));
    QVERIFY(buffer.seek(7));
    QCOMPARE(::mp4Duration(buffer), 3.0);
    QCOMPARE(buffer.pos(), qint64(7));
    // A limit that ends before the first movie box: the walk must not run on into later bytes.
    QCOMPARE(::mp4Duration(buffer, 30), 0.0);
    QCOMPARE(buffer.pos(), qint64(7));

    QFile file(m_mp4);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // The cast drops the fraction, so an encoder that writes slightly more than two seconds still
    // passes, but anything below 2 fails.
    QCOMPARE(qint64(::mp4Duration(file)), qint64(2));
}

void TestFileProbe::familySDocument()
{
    const QString path = m_dir.filePath(QStringLiteral("s.jpg"));
    QVERIFY(writeFile(path, familySPhoto(QByteArray())));
    // The object is filled beforehand to show that a photo without a document leaves the caller's
    // content alone while its type is still returned.
    QJsonObject object { { QStringLiteral("kept"), 1 } };
    QCOMPARE(readFileJson(path, object, -1), kFamilyS);
    QCOMPARE(object.value(QStringLiteral("kept")).toInt(), 1);

    QVERIFY(writeFile(path, familySPhoto(R"({"remarks":"s"})")));
    QCOMPARE(readFileJson(path, object, -1), kFamilyS);
    QCOMPARE(object.value(QStringLiteral("remarks")).toString(), QStringLiteral("s"));

    // A length that names more bytes than the file holds gives no document.
    QByteArray bad = familySPhoto(R"({"remarks":"s"})");
    // The document length occupies the four bytes that start eight before the end of the file. The
    // type must still be recognised, since only the document is lost.
    bad.replace(bad.size() - 8, 4, ContainerIo::u32LE(0xFFFFFFF0u));
    QVERIFY(writeFile(path, bad));
    QJsonObject untouched;
    QCOMPARE(readFileJson(path, untouched, -1), kFamilyS);
    QVERIFY(untouched.isEmpty());
}

void TestFileProbe::photoDocumentFoundThroughLength()
{
    // A picture whose bytes hold an end-of-image marker before its real end (an embedded thumbnail
    // does that) defeats the marker search; the length field finds the document.
    const QJsonObject document { { QStringLiteral("name"), QStringLiteral("n") } };
    const QByteArray json = compact(document);
    const QByteArray picture = jpeg(testPicture(16, 16));
    // The layout is picture, document, length, tag. The false marker sits after the first 20
    // picture bytes, so searching for it would take picture data for the document.
    QByteArray bytes = picture.left(20) + QByteArray("\xFF\xD9junk", 6) + picture.mid(20) + json
        + ContainerIo::u32LE(quint32(json.size())) + ModelTag::bytes(kFamilyB);
    const QString path = m_dir.filePath(QStringLiteral("marker.jpg"));
    QVERIFY(writeFile(path, bytes));
    QJsonObject object;
    QCOMPARE(readFileJson(path, object, -1), kFamilyB);
    QCOMPARE(object, document);

    // A damaged length falls back to the first marker.
    QVERIFY(writeFile(path, picture + json + ContainerIo::u32LE(7) + ModelTag::bytes(kFamilyB)));
    // Cleared so that the comparison below cannot pass on the result of the first read.
    object = QJsonObject();
    QCOMPARE(readFileJson(path, object, -1), kFamilyB);
    QCOMPARE(object, document);
}

void TestFileProbe::familyBPreviewAndDuration()
{
    const QString path = convertFamilyB(QStringLiteral("b"), 3);
    QVERIFY(!path.isEmpty());
    // Starts at a value the reader should not return, so a duration that was never written shows
    // up as a failure.
    qint64 duration = -1;
    float scale = 0.0f;
    const QImage preview = readEmbeddedPreviewScaled(path, duration, scale);
    QCOMPARE(preview.size(), QSize(320, 256));
    QCOMPARE(duration, qint64(2));
    // The scale is the preview width over the sensor width: 320 / 640 = 0.5.
    QCOMPARE(scale, 0.5f);
}

void TestFileProbe::videoFirstRecordingReportsItsDuration()
{
    const QByteArray record = R"({"lensType":1})";
    const QByteArray bytes = videoFirstRecording(syntheticMp4(90000, 900000), jpeg(testPicture(640, 512)),
                                                 rawFrame(640, 512, 9000), { record, record }, "{}", kFamilyB);
    const QString path = m_dir.filePath(QStringLiteral("vf.ktr"));
    QVERIFY(writeFile(path, bytes));
    qint64 duration = -1;
    float scale = 0.0f;
    QCOMPARE(readEmbeddedPreviewScaled(path, duration, scale).size(), QSize(640, 512));
    // The 10 seconds come from the movie header, 900000 / 90000, and not from the number of
    // records, which is two.
    QCOMPARE(duration, qint64(10));
    QCOMPARE(scale, 1.0f);
}

void TestFileProbe::familyADuration_data()
{
    QTest::addColumn<int>("records");
    QTest::addColumn<qint64>("seconds");
    // The results match a whole-number division by 15 records per second: 45 / 15 = 3, while 44 /
    // 15 is cut to 2.
    QTest::newRow("45") << 45 << qint64(3);
    QTest::newRow("44") << 44 << qint64(2);
}

void TestFileProbe::familyADuration()
{
    QFETCH(int, records);
    QFETCH(qint64, seconds);
    const QString mp4 = m_dir.filePath(QStringLiteral("a%1.mp4").arg(records));
    // This movie lasts 10 / 10 = 1 second, which differs from both expected results and so proves
    // that the record count is used.
    QVERIFY(writeFile(mp4, syntheticMp4(10, 10)));
    RecordingConversionInput input;
    input.devType = kFamilyA;
    input.mp4Path = mp4;
    input.recordLengths = writeSideFiles(mp4, kFamilyA, records, 4, 4);
    input.preview = testPicture(40, 30);
    QCOMPARE(convertRecording(input), ConversionResult::Success);
    QFile file(recordingSidePath(mp4, QStringLiteral(".ktr")));
    QVERIFY(file.open(QIODevice::ReadOnly));
    qint64 duration = -1;
    float scale = 0.0f;
    QCOMPARE(recordingPreview(file, kFamilyA, duration, scale).size(), QSize(40, 30));
    QCOMPARE(duration, seconds);
    // This family has no registry row, so there is no sensor width to compare the 40-pixel preview
    // with, and the scale stays at 1.
    QCOMPARE(scale, 1.0f);
}

void TestFileProbe::familyASensorFromTheRawFrames_data()
{
    QTest::addColumn<int>("devType");
    QTest::addColumn<QSize>("frame");
    QTest::addColumn<QSize>("sensor");
    QTest::newRow("A, 160 x 120") << kFamilyA << QSize(160, 120) << QSize(160, 120);
    QTest::newRow("A, 256 x 192") << kFamilyA << QSize(256, 192) << QSize(256, 192);
    // The size is derived from the number of values in a frame: 160 x 120 is 19200 and 256 x 192
    // is 49152. The 10000 values of this row match no sensor, so the result is an invalid QSize.
    QTest::newRow("A, a count of no sensor") << kFamilyA << QSize(100, 100) << QSize();
    // A registered camera keeps the registry's size whatever its frames hold.
    QTest::newRow("B, the registry's") << kFamilyB << QSize(160, 120) << QSize(640, 512);
}

void TestFileProbe::familyASensorFromTheRawFrames()
{
    QFETCH(int, devType);
    QFETCH(QSize, frame);
    QFETCH(QSize, sensor);
    const QString mp4
        = m_dir.filePath(QStringLiteral("sensor-%1-%2x%3.mp4").arg(devType).arg(frame.width()).arg(frame.height()));
    QVERIFY(writeFile(mp4, syntheticMp4(10, 10)));
    RecordingConversionInput input;
    input.devType = devType;
    input.mp4Path = mp4;
    input.recordLengths = writeSideFiles(mp4, devType, 3, frame.width(), frame.height());
    input.preview = testPicture(40, 30);
    QCOMPARE(convertRecording(input), ConversionResult::Success);
    QCOMPARE(fileSensorSize(recordingSidePath(mp4, QStringLiteral(".ktr")), devType), sensor);
}

void TestFileProbe::familyAPhotoSensorFromItsRawData()
{
    const auto photoOf = [this](const QString &name, int rawBytes) {
        const QString path = m_dir.filePath(name);
        QJsonObject document;
        // The raw data is stored as Base64 text with two bytes per value, so a 256 x 192 sensor
        // takes 2 * 49152 = 98304 bytes before encoding.
        document.insert(QStringLiteral("irTempData"), QString::fromLatin1(QByteArray(rawBytes, '\1').toBase64()));
        return writeRadiometricPhoto(path, testPicture(40, 30), document, kFamilyA) ? path : QString();
    };
    const QString sized = photoOf(QStringLiteral("a256.jpg"), 2 * 256 * 192);
    QVERIFY(!sized.isEmpty());
    QCOMPARE(fileSensorSize(sized, kFamilyA), QSize(256, 192));
    // One byte too many already breaks the match. The size must be exact, and a near fit gives no
    // sensor size.
    const QString odd = photoOf(QStringLiteral("a-odd.jpg"), 2 * 256 * 192 + 1);
    QVERIFY(!odd.isEmpty());
    QVERIFY(!fileSensorSize(odd, kFamilyA).isValid());
}

void TestFileProbe::familyCDuration_data()
{
    QTest::addColumn<QJsonValue>("seconds");
    QTest::addColumn<qint64>("expected");
    QTest::newRow("whole") << QJsonValue(12) << qint64(12);
    // Only whole seconds are accepted: 12.5 gives 0, neither rounded to 12 nor replaced by the 5
    // seconds of the movie.
    QTest::newRow("fraction") << QJsonValue(12.5) << qint64(0);
}

void TestFileProbe::familyCDuration()
{
    QFETCH(QJsonValue, seconds);
    QFETCH(qint64, expected);
    const QJsonObject image { { QStringLiteral("mergeImage"),
                                QString::fromLatin1(jpeg(testPicture(30, 20)).toBase64()) } };
    const QJsonObject document { { QStringLiteral("seconds"), seconds }, { QStringLiteral("saveImage"), image } };
    const QString path = m_dir.filePath(QStringLiteral("c.ktr"));
    QVERIFY(writeFile(path, familyCRecording(document)));
    qint64 duration = -1;
    QCOMPARE(readEmbeddedPreview(path, duration).size(), QSize(30, 20));
    QCOMPARE(duration, expected);
}

void TestFileProbe::truncatedFilesFail_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("recording");
    // The corpus files are written here, before the rows run, and stay in m_dir because each row
    // carries only a path. Cutting always happens on a copy.
    const QString b = convertFamilyB(QStringLiteral("corpus-b"), 2);
    QTest::newRow("family B recording") << b << true;
    const QByteArray record = R"({"lensType":1})";
    const QString vf = m_dir.filePath(QStringLiteral("corpus-vf.ktr"));
    writeFile(vf,
              videoFirstRecording(syntheticMp4(90000, 900000), jpeg(testPicture(64, 64)), rawFrame(640, 512, 9000),
                                  { record, record }, "{}", kFamilyB));
    QTest::newRow("video-first recording") << vf << true;
    const QString c = m_dir.filePath(QStringLiteral("corpus-c.ktr"));
    const QJsonObject image { { QStringLiteral("mergeImage"),
                                QString::fromLatin1(jpeg(testPicture(8, 8)).toBase64()) } };
    writeFile(c, familyCRecording({ { QStringLiteral("seconds"), 3 }, { QStringLiteral("saveImage"), image } }));
    QTest::newRow("family C recording") << c << true;
    const QString photo = m_dir.filePath(QStringLiteral("corpus-b.jpg"));
    writeRadiometricPhoto(photo, testPicture(32, 32), { { QStringLiteral("saveImage"), QJsonObject() } }, kFamilyB);
    QTest::newRow("family B photo") << photo << false;
}

void TestFileProbe::truncatedFilesFail()
{
    QFETCH(QString, path);
    QFETCH(bool, recording);
    const QByteArray whole = readFile(path);
    // Without this check an empty fixture would pass, because both loops below would then produce
    // no lengths at all.
    QVERIFY(whole.size() > 100);
    const QString cut = m_dir.filePath(recording ? QStringLiteral("cut.ktr") : QStringLiteral("cut.jpg"));
    // Every cut inside the trailer region, then cuts spread over the rest of the file.
    QVector<int> lengths;
    // Drops 1 to 399 bytes, or fewer for a small file, so that each field near the end is cut at
    // each of its bytes.
    for (int drop = 1; drop < qMin(whole.size(), 400); ++drop)
        lengths.append(whole.size() - drop);
    // For a file of 9700 bytes the step is 100 and the lengths run from 0 to 9200. The minimum
    // step of 1 keeps the loop moving for files under 97 bytes.
    for (int length = 0; length < whole.size() - 400; length += qMax(1, whole.size() / 97))
        lengths.append(length);
    for (int length : lengths) {
        QVERIFY(writeFile(cut, whole.left(length)));
        // Names the length at which a cut file was wrongly accepted, since one row covers hundreds
        // of cuts.
        const QByteArray context = QByteArray::number(length);
        AlbumFileSummary summary;
        summary.timeText = QStringLiteral("kept");
        if (recording) {
            qint64 duration = 0;
            QVERIFY2(readEmbeddedPreview(cut, duration).isNull(), context);
        } else {
            QJsonObject object;
            // Passing the right type does not help a cut file: the reader must still report -1.
            QVERIFY2(readFileJson(cut, object, kFamilyB) == -1, context);
        }
        QVERIFY2(!readAlbumFileInfo(cut, summary), context);
    }
}

void TestFileProbe::corruptedLengthsFail_data()
{
    QTest::addColumn<qint64>("fromEnd"); // where the field starts, counted from the end
    QTest::addColumn<QByteArray>("value");
    const QByteArray huge64 = ContainerIo::i64BE(std::numeric_limits<qint64>::max());
    const QByteArray negative64 = ContainerIo::i64BE(-16);
    // Family B recording with 2 records of equal length L and the document "{}" (D = 2):
    // D at 24, count at 48 + D, lengths before it, records before them, then the video length.
    QTest::newRow("document length huge") << qint64(24) << ContainerIo::u32LE(0xFFFFFFFFu);
    // 50 is 48 + 2 for the document "{}". Going back from the end: a 20-byte tag, the 4-byte
    // document length, the document, a second 20-byte tag and the 4-byte count.
    QTest::newRow("count huge") << qint64(50) << ContainerIo::i32BE(0x7FFFFFFF);
    QTest::newRow("count negative") << qint64(50) << ContainerIo::i32BE(-2);
    QTest::newRow("count zero") << qint64(50) << ContainerIo::i32BE(0);
    // 54 is the length stored just before the count, which belongs to the second record.
    QTest::newRow("record length negative") << qint64(54) << ContainerIo::i32BE(-100);
    QTest::newRow("record length huge") << qint64(54) << ContainerIo::i32BE(0x7FFFFFFF);
    // -1 and -2 are not distances but markers for the video and preview lengths. Their places
    // depend on the sizes of the records and the movie, which only the test function knows.
    QTest::newRow("video length huge") << qint64(-1) << huge64;
    QTest::newRow("video length negative") << qint64(-1) << negative64;
    QTest::newRow("preview length huge") << qint64(-2) << huge64;
    QTest::newRow("preview length negative") << qint64(-2) << negative64;
}

void TestFileProbe::corruptedLengthsFail()
{
    QFETCH(qint64, fromEnd);
    QFETCH(QByteArray, value);
    const QByteArray record = R"({"lensType":1})";
    const QByteArray mp4 = syntheticMp4(100, 100);
    const QByteArray preview = jpeg(testPicture(16, 16));
    // Raw-first, built the way the conversion lays it out.
    QByteArray bytes = rawFrame(640, 512, 9000) + ContainerIo::i64BE(640 * 512 * 2) + preview
        + ContainerIo::i64BE(preview.size()) + mp4 + ContainerIo::i64BE(mp4.size()) + record + record
        + ContainerIo::i32BE(record.size()) + ContainerIo::i32BE(record.size()) + ContainerIo::i32BE(2)
        + ModelTag::bytes(kFamilyB) + ContainerWrite::documentTail("{}", kFamilyB);
    // Steps back over the 50 bytes from the count to the end, the two 4-byte record lengths and
    // both records. With 14-byte records that is 50 + 8 + 28 = 86 bytes before the end, so the
    // video length starts at 94.
    const qint64 recordsStart = bytes.size() - 50 - 8 - 2 * record.size();
    qint64 pos = 0;
    if (fromEnd == -1)
        pos = recordsStart - 8;
    else if (fromEnd == -2)
        pos = recordsStart - 8 - mp4.size() - 8;
    else
        pos = bytes.size() - fromEnd;
    const QString path = m_dir.filePath(QStringLiteral("corrupt.ktr"));
    QVERIFY(writeFile(path, bytes));
    qint64 duration = 0;
    QVERIFY(!readEmbeddedPreview(path, duration).isNull()); // the intact file reads
    // The replacement is as long as the field it covers, 4 or 8 bytes, so nothing else moves and
    // the damaged length is the only difference from the file that was just read.
    bytes.replace(int(pos), value.size(), value);
    QVERIFY(writeFile(path, bytes));
    QVERIFY(readEmbeddedPreview(path, duration).isNull());
    AlbumFileSummary summary;
    QVERIFY(!readAlbumFileInfo(path, summary));
}

// Runs the cases without creating an application object, so code that needs an event loop or a
// QCoreApplication cannot be tested here without changing this macro.
QTEST_APPLESS_MAIN(TestFileProbe)
#include "tst_fileprobe.moc"
