// Texts, tables, chart records and pictures of the report data source.

#include "reportfixtures.h"

#include "base/units.h"
#include "colorpalette/colorbaroverlay.h"
#include "colorpalette/orientationcode.h"
#include "pdf/data/pdfdatasource.h"

#include <QPainter>
#include <QTest>

#include <cmath>
#include <limits>

namespace {

// Name cell expected for the tool "G": a request for "G" gives a row carrying this text instead of
// the letter.
const QString kWhole = QStringLiteral("全图");

// The table methods take sets, so the order of the list and any repeated name are lost here. The
// row order that the tests compare therefore comes from the data source, not from the arguments.
QSet<QString> names(const QStringList &list)
{
    return QSet<QString>(list.begin(), list.end());
}

// Flattens a row to "name|max|min|avg", so that one list comparison covers the row count, the
// order and all four cells. A new cell in PdfStatRow stays untested until it is joined here too.
QStringList rowTexts(const QList<PdfStatRow> &rows)
{
    QStringList texts;
    for (const PdfStatRow &row : rows)
        texts << QStringList { row.name, row.maxText, row.minText, row.avgText }.join(QLatin1Char('|'));
    return texts;
}

// Builds a tool result by hand. The extremes are taken as given and not derived from the samples,
// so a test can pass a sample above the maximum, such as 20.041 with a maximum of 20.04, or
// extremes with no samples at all.
SendTempToolResult samples(float min, float max, const QVector<float> &temps)
{
    SendTempToolResult result;
    result.min = min;
    result.max = max;
    // Midpoint of the extremes, not the mean of the samples; the histogram tests do not compare
    // it.
    result.avg = (min + max) / 2;
    for (int i = 0; i < temps.size(); ++i)
        result.tempDatas.append({ i, 0, temps.at(i) });
    return result;
}

// A solid picture source with display and sensor size equal, for the mode and overlay tests.
PdfDataSource pictureSource(const QSize &size, const QColor &infrared)
{
    PdfDataSource source;
    source.setDisplaySize(size);
    source.setIrSize(size);
    QImage ir(size, QImage::Format_RGB888);
    ir.fill(infrared);
    source.setIrImage(ir);
    return source;
}

// Uses the same RGB888 format as the infrared picture of pictureSource.
QImage solid(const QSize &size, const QColor &colour)
{
    QImage image(size, QImage::Format_RGB888);
    image.fill(colour);
    return image;
}

// Looks for pure red in the 3x3 block around the point, which leaves one pixel of tolerance for
// how a marker's lines are rounded. A blended, half-red pixel does not count, and positions
// outside the picture are skipped.
bool redNear(const QImage &image, int x, int y)
{
    for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
            const QPoint p(x + dx, y + dy);
            // The bounds check has to come first, because pixelColor() on a point outside the
            // image gives only an invalid colour and a warning.
            if (image.rect().contains(p) && image.pixelColor(p) == QColor(255, 0, 0))
                return true;
        }
    }
    return false;
}

// Leaves maxMark at its default, which the marker tests need to be on. With the other overlays
// off, a red pixel can be put down to the maximum mark.
PdfOverlayFlags onlyMaxMark()
{
    PdfOverlayFlags flags;
    flags.tools = false;
    flags.colorBar = false;
    flags.minMark = false;
    flags.centerMark = false;
    return flags;
}

} // namespace

// Qt Test runs the private slots one by one and feeds a test from the slot of the same name ending
// in _data, once per row. The class has no members: each test builds its own source, so the tests
// do not depend on their order.
class TstPdfDataSource final : public QObject {
    Q_OBJECT

private slots:
    void infoAndParameterRows_data();
    void infoAndParameterRows();
    void toolRows_data();
    void toolRows();
    void diffRows_data();
    void diffRows();
    void histogram_data();
    void histogram();
    void histogramLabelsInFahrenheit();
    void lineChart();
    void deviceTypeAndNames();
    void orientationCodes_data();
    void orientationCodes();
    void modeImageBlends();
    void modeImageMismatchedSizes();
    void modeImageWithoutLibraryResult();
    void colorBarWidensPicture();
    void markersDoubledOnlyInThermalMode();
    void shieldDrawnAtSensorScale();
    void markMirroredByTransform();
};

