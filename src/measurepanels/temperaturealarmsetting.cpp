/*
 * Two panels that edit temperature alarm limits, one for the whole image and one for a named tool,
 * built from the same row helpers. The limits live in members in °C, and the spin boxes only show
 * them in the current unit. A finished edit is converted back to °C, held at its partner limit,
 * stored and then emitted. A click on a mark emits the new on/off state. Limits or units set by
 * code update the boxes with their signals blocked.
 */
#include "measurepanels/temperaturealarmsetting.h"

#include "base/temptooltypes.h"
#include "base/units.h"
#include "measurepanels/analysispanelresources.h"
#include "measurepanels/analysistypes.h"
#include "measurepanels/panelstyle.h"
#include "widgets/labels.h"
#include "widgets/svgbuttons.h"

#include <QByteArray>
#include <QDoubleSpinBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace {

// Which side of its partner a threshold must stay on.
enum class PartnerSide { NotAbove, NotBelow };

// Inclusive limits of a spin box, in the display unit.
struct Range {
    double minimum;
    double maximum;
};

// One span in three units: 1200 °C is 1200 × 1.8 + 32 = 2192 °F, and -20 °C is 253.15 K, cut here
// to 253.1. Any other unit code gets the Celsius limits.
Range alarmRange(int unit)
{
    switch (unit) {
    case TempUnitFahrenheit:
        return { -4, 2192 };
    case TempUnitKelvin:
        return { 253.1, 1473.1 };
    default:
        return { -20, 1200 };
    }
}

// Creates a box in Celsius. formValue must equal the initial value of the member the box stands
// for, because the member is not read from the box until an edit finishes.
QDoubleSpinBox *makeThresholdBox(QWidget *parent, const char *objectName, double formValue)
{
    auto *box = new QDoubleSpinBox(parent);
    setupPanelSpinBox(box, objectName);
    box->setSuffix(QStringLiteral("\u2103"));
    box->setRange(-20, 1200);
    box->setSingleStep(0.01);
    // Range and decimals are set before the value, since the box clamps and rounds whatever it is
    // given to the settings in force at that moment.
    box->setDecimals(2);
    box->setValue(formValue);
    return box;
}

// For changes made by code rather than the user: the box shows the new value without emitting
// valueChanged.
void setBlocked(QDoubleSpinBox *box, double value)
{
    const QSignalBlocker blocker(box);
    box->setValue(value);
}

// The edited box's value in °C, held at the partner when it lies beyond it; the box then shows the
// partner box's value.
double takeThreshold(QDoubleSpinBox *box, int unit, const QDoubleSpinBox *partnerBox, double partner, PartnerSide side)
{
    // Example in Celsius: with the high limit at 25, typing 30 into the low box gives 30 > 25, so
    // the box is set back to 25 and 25 is returned. Typing 25 passes, as equal values are not
    // beyond.
    const double value = tempUnitToCelsius(box->value(), unit);
    const bool beyond = side == PartnerSide::NotAbove ? value > partner : value < partner;
    if (!beyond)
        return value;
    // Copying the partner's box, instead of converting its °C value again, makes both boxes show
    // the same number. This needs both boxes to be in the same unit.
    setBlocked(box, partnerBox->value());
    return partner;
}

// Connects the low and high box of a pair: a finished edit of one is taken in °C into low or high,
// held at the partner, and then reported with its TemperatureAlarmType code (AlarmLow or AlarmHigh).
template<typename Value, typename Report>
void connectThresholdPair(QWidget *panel, QDoubleSpinBox *lowBox, QDoubleSpinBox *highBox, const int &unit, Value &low,
                          Value &high, Report report)
{
    // unit, low and high are captured by reference so that each edit sees their current values;
    // they must therefore be members of the panel or outlive it. The panel is the context object,
    // so the connection ends with it. Enter and loss of focus both finish an edit, so a report can
    // come without a changed number.
    QObject::connect(lowBox, &QDoubleSpinBox::editingFinished, panel, [=, &unit, &low, &high] {
        // The limit is stored before the report, because the report callbacks read the members.
        low = static_cast<Value>(takeThreshold(lowBox, unit, highBox, high, PartnerSide::NotAbove));
        report(AlarmLow);
    });
    QObject::connect(highBox, &QDoubleSpinBox::editingFinished, panel, [=, &unit, &low, &high] {
        high = static_cast<Value>(takeThreshold(highBox, unit, lowBox, low, PartnerSide::NotBelow));
        report(AlarmHigh);
    });
}

