/*
 * Shows the measuring parameters as rows of spin boxes and keeps their values in °C and metres,
 * apart from what the boxes display. Pushed values go into the members first and are then
 * converted into the boxes with signals blocked; a finished edit goes the other way, from box to
 * member, and is then emitted in the stored unit. The dew point is derived from ambient
 * temperature and humidity and cached, so it has to be recomputed before it is shown. A unit
 * change touches suffixes, ranges and displayed numbers but leaves the stored values alone.
 */
#include "measurepanels/irparamsetting.h"

#include "base/devicefamily.h"
#include "base/dewpoint.h"
#include "base/units.h"
#include "measurepanels/analysispanelresources.h"
#include "measurepanels/analysistypes.h"
#include "measurepanels/panelstyle.h"
#include "widgets/labels.h"

#include <QCoreApplication>
#include <QDoubleSpinBox>
#include <QEvent>
#include <QSignalBlocker>

#include <algorithm>
#include <cmath>

namespace {

// What the constructor needs to build one row. The text is the untranslated source that
// retranslate looks up, and the suffix is UTF-8. Suffix and range of the temperature and distance
// rows hold until the first unit change replaces them.
struct RowSpec {
    const char *nameObject;
    const char *valueObject;
    const char *text;
    const char *suffix;
    double minimum;
    double maximum;
    double step;
    int decimals;
    double formValue;
};

// Rows top to bottom; the row index is the IrParamType code, the last row is the dew point.
const RowSpec rowSpecs[] = {
    { "emissivityName", "emissivityValue", QT_TRANSLATE_NOOP("IRParamSetting", "发射率"), "", 0.01, 1, 0.01, 2, 0.95 },
    { "reTemperatureName", "reTemperatureValue", QT_TRANSLATE_NOOP("IRParamSetting", "反射温度"), "\u2103", 0, 50, 0.01,
      2, 25 },
    { "ambientTemperatureName", "ambientTemperatureValue", QT_TRANSLATE_NOOP("IRParamSetting", "环境温度"), "\u2103", 0,
      50, 0.01, 2, 25 },
    { "humidityName", "humidityValue", QT_TRANSLATE_NOOP("IRParamSetting", "相对湿度"), "%RH", 0, 100, 1, 0, 50 },
    { "targetDistanceName", "targetDistanceValue", QT_TRANSLATE_NOOP("IRParamSetting", "目标距离"), "m", 0.1, 50, 0.01,
      2, 1 },
    { "airTempName", "airTempValue", QT_TRANSLATE_NOOP("IRParamSetting", "大气温度"), "\u2103", 0, 50, 0.01, 2, 25 },
    { "airTransmitName", "airTransmitValue", QT_TRANSLATE_NOOP("IRParamSetting", "大气透过率"), "", 0, 1, 0.01, 2, 1 },
    { "dewPointName", "dewPointValue", QT_TRANSLATE_NOOP("IRParamSetting", "露点温度"), "\u2103", 0, 400, 0.01, 2, 25 },
};

// Rows whose range follows the temperature unit. The dew point row is left out because
// setTemperatureUnit changes its suffix but not its range.
const int temperatureRows[] = { IrParamReflectedTemp, IrParamAmbientTemp, IrParamAtmosphericTemp };

struct Range {
    double minimum;
    double maximum;
};

// Limits for the temperature boxes in the display unit. The Fahrenheit pair is 0 to 50 °C
// converted: 0 * 1.8 + 32 = 32 and 50 * 1.8 + 32 = 122.
Range temperatureRange(int unit)
{
    switch (unit) {
    case TempUnitFahrenheit:
        return { 32, 122 };
    case TempUnitKelvin:
        return { 273.1, 323.1 };
    default:
        return { 0, 50 };
    }
}

// The 50 m limit in the display unit: 50 / 0.9144 = 54.68 yards and 50 / 0.3048 = 164.042 feet.
double distanceMaximum(int unit)
{
    switch (unit) {
    case DistanceYard:
        return 54.68;
    case DistanceFoot:
        return 164.042;
    default:
        return 50;
    }
}

// Writes a box without emitting valueChanged. The box clamps to its range and rounds to its
// decimals, so it can differ from the member: a humidity of 50.4 shows as 50 while m_humidity
// keeps 50.4.
void setBlocked(QDoubleSpinBox *box, double value)
{
    const QSignalBlocker blocker(box);
    box->setValue(value);
}

} // namespace

