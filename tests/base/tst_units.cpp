/*
 * Checks the helpers that turn temperatures, distances, languages, palette codes, raw bytes and
 * timestamps into texts, units or numbers. Most cases are table rows, many of which call the
 * helper while the table is built, so the test body just compares two finished values. Recurring
 * points are what happens at the edges: unknown unit codes fall back to Celsius or metres, missing
 * temperatures become "--", and range limits are shown in the chosen unit. The wall clock test
 * changes the time zone of the whole process while it runs.
 */
#include "base/units.h"

#include <QDateTime>
#include <QtTest>

#include <cmath>
#include <limits>

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

// Sets the process time zone for one test and restores the previous one.
class ScopedTimeZone final {
public:
    // The initialiser runs before the body, so the old zone is read before it is overwritten.
    explicit ScopedTimeZone(const QByteArray &tz)
        : m_previous(qgetenv("TZ"))
    {
        qputenv("TZ", tz);
        // Makes the C library read TZ again, so it has to follow the change of the variable.
        tzset();
    }
    ~ScopedTimeZone()
    {
        qputenv("TZ", m_previous);
        tzset();
    }

private:
    QByteArray m_previous;
};

} // namespace

class TestUnits final : public QObject {
    Q_OBJECT
private slots:
    void texts_data()
    {
        QTest::addColumn<QString>("actual");
        QTest::addColumn<QString>("expected");
        const double limitLow = -20;
        const double limitHigh = 120;
        QTest::newRow("C 25") << temperatureText(25.04, 0) << QStringLiteral("25.0℃");
        QTest::newRow("F 100") << temperatureText(100, 1) << QStringLiteral("212.0℉");
        // 37 * 1.8 + 32 = 98.6.
        QTest::newRow("F 37") << temperatureText(37, 1) << QStringLiteral("98.6℉");
        QTest::newRow("K absolute zero") << temperatureText(-273.15, 2) << QStringLiteral("0.0K");
        // Unit codes other than 1 and 2 count as Celsius, as 7 does here.
        QTest::newRow("unknown unit is C") << temperatureText(1.24, 7) << QStringLiteral("1.2℃");
        QTest::newRow("NaN F") << temperatureText(kNaN, 1) << QStringLiteral("--");
        QTest::newRow("inf C") << temperatureText(kInf, 0) << QStringLiteral("--");
        QTest::newRow("-inf K") << temperatureText(-kInf, 2) << QStringLiteral("--");
        QTest::newRow("no max") << temperatureText(-1000, 0) << QStringLiteral("--");
        QTest::newRow("no min") << temperatureText(10000, 1) << QStringLiteral("--");
        // 1e308 is a finite input, but times 1.8 it exceeds the range of a double. The converted
        // value has to be checked too, not just the input.
        QTest::newRow("F overflow") << temperatureText(1e308, 1) << QStringLiteral("--");
        // 9726.85 + 273.15 gives 10000, the same number as the placeholder for a missing minimum.
        // It is a real value here, because placeholders are looked for in the Celsius input only.
        QTest::newRow("placeholder only before conversion")
            << temperatureText(9726.85, 2) << QStringLiteral("10000.0K");
        QTest::newRow("unit no min K") << unitTemperatureText(-1000, 2) << QStringLiteral("--");
        // This function takes a value that is already in the given unit: 98.6 stays 98.6 and only
        // gets the symbol. The placeholders still count as missing, as the row above shows for
        // Kelvin.
        QTest::newRow("unit no conversion") << unitTemperatureText(98.6, 1) << QStringLiteral("98.6℉");
        QTest::newRow("unit inf") << unitTemperatureText(kInf, 1) << QStringLiteral("--");
        // 150 lies above the limit of 120, so the limit is shown in its place, converted as well:
        // 120 * 1.8 + 32 = 248.
        QTest::newRow("format above") << formatTemperatureText(150, 1, limitLow, limitHigh)
                                      << QStringLiteral(">248.0℉");
        QTest::newRow("format below") << formatTemperatureText(-30, 0, limitLow, limitHigh)
                                      << QStringLiteral("<-20.0℃");
        // -1000 is also below the lower limit, but the check for a missing value comes first, so
        // the text is not "<-20.0℃".
        QTest::newRow("format -1000 is no value")
            << formatTemperatureText(-1000, 0, limitLow, limitHigh) << QStringLiteral("--");
        // A value equal to the limit is inside the range and gets no ">". The sum is 393.15, and
        // the nearest double lies just below that, so one decimal gives 393.1.
        QTest::newRow("format at limit") << formatTemperatureText(120, 2, limitLow, limitHigh)
                                         << QStringLiteral("393.1K");
        QTest::newRow("format NaN") << formatTemperatureText(kNaN, 0, limitLow, limitHigh) << QStringLiteral("--");
        QTest::newRow("format inf") << formatTemperatureText(kInf, 1, limitLow, limitHigh) << QStringLiteral("--");
        QTest::newRow("ranged inside") << rangedTemperatureNumber(20, 1, limitLow, limitHigh) << QStringLiteral("68.0");
        // The number form keeps the ">" but leaves out the unit symbol.
        QTest::newRow("ranged above") << rangedTemperatureNumber(130, 2, limitLow, limitHigh)
                                      << QStringLiteral(">393.1");
        QTest::newRow("ranged at low limit")
            << rangedTemperatureNumber(-20, 0, limitLow, limitHigh) << QStringLiteral("-20.0");
        QTest::newRow("ranged NaN K") << rangedTemperatureNumber(kNaN, 2, limitLow, limitHigh) << QStringLiteral("--");
        QTest::newRow("ranged -inf") << rangedTemperatureNumber(-kInf, 0, limitLow, limitHigh) << QStringLiteral("--");
        QTest::newRow("symbol C") << tempUnitSymbol(0) << QStringLiteral("\u2103");
        QTest::newRow("symbol F") << tempUnitSymbol(1) << QStringLiteral("\u2109");
        QTest::newRow("symbol K") << tempUnitSymbol(2) << QStringLiteral("K");
        // One metre counts as 3.2808 feet or 1.09361 yards, so 10 m give 32.808 and 10.9361 before
        // rounding.
        QTest::newRow("distance ft") << distanceText(10, 2) << QStringLiteral("32.8ft");
        QTest::newRow("distance yd") << distanceText(10, 1) << QStringLiteral("10.9yd");
        QTest::newRow("distance m") << distanceText(10, 0) << QStringLiteral("10.0m");
        QTest::newRow("distance unknown unit") << distanceText(10, 3) << QStringLiteral("10.0m");
        // Unlike temperatures, a missing distance keeps its unit after the dashes.
        QTest::newRow("distance NaN") << distanceText(kNaN, 2) << QStringLiteral("--ft");
        QTest::newRow("distance name m") << distanceUnitName(-1) << QStringLiteral("m");
        QTest::newRow("language 3") << languageDisplayName(3) << QStringLiteral("Deutsch");
        QTest::newRow("language 8") << languageDisplayName(8) << QStringLiteral("Čeština");
        QTest::newRow("language other") << languageDisplayName(0) << QStringLiteral("English");
        QTest::newRow("english name 2") << languageEnglishName(2) << QStringLiteral("French");
        QTest::newRow("english name 7") << languageEnglishName(7) << QStringLiteral("Polish");
        // Codes outside the known languages give English, both here and for the display name.
        QTest::newRow("english name other") << languageEnglishName(9) << QStringLiteral("English");
    }
    void texts()
    {
        QFETCH(QString, actual);
        QFETCH(QString, expected);
        QCOMPARE(actual, expected);
    }

