// The CSV export of a recording's tool temperatures on recordings written by the system's own writers: family B
// through the recording conversion, family C through the in-band recorder.
#include "../tempcalc/configblockbuilder.h"
#include "analysis/exportktrexcelworker.h"
#include "analysis/measuringtoolchartwidget.h"
#include "base/devicefamily.h"
#include "base/temptooltypes.h"
#include "base/units.h"
#include "filemodel/recordingconversion.h"
#include "filemodel/recordingtrailer.h"
#include "filemodelfixtures.h"
#include "radiometricfixtures.h"
#include "records/imganalysisjson.h"
#include "records/qvokgxsavektrjson.h"
#include "tempcalc/atmosphere.h"
#include "tempcalc/grayframe.h"
#include "tempcalc/qvokeatempcalculautil.h"
#include "tempcalc/toolstats.h"

#include <QDateTime>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

#include <cmath>
#include <memory>
#include <mutex>

namespace {

constexpr int kFamilyB = 5; // 400 x 300
constexpr int kFamilyC = 15; // 384 x 288
constexpr int kFamilyA = 16; // no registry row: the recording carries its size
constexpr int kFamilyAWidth = 64;
constexpr int kFamilyAHeight = 48;
constexpr qint64 kStart = 1714557600000; // 2024/05/01 10:00:00:000 read as universal time
// Milliseconds between the save times of family B records, equal to the 0.04 s frame interval that
// snapshotOf sets.
constexpr qint64 kSavedStep = 40;

QDateTime shotTime()
{
    // Universal time keeps the expected time texts independent of the time zone of the machine
    // running the tests.
    return QDateTime::fromMSecsSinceEpoch(kStart, Qt::UTC);
}

// The area comes first and the point second, while the statistics return points first; readers of
// the results must index them in that other order. Both have index 1, which gives the names R1 and
// P1 in the export.
QVector<SendTempToolInfo> tools()
{
    SendTempToolInfo rect;
    rect.toolType = ToolRect;
    rect.toolIndex = 1;
    rect.polygon = QPolygonF(QRectF(10, 10, 40, 30));
    SendTempToolInfo point;
    point.toolType = ToolPoint;
    point.toolIndex = 1;
    point.polygon = QPolygonF({ QPointF(20, 20) });
    return { rect, point };
}

// Frame d of a family B recording: a uniform background with a hot pixel inside R1.
QByteArray familyBFrame(int d)
{
    const QSize size = irSize(kFamilyB);
    // The hot pixel at (30, 25) lies inside R1, which spans 10 to 50 by 10 to 40, while P1 at (20,
    // 20) sits on the background. Both counts rise with d, for example 5000 and 9000 in frame 0
    // and 5900 and 9300 in frame 3, so a row taken from the wrong frame differs.
    return Fixtures::rawFrame(size.width(), size.height(), quint16(5000 + 300 * d), 30, 25, quint16(9000 + 100 * d));
}

// A cell as the export writes it: one decimal, "--" for no value.
QString csvValue(double value)
{
    return std::isfinite(value) ? QString::number(value, 'f', 1) : QStringLiteral("--");
}

// Celsius statistics of a frame by the conversion and statistics called directly: the whole image's maximum,
// minimum and mean, R1's maximum, minimum and average, P1's value.
QVector<double> directCelsius(const QByteArray &raw, float fpa, bool useFpa, const AnalysisImgInfo &info)
{
    const QSize size = irSize(info.devType());
    const int n = size.width() * size.height();
    std::vector<float> counts(static_cast<size_t>(n));
    std::vector<float> temps(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i)
        counts[size_t(i)] = float(readU16LE(raw.constData() + 2 * i));
    TempCalibParams block;
    // With useFpa the calibration comes straight from the fixture and takes the focal-plane
    // temperature passed in, as for family C. Without it the fpa argument is ignored.
    if (useFpa) {
        block.fillFromAdjustParam(info.devType(), Fixtures::calibrationRecord());
        block.setRealFpaTemp(fpa);
    } else {
        // The calibration as a family B frame record carries it, with the record's focal-plane temperature.
        QvoKgXSaveKtrJson record;
        record.setLensInfo(Fixtures::calibrationRecord());
        QJsonObject object;
        record.writeJson(object);
        QvoKgXSaveKtrJson stored;
        stored.readJson(object, 1.0, false);
        block.fillFromAdjustParam(info.devType(), stored.lensInfo());
    }
    grayFrameToTemps(block, counts.data(), size.width(), size.height(), temps.data(), info.devType(), info.reflexTemp(),
                     info.tempEnv(), info.tempAir(), info.humidity(), info.distance(), info.airTrans());
    TempCorrectionBlock correction;
    correction.devType = info.devType();
    // The transmittance depends on the calibration block, so the block has to be filled completely
    // before this line.
    correction.transmittance = calibTransmittance(block, info.tempEnv(), info.humidity(), info.devType());
    correction.emissivity = info.emissivity();
    correction.reflectedTemp = info.reflexTemp();
    correction.atmosphereTemp = info.tempAir();
    QVector<SendTempToolResult> results;
    const FrameStats stats = computeToolStatsCorrected(temps.data(), nullptr, size.width(), size.height(), tools(),
                                                       correction, centerSpotPixelCount(info.devType()), results);
    // Results come points first: P1, then R1.
    const SendTempToolResult &p1 = results.at(0);
    const SendTempToolResult &r1 = results.at(1);
    // directCells picks these seven values by position: 0 to 2 for the whole image, 3 to 5 for R1
    // and 6 for P1.
    return { stats.max, stats.min, stats.mean, r1.max, r1.min, r1.avg, p1.avg };
}

// Turns the Celsius statistics into the cells of one row after the time, in the order of the names
// G, R1, P1 with all three statistics shown. The unit conversion uses the chart's own functions,
// so exported and plotted values are held to the same rules. A point has a single cell, its
// average.
QStringList directCells(const QByteArray &raw, float fpa, bool useFpa, const AnalysisImgInfo &info, int unit)
{
    const QVector<double> c = directCelsius(raw, fpa, useFpa, info);
    const ChartStatValues global = chartPointValues(c.at(0), c.at(1), c.at(2), unit);
    const ChartStatValues r1 = chartPointValues(c.at(3), c.at(4), c.at(5), unit);
    return { csvValue(global.max),
             csvValue(global.min),
             csvValue(global.avg),
             csvValue(r1.max),
             csvValue(r1.min),
             csvValue(r1.avg),
             csvValue(chartPointValue(ChartStatistic::Average, c.at(6), unit)) };
}

// Saved family A parameters as a frame record carries them.
ImgTempParameterJson familyAParams()
{
    // Six measurement values passed to init are replaced by the snapshot's in familyARecords
    // before the expected temperatures are computed; the calibration fields set below are used as
    // they are.
    ImgTempParameterJson params;
    params.init(0.93f, 55.0f, 1.0f, 25.0f, 25.0f, 25.0f);
    params.setQvoKeAFristCalData(QString::fromLatin1(ConfigBlockBuilder(6).bytes().toBase64()));
    params.setLensGray({ 3500, 4500, 10000, 3500, 4500, 10000 });
    params.setDevType(kFamilyA);
    params.setFCalDistance(1.0);
    params.setFRealFPA(30.0);
    params.setFCalFPA(30.0);
    params.setFBoardTemp(16.0);
    params.setFenvValue({ 1, 2, 3, 4 });
    params.setFEnvCompensations(QVector<float>(20, 0.0f));
    params.setFBlackTemps(QVector<float>(8, 0.0f));
    params.setFDistanceTables(QVector<float>(8, 0.0f));
    return params;
}

// Formats a time as the export's first column has it, for example kStart + 40 gives 2024/05/01
// 10:00:00:040.
QString timeText(qint64 ms)
{
    return QDateTime::fromMSecsSinceEpoch(ms, Qt::UTC).toString(QStringLiteral("yyyy/MM/dd hh:mm:ss:zzz"));
}

// What a test sees of one export: the outcome reported by signal and the file's lines without
// their line ends. No lines are left if the file cannot be opened or is empty.
struct Export {
    bool result = false;
    QList<QByteArray> lines;
};

// Runs one export synchronously on the calling thread, so signal and file are complete on return.
// The optional setup gets the worker after construction and before the export, which is the moment
// to install a line writer.
Export runExport(KtrExportSnapshot snapshot, const QString &path, const QStringList &names,
                 std::function<void(ExportKtrExcelWorker &)> setup = {})
{
    ExportKtrExcelWorker worker(std::move(snapshot));
    if (setup)
        setup(worker);
    QSignalSpy results(&worker, &ExportKtrExcelWorker::exportExcelResult);
    worker.exportExcel(path, names);
    Export out;
    // True requires exactly one result signal carrying true; a missing or repeated signal counts
    // as failure.
    out.result = results.size() == 1 && results.at(0).at(0).toBool();
    QFile file(path);
    if (file.open(QIODevice::ReadOnly)) {
        const QByteArray bytes = file.readAll();
        out.lines = bytes.split('\n');
        // Text that ends with a line break splits into one empty piece too many: "a\nb\n" gives a,
        // b and an empty piece. Dropping it makes the list size equal to the number of lines.
        if (out.lines.last().isEmpty())
            out.lines.removeLast();
    }
    return out;
}

// Every exported line closes with a comma, so "t,1.0,2.0," splits into four pieces, the last one
// empty; the two values remain. The line needs at least two pieces, because both ends are removed
// unconditionally.
QStringList cellsAfterTime(const QByteArray &line)
{
    QStringList cells = QString::fromUtf8(line).split(QLatin1Char(','));
    cells.removeFirst(); // time
    cells.removeLast(); // after the closing comma
    return cells;
}

} // namespace

