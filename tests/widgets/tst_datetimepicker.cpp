/*
 * Drives a date and time picker through its public slots and day cells, then reads back the state,
 * the texts and the signals it emits. A fresh widget is built before each test function or data
 * row and deleted afterwards, so no month, day or hour carries over. The tests cover month
 * lengths, the 42-cell month grid, rejected months, day clamping, the year limits and scrolling to
 * a chosen hour.
 */
#include "widgets/datetimepicker.h"

#include <QAbstractButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QtTest>

class TestDateTimePicker final : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void daysInMonth_data();
    void daysInMonth();
    void monthGrid_data();
    void monthGrid();
    void invalidMonthIgnored();
    void dayClampedOnMonthChange();
    void navigation();
    void hourChoiceScrolls();

private:
    DateTimeWidget *m_picker = nullptr;
};

void TestDateTimePicker::init()
{
    m_picker = new DateTimeWidget;
    m_picker->setGeometry(0, 0, 482, 390);
    // Runs after the geometry is set, so the layout is built for a widget of 482 by 390 pixels.
    m_picker->initLayout();
}

void TestDateTimePicker::cleanup()
{
    delete m_picker;
    // Cleared so that the member does not dangle between two runs.
    m_picker = nullptr;
}

void TestDateTimePicker::daysInMonth_data()
{
    QTest::addColumn<int>("year");
    QTest::addColumn<int>("month");
    QTest::addColumn<int>("days");
    QTest::newRow("Feb 2000") << 2000 << 2 << 29;
    // Divisible by 100 but not by 400, so 1900 is no leap year, while 2000 in the row above is
    // one.
    QTest::newRow("Feb 1900") << 1900 << 2 << 28;
    QTest::newRow("Feb 2023") << 2023 << 2 << 28;
    QTest::newRow("Feb 2024") << 2024 << 2 << 29;
    QTest::newRow("Apr") << 2024 << 4 << 30;
    QTest::newRow("Dec") << 2024 << 12 << 31;
}

void TestDateTimePicker::daysInMonth()
{
    QFETCH(int, year);
    QFETCH(int, month);
    QFETCH(int, days);
    QCOMPARE(DateTimeWidget::daysInMonth(year, month), days);
}

void TestDateTimePicker::monthGrid_data()
{
    QTest::addColumn<int>("year");
    QTest::addColumn<int>("month");
    QTest::addColumn<QStringList>("leading");
    QTest::addColumn<int>("firstTrailingCell");
    // Weeks begin on Monday, so a Friday start leaves four cells for 26 to 29 February. The 31
    // days fill cells 4 to 34, and the next month begins at cell 35.
    QTest::newRow("March 2024 starts on a Friday")
        << 2024 << 3
        << QStringList { QStringLiteral("26"), QStringLiteral("27"), QStringLiteral("28"), QStringLiteral("29") }
        << 4 + 31;
    QTest::newRow("March 2023") << 2023 << 3 << QStringList { QStringLiteral("27"), QStringLiteral("28") } << 2 + 31;
    // With no leading days, day 1 is in cell 0 and the next month begins at cell 31.
    QTest::newRow("January 2024 starts on a Monday") << 2024 << 1 << QStringList {} << 31;
}

void TestDateTimePicker::monthGrid()
{
    QFETCH(int, year);
    QFETCH(int, month);
    QFETCH(QStringList, leading);
    QFETCH(int, firstTrailingCell);
    m_picker->showMonth(year, month);
    QCOMPARE(m_picker->firstDayOffset(), leading.size());
    for (int i = 0; i < leading.size(); ++i) {
        QCOMPARE(m_picker->dayCell(i)->text(), leading.at(i));
        // Days of the neighbouring months are shown but disabled, so they cannot be clicked.
        QVERIFY(!m_picker->dayCell(i)->isEnabled());
    }
    QCOMPARE(m_picker->dayCell(leading.size())->text(), QStringLiteral("1"));
    QVERIFY(m_picker->dayCell(leading.size())->isEnabled());
    QVERIFY(m_picker->dayCell(firstTrailingCell - 1)->isEnabled());
    for (int id = firstTrailingCell; id < 42; ++id) {
        // Trailing cells count up from 1 again; for March 2024 cell 35 shows 1 and cell 41 shows
        // 7.
        QCOMPARE(m_picker->dayCell(id)->text(), QString::number(id - firstTrailingCell + 1));
        QVERIFY(!m_picker->dayCell(id)->isEnabled());
    }
}