    // Every temperature text of a value kind in each unit: no value is "--" without a unit, never a
    // number, a range limit or dashes with a unit.
    void noValueTexts_data()
    {
        QTest::addColumn<double>("celsius");
        QTest::addColumn<int>("unit");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("ranged");
        const struct {
            const char *kind;
            double celsius;
        } kinds[] = { { "no max", kNoMaxTemperature },
                      { "no min", kNoMinTemperature },
                      { "no average", kNaN },
                      { "infinite", kInf } };
        const struct {
            const char *name;
            int unit;
        } units[] = { { "C", TempUnitCelsius }, { "F", TempUnitFahrenheit }, { "K", TempUnitKelvin } };
        // Three units times four kinds of missing value give 12 rows, named like "no max K". The
        // measured rows after them are the counter-check that real values are not taken for
        // missing ones.
        for (const auto &unit : units) {
            for (const auto &kind : kinds) {
                QTest::addRow("%s %s", kind.kind, unit.name)
                    << kind.celsius << unit.unit << QStringLiteral("--") << QStringLiteral("--");
            }
        }
        QTest::newRow("measured C") << 20.0 << 0 << QStringLiteral("20.0℃") << QStringLiteral("20.0℃");
        QTest::newRow("measured F") << 20.0 << 1 << QStringLiteral("68.0℉") << QStringLiteral("68.0℉");
        // The plain text shows the value itself, -30 °C as -22 °F. The ranged text shows the limit
        // of -20 °C, which is -4 °F.
        QTest::newRow("measured below range F") << -30.0 << 1 << QStringLiteral("-22.0℉") << QStringLiteral("<-4.0℉");
        QTest::newRow("measured above range C") << 700.0 << 0 << QStringLiteral("700.0℃") << QStringLiteral(">615.0℃");
    }
    void noValueTexts()
    {
        QFETCH(double, celsius);
        QFETCH(int, unit);
        QFETCH(QString, text);
        QFETCH(QString, ranged);
        QCOMPARE(temperatureText(celsius, unit), text);
        QCOMPARE(formatTemperatureText(celsius, unit, -20, 615), ranged);
        // The number form equals the ranged text without its last character, the one-character
        // unit symbol: "<-4.0℉" becomes "<-4.0". The dashes carry no unit and must not be cut.
        const QString number = ranged == QLatin1String("--") ? ranged : ranged.chopped(1);
        QCOMPARE(rangedTemperatureNumber(celsius, unit, -20, 615), number);
        // Ties the predicate to the text: a value counts as missing exactly when it is shown as
        // "--".
        QCOMPARE(isNoTemperature(celsius), text == QLatin1String("--"));
        if (isNoTemperature(celsius)) {
            QCOMPARE(unitTemperatureText(celsius, unit), QStringLiteral("--"));
            QCOMPARE(temperatureNumber(celsius), QStringLiteral("--"));
            // One missing side is enough to make the difference NaN, whichever side it is.
            QVERIFY(std::isnan(tempUnitDifference(celsius, 20.0, unit)));
            QVERIFY(std::isnan(tempUnitDifference(20.0, celsius, unit)));
        }
    }