// The same hand-filled source is read under three unit pairs. Conversion has to start from the
// stored value and not from the rounded text: 36.8 x 1.8 + 32 would show as 98.2, while 98.3 is
// expected because the stored average has more digits.
void TstPdfDataSource::infoAndParameterRows_data()
{
    QTest::addColumn<int>("unit");
    QTest::addColumn<int>("distanceUnit");
    QTest::addColumn<QStringList>("info");
    QTest::addColumn<QStringList>("params");
    // "info" holds info rows 6 to 9 and "params" holds parameter rows 0 to 6. The signs > and <
    // mark readings beyond the measuring range, which show the range limit in place of the
    // reading.
    QTest::newRow("celsius, metres") << int(TempUnitCelsius) << int(DistanceMeter)
                                     << QStringList { QStringLiteral(">125.0℃"), QStringLiteral("<-20.0℃"),
                                                      QStringLiteral("36.8℃"), QStringLiteral("0.96") }
                                     << QStringList { QStringLiteral("0.96"), QStringLiteral("26.9℃"),
                                                      QStringLiteral("--"),   QStringLiteral("55.0%RH"),
                                                      QStringLiteral("2.0m"), QStringLiteral("16.9℃"),
                                                      QStringLiteral("0.98") };
    // The range limits are converted along with the readings: 125 x 1.8 + 32 = 257 and -20 x 1.8 +
    // 32 = -4. The distance of 2.0 m is 6.56 ft, shown as 6.6.
    QTest::newRow("fahrenheit, feet") << int(TempUnitFahrenheit) << int(DistanceFoot)
                                      << QStringList { QStringLiteral(">257.0℉"), QStringLiteral("<-4.0℉"),
                                                       QStringLiteral("98.3℉"), QStringLiteral("0.96") }
                                      << QStringList { QStringLiteral("0.96"),  QStringLiteral("80.3℉"),
                                                       QStringLiteral("--"),    QStringLiteral("55.0%RH"),
                                                       QStringLiteral("6.6ft"), QStringLiteral("62.3℉"),
                                                       QStringLiteral("0.98") };
    // Distance and temperature units are independent arguments; 2.0 m / 0.9144 = 2.187 yd, shown
    // as 2.2.
    QTest::newRow("kelvin, yards") << int(TempUnitKelvin) << int(DistanceYard)
                                   << QStringList { QStringLiteral(">398.1K"), QStringLiteral("<253.1K"),
                                                    QStringLiteral("310.0K"), QStringLiteral("0.96") }
                                   << QStringList { QStringLiteral("0.96"),  QStringLiteral("300.0K"),
                                                    QStringLiteral("--"),    QStringLiteral("55.0%RH"),
                                                    QStringLiteral("2.2yd"), QStringLiteral("290.0K"),
                                                    QStringLiteral("0.98") };
}

void TstPdfDataSource::infoAndParameterRows()
{
    QFETCH(int, unit);
    QFETCH(int, distanceUnit);
    QFETCH(QStringList, info);
    QFETCH(QStringList, params);
    const PdfDataSource source = ReportFixtures::handFilledSource(unit, distanceUnit);
    // Rows 0 to 5 do not depend on the units, so their expected texts are written out below once
    // for the three data rows.
    const QStringList texts { source.infoFieldValue(0), source.infoFieldValue(1), source.infoFieldValue(2),
                              source.infoFieldValue(3), source.infoFieldValue(4), source.infoFieldValue(5) };
    QCOMPARE(texts,
             QStringList({ QStringLiteral("QvoKkX"), QStringLiteral("SN-4"), QStringLiteral("640x512"),
                           QStringLiteral("812kb"), QStringLiteral("2024/03/05 10:11:12"),
                           QStringLiteral("2024/03/06 08:00:00") }));
    QStringList values;
    // Collects the rows that follow the temperature unit, together with the emissivity in row 9,
    // which must read 0.96 under all of them.
    for (int row = 6; row <= 9; ++row)
        values << source.infoFieldValue(row);
    QCOMPARE(values, info);
    values.clear();
    for (int row = 0; row <= 6; ++row)
        values << source.paramFieldValue(row);
    QCOMPARE(values, params);

    // Checks names at both ends of the two tables; a row inserted in the middle would shift the
    // last ones.
    QCOMPARE(source.infoFieldName(0), QStringLiteral("设备型号"));
    QCOMPARE(source.infoFieldName(9), QStringLiteral("发射率"));
    QCOMPARE(source.paramFieldName(3), QStringLiteral("相对湿度"));
    QCOMPARE(source.paramFieldName(6), QStringLiteral("大气透过率"));
    // The first indexes outside 0 to 9 on either side. Name and value must come back empty, with
    // no read beyond the table.
    for (int row : { -1, 10 }) {
        QVERIFY(source.infoFieldName(row).isEmpty());
        QVERIFY(source.infoFieldValue(row).isEmpty());
    }
    // The parameter table is shorter: its valid rows are 0 to 6, so 7 is already outside.
    for (int row : { -1, 7 }) {
        QVERIFY(source.paramFieldName(row).isEmpty());
        QVERIFY(source.paramFieldValue(row).isEmpty());
    }
}

