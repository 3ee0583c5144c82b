/*
 * Panel listing temperatures by tool under a sortable head, with row 0 standing for the whole
 * image. The rows live in the list widget, to which the methods here forward: tool rows are found
 * by name, row 0 by index. The four head buttons act as one sort selector, whose combined code is
 * emitted when it changes; the rows are not reordered here. Creating the whole-image row first is
 * what keeps the fixed index valid.
 */
#include "measurepanels/temperaturemeasuringinfo.h"

#include "measurecore/templistitem.h"
#include "measurepanels/resultviewresources.h"
#include "measurepanels/templistpanel.h"
#include "measurepanels/templistwidget.h"
#include "widgets/labels.h"
#include "widgets/switches.h"

#include <QEvent>
#include <QHBoxLayout>

#include <limits>

namespace {

// The object name matters beyond styling: orderSwitchTypeChanged uses it to find the column. The
// button is not checkable because its state is the sort order, not on or off.
SortTypeSwitch *makeSortSwitch(QWidget *parent, const char *objectName)
{
    auto *button = new SortTypeSwitch(parent);
    button->setObjectName(QLatin1String(objectName));
    button->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Expanding);
    button->setStyleSheet(QStringLiteral("QPushButton{\n\tborder:none;\n}"));
    button->setCheckable(false);
    return button;
}

} // namespace

// Adds the four head buttons to the common list form; the inherited part is filled by
// buildTempListForm.
struct TemperatureMeasuringInfo::Form : TempListForm {
    SortTypeSwitch *nameBtn = nullptr;
    SortTypeSwitch *maxTBtn = nullptr;
    SortTypeSwitch *minTBtn = nullptr;
    SortTypeSwitch *avgTBtn = nullptr;

    void setupUi(QWidget *form);
    void retranslateUi(QWidget *form);
};

