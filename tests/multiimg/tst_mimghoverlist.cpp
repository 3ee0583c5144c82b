/*
 * Tests the small list of coloured names and values at three levels: the widget's sizes, the
 * model's rows and roles, and the pixels that the delegate paints. Painting is checked by drawing
 * the same row by hand and comparing whole images, so the layout numbers are repeated here on
 * purpose and have to change together with the delegate. The widget hands its item size on to the
 * delegate, which is why the painting test sets that size first and then uses the same name width
 * and dot diameter in its own drawing.
 */
#include "colorpalette/tooldrawing.h"
#include "multiimg/mimghoverlistwidget.h"

#include <QPainter>
#include <QSignalSpy>
#include <QtTest>

namespace {

// Returns a bare pointer that the tests pass straight to insertItem() and never delete themselves.
MimgHoverItem *item(const QString &name, double value, const QColor &colour = Qt::red)
{
    return new MimgHoverItem { colour, name, value };
}

// One row painted by the delegate into an image of the row's size.
QImage paintedRow(const MimgHoverObjDelegate &delegate, const QModelIndex &index, const QSize &size)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels; without the fill, two equal drawings could differ in
    // the background.
    image.fill(Qt::black);
    QPainter painter(&image);
    QStyleOptionViewItem option;
    // Just the rectangle is set; the rest of the option keeps its defaults, so the row is painted
    // as neither selected nor hovered.
    option.rect = QRect(QPoint(0, 0), size);
    delegate.paint(&painter, option, index);
    return image;
}

// The same row drawn by hand: dot, centred name, centred value text.
QImage expectedRow(const QSize &size, const QColor &colour, const QString &name, const QString &valueText, int d,
                   int nameWidth)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::black);
    QPainter painter(&image);
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    // Smoothing is on for the dot and off again before the text; the image comparison is exact, so
    // these states matter.
    painter.setRenderHint(QPainter::Antialiasing, true);
    // For a row 24 high and a dot of 4 the top is (24 - 4) / 2 = 10, so the dot fills 4 x 4 pixels
    // from (6, 10).
    painter.drawEllipse(QRect(6, (size.height() - d) / 2, d, d));
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(Qt::white);
    const QRect nameRect(d + 10, 0, nameWidth, size.height());
    painter.drawText(nameRect, Qt::AlignCenter, name);
    // Left plus width is the first column after the name; right() would be one less. With d = 4, a
    // name width of 40 and a row of 140, the name starts at 14, the value at 54, and 85 pixels
    // remain for it.
    const int left = nameRect.left() + nameRect.width();
    painter.drawText(QRect(left, 0, size.width() - left - 1, size.height()), Qt::AlignCenter, valueText);
    return image;
}

} // namespace

class TestMimgHoverList final : public QObject {
    Q_OBJECT
private slots:
    void itemSize_data();
    void itemSize();
    void insertClampsAndClearEmpties();
    void rolesReadAndWrite();
    void rowsShowOneDecimalWithoutUnit_data();
    void rowsShowOneDecimalWithoutUnit();
};

// The expected dots match a fifth of the height, rounded down: 24 gives 4, 30 gives 6 and 20 gives
// 4.
void TestMimgHoverList::itemSize_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("dot");
    QTest::newRow("24 high") << QSize(40, 24) << 4;
    QTest::newRow("30 high") << QSize(55, 30) << 6;
    QTest::newRow("20 high") << QSize(50, 20) << 4;
}

void TestMimgHoverList::itemSize()
{
    QFETCH(QSize, size);
    QFETCH(int, dot);
    MimgHoverListWidget list;
    // Values before any call. The dot starts at 6 although the height is 20, whereas setting a
    // height of 20 gives 4, as the last row of the data shows.
    QCOMPARE(list.itemHeight(), 20);
    QCOMPARE(list.delegate().nameWidth(), 50);
    QCOMPARE(list.delegate().dotDiameter(), 6);
    list.setItemSize(size);
    QCOMPARE(list.itemHeight(), size.height());
    QCOMPARE(list.delegate().nameWidth(), size.width());
    QCOMPARE(list.delegate().dotDiameter(), dot);
    // The list is as wide as the name column plus room for a value such as 000.000 and 20 pixels
    // more.
    QCOMPARE(list.width(), labelTextSize(QStringLiteral("000.000")).width() + size.width() + 20);
    // Equal limits mean that the width is fixed and a layout can't stretch it.
    QCOMPARE(list.minimumWidth(), list.maximumWidth());
}

