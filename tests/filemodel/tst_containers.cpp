/*
 * Writes photos and recordings, converts and resaves them, and checks the resulting containers
 * byte by byte. Each test starts in an empty folder made by init; makeRecording puts an MP4 with
 * its .temp and .config files there and keeps their bytes for later comparison. A successful
 * conversion merges them into one .ktr and removes them, while a failed one must leave them as
 * they were. Resaves run in place, and the parts they do not own must come through unchanged. The
 * layouts checked here end in a trailer read backwards from a 20-byte model tag.
 */
#include "base/devicefamily.h"
#include "base/units.h"
#include "filemodel/containerio.h"
#include "filemodel/containerwrite.h"
#include "filemodel/familysblock.h"
#include "filemodel/fileprobe.h"
#include "filemodel/modeltag.h"
#include "filemodel/photocontainer.h"
#include "filemodel/recordingconversion.h"
#include "filemodel/recordingresave.h"
#include "filemodel/recordingtrailer.h"
#include "filemodelfixtures.h"
#include "records/savektrjson.h"

#include <QBuffer>
#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

using namespace Fixtures;

namespace {

constexpr int kFamilyB = 5; // 400 x 300
constexpr int kFamilyC = 14;
constexpr int kFamilyA = 16;

// The three inputs of a conversion and their bytes, to check that a failure keeps them.
struct Recording {
    QString mp4;
    QString temp;
    QString config;
    QByteArray mp4Bytes;
    QByteArray tempBytes;
    QByteArray configBytes;
    // Filled so that a conversion succeeds as it stands; the tests then change single members to
    // cause a given failure or to add a document.
    RecordingConversionInput input;
};

// Writes the role it was called with into the record, so a test can tell from the stored JSON
// which records were rebuilt and which were copied.
QJsonObject markRecord(const QJsonObject &record, RecordRole role)
{
    QJsonObject rebuilt = record;
    rebuilt.insert(QStringLiteral("remarks"),
                   role == RecordRole::First ? QStringLiteral("first") : QStringLiteral("last"));
    return rebuilt;
}

} // namespace

class TestContainers final : public QObject {
    Q_OBJECT
private slots:
    void init();
    void photoRoundTrip_data();
    void photoRoundTrip();
    void failedPhotoSaveKeepsOldFile();
    void leanDocumentsShareOneBuffer();
    void familySResaveKeepsCameraBytes();
    void familyBConversion();
    void familyAConversionRebuildsFirstAndLast();
    void familyCConversion();
    void failedConversionKeepsItsFiles_data();
    void failedConversionKeepsItsFiles();
    void resaveKeepsLayout_data();
    void resaveKeepsLayout();
    void familyCResave();
    void failedResaveKeepsOldFile();
    void savesKeepSiblingsAndRemoveOwnLeftovers_data();
    void savesKeepSiblingsAndRemoveOwnLeftovers();

private:
    Recording makeRecording(const QString &name, int devType, int frames);
    QString convertedFamilyB(const QString &name);
    // Held by pointer so that init can replace it; destroying the old object also deletes its
    // folder.
    std::unique_ptr<QTemporaryDir> m_dir;
};

// Qt Test calls this before each test function and again for each data row, so files of one row
// cannot influence the next. The exact folder listings further down depend on that.
void TestContainers::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

Recording TestContainers::makeRecording(const QString &name, int devType, int frames)
{
    Recording r;
    // The digits at the end of the name are a start time. The family C conversion turns them into
    // the document's saveDate, so the pattern must stay.
    r.mp4 = m_dir->filePath(name + QStringLiteral("20240305101112.mp4"));
    r.temp = recordingSidePath(r.mp4, QStringLiteral(".temp"));
    r.config = recordingSidePath(r.mp4, QStringLiteral(".config"));
    r.mp4Bytes = syntheticMp4(1000, 4000) + QByteArray(5000, '\x42');
    writeFile(r.mp4, r.mp4Bytes);
    r.input.devType = devType;
    r.input.mp4Path = r.mp4;
    r.input.preview = testPicture(40, 30);
    r.input.seconds = 4;
    // For family C the first frame and the first record are passed in the input rather than read
    // from disk. The side files exist but are empty, which still lets a test check that a
    // conversion removes them, and the frames argument has no effect.
    if (isFamilyC(devType)) {
        writeFile(r.temp, QByteArray());
        writeFile(r.config, QByteArray());
        QByteArray block(16, '\0');
        // 2550 is 0x09F6, so its two low bytes are F6 09: a focal plane of 25.50 degrees in
        // hundredths. With the 16 bytes before and the six after it, 24 bytes precede the frame.
        block += ContainerIo::u32LE(2550).left(2) + QByteArray(6, '\0') + rawFrame(400, 300, 7000);
        r.input.firstTemperatureBlock = block;
        r.input.firstRecord = R"({"lensType":0})";
    } else {
        // The returned lengths are needed to cut .config into records, since they lie there back
        // to back. Frames of 8 x 6 keep the files small.
        r.input.recordLengths = writeSideFiles(r.mp4, devType, frames, 8, 6);
    }
    // Read back only after the side files have been written, so these bytes are what a failed
    // conversion has to leave on disk.
    r.tempBytes = readFile(r.temp);
    r.configBytes = readFile(r.config);
    return r;
}