    void conversions_data()
    {
        QTest::addColumn<double>("actual");
        QTest::addColumn<double>("expected");
        QTest::newRow("C to F") << celsiusToTempUnit(100, 1) << 212.0;
        QTest::newRow("C to K") << celsiusToTempUnit(0, 2) << 273.15;
        QTest::newRow("C to C") << celsiusToTempUnit(21.5, 0) << 21.5;
        // An unknown unit returns the value unconverted.
        QTest::newRow("C to unknown") << celsiusToTempUnit(21.5, 5) << 21.5;
        QTest::newRow("F to C") << tempUnitToCelsius(98.6, 1) << 37.0;
        QTest::newRow("K to C") << tempUnitToCelsius(0, 2) << -273.15;
        QTest::newRow("m to ft") << metersToDistanceUnit(2, 2) << 6.5616;
        QTest::newRow("m to yd") << metersToDistanceUnit(2, 1) << 2.18722;
        QTest::newRow("m to m") << metersToDistanceUnit(2, 9) << 2.0;
        QTest::newRow("ft to m") << distanceUnitToMeters(3.2808, 2) << 1.0;
        QTest::newRow("yd to m") << distanceUnitToMeters(1.09361, 1) << 1.0;
        // The difference of the shown texts 30.0 and 20.1, not of the values.
        QTest::newRow("shown difference") << tempUnitDifference(30.04, 20.06, 0) << double(30.0f - 20.1f);
        QTest::newRow("shown difference F") << tempUnitDifference(100, 0, 1) << double(212.0f - 32.0f);
        // The unit codes are cast to double so that they can share the columns with the
        // conversions.
        QTest::newRow("unit from K") << double(tempUnitFromSymbol(QStringLiteral("K"))) << 2.0;
        QTest::newRow("unit from F") << double(tempUnitFromSymbol(QStringLiteral("\u2109"))) << 1.0;
        QTest::newRow("unit from C") << double(tempUnitFromSymbol(QStringLiteral("C"))) << 0.0;
        QTest::newRow("unit from deg C") << double(tempUnitFromSymbol(QStringLiteral("\u2103"))) << 0.0;
        // The match is case-sensitive: a small k is unknown and falls back to 0, as FT does for
        // distances.
        QTest::newRow("unit from k") << double(tempUnitFromSymbol(QStringLiteral("k"))) << 0.0;
        QTest::newRow("distance from ft") << double(distanceUnitFromName(QStringLiteral("ft"))) << 2.0;
        QTest::newRow("distance from yd") << double(distanceUnitFromName(QStringLiteral("yd"))) << 1.0;
        QTest::newRow("distance from FT") << double(distanceUnitFromName(QStringLiteral("FT"))) << 0.0;
    }
    void conversions()
    {
        QFETCH(double, actual);
        QFETCH(double, expected);
        // A NaN result fails as well, since comparing it with the tolerance is false. The 17
        // digits in the message are enough to tell any two doubles apart.
        QVERIFY2(std::fabs(actual - expected) < 1e-9, qPrintable(QString::number(actual, 'g', 17)));
    }

