/*
 * Checks TemperatureFrame, a grid of floats whose copies share one buffer. The tests cover when
 * construction yields a null frame, how valueAt maps column and row to the buffer, and that
 * copying, directly or through a QVariant, keeps the same data pointer.
 */
#include "base/temperatureframe.h"
#include "base/temptooltypes.h"

#include <QVariant>
#include <QtTest>

#include <cmath>

class TestTemperatureFrame final : public QObject {
    Q_OBJECT
private slots:
    void sizeMismatchGivesNullFrame_data();
    void sizeMismatchGivesNullFrame();
    void valuesReadRowMajorAndNaNOutside();
    void copiesShareOneBuffer();
    void travelsAsRegisteredMetaType();
};

void TestTemperatureFrame::sizeMismatchGivesNullFrame_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<bool>("isNull");
    QTest::newRow("exact") << 6 << 3 << 2 << false;
    QTest::newRow("too few") << 5 << 3 << 2 << true;
    QTest::newRow("too many") << 7 << 3 << 2 << true;
    // 0 * 2 equals the count of 0, yet a frame without pixels is null.
    QTest::newRow("zero width") << 0 << 0 << 2 << true;
    // -3 * -2 is 6 and matches the count, so the signs have to be checked apart from the product.
    QTest::newRow("negative") << 6 << -3 << -2 << true;
}

void TestTemperatureFrame::sizeMismatchGivesNullFrame()
{
    QFETCH(int, count);
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(bool, isNull);
    const TemperatureFrame frame(std::vector<float>(std::size_t(count), 1.0f), width, height);
    QCOMPARE(frame.isNull(), isNull);
    QCOMPARE(frame.data() == nullptr, isNull);
}

void TestTemperatureFrame::valuesReadRowMajorAndNaNOutside()
{
    const TemperatureFrame frame({ 0, 1, 2, 10, 11, 12 }, 3, 2);
    QCOMPARE(frame.valueAt(2, 0), 2.0f);
    QCOMPARE(frame.valueAt(0, 1), 10.0f);
    QCOMPARE(frame.valueAt(2, 1), 12.0f);
    // Column 3 of row 0 would be index 0 * 3 + 3 = 3, which is inside the buffer and holds 10. The
    // column must be checked against the width, not just the index against the size.
    QVERIFY(std::isnan(frame.valueAt(3, 0)));
    QVERIFY(std::isnan(frame.valueAt(0, 2)));
    QVERIFY(std::isnan(frame.valueAt(-1, 0)));
    QVERIFY(std::isnan(TemperatureFrame().valueAt(0, 0)));
}

void TestTemperatureFrame::copiesShareOneBuffer()
{
    const TemperatureFrame frame({ 1, 2, 3, 4 }, 2, 2);
    const TemperatureFrame copy = frame;
    QCOMPARE(copy.data(), frame.data());
    QCOMPARE(copy.width(), 2);
    QCOMPARE(copy.height(), 2);
}

void TestTemperatureFrame::travelsAsRegisteredMetaType()
{
    // QMetaType::type finds a type by name once it is registered, so this call comes first.
    registerTempToolMetaTypes();
    QVERIFY(QMetaType::type("TemperatureFrame") != QMetaType::UnknownType);
    const TemperatureFrame frame({ 5, 6 }, 2, 1);
    const QVariant variant = QVariant::fromValue(frame);
    QCOMPARE(variant.value<TemperatureFrame>().data(), frame.data());
}

QTEST_APPLESS_MAIN(TestTemperatureFrame)
#include "tst_temperatureframe.moc"
