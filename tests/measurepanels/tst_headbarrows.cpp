/*
 * Checks how a head bar too wide for its row is broken into further rows, first as arithmetic on
 * spans and then on real widgets. wrapBarGroups gives each group a row number and the distance it
 * moves left. HeadBarWrap does the same to widget positions and keeps what it needs to undo it, so
 * unwrap has to be called on the object that did the wrap.
 */
#include "measurepanels/headbarrows.h"

#include <QPushButton>
#include <QTest>

// The column types of a data table go through Qt's meta type system, so vectors of these structs
// have to be declared to it.
Q_DECLARE_METATYPE(QVector<BarGroupSpan>)
Q_DECLARE_METATYPE(QVector<BarGroupPlace>)

class TestHeadBarRows : public QObject {
    Q_OBJECT

private slots:
    void groupsWrap_data();
    void groupsWrap();
    void wrapMovesAndRestores();
};

void TestHeadBarRows::groupsWrap_data()
{
    QTest::addColumn<QVector<BarGroupSpan>>("groups");
    QTest::addColumn<int>("rowEnd");
    QTest::addColumn<QVector<BarGroupPlace>>("places");
    const QVector<BarGroupSpan> three { { 10, 100 }, { 100, 250 }, { 250, 330 } };
    QTest::newRow("all fit") << three << 400 << QVector<BarGroupPlace> { { 0, 0 }, { 0, 0 }, { 0, 0 } };
    QTest::newRow("ending at the row end stays")
        << three << 330 << QVector<BarGroupPlace> { { 0, 0 }, { 0, 0 }, { 0, 0 } };
    // 330 passes 329 by one, so the group starts row 1 at the indent of 10 and its shift is 250 -
    // 10 = 240.
    QTest::newRow("last group moves to the indent")
        << three << 329 << QVector<BarGroupPlace> { { 0, 0 }, { 0, 0 }, { 1, 240 } };
    // The second row holds 100..250 at 10..160 and 250..330 at 160..240.
    QTest::newRow("later groups follow on the new row")
        << three << 245 << QVector<BarGroupPlace> { { 0, 0 }, { 1, 90 }, { 1, 90 } };
    QTest::newRow("one group a row") << three << 150 << QVector<BarGroupPlace> { { 0, 0 }, { 1, 90 }, { 2, 240 } };
    // The first group ends at 100, past 50, but already stands at the start of its row, so a move
    // would gain nothing.
    QTest::newRow("a group wider than the row stays at its start")
        << three << 50 << QVector<BarGroupPlace> { { 0, 0 }, { 1, 90 }, { 2, 240 } };
    QTest::newRow("no groups") << QVector<BarGroupSpan> {} << 100 << QVector<BarGroupPlace> {};
}

void TestHeadBarRows::groupsWrap()
{
    QFETCH(QVector<BarGroupSpan>, groups);
    QFETCH(int, rowEnd);
    QFETCH(QVector<BarGroupPlace>, places);
    QCOMPARE(wrapBarGroups(groups, rowEnd, 10), places);
}

// Widgets split into groups at their separators, hidden ones left out; the wrap puts the moved
// groups a row lower and unwrap brings every one back.
void TestHeadBarRows::wrapMovesAndRestores()
{
    QWidget bar;
    QPushButton first(&bar), separator(&bar), second(&bar), hidden(&bar), third(&bar);
    first.setGeometry(10, 3, 100, 20);
    separator.setGeometry(110, 3, 1, 20);
    second.setGeometry(111, 3, 80, 20);
    hidden.setGeometry(150, 3, 300, 20);
    hidden.hide();
    third.setGeometry(191, 3, 50, 20);
    HeadBarWrap wrap;

    // The widgets come in mixed order, so their x positions must decide the groups. Second and
    // third span 111..241, past 200, and move left by 111 - 10 = 101 and down by 30.
    const HeadBarWrap::End end
        = wrap.wrap({ &third, &second, &hidden, &first, &separator }, { &separator }, 200, 10, 30);
    QCOMPARE(first.pos(), QPoint(10, 3));
    QCOMPARE(separator.pos(), QPoint(110, 3));
    QCOMPARE(second.pos(), QPoint(10, 33));
    QCOMPARE(third.pos(), QPoint(90, 33));
    QCOMPARE(hidden.pos(), QPoint(150, 3));
    QCOMPARE(end.row, 1);
    // Third ends at 191 + 50 - 101 = 140. The hidden button would have stretched the group to 450.
    QCOMPARE(end.right, 140);
    // 160 - 20 is exactly 140 and still fits beside the last group; 159 falls one short and needs
    // another row.
    QCOMPARE(end.rowFor(160, 20), 1);
    QCOMPARE(end.rowFor(159, 20), 2);

    wrap.unwrap();
    QCOMPARE(second.pos(), QPoint(111, 3));
    QCOMPARE(third.pos(), QPoint(191, 3));
}

QTEST_MAIN(TestHeadBarRows)
#include "tst_headbarrows.moc"
