/*
 * Drives the infrared parameter panel by typing into its boxes and by pushing values, then checks
 * what it shows and emits. Temperatures are emitted in Celsius and distances in metres whatever
 * the display unit, so an edit is converted on the way in and a unit switch changes only the
 * display. A user's edit emits a parameter code with its value, while updateIrParams stays silent.
 * The dew point follows ambient temperature and humidity and is kept apart from its box, which
 * can't show each value the panel holds.
 */
#include "base/dewpoint.h"
#include "base/units.h"
#include "measurepanels/analysistypes.h"
#include "measurepanels/irparamsetting.h"

#include <QDoubleSpinBox>
#include <QLabel>
#include <QSignalSpy>
#include <QtTest>

#include <cmath>

namespace {

// The name must be the object name of a box in the panel: findChild gives null for an unknown one
// and the callers use the pointer unchecked.
QDoubleSpinBox *box(IRParamSetting &panel, const char *name)
{
    return panel.findChild<QDoubleSpinBox *>(QLatin1String(name));
}

// Types the text into the box and finishes the edit the way Return does.
void enter(QDoubleSpinBox *spin, const QString &text)
{
    spin->setFocus();
    // Selecting the shown number first makes the typed text replace it instead of being inserted
    // into it.
    spin->selectAll();
    QTest::keyClicks(spin, text);
    QTest::keyClick(spin, Qt::Key_Return);
}

// The order matters: the visibility lists in rowsPerFamily_data are matched to these names by
// index.
const char *const boxNames[]
    = { "emissivityValue",     "reTemperatureValue", "ambientTemperatureValue", "humidityValue",
        "targetDistanceValue", "airTempValue",       "airTransmitValue",        "dewPointValue" };

} // namespace

class TestIrParamSetting final : public QObject {
    Q_OBJECT
private slots:
    void editStoresCelsiusAndMetres_data();
    void editStoresCelsiusAndMetres();
    void unchangedEditEmits();
    void pushedValuesAreSilent();
    void emptyPanelShowsDewPointOfDefaults();
    void dewPointFollowsAmbientAndHumidity();
    void dewPointBelowBoxMinimum();
    void dewPointWithoutHumidity();
    void rowsPerFamily_data();
    void rowsPerFamily();
    void unitTables();
    void languageChangeKeepsState();
};

void TestIrParamSetting::editStoresCelsiusAndMetres_data()
{
    QTest::addColumn<int>("tempUnit");
    QTest::addColumn<int>("distanceUnit");
    QTest::addColumn<QString>("boxName");
    QTest::addColumn<QString>("entered");
    QTest::addColumn<int>("code");
    QTest::addColumn<double>("stored");
    // Temperature unit 1 is Fahrenheit and 2 is Kelvin. 77 °F is stored as (77 - 32) / 1.8 = 25
    // °C, and 300.15 K in the next row as 300.15 - 273.15 = 27 °C.
    QTest::newRow("77 F ambient") << 1 << 0 << "ambientTemperatureValue"
                                  << "77" << int(IrParamAmbientTemp) << 25.0;
    QTest::newRow("300.15 K reflected") << 2 << 0 << "reTemperatureValue"
                                        << "300.15" << int(IrParamReflectedTemp) << 27.0;
    QTest::newRow("50 F atmospheric") << 1 << 0 << "airTempValue"
                                      << "50" << int(IrParamAtmosphericTemp) << 10.0;
    // Distance unit 2 is feet, so 10 ft is stored as about 3.048 m.
    QTest::newRow("10 ft distance") << 0 << 2 << "targetDistanceValue"
                                    << "10" << int(IrParamDistance) << 10 / 3.2808;
    // Emissivity, humidity and transmittance have no unit. These rows set other display units on
    // purpose, to show that the typed number passes through unconverted.
    QTest::newRow("emissivity as shown") << 1 << 1 << "emissivityValue"
                                         << "0.5" << int(IrParamEmissivity) << 0.5;
    QTest::newRow("humidity as shown") << 2 << 2 << "humidityValue"
                                       << "70" << int(IrParamHumidity) << 70.0;
    QTest::newRow("transmittance as shown") << 1 << 0 << "airTransmitValue"
                                            << "0.8" << int(IrParamTransmittance) << 0.8;
}

