/*
 * Checks that findMainWindow() follows the lifetime of a QMainWindow: null with no widget or just
 * a plain QWidget alive, the window's address while it exists, and null again once it is deleted.
 */
#include "widgets/mainwindowlookup.h"

#include <QMainWindow>
#include <QtTest>

class TestMainWindowLookup final : public QObject {
    Q_OBJECT
private slots:
    void findsTheTopLevelMainWindow();
};

void TestMainWindowLookup::findsTheTopLevelMainWindow()
{
    QCOMPARE(findMainWindow(), nullptr);
    QWidget plain;
    QCOMPARE(findMainWindow(), nullptr);
    auto main = std::make_unique<QMainWindow>();
    QCOMPARE(findMainWindow(), main.get());
    main.reset();
    QCOMPARE(findMainWindow(), nullptr);
}

QTEST_MAIN(TestMainWindowLookup)
#include "tst_mainwindowlookup.moc"