// Returns an empty path when the conversion fails, so callers must check it before use. The result
// has the raw-first layout and three records, the last of them marked.
QString TestContainers::convertedFamilyB(const QString &name)
{
    Recording r = makeRecording(name, kFamilyB, 3);
    r.input.rebuildRecord = markRecord;
    return convertRecording(r.input) == ConversionResult::Success ? recordingSidePath(r.mp4, QStringLiteral(".ktr"))
                                                                  : QString();
}

void TestContainers::photoRoundTrip_data()
{
    QTest::addColumn<int>("devType");
    QTest::addColumn<int>("jsonLength");
    QTest::newRow("family B, 1000-byte document") << kFamilyB << 1000;
    QTest::newRow("family C") << kFamilyC << 50;
    QTest::newRow("family A (no registry row, zero tag)") << kFamilyA << 70;
}

void TestContainers::photoRoundTrip()
{
    QFETCH(int, devType);
    QFETCH(int, jsonLength);
    // {"remarks":"xxx"} padded to the wanted length.
    const QJsonObject document { { QStringLiteral("remarks"), QString(jsonLength - 14, QLatin1Char('x')) } };
    // The JSON around the text takes 14 characters, so a length of 1000 needs 986 letters. The
    // check keeps the length field tested below tied to the wanted number.
    QCOMPARE(compact(document).size(), jsonLength);
    const QString path = m_dir->filePath(QStringLiteral("photo.jpg"));
    QVERIFY(writeRadiometricPhoto(path, testPicture(64, 48), document, devType));
    const QByteArray bytes = readFile(path);
    QCOMPARE(bytes.right(20), ModelTag::bytes(devType));
    // The file ends with a four-byte little-endian document length and the 20-byte tag, so the
    // length starts 24 bytes before the end. For 1000 it reads E8 03 00 00.
    QCOMPARE(bytes.mid(bytes.size() - 24, 4), ContainerIo::u32LE(quint32(jsonLength)));
    // The picture must still decode with the document and trailer behind it, as a JPEG decoder
    // stops at the end of the image.
    QCOMPARE(decodeJpeg(bytes).size(), QSize(64, 48));
    QJsonObject object;
    QCOMPARE(readFileJson(path, object, devType), devType);
    QCOMPARE(object, document);
    // Finding the type from the file is checked only for the families with a registry row. For
    // family A the caller has to pass it, as the first read does.
    if (devType != kFamilyA) {
        QCOMPARE(fileDeviceType(path), devType);
        QJsonObject probed;
        // Passing -1 leaves the type to be found from the file, and the call returns what it
        // found.
        QCOMPARE(readFileJson(path, probed, -1), devType);
        QCOMPARE(probed, document);
    }
}

