/*
 * Checks the page buttons of the navigation widget and the stroke drawn at the current one. The
 * stroke's geometry is checked as plain data, while the other cases each build and show a widget
 * of their own, so no state passes between them. The stroke is animated by the event loop: what
 * takes time is polled with the QTRY macros, and what must hold as soon as a call returns uses the
 * plain ones.
 */
#include "app/navwidget.h"
#include "widgets/autowidthbtn.h"

#include <QtTest>

class TestNavWidget final : public QObject {
    Q_OBJECT
private slots:
    void strokeLines_data();
    void strokeLines();
    void clickEmitsAndReplaysTheStroke();
    void selectPageMovesTheStrokeSilently();
    void languageChangeHidesTheStrokeBriefly();
    void fontSizeChangeResizesButtonsAndRedrawsFully();

private:
    static void showAndWait(QWidget &widget);
};

void TestNavWidget::showAndWait(QWidget &widget)
{
    widget.resize(708, 42);
    widget.show();
    QVERIFY(QTest::qWaitForWindowExposed(&widget));
}

// Progress is a share of the whole path, down the left side and then along the bottom. At 0.5 that
// is 46 of 92: 14 go down, and the other 32 run from x = 1 to 33.
void TestNavWidget::strokeLines_data()
{
    QTest::addColumn<double>("progress");
    QTest::addColumn<QVector<QLine>>("lines");
    // Box 80 x 16: 14 down, 78 along, 92 in all.
    QTest::newRow("nothing at 0") << 0.0 << QVector<QLine>();
    QTest::newRow("left side only") << 0.1 << QVector<QLine> { QLine(1, 1, 1, 10) };
    // 0.16 of 92 is 14.72, so the side is full and the 0.72 left over is cut to a second line of
    // no length.
    QTest::newRow("exactly the left side") << 0.16 << QVector<QLine> { QLine(1, 1, 1, 15), QLine(1, 15, 1, 15) };
    QTest::newRow("around the corner") << 0.5 << QVector<QLine> { QLine(1, 1, 1, 15), QLine(1, 15, 33, 15) };
    QTest::newRow("to the right edge") << 1.0 << QVector<QLine> { QLine(1, 1, 1, 15), QLine(1, 15, 79, 15) };
}

void TestNavWidget::strokeLines()
{
    QFETCH(double, progress);
    QFETCH(QVector<QLine>, lines);
    QCOMPARE(navStrokeLines(QSize(80, 16), progress), lines);
}

void TestNavWidget::clickEmitsAndReplaysTheStroke()
{
    NavWidget nav;
    showAndWait(nav);
    QSignalSpy switched(&nav, &NavWidget::switchPage);
    QTest::mouseClick(nav.button(3), Qt::LeftButton);
    QCOMPARE(switched.count(), 1);
    QCOMPARE(switched.at(0).at(0).toInt(), 3);
    QCOMPARE(nav.currentId(), 3);
    QVERIFY(nav.button(3)->isChecked());
    QTRY_COMPARE(nav.navBar()->progress(), 1.0);

    // The checked button again: another signal and the stroke is drawn from the start.
    QTest::mouseClick(nav.button(3), Qt::LeftButton);
    QCOMPARE(switched.count(), 2);
    // Read before the event loop runs again, as the animation would otherwise move on towards 1.0.
    QVERIFY(nav.navBar()->progress() < 1.0);
    QTRY_COMPARE(nav.navBar()->progress(), 1.0);
}

void TestNavWidget::selectPageMovesTheStrokeSilently()
{
    NavWidget nav;
    showAndWait(nav);
    QSignalSpy switched(&nav, &NavWidget::switchPage);
    nav.selectPage(2);
    QCOMPARE(switched.count(), 0);
    QVERIFY(nav.button(2)->isChecked());
    QVERIFY(!nav.button(0)->isChecked());
    const QRect button = nav.button(2)->geometry();
    // The stroke starts 8 pixels left of the button and is 8 wider, so both end at the same right
    // edge.
    QCOMPARE(nav.navBar()->x(), button.x() - 8);
    QCOMPARE(nav.navBar()->width(), button.width() + 8);
    QVERIFY(nav.navBar()->isVisible());
}

void TestNavWidget::languageChangeHidesTheStrokeBriefly()
{
    NavWidget nav;
    showAndWait(nav);
    nav.selectPage(4);
    QTRY_COMPARE(nav.navBar()->progress(), 1.0);
    QEvent change(QEvent::LanguageChange);
    QCoreApplication::sendEvent(&nav, &change);
    // sendEvent delivers directly, so the bar must already be hidden here. It comes back later, at
    // full progress and without a replay, placed by the button's new position.
    QVERIFY(nav.navBar()->isHidden());
    QTRY_VERIFY(nav.navBar()->isVisible());
    QCOMPARE(nav.navBar()->progress(), 1.0);
    QCOMPARE(nav.navBar()->x(), nav.button(4)->x() - 8);
}

void TestNavWidget::fontSizeChangeResizesButtonsAndRedrawsFully()
{
    NavWidget nav;
    showAndWait(nav);
    const int narrowWidth = nav.button(1)->width();
    nav.updateFontSizeForCssBtn(28);
    for (int id = 0; id < NavWidget::pageCount; ++id)
        QCOMPARE(nav.button(id)->font().pixelSize(), 28);
    QVERIFY(nav.button(1)->width() > narrowWidth);
    // The bar is placed again only after the call returns. Waiting for its y first lets the plain
    // comparisons below see the new geometry.
    QTRY_COMPARE(nav.navBar()->y(), nav.height() / 2);
    QCOMPARE(nav.navBar()->height(), nav.button(0)->height() / 2 + 2);
    QCOMPARE(nav.navBar()->progress(), 1.0);
    QTRY_COMPARE(nav.navBar()->width(), nav.button(0)->width() + 8);
}

QTEST_MAIN(TestNavWidget)
#include "tst_navwidget.moc"