// Each test takes a snapshot of a recording, lets the worker write a CSV file and compares its
// lines with values computed directly from the same raw frames. The temporary folder and the
// four-frame family B recording are shared; tests read the recording and damage a snapshot or a
// copy instead, so their order does not matter. Output names differ from test to test.
class TestExportKtrExcel final : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void headerLayouts_data();
    void headerLayouts();
    void computedFamilyBRows();
    void chartRowsAgreeWithComputed();
    void frameWithoutSaveTime();
    void cancelKeepsCompleteRows();
    void writeFailureKeepsOldFile();
    void unreadableRecording_data();
    void unreadableRecording();
    void familyCPackets();
    void familyARecords();
    void runsOnItsOwnThread();

private:
    // A converted family B recording of `frames` frames; save times kStart + 40 d unless withoutSaveTime.
    QString familyBRecording(const QString &name, int frames, bool withSaveTime);
    KtrExportSnapshot snapshotOf(const QString &path, int devType, int unit);

    // Removes the folder and everything in it when the test object is destroyed.
    QTemporaryDir dir;
    QString recordingB;
};

void TestExportKtrExcel::initTestCase()
{
    QVERIFY(dir.isValid());
    // Qt Test skips the test functions when initTestCase fails, so none of them has to handle a
    // missing shared recording.
    recordingB = familyBRecording(QStringLiteral("b"), 4, true);
    QVERIFY(!recordingB.isEmpty());
}

