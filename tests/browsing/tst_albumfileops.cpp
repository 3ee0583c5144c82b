#include "browsing/albumfileops.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

namespace {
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
        write(root + "/" + QLatin1String(name), QByteArray(100, 'x'));
    write(root + "/site/b.jpg", "kept");
    const QStringList sources { root + "/a.jpg", root + "/b.jpg", root + "/c.jpg" };
    const MovePlan plan = planMove(sources, root + "/site");
    QCOMPARE(plan.sources, (QStringList { root + "/a.jpg", root + "/c.jpg" }));
    QCOMPARE(plan.totalBytes, qint64(200));
    const QStringList moved = copyFilesTask(plan.sources, plan.targets, AlbumEnvironment::system());
    QCOMPARE(moved, plan.sources);
    QVERIFY(!QFile::exists(root + "/a.jpg"));
    QVERIFY(QFile::exists(root + "/b.jpg"));
    QCOMPARE(QFileInfo(root + "/site/c.jpg").size(), qint64(100));
    QFile kept(root + "/site/b.jpg");
    QVERIFY(kept.open(QIODevice::ReadOnly));
    QCOMPARE(kept.readAll(), QByteArray("kept"));
}

// A capture or a download takes the target's name between the plan and the copy.
void TestAlbumFileOps::targetAppearingAfterPlanSurvives()
{
    QTemporaryDir dir;
    write(dir.filePath("a.jpg"), "moved photo");
    QVERIFY(QDir(dir.path()).mkdir("site"));
    const MovePlan plan = planMove({ dir.filePath("a.jpg") }, dir.filePath("site"));
    QCOMPARE(plan.targets, QStringList { dir.filePath("site/a.jpg") });
    write(dir.filePath("site/a.jpg"), "new capture");
    QVERIFY(copyFilesTask(plan.sources, plan.targets, AlbumEnvironment::system()).isEmpty());
    QFile source(dir.filePath("a.jpg"));
    QFile target(dir.filePath("site/a.jpg"));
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
    QTest::newRow("1.5 MB short") << 10 * mb << qint64(8.5 * mb) << "1.0";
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
    write(dir.filePath("a.jpg"), "photo");
    AlbumEnvironment env = AlbumEnvironment::system();
    env.copyFile = [](const QString &, const QString &) { return false; };
    QVERIFY(copyFilesTask({ dir.filePath("a.jpg") }, { dir.filePath("b.jpg") }, env).isEmpty());
    QVERIFY(QFile::exists(dir.filePath("a.jpg")));
}

void TestAlbumFileOps::shortCopyKeepsSource()
{
    QTemporaryDir dir;
    write(dir.filePath("a.jpg"), "photo bytes");
    AlbumEnvironment env = AlbumEnvironment::system();
    // A copy that reports success but is cut short.
    env.copyFile = [](const QString &, const QString &target) {
        QFile file(target);
        return file.open(QIODevice::WriteOnly) && file.write("pho") == 3;
    };
    QVERIFY(copyFilesTask({ dir.filePath("a.jpg") }, { dir.filePath("b.jpg") }, env).isEmpty());
    QVERIFY(QFile::exists(dir.filePath("a.jpg")));
    QVERIFY(!QFile::exists(dir.filePath("b.jpg")));
}

void TestAlbumFileOps::unremovableSourceTakesCopyBack()
{
    QTemporaryDir dir;
    write(dir.filePath("a.jpg"), "photo");
    AlbumEnvironment env = AlbumEnvironment::system();
    const QString source = dir.filePath("a.jpg");
    env.removeFile = [source](const QString &path) { return path != source && QFile::remove(path); };
    QVERIFY(copyFilesTask({ source }, { dir.filePath("b.jpg") }, env).isEmpty());
    QVERIFY(QFile::exists(source));
    QVERIFY(!QFile::exists(dir.filePath("b.jpg")));
}

void TestAlbumFileOps::deleteStopsAtFirstFailure()
{
    QTemporaryDir dir;
    for (const char *name : { "a.jpg", "b.jpg", "c.jpg" })
        write(dir.filePath(QLatin1String(name)), "x");
    AlbumEnvironment env = AlbumEnvironment::system();
    env.removeFile = [](const QString &path) { return !path.endsWith(QLatin1String("b.jpg")) && QFile::remove(path); };
    const DeleteResult result = deleteFiles(
        { dir.filePath("missing.jpg"), dir.filePath("a.jpg"), dir.filePath("b.jpg"), dir.filePath("c.jpg") }, env);
    QCOMPARE(result.removed, QStringList { dir.filePath("a.jpg") });
    QCOMPARE(result.failedName, QStringLiteral("b.jpg"));
    QVERIFY(QFile::exists(dir.filePath("c.jpg")));
}

void TestAlbumFileOps::folderDeleteKeepsLinkTargets()
{
    QTemporaryDir dir;
    write(dir.filePath("outside/keep.jpg"), "precious");
    write(dir.filePath("outside/sub/keep2.jpg"), "precious");
    write(dir.filePath("album/site/own.jpg"), "x");
    write(dir.filePath("album/site/nested/own2.jpg"), "x");
    QVERIFY(QFile::link(dir.filePath("outside"), dir.filePath("album/site/linkdir")));
    QVERIFY(QFile::link(dir.filePath("outside/keep.jpg"), dir.filePath("album/site/linkfile.jpg")));
    QVERIFY(removeDirRecursively(dir.filePath("album/site"), AlbumEnvironment::system()));
    QVERIFY(!QFileInfo::exists(dir.filePath("album/site")));
    QVERIFY(QFile::exists(dir.filePath("outside/keep.jpg")));
    QVERIFY(QFile::exists(dir.filePath("outside/sub/keep2.jpg")));
    QVERIFY(QFileInfo(dir.filePath("album")).isDir());
    QVERIFY(!removeDirRecursively(QString(), AlbumEnvironment::system()));
    QVERIFY(removeDirRecursively(dir.filePath("album/none"), AlbumEnvironment::system()));
}

void TestAlbumFileOps::folderLinkItselfIsRemovedNotFollowed()
{
    QTemporaryDir dir;
    write(dir.filePath("outside/keep.jpg"), "precious");
    QDir().mkpath(dir.filePath("album"));
    QVERIFY(QFile::link(dir.filePath("outside"), dir.filePath("album/site")));
    QVERIFY(removeDirRecursively(dir.filePath("album/site"), AlbumEnvironment::system()));
    QVERIFY(!QFileInfo(dir.filePath("album/site")).isSymLink());
    QVERIFY(QFile::exists(dir.filePath("outside/keep.jpg")));
}

void TestAlbumFileOps::hiddenEntriesKeepFolder()
{
    QTemporaryDir dir;
    write(dir.filePath("site/.hidden"), "x");
    write(dir.filePath("site/shown.jpg"), "x");
    QVERIFY(!removeDirRecursively(dir.filePath("site"), AlbumEnvironment::system()));
    QVERIFY(QFile::exists(dir.filePath("site/.hidden")));
    QVERIFY(!QFile::exists(dir.filePath("site/shown.jpg")));
}

void TestAlbumFileOps::typedFolderNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("plain") << "site A" << true;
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
    QCOMPARE(!path.isEmpty(), accepted);
    if (accepted)
        QCOMPARE(QFileInfo(path).path(), QStringLiteral("/album"));
}

QTEST_APPLESS_MAIN(TestAlbumFileOps)
#include "tst_albumfileops.moc"
