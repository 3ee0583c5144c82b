// The photo fly-out: hidden at first, shown while it flies, hidden when it arrives, restarted by a
// second start.

#include "realtime/showphotolabel.h"

#include <QtTest>

// Both tests run the animation in real time on a label whose parent is never shown, so they ask
// isHidden() and not isVisible().
class TstShowPhotoLabel final : public QObject {
    Q_OBJECT

private slots:
    void hidesAfterItsAnimation()
    {
        QWidget parent;
        parent.resize(400, 300);
        ShowPhotoLabel label(&parent);
        QVERIFY(label.isHidden());
        QVERIFY(label.hasScaledContents());
        label.setAnimationDuration(50);
        label.startAnimation(QRect(0, 0, 200, 150), QRect(300, 250, 40, 30));
        QVERIFY(!label.isHidden());
        // The flight takes 50 ms; the 3 s limit only leaves room for a slow machine.
        QTRY_VERIFY_WITH_TIMEOUT(label.isHidden(), 3000);
        QCOMPARE(label.geometry(), QRect(300, 250, 40, 30));
    }

    void secondStartRestartsFromItsStart()
    {
        QWidget parent;
        ShowPhotoLabel label(&parent);
        label.setAnimationDuration(2000);
        label.startAnimation(QRect(0, 0, 100, 100), QRect(200, 200, 10, 10));
        QTest::qWait(100);
        // Starts 100 ms into a flight of 2000 ms, so the first one is still under way.
        label.startAnimation(QRect(50, 60, 80, 70), QRect(300, 300, 20, 20));
        QCoreApplication::processEvents();
        QVERIFY(!label.isHidden());
        const QRect now = label.geometry();
        // At even speed the first flight would be near x = 10 by now, 40 away from 50, and would
        // fail the limit of 30.
        QVERIFY2(qAbs(now.x() - 50) < 30 && qAbs(now.y() - 60) < 30, qPrintable(QString::number(now.x())));
    }
};

QTEST_MAIN(TstShowPhotoLabel)
#include "tst_showphotolabel.moc"
