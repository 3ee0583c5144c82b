/*
 * Checks that keepDamagedFileAside moves a file to a new name beside it with its bytes unchanged
 * and reports the move. The report is followed two ways through the DamagedFileNotices singleton:
 * by the fileKeptAside signal, and by the list that takeAll hands over and empties.
 */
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
    // Two damaged files of one name within the same second get two names; the user is to be told
    // of each once.
    void keepsDamagedFilesAsideUnderNewNames()
    {
        DamagedFileNotices &notices = DamagedFileNotices::instance();
        // The singleton is shared by the whole process, so notices left from earlier are dropped
        // before counting.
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
        // With nothing to move the result is an empty path and there is no notice, so the counts
        // below stay at 2.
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