// The expected rows depend on two sets: a name must be in "include" and must not be in "exclude"
// to give a row.
void TstPdfDataSource::toolRows_data()
{
    QTest::addColumn<int>("unit");
    QTest::addColumn<QStringList>("include");
    QTest::addColumn<QStringList>("exclude");
    QTest::addColumn<QStringList>("rows");
    const QStringList all { QStringLiteral("G"), QStringLiteral("L1"), QStringLiteral("R1"), QStringLiteral("P3") };
    // P3 has no result in the source. Asking for it still gives a row with dashes, so the table
    // shows that the tool exists but has no reading.
    QTest::newRow("whole image first, missing tool dashed")
        << int(TempUnitCelsius) << all << QStringList()
        << QStringList { kWhole + QStringLiteral("|>125.0℃|<-20.0℃|36.8℃"), QStringLiteral("L1|35.5℃|21.2℃|25.0℃"),
                         QStringLiteral("R1|40.0℃|20.0℃|30.0℃"), QStringLiteral("P3|--|--|--") };
    // The whole-image row is not added on its own: without "G" in the set the table starts with
    // R1. L2 has no result and is dashed.
    QTest::newRow("include without G") << int(TempUnitFahrenheit)
                                       << QStringList { QStringLiteral("R1"), QStringLiteral("L2") } << QStringList()
                                       << QStringList { QStringLiteral("R1|104.0℉|68.0℉|86.1℉"),
                                                        QStringLiteral("L2|--|--|--") };
    // Exclusion wins over inclusion. Of the four names asked for only L1 is left, and the excluded
    // P3 does not leave a dashed row behind.
    QTest::newRow("excluded names") << int(TempUnitKelvin) << all
                                    << QStringList { QStringLiteral("G"), QStringLiteral("R1"), QStringLiteral("P3") }
                                    << QStringList { QStringLiteral("L1|308.6K|294.4K|298.1K") };
}

void TstPdfDataSource::toolRows()
{
    QFETCH(int, unit);
    QFETCH(QStringList, include);
    QFETCH(QStringList, exclude);
    QFETCH(QStringList, rows);
    const PdfDataSource source = ReportFixtures::handFilledSource(unit, DistanceMeter);
    // The include set goes first and the exclude set second. Both have the same type, so swapping
    // them would still compile.
    QCOMPARE(rowTexts(source.toolTableRows(names(include), names(exclude))), rows);
}

// A difference is named by two tools with U+25B3 between them, and its cells are the first tool's
// values minus the second's.
void TstPdfDataSource::diffRows_data()
{
    QTest::addColumn<int>("unit");
    QTest::addColumn<QStringList>("exclude");
    QTest::addColumn<QStringList>("rows");
    const QString pair = QStringLiteral("R1\u25b3L1");
    // Has exactly one separator but nothing before it. It still counts as a pair and gives a
    // dashed row, since no tool has the empty name.
    const QString leading = QStringLiteral("\u25b3L1");
    const QString missing = QStringLiteral("R1\u25b3P3");
    // From the rows of toolRows_data: 40.0 - 35.5 = 4.5, 20.0 - 21.2 = -1.2 and 30.0 - 25.0 = 5.0.
    // Maximum is taken from maximum and minimum from minimum, so the "minimum" cell may be
    // negative.
    QTest::newRow("celsius") << int(TempUnitCelsius) << QStringList()
                             << QStringList { pair + QStringLiteral("|4.5℃|-1.2℃|5.0℃"),
                                              leading + QStringLiteral("|--|--|--"),
                                              missing + QStringLiteral("|--|--|--") };
    // A difference is only scaled, without the offset of 32: 4.5 x 1.8 = 8.1 and -1.2 x 1.8 =
    // -2.16, shown as -2.2. Using the ordinary temperature conversion here would give 40.1.
    // Exclusion goes by the full pair name.
    QTest::newRow("fahrenheit, one excluded") << int(TempUnitFahrenheit) << QStringList { leading, missing }
                                              << QStringList { pair + QStringLiteral("|8.1℉|-2.2℉|9.1℉") };
}

