/*
 * Builds a month calendar with hour, minute and second lists, and the popup that shows it. The
 * constructor makes the form and connects the button groups. initLayout then measures the font and
 * creates the scroll bars, time buttons and day cells, so it has to run before a value can be
 * marked on them. A click reaches setDay, setHour, setMinute or setSecond as a button id; these
 * store their part in the member fields, from which currentDateTime puts the value together. The
 * OK button sends that value to the dialog, which keeps it and finishes with 1.
 */
#include "widgets/datetimepicker.h"

#include "widgets/autowidthbtn.h"
#include "widgets/labels.h"
#include "widgets/materialscrollbar.h"
#include "widgets/widgetresources.h"

#include <QButtonGroup>
#include <QEvent>
#include <QGraphicsDropShadowEffect>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

#include <algorithm>

namespace {

constexpr int navButtonSize = 28;
constexpr int navIconSize = 16; // the size of the arrow pictures

const char *const listStyle = "QPushButton{border:none;}QPushButton:hover{background-color: #FF8A36;}"
                              "QPushButton:checked{background-color: rgb(255, 107, 0);color:white;}";

// Top edge of the button for value within its list, by the same formula that buildTimeList uses to
// place it; the two must change together. With an item height of 28, value 3 lies at 4 * 6 + 3 *
// 28 = 108.
int scrollOffset(int value, int itemHeight)
{
    return (value + 1) * DateTimeWidget::itemSpacing + value * itemHeight;
}

// An exclusive group refuses to uncheck its checked button, so exclusivity is lifted for the
// moment of clearing. Without that the old button would stay marked.
void uncheckAll(QButtonGroup *group)
{
    group->setExclusive(false);
    if (QAbstractButton *checked = group->checkedButton())
        checked->setChecked(false);
    group->setExclusive(true);
}

} // namespace

DateTimeWidget::DateTimeWidget(QWidget *parent)
    : QWidget(parent)
    , m_hourGroup(new QButtonGroup(this))
    , m_secondGroup(new QButtonGroup(this))
    , m_minuteGroup(new QButtonGroup(this))
    , m_dayGroup(new QButtonGroup(this))
{
    ensureWidgetResources();
    buildForm();
    // idClicked comes from clicks and not from setChecked, so marking a value in setDateTime or
    // setTime does not run back into these slots.
    connect(m_dayGroup, &QButtonGroup::idClicked, this, &DateTimeWidget::setDay);
    connect(m_hourGroup, &QButtonGroup::idClicked, this, &DateTimeWidget::setHour);
    connect(m_minuteGroup, &QButtonGroup::idClicked, this, &DateTimeWidget::setMinute);
    connect(m_secondGroup, &QButtonGroup::idClicked, this, &DateTimeWidget::setSecond);
}

// Gives 0 for a month outside 1..12. February is worked out apart from the table, so the 29 stored
// there is not what is returned.
int DateTimeWidget::daysInMonth(int year, int month)
{
    static const int lengths[12] = { 31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31 };
    if (month < 1 || month > 12)
        return 0;
    if (month == 2) {
        // 2024 is a leap year by the first part and 2000 by the last; 2100 divides by 100 but not
        // by 400 and gets 28 days.
        const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
        return leap ? 29 : 28;
    }
    return lengths[month - 1];
}