void TestIrParamSetting::editStoresCelsiusAndMetres()
{
    QFETCH(int, tempUnit);
    QFETCH(int, distanceUnit);
    QFETCH(QString, boxName);
    QFETCH(QString, entered);
    QFETCH(int, code);
    QFETCH(double, stored);
    IRParamSetting panel;
    panel.setTemperatureUnit(tempUnit);
    panel.setDistanceUnit(distanceUnit);
    panel.show();
    // The spy is created after the units are set, so it counts the edit alone.
    QSignalSpy spy(&panel, &IRParamSetting::irSettingParamValueChanged);
    enter(box(panel, qPrintable(boxName)), entered);
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).toInt(), code);
    // The tolerance leaves room for the rounding in the unit factors.
    QVERIFY2(std::abs(spy.at(0).at(1).toDouble() - stored) < 1e-3, qPrintable(spy.at(0).at(1).toString()));
}

void TestIrParamSetting::unchangedEditEmits()
{
    IRParamSetting panel;
    panel.updateIrParams(0.9, 30, 20, 40, 2, 22, 0.7);
    panel.show();
    QSignalSpy spy(&panel, &IRParamSetting::irSettingParamValueChanged);
    QDoubleSpinBox *distance = box(panel, "targetDistanceValue");
    distance->setFocus();
    // Return without typing still counts as a finished edit, so the panel must not compare with
    // the old value and skip the signal. It also takes the focus off the box.
    QTest::keyClick(distance, Qt::Key_Return);
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).toInt(), int(IrParamDistance));
    QCOMPARE(spy.at(0).at(1).toDouble(), 2.0);
    QVERIFY(!distance->hasFocus());
}

void TestIrParamSetting::pushedValuesAreSilent()
{
    IRParamSetting panel;
    QSignalSpy spy(&panel, &IRParamSetting::irSettingParamValueChanged);
    // The arguments are emissivity, reflected temperature, ambient temperature, humidity,
    // distance, atmospheric temperature and transmittance, the temperatures in Celsius and the
    // distance in metres.
    panel.updateIrParams(0.9, 30, 20, 40, 2, 22, 0.7);
    QCOMPARE(box(panel, "emissivityValue")->value(), 0.9);
    QCOMPARE(box(panel, "reTemperatureValue")->value(), 30.0);
    QCOMPARE(box(panel, "humidityValue")->value(), 40.0);
    QCOMPARE(box(panel, "targetDistanceValue")->value(), 2.0);
    QCOMPARE(box(panel, "airTransmitValue")->value(), 0.7);
    panel.setTemperatureUnit(TempUnitFahrenheit);
    panel.setDistanceUnit(DistanceFoot);
    // 30 °C becomes 30 * 1.8 + 32 = 86 °F. Further down, 2 m becomes 6.5616 ft, which the two
    // decimals of the box turn into 6.56.
    QCOMPARE(box(panel, "reTemperatureValue")->value(), 86.0);
    QCOMPARE(box(panel, "ambientTemperatureValue")->value(), 68.0);
    QCOMPARE(box(panel, "airTempValue")->value(), 71.6);
    QCOMPARE(box(panel, "targetDistanceValue")->value(), 6.56);
    QCOMPARE(spy.count(), 0);
}

void TestIrParamSetting::emptyPanelShowsDewPointOfDefaults()
{
    // 25 °C and 50 % before any file or camera gave values.
    IRParamSetting panel;
    QCOMPARE(panel.dewPointCelsius(), double(dewPoint(25.0f, 50.0f)));
    QCOMPARE(box(panel, "dewPointValue")->text(), QStringLiteral("13.86\u2103"));
    panel.setTemperatureUnit(TempUnitFahrenheit);
    // The conversion starts from the unrounded dew point: 13.86 °C as displayed would give 56.948
    // and be shown as 56.95.
    QCOMPARE(box(panel, "dewPointValue")->text(), QStringLiteral("56.94\u2109"));
}

