// Photos of every family read lean (pictures and raw frames set aside) beside the same photos read
// whole: every Base64 text, every field of the record readers and the report data loaded from them
// are the same.

#include "reportfixtures.h"

#include "filemodel/fileprobe.h"
#include "filemodel/photocontainer.h"
#include "filemodelfixtures.h"
#include "pdf/data/pdfdatasource.h"
#include "pdf/data/pdfimageloader.h"
#include "records/imganalysisjson.h"
#include "records/saveimgjson.h"

#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace ReportFixtures;

namespace {

// Every key but the last is entered as an object. A missing key on the way yields an empty object,
// so the result is then undefined rather than an error. The path must not be empty.
QJsonValue valueAt(const QJsonObject &root, const LeanJsonDocument::Path &path)
{
    QJsonObject object = root;
    for (int i = 0; i + 1 < path.size(); ++i)
        object = object.value(path.at(i)).toObject();
    return object.value(path.constLast());
}

// Enough for Base64, which is plain ASCII.
QString latin1(const QByteArray &bytes)
{
    return QString::fromLatin1(bytes);
}

// Reads the record and writes it out again, so the comparison covers what the reader understood
// rather than the raw JSON.
QJsonObject savedImageFields(const QJsonObject &object, int devType)
{
    SaveImgJson json;
    json.readJson(object, devType);
    QJsonObject written;
    json.writeJson(written);
    return written;
}

// The lean reading with its texts put back, as the record gives them read whole.
QJsonObject savedImageFields(const LeanJsonDocument &document, int devType)
{
    SaveImgJson json;
    json.readJson(document.object(), devType);
    // A reference into json, so the setters below change the record that is written at the end.
    // They must run after readJson and before writeJson.
    SaveImgData &image = json.saveImageRef();
    // savedImageText builds the path of a key within the saved image; the record's own mergeImage
    // further down has a one-key path instead.
    const auto text = [&](const char *key) { return latin1(document.text(savedImageText(QLatin1String(key)))); };
    image.setTempData(text("tempData"));
    image.setThermalImageData(text("thermalImageData"));
    image.setCameraImageData(text("cameraImageData"));
    image.setHdCameraImageData(text("hdCameraImageData"));
    image.setRecordBase64(text("recordBase64"));
    image.setMergeImage(text("mergeImage"));
    json.setMergeImage(latin1(document.text({ QLatin1String("mergeImage") })));
    QJsonObject written;
    json.writeJson(written);
    return written;
}

QJsonObject analysisFields(const QJsonObject &object)
{
    ImgAnalysisJson json;
    json.readJson(object, true);
    QJsonObject written;
    json.writeJson(written);
    return written;
}

// The counterpart for analysis records, whose four large texts sit at the top level. A text not
// put back here would make the two written objects differ whenever the photo holds it.
QJsonObject analysisFields(const LeanJsonDocument &document)
{
    ImgAnalysisJson json;
    json.readJson(document.object(), true);
    json.setIrTempData(latin1(document.text({ QLatin1String("irTempData") })));
    json.setIrImgData(latin1(document.text({ QLatin1String("irImgData") })));
    json.setVImgData(latin1(document.text({ QLatin1String("vImgData") })));
    json.setVoiceRemark(latin1(document.text({ QLatin1String("voiceRemark") })));
    QJsonObject written;
    json.writeJson(written);
    return written;
}

// Family A takes its sensor size from the camera: the size its fixture document was made for.
const QSize kFamilyASensor(64, 48);

// Gives each load an untouched source with the same starting values, so a difference can come only
// from the document that was read.
PdfDataSource freshSource(int devType)
{
    PdfDataSource source;
    source.setDeviceType(devType);
    // The sizes must equal those the family A document was made with, or the raw frame would not
    // fit the sensor.
    if (devType == 16) {
        source.setIrSize(kFamilyASensor);
        source.setDisplaySize(kFamilyASensor);
    }
    source.setImageSize(QStringLiteral("1kb"));
    source.setFileName(QStringLiteral("photo.jpg"));
    return source;
}

} // namespace

// The data function writes the photos to disk and the test function then runs once per row,
// reading each file both ways.
class TestLeanPhotoDocument : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void readsAsWhole_data();
    void readsAsWhole();

private:
    // Holds the photos between the data function and the test runs; the directory is removed with
    // the test object.
    QTemporaryDir m_dir;
};

// Test mode moves the standard paths away from the user's own files. A failure here stops the
// remaining tests, so none runs without a directory.
void TestLeanPhotoDocument::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY(m_dir.isValid());
}

