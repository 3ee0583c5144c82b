/*
 * Checks the album's file operations directly on temporary folders, with no widgets involved. A
 * move runs in two steps: planMove() picks the sources whose names are free in the target folder
 * and adds up their sizes, then copyFilesTask() copies each one and removes its source. Failures
 * are produced by replacing single functions of an AlbumEnvironment. The common rule is that a
 * photo is not lost: the source goes only after a complete copy, and deleting a folder does not
 * reach through links. Each test that touches the disk has a temporary folder of its own, so they
 * share no state.
 */
#include "browsing/albumfileops.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

namespace {
// QFile closes and flushes when it goes out of scope, so the bytes are on disk before the caller
// looks at sizes or contents.
void write(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}
} // namespace

class TestAlbumFileOps : public QObject {
    Q_OBJECT
private slots:
    void moveSkipsExistingTargets();
    void targetAppearingAfterPlanSurvives();
    void shortfallText_data();
    void shortfallText();
    void failedCopyKeepsSource();
    void shortCopyKeepsSource();
    void unremovableSourceTakesCopyBack();
    void deleteStopsAtFirstFailure();
    void folderDeleteKeepsLinkTargets();
    void folderLinkItselfIsRemovedNotFollowed();
    void hiddenEntriesKeepFolder();
    void typedFolderNames_data();
    void typedFolderNames();
};

void TestAlbumFileOps::moveSkipsExistingTargets()
{
    QTemporaryDir dir;
    const QString root = dir.path();
    for (const char *name : { "a.jpg", "b.jpg", "c.jpg" })
        write(root + QLatin1String("/") + QLatin1String(name), QByteArray(100, 'x'));
    write(root + QLatin1String("/site/b.jpg"), "kept");
    const QStringList sources { root + QLatin1String("/a.jpg"), root + QLatin1String("/b.jpg"),
                                root + QLatin1String("/c.jpg") };
    const MovePlan plan = planMove(sources, root + QLatin1String("/site"));
    // b.jpg is left out because site already has one, and the total covers just the two files to
    // be moved, 100 bytes each.
    QCOMPARE(plan.sources, (QStringList { root + QLatin1String("/a.jpg"), root + QLatin1String("/c.jpg") }));
    QCOMPARE(plan.totalBytes, qint64(200));
    const QStringList moved = copyFilesTask(plan.sources, plan.targets, AlbumEnvironment::system());
    // The result lists the sources that were moved, not their new paths.
    QCOMPARE(moved, plan.sources);
    QVERIFY(!QFile::exists(root + QLatin1String("/a.jpg")));
    QVERIFY(QFile::exists(root + QLatin1String("/b.jpg")));
    QCOMPARE(QFileInfo(root + QLatin1String("/site/c.jpg")).size(), qint64(100));
    QFile kept(root + QLatin1String("/site/b.jpg"));
    QVERIFY(kept.open(QIODevice::ReadOnly));
    // Compares the content and not just the existence, since an overwritten b.jpg would exist as
    // well.
    QCOMPARE(kept.readAll(), QByteArray("kept"));
}

// A capture or a download takes the target's name between the plan and the copy.
void TestAlbumFileOps::targetAppearingAfterPlanSurvives()
{
    QTemporaryDir dir;
    write(dir.filePath(QStringLiteral("a.jpg")), "moved photo");
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("site")));
    const MovePlan plan = planMove({ dir.filePath(QStringLiteral("a.jpg")) }, dir.filePath(QStringLiteral("site")));
    QCOMPARE(plan.targets, QStringList { dir.filePath(QStringLiteral("site/a.jpg")) });
    // The plan found the name free, so the copy step cannot rely on it and has to refuse an
    // existing target itself. It must not clean up by deleting that target either, because the
    // file there belongs to someone else.
    write(dir.filePath(QStringLiteral("site/a.jpg")), "new capture");
    QVERIFY(copyFilesTask(plan.sources, plan.targets, AlbumEnvironment::system()).isEmpty());
    QFile source(dir.filePath(QStringLiteral("a.jpg")));
    QFile target(dir.filePath(QStringLiteral("site/a.jpg")));
    QVERIFY(source.open(QIODevice::ReadOnly) && target.open(QIODevice::ReadOnly));
    QCOMPARE(source.readAll(), QByteArray("moved photo"));
    QCOMPARE(target.readAll(), QByteArray("new capture"));
}