// Photos read lean in turn into one buffer read as each alone; the buffer keeps its storage for a
// smaller document once the document before has gone, and a damaged length field still falls back.
void TestContainers::leanDocumentsShareOneBuffer()
{
    // The long text comes first so that the second photo fits into storage the buffer already has.
    const QStringList sizes { QString(5000, QLatin1Char('a')), QString(300, QLatin1Char('b')) };
    QStringList paths;
    for (const QString &text : sizes) {
        paths.append(m_dir->filePath(QStringLiteral("photo%1.jpg").arg(paths.size())));
        QVERIFY(writeRadiometricPhoto(paths.constLast(), testPicture(8, 8), { { QStringLiteral("mergeImage"), text } },
                                      kFamilyB));
    }
    QByteArray damaged = readFile(paths.constLast());
    // The length field now claims 2147483647 bytes, far more than the file holds, so the document
    // cannot be located from it.
    damaged.replace(damaged.size() - 24, 4, ContainerIo::u32LE(0x7fffffff));
    paths.append(m_dir->filePath(QStringLiteral("damaged.jpg")));
    QVERIFY(writeFile(paths.constLast(), damaged));

    QByteArray buffer;
    int capacity = 0;
    for (int i = 0; i < paths.size(); ++i) {
        QFile file(paths.at(i));
        QVERIFY(file.open(QIODevice::ReadOnly));
        // A separate document read without the shared buffer gives the reference that the buffered
        // read must match.
        LeanJsonDocument alone;
        QVERIFY(photoLeanDocument(file, alone));
        // Declared inside the loop so that it is destroyed before the next read. If it lived on,
        // it could still share the buffer's bytes, and refilling the buffer would then need new
        // storage.
        LeanJsonDocument shared;
        QVERIFY(photoLeanDocument(file, shared, buffer));
        QCOMPARE(shared.object(), alone.object());
        // The damaged file is a copy of the second photo, so the indexes 1 and 2 both expect the
        // 300-letter text.
        QCOMPARE(shared.text({ QLatin1String("mergeImage") }), sizes.at(std::min(i, 1)).toLatin1());
        // Only the second round follows a larger document, so only there must the capacity be
        // exactly the one left by the 5000-letter photo.
        if (i == 1)
            QCOMPARE(buffer.capacity(), capacity);
        capacity = buffer.capacity();
    }
    // The last photo read was the damaged one; its fallback leaves the shared buffer empty.
    QVERIFY(buffer.isEmpty());
}

void TestContainers::failedPhotoSaveKeepsOldFile()
{
    const QString path = m_dir->filePath(QStringLiteral("photo.jpg"));
    QVERIFY(writeRadiometricPhoto(path, testPicture(8, 8), { { QStringLiteral("a"), 1 } }, kFamilyB));
    const QByteArray old = readFile(path);
    // A null image cannot be encoded, so the save has to fail, and the old photo must still be
    // there in full. A save that opened the target for writing first would already have emptied
    // it.
    QVERIFY(!writeRadiometricPhoto(path, QImage(), { { QStringLiteral("a"), 2 } }, kFamilyB));
    QCOMPARE(readFile(path), old);
    QVERIFY(
        !writeRadiometricPhoto(m_dir->filePath(QStringLiteral("no/such/folder.jpg")), testPicture(8, 8), {}, kFamilyB));
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files), QStringList { QStringLiteral("photo.jpg") });
}

