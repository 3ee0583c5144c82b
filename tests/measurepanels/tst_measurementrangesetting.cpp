/*
 * Checks the panel that offers measurement ranges as five rows, the last of them automatic.
 * updateLensType picks the rows to show for a device type and lens, and updateTempType then checks
 * the row that belongs to a gear reported by the device. Neither emits;
 * temperatureRangeTypeChanged comes from a click and carries the row index. The range texts depend
 * on both device family and unit, and the two setters differ in when they rewrite them.
 */
#include "measurepanels/measurementrangesetting.h"

#include <QSignalSpy>
#include <QtTest>

class TestMeasurementRangeSetting final : public QObject {
    Q_OBJECT
private slots:
    void gearRows_data();
    void gearRows();
    void clickOnCheckedRowEmitsAgain();
    void unitTexts_data();
    void unitTexts();
    void temperatureUnitOnlyOnChange();
};

void TestMeasurementRangeSetting::gearRows_data()
{
    QTest::addColumn<int>("devType");
    QTest::addColumn<int>("lensType");
    QTest::addColumn<int>("gear");
    QTest::addColumn<QList<int>>("visibleRows");
    QTest::addColumn<int>("checked");
    // With lens 6 only row 3 is shown, so gear 0 means row 3 and not the first row.
    QTest::newRow("B lens 6 gear 0") << 0 << 6 << 0 << QList<int> { 3 } << 3;
    // With an ordinary lens, gear 3 is the automatic range in row 4, because row 3 is not offered.
    // Lower gears match their row index.
    QTest::newRow("B ordinary lens gear 3") << 0 << 1 << 3 << QList<int> { 0, 1, 2, 4 } << 4;
    QTest::newRow("B ordinary lens gear 1") << 0 << 1 << 1 << QList<int> { 0, 1, 2, 4 } << 1;
    // Gear 1 has no row with lens 7, so the check stays on row 0, where it was.
    QTest::newRow("B lens 7 gear 1 changes nothing") << 0 << 7 << 1 << QList<int> { 0 } << 0;
    // Gears outside the known ones, above or below, are ignored and leave row 0 checked.
    QTest::newRow("B gear past the rows") << 0 << 1 << 5 << QList<int> { 0, 1, 2, 4 } << 0;
    QTest::newRow("B negative gear") << 0 << 1 << -1 << QList<int> { 0, 1, 2, 4 } << 0;
    // The automatic gear has a different number in each family: 3 for B, 2 for C and 100 for A. In
    // each case it selects row 4.
    QTest::newRow("C gear 2 automatic") << 8 << 0 << 2 << QList<int> { 0, 1, 4 } << 4;
    QTest::newRow("C gear 1") << 8 << 0 << 1 << QList<int> { 0, 1, 4 } << 1;
    QTest::newRow("A gear 100 automatic") << 16 << 0 << 100 << QList<int> { 0, 1, 4 } << 4;
    QTest::newRow("A gear 1") << 16 << 0 << 1 << QList<int> { 0, 1, 4 } << 1;
    // For a type of no known family both calls leave the panel as built, with five rows shown and
    // row 0 checked.
    QTest::newRow("unknown family") << 18 << 0 << 1 << QList<int> { 0, 1, 2, 3, 4 } << 0;
}

void TestMeasurementRangeSetting::gearRows()
{
    QFETCH(int, devType);
    QFETCH(int, lensType);
    QFETCH(int, gear);
    QFETCH(QList<int>, visibleRows);
    QFETCH(int, checked);
    MeasurementRangeSetting panel;
    QSignalSpy spy(&panel, &MeasurementRangeSetting::temperatureRangeTypeChanged);
    // The lens goes first: updateTempType is not given one and depends on what this call left
    // behind to find the row for a gear.
    panel.updateLensType(devType, lensType);
    panel.updateTempType(devType, gear);
    // The panel is never shown here, so isRowVisible has to report the row's own state;
    // QWidget::isVisible would be false throughout.
    for (int row = 0; row < 5; ++row)
        QCOMPARE(panel.isRowVisible(row), visibleRows.contains(row));
    QCOMPARE(panel.checkedRow(), checked);
    QCOMPARE(spy.count(), 0);
}

void TestMeasurementRangeSetting::clickOnCheckedRowEmitsAgain()
{
    MeasurementRangeSetting panel;
    panel.resize(495, 202);
    panel.show();
    // The clicks go to real positions, so the window must be on screen with its rows laid out.
    QVERIFY(QTest::qWaitForWindowExposed(&panel));
    panel.updateLensType(0, 6);
    panel.updateTempType(0, 0);
    QCOMPARE(panel.rowText(3), QStringLiteral("1000\u2103~2200\u2103"));
    QSignalSpy spy(&panel, &MeasurementRangeSetting::temperatureRangeTypeChanged);
    // Lens 6 with gear 0 has checked row 3 already. A signal tied to a change of the check would
    // stay silent, but each click must emit so that a range can be sent again.
    QTest::mouseClick(panel.rowButton(3), Qt::LeftButton);
    QTest::mouseClick(panel.rowButton(3), Qt::LeftButton);
    QCOMPARE(spy.count(), 2);
    QCOMPARE(spy.at(0).at(0).toInt(), 3);
    QCOMPARE(spy.at(1).at(0).toInt(), 3);
    QCOMPARE(panel.checkedRow(), 3);
}

