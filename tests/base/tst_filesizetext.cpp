/*
 * Checks that fileSizeText() gives a byte count in whole units of 1024 bytes, rounded up, with
 * negative counts shown as zero.
 */
#include "base/filesizetext.h"

#include <QtTest>

class TestFileSizeText final : public QObject {
    Q_OBJECT
private slots:
    void wholeKibRoundedUp_data();
    void wholeKibRoundedUp();
};

void TestFileSizeText::wholeKibRoundedUp_data()
{
    QTest::addColumn<qint64>("bytes");
    QTest::addColumn<QString>("text");
    QTest::newRow("empty") << qint64(0) << QStringLiteral("0kb");
    QTest::newRow("negative") << qint64(-5) << QStringLiteral("0kb");
    QTest::newRow("one byte") << qint64(1) << QStringLiteral("1kb");
    QTest::newRow("27 bytes") << qint64(27) << QStringLiteral("1kb");
    QTest::newRow("one KiB") << qint64(1024) << QStringLiteral("1kb");
    QTest::newRow("a byte more") << qint64(1025) << QStringLiteral("2kb");
    // 2880000 / 1024 = 2812.5, which rounds up to 2813.
    QTest::newRow("2.8 MB") << qint64(2880000) << QStringLiteral("2813kb");
    // Starting with a qint64 keeps the product in 64 bits; 5 * 1024 * 1024 = 5242880 units.
    QTest::newRow("beyond 32 bits") << qint64(5) * 1024 * 1024 * 1024 << QStringLiteral("5242880kb");
}

void TestFileSizeText::wholeKibRoundedUp()
{
    QFETCH(qint64, bytes);
    QFETCH(QString, text);
    QCOMPARE(fileSizeText(bytes), text);
}

QTEST_APPLESS_MAIN(TestFileSizeText)
#include "tst_filesizetext.moc"
