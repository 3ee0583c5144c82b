/*
 * Checks the two functions that keep file names inside a folder. isPlainBaseName is run against a
 * table of names, and each row also goes through childPathInFolder, which must return an empty
 * string for a refused name and a path for an accepted one. A separate test pins how the folder
 * part is cleaned and made absolute.
 */
#include "base/safepath.h"

#include <QDir>
#include <QtTest>

class TestSafePath final : public QObject {
    Q_OBJECT

private slots:
    void plainBaseName_data();
    void plainBaseName();
    void childPathStaysInFolder();
};

void TestSafePath::plainBaseName_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("plain");

    QTest::newRow("file") << QStringLiteral("IMG_0001.jpg") << true;
    QTest::newRow("dots inside") << QStringLiteral("a..b.jpg") << true;
    // Just "." and ".." are folder references. Three dots are an ordinary file name, so a check
    // for leading dots would refuse too much.
    QTest::newRow("three dots") << QStringLiteral("...") << true;
    QTest::newRow("chinese") << QStringLiteral("热像图.jpg") << true;
    QTest::newRow("space") << QStringLiteral("my photo.jpg") << true;
    QTest::newRow("empty") << QString() << false;
    QTest::newRow("dot") << QStringLiteral(".") << false;
    QTest::newRow("dot dot") << QStringLiteral("..") << false;
    QTest::newRow("slash") << QStringLiteral("a/b.jpg") << false;
    QTest::newRow("backslash") << QStringLiteral("..\\b.jpg") << false;
    QTest::newRow("absolute") << QStringLiteral("/etc/passwd") << false;
    QTest::newRow("nul") << QStringLiteral("a") + QChar(0) + QStringLiteral(".jpg") << false;
    QTest::newRow("newline") << QStringLiteral("a\nb.jpg") << false;
    QTest::newRow("carriage return") << QStringLiteral("a.jpg\r") << false;
    QTest::newRow("escape") << QStringLiteral("\x1b[2Ja.jpg") << false;
    QTest::newRow("delete") << QStringLiteral("a\x7f.jpg") << false;
    // 0x9b lies in the C1 range above ASCII, so a test for codes below 0x20 and for 0x7f would let
    // it pass.
    QTest::newRow("c1 control") << QStringLiteral("a") + QChar(0x9b) + QStringLiteral(".jpg") << false;
}

void TestSafePath::plainBaseName()
{
    QFETCH(QString, name);
    QFETCH(bool, plain);
    QCOMPARE(isPlainBaseName(name), plain);
    QCOMPARE(childPathInFolder(QStringLiteral("/tmp/album"), name).isEmpty(), !plain);
}

void TestSafePath::childPathStaysInFolder()
{
    QCOMPARE(childPathInFolder(QStringLiteral("/tmp/album/"), QStringLiteral("a.jpg")),
             QStringLiteral("/tmp/album/a.jpg"));
    // The folder is cleaned as part of building the path: "album/.." cancels out and leaves
    // /tmp/x.
    QCOMPARE(childPathInFolder(QStringLiteral("/tmp/album/../x"), QStringLiteral("a.jpg")),
             QStringLiteral("/tmp/x/a.jpg"));
    // A relative folder is taken from the working folder.
    QCOMPARE(childPathInFolder(QStringLiteral("album"), QStringLiteral("a.jpg")),
             QDir::cleanPath(QDir::currentPath() + QStringLiteral("/album/a.jpg")));
}

QTEST_APPLESS_MAIN(TestSafePath)
#include "tst_safepath.moc"