// Creates the widget tree: arrows and month over the day table on the left, time text over three
// lists on the right, the two buttons below. Font-dependent sizes, day cells and time buttons are
// left to initLayout.
void DateTimeWidget::buildForm()
{
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    m_panel = new QWidget(this);
    m_panel->setObjectName(QStringLiteral("dtMainWidget"));
    // The id selector keeps the background on the panel itself; a bare declaration would reach the
    // child widgets too, as the white text colour of the content widget below is meant to.
    m_panel->setStyleSheet(QStringLiteral("QWidget#dtMainWidget{background-color:rgb(37, 40, 43);}"));
    m_shadow = new QGraphicsDropShadowEffect(m_panel);
    m_shadow->setOffset(0, 0);
    m_shadow->setColor(QColor(37, 40, 43));
    m_shadow->setBlurRadius(20);
    m_panel->setGraphicsEffect(m_shadow);

    auto *panelColumn = new QVBoxLayout(m_panel);
    panelColumn->setSpacing(0);
    panelColumn->setContentsMargins(0, 0, 0, 0);

    auto *content = new QWidget(m_panel);
    content->setObjectName(QStringLiteral("contentWidget"));
    content->setStyleSheet(QStringLiteral("color:white;"));
    auto *contentRow = new QHBoxLayout(content);
    contentRow->setSpacing(0);
    contentRow->setContentsMargins(0, 0, 0, 0);

    auto *dateWidget = new QWidget(content);
    auto *dateColumn = new QVBoxLayout(dateWidget);
    dateColumn->setSpacing(0);
    dateColumn->setContentsMargins(0, 0, 0, 0);
    m_dateTitle = new QWidget(dateWidget);
    auto *titleRow = new QHBoxLayout(m_dateTitle);
    titleRow->setContentsMargins(10, 0, 10, 0);
    // Both arrays and the connections at the end share one order: year back, month back, month
    // forward, year forward.
    const char *const navNames[4] = { "lastYear", "lastMoth", "nextMonth", "nextYear" };
    const char *const navIcons[4] = { "pre_year", "pre_month", "next_moth", "next_year" };
    for (int i = 0; i < 4; ++i) {
        auto *button = new QPushButton(m_dateTitle);
        button->setObjectName(QLatin1String(navNames[i]));
        button->setFixedSize(navButtonSize, navButtonSize);
        button->setStyleSheet(QStringLiteral("QPushButton{border:none;background-image:url(:/base/%1.svg);"
                                             "background-position:center;background-repeat:no-repeat;}")
                                  .arg(QLatin1String(navIcons[i])));
        m_navButtons[i] = button;
    }
    m_dateLabel = new DpiLabel(m_dateTitle);
    m_dateLabel->setObjectName(QStringLiteral("dateLabel"));
    m_dateLabel->setAlignment(Qt::AlignCenter);
    m_dateLabel->setStyleSheet(QStringLiteral("font-weight:bold;"));
    titleRow->addWidget(m_navButtons[0]);
    titleRow->addWidget(m_navButtons[1]);
    // The stretch gives the label the spare width, which holds the arrows at the two edges.
    titleRow->addWidget(m_dateLabel, 1);
    titleRow->addWidget(m_navButtons[2]);
    titleRow->addWidget(m_navButtons[3]);
    dateColumn->addWidget(m_dateTitle);
    m_dateTable = new QWidget(dateWidget);
    m_dateTable->setObjectName(QStringLiteral("dateTable"));
    dateColumn->addWidget(m_dateTable);
    contentRow->addWidget(dateWidget, 1);

    auto *timeColumnWidget = new QWidget(content);
    auto *timeColumn = new QVBoxLayout(timeColumnWidget);
    timeColumn->setSpacing(0);
    timeColumn->setContentsMargins(0, 0, 0, 0);
    m_timeLabel = new DpiLabel(timeColumnWidget);
    m_timeLabel->setObjectName(QStringLiteral("timeLabel"));
    m_timeLabel->setAlignment(Qt::AlignCenter);
    m_timeLabel->setStyleSheet(QStringLiteral("font-weight:bold;"));
    timeColumn->addWidget(m_timeLabel);
    auto *listsRow = new QHBoxLayout;
    const char *const areaNames[3] = { "hScrollArea", "mScrollArea", "sScrollArea" };
    const char *const listNames[3] = { "hourWidget", "minuteWidget", "secondWidget" };
    for (int i = 0; i < 3; ++i) {
        auto *area = new QScrollArea(timeColumnWidget);
        area->setObjectName(QLatin1String(areaNames[i]));
        area->setFrameShape(QFrame::NoFrame);
        area->setStyleSheet(QStringLiteral("background:transparent;"));
        area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        // Created without a parent because setWidget hands it to the scroll area, which then owns
        // it.
        auto *list = new QWidget;
        list->setObjectName(QLatin1String(listNames[i]));
        area->setWidget(list);
        // The area fits the list to its viewport but not below the list's minimum height.
        // buildTimeList sets that height, and the scroll range follows from it.
        area->setWidgetResizable(true);
        m_scrollAreas[i] = area;
        m_lists[i] = list;
        listsRow->addWidget(area);
    }
    timeColumn->addLayout(listsRow);
    timeColumn->addStretch(1);
    contentRow->addWidget(timeColumnWidget);
    panelColumn->addWidget(content);

    m_bottomWidget = new QWidget(m_panel);
    m_bottomWidget->setObjectName(QStringLiteral("bottomWidget"));
    m_bottomWidget->setStyleSheet(QStringLiteral("QWidget#bottomWidget{border-top:1px solid black;}"));
    auto *bottomRow = new QHBoxLayout(m_bottomWidget);
    bottomRow->setContentsMargins(20, 0, 20, 0);
    m_todayBtn = new AutoWidthBtn(m_bottomWidget);
    m_todayBtn->setObjectName(QStringLiteral("todayBtn"));
    m_todayBtn->setMinimumSize(50, 24);
    m_todayBtn->setStyleSheet(
        QStringLiteral("QPushButton{border:none;color:rgb(255, 107, 0);}QPushButton:hover{color:rgb(255, 149, 0);}"));
    m_okBtn = new AutoWidthBtn(m_bottomWidget);
    m_okBtn->setObjectName(QStringLiteral("okBtn"));
    m_okBtn->setMinimumSize(50, 24);
    m_okBtn->setStyleSheet(QStringLiteral("QPushButton{border:none;border-radius:4px;background-color:rgb(255, 107, "
                                          "0);color:white;}QPushButton:hover{background-color:rgb(255, 149, 0);}"));
    bottomRow->addWidget(m_todayBtn);
    bottomRow->addStretch(1);
    bottomRow->addWidget(m_okBtn);
    panelColumn->addWidget(m_bottomWidget);
    outer->addWidget(m_panel);

    connect(m_navButtons[0], &QPushButton::clicked, this, &DateTimeWidget::on_lastYear_clicked);
    connect(m_navButtons[1], &QPushButton::clicked, this, &DateTimeWidget::on_lastMoth_clicked);
    connect(m_navButtons[2], &QPushButton::clicked, this, &DateTimeWidget::on_nextMonth_clicked);
    connect(m_navButtons[3], &QPushButton::clicked, this, &DateTimeWidget::on_nextYear_clicked);
    connect(m_todayBtn, &QPushButton::clicked, this, &DateTimeWidget::on_todayBtn_clicked);
    connect(m_okBtn, &QPushButton::clicked, this, &DateTimeWidget::on_okBtn_clicked);
}

