#include "base/partfile.h"

#include "../support/readonlyfiles.h"
#include "filetestutil.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <sys/stat.h>
#include <sys/wait.h>

namespace {

QStringList entries(const QString &folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

mode_t modeOf(const QString &path)
{
    struct stat info { };
    return ::stat(QFile::encodeName(path).constData(), &info) == 0 ? info.st_mode & 07777 : 0;
}

// Sets the umask for the life of the object.
class UmaskScope final {
public:
    explicit UmaskScope(mode_t mask)
        : m_previous(::umask(mask))
    { }
    ~UmaskScope() { ::umask(m_previous); }

private:
    const mode_t m_previous;
};

} // namespace

class TestPartFile final : public QObject {
    Q_OBJECT
private slots:
    // Only files of the program's own naming that no writer holds are leftovers; a user's files
    // that look like part files, folders and links stay.
    void sweepRemovesOnlyDeadPartFiles()
    {
        QTemporaryDir dir;
        const QStringList kept { QStringLiteral("a.jpg.part"),
                                 QStringLiteral("a.jpg.AbC123"),
                                 QStringLiteral(".report-AbC123.part"),
                                 QStringLiteral(".thermal-AbC12.part"),
                                 QStringLiteral(".thermal-AbC123.part2"),
                                 QStringLiteral("thermal-AbC123.part"),
                                 QStringLiteral(".thermal-Ab_123.part") };
        for (const QString &name : kept)
            writeFile(dir.filePath(name), name.toUtf8());
        writeFile(dir.filePath(QStringLiteral(".thermal-dead01.part")), "left by a run that died");
        writeFile(dir.filePath(QStringLiteral(".thermal-held01.part")), "written by another run");
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral(".thermal-fold01.part")));
        writeFile(dir.filePath(QStringLiteral("outside")), "outside");
        QVERIFY(
            QFile::link(dir.filePath(QStringLiteral("outside")), dir.filePath(QStringLiteral(".thermal-link01.part"))));
        FileWriteLock otherRun;
        QCOMPARE(otherRun.tryLock(dir.filePath(QStringLiteral(".thermal-held01.part"))), FileLockResult::Held);

        removePartFileLeftovers(dir.path());
        QStringList expected = kept;
        expected << QStringLiteral(".thermal-fold01.part") << QStringLiteral(".thermal-held01.part")
                 << QStringLiteral(".thermal-link01.part") << QStringLiteral("outside");
        expected.sort();
        QCOMPARE(entries(dir.path()), expected);
        for (const QString &name : kept)
            QCOMPARE(readFile(dir.filePath(name)), name.toUtf8());