    void differenceOfMissingValueIsNaN()
    {
        QVERIFY(std::isnan(tempUnitDifference(kNaN, 20, 0)));
        // Infinity counts as missing too. Without that rule the result would be infinite instead
        // of NaN.
        QVERIFY(std::isnan(tempUnitDifference(20, kInf, 1)));
    }

    void paletteMaps()
    {
        // Both tables hold each number from 0 to 6 once, which is why every id can be mapped there
        // and back.
        const int familyS[] = { 2, 3, 6, 1, 0, 4, 5 };
        const int familyB[] = { 4, 5, 6, 0, 2, 3, 1 };
        for (int id = 0; id < 7; ++id) {
            QCOMPARE(toFamilySPaletteCode(id), familyS[id]);
            QCOMPARE(fromFamilySPaletteCode(toFamilySPaletteCode(id)), id);
            QCOMPARE(toFamilyBPaletteIndex(id), familyB[id]);
            QCOMPARE(fromFamilyBPaletteIndex(toFamilyBPaletteIndex(id)), id);
        }
        // Outside 0 to 6 the two families differ: family S falls back to 0, while family B returns
        // the number unchanged.
        QCOMPARE(toFamilySPaletteCode(7), 0);
        // 0 is a real family S code, the one for id 4, besides being the fallback. An unknown id
        // sent there and back therefore becomes 4.
        QCOMPARE(fromFamilySPaletteCode(0), 4);
        QCOMPARE(fromFamilySPaletteCode(7), 0);
        QCOMPARE(fromFamilySPaletteCode(-1), 0);
        QCOMPARE(toFamilyBPaletteIndex(9), 9);
        QCOMPARE(fromFamilyBPaletteIndex(-3), -3);
        QCOMPARE(fromFamilyBPaletteIndex(12), 12);
    }