void TestContainers::familySResaveKeepsCameraBytes()
{
    // The pattern gives neighbouring bytes different values (3, 10, 17 and so on, repeating after
    // 256), so bytes that a resave clears or shifts by a few places show up in the comparisons
    // below.
    QByteArray block(FamilySBlock::kSize, '\0');
    for (int i = 0; i < block.size(); ++i)
        block[i] = char(i * 7 + 3);
    const QString path = m_dir->filePath(QStringLiteral("s.jpg"));
    // The document length is set to zero because the pattern would otherwise be read as a length
    // and point at a document that does not exist.
    QVERIFY(writeFile(path,
                      jpeg(testPicture(8, 8)) + block.left(FamilySBlock::kDocumentLengthOffset) + ContainerIo::u32LE(0)
                          + block.right(4)));
    const QByteArray oldBlock = readFile(path).right(FamilySBlock::kSize);
    const qint64 oldTime = FamilySBlock(oldBlock).captureTimeMs();

    FamilySBlock::Changes changes;
    changes.paletteCode = 3;
    changes.emissivity = 0.8f;
    changes.maxTemp = 55.5f;
    changes.irWidth = 90;
    changes.irHeight = 120;
    // The array has one value for each of the block's pixels; checking the last one later shows
    // that the write reached the end.
    changes.temperatures = QVector<float>(FamilySBlock::kPixelCount, 21.25f);
    const QJsonObject document { { QStringLiteral("gMaxTemp"), 55.5 } };
    // Source and target are the same path, so the old block has to be read before the file is
    // replaced.
    QVERIFY(resaveFamilySPhoto(path, path, testPicture(90, 120), document, changes));

    const QByteArray bytes = readFile(path);
    const FamilySBlock resaved(bytes.right(FamilySBlock::kSize));
    const QByteArray newBlock = resaved.bytes();
    // Bytes 516 to 519 are left out of the comparison, while those before them and byte 520 must
    // be unchanged.
    QCOMPARE(newBlock.left(516), oldBlock.left(516));
    QCOMPARE(newBlock.at(520), oldBlock.at(520));
    // The range is 10868 bytes long and starts with the camera's gray picture, which must stay as
    // it was although a new 90 x 120 picture was passed for the photo.
    QCOMPARE(newBlock.mid(FamilySBlock::kIrPictureOffset, 10800 + 24 + 8 + 12 + 12 + 12),
             oldBlock.mid(FamilySBlock::kIrPictureOffset, 10800 + 24 + 8 + 12 + 12 + 12));
    QCOMPARE(newBlock.right(4), oldBlock.right(4));
    QCOMPARE(resaved.captureTimeMs(), oldTime);
    QCOMPARE(resaved.documentLength(), quint32(compact(document).size()));
    QCOMPARE(resaved.paletteCode(), 3);
    QCOMPARE(resaved.emissivity(), 0.8f);
    QCOMPARE(resaved.maxTemp(), 55.5f);
    // Width and height are two 16-bit little-endian values next to each other, the width first.
    QCOMPARE(readU16LE(newBlock.constData() + FamilySBlock::kIrSizeOffset), quint16(90));
    QCOMPARE(readU16LE(newBlock.constData() + FamilySBlock::kIrSizeOffset + 2), quint16(120));
    QCOMPARE(resaved.temperatures().last(), 21.25f);
    QCOMPARE(fileDeviceType(path), -1); // the test block carries no family S tag
    QJsonObject object;
    // With the type given, the document is found even though the block has no tag to recognize.
    QCOMPARE(readFileJson(path, object, 19), 19);
    QCOMPARE(object, document);

    // A file of 100 bytes is too short to hold a block, so the resave must refuse it and leave it
    // untouched.
    QVERIFY(writeFile(path, QByteArray(100, 'x')));
    QVERIFY(!resaveFamilySPhoto(path, path, testPicture(8, 8), document, changes));
    QCOMPARE(readFile(path), QByteArray(100, 'x'));
}

void TestContainers::familyBConversion()
{
    Recording r = makeRecording(QStringLiteral("b"), kFamilyB, 2);
    r.input.rebuildRecord = markRecord;
    SaveKtrJson document;
    document.setSN(QStringLiteral("SN1"));
    r.input.recordingDocument = document;
    QCOMPARE(convertRecording(r.input), ConversionResult::Success);
    const QString ktr = recordingSidePath(r.mp4, QStringLiteral(".ktr"));
    // The three inputs go only once the conversion has succeeded, since from then on the .ktr
    // holds their content; the checks below confirm this for each part.
    QVERIFY(!QFile::exists(r.mp4) && !QFile::exists(r.temp) && !QFile::exists(r.config));

    QFile file(ktr);
    QVERIFY(file.open(QIODevice::ReadOnly));
    RecordingTrailer trailer;
    QVERIFY(walkRecordingTrailer(file, RecordingKind::FamilyB, RecordingLayout::RawFirst, trailer));
    QCOMPARE(trailer.recordLengths.size(), 2);
    QCOMPARE(trailer.recordLengths.first(), r.input.recordLengths.first());
    // The first record is the exact start of .config. The callback would have added a remark, so
    // for family B it is not applied to this record.
    QCOMPARE(readRecord(file, trailer, 0), r.configBytes.left(r.input.recordLengths.first()));
    QJsonObject last;
    QVERIFY(ContainerWrite::parseJsonObject(readRecord(file, trailer, 1), last));
    QCOMPARE(last.value(QStringLiteral("remarks")).toString(), QStringLiteral("last"));
    // The rebuilt record has another length than the original, so the trailer must store the new
    // one; with the old length this and later positions would be wrong.
    QCOMPARE(trailer.recordLengths.last(), readRecord(file, trailer, 1).size());
    QByteArray raw;
    QVERIFY(ContainerIo::readExact(file, trailer.rawFrames.offset, trailer.rawFrames.length, raw));
    QCOMPARE(raw, r.tempBytes);
    QByteArray video;
    QVERIFY(ContainerIo::readExact(file, trailer.video.offset, trailer.video.length, video));
    QCOMPARE(video, r.mp4Bytes);
    QByteArray documentBytes;
    QVERIFY(ContainerIo::readExact(file, trailer.document.offset, trailer.document.length, documentBytes));
    QJsonObject stored;
    QVERIFY(ContainerWrite::parseJsonObject(documentBytes, stored));
    QCOMPARE(stored.value(QStringLiteral("SN")).toString(), QStringLiteral("SN1"));
    // JSON numbers are doubles. Milliseconds of this size are far below 2^53, so the conversion
    // back to an integer is exact.
    QCOMPARE(qint64(stored.value(QStringLiteral("saveDate")).toDouble()), localMsecsToUtcMsecs(1700000000000LL));
    QCOMPARE(fileDeviceType(ktr), kFamilyB);
}

