/*
 * Checks the two temperature alarm panels, one global and one for a single measuring tool, through
 * their boxes and marks. Limits are taken in and emitted in Celsius and converted for display
 * only, so loading values or switching the unit emits nothing. A typed limit that would cross its
 * partner is held at the partner's value, and the held value is both shown and emitted. The tool
 * panel puts the tool's name first in its signals, so the name must be set before the user edits.
 */
#include "base/temptooltypes.h"
#include "base/units.h"
#include "measurepanels/analysistypes.h"
#include "measurepanels/temperaturealarmsetting.h"
#include "widgets/labels.h"

#include <QDoubleSpinBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

namespace {

// A template, because both panels use the same object names for their boxes. The word template
// before findChild is required since the type of panel depends on the parameter.
template<typename Panel> QDoubleSpinBox *box(Panel &panel, const char *name)
{
    return panel.template findChild<QDoubleSpinBox *>(QLatin1String(name));
}

void enter(QDoubleSpinBox *spin, const QString &text)
{
    spin->setFocus();
    // The old number is selected so that typing replaces it; Return then finishes the edit.
    spin->selectAll();
    QTest::keyClicks(spin, text);
    QTest::keyClick(spin, Qt::Key_Return);
}

using Emission = QList<QVariant>;

} // namespace

class TestTemperatureAlarmSetting final : public QObject {
    Q_OBJECT
private slots:
    void globalClamp_data();
    void globalClamp();
    void fahrenheitDisplayAndStorage();
    void unitSwitchIsSilent();
    void marksEmitTheirCodes();
    void toolPanelLoadsSilently();
    void toolClampAndName();
};

void TestTemperatureAlarmSetting::globalClamp_data()
{
    QTest::addColumn<QStringList>("boxes");
    QTest::addColumn<QStringList>("texts");
    // An emission is the alarm code, then two values. A single limit uses the first and leaves the
    // second at 0, while the interval sends its lower and upper end.
    QTest::addColumn<QList<Emission>>("emitted");
    QTest::addColumn<QString>("lastBox");
    QTest::addColumn<double>("lastShown");
    // High and low both start at 25, so a low of 30 is cut to 25.
    QTest::newRow("low above high held at high")
        << QStringList { QStringLiteral("lowAlertTempValue") } << QStringList { QStringLiteral("30") }
        << QList<Emission> { { int(AlarmLow), 25.0, 0.0 } } << "lowAlertTempValue" << 25.0;
    // The two limits may be equal; only crossing is prevented.
    QTest::newRow("high equal to low accepted")
        << QStringList { QStringLiteral("highAlertTempValue") } << QStringList { QStringLiteral("25") }
        << QList<Emission> { { int(AlarmHigh), 25.0, 0.0 } } << "highAlertTempValue" << 25.0;
    QTest::newRow("high below low held at low")
        << QStringList { QStringLiteral("highAlertTempValue") } << QStringList { QStringLiteral("10") }
        << QList<Emission> { { int(AlarmHigh), 25.0, 0.0 } } << "highAlertTempValue" << 25.0;
    // The interval starts as 20..25. The lower end moves to 22 and is emitted with the untouched
    // 25; then 21 for the upper end is below 22, is held there, and the pair becomes 22 and 22.
    QTest::newRow("interval lower then upper")
        << QStringList { QStringLiteral("sectlAlertTempValue"), QStringLiteral("secthAlertTempValue") }
        << QStringList { QStringLiteral("22"), QStringLiteral("21") }
        << QList<Emission> { { int(AlarmInterval), 22.0, 25.0 }, { int(AlarmInterval), 22.0, 22.0 } }
        << "secthAlertTempValue" << 22.0;
}