void TstPdfDataSource::diffRows()
{
    QFETCH(int, unit);
    QFETCH(QStringList, exclude);
    QFETCH(QStringList, rows);
    const PdfDataSource source = ReportFixtures::handFilledSource(unit, DistanceMeter);
    // Every entry is included; the ones without exactly one "△" give no row.
    QCOMPARE(rowTexts(source.diffTableRows(names(source.diffNames()), names(exclude))), rows);
}

// The expected layout has nine bins, with a label on every second one. The width is an eighth of
// the span, taken up to a whole hundredth. A bin is centred on its tick, and its value is the
// percentage of samples nearest to it.
void TstPdfDataSource::histogram_data()
{
    QTest::addColumn<float>("min");
    QTest::addColumn<float>("max");
    QTest::addColumn<QVector<float>>("temps");
    QTest::addColumn<QStringList>("labels");
    QTest::addColumn<QVector<double>>("values");
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // 0.04 / 8 = 0.005 becomes 0.01. The middle, 20.02, sits on the fifth bin, so the first is at
    // 20.02 - 4 x 0.01 = 19.98. Both 20.04 and 20.041 are nearest to the seventh bin, hence 50
    // percent there.
    QTest::newRow("span 0.04: width 0.01 around the middle")
        << 20.0f << 20.04f << QVector<float> { 20.0f, 20.02f, 20.04f, 20.041f }
        << QStringList { QStringLiteral("19.98"), QStringLiteral("20.00"), QStringLiteral("20.02"),
                         QStringLiteral("20.04"), QStringLiteral("20.06") }
        << QVector<double> { 0, 0, 25, 0, 25, 0, 50, 0, 0 };
    // 1.0 / 8 = 0.125 becomes 0.13. The sample 20.1 lies 0.77 widths above the minimum and goes to
    // the second bin; 20.5 lies 3.85 widths above it and goes to the fifth; 21.0 lies 7.69 widths
    // above it and goes to the ninth.
    QTest::newRow("span 1.0: width 0.13 from the minimum")
        << 20.0f << 21.0f << QVector<float> { 20.0f, 20.1f, 21.0f, 20.5f }
        << QStringList { QStringLiteral("20.00"), QStringLiteral("20.26"), QStringLiteral("20.52"),
                         QStringLiteral("20.78"), QStringLiteral("21.04") }
        << QVector<double> { 25, 25, 0, 0, 25, 0, 0, 0, 25 };
    // 20.01 is only 0.08 widths above the first tick, so all three samples share that bin.
    QTest::newRow("one bin holds all") << 20.0f << 21.0f << QVector<float> { 20.0f, 20.0f, 20.01f }
                                       << QStringList { QStringLiteral("20.00"), QStringLiteral("20.26"),
                                                        QStringLiteral("20.52"), QStringLiteral("20.78"),
                                                        QStringLiteral("21.04") }
                                       << QVector<double> { 100, 0, 0, 0, 0, 0, 0, 0, 0 };
    // 1e9 is 1e11 hundredths, far more than a 32-bit integer holds. The width is 125000000, and
    // the two samples fall exactly on the first and last bins.
    QTest::newRow("span 1e9: whole hundredths without an integer overflow")
        << 0.0f << 1e9f << QVector<float> { 0.0f, 1e9f }
        << QStringList { QStringLiteral("0.00"), QStringLiteral("250000000.00"), QStringLiteral("500000000.00"),
                         QStringLiteral("750000000.00"), QStringLiteral("1000000000.00") }
        << QVector<double> { 50, 0, 0, 0, 0, 0, 0, 0, 50 };
    // The bins are laid out from the extremes alone, so the labels stay. The percentages must be
    // zero and not the result of dividing by a sample count of zero.
    QTest::newRow("no samples: empty bins")
        << 20.0f << 21.0f << QVector<float>()
        << QStringList { QStringLiteral("20.00"), QStringLiteral("20.26"), QStringLiteral("20.52"),
                         QStringLiteral("20.78"), QStringLiteral("21.04") }
        << QVector<double>(9, 0.0);
    // A span with NaN in it has no usable width, so neither labels nor values are produced,
    // although there is one sample.
    QTest::newRow("NaN maximum: no bins")
        << 20.0f << nan << QVector<float> { 20.0f } << QStringList() << QVector<double>();
    // The minimum lies above the maximum, the state of a search that met no pixel; a negative span
    // must not be turned into bins.
    QTest::newRow("no pixel: no bins") << 10000.0f << -1000.0f << QVector<float>() << QStringList()
                                       << QVector<double>();
}