void TestContainers::familyAConversionRebuildsFirstAndLast()
{
    Recording r = makeRecording(QStringLiteral("a"), kFamilyA, 3);
    r.input.rebuildRecord = markRecord;
    QCOMPARE(convertRecording(r.input), ConversionResult::Success);
    QFile file(recordingSidePath(r.mp4, QStringLiteral(".ktr")));
    QVERIFY(file.open(QIODevice::ReadOnly));
    RecordingTrailer trailer;
    QVERIFY(walkRecordingTrailer(file, RecordingKind::FamilyA, RecordingLayout::RawFirst, trailer));
    QCOMPARE(trailer.recordLengths.size(), 3);
    QJsonObject first;
    QJsonObject last;
    QVERIFY(ContainerWrite::parseJsonObject(readRecord(file, trailer, 0), first));
    QVERIFY(ContainerWrite::parseJsonObject(readRecord(file, trailer, 2), last));
    QCOMPARE(first.value(QStringLiteral("remarks")).toString(), QStringLiteral("first"));
    QCOMPARE(last.value(QStringLiteral("remarks")).toString(), QStringLiteral("last"));
    const int l1 = r.input.recordLengths.at(0);
    // The middle record starts where the original first one ended in .config and must be copied as
    // it was, unlike the first and last, which were both rebuilt.
    QCOMPARE(readRecord(file, trailer, 1), r.configBytes.mid(l1, r.input.recordLengths.at(1)));
    // The 24 bytes are the four-byte record count and the 20-byte tag. A document would lie
    // between them and make the distance larger.
    QCOMPARE(file.size() - trailer.countPos, qint64(24)); // no trailing document
}

void TestContainers::familyCConversion()
{
    Recording r = makeRecording(QStringLiteral("c"), kFamilyC, 0);
    SaveImgJson closing;
    closing.setGps(QStringLiteral("N1"));
    r.input.closingDocument = closing;
    QCOMPARE(convertRecording(r.input), ConversionResult::Success);
    const QString ktr = recordingSidePath(r.mp4, QStringLiteral(".ktr"));
    QVERIFY(!QFile::exists(r.mp4) && !QFile::exists(r.temp) && !QFile::exists(r.config));
    const QByteArray bytes = readFile(ktr);
    // Family C keeps the video at the very start, so the file begins with the unchanged MP4 bytes
    // and the document follows.
    QVERIFY(bytes.startsWith(r.mp4Bytes));
    QFile file(ktr);
    QVERIFY(file.open(QIODevice::ReadOnly));
    FamilyCTrailer trailer;
    QVERIFY(walkFamilyCTrailer(file, trailer));
    QCOMPARE(trailer.video.length, qint64(r.mp4Bytes.size()));
    QJsonObject document;
    QVERIFY(ContainerWrite::parseJsonObject(bytes.mid(int(trailer.document.offset), int(trailer.document.length)),
                                            document));
    QCOMPARE(document.value(QStringLiteral("seconds")).toInt(), 4);
    QCOMPARE(document.value(QStringLiteral("gps")).toString(), QStringLiteral("N1"));
    const QDateTime start = QDateTime::fromString(QStringLiteral("20240305101112"), QStringLiteral("yyyyMMddhhmmss"));
    // The start time comes from the file name and is read as local time. It is stored in seconds
    // here, while family B stores milliseconds.
    QCOMPARE(qint64(document.value(QStringLiteral("saveDate")).toDouble()), start.toSecsSinceEpoch());
    const QJsonObject image = document.value(QStringLiteral("saveImage")).toObject();
    // The first 16 bytes of the block are dropped. What stays is the eight-byte header with the
    // focal plane value and the frame after it, the form in which tempData is read again.
    QCOMPARE(QByteArray::fromBase64(image.value(QStringLiteral("tempData")).toString().toLatin1()),
             r.input.firstTemperatureBlock.mid(16));
    // The preview is stored both inside saveImage and at the top level, and the two must be equal.
    QCOMPARE(image.value(QStringLiteral("mergeImage")), document.value(QStringLiteral("mergeImage")));
    qint64 duration = 0;
    QCOMPARE(readEmbeddedPreview(ktr, duration).size(), QSize(40, 30));
    // The duration is the seconds value from the input, not one measured from the MP4.
    QCOMPARE(duration, qint64(4));
}