void TestTemperatureAlarmSetting::globalClamp()
{
    QFETCH(QStringList, boxes);
    QFETCH(QStringList, texts);
    QFETCH(QList<Emission>, emitted);
    QFETCH(QString, lastBox);
    QFETCH(double, lastShown);
    TemperatureAlarmSetting panel;
    panel.show();
    QSignalSpy spy(&panel, &TemperatureAlarmSetting::temperatureAlarmValueChanged);
    for (int i = 0; i < boxes.size(); ++i)
        enter(box(panel, qPrintable(boxes[i])), texts[i]);
    // The count is compared first, so a missing or extra signal fails here before the loop reads
    // the spy by index.
    QCOMPARE(spy.count(), emitted.size());
    for (int i = 0; i < emitted.size(); ++i) {
        QCOMPARE(spy.at(i).at(0).toInt(), emitted[i].at(0).toInt());
        QCOMPARE(spy.at(i).at(1).toDouble(), emitted[i].at(1).toDouble());
        QCOMPARE(spy.at(i).at(2).toDouble(), emitted[i].at(2).toDouble());
    }
    // The box must show the held value and not the text typed.
    QCOMPARE(box(panel, qPrintable(lastBox))->value(), lastShown);
}

void TestTemperatureAlarmSetting::fahrenheitDisplayAndStorage()
{
    TemperatureAlarmSetting panel;
    panel.setTemperatureUnit(TempUnitFahrenheit);
    QDoubleSpinBox *high = box(panel, "highAlertTempValue");
    QCOMPARE(high->value(), 77.0);
    // The limits of the box are -20 and 1200 °C, shown here as -4 and 2192 °F.
    QCOMPARE(high->minimum(), -4.0);
    QCOMPARE(high->maximum(), 2192.0);
    QCOMPARE(high->suffix(), QStringLiteral("\u2109"));
    panel.show();
    QSignalSpy spy(&panel, &TemperatureAlarmSetting::temperatureAlarmValueChanged);
    // High is raised to 212 °F = 100 °C first, then low set to 32 °F = 0 °C. Neither crosses the
    // other, so both are emitted as typed, in Celsius.
    enter(high, QStringLiteral("212"));
    enter(box(panel, "lowAlertTempValue"), QStringLiteral("32"));
    QCOMPARE(spy.count(), 2);
    QCOMPARE(spy.at(0).at(1).toDouble(), 100.0);
    QCOMPARE(spy.at(1).at(1).toDouble(), 0.0);
    panel.setTemperatureUnit(TempUnitKelvin);
    // 100 °C reads 100 + 273.15 = 373.15, while the limits are offset by 273.1, which makes -20
    // into 253.1.
    QCOMPARE(high->value(), 373.15);
    QCOMPARE(high->minimum(), 253.1);
    QCOMPARE(high->maximum(), 1473.1);
}

void TestTemperatureAlarmSetting::unitSwitchIsSilent()
{
    TemperatureAlarmSetting panel;
    QSignalSpy values(&panel, &TemperatureAlarmSetting::temperatureAlarmValueChanged);
    QSignalSpy states(&panel, &TemperatureAlarmSetting::temperatureAlarmStateChanged);
    panel.setTemperatureUnit(TempUnitFahrenheit);
    // The second call must not convert again: 20 °C is 68 °F, and taking 68 as Celsius would show
    // 154.4.
    panel.setTemperatureUnit(TempUnitFahrenheit);
    QCOMPARE(box(panel, "sectlAlertTempValue")->value(), 68.0);
    QCOMPARE(values.count() + states.count(), 0);
}

void TestTemperatureAlarmSetting::marksEmitTheirCodes()
{
    TemperatureAlarmSetting panel;
    panel.show();
    QSignalSpy spy(&panel, &TemperatureAlarmSetting::temperatureAlarmStateChanged);
    const char *const marks[] = { "highAlertTempRB", "lowAlertTempRB", "sectAlertTempRB" };
    for (const char *mark : marks)
        panel.findChild<QPushButton *>(QLatin1String(mark))->click();
    // The second click on this mark switches it off. The marks work independently, so the clicks
    // on the other two have not cleared it and no extra signals appear.
    panel.findChild<QPushButton *>(QStringLiteral("highAlertTempRB"))->click();
    QCOMPARE(spy.count(), 4);
    // The marks were clicked in the order of their codes, so the position of a signal is also its
    // code.
    for (int code = 0; code < 3; ++code) {
        QCOMPARE(spy.at(code).at(0).toInt(), code);
        QCOMPARE(spy.at(code).at(1).toBool(), true);
    }
    QCOMPARE(spy.at(3).at(1).toBool(), false);
}