void TestIrParamSetting::dewPointFollowsAmbientAndHumidity()
{
    IRParamSetting panel;
    panel.setTemperatureUnit(TempUnitFahrenheit);
    panel.show();
    QSignalSpy spy(&panel, &IRParamSetting::irSettingParamValueChanged);
    // 77 °F is the default ambient temperature of 25 °C, so the dew point is expected to stay that
    // of the defaults although the edit emits.
    enter(box(panel, "ambientTemperatureValue"), QStringLiteral("77"));
    QCOMPARE(spy.count(), 1);
    const double expected = dewPoint(25.0f, 50.0f);
    QCOMPARE(panel.dewPointCelsius(), expected);
    // About 13.9 °C, shown as about 57 °F.
    QVERIFY(std::abs(box(panel, "dewPointValue")->value() - 57.0) < 0.5);

    // Codes other than 2 and 3 leave the dew point alone.
    enter(box(panel, "airTempValue"), QStringLiteral("100"));
    QCOMPARE(panel.dewPointCelsius(), expected);
    enter(box(panel, "humidityValue"), QStringLiteral("80"));
    QCOMPARE(panel.dewPointCelsius(), double(dewPoint(25.0f, 80.0f)));
}

void TestIrParamSetting::dewPointBelowBoxMinimum()
{
    IRParamSetting panel;
    // 5 °C at 20 % humidity gives a dew point below zero. The panel keeps the negative number
    // while the box stops at its minimum of 0, so code that needs the real value must ask
    // dewPointCelsius and not the box.
    panel.updateIrParams(0.95, 25, 5, 20, 1, 25, 1);
    QVERIFY(panel.dewPointCelsius() < 0);
    QDoubleSpinBox *dew = box(panel, "dewPointValue");
    QCOMPARE(dew->value(), 0.0);
    QCOMPARE(dew->text(), QStringLiteral("0.00\u2103"));
}

void TestIrParamSetting::dewPointWithoutHumidity()
{
    IRParamSetting panel;
    // Humidity 0 has no finite dew point. The panel passes the non-finite value on to callers, and
    // the box shows dashes in place of a number.
    panel.updateIrParams(0.95, 25, 25, 0, 1, 25, 1);
    QVERIFY(!std::isfinite(panel.dewPointCelsius()));
    QDoubleSpinBox *dew = box(panel, "dewPointValue");
    QCOMPARE(dew->text(), QStringLiteral("--"));
    // Back to a finite dew point: the number again, with no leftover dashes.
    panel.updateIrParams(0.95, 25, 25, 50, 1, 25, 1);
    QVERIFY(dew->text() != QStringLiteral("--"));
    QVERIFY(std::abs(dew->value() - double(dewPoint(25.0f, 50.0f))) < 0.01);
}

void TestIrParamSetting::rowsPerFamily_data()
{
    QTest::addColumn<int>("devType");
    QTest::addColumn<QList<bool>>("visible");
    QTest::newRow("family B") << 0 << QList<bool> { true, true, true, true, true, true, true, true };
    // Type 16 hides ambient temperature, atmospheric temperature, transmittance and dew point.
    // Type 8 differs from it only in keeping the ambient row, and type 18 keeps emissivity alone.
    QTest::newRow("family A") << 16 << QList<bool> { true, true, false, true, true, false, false, false };
    QTest::newRow("family C") << 8 << QList<bool> { true, true, true, true, true, false, false, false };
    QTest::newRow("family S") << 18 << QList<bool> { true, false, false, false, false, false, false, false };
}

