/*
 * Checks how photo files on disk become image records. The tests write files into one shared
 * temporary folder through MImgFixtures, hand them to MImgImageLoader and compare the statistics,
 * time and tool names with what went in. analyseFiles gets pairs of device type and path, so a
 * test can choose the type itself; workList and loadFilesTask start from bare paths and also cover
 * the choice of type, already loaded paths and thumbnails. The raw frames built here are flat
 * apart from one hot pixel, so maximum against minimum tells whether that pixel was counted.
 */
#include "mimgfixtures.h"

#include "filemodelfixtures.h"

#include "base/temptooltypes.h"
#include "multiimg/mimgimageloader.h"

#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>

#include <cmath>

using MImgFixtures::Tool;

// QTest keeps table cells as metatypes; this lets a whole tool list pass through addColumn and
// QFETCH.
Q_DECLARE_METATYPE(QList<MImgFixtures::Tool>)

class TestMImgImageLoader final : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();

    void toolNames_data();
    void toolNames();
    void savedPhotoStatistics();
    void cameraBlockWithoutDocument();
    void filesWithoutRecord_data();
    void filesWithoutRecord();
    void typeWithoutSensorSizeHasNoFrame();
    void loadedPathsAndDuplicates();
    void shieldsAreClippedToTheFrame_data();
    void shieldsAreClippedToTheFrame();
    void tempTextDecodesAsBase64_data();
    void tempTextDecodesAsBase64();
    void frameAfterAnyPrefix_data();
    void frameAfterAnyPrefix();

private:
    QString path(const QString &name) const { return m_dir.filePath(name); }
    // Runs one file through analyseFiles as a load of its own. Without a record in the result,
    // value(0) gives a default-constructed one instead of asserting, so the caller's comparisons
    // do the failing.
    MImgImageRecord readOne(int devType, const QString &file);

    // Shared by all tests and removed with the object; a file name used by several rows is simply
    // written over.
    QTemporaryDir m_dir;
};

void TestMImgImageLoader::initTestCase()
{
    // Sends the standard paths to Qt's test locations, so a run does not touch the user's own
    // settings or data.
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY(m_dir.isValid());
}

MImgImageRecord TestMImgImageLoader::readOne(int devType, const QString &file)
{
    const QVector<MImgImageRecord> records = MImgImageLoader::analyseFiles({ { devType, file } });
    return records.value(0);
}

void TestMImgImageLoader::toolNames_data()
{
    QTest::addColumn<int>("devType");
    QTest::addColumn<QList<Tool>>("tools");
    // Expected names stand in sorted order, not in the order of the tools, since they are compared
    // with the keys of a map.
    QTest::addColumn<QStringList>("names");
    const Tool p { ToolPoint, -1 };
    const Tool l { ToolLine, -1 };
    const Tool r3 { ToolRect, 3 };
    const Tool o { ToolOutline, -1 };
    const Tool unmeasured { ToolLine, -1, -1000.0, 20.0, 25.0 };
    // An index of -1 asks for the next number of its own kind, while R3 keeps the 3 it brought.
    // Five tools give four names: the line with -1000 adds no entry and uses up no number, so the
    // other line is L1.
    QTest::newRow("B unindexed per kind, indexed kept")
        << 4 << QList<Tool> { p, unmeasured, p, l, r3 }
        << QStringList { QStringLiteral("L1"), QStringLiteral("P1"), QStringLiteral("P2"), QStringLiteral("R3") };
    QTest::newRow("B outline numbered") << 4 << QList<Tool> { o } << QStringList { QStringLiteral("O1") };
    // The same outline that becomes O1 in the row above has an empty name here, and the empty key
    // sorts before P1.
    QTest::newRow("A outline unnamed") << 16 << QList<Tool> { o, p }
                                       << QStringList { QStringLiteral(""), QStringLiteral("P1") };
}