void TestTemperatureAlarmSetting::toolPanelLoadsSilently()
{
    ToolTemperatureAlarmSetting panel;
    QSignalSpy values(&panel, &ToolTemperatureAlarmSetting::toolTempAlarmValueChanged);
    QSignalSpy states(&panel, &ToolTemperatureAlarmSetting::toolTempAlarmStateChanged);
    panel.setToolName(QStringLiteral("R1"));
    // The unit is set before the alarm data, so the Celsius limits loaded below have to be
    // converted as they arrive: 100 becomes 212 and 0 becomes 32.
    panel.setTemperatureUnit(TempUnitFahrenheit);
    AlertDataItem item;
    item.high = 100.0f;
    item.low = 0.0f;
    item.highEnabled = true;
    panel.setAlarmParam(item);
    QCOMPARE(box(panel, "highAlertTempValue")->value(), 212.0);
    QCOMPARE(box(panel, "lowAlertTempValue")->value(), 32.0);
    auto *highMark = panel.findChild<QPushButton *>(QStringLiteral("highAlertTempRB"));
    QVERIFY(highMark->isChecked());
    QVERIFY(!panel.findChild<QPushButton *>(QStringLiteral("lowAlertTempRB"))->isChecked());
    QCOMPARE(values.count() + states.count(), 0);

    panel.show();
    // The loaded data had already checked the mark, so this click turns the alarm off and the
    // state sent is false.
    highMark->click();
    QCOMPARE(states.count(), 1);
    QCOMPARE(states.at(0).at(0).toString(), QStringLiteral("R1"));
    QCOMPARE(states.at(0).at(1).toInt(), int(AlarmHigh));
    QCOMPARE(states.at(0).at(2).toBool(), false);
}

void TestTemperatureAlarmSetting::toolClampAndName()
{
    ToolTemperatureAlarmSetting panel;
    auto *title = panel.findChild<BaseTitleWidget *>(QStringLiteral("commTitle"));
    QCOMPARE(title->title(), QStringLiteral("温度报警"));
    // Until a tool is named the title is the plain caption; a name is put in front of it.
    panel.setToolName(QStringLiteral("L2"));
    QCOMPARE(title->title(), QStringLiteral("L2 温度报警"));
    // The same name again leaves the title bar alone.
    title->setTitleText(QStringLiteral("marker"));
    // The marker set directly on the title bar would be overwritten if the panel rebuilt its title
    // for an unchanged name.
    panel.setToolName(QStringLiteral("L2"));
    QCOMPARE(title->title(), QStringLiteral("marker"));
    panel.setToolName(QStringLiteral("L3"));
    QCOMPARE(title->title(), QStringLiteral("L3 温度报警"));
    AlertDataItem item;
    // Both limits are exact in binary, so the floats compare equal to the doubles that come back
    // from the boxes.
    item.high = 40.5f;
    item.low = 20.25f;
    panel.setAlarmParam(item);
    panel.show();
    QSignalSpy spy(&panel, &ToolTemperatureAlarmSetting::toolTempAlarmValueChanged);
    // 50 is above the high limit and is held at 40.5. The 60 typed next lies above that low limit
    // and is taken as it is.
    enter(box(panel, "lowAlertTempValue"), QStringLiteral("50"));
    enter(box(panel, "highAlertTempValue"), QStringLiteral("60"));
    QCOMPARE(spy.count(), 2);
    QCOMPARE(spy.at(0).at(0).toString(), QStringLiteral("L3"));
    QCOMPARE(spy.at(0).at(1).toInt(), int(AlarmLow));
    QCOMPARE(spy.at(0).at(2).toDouble(), 40.5);
    QCOMPARE(box(panel, "lowAlertTempValue")->value(), 40.5);
    QCOMPARE(spy.at(1).at(1).toInt(), int(AlarmHigh));
    QCOMPARE(spy.at(1).at(2).toDouble(), 60.0);
}

QTEST_MAIN(TestTemperatureAlarmSetting)
#include "tst_temperaturealarmsetting.moc"