void TemperatureMeasuringInfo::Form::setupUi(QWidget *form)
{
    form->setObjectName(QStringLiteral("TemperatureMeasuringInfo"));
    form->resize(300, 248);
    // The callback uses tableHead and headLayout, so the builder must have created both before
    // calling it. It must also run before the builder returns, because retranslateUi then uses the
    // buttons.
    buildTempListForm(form, *this, [this] {
        nameBtn = makeSortSwitch(tableHead, "nameBtn");
        maxTBtn = makeSortSwitch(tableHead, "maxTBtn");
        minTBtn = makeSortSwitch(tableHead, "minTBtn");
        avgTBtn = makeSortSwitch(tableHead, "avgTBtn");
        for (SortTypeSwitch *button : { nameBtn, maxTBtn, minTBtn, avgTBtn })
            headLayout->addWidget(button, 1);
        headLayout->addSpacerItem(new QSpacerItem(0, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    });
    retranslateUi(form);
}

void TemperatureMeasuringInfo::Form::retranslateUi(QWidget *form)
{
    form->setWindowTitle(QStringLiteral("Form"));
    // Form is no QObject, so the panel's tr supplies the translation context.
    nameBtn->setText(TemperatureMeasuringInfo::tr("名称"));
    maxTBtn->setText(TemperatureMeasuringInfo::tr("最大值"));
    minTBtn->setText(TemperatureMeasuringInfo::tr("最小值"));
    avgTBtn->setText(TemperatureMeasuringInfo::tr("平均值"));
}

TemperatureMeasuringInfo::TemperatureMeasuringInfo(QWidget *parent)
    : QWidget(parent)
    , m_form(std::make_unique<Form>())
{
    ensureResultViewResources();
    m_form->setupUi(this);
    m_form->commTitle->setTitle(tr("测温分析"), QIcon(QStringLiteral(":/analysis/ic_temp_tool_info.svg")));
    // Must be the first row added: updateGlobalRow, selectByName and changeEvent address it as row
    // 0. Its average starts as NaN.
    appendItem(tr("全图"), kMaxSearchStart, kMinSearchStart, std::numeric_limits<float>::quiet_NaN(), false, false, 0);
    relayoutForFont();
    for (SortTypeSwitch *button : { m_form->nameBtn, m_form->maxTBtn, m_form->minTBtn, m_form->avgTBtn })
        connect(button, &SortTypeSwitch::orderSwitchTypeChanged, this,
                &TemperatureMeasuringInfo::orderSwitchTypeChanged);
    connect(m_form->listView, &TempListWidget::itemClicked, this, &TemperatureMeasuringInfo::itemClicked);
}

// Defined here because destroying the unique_ptr needs the complete Form type.
TemperatureMeasuringInfo::~TemperatureMeasuringInfo() = default;

// Inserts at index count(), which is the end of the list, and returns that index. The new item is
// handed to the list widget and not deleted here.
int TemperatureMeasuringInfo::appendItem(const QString &name, float max, float min, float avg, bool maxAlarm,
                                         bool minAlarm, int alarmIcon)
{
    const int row = m_form->listView->count();
    m_form->listView->insertItem(row, new TempListItem { name, max, min, avg, maxAlarm, minAlarm, alarmIcon });
    return row;
}

// Updates the row with this name or, if there is none, appends one with alarm icon 0, so callers
// need not add a tool first.
void TemperatureMeasuringInfo::setItemValues(const QString &name, float max, float min, float avg, bool maxAlarm,
                                             bool minAlarm)
{
    const int row = m_form->listView->indexOfName(name);
    if (row < 0)
        appendItem(name, max, min, avg, maxAlarm, minAlarm, 0);
    else
        m_form->listView->updateRow(row, max, min, avg, maxAlarm, minAlarm);
}

// Passes both alarm flags as false, so this row is never marked as alarming through this path.
void TemperatureMeasuringInfo::updateGlobalRow(float max, float min, float avg)
{
    if (m_form->listView->count() > 0)
        m_form->listView->updateRow(0, max, min, avg, false, false);
}

void TemperatureMeasuringInfo::removeItemByName(const QString &name)
{
    m_form->listView->removeItemByName(name);
}

void TemperatureMeasuringInfo::clearToolRows()
{
    m_form->listView->removeAllButFirst();
}

// Starts at index 1 to leave the whole-image row alone.
void TemperatureMeasuringInfo::replaceToolRows(const QVector<TempListItem> &rows)
{
    m_form->listView->assignRowsFrom(1, rows);
}

void TemperatureMeasuringInfo::selectRow(int row)
{
    m_form->listView->selectRow(row);
}

// An empty name stands for the whole image and selects row 0.
void TemperatureMeasuringInfo::selectByName(const QString &name)
{
    if (name.isEmpty())
        selectRow(0);
    else
        m_form->listView->selectByName(name);
}

void TemperatureMeasuringInfo::setTemperatureUnit(int unit)
{
    m_form->listView->setTemperatureUnit(unit);
    // The rows are drawn on the viewport, so that is the widget to repaint.
    m_form->listView->viewport()->update();
}

void TemperatureMeasuringInfo::setDisplayRange(double low, double high)
{
    m_form->listView->setDisplayRange(low, high);
    m_form->listView->viewport()->update();
}

void TemperatureMeasuringInfo::setNewFont(const QFont &font)
{
    m_form->commTitle->setTitleFont(font);
    for (QWidget *widget : std::initializer_list<QWidget *> { m_form->nameBtn, m_form->avgTBtn, m_form->maxTBtn,
                                                              m_form->minTBtn, m_form->listView })
        widget->setFont(font);
}

void TemperatureMeasuringInfo::relayoutForFont()
{
    relayoutTempListPanel(this, m_form->tableHead, m_form->listView, tr("全图"));
}

TempListWidget *TemperatureMeasuringInfo::listWidget() const
{
    return m_form->listView;
}

// Merges the four buttons into one code, 2 * k + order, with k the position in the array. For
// order values 1 and 2, maxTBtn (k = 1) gives 3 and 4 and minTBtn gives 5 and 6, so reordering the
// array changes the emitted codes. An unknown object name leaves the code as it was and emits
// nothing.
void TemperatureMeasuringInfo::orderSwitchTypeChanged(const QString &objName, int orderSwitchType)
{
    SortTypeSwitch *const switches[] = { m_form->nameBtn, m_form->maxTBtn, m_form->minTBtn, m_form->avgTBtn };
    int code = m_sortType;
    bool matched = false;
    for (int k = 0; k < 4 && !matched; ++k) {
        if (switches[k]->objectName() != objName)
            continue;
        matched = true;
        for (int other = 0; other < 4; ++other) {
            // Only one column may hold an order at a time, so the others are reset.
            if (other != k)
                switches[other]->setOrderSwitchType(SortTypeSwitch::None);
        }
        code = orderSwitchType == SortTypeSwitch::None ? SortUnsorted : 2 * k + orderSwitchType;
    }
    if (code != m_sortType) {
        // Stored before emitting, so a slot that calls back in already meets the new code.
        m_sortType = code;
        emit temperatureInfoSortTypeChanged(code);
    }
}

void TemperatureMeasuringInfo::paintEvent(QPaintEvent *event)
{
    QWidget::paintEvent(event);
    // Drawn on the panel itself; Qt paints child widgets afterwards, on top of the grid.
    paintTempListGrid(this, m_form->tableHead, m_form->listView);
}

void TemperatureMeasuringInfo::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        m_form->retranslateUi(this);
        // The row's name is itself translated text, so it is replaced by index; a search for the
        // new wording would not find the old one.
        m_form->listView->setRowName(0, tr("全图"));
        m_form->commTitle->setTitleText(tr("测温分析"));
        return;
    }
    QWidget::changeEvent(event);
}
