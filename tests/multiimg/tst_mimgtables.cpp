/*
 * Exercises the two tables of the statistics page through their models, mouse input and painting.
 * One holds heap-allocated rows with a check cell, a name and three values, the other plain lists
 * of strings. Qt's model tester watches both while rows, headers and columns change; further slots
 * check clicks, scaled widths, clearing, short rows and out-of-range positions. The last one
 * paints a cell into an image to read its colours. Slots that depend on layout or clicks wait
 * until the window is exposed.
 */
#include "multiimg/countinfotablewidget.h"
#include "multiimg/imginfotablewidget.h"

#include <QAbstractItemModelTester>
#include <QHeaderView>
#include <QPainter>
#include <QSignalSpy>
#include <QtTest>

class TestMImgTables final : public QObject {
    Q_OBJECT
private slots:
    void modelsPassTheTester();
    void pressInCheckColumnToggles_data();
    void pressInCheckColumnToggles();
    void scaleSetsTheColumnWidths();
    void clearKeepsTheStatisticsHeaders();
    void imageTableColumnsAndShortRows();
    void insertPositionsAreClamped();
    void selectedImageRowsHaveOrangeText();
};

namespace {

// Makes a row on the heap, as insertRow takes a pointer. The check state is left at its default,
// and the toggle test relies on that being checked.
CountInfoRow *row(const QString &name)
{
    auto *r = new CountInfoRow;
    r->name = name;
    r->maximum = QStringLiteral("30.0℃");
    r->minimum = QStringLiteral("20.0℃");
    r->average = QStringLiteral("25.0℃");
    r->colour = Qt::red;
    return r;
}

} // namespace

// The testers are created before any change because they follow the model's signals and recheck
// its consistency after each insert, reset or column change. In QtTest mode an inconsistency fails
// the running slot.
void TestMImgTables::modelsPassTheTester()
{
    CountInfoTableWidget count;
    QAbstractItemModelTester countTester(count.model(), QAbstractItemModelTester::FailureReportingMode::QtTest);
    count.setHeaders(
        { QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"), QStringLiteral("d"), QStringLiteral("e") });
    count.insertRow(0, row(QStringLiteral("one")));
    count.insertRow(1, row(QStringLiteral("two")));
    count.setRowName(1, QStringLiteral("renamed"));
    // Role 10 is Qt::CheckStateRole and is stored as a bool here. Only column 0 accepts it; the
    // same write to column 2, or a write to a row that doesn't exist, must be refused with false.
    QVERIFY(count.model()->setData(count.model()->index(0, 0), false, 10));
    QVERIFY(!count.model()->setData(count.model()->index(0, 2), false, 10));
    QVERIFY(!count.model()->setData(count.model()->index(5, 1), QStringLiteral("x"), Qt::DisplayRole));
    QCOMPARE(count.model()->data(count.model()->index(1, 1), Qt::DisplayRole).toString(), QStringLiteral("renamed"));
    // Role 256 is Qt::UserRole and carries the row's colour, asked for on the name column.
    QCOMPARE(count.model()->data(count.model()->index(0, 1), 256).value<QColor>(), QColor(Qt::red));
    count.clear();

    ImgInfoTableWidget image;
    QAbstractItemModelTester imageTester(image.model(), QAbstractItemModelTester::FailureReportingMode::QtTest);
    image.insertRow(0, { QStringLiteral("1"), QStringLiteral("a.jpg") });
    image.clear();
    // clear() has taken the columns away too, so they are set up again here. The five headers that
    // follow then widen the table from 4 to 5.
    image.setColumnCount(4);
    image.setHeaders({ QStringLiteral("x"), QStringLiteral("y"), QStringLiteral("z"), QStringLiteral("w"),
                       QStringLiteral("appended") });
    QCOMPARE(image.model()->columnCount(), 5);
    image.insertRow(0,
                    { QStringLiteral("1"), QStringLiteral("a.jpg"), QStringLiteral("d"), QStringLiteral("t"),
                      QStringLiteral("v") });
    // Shrinks the table below the five values its row holds, which the model has to survive
    // without reporting cells outside its columns.
    image.setColumnCount(2);
    QCOMPARE(image.model()->columnCount(), 2);
}

void TestMImgTables::pressInCheckColumnToggles_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<bool>("toggles");
    QTest::newRow("check cell") << 0 << true;
    QTest::newRow("name") << 1 << false;
    QTest::newRow("maximum") << 2 << false;
    QTest::newRow("average") << 4 << false;
}

// Presses one cell of the second row and looks at the check state of that row and at the signal.
// Only column 0 may react.
void TestMImgTables::pressInCheckColumnToggles()
{
    QFETCH(int, column);
    QFETCH(bool, toggles);
    CountInfoTableWidget table;
    table.resize(500, 200);
    // Two rows are needed to show that the press changes its own row and leaves the other alone.
    table.insertRow(0, row(QStringLiteral("one")));
    table.insertRow(1, row(QStringLiteral("two")));
    table.show();
    QVERIFY(QTest::qWaitForWindowExposed(&table));
    QSignalSpy spy(&table, &CountInfoTableWidget::rowCheckStateChange);
    const QModelIndex index = table.model()->index(1, column);
    // visualRect gives viewport coordinates, and these are only meaningful after the window has
    // been laid out.
    const QPoint centre = table.visualRect(index).center();
    QTest::mousePress(table.viewport(), Qt::LeftButton, {}, centre);
    QTest::mouseRelease(table.viewport(), Qt::LeftButton, {}, centre);
    // Rows start checked, so a press that toggles leaves false and any other leaves true.
    QCOMPARE(table.model()->index(1, 0).data(10).toBool(), !toggles);
    if (!toggles) {
        QCOMPARE(spy.count(), 0);
        return;
    }
    // Press and release together may give one signal only, with the row number first and the new
    // state second.
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).toInt(), 1);
    QCOMPARE(spy.at(0).at(1).toBool(), false);
    // Any button toggles back.
    QTest::mousePress(table.viewport(), Qt::RightButton, {}, centre);
    // The right button is pressed without a release and still counts, so the toggle happens on the
    // press.
    QCOMPARE(spy.count(), 2);
    QCOMPARE(spy.at(1).at(1).toBool(), true);
    QVERIFY(table.model()->index(1, 0).data(10).toBool());
    QVERIFY(table.model()->index(0, 0).data(10).toBool());
}