void TestContainers::failedConversionKeepsItsFiles_data()
{
    QTest::addColumn<int>("devType");
    QTest::addColumn<QString>("fault");
    // This is the numeric value of ConversionResult, so reordering the enumerators breaks these
    // rows. One code can have several causes: 2 stands both for a .ktr that cannot be written and
    // for an absent .temp.
    QTest::addColumn<int>("code");
    QTest::newRow("B: no .config") << kFamilyB << "no config" << 1;
    QTest::newRow("B: no MP4") << kFamilyB << "no mp4" << 1;
    QTest::newRow("B: .ktr cannot be written") << kFamilyB << "ktr is a folder" << 2;
    QTest::newRow("B: no .temp") << kFamilyB << "no temp" << 2;
    QTest::newRow("B: lengths name more than .config holds") << kFamilyB << "extra length" << 3;
    QTest::newRow("B: last record not JSON") << kFamilyB << "bad last" << 4;
    QTest::newRow("A: first record not JSON") << kFamilyA << "bad first" << 4;
    QTest::newRow("B: one record") << kFamilyB << "one record" << 5;
    QTest::newRow("family S") << 19 << "none" << 6;
    QTest::newRow("C: .ktr cannot be written") << kFamilyC << "ktr is a folder" << 2;
    QTest::newRow("C: first record not JSON") << kFamilyC << "bad first" << 4;
    QTest::newRow("C: one second") << kFamilyC << "one second" << 5;
    QTest::newRow("C: no temperature block") << kFamilyC << "no block" << 7;
}

void TestContainers::failedConversionKeepsItsFiles()
{
    QFETCH(int, devType);
    QFETCH(QString, fault);
    QFETCH(int, code);
    // Family S has no recording files of its own here, so it borrows those of family B and only
    // the type in the input is changed. The refusal can then only be due to the type.
    Recording r = makeRecording(QStringLiteral("f"), devType == 19 ? kFamilyB : devType, 3);
    r.input.devType = devType;
    const QString ktr = recordingSidePath(r.mp4, QStringLiteral(".ktr"));
    // Each fault changes one thing. A folder of the same name blocks the .ktr; a length of 5000
    // inserted among the three real ones names more than .config holds; replacing a record's outer
    // brace with x spoils its JSON; "[1]" is valid JSON but an array, not an object.
    if (fault == QLatin1String("no config"))
        QFile::remove(r.config);
    else if (fault == QLatin1String("no mp4"))
        QFile::remove(r.mp4);
    else if (fault == QLatin1String("no temp"))
        QFile::remove(r.temp);
    else if (fault == QLatin1String("ktr is a folder"))
        QVERIFY(QDir(m_dir->path()).mkdir(QFileInfo(ktr).fileName()));
    else if (fault == QLatin1String("extra length"))
        r.input.recordLengths.insert(1, 5000);
    else if (fault == QLatin1String("bad last"))
        writeFile(r.config, r.configBytes.left(r.configBytes.size() - 1) + 'x');
    else if (fault == QLatin1String("bad first") && devType == kFamilyA)
        writeFile(r.config, 'x' + r.configBytes.mid(1));
    else if (fault == QLatin1String("bad first"))
        r.input.firstRecord = "[1]";
    else if (fault == QLatin1String("one record"))
        r.input.recordLengths.resize(1);
    else if (fault == QLatin1String("one second"))
        r.input.seconds = 1;
    else if (fault == QLatin1String("no block"))
        r.input.firstTemperatureBlock.clear();
    // Read after the fault has been applied, since some faults alter or remove these files
    // themselves. The conversion must leave the state it was given, not the original one.
    const QByteArray config = readFile(r.config);
    const QByteArray temp = readFile(r.temp);

    QCOMPARE(int(convertRecording(r.input)), code);
    QCOMPARE(readFile(r.mp4), fault == QLatin1String("no mp4") ? QByteArray() : r.mp4Bytes);
    QCOMPARE(readFile(r.config), config);
    QCOMPARE(readFile(r.temp), temp);
    // In the rows where a folder has the .ktr name the path exists but is not a file, so this form
    // of the check suits all rows.
    QCOMPARE(QFileInfo(ktr).isFile(), false);
}