        otherRun.unlock();
        removePartFileLeftovers(dir.path());
        QVERIFY(!QFile::exists(dir.filePath(QStringLiteral(".thermal-held01.part"))));
    }

    // A writer killed in the middle leaves its part file, held until it dies; the first write of
    // the next run into that folder removes it.
    void killedWriterLeftoverGoesWithTheNextWrite()
    {
        QTemporaryDir dir;
        const QString target = dir.filePath(QStringLiteral("IR_0001.jpg"));
        const pid_t child = forkWaitingChild([&target](const TellParent &tell) {
            PartFile part(target);
            tell(part.open(QIODevice::WriteOnly) && part.write(QByteArray(1 << 20, 'x')) > 0 && part.flush());
        });
        QVERIFY(child > 0);
        const QStringList during = entries(dir.path());
        QCOMPARE(during.size(), 1);
        QVERIFY(isPartFileName(during.first()));
        removePartFileLeftovers(dir.path());
        QCOMPARE(entries(dir.path()), during);

        ::kill(child, SIGKILL);
        QCOMPARE(::waitpid(child, nullptr, 0), child);
        QCOMPARE(entries(dir.path()), during);
        PartFile next(target);
        QVERIFY(next.open(QIODevice::WriteOnly));
        QCOMPARE(next.write("photo"), qint64(5));
        QVERIFY(next.commit());
        QCOMPARE(entries(dir.path()), QStringList { QStringLiteral("IR_0001.jpg") });
        QCOMPARE(readFile(target), QByteArray("photo"));
    }

    // A new target has the mode of a new file under the umask; a replaced one keeps its mode.
    void commitGivesTheModeOfANewFileOrKeepsTheOld_data()
    {
        QTest::addColumn<int>("umask");
        QTest::addColumn<int>("existingMode"); // 0: no file at the target
        QTest::addColumn<int>("mode");
        QTest::newRow("new, umask 022") << 022 << 0 << 0644;
        QTest::newRow("new, umask 002") << 002 << 0 << 0664;
        QTest::newRow("new, umask 077") << 077 << 0 << 0600;
        QTest::newRow("replaces 0644") << 022 << 0644 << 0644;
        QTest::newRow("replaces 0600") << 022 << 0600 << 0600;
        QTest::newRow("replaces 0666 under umask 077") << 077 << 0666 << 0666;
    }
    void commitGivesTheModeOfANewFileOrKeepsTheOld()
    {
        QFETCH(int, umask);
        QFETCH(int, existingMode);
        QFETCH(int, mode);
        QTemporaryDir dir;
        const QString target = dir.filePath(QStringLiteral("report.pdf"));
        if (existingMode != 0) {
            writeFile(target, "old");
            QCOMPARE(::chmod(QFile::encodeName(target).constData(), mode_t(existingMode)), 0);
        }
        const UmaskScope scope { mode_t(umask) };
        PartFile part(target);
        QVERIFY(part.create());
        writeFile(part.fileName(), "new");
        QVERIFY(part.commit());
        QCOMPARE(readFile(target), QByteArray("new"));
        QCOMPARE(modeOf(target), mode_t(mode));
    }

    // A rename that cannot happen, or no commit at all: the target stays and the part file goes.
    void failedOrMissingCommitLeavesTheTarget()
    {
        QTemporaryDir dir;
        const QString folderTarget = dir.filePath(QStringLiteral("folder"));
        {
            PartFile part(folderTarget);
            QVERIFY(part.open(QIODevice::WriteOnly));
            part.write("data");
            // A folder takes the name meanwhile: a file cannot be renamed over it.
            writeFile(folderTarget + QStringLiteral("/inside"), "inside");
            QVERIFY(!part.commit());
            QVERIFY(!PartFile(folderTarget).open(QIODevice::WriteOnly));
        }
        const QString target = dir.filePath(QStringLiteral("photo.jpg"));
        writeFile(target, "old");
        {
            PartFile part(target);
            QVERIFY(part.open(QIODevice::WriteOnly));
            part.write("new");
        }
        QCOMPARE(entries(dir.path()), QStringList({ QStringLiteral("folder"), QStringLiteral("photo.jpg") }));
        QCOMPARE(readFile(folderTarget + QStringLiteral("/inside")), QByteArray("inside"));
        QCOMPARE(readFile(target), QByteArray("old"));
    }

    // A target the user made read-only is refused at the open and at the commit, and stays as it
    // was. The tests run as root, whom the file system refuses nothing: the seam judges by the
    // owner's write bit, as for an ordinary user.
    void readOnlyTargetIsRefused()
    {
        const ReadOnlyFiles seam;
        QTemporaryDir dir;
        const QString target = dir.filePath(QStringLiteral("photo.jpg"));
        writeFile(target, "old");
        QVERIFY(ReadOnlyFiles::makeReadOnly(target));
        QVERIFY(!PartFile(target).open(QIODevice::WriteOnly));
        QVERIFY(!PartFile(target).create());

        QVERIFY(QFile::setPermissions(target, QFile::ReadOwner | QFile::WriteOwner));
        PartFile part(target);
        QVERIFY(part.open(QIODevice::WriteOnly));
        part.write("new");
        QVERIFY(ReadOnlyFiles::makeReadOnly(target));
        QVERIFY(!part.commit());
        QCOMPARE(entries(dir.path()), QStringList { QStringLiteral("photo.jpg") });
        QCOMPARE(readFile(target), QByteArray("old"));
        QCOMPARE(modeOf(target), mode_t(0444));
    }
};

QTEST_APPLESS_MAIN(TestPartFile)
#include "tst_partfile.moc"