// Shows the °C limits in another unit. The lists run in parallel and must have the same length and
// order. Values are computed from °C rather than from the old box contents, so switching units
// back and forth does not pile up rounding errors.
void applyUnit(const QList<QDoubleSpinBox *> &boxes, const QList<double> &celsius, int unit)
{
    const Range range = alarmRange(unit);
    for (int i = 0; i < boxes.size(); ++i) {
        const QSignalBlocker blocker(boxes[i]);
        boxes[i]->setSuffix(tempUnitSymbol(unit));
        // The range must change before the value: 1200 °C is 2192 °F, which the Celsius range
        // would clamp to 1200.
        boxes[i]->setRange(range.minimum, range.maximum);
        boxes[i]->setValue(celsiusToTempUnit(celsius[i], unit));
    }
}

// Must run before rows are added, since it installs the column layout that addAlarmRow appends to.
BaseTitleWidget *makePanelFrame(QWidget *panel, const QMargins &margins)
{
    panel->setStyleSheet(QStringLiteral("color:white;"));
    auto *layout = new QVBoxLayout(panel);
    layout->setSpacing(0);
    layout->setContentsMargins(margins);
    auto *title = new BaseTitleWidget(panel);
    title->setObjectName(QStringLiteral("commTitle"));
    layout->addWidget(title);
    return title;
}

// Appends an empty row and stores its new label through the reference. The label takes the spare
// width, so what is added afterwards sits at the right edge.
QHBoxLayout *addAlarmRow(QWidget *panel, const char *layoutName, DpiLabel *&name, const char *nameObject)
{
    auto *row = new QHBoxLayout;
    row->setObjectName(QLatin1String(layoutName));
    row->setSpacing(3);
    row->setContentsMargins(20, 0, 16, 0);
    name = new DpiLabel(panel);
    name->setObjectName(QLatin1String(nameObject));
    row->addWidget(name, 1);
    // The cast holds because makePanelFrame gave the panel a QVBoxLayout.
    static_cast<QVBoxLayout *>(panel->layout())->addLayout(row);
    return row;
}

// Appends to the end of the row, so call it after the boxes are in place.
SvgPushButton *addMark(QWidget *panel, QHBoxLayout *row, const char *objectName)
{
    auto *mark = new SvgPushButton(panel);
    setupRadioMark(mark, objectName);
    row->addWidget(mark);
    return mark;
}

// A row of one threshold: name, box at 25 °C and mark, named after the key ("low" gives lowAlertLayout,
// lowAlertName, lowAlertTempValue and lowAlertTempRB).
void addThresholdRow(QWidget *panel, const char *key, DpiLabel *&name, QDoubleSpinBox *&value, SvgPushButton *&mark)
{
    // The joined names below are temporaries that last until the end of their statement, which is
    // enough because setObjectName copies them.
    const QByteArray prefix = QByteArray(key) + "Alert";
    QHBoxLayout *row = addAlarmRow(panel, (prefix + "Layout").constData(), name, (prefix + "Name").constData());
    value = makeThresholdBox(panel, (prefix + "TempValue").constData(), 25);
    row->addWidget(value);
    mark = addMark(panel, row, (prefix + "TempRB").constData());
}

// Makes each mark a square as high as the first label's minimum height, read after the labels have
// been fitted. The label list must not be empty.
void fitLabelsAndMarks(const QList<DpiLabel *> &labels, const QList<SvgPushButton *> &marks)
{
    for (DpiLabel *label : labels)
        label->adjustSizeToText();
    const int side = labels.first()->minimumHeight();
    for (SvgPushButton *mark : marks)
        mark->setFixedSize(side, side);
}

} // namespace

