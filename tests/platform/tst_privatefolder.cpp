/*
 * Checks that private folders end up with mode 0700 and that unsuitable paths are refused. Each
 * case prepares a path in a temporary folder, calls the function and reads the permission bits
 * back from the file system.
 */
#include "platform/privatefolder.h"

#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>

namespace {

// lstat does not follow links, so a link would give its own mode. The mask removes the file type,
// and a failed call gives 0, which equals none of the expected modes.
mode_t modeOf(const QString &path)
{
    struct stat info { };
    return ::lstat(QFile::encodeName(path).constData(), &info) == 0 ? info.st_mode & 07777 : 0;
}

} // namespace

class TestPrivateFolder final : public QObject {
    Q_OBJECT
private slots:
    void ensure_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("usable");
        QTest::newRow("missing") << QStringLiteral("missing") << true;
        QTest::newRow("open to others") << QStringLiteral("wide") << true;
        QTest::newRow("symbolic link") << QStringLiteral("link") << false;
        QTest::newRow("plain file") << QStringLiteral("file") << false;
        QTest::newRow("missing parent") << QStringLiteral("deep") << false;
    }
    void ensure()
    {
        QFETCH(QString, kind);
        QFETCH(bool, usable);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        // For "deep" the parent "a" does not exist, and the call must not succeed by creating it.
        const QString path = dir.filePath(kind == QLatin1String("deep") ? QStringLiteral("a/b") : QStringLiteral("p"));
        const QString target = dir.filePath(QStringLiteral("target"));
        QVERIFY(QDir().mkdir(target));
        // Mode 0705 differs from both 0700 and 0755, so any tightening through the link would
        // show.
        QVERIFY(QFile::setPermissions(
            target, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther));
        if (kind == QLatin1String("wide")) {
            QVERIFY(QDir().mkdir(path));
            // Set explicitly, because the mode mkdir gives depends on the process's umask.
            QVERIFY(::chmod(QFile::encodeName(path).constData(), 0755) == 0);
        } else if (kind == QLatin1String("link")) {
            QVERIFY(QFile::link(target, path));
        } else if (kind == QLatin1String("file")) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        QCOMPARE(ensurePrivateFolder(path), usable);
        if (usable)
            QCOMPARE(modeOf(path), mode_t(0700));
        QCOMPARE(modeOf(target), mode_t(0705)); // a link target is never touched
    }

    void uniqueFolder()
    {
        QTemporaryDir dir;
        const QString first = createUniquePrivateFolder(dir.filePath(QStringLiteral("t-XXXXXX")));
        const QString second = createUniquePrivateFolder(dir.filePath(QStringLiteral("t-XXXXXX")));
        QVERIFY(!first.isEmpty());
        QVERIFY(first != second);
        QCOMPARE(modeOf(first), mode_t(0700));
        // Without the run of X there is nothing to make unique, and the answer is an empty path.
        QCOMPARE(createUniquePrivateFolder(dir.filePath(QStringLiteral("no-template"))), QString());
    }
};

QTEST_APPLESS_MAIN(TestPrivateFolder)
#include "tst_privatefolder.moc"
