/*
 * Exercises the path lists that FavoriteJson and MarkJson keep as JSON in a folder of ".conf"
 * files. The usual path is to load a folder, change the list with add() or remove(), which write
 * at once when a folder has been loaded, and then inspect the files or load them into a second
 * store. Each test that touches the disk works in its own temporary folder. Several tests put
 * damaged files, leftovers or half-finished rewrites there before load(), to pin down what is
 * recovered and what must be left alone.
 */
#include "base/favoritejson.h"
#include "base/markjson.h"

#include "filetestutil.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

// Returns the base class so that one test body can drive both stores. Any kind other than
// "favorite" gives a MarkJson.
std::unique_ptr<PathListStore> makeStore(const QString &kind)
{
    if (kind == QLatin1String("favorite"))
        return std::make_unique<FavoriteJson>();
    return std::make_unique<MarkJson>();
}

// Existing files to list: <root>/files/f<i>.
QStringList makeFiles(const QTemporaryDir &root, int count)
{
    // The files have to exist on disk, because load() drops paths that do not. The list comes back
    // in index order, f0, f1 and so on, which the order checks rely on.
    QDir(root.path()).mkdir(QStringLiteral("files"));
    QStringList paths;
    for (int i = 0; i < count; ++i) {
        const QString path = root.filePath(QStringLiteral("files/f%1").arg(i));
        QFile file(path);
        // Opening for writing is enough to create the file; it stays empty, as only its existence
        // matters here.
        file.open(QIODevice::WriteOnly);
        paths.append(path);
    }
    return paths;
}

// Compact output and the sorted keys of QJsonObject put databaseName first and leave no spaces, so
// the result can be compared byte for byte with a file the store wrote.
QByteArray favoriteFileText(const QStringList &paths, const QString &databaseName = QStringLiteral("FavoriteBase"))
{
    QJsonObject object;
    object.insert(QStringLiteral("databaseName"), databaseName);
    object.insert(QStringLiteral("favoriteFiles"), QJsonArray::fromStringList(paths));
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

// The pattern has to match the whole name, so "favorite0.conf.bak" and files set aside as damaged
// are not listed. A missing folder gives an empty list.
QStringList confFiles(const QString &folder)
{
    QStringList names = QDir(folder).entryList({ QStringLiteral("*.conf") }, QDir::Files);
    names.sort();
    return names;
}

} // namespace

class TestFavoriteJson final : public QObject {
    Q_OBJECT
private slots:
    void membership()
    {
        FavoriteJson store;
        QVERIFY(store.add(QStringLiteral("/a/x.jpg")));
        // Paths that differ only in case are separate entries, while an exact repeat is refused
        // with false and leaves the order as it was.
        QVERIFY(store.add(QStringLiteral("/a/X.jpg")));
        QVERIFY(!store.add(QStringLiteral("/a/x.jpg")));
        QCOMPARE(store.files(), QStringList({ QStringLiteral("/a/x.jpg"), QStringLiteral("/a/X.jpg") }));
        // Removing a path that is not in the list changes nothing, so the count stays at 2.
        store.remove(QStringLiteral("/a/none.jpg"));
        QCOMPARE(store.count(), 2);
        store.remove(QStringLiteral("/a/x.jpg"));
        QVERIFY(!store.contains(QStringLiteral("/a/x.jpg")));
        QVERIFY(store.contains(QStringLiteral("/a/X.jpg")));
        QCOMPARE(store.count(), 1);
    }