IRParamSetting::IRParamSetting(QWidget *parent)
    : QWidget(parent)
{
    ensureAnalysisPanelResources();
    setObjectName(QStringLiteral("IRParamSetting"));
    resize(300, 306);
    const RowPanel panel = buildRowPanel(this, QMargins(0, 0, 0, 6), QMargins(2, 2, 2, 2));
    m_title = panel.title;
    for (int row = 0; row < rowCount; ++row) {
        const RowSpec &spec = rowSpecs[row];
        auto *name = new DpiLabel(panel.body);
        name->setObjectName(QLatin1String(spec.nameObject));
        name->setMinimumHeight(30);
        name->setMaximumHeight(42);
        auto *value = new QDoubleSpinBox(panel.body);
        setupPanelSpinBox(value, spec.valueObject);
        value->setSuffix(QString::fromUtf8(spec.suffix));
        value->setRange(spec.minimum, spec.maximum);
        value->setSingleStep(spec.step);
        value->setDecimals(spec.decimals);
        value->setValue(spec.formValue);
        addPanelRow(panel, name, value, 20);
        m_names[row] = name;
        m_values[row] = value;
    }
    QDoubleSpinBox *dew = m_values[dewPointRow];
    dew->setStyleSheet(QStringLiteral("QDoubleSpinBox{\n\tborder:none;\n\tbackground:transparent;\n\tcolor:white;\n}"));
    dew->setReadOnly(true);
    // Replaces the table's placeholder of 25 with the dew point that belongs to the default
    // ambient temperature and humidity.
    recomputeDewPoint();
    showDewPoint();

    retranslate();
    m_title->setTitle(tr("全局测温参数"), QIcon(QStringLiteral(":/analysis/ic_ir_param_setting.svg")));
    adjustLabelSizes();
    // The loop stops before the read-only dew point row. Qt emits editingFinished on Enter or loss
    // of focus, not on setValue, so values written by the program do not come back as edits.
    for (int code = 0; code < dewPointRow; ++code)
        connect(m_values[code], &QDoubleSpinBox::editingFinished, this, [this, code] { onEditingFinished(code); });
}

// Takes the number from the box in the display unit, stores it in °C or metres and emits the
// stored form. With Fahrenheit selected, an entry of 77 is stored and emitted as 25, while the box
// goes on showing 77.
void IRParamSetting::onEditingFinished(int code)
{
    QDoubleSpinBox *box = m_values[code];
    const double shown = box->value();
    double stored = shown;
    switch (code) {
    case IrParamEmissivity:
        m_emissivity = shown;
        break;
    case IrParamReflectedTemp:
        stored = m_reflectedTemp = tempUnitToCelsius(shown, m_temperatureUnit);
        break;
    case IrParamAmbientTemp:
        stored = m_ambientTemp = tempUnitToCelsius(shown, m_temperatureUnit);
        break;
    case IrParamHumidity:
        m_humidity = shown;
        break;
    case IrParamDistance:
        stored = m_distance = distanceUnitToMeters(shown, m_distanceUnit);
        break;
    case IrParamAtmosphericTemp:
        stored = m_atmosphericTemp = tempUnitToCelsius(shown, m_temperatureUnit);
        break;
    case IrParamTransmittance:
        m_transmittance = shown;
        break;
    default:
        return;
    }
    // These two are the inputs of the dew point; the other parameters leave it unchanged.
    if (code == IrParamAmbientTemp || code == IrParamHumidity) {
        recomputeDewPoint();
        showDewPoint();
    }
    box->clearFocus();
    // Emitted last, so a slot that calls dewPointCelsius() already gets the value for the new
    // input.
    emit irSettingParamValueChanged(code, stored);
}

// Has to run after m_ambientTemp or m_humidity changes, because showDewPoint displays the cached
// result and computes nothing itself.
void IRParamSetting::recomputeDewPoint()
{
    m_dewPoint = dewPoint(static_cast<float>(m_ambientTemp), static_cast<float>(m_humidity));
}

// Fills all members before any box is written, and recomputes the dew point before
// showTemperatures displays it. The arguments are not range-checked: a reflected temperature of 60
// °C stays 60 in the member, though the Celsius box stops at 50.
void IRParamSetting::updateIrParams(double emissivity, double reflectedTemp, double ambientTemp, double humidity,
                                    double distance, double atmosphericTemp, double transmittance)
{
    m_emissivity = emissivity;
    m_reflectedTemp = reflectedTemp;
    m_ambientTemp = ambientTemp;
    m_humidity = humidity;
    m_distance = distance;
    m_atmosphericTemp = atmosphericTemp;
    m_transmittance = transmittance;
    recomputeDewPoint();
    setBlocked(m_values[IrParamHumidity], m_humidity);
    setBlocked(m_values[IrParamEmissivity], m_emissivity);
    setBlocked(m_values[IrParamTransmittance], m_transmittance);
    showTemperatures();
    showDistance();
}