void TestDateTimePicker::invalidMonthIgnored()
{
    m_picker->showMonth(2024, 5);
    // Each call also passes another year, so the checks prove that a bad month rejects the whole
    // request and does not let the year through.
    for (int month : { 0, -1, 13 }) {
        m_picker->showMonth(2030, month);
        QCOMPARE(m_picker->year(), 2024);
        QCOMPARE(m_picker->month(), 5);
        QCOMPARE(m_picker->dateText(), QStringLiteral("2024-05"));
    }
}

void TestDateTimePicker::dayClampedOnMonthChange()
{
    QSignalSpy ok(m_picker, &DateTimeWidget::sendOk);
    m_picker->setDateTime(QDateTime(QDate(2024, 1, 31), QTime(10, 20, 30)));
    m_picker->on_nextMonth_clicked();
    // February 2024 has no day 31, so the day drops to the last valid one, 29.
    QCOMPARE(m_picker->day(), 29);
    m_picker->on_okBtn_clicked();
    QCOMPARE(ok.count(), 1);
    const QDateTime chosen = ok.at(0).at(0).toDateTime();
    QVERIFY(chosen.isValid());
    // Only the date was clamped; the time set before the month change must come through in the
    // signal unchanged.
    QCOMPARE(chosen, QDateTime(QDate(2024, 2, 29), QTime(10, 20, 30)));
}

void TestDateTimePicker::navigation()
{
    m_picker->showMonth(2024, 1);
    // Going back from January must also take a year off, and two steps forward cross the same
    // boundary again.
    m_picker->on_lastMoth_clicked();
    QCOMPARE(m_picker->dateText(), QStringLiteral("2023-12"));
    m_picker->on_nextMonth_clicked();
    m_picker->on_nextMonth_clicked();
    QCOMPARE(m_picker->dateText(), QStringLiteral("2024-02"));

    m_picker->showMonth(2001, 6);
    m_picker->on_lastYear_clicked();
    QCOMPARE(m_picker->year(), 2000);
    // At the outer limit neither year button acts, the one pointing back inside included.
    m_picker->on_lastYear_clicked();
    m_picker->on_nextYear_clicked();
    QCOMPARE(m_picker->year(), 2000);
    m_picker->showMonth(2254, 6);
    m_picker->on_nextYear_clicked();
    QCOMPARE(m_picker->year(), 2255);
}

void TestDateTimePicker::hourChoiceScrolls()
{
    QSignalSpy changed(m_picker, &DateTimeWidget::dateTimeChanged);
    m_picker->showMonth(2024, 3);
    m_picker->setHour(23);
    QCOMPARE(m_picker->timeText(), QStringLiteral("23:00:00"));
    QScrollBar *bar = m_picker->hourScrollBar();
    QVERIFY(bar);
    // Hour 23 has 23 rows above it and 24 gaps counted with them. The bar cannot go past its
    // maximum, so the expected value is capped in the same way.
    QCOMPARE(bar->value(), qMin(bar->maximum(), 24 * DateTimeWidget::itemSpacing + 23 * m_picker->itemHeight()));
    // The spy was attached before showMonth, so showing a month and choosing an hour may together
    // emit just one signal.
    QCOMPARE(changed.count(), 1);

    // Clicking the first day cell of the month picks day 1.
    m_picker->dayCell(m_picker->firstDayOffset())->click();
    QCOMPARE(m_picker->day(), 1);
    QCOMPARE(changed.count(), 2);
}

QTEST_MAIN(TestDateTimePicker)
#include "tst_datetimepicker.moc"