    void fileFormat_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QString>("text");
        // The test puts the path it created in place of %1. The comparison covers the whole file,
        // so key order and spacing are part of the format.
        QTest::newRow("favourites") << "favorite"
                                    << "favorite0.conf"
                                    << R"({"databaseName":"FavoriteBase","favoriteFiles":["%1"]})";
        QTest::newRow("marks") << "mark"
                               << "mark0.conf"
                               << R"({"databaseName":"MarkBase","markFiles":["%1"]})";
    }
    void fileFormat()
    {
        QFETCH(QString, kind);
        QFETCH(QString, fileName);
        QFETCH(QString, text);
        QTemporaryDir root;
        const QString path = makeFiles(root, 1).constFirst();
        const QString folder = root.filePath(QStringLiteral("conf"));
        auto store = makeStore(kind);
        // The folder does not exist yet. Loading it gives an empty list but still ties the store
        // to it, so the add() below creates the folder and the file without a call to save().
        store->load(folder);
        store->add(path);
        QCOMPARE(confFiles(folder), QStringList { fileName });
        QCOMPARE(QString::fromUtf8(readFile(folder + QLatin1Char('/') + fileName)), text.arg(path));

        auto loaded = makeStore(kind);
        loaded->load(folder);
        QCOMPARE(loaded->files(), QStringList { path });
    }

    // 5001 paths fill one file of 5000 and a second one; a removal shrinks them to one again.
    void splitsIntoRunsAndSavesEachChange()
    {
        QTemporaryDir root;
        const QStringList paths = makeFiles(root, PathListStore::kMaxPathsPerFile + 1);
        const QString folder = root.filePath(QStringLiteral("favConfig"));
        // The name "big.conf" is not one the store writes, and its 5001 paths exceed the limit for
        // one file. load() takes it all the same, and save() replaces it with numbered files.
        writeFile(folder + QStringLiteral("/big.conf"), favoriteFileText(paths));
        FavoriteJson store;
        store.load(folder);
        store.save(folder);
        QCOMPARE(confFiles(folder),
                 QStringList({ QStringLiteral("favorite0.conf"), QStringLiteral("favorite1.conf") }));
        QCOMPARE(QJsonDocument::fromJson(readFile(folder + QStringLiteral("/favorite1.conf")))
                     .object()
                     .value(QStringLiteral("favoriteFiles"))
                     .toArray()
                     .size(),
                 1);

        FavoriteJson loaded;
        loaded.load(folder);
        // Comparing the whole list also checks the order across the boundary between the two
        // files.
        QCOMPARE(loaded.files(), paths);

        // 5001 - 1 = 5000 paths fit into one file again, so favorite1.conf has to disappear or its
        // old path would be loaded later.
        loaded.remove(paths.first());
        QCOMPARE(confFiles(folder), QStringList { QStringLiteral("favorite0.conf") });
        QVERIFY(loaded.add(paths.first()));
        // add() accepts a path that does not exist, but load() leaves it out. The store now holds
        // 5002 paths and the reloaded one 5001.
        QVERIFY(loaded.add(paths.first() + QStringLiteral("-missing")));
        FavoriteJson reloaded;
        reloaded.load(folder);
        QCOMPARE(reloaded.count(), paths.size());
        // A path that was removed and added again goes to the end of the list, not back to its
        // former place.
        QCOMPARE(reloaded.files().constLast(), paths.first());
        // No ".new" or ".old" folder may remain beside favConfig once a rewrite is done.
        QCOMPARE(QDir(root.path()).entryList(QDir::Dirs | QDir::NoDotAndDotDot),
                 QStringList({ QStringLiteral("favConfig"), QStringLiteral("files") }));
    }

    // A store writes only to the folder it loaded: saving one that was never loaded, or into
    // another folder, writes and removes nothing.
    void savesOnlyWhatItLoaded()
    {
        QTemporaryDir root;
        const QStringList paths = makeFiles(root, 2);
        const QString folder = root.filePath(QStringLiteral("favConfig"));
        const QByteArray text = favoriteFileText(paths);
        writeFile(folder + QStringLiteral("/favorite0.conf"), text);
        FavoriteJson neverLoaded;
        neverLoaded.save(folder);
        // Without a loaded folder this add() changes only memory, and the save() after it must
        // still leave the file alone.
        neverLoaded.add(paths.at(0));
        neverLoaded.save(folder);
        QCOMPARE(readFile(folder + QStringLiteral("/favorite0.conf")), text);

        FavoriteJson other;
        other.load(root.filePath(QStringLiteral("elsewhere")));
        // The trailing slash here and the "files/.." in the next call are other spellings of
        // favConfig. Neither may slip past the check that this store loaded a different folder.
        other.save(folder + QStringLiteral("/"));
        other.save(root.filePath(QStringLiteral("files/../favConfig")));
        QCOMPARE(readFile(folder + QStringLiteral("/favorite0.conf")), text);

        FavoriteJson loaded;
        // The reverse case: the folder is loaded under an unusual spelling and saved under the
        // plain one. Both have to count as the same folder, and the file ends up with the second
        // path alone.
        loaded.load(root.filePath(QStringLiteral("files/../favConfig/")));
        loaded.remove(paths.at(0));
        loaded.save(folder);
        QCOMPARE(readFile(folder + QStringLiteral("/favorite0.conf")), favoriteFileText({ paths.at(1) }));
    }

    void folderThatWentAwayIsWrittenAfresh()
    {
        QTemporaryDir root;
        const QStringList paths = makeFiles(root, 2);
        const QString folder = root.filePath(QStringLiteral("favConfig"));
        FavoriteJson store;
        store.load(folder);
        store.add(paths.at(0));
        QVERIFY(QDir(folder).removeRecursively());
        // The expected file holds both paths: a change writes the full list from memory, not just
        // the new entry, so losing the folder loses nothing.
        store.add(paths.at(1));
        QCOMPARE(readFile(folder + QStringLiteral("/favorite0.conf")), favoriteFileText(paths));
    }

    void changesBeforeLoadStayInMemory()
    {
        QTemporaryDir root;
        FavoriteJson store;
        // No load() has named a folder, so add() has nowhere to write.
        store.add(makeFiles(root, 1).constFirst());
        QVERIFY(confFiles(root.path()).isEmpty());
    }

    // favorite2 is read before favorite10; other ".conf" names come after the numbered ones.
    void readsFilesInIndexOrder()
    {
        QTemporaryDir root;
        const QStringList paths = makeFiles(root, 13);
        const QString folder = root.filePath(QStringLiteral("favConfig"));
        QDir().mkdir(folder);
        // File i holds path i, so the loaded order shows the order of reading. Sorting by plain
        // text would give 0, 1, 10, 11, 2 and fail the comparison.
        for (int i = 0; i < 12; ++i)
            writeFile(folder + QStringLiteral("/favorite%1.conf").arg(i), favoriteFileText({ paths.at(i) }));
        // The databaseName belongs to the other kind of store, yet the paths are taken: the key
        // favoriteFiles decides, not that name.
        writeFile(folder + QStringLiteral("/extra.conf"),
                  favoriteFileText({ paths.at(12) }, QStringLiteral("MarkBase")));
        FavoriteJson store;
        store.load(folder);
        QCOMPARE(store.files(), paths);

        // The first change rewrites the folder in its own layout.
        store.remove(paths.at(1));
        // The 12 paths left fit into one file, so the other numbered files and extra.conf all go.
        QCOMPARE(confFiles(folder), QStringList { QStringLiteral("favorite0.conf") });
        FavoriteJson reloaded;
        reloaded.load(folder);
        QCOMPARE(reloaded.files(), store.files());
    }

    // Files that cannot be read or hold no JSON object are kept aside with their bytes before
    // anything is written; files that parse but hold no usable paths contribute nothing.
    void keepsDamagedFilesAsideAndSkipsMissingPaths()
    {
        QTemporaryDir root;
        const QStringList paths = makeFiles(root, 2);
        const QString folder = root.filePath(QStringLiteral("favConfig"));
        QDir().mkdir(folder);
        writeFile(folder + QStringLiteral("/favorite0.conf"), "{not json");
        // This file and the next two are valid JSON objects with the list missing, a string in its
        // place, or numbers in it. They add no paths and are not set aside.
        writeFile(folder + QStringLiteral("/favorite1.conf"), R"({"databaseName":"FavoriteBase"})");
        writeFile(folder + QStringLiteral("/favorite2.conf"), R"({"favoriteFiles":"x"})");
        writeFile(folder + QStringLiteral("/favorite3.conf"), R"({"favoriteFiles":[1,2]})");
        writeFile(folder + QStringLiteral("/favorite4.conf"), QByteArray());
        // Opens but fails to read, even for root.
        QVERIFY(QFile::link(QStringLiteral("/proc/self/mem"), folder + QStringLiteral("/favorite5.conf")));
        // Of these four entries the missing file and the repeat are dropped, leaving paths 0 and
        // 1. favorite7.conf then repeats path 1, which checks duplicates across files.
        writeFile(
            folder + QStringLiteral("/favorite6.conf"),
            favoriteFileText({ paths.at(0), root.filePath(QStringLiteral("gone.jpg")), paths.at(0), paths.at(1) }));
        writeFile(folder + QStringLiteral("/favorite7.conf"), favoriteFileText({ paths.at(1) }));
        // Well-formed content does not matter here: the ".txt" name keeps the file from being
        // read, and from being removed later.
        writeFile(folder + QStringLiteral("/favorite8.txt"),
                  favoriteFileText({ root.filePath(QStringLiteral("files")) }));
        FavoriteJson store;
        store.load(folder);
        QCOMPARE(store.files(), paths);

        const QStringList aside = QDir(folder).entryList({ QStringLiteral("*.damaged-*") }, QDir::Files | QDir::System);
        // The three are favorite0 (not JSON), favorite4 (empty) and favorite5 (unreadable). The
        // pattern below allows just these numbers, so a file that parsed cannot take the place of
        // a damaged one.
        QCOMPARE(aside.size(), 3);
        const QRegularExpression asideName(QStringLiteral("^favorite[045]\\.conf\\.damaged-\\d{8}-\\d{6}$"));
        for (const QString &name : aside)
            QVERIFY2(asideName.match(name).hasMatch(), qPrintable(name));
        QCOMPARE(readFile(folder + QLatin1Char('/') + aside.filter(QStringLiteral("favorite0")).constFirst()),
                 QByteArray("{not json"));

        // Rewriting the folder keeps what was set aside and every file of another kind.
        store.remove(paths.at(0));
        // The new suffix follows ".conf", so files set aside no longer match "*.conf" and neither
        // a load nor a rewrite takes them for lists.
        QCOMPARE(confFiles(folder), QStringList { QStringLiteral("favorite0.conf") });
        QCOMPARE(QDir(folder).entryList({ QStringLiteral("*.damaged-*") }, QDir::Files | QDir::System), aside);
        QVERIFY(QFile::exists(folder + QStringLiteral("/favorite8.txt")));
    }

    // The part files of killed saves go at the next load, and with the next save; files that only
    // look like leftovers stay, byte for byte.
    void removesOnlyItsOwnLeftovers()
    {
        QTemporaryDir root;
        const QStringList paths = makeFiles(root, 2);
        const QString folder = root.filePath(QStringLiteral("favConfig"));
        writeFile(folder + QStringLiteral("/favorite0.conf"), favoriteFileText({ paths.at(0) }));
        // Each name starts like a file of the store but ends in a suffix that the store must not
        // treat as its own. Each file holds its own name as content, so a changed or swapped file
        // shows up below.
        const QStringList siblings { QStringLiteral("favorite0.conf.backup"), QStringLiteral("favorite0.conf.edited"),
                                     QStringLiteral("favorite0.conf.notes1"), QStringLiteral("favorite0.conf.bak") };
        for (const QString &name : siblings)
            writeFile(folder + QLatin1Char('/') + name, name.toUtf8());
        writeFile(folder + QStringLiteral("/.thermal-aBc9Yz.part"), "partial");
        FavoriteJson store;
        store.load(folder);
        QCOMPARE(store.files(), QStringList { paths.at(0) });
        QVERIFY(!QFile::exists(folder + QStringLiteral("/.thermal-aBc9Yz.part")));
        // This part file appears after load(), so only the save that add() triggers can remove it.
        writeFile(folder + QStringLiteral("/.thermal-dEf9Yz.part"), "partial");
        store.add(paths.at(1));
        QStringList expected = siblings;
        expected << QStringLiteral("favorite0.conf");
        expected.sort();
        // Part files start with a dot, so without QDir::Hidden one that was left behind would go
        // unnoticed.
        QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name), expected);
        for (const QString &name : siblings)
            QCOMPARE(readFile(folder + QLatin1Char('/') + name), name.toUtf8());
    }

    // A crash during a rewrite leaves the folder and a ".new" or ".old" sibling; the next load
    // finds exactly the old or the new list and tidies up.
    void recoversAnInterruptedRewrite_data()
    {
        QTest::addColumn<QStringList>("present"); // folders holding a list: "", ".new", ".old"
        QTest::addColumn<QString>("expected"); // the list that must load
        // While the folder itself is there it wins, because the set in ".new" may be incomplete.
        QTest::newRow("new set still being written")
            << QStringList { QStringLiteral(""), QStringLiteral(".new") } << "";
        // The folder has already been renamed to ".old", which happens only after ".new" is
        // complete, so the new list is the one to load.
        QTest::newRow("cut between the renames")
            << QStringList { QStringLiteral(".old"), QStringLiteral(".new") } << ".new";
        QTest::newRow("old set not retired yet") << QStringList { QStringLiteral(""), QStringLiteral(".old") } << "";
        QTest::newRow("only the old set") << QStringList { QStringLiteral(".old") } << ".old";
    }
    void recoversAnInterruptedRewrite()
    {
        QFETCH(QStringList, present);
        QFETCH(QString, expected);
        QTemporaryDir root;
        const QStringList paths = makeFiles(root, 3);
        const QString folder = root.filePath(QStringLiteral("favConfig"));
        // The three lists differ, so the loaded one tells which folder it came from. A null and an
        // empty QString compare equal, so the QString() key is also found for the suffix "".
        const QMap<QString, QStringList> lists { { QString(), { paths.at(0) } },
                                                 { QStringLiteral(".new"), { paths.at(1), paths.at(2) } },
                                                 { QStringLiteral(".old"), { paths.at(2) } } };
        for (const QString &suffix : present)
            writeFile(folder + suffix + QStringLiteral("/favorite0.conf"), favoriteFileText(lists.value(suffix)));
        // Files kept aside in the old folder stay with the list.
        if (present.contains(QStringLiteral(".old")))
            writeFile(folder + QStringLiteral(".old/favorite3.conf.damaged-20240101-000000"), "x");

        FavoriteJson store;
        store.load(folder);
        QCOMPARE(store.files(), lists.value(expected));
        // Whatever the starting state, load() has to end with the list in favConfig itself and no
        // sibling folder left.
        QCOMPARE(QDir(root.path()).entryList(QDir::Dirs | QDir::NoDotAndDotDot),
                 QStringList({ QStringLiteral("favConfig"), QStringLiteral("files") }));
        // The kept file must reach favConfig even where the list comes from ".new" or from the
        // folder itself; otherwise it would vanish together with ".old".
        QCOMPARE(QFile::exists(folder + QStringLiteral("/favorite3.conf.damaged-20240101-000000")),
                 present.contains(QStringLiteral(".old")));
    }

    void savingEmptyStoreRemovesEveryConfFile()
    {
        QTemporaryDir root;
        const QString folder = root.path();
        // "{}" parses but holds no paths, so the store is empty after load(). Saving it removes
        // both ".conf" files, even old.conf, which does not have a name of the store's own.
        writeFile(folder + QStringLiteral("/mark0.conf"), "{}");
        writeFile(folder + QStringLiteral("/old.conf"), "{}");
        writeFile(folder + QStringLiteral("/keep.txt"), "x");
        MarkJson store;
        // save() has no effect on a folder that was not loaded first, so this call cannot be
        // dropped.
        store.load(folder);
        store.save(folder);
        QVERIFY(confFiles(folder).isEmpty());
        QVERIFY(QFile::exists(folder + QStringLiteral("/keep.txt")));
        store.load(folder);
        QCOMPARE(store.count(), 0);
    }
};

QTEST_APPLESS_MAIN(TestFavoriteJson)
#include "tst_favoritejson.moc"
