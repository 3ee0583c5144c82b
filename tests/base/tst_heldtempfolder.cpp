/*
 * Checks that a HeldTempFolder removes its folder when it is destroyed, and that
 * removeDeadHeldFolders() clears the folders of processes that died without doing so. A real child
 * process is forked and killed, since only that skips the destructor while the folder is in use.
 * The sweep runs once with the child alive and once after its death, and the folder's entries are
 * compared each time.
 */
#include "base/heldtempfolder.h"

#include "filetestutil.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <sys/wait.h>

namespace {

// Hidden and system entries are included so that dot files and broken links cannot be left behind
// unnoticed.
QStringList entries(const QString &folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

} // namespace

class TestHeldTempFolder final : public QObject {
    Q_OBJECT
private slots:
    // An export killed with SIGKILL while it works in its folder leaves the folder; the sweep of the
    // next run removes it, but never the folder of a live export or a name the program does not make.
    void killedExportFolderGoesWithTheSweep()
    {
        QTemporaryDir temp;
        // Each name misses the pattern in one way: five characters, seven characters, an
        // underscore among the six, and another prefix.
        const QStringList kept { QStringLiteral("wordexport-AbC12"), QStringLiteral("wordexport-AbC1234"),
                                 QStringLiteral("wordexport-Ab_123"), QStringLiteral("pdfexport-AbC123") };
        for (const QString &name : kept)
            writeFile(temp.filePath(name) + QStringLiteral("/inside"), name.toUtf8());
        // Killed before it took its hold file.
        writeFile(temp.filePath(QStringLiteral("wordexport-dead01/template/word/document.xml")), "<w/>");
        writeFile(temp.filePath(QStringLiteral("outside/keep")), "outside");
        // The link's name does fit the pattern. The sweep must neither remove it nor follow it and
        // empty the folder it points to.
        QVERIFY(
            QFile::link(temp.filePath(QStringLiteral("outside")), temp.filePath(QStringLiteral("wordexport-link01"))));

        const pid_t child = forkWaitingChild([&temp](const TellParent &tell) {
            HeldTempFolder work(temp.path(), QStringLiteral("wordexport"));
            QFile part(work.path() + QStringLiteral("/template/word/document.xml"));
            // The child reports success only once its folder is valid and 65536 bytes are written
            // to a file still open in it, so the kill hits it in the middle of its work.
            tell(work.isValid() && QDir().mkpath(QFileInfo(part).path()) && part.open(QIODevice::WriteOnly)
                 && part.write(QByteArray(1 << 16, 'x')) > 0 && part.flush());
        });
        QVERIFY(child > 0);
        HeldTempFolder live(temp.path(), QStringLiteral("wordexport"));
        QVERIFY(live.isValid());
        QVERIFY(QRegularExpression(QStringLiteral("/wordexport-[A-Za-z0-9]{6}$")).match(live.path()).hasMatch());

        // While the export lives, only the dead folder goes.
        QCOMPARE(removeDeadHeldFolders(temp.path(), QStringLiteral("wordexport")), 1);
        QStringList during = entries(temp.path());
        // Beside the four kept names there are "outside", the link, the child's folder and the
        // live one, which makes eight.
        QCOMPARE(during.size(), kept.size() + 4);
        QVERIFY(!during.contains(QStringLiteral("wordexport-dead01")));

        ::kill(child, SIGKILL);
        // kill() only sends the signal. Waiting for the child makes sure it has ended before the
        // folder is checked and swept again.
        QCOMPARE(::waitpid(child, nullptr, 0), child);
        QCOMPARE(entries(temp.path()), during);
        // The count is 1 again: the child's folder is now dead, while the one held by this process
        // must stay.
        QCOMPARE(removeDeadHeldFolders(temp.path(), QStringLiteral("wordexport")), 1);
        QStringList expected = kept;
        expected << QFileInfo(live.path()).fileName() << QStringLiteral("outside")
                 << QStringLiteral("wordexport-link01");
        expected.sort();
        QCOMPARE(entries(temp.path()), expected);
        for (const QString &name : kept)
            QCOMPARE(readFile(temp.filePath(name) + QStringLiteral("/inside")), name.toUtf8());
        QCOMPARE(readFile(temp.filePath(QStringLiteral("outside/keep"))), QByteArray("outside"));
    }

    // The folder goes with the object, with everything in it.
    void folderGoesWithTheObject()
    {
        QTemporaryDir temp;
        QString path;
        {
            HeldTempFolder work(temp.path(), QStringLiteral("wordexport"));
            QVERIFY(work.isValid());
            // The path is kept outside the block because the object is gone when it is checked.
            path = work.path();
            writeFile(path + QStringLiteral("/template/a.xml"), "a");
        }
        QVERIFY(!QFileInfo::exists(path));
        QCOMPARE(entries(temp.path()), QStringList());
        // The parent folder does not exist, so no folder can be made, and the object reports that
        // through isValid().
        QVERIFY(
            !HeldTempFolder(temp.filePath(QStringLiteral("missing/deeper")), QStringLiteral("wordexport")).isValid());
    }
};

QTEST_APPLESS_MAIN(TestHeldTempFolder)
#include "tst_heldtempfolder.moc"
