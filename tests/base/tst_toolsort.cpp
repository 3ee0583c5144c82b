/*
 * Checks the sorting of tool rows by name, maximum, minimum or average, and the comparison
 * functions made for it. One group of tests sorts a small fixed table and compares the order of
 * the names, while the other calls the comparison functions directly on chosen pairs and triples.
 * The rule behind most expected orders is that NaN goes after all numbers, infinities included,
 * whether the sort runs up or down.
 */
#include "base/temptooltypes.h"
#include "base/toolsort.h"

#include <QtTest>

#include <limits>

namespace {

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();

using ToolTest = bool (*)(const TempToolAllInfo &, const TempToolAllInfo &);

// The values come in the order max, min, avg, which matters when reading the tables below.
TempToolAllInfo tool(const char *name, float max, float min, float avg)
{
    TempToolAllInfo info;
    info.toolName = QString::fromLatin1(name);
    info.max = max;
    info.min = min;
    info.avg = avg;
    return info;
}

QStringList namesOf(const QVector<TempToolAllInfo> &rows)
{
    QStringList names;
    for (const TempToolAllInfo &row : rows)
        names << row.toolName;
    return names;
}

// Rows with distinct values per column, NaN in every numeric column somewhere.
QVector<TempToolAllInfo> panelRows()
{
    // Max and min each have one NaN, but avg has two, in L10 and P3. Their order among themselves
    // is open, so averages are tested apart from the fixed orders in sortTypes_data().
    return { tool("R1", 30.0f, kNaN, 12.0f), tool("L10", kNaN, -5.0f, kNaN), tool("L2", 55.5f, 2.0f, -1.0f),
             tool("P3", -kInf, 8.0f, kNaN), tool("L1", kInf, -kInf, 40.0f) };
}

} // namespace

// Lets a function pointer be used as a test data column. The macro has to stand outside any
// namespace.
Q_DECLARE_METATYPE(ToolTest)

class TestToolSort final : public QObject {
    Q_OBJECT
private slots:
    void sortTypes_data()
    {
        QTest::addColumn<int>("sortType");
        QTest::addColumn<QStringList>("order");
        const auto names = [](std::initializer_list<const char *> list) {
            QStringList out;
            for (const char *name : list)
                out << QString::fromLatin1(name);
            return out;
        };
        QTest::newRow("unsorted") << 0 << names({ "R1", "L10", "L2", "P3", "L1" });
        // Names compare character by character, not by number, so L10 comes before L2.
        QTest::newRow("name up") << 1 << names({ "L1", "L10", "L2", "P3", "R1" });
        QTest::newRow("name down") << 2 << names({ "R1", "P3", "L2", "L10", "L1" });
        QTest::newRow("max up") << 3 << names({ "P3", "R1", "L2", "L1", "L10" });
        // Not the reverse of the row above: L10 has no maximum and stays last, while P3 with minus
        // infinity counts as a number and goes before it.
        QTest::newRow("max down") << 4 << names({ "L1", "L2", "R1", "P3", "L10" });
        QTest::newRow("min up") << 5 << names({ "L1", "L10", "L2", "P3", "R1" });
        QTest::newRow("min down") << 6 << names({ "P3", "L2", "L10", "L1", "R1" });
        // A type the sort does not know leaves the rows as they were, like type 0.
        QTest::newRow("unknown type") << 9 << names({ "R1", "L10", "L2", "P3", "L1" });
    }
    void sortTypes()
    {
        QFETCH(int, sortType);
        QFETCH(QStringList, order);
        QVector<TempToolAllInfo> rows = panelRows();
        sortToolInfos(rows, sortType);
        QCOMPARE(namesOf(rows), order);
    }

    // Two NaN averages are equivalent, so only the numbers' order is fixed.
    void averageRowsWithNaNGoLast()
    {
        QVector<TempToolAllInfo> rows = panelRows();
        // The averages are -1 for L2, 12 for R1 and 40 for L1, and the two rows without one take
        // the last places.
        sortToolInfos(rows, SortAvgAscending);
        QCOMPARE(namesOf(rows).mid(0, 3),
                 (QStringList { QStringLiteral("L2"), QStringLiteral("R1"), QStringLiteral("L1") }));
        sortToolInfos(rows, SortAvgDescending);
        QCOMPARE(namesOf(rows).mid(0, 3),
                 (QStringList { QStringLiteral("L1"), QStringLiteral("R1"), QStringLiteral("L2") }));
        for (int i = 3; i < 5; ++i)
            QVERIFY(qIsNaN(rows.at(i).avg));
    }

    // Irreflexive, asymmetric, transitive, with transitive incomparability: what std::sort needs.
    void testsAreStrictWeakOrders_data()
    {
        QTest::addColumn<ToolTest>("test");
        // The cast gives the cell exactly the type declared for the column.
        QTest::newRow("name less") << ToolTest(toolNameLess);
        QTest::newRow("name greater") << ToolTest(toolNameGreater);
        QTest::newRow("max less") << ToolTest(toolMaxLess);
        QTest::newRow("max greater") << ToolTest(toolMaxGreater);
        QTest::newRow("min less") << ToolTest(toolMinLess);
        QTest::newRow("min greater") << ToolTest(toolMinGreater);
        QTest::newRow("avg less") << ToolTest(toolAvgLess);
        QTest::newRow("avg greater") << ToolTest(toolAvgGreater);
    }
    void testsAreStrictWeakOrders()
    {
        QFETCH(ToolTest, test);
        QVector<TempToolAllInfo> rows;
        // Holds a repeated name, the same letter in both cases, an empty name, and C10 next to C2.
        const char *names[] = { "A", "B", "B", "b", "C1", "C10", "C2", "" };
        const float values[] = { kNaN, -kInf, -5.0f, 0.0f, 0.0f, 3.5f, kInf, kNaN };
        // Shifting by 3 and 5 gives each column all eight values in another arrangement. Row 0,
        // for example, gets max NaN, min 0 and avg 3.5.
        for (int i = 0; i < 8; ++i)
            rows << tool(names[i], values[i], values[(i + 3) % 8], values[(i + 5) % 8]);
        for (const auto &a : rows) {
            QVERIFY(!test(a, a));
            for (const auto &b : rows) {
                QVERIFY(!(test(a, b) && test(b, a)));
                for (const auto &c : rows) {
                    if (test(a, b) && test(b, c))
                        QVERIFY(test(a, c));
                    // Two rows are equivalent when neither goes before the other. With a plain <
                    // this would fail: NaN would be equivalent to both -5 and 3.5, yet those two
                    // are not equivalent to each other.
                    const bool abEquivalent = !test(a, b) && !test(b, a);
                    const bool bcEquivalent = !test(b, c) && !test(c, b);
                    if (abEquivalent && bcEquivalent)
                        QVERIFY(!test(a, c) && !test(c, a));
                }
            }
        }
    }

    void numbersGoBeforeNaNInBothDirections()
    {
        // The same value in all three columns lets one pair of rows serve all six functions.
        const TempToolAllInfo number = tool("A", 1.0f, 1.0f, 1.0f);
        const TempToolAllInfo missing = tool("B", kNaN, kNaN, kNaN);
        for (ToolTest test :
             { toolMaxLess, toolMaxGreater, toolMinLess, toolMinGreater, toolAvgLess, toolAvgGreater }) {
            QVERIFY(test(number, missing));
            QVERIFY(!test(missing, number));
            QVERIFY(!test(missing, missing));
        }
    }
};

QTEST_APPLESS_MAIN(TestToolSort)
#include "tst_toolsort.moc"