    void byteReaders()
    {
        const uchar bytes[] = { 0x01, 0x02, 0x03, 0x04 };
        // Little-endian puts the first byte lowest: 01 02 gives 0x0201. Big-endian puts it
        // highest, as the 32-bit case below shows.
        QCOMPARE(readU16LE(bytes), quint16(0x0201));
        QCOMPARE(readU32LE(bytes), quint32(0x04030201));
        QCOMPARE(readU32BE(bytes), quint32(0x01020304));
        const QByteArray ones(8, char(0xFF));
        // constData() is a char pointer while the other arrays are uchar, so the readers have to
        // accept both.
        QCOMPARE(readU64BE(ones.constData()), std::numeric_limits<quint64>::max());
        QCOMPARE(readU32LE(ones.constData()), std::numeric_limits<quint32>::max());
        // The first byte has to reach bit 63 and the last one bit 0, which only works if the
        // shifts are done in 64 bits.
        const uchar big[] = { 0x80, 0, 0, 0, 0, 0, 0, 0x01 };
        QCOMPARE(readU64BE(big), quint64(0x8000000000000001ULL));
    }

    void localWallClock_data()
    {
        QTest::addColumn<QByteArray>("tz");
        QTest::addColumn<QDate>("date");
        QTest::addColumn<QTime>("time");
        // In a TZ text the sign is reversed: -5:30 means 5 hours 30 minutes ahead of UTC.
        QTest::newRow("UTC+5:30") << QByteArray("XST-5:30") << QDate(2024, 1, 31) << QTime(23, 50, 1, 250);
        // The rule switches to summer time in March and back in November. July is thus 4 hours
        // behind UTC and December 5, so the same zone is tested with two offsets.
        QTest::newRow("summer time") << QByteArray("EST5EDT,M3.2.0,M11.1.0") << QDate(2024, 7, 1) << QTime(0, 10);
        QTest::newRow("winter time") << QByteArray("EST5EDT,M3.2.0,M11.1.0") << QDate(2024, 12, 31) << QTime(21, 0);
    }
    void localWallClock()
    {
        QFETCH(QByteArray, tz);
        QFETCH(QDate, date);
        QFETCH(QTime, time);
        // Needs a name: an unnamed object would be destroyed at once and the zone would be gone
        // before the lines below run.
        const ScopedTimeZone zone(tz);
        const QDateTime local(date, time); // built after the zone change: QDateTime caches its offset
        const qint64 wallClock = msecsSinceEpochLocal(local);
        // The wall clock value is the local date and time counted as if it were UTC. In the first
        // zone it is 19,800,000 ms larger than the true time.
        QCOMPARE(wallClock, QDateTime(date, time, Qt::UTC).toMSecsSinceEpoch());
        // The way back has to take out the offset valid on that date and arrive at the true UTC
        // time.
        QCOMPARE(localMsecsToUtcMsecs(wallClock), local.toMSecsSinceEpoch());
    }

    void normaliseTimestamp()
    {
        const qint64 nowSecs = QDateTime::currentSecsSinceEpoch();
        const qint64 nowMsecs = QDateTime::currentMSecsSinceEpoch();
        // The function is not told the unit and has to judge by size: the current time in seconds
        // is multiplied by 1000, in milliseconds it is left alone.
        QCOMPARE(normaliseTimestampToMsecs(nowSecs), nowSecs * 1000);
        QCOMPARE(normaliseTimestampToMsecs(nowMsecs), nowMsecs);
        QCOMPARE(normaliseTimestampToMsecs(0), qint64(0));
        const qint64 max = std::numeric_limits<qint64>::max();
        const qint64 min = std::numeric_limits<qint64>::min();
        // The extremes come back unchanged. Multiplying either of them by 1000 would overflow 64
        // bits.
        QCOMPARE(normaliseTimestampToMsecs(max), max);
        QCOMPARE(normaliseTimestampToMsecs(min), min);
    }
};

QTEST_APPLESS_MAIN(TestUnits)
#include "tst_units.moc"
