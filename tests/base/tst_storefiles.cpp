#include "base/storefiles.h"

#include "filetestutil.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

class TestStoreFiles final : public QObject {
    Q_OBJECT
private slots:
    // Two damaged files of one name within the same second get two names.
    void keepsDamagedFilesAsideUnderNewNames()
    {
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
    }
};

QTEST_APPLESS_MAIN(TestStoreFiles)
#include "tst_storefiles.moc"