// Builds a recording the way the conversion expects its input: a video file, a side file with the
// raw frames one after another and a side file with the JSON records. Returns the path of the
// converted file, or an empty string if the conversion fails, which callers have to check.
QString TestExportKtrExcel::familyBRecording(const QString &name, int frames, bool withSaveTime)
{
    const QString mp4 = dir.filePath(QStringLiteral("VIDEO%1.mp4").arg(name));
    Fixtures::writeFile(mp4, Fixtures::syntheticMp4(1000, 4000) + QByteArray(5000, '\x42'));
    RecordingConversionInput input;
    input.devType = kFamilyB;
    input.mp4Path = mp4;
    input.preview = Fixtures::testPicture(40, 30);
    input.seconds = 4;
    QByteArray temp;
    QByteArray config;
    for (int d = 0; d < frames; ++d) {
        temp += familyBFrame(d);
        QvoKgXSaveKtrJson record;
        record.setLensInfo(Fixtures::calibrationRecord());
        if (withSaveTime)
            record.setSaveTimeStamp(kStart + kSavedStep * d);
        QJsonObject object;
        record.writeJson(object);
        const QByteArray json = Fixtures::compact(object);
        config += json;
        // The records are joined without a separator, so the lengths are what tells where one ends
        // and the next begins. They must be appended in the same order as the bytes.
        input.recordLengths.append(json.size());
    }
    Fixtures::writeFile(recordingSidePath(mp4, QStringLiteral(".temp")), temp);
    Fixtures::writeFile(recordingSidePath(mp4, QStringLiteral(".config")), config);
    if (convertRecording(input) != ConversionResult::Success)
        return {};
    return recordingSidePath(mp4, QStringLiteral(".ktr"));
}