void TestMImgImageLoader::toolNames()
{
    QFETCH(int, devType);
    QFETCH(QList<Tool>, tools);
    QFETCH(QStringList, names);
    // The row's tag is part of the name, so each row reads a file of its own.
    const QString file = path(QStringLiteral("tools%1.jpg").arg(QString::fromUtf8(QTest::currentDataTag())));
    // Type 16 has a photo format with its own writer; the other rows use the saved-photo format.
    if (devType == 16) {
        QVERIFY(
            MImgFixtures::writeAnalysisPhoto(file, devType, QStringLiteral("20240305101112"), 40.0, 10.0, 22.0, tools));
    } else {
        MImgFixtures::PhotoOptions options;
        options.tools = tools;
        QVERIFY(MImgFixtures::writeSavedPhoto(file, options));
    }
    const MImgImageRecord record = readOne(devType, file);
    QCOMPARE(record.path, file);
    // Compares names and order at once and prints the names found on failure. It also has to come
    // before first(), which needs a map that is not empty.
    QVERIFY2(record.tools.keys() == names, qPrintable(record.tools.keys().join(QLatin1Char(','))));
    QCOMPARE(record.tools.first().average, 25.0);
}

void TestMImgImageLoader::savedPhotoStatistics()
{
    const QString file = path(QStringLiteral("saved.jpg"));
    MImgFixtures::PhotoOptions options;
    // The odd 250 ms ties the record's time to this save date, down to the millisecond.
    options.saveDateMs = MImgFixtures::kBaseMs + 250;
    QVERIFY(MImgFixtures::writeSavedPhoto(file, options));
    const MImgImageRecord record = readOne(4, file);
    QCOMPARE(record.time.toMSecsSinceEpoch(), MImgFixtures::kBaseMs + 250);
    QCOMPARE(record.time.timeSpec(), Qt::LocalTime);
    // Finiteness comes first because a photo without a usable frame gives a NaN centre, as
    // typeWithoutSensorSizeHasNoFrame shows.
    QVERIFY(std::isfinite(record.maximum) && std::isfinite(record.minimum) && std::isfinite(record.centre));
    QVERIFY(record.maximum > record.minimum);
    QCOMPARE(record.centre, record.minimum); // the flat background
}

// A photo with only a camera block gets its type from workList, which has to arrive at 19 without
// help. The record then takes its three temperatures and its time from the block, and that time is
// in UTC, unlike the local time of a saved photo.
void TestMImgImageLoader::cameraBlockWithoutDocument()
{
    const QString file = path(QStringLiteral("camera.jpg"));
    QVERIFY(
        MImgFixtures::writeBytes(file, MImgFixtures::cameraBlockPhoto(41.5f, 12.25f, 30.0f, MImgFixtures::kBaseMs)));
    const MImgWorkList work = MImgImageLoader::workList({ file }, {});
    QCOMPARE(work.size(), 1);
    QCOMPARE(work.first().first, 19);
    const MImgImageRecord record = readOne(19, file);
    // 41.5, 12.25 and 30 are exact in binary, so widening the stored floats to double brings no
    // rounding into these comparisons.
    QCOMPARE(record.maximum, 41.5);
    QCOMPARE(record.minimum, 12.25);
    QCOMPARE(record.centre, 30.0);
    QCOMPARE(record.time.toMSecsSinceEpoch(), MImgFixtures::kBaseMs);
    QCOMPARE(record.time.timeSpec(), Qt::UTC);
    QVERIFY(record.tools.isEmpty());
}

void TestMImgImageLoader::filesWithoutRecord_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("mp4") << QStringLiteral("clip.mp4");
    QTest::newRow("pdf") << QStringLiteral("report.pdf");
    QTest::newRow("fifo") << QStringLiteral("pipe.jpg");
    QTest::newRow("short camera block") << QStringLiteral("short.jpg");
    // No branch of the test writes this one, so the path does not exist when the load starts.
    QTest::newRow("missing") << QStringLiteral("missing.jpg");
}