void DateTimeWidget::initLayout()
{
    // The panel is placed by hand below, so the form's layout must not manage it any more.
    delete layout();

    m_dateLabel->adjustSize();
    // A small font makes the title row lower than its buttons: they shrink to the row, which still
    // holds their icons whole.
    const int titleHeight = std::max(m_dateLabel->height(), navIconSize);
    m_dateTitle->setFixedHeight(titleHeight);
    m_timeLabel->setFixedHeight(titleHeight);
    for (QPushButton *button : m_navButtons) {
        // A title row 20 pixels high gives buttons of 20 x 20, one of 40 pixels leaves them at 28
        // x 28.
        const int side = std::min(navButtonSize, titleHeight);
        button->setFixedSize(side, side);
    }
    for (AutoWidthBtn *button : { m_todayBtn, m_okBtn }) {
        button->setExtraWidth(70);
        button->setExtraHeight(10);
    }
    // The button texts are set before the bottom row takes its height from the button. The weekday
    // labels do not exist yet, hence the second call at the end.
    retranslate();
    m_bottomWidget->setFixedHeight(m_todayBtn->height() + 12);

    // A label that is not shown, used to measure text in the picker's font; it goes away when the
    // function returns.
    QLabel probe(this);
    probe.setText(QStringLiteral("00"));
    m_itemWidth = probe.sizeHint().width() + 12;
    m_itemHeight = m_itemWidth;
    probe.setText(QStringLiteral("日"));
    const int g = probe.sizeHint().width();
    for (QScrollArea *area : m_scrollAreas)
        area->setFixedSize(m_itemWidth + 6, 7 * g + 216);
    m_dateTable->setFixedSize(7 * g + 236, 7 * g + 216);
    // Sum of the table's width (7 * g + 236) and three lists of m_itemWidth + 6, hence 254. With g
    // = 14 and an item width of 28 it is 98 + 84 + 254 = 436.
    const int panelWidth = 7 * g + 3 * m_itemWidth + 254;
    const int panelHeight = 7 * g + 216 + m_bottomWidget->height() + m_dateTitle->height();
    // The panel's size follows the font, not the scale: a picker set smaller grows to hold it.
    resize(size().expandedTo(QSize(panelWidth, panelHeight)));
    // Centres the panel. The resize comes first so that width() and height() already include any
    // growth.
    m_panel->setGeometry((width() - panelWidth) / 2, (height() - panelHeight) / 2, panelWidth, panelHeight);

    QScrollBar **bars[3] = { &m_hourBar, &m_minuteBar, &m_secondBar };
    QButtonGroup *groups[3] = { m_hourGroup, m_minuteGroup, m_secondGroup };
    const int counts[3] = { 24, 60, 60 };
    for (int i = 0; i < 3; ++i) {
        auto *bar = new MaterialScrollBar(m_scrollAreas[i], 8);
        // The area takes ownership of the new bar and drops its former one, so the pointer kept
        // for markTime has to be this new bar.
        m_scrollAreas[i]->setVerticalScrollBar(bar);
        *bars[i] = bar;
        buildTimeList(m_lists[i], groups[i], counts[i]);
    }

    // Seven rows, one of weekday names and six of weeks. Both r and w come out as g + 28, so the
    // cells are square: with g = 14 the table is 334 x 314 and both are 42. Taking 6 off leaves
    // the gap between cells, and the starts at 23 and 13 leave equal borders on opposite sides.
    const int r = (m_dateTable->height() - 20) / 7;
    const int w = (m_dateTable->width() - 40) / 7;
    for (int i = 0; i < 7; ++i) {
        auto *label = new QLabel(m_dateTable);
        label->setAlignment(Qt::AlignCenter);
        label->setGeometry(23 + i * w, 13, w - 6, r - 6);
        label->show();
        m_weekdayLabels[i] = label;
    }
    const QString dayStyle = QLatin1String(listStyle) + QStringLiteral("QPushButton:!enabled{color:#888888;}");
    // Six weeks are needed when a long month starts late in the week: 31 days from a Sunday fill
    // cells 6 to 36, beyond the 35 cells of five rows.
    for (int row = 0; row < 6; ++row) {
        for (int column = 0; column < 7; ++column) {
            auto *button = new QPushButton(QStringLiteral("1"), m_dateTable);
            button->setCheckable(true);
            button->setStyleSheet(dayStyle);
            button->setGeometry(23 + column * w, 13 + (row + 1) * r, w - 6, r - 6);
            // A child added to a parent that is already visible stays hidden until it is shown
            // explicitly.
            button->show();
            // The id is the cell's position, not a day number; showMonth, setDateTime and setDay
            // convert between the two through m_firstDayOffset.
            m_dayGroup->addButton(button, row * 7 + column);
        }
    }
    retranslate();
}