// Collects what the export needs to know about a recording: size, tools, measurement values, and
// for families A and B the open file with the position of each frame record. If the file cannot be
// opened, the snapshot comes back without a recording.
KtrExportSnapshot TestExportKtrExcel::snapshotOf(const QString &path, int devType, int unit)
{
    KtrExportSnapshot snapshot;
    snapshot.chart.tempUnit = unit;
    AnalysisImgInfo &info = snapshot.info;
    info.setDevType(devType);
    info.setFilePath(path);
    info.setShotTime(shotTime());
    info.setFrameInterval(0.04);
    info.setEmissivity(0.9f);
    info.setDistance(2.0f);
    const QSize size = irSize(devType);
    snapshot.width = size.width();
    snapshot.height = size.height();
    snapshot.tools = tools();
    // Family C carries its calibration in the snapshot and is read through the file path, so no
    // open file is handed over here.
    if (isFamilyC(devType)) {
        snapshot.calib.fillFromAdjustParam(devType, Fixtures::calibrationRecord());
        return snapshot;
    }
    auto file = std::make_shared<QFile>(path);
    if (!file->open(QIODevice::ReadOnly))
        return snapshot;
    // Family A has no size in the device registry, so the size from irSize set above is replaced
    // by that of the test frames.
    if (isFamilyA(devType)) {
        snapshot.width = kFamilyAWidth;
        snapshot.height = kFamilyAHeight;
    }
    RecordingTrailer trailer;
    const RecordingKind kind = isFamilyA(devType) ? RecordingKind::FamilyA : RecordingKind::FamilyB;
    // If the trailer cannot be read, the frame count and offsets stay unset though the file is
    // still passed on; familyARecords therefore checks the frame count before exporting.
    if (walkRecordingTrailer(*file, kind, RecordingLayout::RawFirst, trailer)) {
        info.setFrameCount(trailer.recordLengths.size());
        // The record offsets are already positions in the file, so the base added to them is zero.
        info.setFrameJsonBase(0);
        info.setFrameJsonOffsets(trailer.recordOffsets);
        info.setFrameJsonLengths(QVector<int>(trailer.recordLengths.cbegin(), trailer.recordLengths.cend()));
        info.setRawDataOffset(trailer.rawFrames.offset);
        info.setRawDataSize(trailer.rawFrames.length);
    }
    // Shared ownership keeps the file open as long as one copy of the snapshot exists, also after
    // it has been moved into a worker.
    snapshot.recording = file;
    return snapshot;
}

// k is the number of statistics shown. The whole image and each area take k columns, with the name
// in the first and the others empty; a point takes one average column whatever is shown. With k=3
// this gives 1 + 3 + 3 + 1 = 8 cells, each closed by a comma, and the second line starts with an
// empty cell below the time.
void TestExportKtrExcel::headerLayouts_data()
{
    QTest::addColumn<QVector<bool>>("statistics");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QByteArray>("header");
    const QVector<bool> all { true, true, true };
    QTest::newRow("k=3, whole image, area and point")
        << all << QStringList { QStringLiteral("G"), QStringLiteral("R1"), QStringLiteral("P1") }
        << QByteArray("时间,全图,,,R1,,,P1,\n,最大值,最小值,平均值,最大值,最小值,平均值,平均值,\n");
    QTest::newRow("k=2, the documented example")
        << QVector<bool> { true, false, true }
        << QStringList { QStringLiteral("G"), QStringLiteral("R1"), QStringLiteral("P1") }
        << QByteArray("时间,全图,,R1,,P1,\n,最大值,平均值,最大值,平均值,平均值,\n");
    // P1 keeps its average column although only the minimum is switched on.
    QTest::newRow("k=1 without the whole image")
        << QVector<bool> { false, true, false } << QStringList { QStringLiteral("R1"), QStringLiteral("P1") }
        << QByteArray("时间,R1,P1,\n,最小值,平均值,\n");
    QTest::newRow("whole image only") << all << QStringList { QStringLiteral("G") }
                                      << QByteArray("时间,全图,,,\n,最大值,最小值,平均值,\n");
    QTest::newRow("nothing listed") << all << QStringList {} << QByteArray("时间,\n,\n");
}

void TestExportKtrExcel::headerLayouts()
{
    QFETCH(QVector<bool>, statistics);
    QFETCH(QStringList, names);
    QFETCH(QByteArray, header);
    KtrExportSnapshot snapshot = snapshotOf(recordingB, kFamilyB, 0);
    snapshot.chart.maxShown = statistics.at(0);
    snapshot.chart.minShown = statistics.at(1);
    snapshot.chart.avgShown = statistics.at(2);
    // Set after snapshotOf, which needs the real family to open the recording. The export then
    // finds no rows to write and still reports success.
    snapshot.info.setDevType(99); // no recording family: the header alone
    const QString path = dir.filePath(QStringLiteral("header.csv"));
    const Export out = runExport(snapshot, path, names);
    QVERIFY(out.result);
    QCOMPARE(Fixtures::readFile(path), header);
}

