/*
 * Checks a scroll bar style at three levels: the metrics it reports, the handle shape computed
 * from a slider rectangle, and the pixels of a bar painted with it. The shape test is table
 * driven, so a new case needs only another row.
 */
#include "widgets/commonstyle.h"

#include <QScrollBar>
#include <QtTest>

class TestCommonStyle final : public QObject {
    Q_OBJECT
private slots:
    void scrollBarsAreEightPixelsWide();
    void handleOutline_data();
    void handleOutline();
    void scrollBarShowsOnlyBaseColourAndHandle();
};

void TestCommonStyle::scrollBarsAreEightPixelsWide()
{
    CommonStyle style(QColor(37, 40, 43));
    QCOMPARE(style.pixelMetric(QStyle::PM_ScrollBarExtent), 8);
    // Metrics other than the scroll bar extent must still come from the base style.
    QCOMPARE(style.pixelMetric(QStyle::PM_ButtonMargin), style.baseStyle()->pixelMetric(QStyle::PM_ButtonMargin));
}

void TestCommonStyle::handleOutline_data()
{
    QTest::addColumn<QRect>("slider");
    QTest::addColumn<Qt::Orientation>("orientation");
    QTest::addColumn<QRect>("outline");
    QTest::addColumn<int>("radius");
    // A pixel is taken off both sides in x, so the width goes from 8 to 6, and the radius is half
    // of that, 3.
    QTest::newRow("vertical") << QRect(0, 10, 8, 40) << Qt::Vertical << QRect(1, 10, 6, 40) << 3;
    QTest::newRow("horizontal") << QRect(10, 0, 40, 8) << Qt::Horizontal << QRect(11, 0, 38, 8) << 4;
}

void TestCommonStyle::handleOutline()
{
    QFETCH(QRect, slider);
    QFETCH(Qt::Orientation, orientation);
    QFETCH(QRect, outline);
    QFETCH(int, radius);
    const ScrollHandleShape shape = scrollHandleShape(slider, orientation);
    QCOMPARE(shape.rect, outline);
    QCOMPARE(shape.radius, radius);
}

void TestCommonStyle::scrollBarShowsOnlyBaseColourAndHandle()
{
    const QColor base(51, 52, 56);
    // Declared before the bar because setStyle does not take ownership; the bar is destroyed
    // first.
    CommonStyle style(base);
    QScrollBar bar(Qt::Vertical);
    bar.setStyle(&style);
    bar.setRange(0, 100);
    // The value stays 0, so the handle sits near the top and y = 150 falls on the page area below
    // it.
    bar.setPageStep(20);
    bar.resize(8, 200);
    const QImage image = bar.grab().toImage();
    // Arrow areas and the page show the base colour; the handle outline is grey.
    QCOMPARE(QColor(image.pixel(4, 1)), base);
    QCOMPARE(QColor(image.pixel(4, 198)), base);
    QCOMPARE(QColor(image.pixel(4, 150)), base);
    bool outlineSeen = false;
    for (int y = 0; y < 60 && !outlineSeen; ++y)
        outlineSeen = QColor(image.pixel(1, y)).red() > base.red() + 10;
    QVERIFY(outlineSeen);
}

QTEST_MAIN(TestCommonStyle)
#include "tst_commonstyle.moc"