TemperatureAlarmSetting::TemperatureAlarmSetting(QWidget *parent)
    : QWidget(parent)
{
    ensureAnalysisPanelResources();
    setObjectName(QStringLiteral("TemperatureAlarmSetting"));
    resize(400, 136);
    m_title = makePanelFrame(this, QMargins(0, 0, 0, 0));
    addThresholdRow(this, "low", m_lowName, m_lowValue, m_lowMark);
    addThresholdRow(this, "high", m_highName, m_highValue, m_highMark);
    QHBoxLayout *sectRow = addAlarmRow(this, "sectAlertLayout", m_sectName, "sectAlertName");
    m_sectLowValue = makeThresholdBox(this, "sectlAlertTempValue", 20);
    auto *tilde = new QLabel(QStringLiteral("~"), this);
    tilde->setObjectName(QStringLiteral("label"));
    m_sectHighValue = makeThresholdBox(this, "secthAlertTempValue", 25);
    sectRow->addWidget(m_sectLowValue);
    sectRow->addWidget(tilde);
    sectRow->addWidget(m_sectHighValue);
    m_sectMark = addMark(this, sectRow, "sectAlertTempRB");

    // Texts go in before updateSize, which fits the labels to them.
    retranslate();
    m_title->setTitle(tr("温度报警"), QIcon(QStringLiteral(":/analysis/ic_alert_setting.svg")));
    updateSize();

    // Typing 30 as the low limit while the high one is 25 emits AlarmLow with 25 and 0.
    connectThresholdPair(this, m_lowValue, m_highValue, m_temperatureUnit, m_low, m_high, [this](int type) {
        emit temperatureAlarmValueChanged(type, type == AlarmLow ? m_low : m_high, 0);
    });
    // An edit at either end reports the whole interval, so the code passed in is ignored.
    connectThresholdPair(this, m_sectLowValue, m_sectHighValue, m_temperatureUnit, m_sectLow, m_sectHigh,
                         [this](int) { emit temperatureAlarmValueChanged(AlarmInterval, m_sectLow, m_sectHigh); });
    connect(m_highMark, &QPushButton::clicked, this,
            [this](bool checked) { emit temperatureAlarmStateChanged(AlarmHigh, checked); });
    connect(m_lowMark, &QPushButton::clicked, this,
            [this](bool checked) { emit temperatureAlarmStateChanged(AlarmLow, checked); });
    connect(m_sectMark, &QPushButton::clicked, this,
            [this](bool checked) { emit temperatureAlarmStateChanged(AlarmInterval, checked); });
}

// The connected edit handlers read m_temperatureUnit by reference, so member and boxes must change
// together. The stored °C limits stay as they are and nothing is emitted.
void TemperatureAlarmSetting::setTemperatureUnit(int unit)
{
    m_temperatureUnit = unit;
    applyUnit({ m_lowValue, m_highValue, m_sectLowValue, m_sectHighValue }, { m_low, m_high, m_sectLow, m_sectHigh },
              unit);
}

// Call updateSize afterwards to fit the labels and marks to the new font.
void TemperatureAlarmSetting::setNewFont(const QFont &font)
{
    m_title->setTitleFont(font);
    for (QWidget *widget : std::initializer_list<QWidget *> { m_lowName, m_highName, m_sectName, m_lowValue,
                                                              m_highValue, m_sectLowValue, m_sectHighValue })
        widget->setFont(font);
}

void TemperatureAlarmSetting::updateSize()
{
    fitLabelsAndMarks({ m_lowName, m_highName, m_sectName }, { m_lowMark, m_highMark, m_sectMark });
}

void TemperatureAlarmSetting::retranslate()
{
    setWindowTitle(tr("Form"));
    m_lowName->setText(tr("低温报警"));
    m_highName->setText(tr("高温报警"));
    m_sectName->setText(tr("区间报警"));
    m_title->setTitleText(tr("温度报警"));
}