void TestMImgImageLoader::filesWithoutRecord()
{
    QFETCH(QString, name);
    const QString file = path(name);
    if (name == QLatin1String("clip.mp4")) {
        QVERIFY(MImgFixtures::writeBytes(file, Fixtures::syntheticMp4(1000, 5000)));
    } else if (name == QLatin1String("report.pdf")) {
        QVERIFY(MImgFixtures::writeBytes(file, QByteArray("%PDF-1.4\n%\xe2\xe3\xcf\xd3\n1 0 obj<<>>endobj\n%%EOF\n")));
    } else if (name == QLatin1String("pipe.jpg")) {
        // Opening a pipe for reading normally blocks until a writer comes, and none does here. The
        // load must therefore turn the file down without waiting on it, or the test hangs.
        QCOMPARE(::mkfifo(QFile::encodeName(file).constData(), 0600), 0);
    } else if (name == QLatin1String("short.jpg")) {
        // The tag survives at the end, the block does not fit.
        const QByteArray bytes = MImgFixtures::cameraBlockPhoto(40.0f, 10.0f, 20.0f, MImgFixtures::kBaseMs);
        QVERIFY(MImgFixtures::writeBytes(file, bytes.right(54000)));
    }
    // Goes through the whole load rather than readOne, so that neither the sorting by type nor the
    // thumbnail step may let such a file through.
    const MImgLoadResult result = MImgImageLoader::loadFilesTask({ file }, {}, QSize(140, 112));
    QVERIFY(result.records.isEmpty());
    QVERIFY(result.thumbnails.isEmpty());
}

void TestMImgImageLoader::typeWithoutSensorSizeHasNoFrame()
{
    // Type 0 is of family B and has no registry row: no sensor size, so no raw frame.
    const QString file = path(QStringLiteral("nosize.jpg"));
    MImgFixtures::PhotoOptions options;
    options.tools = { Tool { ToolPoint, 2 } };
    QVERIFY(MImgFixtures::writeSavedPhoto(file, options));
    const MImgImageRecord record = readOne(0, file);
    // An inverted range, maximum below minimum, is the mark of a record whose statistics saw no
    // pixel.
    QCOMPARE(record.maximum, -1000.0);
    QCOMPARE(record.minimum, 10000.0);
    // NaN equals nothing, not even itself, so it has to be asked for with isnan.
    QVERIFY(std::isnan(record.centre));
    // Tools do not depend on the frame: the point keeps its index 2 although there are no pixel
    // statistics.
    QCOMPARE(record.tools.keys(), QStringList { QStringLiteral("P2") });
}

void TestMImgImageLoader::loadedPathsAndDuplicates()
{
    const QString a = path(QStringLiteral("dupA.jpg"));
    const QString b = path(QStringLiteral("dupB.jpg"));
    QVERIFY(MImgFixtures::writeSavedPhoto(a, {}));
    QVERIFY(MImgFixtures::writeSavedPhoto(b, {}));
    // The second list holds the paths already loaded, so b drops out. The repeated a is not
    // merged: two work items remain, and below they give two records.
    const MImgWorkList work = MImgImageLoader::workList({ a, b, a }, { b });
    QCOMPARE(work.size(), 2);
    QCOMPARE(work.at(0).second, a);
    QCOMPARE(work.at(1).second, a);
    const MImgLoadResult result = MImgImageLoader::loadFilesTask({ a, b, a }, { b }, QSize(140, 112));
    QCOMPARE(result.records.size(), 2);
    // Thumbnails are keyed by path, so both records of a share one entry.
    QCOMPARE(result.thumbnails.keys(), QStringList { a });
    const QSize thumbnail = result.thumbnails.value(a).size();
    QVERIFY(!thumbnail.isEmpty() && thumbnail.width() <= 140 && thumbnail.height() <= 112);
}