// Creates one photo per storage form: types 4 and 13 share a writer, family A and type 19 have
// their own.
void TestLeanPhotoDocument::readsAsWhole_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("devType");
    for (int type : { 4, 13 }) {
        SavedPhotoOptions options;
        options.devType = type;
        const QString name = QStringLiteral("saved%1.jpg").arg(type);
        QTest::addRow("family of type %d", type) << writeSavedPhoto(m_dir.filePath(name), options) << type;
    }
    const QString familyA = m_dir.filePath(QStringLiteral("a.jpg"));
    QVERIFY(writeRadiometricPhoto(familyA, Fixtures::testPicture(64, 48), familyADocument(kFamilyASensor), 16));
    QTest::newRow("family A") << familyA << 16;
    CameraBlockOptions camera;
    // Off by default; without it the photo would hold no document to compare.
    camera.withDocument = true;
    QTest::newRow("family S") << writeFamilySPhoto(m_dir.filePath(QStringLiteral("s.jpg")), camera) << 19;
}

void TestLeanPhotoDocument::readsAsWhole()
{
    QFETCH(QString, path);
    QFETCH(int, devType);
    // A family A photo carries no model tag the probe knows; its readers are given the type.
    const int given = devType == 16 ? devType : -1;
    QJsonObject whole;
    // With -1 the expected type has to come out of the file itself, so this also checks the
    // detection, for both readers.
    QCOMPARE(readFileJson(path, whole, given), devType);
    LeanJsonDocument lean;
    QCOMPARE(readFileDocument(path, lean, given), devType);
    QVERIFY(!whole.isEmpty());

    // Counts the texts longer than 1000 characters, so that the loop can't pass merely because
    // every bulk path is missing from the photo.
    int texts = 0;
    for (const LeanJsonDocument::Path &bulk : photoBulkPaths()) {
        const QJsonValue value = valueAt(whole, bulk);
        // A bulk value that is absent or not a string must come back from the lean document as an
        // empty array.
        QCOMPARE(lean.text(bulk), value.isString() ? value.toString().toLatin1() : QByteArray());
        texts += value.toString().size() > 1000 ? 1 : 0;
    }
    // The camera's own document of a family S photo holds no picture.
    QVERIFY2(texts > 0 || devType == 19, "the photo carries no picture to set aside");

    // Types 4 and 13 are read by the saved-image record, the rest by the analysis record. The
    // argument type picks the lean or the whole overload.
    if (devType == 4 || devType == 13)
        QCOMPARE(savedImageFields(lean, devType), savedImageFields(whole, devType));
    else
        QCOMPARE(analysisFields(lean), analysisFields(whole));

    PdfDataSource fromWhole = freshSource(devType);
    loadImageData(fromWhole, path, whole);
    PdfDataSource fromLean = freshSource(devType);
    loadImageData(fromLean, path, lean);
    // Two null images would compare equal, so the picture must first be shown to exist.
    QVERIFY(!fromWhole.irImage().isNull());
    QCOMPARE(fromLean.irImage(), fromWhole.irImage());
    QCOMPARE(fromLean.visibleImage(), fromWhole.visibleImage());
    QCOMPARE(fromLean.maxTemp(), fromWhole.maxTemp());
    QCOMPARE(fromLean.minTemp(), fromWhole.minTemp());
    QCOMPARE(fromLean.centerTemp(), fromWhole.centerTemp());
    QCOMPARE(fromLean.maxPos(), fromWhole.maxPos());
    // Comparing the names first lets the loop run over one list and still cover both sources.
    QCOMPARE(fromLean.toolNames(), fromWhole.toolNames());
    for (const QString &name : fromWhole.toolNames()) {
        const SendTempToolResult a = fromLean.toolResult(name);
        const SendTempToolResult b = fromWhole.toolResult(name);
        QCOMPARE(a.max, b.max);
        QCOMPARE(a.min, b.min);
        // NaN is not equal to itself, so an average without a value is replaced by -1 on both
        // sides before comparing.
        QCOMPARE(qIsNaN(a.avg) ? -1.0f : a.avg, qIsNaN(b.avg) ? -1.0f : b.avg);
        QCOMPARE(a.maxPos, b.maxPos);
    }
    // Row 5 is the time of the report, taken anew by each load.
    for (int row : { 0, 1, 2, 3, 4, 6, 7, 8, 9 })
        QCOMPARE(fromLean.infoFieldValue(row), fromWhole.infoFieldValue(row));
    for (int row = 0; row < 7; ++row)
        QCOMPARE(fromLean.paramFieldValue(row), fromWhole.paramFieldValue(row));
}

// The class with Q_OBJECT lives in this source file, so the moc output has to be included below,
// after its definition.
QTEST_MAIN(TestLeanPhotoDocument)
#include "tst_leanphotodocument.moc"
