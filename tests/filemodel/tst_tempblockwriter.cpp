/*
 * Checks the block made of a focal-plane temperature and the pixel counts that TempBlockWriter
 * produces. One data-driven test pins the byte layout of the three header forms and requires
 * float, integer and little-endian input to give the same bytes. The other carries a block through
 * a recording conversion, reads the stored document back, and compares the album reader's extremes
 * with a conversion done in the test itself. A slot ending in _data supplies the rows for the slot
 * of the same name, which runs once per row.
 */
#include "base/devicefamily.h"
#include "base/units.h"
#include "filemodel/albumfilesummary.h"
#include "filemodel/containerio.h"
#include "filemodel/recordingconversion.h"
#include "filemodel/recordingtrailer.h"
#include "filemodel/tempblockwriter.h"
#include "filemodelfixtures.h"
#include "records/saveimgjson.h"
#include "tempcalc/grayframe.h"
#include "tempcalc/tempcalibparams.h"

#include <QJsonDocument>
#include <QTemporaryDir>
#include <QtTest>

#include <limits>
#include <vector>

using namespace Fixtures;
using TempBlockWriter::BlockHeader;

namespace {

constexpr int kFamilyC = 14; // 400 x 300

// Builds the document handed to the conversion. Its lens information comes from the same
// calibrationRecord() that the round trip later uses for its own conversion, so the expected
// temperatures hold only while both use one record.
SaveImgJson closingDocument()
{
    SaveParamSetting params;
    params.setMeasureParams(0.9f, 40.0f, 2.0f, 22.0f, 23.0f, 24.0f, 0.95f);
    params.setLensInfo(calibrationRecord());
    SaveImgData image;
    image.setParameterSetting(params);
    SaveImgJson json;
    json.setSaveImage(image);
    return json;
}

} // namespace

class TestTempBlockWriter final : public QObject {
    Q_OBJECT
private slots:
    void layout_data();
    void layout();
    void roundTripThroughConversionAndAlbumReader_data();
    void roundTripThroughConversionAndAlbumReader();

private:
    QTemporaryDir m_dir;
};

void TestTempBlockWriter::layout_data()
{
    QTest::addColumn<float>("fpa");
    QTest::addColumn<float>("count");
    QTest::addColumn<int>("fpaStored"); // as the readers take it: signed hundredths
    QTest::addColumn<int>("countStored");
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // 2561 is 0x0A01, so the first byte of the short form is 0x01. The count loses its fraction:
    // 255.99 becomes 255.
    QTest::newRow("25.61 keeps its 0x01 low byte") << 25.61f << 255.99f << 2561 << 255;
    QTest::newRow("ramp crosses 255 -> 256") << 30.0f << 256.0f << 3000 << 256;
    // -550 is stored as the 16-bit value 64986 (65536 - 550); reading it back through qint16
    // restores the sign.
    QTest::newRow("below zero stays signed") << -5.5f << 0.9f << -550 << 0;
    // -0.019 is -1.9 hundredths and must become -1; rounding down would give -2.
    QTest::newRow("truncated towards zero") << -0.019f << 65534.9f << -1 << 65534;
    QTest::newRow("NaN gives 0") << nan << nan << 0 << 0;
    // 1000 degrees would be 100000 hundredths, beyond the signed 16-bit limit of 32767; the count
    // 70000 is beyond the unsigned limit of 65535.
    QTest::newRow("out of range is clamped") << 1000.0f << 70000.0f << 32767 << 65535;
    QTest::newRow("negative count is 0") << 20.0f << -3.0f << 2000 << 0;
}

void TestTempBlockWriter::layout()
{
    QFETCH(float, fpa);
    QFETCH(float, count);
    QFETCH(int, fpaStored);
    QFETCH(int, countStored);
    // The second count stays 1 in each row, which shows that counts follow each other two bytes
    // apart.
    const float counts[] = { count, 1.0f };
    const QByteArray shortBlock = TempBlockWriter::temperatureBlock(fpa, counts, 2, BlockHeader::Short);
    const QByteArray recorder = TempBlockWriter::temperatureBlock(fpa, counts, 2, BlockHeader::Recorder);
    QCOMPARE(shortBlock.size(), 8 + 4);
    // The recorder form is the short form behind 16 zero bytes, so here it has 16 + 12 = 28 bytes.
    QCOMPARE(recorder, QByteArray(16, '\0') + shortBlock);
    QCOMPARE(int(qint16(readU16LE(shortBlock.constData()))), fpaStored);
    QCOMPARE(shortBlock.mid(2, 6), QByteArray(6, '\0'));
    QCOMPARE(int(readU16LE(shortBlock.constData() + 8)), countStored);
    QCOMPARE(int(readU16LE(shortBlock.constData() + 10)), 1);

    // Integer counts that are already cut and clamped must give the same block as the floats they
    // came from.
    const quint16 integers[] = { quint16(countStored), 1 };
    QCOMPARE(TempBlockWriter::temperatureBlock(fpa, integers, 2, BlockHeader::Short), shortBlock);
    // Without the 8 header bytes only the little-endian counts remain. They serve as the expected
    // headerless block and as input for temperatureBlockFromLE.
    const QByteArray pairs = shortBlock.mid(8);
    QCOMPARE(TempBlockWriter::temperatureBlock(fpa, counts, 2, BlockHeader::None), pairs);
    for (BlockHeader header : { BlockHeader::None, BlockHeader::Short, BlockHeader::Recorder })
        QCOMPARE(TempBlockWriter::temperatureBlockFromLE(fpa, pairs.constData(), 2, header),
                 TempBlockWriter::temperatureBlock(fpa, integers, 2, header));
}

