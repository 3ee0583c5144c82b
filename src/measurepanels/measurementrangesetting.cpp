/*
 * Offers the temperature ranges as radio rows, shows those that fit the device family and lens,
 * and checks the row for a given gear. One row number serves as index of names and buttons, as
 * button group id and as index of the visibility flags. A gear counts visible rows only, so
 * updateLensType() has to run before updateTempType() for the same device. The unit is stored,
 * while the device type is passed in with each call.
 */
#include "measurepanels/measurementrangesetting.h"

#include "base/devicefamily.h"
#include "base/units.h"
#include "measurepanels/analysispanelresources.h"
#include "measurepanels/analysistypes.h"
#include "measurepanels/panelstyle.h"
#include "widgets/labels.h"
#include "widgets/svgbuttons.h"

#include <QButtonGroup>
#include <QEvent>

namespace {

struct RowObjects {
    const char *name;
    const char *button;
};

// Entry n names the objects of row n, so the order must match the row ids.
const RowObjects rowObjects[] = {
    { "lowTempName", "lowTempRB" },       { "midTempName", "midTempRB" },   { "highTempName", "highTempRB" },
    { "highTempName_2", "highTempRB_2" }, { "autoTempName", "autoTempRB" },
};

// Gear texts of rows 0 to 3 by unit (Celsius, Fahrenheit, Kelvin); family B has four gears,
// families A and C two.
const char *const familyBTexts[3][4] = {
    { "-20\u2103~120\u2103", "0\u2103~600\u2103", "500\u2103~1200\u2103", "1000\u2103~2200\u2103" },
    { "-4\u2109~248\u2109", "32\u2109~1112\u2109", "932\u2109~2192\u2109", "1832\u2109~3992\u2109" },
    { "253.1K~393.1K", "273.1K~873.1K", "773.1K~1473.1K", "1273.1K~2473.1K" },
};
const char *const familyACTexts[3][2] = {
    { "-20\u2103~120\u2103", "0\u2103~650\u2103" },
    { "-4\u2109~248\u2109", "32\u2109~1202\u2109" },
    { "253.1K~393.1K", "273.1K~923.1K" },
};

} // namespace

MeasurementRangeSetting::MeasurementRangeSetting(QWidget *parent)
    : QWidget(parent)
    , m_group(new QButtonGroup(this))
{
    ensureAnalysisPanelResources();
    setObjectName(QStringLiteral("MeasurementRangeSetting"));
    resize(495, 202);
    const RowPanel panel = buildRowPanel(this, QMargins(0, 0, 0, 0), QMargins(2, 0, 0, 2));
    m_title = panel.title;
    for (int row = 0; row < rowCount; ++row) {
        auto *name = new DpiLabel(panel.body);
        name->setObjectName(QLatin1String(rowObjects[row].name));
        // The gear rows start with the Celsius texts of family B, in line with the initial unit 0.
        // The automatic row gets its text in retranslate().
        if (row < TempRangeAuto)
            name->setText(QString::fromUtf8(familyBTexts[0][row]));
        auto *button = new SvgPushButton(panel.body);
        setupRadioMark(button, rowObjects[row].button);
        addPanelRow(panel, name, button, 16);
        m_names[row] = name;
        m_buttons[row] = button;
        // The row number becomes the id that idClicked sends and checkedRow() returns.
        m_group->addButton(button, row);
    }
    retranslate();
    m_title->setTitle(tr("测温范围"), QIcon(QStringLiteral(":/analysis/ic_measure_range_setting.svg")));
    // Comes after retranslate(), since the automatic row has no text to be measured before that.
    adjustSizes();
    connect(m_group, &QButtonGroup::idClicked, this, &MeasurementRangeSetting::temperatureRangeTypeChanged);
    // setChecked() does not trigger idClicked, so this initial choice is not reported although the
    // signal is already connected.
    m_buttons[0]->setChecked(true);
}

void MeasurementRangeSetting::updateLensType(int devType, int lensType)
{
    // Starts with every row hidden, so each branch names only what it shows. In family B, lens
    // types 6 and 7 leave a single row; other lenses show rows 0, 1, 2 and 4.
    std::array<bool, rowCount> shown {};
    if (isFamilyB(devType)) {
        if (lensType == 6)
            shown[TempRangeVeryHigh] = true;
        else if (lensType == 7)
            shown[TempRangeLow] = true;
        else
            shown = { true, true, true, false, true };
    } else if (isFamilyA(devType) || isFamilyC(devType)) {
        // Rows 2 and 3 stay hidden: these families have only two gear texts.
        shown = { true, true, false, false, true };
    } else {
        // A device of no known family leaves the rows as they are.
        return;
    }
    setRowsVisible(m_names, m_buttons, shown);
}