void TestExportKtrExcel::computedFamilyBRows()
{
    const QString path = dir.filePath(QStringLiteral("computed.csv"));
    const KtrExportSnapshot snapshot = snapshotOf(recordingB, kFamilyB, TempUnitFahrenheit);
    // R9 is listed but is not among the snapshot's tools. It still occupies its three area
    // columns, so a row has 7 + 3 = 10 cells.
    const Export out = runExport(
        snapshot, path, { QStringLiteral("G"), QStringLiteral("R1"), QStringLiteral("P1"), QStringLiteral("R9") });
    QVERIFY(out.result);
    // Two header lines and one row per frame.
    QCOMPARE(out.lines.size(), 2 + 4);
    for (int d = 0; d < 4; ++d) {
        const QByteArray &line = out.lines.at(2 + d);
        QVERIFY(line.startsWith(timeText(kStart + kSavedStep * d).toUtf8() + ','));
        QStringList expected = directCells(familyBFrame(d), 0.0f, false, snapshot.info, TempUnitFahrenheit);
        // A listed tool that is not on the image any more has no values.
        expected << QStringLiteral("--") << QStringLiteral("--") << QStringLiteral("--");
        QCOMPARE(cellsAfterTime(line), expected);
    }
    // Lines end with a bare line feed on all platforms.
    QVERIFY(!Fixtures::readFile(path).contains('\r'));
}

void TestExportKtrExcel::chartRowsAgreeWithComputed()
{
    // The chart plotted frame 1 in Fahrenheit from the statistics the export would compute.
    MeasuringToolChartWidget chart;
    chart.setTempUnit(TempUnitFahrenheit);
    chart.updateGraph(
        { { QStringLiteral("G"), Qt::white }, { QStringLiteral("R1"), Qt::red }, { QStringLiteral("P1"), Qt::green } },
        { QStringLiteral("R1"), QStringLiteral("P1") }, false);
    KtrExportSnapshot snapshot = snapshotOf(recordingB, kFamilyB, TempUnitFahrenheit);
    // Frame 1 is the plotted one; its values go into the chart below under kStart + 40, the save
    // time of that frame's record, which is how point and row belong together.
    const QVector<double> c = directCelsius(familyBFrame(1), 0.0f, false, snapshot.info);
    TempToolInfo r1;
    r1.maxTemp = float(c.at(3));
    r1.minTemp = float(c.at(4));
    r1.avgTemp = float(c.at(5));
    TempToolInfo p1;
    p1.avgTemp = float(c.at(6));
    // The map holds pointers to the two locals above, so they have to outlive the updateTemp call.
    QMap<QString, TempToolInfo *> infos { { QStringLiteral("R1"), &r1 }, { QStringLiteral("P1"), &p1 } };
    chart.updateTemp(&infos, float(c.at(0)), float(c.at(1)), float(c.at(2)), kStart + kSavedStep);
    // A tool chosen after that frame was plotted has no point there.
    chart.addGraphToChart(QStringLiteral("R5"), Qt::blue);
    snapshot.chart = chart.exportPoints({ QStringLiteral("R1"), QStringLiteral("P1"), QStringLiteral("R5") });

    const QStringList names { QStringLiteral("G"), QStringLiteral("R1"), QStringLiteral("P1"), QStringLiteral("R5") };
    const Export copied = runExport(snapshot, dir.filePath(QStringLiteral("copied.csv")), names);
    // Without plotted frames the second run has to compute each row from the recording.
    snapshot.chart.frames.clear();
    const Export computed = runExport(snapshot, dir.filePath(QStringLiteral("computed_f.csv")), names);
    QVERIFY(copied.result && computed.result);
    QCOMPARE(copied.lines.size(), computed.lines.size());
    QStringList row = cellsAfterTime(copied.lines.at(3));
    QCOMPARE(row.mid(7), (QStringList { QStringLiteral("--"), QStringLiteral("--"), QStringLiteral("--") }));
    QCOMPARE(row.mid(0, 7), cellsAfterTime(computed.lines.at(3)).mid(0, 7));
    // Frame 0 was not plotted, so both runs compute it and the lines must be identical.
    QCOMPARE(copied.lines.at(2), computed.lines.at(2));
}

void TestExportKtrExcel::frameWithoutSaveTime()
{
    const QString recording = familyBRecording(QStringLiteral("nosave"), 3, false);
    QVERIFY(!recording.isEmpty());
    const Export out = runExport(snapshotOf(recording, kFamilyB, 0), dir.filePath(QStringLiteral("nosave.csv")),
                                 { QStringLiteral("G") });
    QVERIFY(out.result);
    QCOMPARE(out.lines.size(), 5);
    // Without a save time in the record, the row's time is the shot time plus the frame number
    // times the 0.04 s interval: frame 2 gets kStart + 80.
    for (int d = 0; d < 3; ++d)
        QVERIFY(out.lines.at(2 + d).startsWith(timeText(kStart + 40 * d).toUtf8() + ','));
}

