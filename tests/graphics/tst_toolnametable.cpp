/*
 * Checks the table that hands out tool indices and the names built from them, such as P7 or S4.
 * The data-driven test fills a table, releases some indices, takes one more, either the lowest
 * free one or a restored one, and compares the resulting name. A second test fills the shield
 * table and clears it again. Every row builds its own table, so no state passes from one row to
 * the next.
 */
#include "base/temptooltypes.h"
#include "graphics/toolnametable.h"

#include <QRegularExpression>
#include <QtTest>

class TestToolNameTable final : public QObject {
    Q_OBJECT
private slots:
    void names_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("taken"); // new tools made first, named 1, 2, ...
        QTest::addColumn<QList<int>>("deleted");
        QTest::addColumn<int>("restored"); // stored index of a restored tool; 0: a new tool instead
        QTest::addColumn<QString>("name"); // name of that tool; empty: no tool
        QTest::addColumn<bool>("logged");

        QTest::newRow("first point") << int(ToolPoint) << 0 << QList<int>() << 0 << "P1" << false;
        QTest::newRow("1000 points, then refusal") << int(ToolPoint) << 1000 << QList<int>() << 0 << "" << false;
        QTest::newRow("P7 deleted, next is P7") << int(ToolPoint) << 10 << QList<int> { 7 } << 0 << "P7" << false;
        QTest::newRow("lowest of two freed") << int(ToolOutline) << 10 << QList<int> { 9, 3 } << 0 << "O3" << false;
        QTest::newRow("S1 to S6, then refusal") << int(ToolShield) << 6 << QList<int>() << 0 << "" << false;
        QTest::newRow("S4 freed among six") << int(ToolShield) << 6 << QList<int> { 4 } << 0 << "S4" << false;
        QTest::newRow("restored free index kept") << int(ToolRect) << 2 << QList<int>() << 5 << "R5" << false;
        // Index 5 is still taken, so the restored tool gets the lowest free index, the released 2,
        // and a warning is logged.
        QTest::newRow("restored P5 while P5 exists") << int(ToolPoint) << 6 << QList<int> { 2 } << 5 << "P2" << true;
        QTest::newRow("restored index below 1") << int(ToolLine) << 3 << QList<int>() << -2 << "L4" << true;
        QTest::newRow("restored 1000 kept") << int(ToolCircle) << 0 << QList<int>() << 1000 << "C1000" << false;
        // An index above the highest one is refused without a warning, while an index below 1
        // falls back to the lowest free one.
        QTest::newRow("restored 1001, no tool") << int(ToolPoint) << 0 << QList<int>() << 1001 << "" << false;
        QTest::newRow("restored shield 7, no tool") << int(ToolShield) << 0 << QList<int>() << 7 << "" << false;
        QTest::newRow("restored shield 6 taken") << int(ToolShield) << 6 << QList<int> { 1 } << 6 << "S1" << true;
        QTest::newRow("restored into a full table") << int(ToolPoint) << 1000 << QList<int>() << 5 << "" << true;
    }
    void names()
    {
        QFETCH(int, kind);
        QFETCH(int, taken);
        QFETCH(QList<int>, deleted);
        QFETCH(int, restored);
        QFETCH(QString, name);
        QFETCH(bool, logged);

        ToolNameTable table(kind);
        for (int i = 1; i <= taken; ++i)
            QCOMPARE(table.takeLowestFree(), i);
        for (int index : deleted)
            table.release(index);
        // The message must be registered before the call that logs it. The row fails if the
        // warning never comes.
        if (logged)
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("restored tool index")));
        const int index = restored == 0 ? table.takeLowestFree() : table.takeRestored(restored);
        QCOMPARE(index == -1 ? QString() : toolName(kind, index), name);
        if (index != -1)
            QVERIFY(table.isTaken(index));
    }
    void clearFreesEveryIndex()
    {
        ToolNameTable table(ToolShield);
        QCOMPARE(table.size(), kShieldNameTableSize);
        while (table.takeLowestFree() != -1) { }
        // Usable indices run from 1 to size - 1, so none of these three calls may free anything:
        // the table must still be full afterwards.
        table.release(0);
        table.release(-1);
        table.release(kShieldNameTableSize);
        QCOMPARE(table.takeLowestFree(), -1);
        table.clear();
        for (int i = 1; i < kShieldNameTableSize; ++i)
            QVERIFY(!table.isTaken(i));
        QCOMPARE(table.takeLowestFree(), 1);
    }
};

QTEST_APPLESS_MAIN(TestToolNameTable)
#include "tst_toolnametable.moc"