void TestMImgTables::scaleSetsTheColumnWidths()
{
    CountInfoTableWidget table;
    QCOMPARE(table.checkColumnWidth(), 44);
    table.setScale(1.0f);
    QCOMPARE(table.checkColumnWidth(), 50);
    table.setScale(1.5f);
    QCOMPARE(table.checkColumnWidth(), 75);
    QCOMPARE(table.valueColumnWidth(), 105);
    QCOMPARE(table.iconSize(), 18);
    // The fixed part is the check column and three value columns, 75 + 315 = 390.
    QCOMPARE(table.fixedColumnsWidth(), 75 + 3 * 105);
    table.resize(500, 200);
    table.show();
    QVERIFY(QTest::qWaitForWindowExposed(&table));
    QCOMPARE(table.columnWidth(0), 75);
    // The name column takes what is left of the width: 500 - 390 = 110.
    QCOMPARE(table.columnWidth(1), 110);
    QCOMPARE(table.columnWidth(4), 105);
}

void TestMImgTables::clearKeepsTheStatisticsHeaders()
{
    CountInfoTableWidget table;
    table.setHeaders({ QStringLiteral("选择"), QStringLiteral("名称"), QStringLiteral("最大值"),
                       QStringLiteral("最小值"), QStringLiteral("平均值") });
    table.insertRow(0, row(QStringLiteral("one")));
    // A null row has to be ignored, which the count of 1 on the next line proves.
    table.insertRow(0, nullptr);
    QCOMPARE(table.count(), 1);
    table.clear();
    QCOMPARE(table.count(), 0);
    // Here clear() removes the rows and leaves the header texts, unlike the image table, whose
    // columns go as well.
    QCOMPARE(table.model()->headerData(4, Qt::Horizontal, Qt::DisplayRole).toString(), QStringLiteral("平均值"));
    QVERIFY(!table.model()->headerData(0, Qt::Vertical, Qt::DisplayRole).isValid());
}

