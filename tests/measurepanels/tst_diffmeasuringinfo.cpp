/*
 * Checks the table that lists temperature differences between pairs of measuring objects, each row
 * named by two names joined with a triangle sign. Rows are added directly or by setting values for
 * a name, and are then looked up by pair, formatted as text or cleared. The tests read the row
 * objects through the table and pass their values to the shared text function, so that storage and
 * display are checked together.
 */
#include "measurecore/templistitem.h"
#include "measurepanels/diffmeasuringinfo.h"
#include "measurepanels/templistdelegate.h"
#include "widgets/labels.h"

#include <QtTest>

#include <limits>

class TestDiffMeasuringInfo final : public QObject {
    Q_OBJECT
private slots:
    void containsPair_data();
    void containsPair();
    void pairWithoutResultIsDashed();
    void emptyTableBuiltAndCleared();
    void nameLabelAddsTwoPixels();
};

void TestDiffMeasuringInfo::containsPair_data()
{
    QTest::addColumn<QString>("row");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addColumn<bool>("contained");
    QTest::newRow("same order") << QStringLiteral("R1△R2") << QStringLiteral("R1") << QStringLiteral("R2") << true;
    QTest::newRow("either order") << QStringLiteral("R1△R2") << QStringLiteral("R2") << QStringLiteral("R1") << true;
    // Both names have to match; sharing only R1 is not enough.
    QTest::newRow("other pair") << QStringLiteral("R1△R2") << QStringLiteral("R1") << QStringLiteral("R3") << false;
    QTest::newRow("case-sensitive") << QStringLiteral("R1△R2") << QStringLiteral("r1") << QStringLiteral("R2") << false;
    // A name without the separator has a single part, which serves as both first and last, so it
    // matches only when both names equal it.
    QTest::newRow("no separator, both equal")
        << QStringLiteral("R1") << QStringLiteral("R1") << QStringLiteral("R1") << true;
    QTest::newRow("no separator, one equal")
        << QStringLiteral("R1") << QStringLiteral("R1") << QStringLiteral("R2") << false;
    // The split keeps the empty part after the separator, and a null QString compares equal to an
    // empty one.
    QTest::newRow("empty part kept") << QStringLiteral("R1△") << QStringLiteral("R1") << QString() << true;
    // Only the outer parts count: P1 in the middle is ignored, and the order may still be
    // reversed.
    QTest::newRow("first and last part") << QStringLiteral("R1△P1△R2") << QStringLiteral("R2") << QStringLiteral("R1")
                                         << true;
}

void TestDiffMeasuringInfo::containsPair()
{
    QFETCH(QString, row);
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(bool, contained);
    DiffMeasuringInfo table;
    // An empty table contains no pair, so the match below can only come from the appended row.
    QVERIFY(!table.containsPair(first, second));
    table.appendItem(row, 1, 2, 3);
    QCOMPARE(table.containsPair(first, second), contained);
}

void TestDiffMeasuringInfo::pairWithoutResultIsDashed()
{
    DiffMeasuringInfo table;
    table.setTemperatureUnit(1);
    // The first call creates the row and the second finds it by name, which is why the count stays
    // at 1. Here -1000 as maximum, 10000 as minimum and NaN as average stand for a missing result.
    table.setItemValues(QStringLiteral("R1△R2"), -1000, 10000, std::numeric_limits<float>::quiet_NaN());
    table.setItemValues(QStringLiteral("R1△R2"), -1000, 10000, std::numeric_limits<float>::quiet_NaN());
    QCOMPARE(table.count(), 1);
    const TempListItem *row = table.items().constFirst();
    for (float value : { row->max, row->min, row->avg })
        QCOMPARE(tempListValueText(value, 1, 0, 0, TempListTextMode::Difference), QStringLiteral("--"));
    // Updates the existing row in place, so the pointer taken above stays valid and shows the new
    // values.
    table.setItemValues(QStringLiteral("R1△R2"), 0.5f, 0.2f, 0.3f);
    // Unit 1 selects Fahrenheit. A difference takes no offset of 32, and the 0.5 passed in appears
    // unscaled as 0.5℉.
    QCOMPARE(tempListValueText(row->max, 1, 0, 0, TempListTextMode::Difference), QStringLiteral("0.5℉"));
    QCOMPARE(row->alarmIcon, 0);
}

void TestDiffMeasuringInfo::emptyTableBuiltAndCleared()
{
    DiffMeasuringInfo table;
    QCOMPARE(table.count(), 0);
    // With no rows, these calls must do nothing and must not fail.
    table.relayoutForFont();
    table.clearSelection();
    table.removeItemByName(QStringLiteral("R1△R2"));
    QCOMPARE(table.count(), 0);
    table.appendItem(QStringLiteral("R1△R2"), 1, 2, 3);
    table.appendItem(QStringLiteral("R1△R3"), 1, 2, 3);
    table.relayoutForFont();
    QCOMPARE(table.items().constLast()->name, QStringLiteral("R1△R3"));
    // Despite its name this removes all rows, not just a selection.
    table.clearSelection();
    QCOMPARE(table.count(), 0);
    // Rendering the cleared table makes it paint once without rows.
    QVERIFY(!table.grab().isNull());
}

void TestDiffMeasuringInfo::nameLabelAddsTwoPixels()
{
    DiffMeasuringInfo table;
    auto *name = table.findChild<DpiLabel *>(QStringLiteral("nameLabel"));
    auto *max = table.findChild<DpiLabel *>(QStringLiteral("maxLabel"));
    QVERIFY(name && max);
    // The minimum height is only set by this call, so it has to come before the comparison.
    name->adjustSizeToText();
    max->adjustSizeToText();
    // The name label adds 2 to the height of its text and the maximum label adds 10, so the two
    // must not share one margin.
    QCOMPARE(name->minimumHeight(), name->fontMetrics().boundingRect(name->text()).height() + 2);
    QCOMPARE(max->minimumHeight(), max->fontMetrics().boundingRect(max->text()).height() + 10);
}

// Widgets need an application object, which this macro creates before running the tests.
QTEST_MAIN(TestDiffMeasuringInfo)
#include "tst_diffmeasuringinfo.moc"