void TestTempBlockWriter::roundTripThroughConversionAndAlbumReader_data()
{
    QTest::addColumn<float>("fpa");
    QTest::newRow("25.61") << 25.61f;
    QTest::newRow("-5.5") << -5.5f;
}

// The recorder form goes through the conversion into a .ktr; the stored document holds the short
// form, and the album reader converts the frame with the written focal-plane temperature.
void TestTempBlockWriter::roundTripThroughConversionAndAlbumReader()
{
    QFETCH(float, fpa);
    QVERIFY(m_dir.isValid());
    const QSize size = irSize(kFamilyC);
    const int pixels = size.width() * size.height();
    // One hotter pixel at (10, 10) on an even background gives the frame a known maximum and
    // minimum. Both values have fractions, so the truncation on writing takes part in the test.
    std::vector<float> counts(std::size_t(pixels), 8000.4f);
    counts[std::size_t(10 * size.width() + 10)] = 12000.9f;

    const QString mp4 = m_dir.filePath(QStringLiteral("VIDEO20240305101112.mp4"));
    QVERIFY(writeFile(mp4, syntheticMp4(100, 300)));
    RecordingConversionInput input;
    input.devType = kFamilyC;
    input.mp4Path = mp4;
    input.seconds = 3;
    input.preview = testPicture(20, 10);
    input.firstRecord = "{}";
    input.firstTemperatureBlock = TempBlockWriter::temperatureBlock(fpa, counts.data(), pixels, BlockHeader::Recorder);
    input.closingDocument = closingDocument();
    QCOMPARE(convertRecording(input), ConversionResult::Success);
    const QString ktr = recordingSidePath(mp4, QStringLiteral(".ktr"));

    QFile file(ktr);
    QVERIFY(file.open(QIODevice::ReadOnly));
    FamilyCTrailer trailer;
    QVERIFY(walkFamilyCTrailer(file, trailer));
    QByteArray json;
    QVERIFY(ContainerIo::readExact(file, trailer.document.offset, trailer.document.length, json));
    SaveImgJson document;
    document.readJson(QJsonDocument::fromJson(json).object(), kFamilyC);
    // The document keeps the block as base64 text. Comparing the decoded bytes with the short form
    // shows that the 16 leading bytes of the recorder form are gone.
    QCOMPARE(QByteArray::fromBase64(document.saveImage().tempData().toLatin1()),
             TempBlockWriter::temperatureBlock(fpa, counts.data(), pixels, BlockHeader::Short));
    file.close();

    AlbumFileSummary summary;
    QVERIFY(readAlbumFileInfo(ktr, summary));
    // The expected counts are those the file can hold: 8000.4 was cut to 8000 and 12000.9 to
    // 12000.
    std::vector<float> stored(counts.size(), 8000.0f);
    stored[std::size_t(10 * size.width() + 10)] = 12000.0f;
    std::vector<float> temps(stored.size());
    TempCalibParams block;
    block.fillFromAdjustParam(kFamilyC, calibrationRecord());
    // Takes the temperature from its stored hundredths, not from fpa, so that this side has the
    // same precision as the reader: -5.5 becomes -550 and then -5.50 again.
    block.setRealFpaTemp(float(qint16(TempBlockWriter::fpaHundredths(fpa))) / 100.0f);
    grayFrameToTempsEx(block, stored.data(), size.width(), size.height(), temps.data(), kFamilyC, summary.emissivity,
                       summary.reflectedTemp, summary.ambientTemp, summary.atmosphericTemp, summary.humidity,
                       summary.distance, summary.transmittance);
    // QCOMPARE allows floats a small relative difference, so the two conversions need not agree to
    // the last bit.
    QCOMPARE(float(summary.maxTemp), *std::max_element(temps.begin(), temps.end()));
    QCOMPARE(float(summary.minTemp), *std::min_element(temps.begin(), temps.end()));
}

QTEST_APPLESS_MAIN(TestTempBlockWriter)
#include "tst_tempblockwriter.moc"
