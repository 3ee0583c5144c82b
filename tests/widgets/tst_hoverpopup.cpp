/*
 * Tests a hover popup that lists named rows with values under a time header. Rows go in through
 * the popup or straight into its model, and are read back through the model's roles, as a view
 * would read them. Other tests cover the text made from a value, index and role bounds, and the
 * way header, columns and delegate follow the DPI scale.
 */
#include "widgets/dynamichover.h"

#include <QDateTime>
#include <QtTest>

#include <limits>

namespace {

DynamicHoverObjItem *item(const QString &name, double maximum = 1.0)
{
    auto *row = new DynamicHoverObjItem;
    row->name = name;
    row->color = Qt::white;
    row->maximum = maximum;
    return row;
}

// Collects the names in row order through the public role, so the comparison covers both content
// and order.
QStringList names(const DynamicHoverObjModel *model)
{
    QStringList result;
    for (int i = 0; i < model->rowCount(); ++i)
        result << model->data(model->index(i), DynamicHoverObjModel::NameRole).toString();
    return result;
}

} // namespace

class TestHoverPopup final : public QObject {
    Q_OBJECT
private slots:
    void valueTexts_data();
    void valueTexts();
    void insertionRules();
    void modelBounds();
    void dpiScaling();
};

void TestHoverPopup::valueTexts_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text");
    QTest::newRow("rounded") << 36.456 << "36.46";
    QTest::newRow("negative") << -5.0 << "-5.00";
    // NaN and both infinities have no useful number to show, so each gives the same placeholder.
    QTest::newRow("nan") << std::numeric_limits<double>::quiet_NaN() << "--";
    QTest::newRow("infinity") << std::numeric_limits<double>::infinity() << "--";
    QTest::newRow("-infinity") << -std::numeric_limits<double>::infinity() << "--";
}

void TestHoverPopup::valueTexts()
{
    QFETCH(double, value);
    QFETCH(QString, text);
    QCOMPARE(DynamicHoverObjDelegate::valueText(value), text);
}

void TestHoverPopup::insertionRules()
{
    DynamicHoverWidget popup;
    popup.insertItem(0, item(QStringLiteral("P1")));
    // A negative index is clamped to the front and one past the end to the back. The null row
    // below is ignored, so three rows remain.
    popup.insertItem(-5, item(QStringLiteral("全图")));
    popup.insertItem(99, item(QStringLiteral("R1")));
    popup.insertItem(1, nullptr);
    QCOMPARE(popup.itemCount(), 3);
    QCOMPARE(names(popup.list()->hoverModel()),
             QStringList({ QStringLiteral("全图"), QStringLiteral("P1"), QStringLiteral("R1") }));
    popup.clearItems();
    QCOMPARE(popup.itemCount(), 0);

    popup.setDateTime(QDateTime(QDate(2024, 5, 6), QTime(7, 8, 9, 10)));
    // Milliseconds follow a colon and are padded to three digits, so 10 becomes 010.
    QCOMPARE(popup.timeText(), QStringLiteral("2024-05-06 07:08:09:010"));
    // Painting a row with non-finite values must not trip on them.
    popup.insertItem(0, item(QStringLiteral("L1"), std::numeric_limits<double>::quiet_NaN()));
    popup.resize(280, 120);
    QVERIFY(!popup.grab().isNull());
}

void TestHoverPopup::modelBounds()
{
    DynamicHoverObjModel model;
    model.insertItem(0, item(QStringLiteral("a"), 2.5));
    model.insertItem(1, item(QStringLiteral("b")));
    QCOMPARE(model.data(model.index(0), DynamicHoverObjModel::MaxRole).toDouble(), 2.5);
    // The model has two rows, so row 3 does not exist: reading gives an invalid variant and
    // writing returns false. The unknown role 10005 is treated the same way.
    QVERIFY(!model.data(model.index(3), DynamicHoverObjModel::NameRole).isValid());
    QVERIFY(!model.data(model.index(0), 10005).isValid());
    QVERIFY(!model.setData(model.index(3), 1.0, DynamicHoverObjModel::MaxRole));
    QVERIFY(!model.setData(model.index(0), 1.0, 10005));
    QVERIFY(model.setData(model.index(1), QColor(Qt::red), DynamicHoverObjModel::ColorRole));
    QCOMPARE(model.data(model.index(1), DynamicHoverObjModel::ColorRole).value<QColor>(), QColor(Qt::red));
}

void TestHoverPopup::dpiScaling()
{
    DynamicHoverWidget popup;
    popup.setDpiScale(1.0);
    // The label height depends on the font, so the expected sizes are built from the measured
    // value and not from fixed numbers.
    const int m = popup.findChild<QWidget *>(QStringLiteral("timeLabel"))->minimumHeight();
    QCOMPARE(popup.headerHeight(), 2 * m + 30);
    QCOMPARE(popup.rowHeight(), m);
    QCOMPARE(popup.findChild<QWidget *>(QStringLiteral("nameWidget"))->width(), 90);
    // This pointer is used again after the second setDpiScale call, so rescaling has to update the
    // same delegate and not replace it.
    const DynamicHoverObjDelegate *delegate = popup.list()->hoverDelegate();
    QCOMPARE(delegate->nameWidth(), 70);
    QCOMPARE(delegate->rowHeight(), m);

    popup.setDpiScale(1.5);
    QCOMPARE(delegate->triangleWidth(), 12);
    QCOMPARE(delegate->triangleHeight(), 10);
    QCOMPARE(delegate->triangleApexOffset(), 6);
    // The name column of 70 at scale 1 becomes 70 * 1.5 = 105.
    QCOMPARE(delegate->nameWidth(), 105);
}

QTEST_MAIN(TestHoverPopup)
#include "tst_hoverpopup.moc"