void TestExportKtrExcel::cancelKeepsCompleteRows()
{
    const QString path = dir.filePath(QStringLiteral("cancel.csv"));
    const Export out = runExport(snapshotOf(recordingB, kFamilyB, 0), path,
                                 { QStringLiteral("G"), QStringLiteral("R1") }, [](ExportKtrExcelWorker &w) {
                                     // The counter is shared because the line writer outlives this
                                     // setup function and is called throughout the export.
                                     auto lines = std::make_shared<int>(0);
                                     w.setLineWriter([&w, lines](QIODevice &device, const QByteArray &line) {
                                         if (++*lines == 4) // the second data row
                                             w.cancelExport();
                                         return device.write(line);
                                     });
                                 });
    QVERIFY(out.result);
    QCOMPARE(out.lines.size(), 4);
    QVERIFY(out.lines.last().endsWith(','));
}

void TestExportKtrExcel::writeFailureKeepsOldFile()
{
    const QString path = dir.filePath(QStringLiteral("old.csv"));
    QVERIFY(Fixtures::writeFile(path, "old contents\n"));
    const Export out
        = runExport(snapshotOf(recordingB, kFamilyB, 0), path, { QStringLiteral("G") }, [](ExportKtrExcelWorker &w) {
              auto lines = std::make_shared<int>(0);
              w.setLineWriter([lines](QIODevice &device, const QByteArray &line) -> qint64 {
                  // The third write, the first data row, reports an error. By then two header
                  // lines have been accepted, yet the old file must still hold its former
                  // contents.
                  return ++*lines == 3 ? -1 : device.write(line);
              });
          });
    QVERIFY(!out.result);
    QCOMPARE(Fixtures::readFile(path), QByteArray("old contents\n"));
    // A folder in place of the file: it cannot be opened.
    QVERIFY(!runExport(snapshotOf(recordingB, kFamilyB, 0), dir.path(), { QStringLiteral("G") }).result);
}

// The rows column is the number of complete rows expected before the damage is reached, out of
// four frames in the recording.
void TestExportKtrExcel::unreadableRecording_data()
{
    QTest::addColumn<QString>("damage");
    QTest::addColumn<int>("rows");
    QTest::newRow("no open file") << "nofile" << 0;
    QTest::newRow("raw region too short") << "raw" << 2;
    QTest::newRow("offsets end before the count") << "offsets" << 3;
    QTest::newRow("record beyond the file's end") << "truncated" << 1;
}

void TestExportKtrExcel::unreadableRecording()
{
    QFETCH(QString, damage);
    QFETCH(int, rows);
    KtrExportSnapshot snapshot = snapshotOf(recordingB, kFamilyB, 0);
    AnalysisImgInfo &info = snapshot.info;
    if (damage == QLatin1String("nofile")) {
        snapshot.recording.reset();
    } else if (damage == QLatin1String("raw")) {
        // Room for two whole frames and ten bytes of the third, so two rows can be written.
        info.setRawDataSize(2 * qint64(familyBFrame(0).size()) + 10);
    } else if (damage == QLatin1String("offsets")) {
        QVector<qint64> offsets = info.frameJsonOffsets();
        // Three offsets remain while the frame count stays at four, so the fourth frame has no
        // record position.
        offsets.removeLast();
        info.setFrameJsonOffsets(offsets);
    } else {
        // A copy cut right after the second record: the records lie behind the raw frames.
        const QString cut = dir.filePath(QStringLiteral("cut.ktr"));
        const QVector<qint64> offsets = info.frameJsonOffsets();
        // The copy keeps the first record whole and ten bytes from the start of the second, so one
        // row is possible.
        QVERIFY(Fixtures::writeFile(cut, Fixtures::readFile(recordingB).left(int(offsets.at(1)) + 10)));
        auto file = std::make_shared<QFile>(cut);
        QVERIFY(file->open(QIODevice::ReadOnly));
        snapshot.recording = file;
        // A raw region size far beyond the real one keeps the length check on raw data from ending
        // the export first; the cut record is then what stops it.
        info.setRawDataSize(1LL << 40);
    }
    const QString path = dir.filePath(QStringLiteral("damaged.csv"));
    const Export out = runExport(snapshot, path, { QStringLiteral("G") });
    QVERIFY(!out.result);
    // A recording that becomes unreadable reports failure but leaves the rows finished so far in
    // the file, unlike a failed write, which keeps the old file.
    QCOMPARE(out.lines.size(), 2 + rows);
    // The closing comma shows that no line was broken off in the middle.
    for (const QByteArray &line : out.lines)
        QVERIFY(line.endsWith(','));
}

