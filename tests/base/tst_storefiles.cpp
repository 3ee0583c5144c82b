#include "base/storefiles.h"

#include "base/damagedfilenotices.h"

#include "filetestutil.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

class TestStoreFiles final : public QObject {
    Q_OBJECT
private slots:
    // Only regular files named TARGET + "." + six letters or digits are leftovers of TARGET.
    void removesOnlyLeftoversOfTheTarget_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("removed");
        QTest::newRow("leftover") << "photo.jpg.AbC123" << true;
        QTest::newRow("leftover of letters") << "photo.jpg.qwErty" << true;
        QTest::newRow("five characters") << "photo.jpg.AbC12" << false;
        QTest::newRow("seven characters") << "photo.jpg.AbC1234" << false;
        QTest::newRow("other character") << "photo.jpg.Ab_123" << false;
        QTest::newRow("other target") << "photo2.jpg.AbC123" << false;
        QTest::newRow("shorter target") << "photo.AbC123" << false;
        QTest::newRow("kept aside") << "photo.jpg.damaged-20240101-000000" << false;
    }
    void removesOnlyLeftoversOfTheTarget()
    {
        QFETCH(QString, name);
        QFETCH(bool, removed);
        QTemporaryDir dir;
        const QString target = dir.filePath(QStringLiteral("photo.jpg"));
        writeFile(target, "photo");
        writeFile(dir.filePath(name), "partial");
        removeSaveFileLeftovers(target);
        QCOMPARE(!QFile::exists(dir.filePath(name)), removed);
        QCOMPARE(readFile(target), QByteArray("photo"));
    }

    void leavesFoldersAndLinksAlone()
    {
        QTemporaryDir dir;
        const QString target = dir.filePath(QStringLiteral("photo.jpg"));
        const QString outside = dir.filePath(QStringLiteral("outside"));
        writeFile(outside, "keep");
        QVERIFY(QDir().mkdir(target + QStringLiteral(".FoLdEr")));
        QVERIFY(QFile::link(outside, target + QStringLiteral(".LiNk12")));
        removeSaveFileLeftovers(target);
        QVERIFY(QFileInfo(target + QStringLiteral(".FoLdEr")).isDir());
        QVERIFY(QFileInfo(target + QStringLiteral(".LiNk12")).isSymLink());
        QCOMPARE(readFile(outside), QByteArray("keep"));
    }

    // Two damaged files of one name within the same second get two names; the user is to be told
    // of each once.
    void keepsDamagedFilesAsideUnderNewNames()
    {
        DamagedFileNotices &notices = DamagedFileNotices::instance();
        notices.takeAll();
        QSignalSpy told(&notices, &DamagedFileNotices::fileKeptAside);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("qrRecord.conf"));
        writeFile(path, "first");
        const QString first = keepDamagedFileAside(path);
        writeFile(path, "second");
        const QString second = keepDamagedFileAside(path);
        QVERIFY(!QFile::exists(path));
        QVERIFY(QRegularExpression(QStringLiteral("/qrRecord\\.conf\\.damaged-\\d{8}-\\d{6}(-2)?$"))
                    .match(first)
                    .hasMatch());
        QVERIFY(!second.isEmpty() && second != first);
        QCOMPARE(readFile(first), QByteArray("first"));
        QCOMPARE(readFile(second), QByteArray("second"));
        QVERIFY(keepDamagedFileAside(dir.filePath(QStringLiteral("missing"))).isEmpty());

        QCOMPARE(told.count(), 2);
        const QList<DamagedFileNotices::Notice> taken = notices.takeAll();
        QCOMPARE(taken.size(), 2);
        QCOMPARE(taken.at(0).path, path);
        QCOMPARE(taken.at(0).asidePath, first);
        QCOMPARE(taken.at(1).asidePath, second);
        QVERIFY(notices.takeAll().isEmpty());
    }
};

QTEST_APPLESS_MAIN(TestStoreFiles)
#include "tst_storefiles.moc"