void TestContainers::resaveKeepsLayout_data()
{
    QTest::addColumn<bool>("videoFirst");
    QTest::newRow("raw-first") << false;
    QTest::newRow("video-first") << true;
}

void TestContainers::resaveKeepsLayout()
{
    QFETCH(bool, videoFirst);
    QString path = m_dir->filePath(QStringLiteral("vf.ktr"));
    // The conversion writes the raw-first layout, so the video-first file is put together by the
    // fixture, also with three records.
    if (videoFirst) {
        QVERIFY(writeFile(path,
                          videoFirstRecording(syntheticMp4(100, 500), jpeg(testPicture(8, 8)), rawFrame(400, 300, 9000),
                                              { "{\"a\":1}", "{\"a\":2}", "{\"a\":3}" }, "{}", kFamilyB)));
    } else {
        path = convertedFamilyB(QStringLiteral("rf"));
        QVERIFY(!path.isEmpty());
    }
    QFile source(path);
    QVERIFY(source.open(QIODevice::ReadOnly));
    RecordingTrailer before;
    QVERIFY(walkRecordingTrailer(source, RecordingKind::FamilyB, recordingLayout(source), before));
    // Closed before the resave replaces the file in place, because Windows does not let a file be
    // replaced while it is open like this.
    source.close();
    const QByteArray old = readFile(path);

    RecordingResaveInput input;
    input.devType = kFamilyB;
    input.sourcePath = path;
    input.targetPath = path;
    input.preview = testPicture(50, 40);
    // The callback ignores its input and returns a fixed object, so any record it was applied to
    // is easy to recognize.
    input.rebuildRecord = [](const QJsonObject &, RecordRole) { return QJsonObject { { QStringLiteral("new"), 1 } }; };
    input.document = { { QStringLiteral("SN"), QStringLiteral("S2") } };
    QVERIFY(resaveRecording(input));

    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(recordingLayout(file), videoFirst ? RecordingLayout::VideoFirst : RecordingLayout::RawFirst);
    RecordingTrailer after;
    QVERIFY(walkRecordingTrailer(file, RecordingKind::FamilyB, recordingLayout(file), after));
    const QByteArray bytes = readFile(path);
    // The offsets belong to the file they were read from: "before" goes with the old bytes and
    // "after" with the new ones, since the new preview moves the parts behind it.
    const auto slice
        = [](const QByteArray &data, const FileRange &range) { return data.mid(int(range.offset), int(range.length)); };
    QCOMPARE(slice(bytes, after.rawFrames), slice(old, before.rawFrames));
    QCOMPARE(slice(bytes, after.video), slice(old, before.video));
    QCOMPARE(decodeJpeg(slice(bytes, after.preview)).size(), QSize(50, 40));
    QCOMPARE(after.recordLengths.size(), before.recordLengths.size());
    // Every record but the last must be copied byte for byte; the last one is expected to be
    // exactly what the callback returned.
    for (int i = 0; i < after.recordLengths.size() - 1; ++i)
        QCOMPARE(readRecord(file, after, i), slice(old, { before.recordOffsets.at(i), before.recordLengths.at(i) }));
    QCOMPARE(readRecord(file, after, after.recordLengths.size() - 1), QByteArray(R"({"new":1})"));
    QCOMPARE(slice(bytes, after.document), QByteArray(R"({"SN":"S2"})"));
}

void TestContainers::familyCResave()
{
    Recording r = makeRecording(QStringLiteral("c"), kFamilyC, 0);
    QCOMPARE(convertRecording(r.input), ConversionResult::Success);
    const QString path = recordingSidePath(r.mp4, QStringLiteral(".ktr"));
    RecordingResaveInput input;
    input.devType = kFamilyC;
    input.sourcePath = path;
    input.targetPath = path;
    // The document has a single key, so the comparison at the end shows that it replaces the
    // stored one and is not merged with it.
    input.document = { { QStringLiteral("seconds"), 9 } };
    QVERIFY(resaveRecording(input));
    const QByteArray bytes = readFile(path);
    QVERIFY(bytes.startsWith(r.mp4Bytes));
    // Comparing everything behind the video with a freshly built tail also proves that nothing of
    // the old document is left in between.
    QCOMPARE(bytes.mid(r.mp4Bytes.size()), ContainerWrite::documentTail(R"({"seconds":9})", kFamilyC));
}