void TestAlbumFileOps::shortfallText_data()
{
    QTest::addColumn<qint64>("needed");
    QTest::addColumn<qint64>("available");
    QTest::addColumn<QString>("text");
    const qint64 mb = 1024 * 1024;
    // The columns hold qint64 and Qt Test wants the exact type, hence the cast of the
    // floating-point product.
    QTest::newRow("1.5 MB short") << 10 * mb << qint64(8.5 * mb) << "1.0";
    // A shortfall below one megabyte gives 0.0, which is still not empty. An empty text is the
    // sign that the space suffices, as in the row where both values are equal.
    QTest::newRow("0.4 MB short") << 10 * mb << qint64(9.6 * mb) << "0.0";
    QTest::newRow("enough") << 10 * mb << 10 * mb << "";
}

void TestAlbumFileOps::shortfallText()
{
    QFETCH(qint64, needed);
    QFETCH(qint64, available);
    QFETCH(QString, text);
    QCOMPARE(moveShortfallText(needed, available), text);
}

void TestAlbumFileOps::failedCopyKeepsSource()
{
    QTemporaryDir dir;
    write(dir.filePath(QStringLiteral("a.jpg")), "photo");
    AlbumEnvironment env = AlbumEnvironment::system();
    // Fails without creating a target; the source must then stay and be missing from the result.
    env.copyFile = [](const QString &, const QString &) { return false; };
    QVERIFY(copyFilesTask({ dir.filePath(QStringLiteral("a.jpg")) }, { dir.filePath(QStringLiteral("b.jpg")) }, env)
                .isEmpty());
    QVERIFY(QFile::exists(dir.filePath(QStringLiteral("a.jpg"))));
}

void TestAlbumFileOps::shortCopyKeepsSource()
{
    QTemporaryDir dir;
    write(dir.filePath(QStringLiteral("a.jpg")), "photo bytes");
    AlbumEnvironment env = AlbumEnvironment::system();
    // A copy that reports success but is cut short.
    env.copyFile = [](const QString &, const QString &target) {
        // Writes 3 of the 11 bytes and still reports success, so the copy function's answer alone
        // is not enough to justify removing the source. The cut-off target has to go too, or it
        // would pass for the photo.
        QFile file(target);
        return file.open(QIODevice::WriteOnly) && file.write("pho") == 3;
    };
    QVERIFY(copyFilesTask({ dir.filePath(QStringLiteral("a.jpg")) }, { dir.filePath(QStringLiteral("b.jpg")) }, env)
                .isEmpty());
    QVERIFY(QFile::exists(dir.filePath(QStringLiteral("a.jpg"))));
    QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("b.jpg"))));
}

void TestAlbumFileOps::unremovableSourceTakesCopyBack()
{
    QTemporaryDir dir;
    write(dir.filePath(QStringLiteral("a.jpg")), "photo");
    AlbumEnvironment env = AlbumEnvironment::system();
    const QString source = dir.filePath(QStringLiteral("a.jpg"));
    // Refuses the source only, so the finished copy can still be removed. Without taking it back,
    // the photo would end up in both places.
    env.removeFile = [source](const QString &path) { return path != source && QFile::remove(path); };
    QVERIFY(copyFilesTask({ source }, { dir.filePath(QStringLiteral("b.jpg")) }, env).isEmpty());
    QVERIFY(QFile::exists(source));
    QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("b.jpg"))));
}

void TestAlbumFileOps::deleteStopsAtFirstFailure()
{
    QTemporaryDir dir;
    for (const char *name : { "a.jpg", "b.jpg", "c.jpg" })
        write(dir.filePath(QLatin1String(name)), "x");
    AlbumEnvironment env = AlbumEnvironment::system();
    env.removeFile = [](const QString &path) { return !path.endsWith(QLatin1String("b.jpg")) && QFile::remove(path); };
    // missing.jpg is neither a failure nor listed as removed, and the work goes on to a.jpg. It
    // ends at b.jpg, so c.jpg is not touched, and the failure is given as a bare file name.
    const DeleteResult result
        = deleteFiles({ dir.filePath(QStringLiteral("missing.jpg")), dir.filePath(QStringLiteral("a.jpg")),
                        dir.filePath(QStringLiteral("b.jpg")), dir.filePath(QStringLiteral("c.jpg")) },
                      env);
    QCOMPARE(result.removed, QStringList { dir.filePath(QStringLiteral("a.jpg")) });
    QCOMPARE(result.failedName, QStringLiteral("b.jpg"));
    QVERIFY(QFile::exists(dir.filePath(QStringLiteral("c.jpg"))));
}