void TestMeasurementRangeSetting::unitTexts_data()
{
    QTest::addColumn<int>("devType");
    QTest::addColumn<int>("unit");
    QTest::addColumn<QStringList>("texts");
    // The Celsius limits are converted one by one: -20 gives -4 and 600 gives 1112 °F.
    QTest::newRow("B F") << 0 << 1
                         << QStringList { QStringLiteral("-4\u2109~248\u2109"), QStringLiteral("32\u2109~1112\u2109"),
                                          QStringLiteral("932\u2109~2192\u2109"),
                                          QStringLiteral("1832\u2109~3992\u2109") };
    // The Kelvin texts add 273.1, so -20 becomes 253.1K.
    QTest::newRow("B K") << 0 << 2
                         << QStringList { QStringLiteral("253.1K~393.1K"), QStringLiteral("273.1K~873.1K"),
                                          QStringLiteral("773.1K~1473.1K"), QStringLiteral("1273.1K~2473.1K") };
    // Rows 2 and 3 keep the texts they had.
    QTest::newRow("A F") << 16 << 1
                         << QStringList { QStringLiteral("-4\u2109~248\u2109"), QStringLiteral("32\u2109~1202\u2109"),
                                          QStringLiteral("500\u2103~1200\u2103"),
                                          QStringLiteral("1000\u2103~2200\u2103") };
    QTest::newRow("C K") << 8 << 2
                         << QStringList { QStringLiteral("253.1K~393.1K"), QStringLiteral("273.1K~923.1K"),
                                          QStringLiteral("500\u2103~1200\u2103"),
                                          QStringLiteral("1000\u2103~2200\u2103") };
    // Row 1 ends at 650 for this family and at 600 in the starting text, so setUnitAndDevice has
    // to rewrite the texts even when the unit stays Celsius.
    QTest::newRow("C C") << 8 << 0
                         << QStringList { QStringLiteral("-20\u2103~120\u2103"), QStringLiteral("0\u2103~650\u2103"),
                                          QStringLiteral("500\u2103~1200\u2103"),
                                          QStringLiteral("1000\u2103~2200\u2103") };
    QTest::newRow("unknown family") << 18 << 1
                                    << QStringList { QStringLiteral("-20\u2103~120\u2103"),
                                                     QStringLiteral("0\u2103~600\u2103"),
                                                     QStringLiteral("500\u2103~1200\u2103"),
                                                     QStringLiteral("1000\u2103~2200\u2103") };
    // A unit without a table leaves the starting Celsius texts standing.
    QTest::newRow("unknown unit") << 0 << 7
                                  << QStringList { QStringLiteral("-20\u2103~120\u2103"),
                                                   QStringLiteral("0\u2103~600\u2103"),
                                                   QStringLiteral("500\u2103~1200\u2103"),
                                                   QStringLiteral("1000\u2103~2200\u2103") };
}

void TestMeasurementRangeSetting::unitTexts()
{
    QFETCH(int, devType);
    QFETCH(int, unit);
    QFETCH(QStringList, texts);
    MeasurementRangeSetting panel;
    panel.setUnitAndDevice(devType, unit);
    for (int row = 0; row < 4; ++row)
        QCOMPARE(panel.rowText(row), texts[row]);
    // The automatic row holds no temperature, so its text is the same in each case.
    QCOMPARE(panel.rowText(4), QStringLiteral("自动量程"));
}

void TestMeasurementRangeSetting::temperatureUnitOnlyOnChange()
{
    MeasurementRangeSetting panel;
    // Celsius is stored already: a family change alone rewrites nothing.
    panel.setTemperatureUnit(16, 0);
    QCOMPARE(panel.rowText(1), QStringLiteral("0\u2103~600\u2103"));
    panel.setUnitAndDevice(16, 0);
    QCOMPARE(panel.rowText(1), QStringLiteral("0\u2103~650\u2103"));
    panel.setTemperatureUnit(0, 1);
    QCOMPARE(panel.rowText(1), QStringLiteral("32\u2109~1112\u2109"));
    // Fahrenheit is stored by now, so the call does nothing and row 1 keeps 1112, the limit of
    // type 0, where type 16 would have 1202. A change of family therefore has to go through
    // setUnitAndDevice.
    panel.setTemperatureUnit(16, 1);
    QCOMPARE(panel.rowText(1), QStringLiteral("32\u2109~1112\u2109"));
}

QTEST_MAIN(TestMeasurementRangeSetting)
#include "tst_measurementrangesetting.moc"