// The tool under test is added as R9 to the results of the filled source and read back by that
// name.
void TstPdfDataSource::histogram()
{
    QFETCH(float, min);
    QFETCH(float, max);
    QFETCH(QVector<float>, temps);
    QFETCH(QStringList, labels);
    QFETCH(QVector<double>, values);
    PdfDataSource source = ReportFixtures::handFilledSource(TempUnitCelsius, DistanceMeter);
    // Takes a copy of the map, adds to it and sets it back, so the fixture's own results stay
    // beside R9.
    QMap<QString, SendTempToolResult> results = source.toolResults();
    results.insert(QStringLiteral("R9"), samples(min, max, temps));
    source.setToolResults(results);
    const PdfHistogramData data = source.histogramData(QStringLiteral("R9"));
    QCOMPARE(data.tickLabels, labels);
    QCOMPARE(data.values, values);
    if (values.isEmpty()) {
        // No bins, and the tool's name with its extremes dashed.
        QVERIFY(data.keys.isEmpty());
        QCOMPARE(data.toolName, QStringLiteral("R9"));
        QCOMPARE(data.maxText, QStringLiteral("--"));
        // The minimum differs between the two rows without bins: a plain 20 in one and 10000 in
        // the other. The expected text is therefore worked out with the shared formatter and the
        // fixture's range of -20 to 125.
        QCOMPARE(data.minText, formatTemperatureText(min, TempUnitCelsius, -20, 125));
        // The checks below need bins; max_element on an empty list would return end(), which must
        // not be dereferenced.
        return;
    }
    QCOMPARE(data.keys, QVector<double>({ 1, 2, 3, 4, 5, 6, 7, 8, 9 }));
    QCOMPARE(data.maxValue, *std::max_element(values.begin(), values.end()));
    QCOMPARE(data.toolName, QStringLiteral("R9"));
    QCOMPARE(data.minText, formatTemperatureText(min, TempUnitCelsius, -20, 125));
    // A name without a result gives an empty record.
    QVERIFY(source.histogramData(QStringLiteral("R7")).keys.isEmpty());
}

// Binning is done in Celsius and only the labels are converted: the second tick is 20.26 x 1.8 +
// 32 = 68.47. Binning in Fahrenheit would give a width of 0.23 and a second label of 68.46.
void TstPdfDataSource::histogramLabelsInFahrenheit()
{
    PdfDataSource source = ReportFixtures::handFilledSource(TempUnitFahrenheit, DistanceMeter);
    source.setToolResults({ { QStringLiteral("R1"), samples(20.0f, 21.0f, { 20.0f }) } });
    const PdfHistogramData data = source.histogramData(QStringLiteral("R1"));
    QCOMPARE(data.tickLabels,
             QStringList({ QStringLiteral("68.00"), QStringLiteral("68.47"), QStringLiteral("68.94"),
                           QStringLiteral("69.40"), QStringLiteral("69.87") }));
    QCOMPARE(data.maxText, QStringLiteral("69.8℉"));
}

