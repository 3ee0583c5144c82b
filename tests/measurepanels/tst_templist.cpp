/*
 * Checks the temperature list's widget, its model and its value texts through their public calls
 * and signals. The slots build their own widget or model, fill it with items from newItem, and
 * then read the items back directly, as names in row order, or through signal spies. The text
 * checks need no widget: valueTexts_data supplies a table and valueTexts runs once for each of its
 * rows. What the slots share is the item pointer type, which must be registered before a spy can
 * record it.
 */
#include "measurecore/templistitem.h"
#include "measurepanels/templistdelegate.h"
#include "measurepanels/templistmodel.h"
#include "measurepanels/templistwidget.h"

#include <QSignalSpy>
#include <QtTest>

#include <limits>

namespace {

const float kNaN = std::numeric_limits<float>::quiet_NaN();

// Returns a heap item meant to be handed straight to a list or model. The icon starts at 0, so any
// other icon read later was set by the code under test.
TempListItem *newItem(const QString &name, bool maxAlarm = false, bool minAlarm = false)
{
    return new TempListItem { name, 30.0f, 20.0f, 25.0f, maxAlarm, minAlarm, 0 };
}

QStringList names(const TempListWidget &list)
{
    QStringList result;
    for (const TempListItem *item : list.items())
        result << item->name;
    return result;
}

} // namespace

Q_DECLARE_METATYPE(TempListItem *)

class TestTempList final : public QObject {
    Q_OBJECT
private slots:
    // QSignalSpy can keep a signal argument only if its type is registered; without this, the item
    // pointers read back in clickPastEndCarriesNull would be missing.
    void initTestCase() { qRegisterMetaType<TempListItem *>(); }
    void alarmIconAlternatesOnUpdates();
    void valueTexts_data();
    void valueTexts();
    void insertionClampsRow();
    void removalOnEmptyAndShortLists();
    void indexOfNameFindsFirst();
    void setDataEmitsOneRole();
    void clickPastEndCarriesNull();
    void reappendKeepsValuesAndResetsIcon();
};

// While an alarm is on, the icon runs 0, 1, 2, 1: the insertion takes the first step and each
// update the next. An update with both alarms off returns it to 0. The row pointer is taken once
// and read after every update, so updateRow has to change the item in place.
void TestTempList::alarmIconAlternatesOnUpdates()
{
    TempListWidget list;
    list.insertItem(0, newItem(QStringLiteral("R1"), true, true));
    const TempListItem *row = list.items().constFirst();
    QCOMPARE(row->alarmIcon, 1);
    list.updateRow(0, 40, 10, 25, true, true);
    QCOMPARE(row->alarmIcon, 2);
    list.updateRow(0, 40, 10, 25, true, true);
    QCOMPARE(row->alarmIcon, 1);
    list.updateRow(0, 40, 10, 25, false, false);
    QCOMPARE(row->alarmIcon, 0);
    QCOMPARE(row->max, 40.0f);
    QVERIFY(!row->maxAlarm);
}

void TestTempList::valueTexts_data()
{
    QTest::addColumn<float>("value");
    QTest::addColumn<int>("unit");
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("text");
    const int ranged = int(TempListTextMode::Ranged);
    const int difference = int(TempListTextMode::Difference);
    // The value and the limits -20 and 150 are in Celsius. Outside them the text shows the
    // converted limit, not the value: 200 gives 150 x 1.8 + 32 = 302.0, and -30 gives -20 x 1.8 +
    // 32 = -4.0.
    QTest::newRow("above range in F") << 200.0f << 1 << ranged << QStringLiteral(">302.0℉");
    QTest::newRow("below range in F") << -30.0f << 1 << ranged << QStringLiteral("<-4.0℉");
    QTest::newRow("NaN in F") << kNaN << 1 << ranged << QStringLiteral("--");
    // As a float, 36.55 is stored slightly low, near 36.549999, so one decimal gives 36.5 and not
    // 36.6.
    QTest::newRow("inside range in C") << 36.55f << 0 << ranged << QStringLiteral("36.5℃");
    // In difference mode -1000 and 10000 stand for no value and show dashes, not a number with a
    // limit sign.
    QTest::newRow("difference -1000") << -1000.0f << 2 << difference << QStringLiteral("--");
    QTest::newRow("difference 10000") << 10000.0f << 0 << difference << QStringLiteral("--");
    // A difference keeps its number here: 1.5 gets no 273.15 added for K, and 0.5 gets neither the
    // factor 1.8 nor the 32 for ℉.
    QTest::newRow("difference in K, no offset") << 1.5f << 2 << difference << QStringLiteral("1.5K");
    QTest::newRow("difference in F, no offset") << 0.5f << 1 << difference << QStringLiteral("0.5℉");
}

void TestTempList::valueTexts()
{
    QFETCH(float, value);
    QFETCH(int, unit);
    QFETCH(int, mode);
    QFETCH(QString, text);
    QCOMPARE(tempListValueText(value, unit, -20.0, 150.0, TempListTextMode(mode)), text);
}