// Places count buttons by hand, one below the other, with their value as group id, so that a click
// delivers the value itself.
void DateTimeWidget::buildTimeList(QWidget *list, QButtonGroup *group, int count)
{
    const QString style = QLatin1String(listStyle);
    for (int v = 0; v < count; ++v) {
        auto *button = new QPushButton(QString::asprintf("%02d", v), list);
        button->setCheckable(true);
        button->setStyleSheet(style);
        button->setGeometry(0, v * m_itemHeight + (v + 1) * itemSpacing, m_itemWidth, m_itemHeight);
        button->show();
        group->addButton(button, v);
    }
    // One gap more than there are buttons, so the last one also has space below it. For 24 hours
    // of height 28 this is 25 * 6 + 24 * 28 = 822.
    list->setMinimumHeight((count + 1) * itemSpacing + count * m_itemHeight);
}

void DateTimeWidget::retranslate()
{
    m_todayBtn->setBtnText(tr("此刻"));
    m_okBtn->setBtnText(tr("确定"));
    const QString names[7] = { tr("一"), tr("二"), tr("三"), tr("四"), tr("五"), tr("六"), tr("日") };
    for (int i = 0; i < 7; ++i) {
        // A language change may arrive before initLayout has created the labels.
        if (m_weekdayLabels[i])
            m_weekdayLabels[i]->setText(names[i]);
    }
}