// Keys are the positions along the line, starting at 0. Values and axis limits are converted to
// the display unit; the middle sample, 35.5 in Celsius, becomes 95.9.
void TstPdfDataSource::lineChart()
{
    const PdfDataSource source = ReportFixtures::handFilledSource(TempUnitFahrenheit, DistanceMeter);
    const PdfLineChartData data = source.lineChartData(QStringLiteral("L1"));
    QCOMPARE(data.keys, QVector<double>({ 0, 1, 2 }));
    QCOMPARE(data.values.size(), 3);
    // Compared with a tolerance, since samples are stored as float and the chart holds double.
    QVERIFY(std::abs(data.values.at(1) - 95.9) < 1e-4);
    QCOMPARE(data.unitText, QStringLiteral("℉"));
    QVERIFY(std::abs(data.yLower - 69.8) < 1e-4); // 21.2 - 0.2 in Celsius, then converted
    // The upper limit has the same margin as the lower one: 35.5 + 0.2 = 35.7 in Celsius, which is
    // 96.26.
    QVERIFY(std::abs(data.yUpper - 96.26) < 1e-4);
    // A tool without a result leaves even the unit text empty.
    const PdfLineChartData missing = source.lineChartData(QStringLiteral("P3"));
    QVERIFY(missing.keys.isEmpty() && missing.values.isEmpty() && missing.unitText.isEmpty());
}

// A new source has device type -1 and mode 0. Setting the type also fills in the sizes; the centre
// is half the display size, while the pixel count comes from the sensor: 90 x 120 = 10800.
void TstPdfDataSource::deviceTypeAndNames()
{
    PdfDataSource source;
    QCOMPARE(source.deviceType(), -1);
    QCOMPARE(source.imageMode(), 0);
    source.setDeviceType(19);
    QCOMPARE(source.displaySize(), QSize(240, 320));
    QCOMPARE(source.irSize(), QSize(90, 120));
    QCOMPARE(source.centerPos(), QPoint(120, 160));
    QCOMPARE(source.irPixelCount(), 10800);
    // Line tools are picked by a capital L at the start: "l2" is left out, "L12" with two digits
    // stays, and the order is kept.
    source.setToolNames({ QStringLiteral("P1"), QStringLiteral("L1"), QStringLiteral("l2"), QStringLiteral("R1"),
                          QStringLiteral("L12") });
    QCOMPARE(source.lineToolNames(), QStringList({ QStringLiteral("L1"), QStringLiteral("L12") }));
}

// Codes 0, 2, 4 and 6 are turns by 0, 90, 180 and 270 degrees; the odd ones include a mirroring.
// Positive angles turn clockwise because the y axis of an image points down.
void TstPdfDataSource::orientationCodes_data()
{
    QTest::addColumn<QTransform>("transform");
    QTest::addColumn<int>("code");
    QTest::newRow("upright") << QTransform() << 0;
    QTest::newRow("mirrored left-right") << QTransform::fromScale(-1, 1) << 1;
    QTest::newRow("quarter clockwise") << QTransform().rotate(90) << 2;
    // Swaps the axes: (x, y) goes to (y, x).
    QTest::newRow("main diagonal") << QTransform(0, 1, 1, 0, 0, 0) << 3;
    QTest::newRow("half turn") << QTransform().rotate(180) << 4;
    QTest::newRow("mirrored top-bottom") << QTransform::fromScale(1, -1) << 5;
    QTest::newRow("quarter anticlockwise") << QTransform().rotate(270) << 6;
    // Swaps the axes and negates both: (x, y) goes to (-y, -x).
    QTest::newRow("other diagonal") << QTransform(0, -1, -1, 0, 0, 0) << 7;
    // Not one of the eight orientations; it gets 0, the same code as an upright picture, so
    // callers cannot tell the two apart by the code.
    QTest::newRow("shear") << QTransform(1, 0.5, 0, 1, 0, 0) << 0;
}

void TstPdfDataSource::orientationCodes()
{
    QFETCH(QTransform, transform);
    QFETCH(int, code);
    // The added offset of (7, 3) must not change the code, which depends only on the turning and
    // mirroring part of the matrix.
    QCOMPARE(transformToOrientationCode(transform.translate(7, 3)), code);
}