void TestTempList::insertionClampsRow()
{
    TempListWidget list;
    list.insertItem(0, newItem(QStringLiteral("A")));
    list.insertItem(-5, newItem(QStringLiteral("B")));
    list.insertItem(99, newItem(QStringLiteral("C")));
    list.insertItem(1, nullptr);
    // Row -5 became 0, which put B before A, and row 99 became the end. The null insert added no
    // row, so four calls leave three names.
    QCOMPARE(names(list), (QStringList { QStringLiteral("B"), QStringLiteral("A"), QStringLiteral("C") }));
}

void TestTempList::removalOnEmptyAndShortLists()
{
    TempListWidget list;
    // With no rows there is no last row to clamp to, so these calls must return without touching
    // anything.
    list.removeRow(0);
    list.removeAllButFirst();
    list.removeItemByName(QStringLiteral("R1"));
    QCOMPARE(list.count(), 0);

    list.insertItem(0, newItem(QStringLiteral("A")));
    list.removeAllButFirst();
    QCOMPARE(list.count(), 1);
    list.insertItem(1, newItem(QStringLiteral("B")));
    list.insertItem(2, newItem(QStringLiteral("C")));
    list.removeRow(42); // clamped to the last row
    QCOMPARE(names(list), (QStringList { QStringLiteral("A"), QStringLiteral("B") }));
    list.removeAllButFirst();
    QCOMPARE(names(list), QStringList { QStringLiteral("A") });
    list.clearAll();
    QCOMPARE(list.count(), 0);
}

void TestTempList::indexOfNameFindsFirst()
{
    TempListWidget list;
    QCOMPARE(list.indexOfName(QStringLiteral("R1")), -1);
    list.insertItem(0, newItem(QStringLiteral("P1")));
    list.insertItem(1, newItem(QStringLiteral("R1")));
    list.insertItem(2, newItem(QStringLiteral("R1")));
    QCOMPARE(list.indexOfName(QStringLiteral("R1")), 1);
    // The match is case-sensitive: neither "R1" row answers to "r1".
    QCOMPARE(list.indexOfName(QStringLiteral("r1")), -1);
}

// The accepted write must announce MaxRole alone. The refused ones, a role that cannot be written
// and row 3 of a one-row model, must stay silent, which is why the count is still 1 at the end.
void TestTempList::setDataEmitsOneRole()
{
    TempListModel model;
    model.insertItem(0, newItem(QStringLiteral("R1")));
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    QVERIFY(model.setData(model.index(0), 12.5, MaxRole));
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.at(0).at(2).value<QVector<int>>(), QVector<int> { MaxRole });
    QCOMPARE(model.data(model.index(0), MaxRole).toFloat(), 12.5f);
    QVERIFY(!model.setData(model.index(0), 1, Qt::DisplayRole));
    QVERIFY(!model.setData(model.index(3), 1, MaxRole));
    QVERIFY(!model.data(model.index(0), Qt::DisplayRole).isValid());
    QVERIFY(!model.data(model.index(1), NameRole).isValid());
    QCOMPARE(changed.count(), 1);
}

void TestTempList::clickPastEndCarriesNull()
{
    TempListWidget list;
    list.resize(300, 200);
    list.insertItem(0, newItem(QStringLiteral("R1")));
    list.show();
    QVERIFY(QTest::qWaitForWindowExposed(&list));
    QSignalSpy clicked(&list, &TempListWidget::itemClicked);
    QSignalSpy selection(&list, &TempListWidget::SelectionChanged);
    // Half a row height below the top of the viewport lies inside row 0.
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, QPoint(50, list.rowHeight() / 2));
    QCOMPARE(clicked.count(), 1);
    QCOMPARE(clicked.at(0).at(0).value<TempListItem *>(), list.items().constFirst());
    QCOMPARE(selection.count(), 1);
    // The view's clicked signal carries no row past the end; the slot must still answer null.
    QMetaObject::invokeMethod(&list, "emitItemClicked", Q_ARG(QModelIndex, QModelIndex()));
    QCOMPARE(clicked.count(), 2);
    QCOMPARE(clicked.at(1).at(0).value<TempListItem *>(), nullptr);
}

// B is inserted with an alarm, so its icon is 1 before the call. A carried-over icon would be
// stepped from 1 to 2; the expected 1 shows that it started again from 0.
void TestTempList::reappendKeepsValuesAndResetsIcon()
{
    TempListWidget list;
    list.reappendLastRow();
    QCOMPARE(list.count(), 0);
    list.insertItem(0, newItem(QStringLiteral("A")));
    list.insertItem(1, newItem(QStringLiteral("B"), true, false));
    QCOMPARE(list.items().constLast()->alarmIcon, 1);
    list.reappendLastRow();
    // Looked up again, because the reappended row need not be the same object as before.
    const TempListItem *last = list.items().constLast();
    QCOMPARE(last->name, QStringLiteral("B"));
    QCOMPARE(last->max, 30.0f);
    QVERIFY(last->maxAlarm);
    // Appended with icon 0, then stepped by the insertion like any new row.
    QCOMPARE(last->alarmIcon, 1);
}

// Supplies main(), creates the application object that the widgets need, and runs the private
// slots in the order of their declaration, initTestCase first.
QTEST_MAIN(TestTempList)
#include "tst_templist.moc"