// Follows the column count of the image table through its life: 8 at the start, 0 after clear(),
// then whatever setColumnCount asks for.
void TestMImgTables::imageTableColumnsAndShortRows()
{
    ImgInfoTableWidget table;
    QCOMPARE(table.model()->columnCount(), 8);
    QCOMPARE(table.model()->headerData(0, Qt::Horizontal, Qt::DisplayRole).toString(), QString());
    table.clear();
    QCOMPARE(table.model()->columnCount(), 0);
    table.setColumnCount(10);
    QCOMPARE(table.model()->columnCount(), 10);
    // Nine headers for ten columns do not shrink the table, and the tenth header reads as empty.
    table.setHeaders({ QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"),
                       QStringLiteral("4"), QStringLiteral("5"), QStringLiteral("6"), QStringLiteral("7"),
                       QStringLiteral("8") });
    QCOMPARE(table.model()->headerData(8, Qt::Horizontal, Qt::DisplayRole).toString(), QStringLiteral("8"));
    QCOMPARE(table.model()->headerData(9, Qt::Horizontal, Qt::DisplayRole).toString(), QString());
    table.insertRow(0,
                    { QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"), QStringLiteral("d"),
                      QStringLiteral("e"), QStringLiteral("f"), QStringLiteral("g") });
    QCOMPARE(table.model()->index(0, 6).data().toString(), QStringLiteral("g"));
    // The row has seven cells, so columns 7 to 9 have no data at all, which is an invalid QVariant
    // and not an empty string.
    for (int column = 7; column < 10; ++column)
        QVERIFY(!table.model()->index(0, column).data().isValid());
    QVERIFY(!table.model()->index(0, 0).data(Qt::EditRole).isValid());
}

// A negative position means the top and one past the end means the end, in both tables. Here -5
// puts a row above the first one and 99 below the last.
void TestMImgTables::insertPositionsAreClamped()
{
    ImgInfoTableWidget image;
    image.insertRow(0, { QStringLiteral("middle") });
    image.insertRow(-5, { QStringLiteral("top") });
    image.insertRow(99, { QStringLiteral("end") });
    const QList<QStringList> rows = image.rows();
    QCOMPARE(rows.size(), 3);
    QCOMPARE(rows.at(0).at(0), QStringLiteral("top"));
    QCOMPARE(rows.at(2).at(0), QStringLiteral("end"));

    CountInfoTableWidget count;
    count.insertRow(0, row(QStringLiteral("middle")));
    count.insertRow(-5, row(QStringLiteral("top")));
    count.insertRow(99, row(QStringLiteral("end")));
    QCOMPARE(count.model()->index(0, 1).data().toString(), QStringLiteral("top"));
    QCOMPARE(count.model()->index(2, 1).data().toString(), QStringLiteral("end"));
}

// Calls the delegate directly with a made-up style option, so neither a shown window nor a real
// selection is needed.
void TestMImgTables::selectedImageRowsHaveOrangeText()
{
    ImgInfoTableWidget table;
    // A long run of wide digits gives the text enough solid pixels for its pure colour to appear
    // despite smoothed edges.
    table.insertRow(0, { QStringLiteral("8888888888") });
    const QModelIndex index = table.model()->index(0, 0);
    const auto render = [&](bool selected) {
        QImage image(120, 30, QImage::Format_RGB32);
        // An unusual background colour tells untouched pixels from painted ones. If it is still
        // found after painting a selected row, no highlight filled the whole cell.
        image.fill(QColor(10, 20, 30));
        QPainter painter(&image);
        QStyleOptionViewItem option;
        option.rect = image.rect();
        option.state = selected ? QStyle::State_Selected | QStyle::State_Enabled : QStyle::State_Enabled;
        table.itemDelegate()->paint(&painter, option, index);
        return image;
    };
    // Collects the distinct pixel colours, so the checks don't depend on where the glyphs fall.
    const auto colours = [](const QImage &image) {
        QSet<QRgb> set;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                set.insert(image.pixel(x, y));
        return set;
    };
    const QSet<QRgb> selected = colours(render(true));
    const QSet<QRgb> plain = colours(render(false));
    QVERIFY(selected.contains(qRgb(10, 20, 30))); // no fill
    QVERIFY(selected.contains(qRgb(255, 107, 0)));
    // Selected and plain text must not share a colour: orange appears only when selected, white
    // only when not.
    QVERIFY(!selected.contains(qRgb(255, 255, 255)));
    QVERIFY(plain.contains(qRgb(255, 255, 255)));
    QVERIFY(!plain.contains(qRgb(255, 107, 0)));
}

QTEST_MAIN(TestMImgTables)
#include "tst_mimgtables.moc"