void DateTimeWidget::changeEvent(QEvent *event)
{
    // Texts set with setText do not follow a newly installed translator, so they are set again.
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QWidget::changeEvent(event);
}

// Renumbers the existing cells instead of creating new ones. March 2024 starts on a Friday, so the
// offset is 4: cells 0 to 3 show 26 to 29 of February, cells 4 to 34 the days 1 to 31, and cells
// 35 to 41 the days 1 to 7 of April. No cell is checked afterwards; setDateTime marks its day
// itself.
void DateTimeWidget::showMonth(int year, int month)
{
    if (month < 1 || month > 12)
        return;
    m_year = year;
    m_month = month;
    const QDate first(year, month, 1);
    m_dateLabel->setText(first.toString(QStringLiteral("yyyy-MM")));
    // QDate counts Monday as 1, so the offset runs from 0 for Monday to 6 for Sunday.
    m_firstDayOffset = first.dayOfWeek() - 1;
    const int n = daysInMonth(year, month);
    // December has 31 days whatever the year, so the year need not be lowered for January.
    const int p = daysInMonth(year, month == 1 ? 12 : month - 1);
    // A day that the new month does not have becomes its last day.
    m_day = qMin(m_day, n);

    // A cell that lies inside both the old and the new month stays checkable and would keep its
    // mark, although it now stands for another date.
    uncheckAll(m_dayGroup);
    const auto buttons = m_dayGroup->buttons();
    for (QAbstractButton *cell : buttons) {
        const int id = m_dayGroup->id(cell);
        int shown = 0;
        bool inMonth = false;
        if (id < m_firstDayOffset) {
            shown = p - m_firstDayOffset + 1 + id;
        } else if (id < m_firstDayOffset + n) {
            shown = id - m_firstDayOffset + 1;
            inMonth = true;
        } else {
            shown = id - m_firstDayOffset - n + 1;
        }
        cell->setText(QString::number(shown));
        cell->setCheckable(inMonth);
        // Disabled cells take no clicks, so setDay receives ids of the shown month from the group.
        cell->setEnabled(inMonth);
    }
}

void DateTimeWidget::setDateTime(const QDateTime &dateTime)
{
    const QDate date = dateTime.date();
    // Has to come before the day is stored: it clamps the previous m_day, clears the old mark and
    // sets the offset used below. An invalid date has month 0, which leaves the shown month as it
    // is.
    showMonth(date.year(), date.month());
    if (date.isValid()) {
        m_day = date.day();
        // 15 March 2024 has offset 4 and so lies in cell 15 + 4 - 1 = 18, the Friday of the third
        // row.
        if (QAbstractButton *cell = m_dayGroup->button(m_day + m_firstDayOffset - 1))
            cell->setChecked(true);
    }
    const QTime time = dateTime.time();
    setTime(time.hour(), time.minute(), time.second());
}

// Checks the button, which unchecks its predecessor in the exclusive group, and scrolls it to the
// top of the list as far as the bar's range allows. Before initLayout there is neither button nor
// bar, and the call does nothing.
void DateTimeWidget::markTime(QButtonGroup *group, QScrollBar *bar, int value)
{
    if (QAbstractButton *button = group->button(value))
        button->setChecked(true);
    if (bar)
        bar->setValue(scrollOffset(value, m_itemHeight));
}

void DateTimeWidget::writeTimeLabel()
{
    m_timeLabel->setText(QTime(m_hour, m_minute, m_second).toString(QStringLiteral("hh:mm:ss")));
}

// Stores and shows a time without emitting dateTimeChanged, unlike the slots for single parts.
void DateTimeWidget::setTime(int hour, int minute, int second)
{
    m_hour = hour;
    markTime(m_hourGroup, m_hourBar, hour);
    m_minute = minute;
    markTime(m_minuteGroup, m_minuteBar, minute);
    m_second = second;
    markTime(m_secondGroup, m_secondBar, second);
    writeTimeLabel();
}

// The picker holds no milliseconds, so they come out as 0 even if the value passed to setDateTime
// had some.
QDateTime DateTimeWidget::currentDateTime() const
{
    return QDateTime(QDate(m_year, m_month, m_day), QTime(m_hour, m_minute, m_second, 0), Qt::LocalTime);
}

QString DateTimeWidget::dateText() const
{
    return m_dateLabel->text();
}