void TestMimgHoverList::insertClampsAndClearEmpties()
{
    MimgHoverListWidget list;
    // Traced through: a; then -3 is taken as 0, giving b, a; then 5 is taken as the end, giving b,
    // a, c. The null item is ignored and does not count as a row.
    list.insertItem(0, item(QStringLiteral("a"), 1));
    list.insertItem(-3, item(QStringLiteral("b"), 2));
    list.insertItem(5, item(QStringLiteral("c"), 3));
    list.insertItem(1, nullptr);
    QCOMPARE(list.count(), 3);
    const QAbstractItemModel *model = list.model();
    QStringList names;
    for (int r = 0; r < model->rowCount(); ++r)
        names << model->index(r, 0).data(MimgHoverObjModel::NameRole).toString();
    QCOMPARE(names, (QStringList { QStringLiteral("b"), QStringLiteral("a"), QStringLiteral("c") }));
    list.clear();
    QCOMPARE(list.count(), 0);
    // After clear() there is no row 0, and asking for it yields an invalid value rather than old
    // data.
    QVERIFY(!model->index(0, 0).data(MimgHoverObjModel::NameRole).isValid());
}

void TestMimgHoverList::rolesReadAndWrite()
{
    MimgHoverObjModel model;
    model.insertItem(0, item(QStringLiteral("P1"), 36.54, Qt::green));
    const QModelIndex index = model.index(0, 0);
    QCOMPARE(index.data(MimgHoverObjModel::ColourRole).value<QColor>(), QColor(Qt::green));
    QCOMPARE(index.data(MimgHoverObjModel::ValueRole).toDouble(), 36.54);
    // The model offers nothing under the display role; the delegate gets its text through the
    // model's own roles.
    QVERIFY(!index.data(Qt::DisplayRole).isValid());

    // Attached after the insertion, so it records changes made by setData() alone.
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    QVERIFY(model.setData(index, QStringLiteral("L2"), MimgHoverObjModel::NameRole));
    QVERIFY(model.setData(index, 12.5, MimgHoverObjModel::ValueRole));
    QVERIFY(model.setData(index, QColor(Qt::blue), MimgHoverObjModel::ColourRole));
    // An unknown role and a row past the end are both refused, and neither may send a signal: the
    // count below stays at the three accepted writes.
    QVERIFY(!model.setData(index, 1, Qt::DisplayRole));
    QVERIFY(!model.setData(model.index(1, 0), 1, MimgHoverObjModel::ValueRole));
    QCOMPARE(changed.count(), 3);
    // The third argument of dataChanged lists the roles that changed; each write names just its
    // own.
    QCOMPARE(changed.at(0).at(2).value<QVector<int>>(), QVector<int> { MimgHoverObjModel::NameRole });
    QCOMPARE(changed.at(2).at(2).value<QVector<int>>(), QVector<int> { MimgHoverObjModel::ColourRole });
    QCOMPARE(index.data(MimgHoverObjModel::NameRole).toString(), QStringLiteral("L2"));
    QCOMPARE(index.data(MimgHoverObjModel::ColourRole).value<QColor>(), QColor(Qt::blue));
}

// The text has one decimal and no unit: 36.54 is shown as 36.5, and a whole number keeps its zero,
// as in -5.0.
void TestMimgHoverList::rowsShowOneDecimalWithoutUnit_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text");
    QTest::newRow("rounded") << 36.54 << "36.5";
    QTest::newRow("negative") << -5.0 << "-5.0";
}

void TestMimgHoverList::rowsShowOneDecimalWithoutUnit()
{
    QFETCH(double, value);
    QFETCH(QString, text);
    MimgHoverListWidget list;
    // Gives the delegate a name width of 40 and a dot of 4, the same two numbers that are passed
    // to expectedRow() below.
    list.setItemSize(QSize(40, 24));
    list.insertItem(0, item(QStringLiteral("最高温"), value, QColor(255, 0, 0)));
    const QSize size(140, 24);
    const QImage painted = paintedRow(list.delegate(), list.model()->index(0, 0), size);
    QCOMPARE(painted, expectedRow(size, QColor(255, 0, 0), QStringLiteral("最高温"), text, 4, 40));
    // A counter-check: with one more digit, 36.50 for 36.5, the images have to differ, which shows
    // that the comparison above really depends on the text.
    QVERIFY(painted
            != expectedRow(size, QColor(255, 0, 0), QStringLiteral("最高温"), text + QLatin1String("0"), 4, 40));
}

// Drawing text and creating widgets need the application object that this macro sets up.
QTEST_MAIN(TestMimgHoverList)
#include "tst_mimghoverlist.moc"