void TestIrParamSetting::rowsPerFamily()
{
    QFETCH(int, devType);
    QFETCH(QList<bool>, visible);
    IRParamSetting panel;
    // isVisible is true only for widgets whose window is shown, so the panel has to be shown
    // before rows are checked.
    panel.show();
    panel.setDeviceRows(devType);
    for (int row = 0; row < 8; ++row)
        QCOMPARE(box(panel, boxNames[row])->isVisible(), visible[row]);
    // An unknown type leaves the rows; a family B type shows all again.
    panel.setDeviceRows(-1);
    for (int row = 0; row < 8; ++row)
        QCOMPARE(box(panel, boxNames[row])->isVisible(), visible[row]);
    panel.setDeviceRows(22);
    // The labels are checked as well, since a row is a box with its captions and both must come
    // back together.
    const QList<QLabel *> labels = panel.findChildren<QLabel *>();
    for (int row = 0; row < 8; ++row)
        QVERIFY(box(panel, boxNames[row])->isVisible());
    for (QLabel *label : labels)
        QVERIFY(label->isVisible());
}

void TestIrParamSetting::unitTables()
{
    IRParamSetting panel;
    QDoubleSpinBox *ambient = box(panel, "ambientTemperatureValue");
    QDoubleSpinBox *distance = box(panel, "targetDistanceValue");
    QDoubleSpinBox *dew = box(panel, "dewPointValue");
    panel.setTemperatureUnit(TempUnitFahrenheit);
    // The limits of 0 and 50 °C become 32 and 122 °F.
    QCOMPARE(ambient->minimum(), 32.0);
    QCOMPARE(ambient->maximum(), 122.0);
    QCOMPARE(ambient->suffix(), QStringLiteral("\u2109"));
    QCOMPARE(dew->suffix(), QStringLiteral("\u2109"));
    QCOMPARE(dew->maximum(), 400.0);
    panel.setTemperatureUnit(TempUnitKelvin);
    // The Kelvin limits are offset by 273.1 but values by 273.15, so 25 °C reads 298.15 in a box
    // that starts at 273.1.
    QCOMPARE(ambient->minimum(), 273.1);
    QCOMPARE(ambient->maximum(), 323.1);
    QCOMPARE(ambient->value(), 298.15);

    QCOMPARE(distance->minimum(), 0.1);
    // Metres are already the unit here, so the call changes nothing and the minimum stays 0.1.
    // Coming back to metres from feet further down does set the limits anew, with a minimum of 0.
    panel.setDistanceUnit(DistanceMeter);
    QCOMPARE(distance->minimum(), 0.1);
    panel.setDistanceUnit(DistanceYard);
    QCOMPARE(distance->maximum(), 54.68);
    QCOMPARE(distance->suffix(), QStringLiteral("yd"));
    panel.setDistanceUnit(DistanceFoot);
    QCOMPARE(distance->maximum(), 164.04); // 164.042 held to the two decimals of the box
    panel.setDistanceUnit(DistanceMeter);
    QCOMPARE(distance->minimum(), 0.0);
    QCOMPARE(distance->maximum(), 50.0);

    panel.show();
    QSignalSpy spy(&panel, &IRParamSetting::irSettingParamValueChanged);
    // With the minimum now 0, a typed zero is accepted and emitted as it is.
    enter(distance, QStringLiteral("0"));
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(1).toDouble(), 0.0);
}

void TestIrParamSetting::languageChangeKeepsState()
{
    IRParamSetting panel;
    panel.show();
    panel.setTemperatureUnit(TempUnitKelvin);
    panel.updateIrParams(0.8, 30, 20, 40, 2, 22, 0.7);
    panel.setDeviceRows(16);
    QEvent event(QEvent::LanguageChange);
    // sendEvent delivers at once, so the panel has handled the language change before the checks.
    // Unit, values and hidden rows must survive it: 30 °C still reads 30 + 273.15 = 303.15 K.
    QCoreApplication::sendEvent(&panel, &event);
    QCOMPARE(box(panel, "reTemperatureValue")->value(), 303.15);
    QCOMPARE(box(panel, "reTemperatureValue")->suffix(), QStringLiteral("K"));
    QVERIFY(!box(panel, "airTempValue")->isVisible());
    QCOMPARE(panel.findChild<QLabel *>(QStringLiteral("humidityName"))->text(), QStringLiteral("相对湿度"));
}

QTEST_MAIN(TestIrParamSetting)
#include "tst_irparamsetting.moc"