void TstPdfDataSource::modeImageBlends()
{
    const QSize size(12, 10);
    PdfDataSource source = pictureSource(size, QColor(200, 100, 0));
    source.setVisibleImage(solid(size, QColor(0, 0, 100)));
    source.setAlignedVisibleImage(solid(size, QColor(0, 0, 100)));

    // The setting is the infrared share in percent: 0 shows the visible picture alone and 100 the
    // infrared one alone.
    source.setMixTransparency(0);
    QCOMPARE(source.modeImage(PdfModeFusion).pixelColor(5, 5), QColor(0, 0, 100));
    source.setMixTransparency(100);
    QCOMPARE(source.modeImage(PdfModeFusion).pixelColor(5, 5), QColor(200, 100, 0));
    source.setMixTransparency(33);
    // 200 x 0.33 = 66, 100 x 0.33 = 33, 100 x 0.67 = 67: each truncated.
    QCOMPARE(source.modeImage(PdfModeFusion).pixelColor(11, 9), QColor(66, 33, 67));

    source.setPipTransparency(100);
    // One column and one row more than QRect itself counts, whose right and bottom would be 5 and
    // 4. The pixels checked below lie just inside and just outside these edges.
    source.setPipRect(QRect(2, 3, 4, 2)); // columns 2..6, rows 3..5, edges included
    const QImage pip = source.modeImage(PdfModePip);
    QCOMPARE(pip.size(), size);
    QCOMPARE(pip.pixelColor(2, 3), QColor(200, 100, 0));
    QCOMPARE(pip.pixelColor(6, 5), QColor(200, 100, 0));
    QCOMPARE(pip.pixelColor(7, 5), QColor(0, 0, 100));
    QCOMPARE(pip.pixelColor(6, 6), QColor(0, 0, 100));
    QCOMPARE(pip.pixelColor(1, 3), QColor(0, 0, 100));

    // These two modes return the infrared picture as it is, although a visible one is set.
    QCOMPARE(source.modeImage(PdfModeThermal), source.irImage());
    QCOMPARE(source.modeImage(PdfModeInfraredOnly), source.irImage());
}

// The result takes the size of the visible picture. The infrared one is laid at the top left
// without scaling, so it covers columns 0 to 7 and rows 0 to 5, and the visible picture shows
// elsewhere.
void TstPdfDataSource::modeImageMismatchedSizes()
{
    PdfDataSource source = pictureSource(QSize(8, 6), QColor(200, 0, 0));
    source.setVisibleImage(solid(QSize(20, 16), QColor(0, 200, 0)));
    source.setAlignedVisibleImage(solid(QSize(20, 16), QColor(0, 200, 0)));
    source.setMixTransparency(100);
    const QImage fused = source.modeImage(PdfModeFusion);
    QCOMPARE(fused.size(), QSize(20, 16));
    QCOMPARE(fused.pixelColor(7, 5), QColor(200, 0, 0));
    QCOMPARE(fused.pixelColor(8, 5), QColor(0, 200, 0));
    QCOMPARE(fused.pixelColor(19, 15), QColor(0, 200, 0));
    // A window reaching far beyond both pictures must be cut to them; only the overlap with the
    // 8x6 infrared picture changes.
    source.setPipRect(QRect(-5, -5, 1000, 1000));
    source.setPipTransparency(100);
    const QImage pip = source.modeImage(PdfModePip);
    QCOMPARE(pip.pixelColor(0, 0), QColor(200, 0, 0));
    QCOMPARE(pip.pixelColor(19, 15), QColor(0, 200, 0));
}

void TstPdfDataSource::modeImageWithoutLibraryResult()
{
    // No visible picture: the library has nothing to align or fuse, and the thermal picture shows.
    PdfDataSource source = pictureSource(QSize(8, 6), QColor(10, 20, 30));
    for (int mode : { PdfModeFusion, PdfModeVexo, PdfModePip })
        QCOMPARE(source.modeImage(mode), source.irImage());
    QVERIFY(source.transformedVisibleImage(QTransform(), PdfDataSource::VisibleKind::Aligned).isNull());
    // Swapped sides, 4x2 to 2x4, show that the turn is applied to the picture as taken, for which
    // no alignment is needed.
    source.setVisibleImage(solid(QSize(4, 2), Qt::white));
    QCOMPARE(source.transformedVisibleImage(QTransform().rotate(90), PdfDataSource::VisibleKind::AsTaken).size(),
             QSize(2, 4));
}