// The families report the automatic range differently: A by a gear above 99, C by exactly 2. In
// family B the gear is purely a position among the visible rows, which can land on the automatic
// row too.
void MeasurementRangeSetting::updateTempType(int devType, int tempGear)
{
    if (isFamilyB(devType)) {
        checkVisibleRow(tempGear);
    } else if (isFamilyA(devType)) {
        if (tempGear > 99)
            m_buttons[TempRangeAuto]->setChecked(true);
        else
            checkVisibleRow(tempGear);
    } else if (isFamilyC(devType)) {
        if (tempGear == 2)
            m_buttons[TempRangeAuto]->setChecked(true);
        else
            checkVisibleRow(tempGear);
    }
}

void MeasurementRangeSetting::checkVisibleRow(int position)
{
    if (position < 0 || position >= rowCount)
        return;
    int seen = 0;
    for (SvgPushButton *button : m_buttons) {
        // isHidden() looks at the button's own state. isVisible() would also be false while the
        // whole panel is off screen, and then no row would be found.
        if (button->isHidden())
            continue;
        // With rows 0, 1, 2 and 4 shown, position 3 skips the hidden row 3 and checks row 4. With
        // a single row shown, position 1 finds nothing and the checked row stays.
        if (seen == position) {
            button->setChecked(true);
            return;
        }
        ++seen;
    }
}

void MeasurementRangeSetting::setUnitAndDevice(int devType, int unit)
{
    m_temperatureUnit = unit;
    setRowTexts(devType);
}

void MeasurementRangeSetting::setTemperatureUnit(int devType, int unit)
{
    // Only the unit is compared. After a change of device with the same unit, setUnitAndDevice()
    // is the call that rewrites the texts.
    if (unit != m_temperatureUnit)
        setUnitAndDevice(devType, unit);
}

void MeasurementRangeSetting::setRowTexts(int devType)
{
    // Guards the table index. An unknown unit has been stored by then, but the rows keep their
    // previous texts.
    if (m_temperatureUnit < 0 || m_temperatureUnit > 2)
        return;
    if (isFamilyB(devType)) {
        // Unit 1 and row 1 give "32℉~1112℉", the Fahrenheit form of 0 to 600 degrees Celsius.
        for (int row = 0; row < 4; ++row)
            m_names[row]->setText(QString::fromUtf8(familyBTexts[m_temperatureUnit][row]));
    } else if (isFamilyA(devType) || isFamilyC(devType)) {
        // Texts of rows 2 and 3 are left alone here; updateLensType() hides those rows for
        // families A and C.
        for (int row = 0; row < 2; ++row)
            m_names[row]->setText(QString::fromUtf8(familyACTexts[m_temperatureUnit][row]));
    }
}

void MeasurementRangeSetting::setNewFont(const QFont &font)
{
    m_title->setTitleFont(font);
    for (DpiLabel *name : m_names)
        name->setFont(font);
}

void MeasurementRangeSetting::adjustSizes()
{
    for (DpiLabel *name : m_names)
        name->adjustSizeToText();
    // Read after the labels were fitted, so that the square buttons match the height of the first
    // one.
    const int side = m_names[0]->minimumHeight();
    for (SvgPushButton *button : m_buttons)
        button->setFixedSize(side, side);
}

int MeasurementRangeSetting::checkedRow() const
{
    // Is -1 when no button of the group is checked.
    return m_group->checkedId();
}

bool MeasurementRangeSetting::isRowVisible(int row) const
{
    // at() throws std::out_of_range for a row outside 0 to 4, whereas checkVisibleRow() ignores
    // such a position.
    return !m_buttons.at(row)->isHidden() && !m_names.at(row)->isHidden();
}

QString MeasurementRangeSetting::rowText(int row) const
{
    return m_names.at(row)->text();
}

QWidget *MeasurementRangeSetting::rowButton(int row) const
{
    return m_buttons.at(row);
}

void MeasurementRangeSetting::retranslate()
{
    setWindowTitle(tr("Form"));
    // Only this row holds words; the gear rows consist of numbers and unit signs and come from
    // setRowTexts().
    m_names[TempRangeAuto]->setText(tr("自动量程"));
    for (SvgPushButton *button : m_buttons)
        button->setText(QString());
    m_title->setTitleText(tr("测温范围"));
}

void MeasurementRangeSetting::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QWidget::changeEvent(event);
}