void IRParamSetting::showDefaultParams()
{
    updateIrParams(kDefaultEmissivity, kDefaultTemp, kDefaultTemp, kDefaultHumidity, kDefaultDistance, kDefaultTemp,
                   kDefaultTransmittance);
}

void IRParamSetting::showTemperatures()
{
    setBlocked(m_values[IrParamReflectedTemp], celsiusToTempUnit(m_reflectedTemp, m_temperatureUnit));
    setBlocked(m_values[IrParamAmbientTemp], celsiusToTempUnit(m_ambientTemp, m_temperatureUnit));
    setBlocked(m_values[IrParamAtmosphericTemp], celsiusToTempUnit(m_atmosphericTemp, m_temperatureUnit));
    showDewPoint();
}

void IRParamSetting::showDewPoint()
{
    // A humidity of 0 % has no dew point: the box shows "--" at its minimum instead of a number.
    QDoubleSpinBox *dew = m_values[dewPointRow];
    if (std::isfinite(m_dewPoint)) {
        // Qt shows the special text whenever the value equals the minimum, so it must be cleared
        // here; otherwise a real dew point displayed as 0 would read "--".
        dew->setSpecialValueText(QString());
        setBlocked(dew, celsiusToTempUnit(m_dewPoint, m_temperatureUnit));
    } else {
        dew->setSpecialValueText(QStringLiteral("--"));
        setBlocked(dew, dew->minimum());
    }
}

void IRParamSetting::showDistance()
{
    setBlocked(m_values[IrParamDistance], metersToDistanceUnit(m_distance, m_distanceUnit));
}

void IRParamSetting::setTemperatureUnit(int unit)
{
    if (unit == m_temperatureUnit)
        return;
    // Stored before showTemperatures runs, since the conversion there uses it.
    m_temperatureUnit = unit;
    const QString suffix = tempUnitSymbol(unit);
    const Range range = temperatureRange(unit);
    for (int row : temperatureRows) {
        // setRange clamps the old number and would report that as a change. On a switch from
        // Celsius to Fahrenheit a box at 25 is first pushed up to 32; showTemperatures then writes
        // the correct 77 from the stored 25 °C. Converting from the member each time also keeps
        // rounding errors from adding up over repeated switches.
        const QSignalBlocker blocker(m_values[row]);
        m_values[row]->setSuffix(suffix);
        m_values[row]->setRange(range.minimum, range.maximum);
    }
    m_values[dewPointRow]->setSuffix(suffix);
    showTemperatures();
}

void IRParamSetting::setDistanceUnit(int unit)
{
    if (unit == m_distanceUnit)
        return;
    m_distanceUnit = unit;
    QDoubleSpinBox *box = m_values[IrParamDistance];
    {
        // Blocked for the same reason as in setTemperatureUnit: 100 ft would be cut to 50 on the
        // change to metres, before showDistance writes 30.48 from m_distance.
        const QSignalBlocker blocker(box);
        box->setSuffix(distanceUnitName(unit));
        box->setRange(0, distanceMaximum(unit));
    }
    showDistance();
}

// Chooses the visible rows by device family; the first matching test wins. Rows start as hidden,
// so the dew point appears only in the branch that fills the whole array. An unknown device type
// returns early and keeps the rows as they were.
void IRParamSetting::setDeviceRows(int devType)
{
    std::array<bool, rowCount> shown {};
    if (isFamilyB(devType))
        shown.fill(true);
    else if (isFamilyA(devType))
        shown[IrParamEmissivity] = shown[IrParamReflectedTemp] = shown[IrParamHumidity] = shown[IrParamDistance] = true;
    else if (isFamilyC(devType))
        std::fill(shown.begin(), shown.begin() + IrParamDistance + 1, true);
    else if (isAnyFamilyS(devType))
        shown[IrParamEmissivity] = true;
    else
        return;
    setRowsVisible(m_names, m_values, shown);
}

void IRParamSetting::setNewFont(const QFont &font)
{
    m_title->setTitleFont(font);
    for (int row = 0; row < rowCount; ++row) {
        m_names[row]->setFont(font);
        m_values[row]->setFont(font);
    }
}

void IRParamSetting::adjustLabelSizes()
{
    for (DpiLabel *name : m_names)
        name->adjustSizeToText();
}

void IRParamSetting::retranslate()
{
    setWindowTitle(tr("Form"));
    // The table holds source texts, so a language change can look them up afresh instead of
    // translating an already translated label.
    for (int row = 0; row < rowCount; ++row)
        m_names[row]->setText(QCoreApplication::translate("IRParamSetting", rowSpecs[row].text));
    m_title->setTitleText(tr("全局测温参数"));
}

void IRParamSetting::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QWidget::changeEvent(event);
}