void TestMImgImageLoader::shieldsAreClippedToTheFrame_data()
{
    QTest::addColumn<QPoint>("hot");
    QTest::addColumn<QRectF>("shield");
    // True when the shield covers the hot pixel. The hot pixel then drops out of the statistics
    // and only the flat background is left.
    QTest::addColumn<bool>("masked");
    QTest::newRow("past the bottom right") << QPoint(639, 511) << QRectF(630, 500, 50, 50) << true;
    // The shield runs from -20.5 to 4.5 on both axes, so the part left after clipping still holds
    // pixel 0,0.
    QTest::newRow("past the top left") << QPoint(0, 0) << QRectF(-20.5, -20.5, 25, 25) << true;
    // Edges count as covered: 10 + 10 = 20 and 5 + 5 = 10 hit the hot pixel exactly, while one
    // column further, at 21, the next row expects it to be free.
    QTest::newRow("right edge included") << QPoint(20, 10) << QRectF(10, 5, 10, 5) << true;
    QTest::newRow("beside") << QPoint(21, 10) << QRectF(10, 5, 10, 5) << false;
    // The shield ends at -50. Clamping its edges into the frame would squeeze it onto pixel 0,0
    // and wrongly mask it, so a shield with no overlap has to be dropped.
    QTest::newRow("outside entirely") << QPoint(0, 0) << QRectF(-100, -100, 50, 50) << false;
    // These coordinates do not fit an int, so they have to be limited before any conversion to
    // pixel numbers.
    QTest::newRow("far away") << QPoint(0, 0) << QRectF(1e12, -1e12, 1e13, 1e13) << false;
}

void TestMImgImageLoader::shieldsAreClippedToTheFrame()
{
    QFETCH(QPoint, hot);
    QFETCH(QRectF, shield);
    QFETCH(bool, masked);
    const QString file = path(QStringLiteral("shield.jpg"));
    MImgFixtures::PhotoOptions options;
    options.shields = { shield };
    options.tempData = Fixtures::rawFrame(640, 512, 3000, hot.x(), hot.y(), 20000);
    QVERIFY(MImgFixtures::writeSavedPhoto(file, options));
    const MImgImageRecord record = readOne(4, file);
    // Needed before the comparison: a NaN maximum would differ from anything and so pass the rows
    // that expect no masking.
    QVERIFY(std::isfinite(record.maximum));
    QCOMPARE(record.maximum == record.minimum, masked);
}

void TestMImgImageLoader::tempTextDecodesAsBase64_data()
{
    QTest::addColumn<QString>("text");
    const QString clean = QString::fromLatin1(
        (QByteArray(2, '\x7f') + Fixtures::rawFrame(640, 512, 3000, MImgFixtures::kHotX, MImgFixtures::kHotY, 20000))
            .toBase64());
    // Lines of 76 digits ending in CR LF, the way MIME text is wrapped.
    QString wrapped;
    for (int i = 0; i < clean.size(); i += 76)
        wrapped += clean.mid(i, 76) + QStringLiteral("\r\n");
    // Characters outside the standard base64 alphabet, which fromBase64 skips. The insertion near
    // the end comes first, as its place is counted from the length of the clean text; inserting at
    // 7 first would move it by two.
    QString stray = clean;
    stray.insert(clean.size() - 5, QStringLiteral(" =\u00e9\u20ac-_"));
    stray.insert(7, QStringLiteral("=="));
    // The digits behind the gap move up by six bits and the total is no longer a multiple of four,
    // so the last bytes decode differently from the clean text.
    QString dropped = clean;
    dropped.remove(clean.size() - 9, 1);
    QTest::newRow("clean") << clean;
    QTest::newRow("line breaks") << wrapped;
    QTest::newRow("stray characters") << stray;
    QTest::newRow("a digit missing") << dropped;
}