QString DateTimeWidget::timeText() const
{
    return m_timeLabel->text();
}

QAbstractButton *DateTimeWidget::dayCell(int id) const
{
    return m_dayGroup->button(id);
}

void DateTimeWidget::on_lastYear_clicked()
{
    if (m_year >= 2001 && m_year <= 2254)
        showMonth(m_year - 1, m_month);
}

void DateTimeWidget::on_nextYear_clicked()
{
    if (m_year >= 2001 && m_year <= 2254)
        showMonth(m_year + 1, m_month);
}

// showMonth ignores months 0 and 13, so the change of year at January, and at December in
// on_nextMonth_clicked, is made here.
void DateTimeWidget::on_lastMoth_clicked()
{
    if (m_month == 1)
        showMonth(m_year - 1, 12);
    else
        showMonth(m_year, m_month - 1);
}

void DateTimeWidget::on_nextMonth_clicked()
{
    if (m_month == 12)
        showMonth(m_year + 1, 1);
    else
        showMonth(m_year, m_month + 1);
}

void DateTimeWidget::on_todayBtn_clicked()
{
    // The clock is read once, so the shown value and the emitted one belong to the same moment.
    // setDateTime emits nothing itself, hence the signal here.
    const QDateTime now = QDateTime::currentDateTime();
    setDateTime(now);
    emit dateTimeChanged(now);
}

void DateTimeWidget::on_okBtn_clicked()
{
    emit sendOk(currentDateTime());
}

// Takes a cell id despite the parameter's name and reverses the sum in setDateTime: cell 18 with
// offset 4 is day 18 - 4 + 1 = 15.
void DateTimeWidget::setDay(int day)
{
    m_day = day - m_firstDayOffset + 1;
    emit dateTimeChanged(currentDateTime());
}

// A click has already checked the button; markTime also brings it to the top of its list.
// setMinute and setSecond work the same way.
void DateTimeWidget::setHour(int hour)
{
    m_hour = hour;
    writeTimeLabel();
    markTime(m_hourGroup, m_hourBar, hour);
    emit dateTimeChanged(currentDateTime());
}

void DateTimeWidget::setMinute(int minute)
{
    m_minute = minute;
    writeTimeLabel();
    markTime(m_minuteGroup, m_minuteBar, minute);
    emit dateTimeChanged(currentDateTime());
}

void DateTimeWidget::setSecond(int second)
{
    m_second = second;
    writeTimeLabel();
    markTime(m_secondGroup, m_secondBar, second);
    emit dateTimeChanged(currentDateTime());
}

DateTimeDialog::DateTimeDialog(double scale, QWidget *parent)
    : OverlayPopup(parent, 0)
    , m_picker(new DateTimeWidget(this))
{
    // The order matters: initLayout centres its panel in the size given here and may enlarge the
    // picker, and the move needs the final size. A scale of 1.25 asks for 602 x 487, fractions
    // being cut off.
    m_picker->resize(static_cast<int>(baseWidth * scale), static_cast<int>(baseHeight * scale));
    m_picker->initLayout();
    m_picker->move((width() - m_picker->width()) / 2, (height() - m_picker->height()) / 2);
    setContentFrame(m_picker);
    connect(m_picker, &DateTimeWidget::sendOk, this, &DateTimeDialog::delSendOk);
}

void DateTimeDialog::setDateTime(const QDateTime &dateTime)
{
    m_initialDateTime = dateTime;
    m_picker->setDateTime(dateTime);
}

// Sets the initial value again on each run, so changes from a dismissed run do not remain. This
// follows show because a scroll bar clamps a value to its range, which depends on the laid-out
// list.
int DateTimeDialog::exec()
{
    setResult(0);
    show();
    m_picker->setDateTime(m_initialDateTime);
    return OverlayPopup::exec();
}

// exec does not clear the stored choice, so after a run that returned 0 dateTime() still gives the
// earlier one. Callers should read it only after a 1.
void DateTimeDialog::delSendOk(QDateTime dateTime)
{
    m_chosenDateTime = dateTime;
    finish(1);
}

void DateTimeDialog::resizeEvent(QResizeEvent *event)
{
    m_picker->move((width() - m_picker->width()) / 2, (height() - m_picker->height()) / 2);
    OverlayPopup::resizeEvent(event);
}