void TestExportKtrExcel::familyCPackets()
{
    RadiometricFixtures::Recording recording;
    recording.path = dir.filePath(QStringLiteral("c.mp4"));
    recording.infrared = irSize(kFamilyC);
    recording.frames = 6;
    QVERIFY(RadiometricFixtures::writeSeiRecording(recording));
    KtrExportSnapshot snapshot = snapshotOf(recording.path, kFamilyC, TempUnitKelvin);
    const Export out = runExport(snapshot, dir.filePath(QStringLiteral("c.csv")),
                                 { QStringLiteral("G"), QStringLiteral("R1"), QStringLiteral("P1") });
    QVERIFY(out.result);
    QCOMPARE(out.lines.size(), 2 + 5);
    const int w = recording.infrared.width();
    const int h = recording.infrared.height();
    for (int k = 1; k <= 5; ++k) {
        const QByteArray &line = out.lines.at(1 + k);
        QVERIFY2(line.startsWith(timeText(kStart + 40 * k).toUtf8() + ','), line.constData());
        // The focal-plane temperature is cut, not rounded, to two decimals before it is used:
        // 30.127 becomes 30.12. With the untruncated value the expected temperatures could differ
        // in the last digit shown.
        const QStringList expected = directCells(RadiometricFixtures::pixels(k, w, h),
                                                 std::trunc(RadiometricFixtures::fpaOf(k) * 100.0f) / 100.0f, true,
                                                 snapshot.info, TempUnitKelvin);
        QCOMPARE(cellsAfterTime(line), expected);
    }
    // No such file.
    snapshot.info.setFilePath(dir.filePath(QStringLiteral("missing.mp4")));
    QVERIFY(!runExport(snapshot, dir.filePath(QStringLiteral("c2.csv")), { QStringLiteral("G") }).result);
}

void TestExportKtrExcel::familyARecords()
{
    const QString mp4 = dir.filePath(QStringLiteral("VIDEOa.mp4"));
    Fixtures::writeFile(mp4, Fixtures::syntheticMp4(1000, 4000) + QByteArray(5000, '\x42'));
    RecordingConversionInput input;
    input.devType = kFamilyA;
    input.mp4Path = mp4;
    input.preview = Fixtures::testPicture(40, 30);
    input.seconds = 4;
    QByteArray temp;
    QByteArray config;
    QVector<QByteArray> frames;
    for (int d = 0; d < 3; ++d) {
        // The raw frames are also kept in a list, because the expected values below are computed
        // from the same bytes.
        frames.append(Fixtures::rawFrame(kFamilyAWidth, kFamilyAHeight, quint16(3500 + 100 * d), 30, 25, 9000));
        temp += frames.last();
        ImgAnalysisJson record;
        // Records are 100 ms apart while the snapshot's frame interval is 40 ms, so a time derived
        // from the interval instead of the record would be noticed from frame 1 on.
        record.setTimeStamp(kStart + 100 * d);
        record.setTempParam(familyAParams());
        QJsonObject object;
        record.writeJson(object);
        const QByteArray json = Fixtures::compact(object);
        config += json;
        input.recordLengths.append(json.size());
    }
    Fixtures::writeFile(recordingSidePath(mp4, QStringLiteral(".temp")), temp);
    Fixtures::writeFile(recordingSidePath(mp4, QStringLiteral(".config")), config);
    QCOMPARE(convertRecording(input), ConversionResult::Success);
    const KtrExportSnapshot snapshot
        = snapshotOf(recordingSidePath(mp4, QStringLiteral(".ktr")), kFamilyA, TempUnitCelsius);
    QCOMPARE(snapshot.info.frameCount(), 3);
    const Export out = runExport(snapshot, dir.filePath(QStringLiteral("a.csv")),
                                 { QStringLiteral("G"), QStringLiteral("R1"), QStringLiteral("P1") });
    QVERIFY(out.result);
    QCOMPARE(out.lines.size(), 2 + 3);
    const int n = kFamilyAWidth * kFamilyAHeight;
    for (int d = 0; d < 3; ++d) {
        const QByteArray &line = out.lines.at(2 + d);
        QVERIFY(line.startsWith(timeText(kStart + 100 * d).toUtf8() + ','));
        // The frame record's parameters with the snapshot's measurement values, then the plain statistics.
        ImgTempParameterJson params = familyAParams();
        params.setEms(snapshot.info.emissivity());
        params.setReflexTemp(snapshot.info.reflexTemp());
        params.setAmbientTemp(snapshot.info.tempEnv());
        params.setAirTemp(snapshot.info.tempAir());
        params.setHumidity(snapshot.info.humidity());
        params.setTargetDistance(snapshot.info.distance());
        QvoKeATempCalculaUtil calculator;
        // The calculator takes over the parameters here, so the six measurement values have to be
        // set before this call.
        calculator.initFromPhotoParameters(params);
        std::vector<uint16_t> counts(static_cast<size_t>(n));
        std::vector<float> temps(static_cast<size_t>(n));
        for (int i = 0; i < n; ++i)
            counts[size_t(i)] = readU16LE(frames.at(d).constData() + 2 * i);
        calculator.calculate(counts.data(), kFamilyAWidth, kFamilyAHeight, temps.data());
        QVector<SendTempToolResult> results;
        // The plain variant takes no correction block: emissivity, distance and the other
        // measurement values already went into the calculator.
        const FrameStats stats = computeToolStats(temps.data(), nullptr, kFamilyAWidth, kFamilyAHeight, tools(),
                                                  centerSpotPixelCount(kFamilyA), results);
        const ChartStatValues global = chartPointValues(stats.max, stats.min, stats.mean, TempUnitCelsius);
        const ChartStatValues r1 = chartPointValues(results.at(1).max, results.at(1).min, results.at(1).avg, 0);
        // Points come first in the results, so index 0 is P1 and index 1 is R1. The point's
        // Celsius average is written without conversion.
        const QStringList expected { csvValue(global.max),       csvValue(global.min), csvValue(global.avg),
                                     csvValue(r1.max),           csvValue(r1.min),     csvValue(r1.avg),
                                     csvValue(results.at(0).avg) };
        QCOMPARE(cellsAfterTime(line), expected);
    }
}