void TestAlbumFileOps::folderDeleteKeepsLinkTargets()
{
    QTemporaryDir dir;
    write(dir.filePath(QStringLiteral("outside/keep.jpg")), "precious");
    write(dir.filePath(QStringLiteral("outside/sub/keep2.jpg")), "precious");
    write(dir.filePath(QStringLiteral("album/site/own.jpg")), "x");
    write(dir.filePath(QStringLiteral("album/site/nested/own2.jpg")), "x");
    // One link to a folder and one to a file: both have to disappear with site, while what they
    // point to stays, including the file deeper down in outside/sub.
    QVERIFY(QFile::link(dir.filePath(QStringLiteral("outside")), dir.filePath(QStringLiteral("album/site/linkdir"))));
    QVERIFY(QFile::link(dir.filePath(QStringLiteral("outside/keep.jpg")),
                        dir.filePath(QStringLiteral("album/site/linkfile.jpg"))));
    QVERIFY(removeDirRecursively(dir.filePath(QStringLiteral("album/site")), AlbumEnvironment::system()));
    QVERIFY(!QFileInfo::exists(dir.filePath(QStringLiteral("album/site"))));
    QVERIFY(QFile::exists(dir.filePath(QStringLiteral("outside/keep.jpg"))));
    QVERIFY(QFile::exists(dir.filePath(QStringLiteral("outside/sub/keep2.jpg"))));
    QVERIFY(QFileInfo(dir.filePath(QStringLiteral("album"))).isDir());
    // An empty path must be refused, because QDir takes it for the current directory. A folder
    // that does not exist counts as success, since there is nothing left to remove.
    QVERIFY(!removeDirRecursively(QString(), AlbumEnvironment::system()));
    QVERIFY(removeDirRecursively(dir.filePath(QStringLiteral("album/none")), AlbumEnvironment::system()));
}

void TestAlbumFileOps::folderLinkItselfIsRemovedNotFollowed()
{
    QTemporaryDir dir;
    write(dir.filePath(QStringLiteral("outside/keep.jpg")), "precious");
    QDir().mkpath(dir.filePath(QStringLiteral("album")));
    // Here the folder to delete is itself a link, so looking for links among its entries would
    // come too late.
    QVERIFY(QFile::link(dir.filePath(QStringLiteral("outside")), dir.filePath(QStringLiteral("album/site"))));
    QVERIFY(removeDirRecursively(dir.filePath(QStringLiteral("album/site")), AlbumEnvironment::system()));
    // isSymLink() looks at the link itself, whereas exists() would follow it to the target.
    QVERIFY(!QFileInfo(dir.filePath(QStringLiteral("album/site"))).isSymLink());
    QVERIFY(QFile::exists(dir.filePath(QStringLiteral("outside/keep.jpg"))));
}

void TestAlbumFileOps::hiddenEntriesKeepFolder()
{
    QTemporaryDir dir;
    write(dir.filePath(QStringLiteral("site/.hidden")), "x");
    write(dir.filePath(QStringLiteral("site/shown.jpg")), "x");
    // A hidden file makes the removal fail and stays, but the visible photo is already gone by
    // then. A false result therefore does not mean that the folder is unchanged.
    QVERIFY(!removeDirRecursively(dir.filePath(QStringLiteral("site")), AlbumEnvironment::system()));
    QVERIFY(QFile::exists(dir.filePath(QStringLiteral("site/.hidden"))));
    QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("site/shown.jpg"))));
}

void TestAlbumFileOps::typedFolderNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("plain") << "site A" << true;
    // A single dot would name the album itself, two dots its parent, and a/b a folder one level
    // further down; none of them is a direct child.
    QTest::newRow("dot") << "." << false;
    QTest::newRow("dot dot") << ".." << false;
    QTest::newRow("nested") << "a/b" << false;
    QTest::newRow("empty") << "" << false;
}

void TestAlbumFileOps::typedFolderNames()
{
    QFETCH(QString, name);
    QFETCH(bool, accepted);
    const QString path = albumChildFolder(QStringLiteral("/album"), name);
    // An empty path is how a refused name is reported; an accepted one has to lie directly in the
    // album.
    QCOMPARE(!path.isEmpty(), accepted);
    if (accepted)
        QCOMPARE(QFileInfo(path).path(), QStringLiteral("/album"));
}

// Runs without an application object, which is enough for plain file work with no widgets or event
// loop.
QTEST_APPLESS_MAIN(TestAlbumFileOps)
#include "tst_albumfileops.moc"