// The tempData text gives the statistics of the bytes QByteArray::fromBase64 makes of it, also
// when a photo of another frame was read before it in the same load.
void TestMImgImageLoader::tempTextDecodesAsBase64()
{
    QFETCH(QString, text);
    MImgFixtures::PhotoOptions other;
    // Read first, with another prefix length, background and hot pixel, so anything left over from
    // it would show in the statistics of the next photo.
    other.tempData = QByteArray(7, '\x10') + Fixtures::rawFrame(640, 512, 100, 0, 0, 60000);
    MImgFixtures::PhotoOptions messy;
    messy.tempText = text;
    MImgFixtures::PhotoOptions decoded;
    // The reference: the same text decoded by Qt and written as bytes, so the two photos must
    // agree even where the text is damaged.
    decoded.tempData = QByteArray::fromBase64(text.toLatin1());
    const QString otherFile = path(QStringLiteral("other.jpg"));
    const QString messyFile = path(QStringLiteral("messy.jpg"));
    const QString decodedFile = path(QStringLiteral("decoded.jpg"));
    QVERIFY(MImgFixtures::writeSavedPhoto(otherFile, other));
    QVERIFY(MImgFixtures::writeSavedPhoto(messyFile, messy));
    QVERIFY(MImgFixtures::writeSavedPhoto(decodedFile, decoded));
    const QVector<MImgImageRecord> records
        = MImgImageLoader::analyseFiles({ { 4, otherFile }, { 4, messyFile }, { 4, decodedFile } });
    QCOMPARE(records.size(), 3);
    // Makes sure the first photo really differs; otherwise a leftover from it could go unnoticed.
    QVERIFY(records.at(0).maximum > records.at(1).maximum);
    QCOMPARE(records.at(1).maximum, records.at(2).maximum);
    QCOMPARE(records.at(1).minimum, records.at(2).minimum);
    QCOMPARE(records.at(1).centre, records.at(2).centre);
}

void TestMImgImageLoader::frameAfterAnyPrefix_data()
{
    QTest::addColumn<int>("prefix");
    // 1, 2 and 3 start the frame at each of the three places within a base64 group of three bytes;
    // 7 puts an odd prefix of more than one group before it.
    for (const int prefix : { 1, 2, 3, 7 })
        QTest::addRow("%d bytes", prefix) << prefix;
}

// The raw frame is the end of the decoded tempData bytes whatever comes before it, an odd count of
// bytes included, also for the photo read after it in the same load.
void TestMImgImageLoader::frameAfterAnyPrefix()
{
    QFETCH(int, prefix);
    const QByteArray frame = Fixtures::rawFrame(640, 512, 3000, MImgFixtures::kHotX, MImgFixtures::kHotY, 20000);
    MImgFixtures::PhotoOptions prefixed;
    prefixed.tempData = QByteArray(prefix, '\x55') + frame;
    MImgFixtures::PhotoOptions bare;
    bare.tempData = frame;
    const QString prefixedFile = path(QStringLiteral("prefixed.jpg"));
    const QString bareFile = path(QStringLiteral("bare.jpg"));
    QVERIFY(MImgFixtures::writeSavedPhoto(prefixedFile, prefixed));
    QVERIFY(MImgFixtures::writeSavedPhoto(bareFile, bare));
    // The prefixed photo is read before and after the bare one, so the frame's start must be found
    // afresh for each photo.
    const QVector<MImgImageRecord> records
        = MImgImageLoader::analyseFiles({ { 4, prefixedFile }, { 4, bareFile }, { 4, prefixedFile } });
    QCOMPARE(records.size(), 3);
    // The baseline comes from a load of its own, which no other photo can have influenced.
    const MImgImageRecord alone = readOne(4, bareFile);
    for (const MImgImageRecord &record : records) {
        QCOMPARE(record.maximum, alone.maximum);
        QCOMPARE(record.minimum, alone.minimum);
        QCOMPARE(record.centre, alone.centre);
    }
    // Without this, three records that all lack a frame would agree with the baseline too; there
    // the maximum lies below the minimum.
    QVERIFY(alone.maximum > alone.minimum);
}

QTEST_MAIN(TestMImgImageLoader)
#include "tst_mimgimageloader.moc"