void TestContainers::failedResaveKeepsOldFile()
{
    const QString path = m_dir->filePath(QStringLiteral("broken.ktr"));
    // The tag names family B, but the trailer before it makes no sense: four bytes of 01 read as a
    // length of 16843009 in a file of 320 bytes. The walk fails and the resave must stop before
    // touching the target.
    QVERIFY(writeFile(path, QByteArray(300, '\x01') + ModelTag::bytes(kFamilyB)));
    const QByteArray old = readFile(path);
    RecordingResaveInput input;
    input.devType = kFamilyB;
    input.sourcePath = path;
    input.targetPath = path;
    input.preview = testPicture(8, 8);
    QVERIFY(!resaveRecording(input));
    QCOMPARE(readFile(path), old);
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files), QStringList { QStringLiteral("broken.ktr") });
}

void TestContainers::savesKeepSiblingsAndRemoveOwnLeftovers_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("photo") << "photo";
    QTest::newRow("family B conversion") << "conversion B";
    QTest::newRow("family C conversion") << "conversion C";
    QTest::newRow("recording resave") << "resave";
}

// Files beside the target that only look like save leftovers are the user's and stay, byte for
// byte; the part file a killed save left behind goes with the next save into the folder.
void TestContainers::savesKeepSiblingsAndRemoveOwnLeftovers()
{
    QFETCH(QString, kind);
    QString target;
    QString source;
    Recording r;
    if (kind == QLatin1String("photo")) {
        target = m_dir->filePath(QStringLiteral("photo.jpg"));
    } else if (kind.startsWith(QLatin1String("conversion"))) {
        r = makeRecording(QStringLiteral("left"), kind.endsWith(QLatin1Char('B')) ? kFamilyB : kFamilyC, 3);
        target = recordingSidePath(r.mp4, QStringLiteral(".ktr"));
    } else {
        // The conversion has already saved into the main folder, so the resave case moves its
        // target to a subfolder that has seen no save yet.
        source = convertedFamilyB(QStringLiteral("resaved"));
        QVERIFY(!source.isEmpty());
        // A folder this run has not written yet, as after a restart.
        QVERIFY(QDir(m_dir->path()).mkdir(QStringLiteral("later")));
        target = m_dir->filePath(QStringLiteral("later/resaved.ktr"));
        QVERIFY(QFile::copy(source, target));
    }
    // The last name ends in the same six characters as the leftover below, so a cleanup that went
    // by a random-looking ending alone would delete it.
    const QStringList siblings { target + QStringLiteral(".backup"), target + QStringLiteral(".edited"),
                                 target + QStringLiteral(".notes1"), target + QStringLiteral(".bak"),
                                 target + QStringLiteral(".Xy12ab") };
    // Each file contains its own path, so a swapped or overwritten sibling is noticed as well as a
    // deleted one.
    for (const QString &sibling : siblings)
        QVERIFY(writeFile(sibling, sibling.toUtf8()));
    // The leftover lies in the target's folder and its name does not contain the target's, so the
    // cleanup has to recognize it by the prefix and the .part ending.
    const QString leftover = QFileInfo(target).dir().filePath(QStringLiteral(".thermal-Xy12ab.part"));
    QVERIFY(writeFile(leftover, QByteArray(100000, '\x55')));

    if (kind == QLatin1String("photo")) {
        QVERIFY(writeRadiometricPhoto(target, testPicture(8, 8), {}, kFamilyB));
    } else if (kind.startsWith(QLatin1String("conversion"))) {
        QCOMPARE(convertRecording(r.input), ConversionResult::Success);
    } else {
        RecordingResaveInput input;
        input.devType = kFamilyB;
        input.sourcePath = target;
        input.targetPath = target;
        input.preview = testPicture(8, 8);
        QVERIFY(resaveRecording(input));
    }
    // Checked only after the save, as the cleanup is part of it. The siblings and the new target
    // must be there together, and only the part file may be gone.
    for (const QString &sibling : siblings)
        QCOMPARE(readFile(sibling), sibling.toUtf8());
    QVERIFY(!QFile::exists(leftover));
    QVERIFY(QFile::exists(target));
}

QTEST_APPLESS_MAIN(TestContainers)
#include "tst_containers.moc"