// Draws the same picture with and without the bar. The bar must widen the image on the right and
// leave the first 60 columns untouched.
void TstPdfDataSource::colorBarWidensPicture()
{
    PdfDataSource source = pictureSource(QSize(60, 50), Qt::darkGray);
    source.setRangeLow(-20);
    source.setRangeHigh(125);
    PaletteRenderParam param;
    param.maxTemp = 40;
    param.minTemp = 20;
    source.setRenderParam(param);
    PdfOverlayFlags flags = onlyMaxMark();
    const QImage plain = source.irImageWithTools(QTransform(), flags, PdfModeThermal);
    flags.colorBar = true;
    const QImage withBar = source.irImageWithTools(QTransform(), flags, PdfModeThermal);

    // Repeats the values given to the source, because the width of the added block is worked out
    // from them. A value changed in only one of the two places can make the expected width wrong.
    ColorBarMarkParam bar;
    bar.drawColorBar = true;
    bar.maxTemp = 40;
    bar.minTemp = 20;
    bar.imageWidth = 60;
    bar.imageHeight = 50;
    bar.rangeLow = -20;
    bar.rangeHigh = 125;
    QCOMPARE(withBar.format(), QImage::Format_ARGB32_Premultiplied);
    QCOMPARE(withBar.size(), QSize(60 + textBlockSize(bar), 50));
    // QImage treats pictures of different formats as unequal, so the part cut out is brought back
    // to RGB888 before comparing.
    QCOMPARE(withBar.copy(0, 0, 60, 50).convertToFormat(QImage::Format_RGB888), plain);
}

void TstPdfDataSource::markersDoubledOnlyInThermalMode()
{
    // A super-resolved picture is twice the sensor size; so is the visible side here.
    PdfDataSource source = pictureSource(QSize(120, 100), Qt::black);
    source.setIrSize(QSize(60, 50));
    source.setSuperResolution(true);
    // The position is in sensor pixels. Thermal and infrared-only modes must draw it at (60, 50)
    // on the doubled picture, while fusion keeps it at (30, 25).
    source.setMaxPos(QPoint(30, 25));
    source.setAlignedVisibleImage(solid(QSize(120, 100), Qt::black));
    source.setVisibleImage(solid(QSize(120, 100), Qt::black));
    source.setMixTransparency(100);

    for (int mode : { PdfModeThermal, PdfModeInfraredOnly }) {
        // Both places are checked, so a mark drawn twice or at the undoubled place fails. They lie
        // further apart than the tolerance of redNear.
        const QImage doubled = source.irImageWithTools(QTransform(), onlyMaxMark(), mode);
        QVERIFY2(redNear(doubled, 60, 50), qPrintable(QString::number(mode)));
        QVERIFY(!redNear(doubled, 30, 25));
    }
    const QImage fused = source.irImageWithTools(QTransform(), onlyMaxMark(), PdfModeFusion);
    QVERIFY(redNear(fused, 30, 25));
    QVERIFY(!redNear(fused, 60, 50));
}

void TstPdfDataSource::shieldDrawnAtSensorScale()
{
    PdfDataSource source = pictureSource(QSize(120, 100), Qt::black);
    source.setSuperResolution(true);
    source.setShields({ QPolygonF(QRectF(10, 10, 10, 10)) });
    // The tools layer draws the shields. The maximum mark is switched off so that nothing but the
    // outline can change a pixel.
    PdfOverlayFlags flags = onlyMaxMark();
    flags.maxMark = false;
    flags.tools = true;
    const QImage picture = source.irImageWithTools(QTransform(), flags, PdfModeThermal);
    // The outline follows the painter's two-fold scale: its top edge runs along row 20.
    int changedOnEdge = 0;
    // The square from 10 to 20 becomes 20 to 40. Columns 22 to 37 keep clear of its corners, and
    // more than 10 of these 16 pixels must differ from black.
    for (int x = 22; x < 38; ++x)
        changedOnEdge += picture.pixelColor(x, 20) != QColor(Qt::black) ? 1 : 0;
    QVERIFY(changedOnEdge > 10);
    QCOMPARE(picture.pixelColor(50, 50), QColor(Qt::black)); // beyond the doubled outline
}

// Mirroring 100 columns takes column 30 to 99 - 30 = 69. The mark has to move with the picture and
// must not stay at its old place.
void TstPdfDataSource::markMirroredByTransform()
{
    PdfDataSource source = pictureSource(QSize(100, 60), Qt::black);
    source.setMaxPos(QPoint(30, 30));
    const QImage mirrored = source.irImageWithTools(QTransform::fromScale(-1, 1), onlyMaxMark(), PdfModeThermal);
    QCOMPARE(mirrored.size(), QSize(100, 60));
    QVERIFY(redNear(mirrored, 69, 30));
    QVERIFY(!redNear(mirrored, 30, 30));
}

// Text drawing needs the font database of a GUI application.
QTEST_MAIN(TstPdfDataSource)
#include "tst_pdfdatasource.moc"