void TemperatureAlarmSetting::changeEvent(QEvent *event)
{
    // Qt sends this event when a translator is installed or removed.
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QWidget::changeEvent(event);
}

// Built like the whole-image panel, but without the interval row and with the tool name in its
// title and signals.
ToolTemperatureAlarmSetting::ToolTemperatureAlarmSetting(QWidget *parent)
    : QWidget(parent)
{
    ensureAnalysisPanelResources();
    setObjectName(QStringLiteral("ToolTemperatureAlarmSetting"));
    resize(400, 108);
    m_title = makePanelFrame(this, QMargins(0, 2, 0, 2));
    addThresholdRow(this, "low", m_lowName, m_lowValue, m_lowMark);
    addThresholdRow(this, "high", m_highName, m_highValue, m_highMark);

    retranslate();
    m_title->setTitle(tr("温度报警"), QIcon(QStringLiteral(":/analysis/ic_alert_setting.svg")));
    updateSize();

    // m_toolName is read when the signal is emitted, so a panel reused for another tool reports
    // the new name, and an empty one before setToolName.
    connectThresholdPair(this, m_lowValue, m_highValue, m_temperatureUnit, m_low, m_high, [this](int type) {
        emit toolTempAlarmValueChanged(m_toolName, type, type == AlarmLow ? m_low : m_high);
    });
    connect(m_highMark, &QPushButton::clicked, this,
            [this](bool checked) { emit toolTempAlarmStateChanged(m_toolName, AlarmHigh, checked); });
    connect(m_lowMark, &QPushButton::clicked, this,
            [this](bool checked) { emit toolTempAlarmStateChanged(m_toolName, AlarmLow, checked); });
}

// Takes the limits as given; their order is checked only when an edit finishes.
void ToolTemperatureAlarmSetting::setAlarmParam(const AlertDataItem &item)
{
    m_high = item.high;
    m_low = item.low;
    m_highEnabled = item.highEnabled;
    m_lowEnabled = item.lowEnabled;
    showThresholds();
    // setChecked does not emit clicked, so loading the marks is not reported as a user action.
    m_highMark->setChecked(m_highEnabled);
    m_lowMark->setChecked(m_lowEnabled);
}

// The box rounds to two decimals, which hides float noise: 36.6f is about 36.599998 and shows as
// 36.60.
void ToolTemperatureAlarmSetting::showThresholds()
{
    setBlocked(m_highValue, celsiusToTempUnit(m_high, m_temperatureUnit));
    setBlocked(m_lowValue, celsiusToTempUnit(m_low, m_temperatureUnit));
}

void ToolTemperatureAlarmSetting::setToolName(const QString &name)
{
    if (name == m_toolName)
        return;
    m_toolName = name;
    m_title->setTitleText(titleText());
}

QString ToolTemperatureAlarmSetting::titleText() const
{
    return m_toolName.isEmpty() ? tr("温度报警") : m_toolName + QLatin1Char(' ') + tr("温度报警");
}

void ToolTemperatureAlarmSetting::setTemperatureUnit(int unit)
{
    m_temperatureUnit = unit;
    applyUnit({ m_lowValue, m_highValue }, { m_low, m_high }, unit);
}

void ToolTemperatureAlarmSetting::setNewFont(const QFont &font)
{
    m_title->setTitleFont(font);
    for (QWidget *widget : std::initializer_list<QWidget *> { m_lowName, m_highName, m_lowValue, m_highValue })
        widget->setFont(font);
}

void ToolTemperatureAlarmSetting::updateSize()
{
    fitLabelsAndMarks({ m_lowName, m_highName }, { m_lowMark, m_highMark });
}

void ToolTemperatureAlarmSetting::retranslate()
{
    setWindowTitle(tr("Form"));
    m_lowName->setText(tr("低温报警"));
    m_highName->setText(tr("高温报警"));
    // Goes through titleText so that a language change keeps the tool name.
    m_title->setTitleText(titleText());
}

void ToolTemperatureAlarmSetting::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QWidget::changeEvent(event);
}