void TestExportKtrExcel::runsOnItsOwnThread()
{
    // As the page runs it: moved to a thread made for the export, invoked there, cancelled from this thread.
    // The arguments are made before the thread starts and the results are handed back under a standard mutex,
    // so that ThreadSanitizer sees the order it cannot see through Qt's event queue.
    const QString path = dir.filePath(QStringLiteral("threaded.csv"));
    const QStringList withTool { QStringLiteral("G"), QStringLiteral("R1") };
    const QStringList wholeImage { QStringLiteral("G") };
    QThread thread;
    // Created without a parent, because QObject refuses to move an object that has one to another
    // thread.
    auto *worker = new ExportKtrExcelWorker(snapshotOf(recordingB, kFamilyB, 0));
    worker->moveToThread(&thread);
    // The worker belongs to the other thread, so its deletion is left to that thread when it
    // finishes.
    connect(&thread, &QThread::finished, worker, &QObject::deleteLater);
    std::mutex resultsMutex;
    QList<bool> results;
    // The direct connection runs the lambda on the worker's thread at the moment of the signal, so
    // the results list is touched from two threads and needs the lock.
    connect(
        worker, &ExportKtrExcelWorker::exportExcelResult, worker,
        [&](bool ok) {
            std::lock_guard<std::mutex> lock(resultsMutex);
            results.append(ok);
        },
        Qt::DirectConnection);
    const auto resultAt = [&](int index) {
        std::lock_guard<std::mutex> lock(resultsMutex);
        // An index that has no result yet reads as false instead of reaching past the end of the
        // list.
        return results.size() > index && results.at(index);
    };
    const auto resultCount = [&] {
        std::lock_guard<std::mutex> lock(resultsMutex);
        return results.size();
    };
    thread.start();
    // A queued call copies its arguments and runs when the worker's event loop gets to it, so this
    // thread continues at once and has to poll for the result.
    QMetaObject::invokeMethod(worker, "exportExcel", Qt::QueuedConnection, Q_ARG(QString, path),
                              Q_ARG(QStringList, withTool));
    QTRY_COMPARE_WITH_TIMEOUT(resultCount(), 1, 60000);
    QVERIFY(resultAt(0));
    QCOMPARE(Fixtures::readFile(path).count('\n'), 2 + 4);
    QMetaObject::invokeMethod(worker, "exportExcel", Qt::QueuedConnection, Q_ARG(QString, path),
                              Q_ARG(QStringList, wholeImage));
    // Called directly rather than queued: a queued cancel would wait behind the export that
    // occupies the worker's thread.
    worker->cancelExport();
    QTRY_COMPARE_WITH_TIMEOUT(resultCount(), 2, 60000);
    QVERIFY(resultAt(1));
    // The cancel may arrive before, during or after the rows are written, so the number of rows is
    // open; the two header lines are the least that must be there.
    QVERIFY(Fixtures::readFile(path).count('\n') >= 2);
    thread.quit();
    // The thread must have ended before the locals that the lambda refers to, and the QThread
    // object itself, go out of scope.
    QVERIFY(thread.wait(10000));
}

QTEST_MAIN(TestExportKtrExcel)
#include "tst_exportktrexcel.moc"
