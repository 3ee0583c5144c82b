#include "pdf/word/docxzip.h"

#include "docxcheck.h"
#include "ziptestutil.h"

#include <QDateTime>
#include <QTemporaryDir>
#include <QtTest>

#include <unzip.h>

#include <ctime>

namespace {

struct CentralEntry {
    QString name;
    uLong dosDate = 0;
    uLong flag = 0;
    uLong method = 0;
    uLong extraBytes = 0;
    tm_unz date {};
};

QVector<CentralEntry> centralEntries(const QString &archivePath)
{
    QVector<CentralEntry> entries;
    unzFile archive = unzOpen64(QFile::encodeName(archivePath).constData());
    if (!archive)
        return entries;
    for (int status = unzGoToFirstFile(archive); status == UNZ_OK; status = unzGoToNextFile(archive)) {
        unz_file_info64 info {};
        char name[512] = {};
        if (unzGetCurrentFileInfo64(archive, &info, name, sizeof name, nullptr, 0, nullptr, 0) != UNZ_OK)
            break;
        entries.append({ QFile::decodeName(name), info.dosDate, info.flag, info.compression_method,
                         info.size_file_extra, info.tmu_date });
    }
    unzClose(archive);
    return entries;
}

QStringList entryNames(const QString &archivePath)
{
    QStringList names;
    for (const CentralEntry &entry : centralEntries(archivePath))
        names << entry.name;
    return names;
}

} // namespace

class TestDocxZip final : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void unpackNames_data();
    void unpackNames();
    void unpackEmptiesDestinationWithoutFollowingLinks();
    void unpackCrcMismatch();
    void unpackCodes_data();
    void unpackCodes();
    void packTemplateRoundTrip();
    void packOrderFoldersAndFlags();
    void packRootFolderOption();
    void packEmptyOrMissingSource_data();
    void packEmptyOrMissingSource();
    void entryDatesAreLocalTime_data();
    void entryDatesAreLocalTime();
    void failedPackKeepsEarlierDocument();
    void packTargetUnderAFile();
    void removeExistingFile_data();
    void removeExistingFile();
    void removeFolderRecursivelyKeepsLinkTargets();

private:
    QString m_missingTools;
};

void TestDocxZip::initTestCase()
{
    // Dates are checked in a zone with daylight saving time, away from UTC.
    qputenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3");
    tzset();
    docxcheck::toolsAvailable(m_missingTools);
}

void TestDocxZip::unpackNames_data()
{
    QTest::addColumn<ZipEntries>("entries");
    QTest::addColumn<FolderFiles>("expected");
    QTest::addColumn<int>("code");

    QTest::newRow("parent") << ZipEntries { { "../x.xml", "x" } } << FolderFiles { { "x.xml", "x" } } << 0;
    QTest::newRow("absolute") << ZipEntries { { "/a/b.xml", "b" } } << FolderFiles { { "a/", {} }, { "a/b.xml", "b" } }
                              << 0;
    QTest::newRow("dots inside") << ZipEntries { { "a..b", "b" } } << FolderFiles { { "b", "b" } } << 0;
    QTest::newRow("backslash parents") << ZipEntries { { "..\\..\\w.xml", "w" } } << FolderFiles { { "w.xml", "w" } }
                                       << 0;
    QTest::newRow("backslash folder") << ZipEntries { { "x\\y.xml", "y" } }
                                      << FolderFiles { { "x/", {} }, { "x/y.xml", "y" } } << 0;
    QTest::newRow("inner parent") << ZipEntries { { "x/../word/a.xml", "a" } }
                                  << FolderFiles { { "word/", {} }, { "word/a.xml", "a" } } << 0;
    QTest::newRow("duplicates keep the later")
        << ZipEntries { { "d.xml", "first" }, { "./d.xml", "second" } } << FolderFiles { { "d.xml", "second" } } << 0;
    QTest::newRow("no folder entries") << ZipEntries { { "p/q/r.xml", "r" } }
                                       << FolderFiles { { "p/", {} }, { "p/q/", {} }, { "p/q/r.xml", "r" } } << 0;
    QTest::newRow("folder entries") << ZipEntries { { "f/", {} }, { "f/g/", {} }, { "f/g/h.xml", "h" } }
                                    << FolderFiles { { "f/", {} }, { "f/g/", {} }, { "f/g/h.xml", "h" } } << 0;
    QTest::newRow("300-byte name refused")
        << ZipEntries { { "first.xml", "1" }, { QByteArray(300, 'n'), "long" }, { "later.xml", "2" } }
        << FolderFiles { { "first.xml", "1" }, { "later.xml", "2" } } << ZipCode::EntryFailed;
    QTest::newRow("bare parent refused") << ZipEntries { { "..", "p" }, { "ok.xml", "o" } }
                                         << FolderFiles { { "ok.xml", "o" } } << ZipCode::EntryFailed;
}

void TestDocxZip::unpackNames()
{
    QFETCH(ZipEntries, entries);
    QFETCH(FolderFiles, expected);
    QFETCH(int, code);

    QTemporaryDir root;
    const QString archive = root.filePath(QStringLiteral("in.zip"));
    const QString destination = root.filePath(QStringLiteral("work/dest"));
    QVERIFY(writeZip(archive, entries));
    QVERIFY(writeBytes(root.filePath(QStringLiteral("work/sentinel/keep.txt")), "keep"));
    QVERIFY(writeBytes(root.filePath(QStringLiteral("work/x.xml")), "outside"));
    const auto outsideBefore = folderContents(root.path());

    int result = -1;
    QCOMPARE(unzipToFolder(archive, destination, result), code == ZipCode::Ok);
    QCOMPARE(result, code);
    QCOMPARE(folderContents(destination), expected);

    auto outsideAfter = folderContents(root.path());
    for (auto it = outsideAfter.begin(); it != outsideAfter.end();) {
        it = it.key().startsWith(QLatin1String("work/dest")) ? outsideAfter.erase(it) : std::next(it);
    }
    QCOMPARE(outsideAfter, outsideBefore);
}

void TestDocxZip::unpackEmptiesDestinationWithoutFollowingLinks()
{
    QTemporaryDir root;
    const QString destination = root.filePath(QStringLiteral("dest"));
    const QString outsideFile = root.filePath(QStringLiteral("sentinel/keep.txt"));
    QVERIFY(writeBytes(outsideFile, "keep"));
    QVERIFY(writeBytes(destination + QStringLiteral("/.hidden"), "old"));
    QVERIFY(writeBytes(destination + QStringLiteral("/stale/old.xml"), "old"));
    QVERIFY(QFile::link(outsideFile, destination + QStringLiteral("/x.xml")));
    QVERIFY(QFile::link(root.filePath(QStringLiteral("sentinel")), destination + QStringLiteral("/word")));
    const QString archive = root.filePath(QStringLiteral("in.zip"));
    QVERIFY(writeZip(archive, { { "x.xml", "new" }, { "word/y.xml", "y" } }));

    int code = -1;
    QVERIFY(unzipToFolder(archive, destination, code));
    QCOMPARE(code, ZipCode::Ok);
    const FolderFiles expected { { "x.xml", "new" }, { "word/", {} }, { "word/y.xml", "y" } };
    QCOMPARE(folderContents(destination), expected);
    const FolderFiles sentinel { { "keep.txt", "keep" } };
    QCOMPARE(folderContents(root.filePath(QStringLiteral("sentinel"))), sentinel);
}

void TestDocxZip::unpackCrcMismatch()
{
    QTemporaryDir root;
    const QString archivePath = root.filePath(QStringLiteral("in.zip"));
    QVERIFY(writeZip(archivePath, { { "first.xml", "1" } }));
    // Append a stored entry whose recorded CRC does not match its data.
    zipFile archive = zipOpen64(QFile::encodeName(archivePath).constData(), APPEND_STATUS_ADDINZIP);
    QVERIFY(archive);
    const QByteArray data = "hello";
    QCOMPARE(zipOpenNewFileInZip2(archive, "bad.xml", nullptr, nullptr, 0, nullptr, 0, nullptr, 0, 0, 1), ZIP_OK);
    QCOMPARE(zipWriteInFileInZip(archive, data.constData(), unsigned(data.size())), ZIP_OK);
    QCOMPARE(zipCloseFileInZipRaw(archive, uLong(data.size()), 0x12345678), ZIP_OK);
    QCOMPARE(zipClose(archive, nullptr), ZIP_OK);

    int code = -1;
    QVERIFY(!unzipToFolder(archivePath, root.filePath(QStringLiteral("dest")), code));
    QCOMPARE(code, ZipCode::EntryFailed);
    QCOMPARE(folderContents(root.filePath(QStringLiteral("dest"))), (FolderFiles { { "first.xml", "1" } }));
}

void TestDocxZip::unpackCodes_data()
{
    QTest::addColumn<QString>("archiveKind");
    QTest::addColumn<QString>("destinationKind");
    QTest::addColumn<int>("code");

    QTest::newRow("missing archive") << "missing"
                                     << "missing" << int(ZipCode::MissingOrUncreatable);
    QTest::newRow("archive is a folder") << "folder"
                                         << "missing" << int(ZipCode::MissingOrUncreatable);
    QTest::newRow("text file") << "text"
                               << "folder" << int(ZipCode::NotAZipOrCloseFailed);
    QTest::newRow("destination is a file") << "zip"
                                           << "file" << int(ZipCode::EntryFailed);
    QTest::newRow("destination is a link") << "zip"
                                           << "link" << int(ZipCode::EntryFailed);
    QTest::newRow("destination two levels deep") << "zip"
                                                 << "deep" << int(ZipCode::EntryFailed);
}

void TestDocxZip::unpackCodes()
{
    QFETCH(QString, archiveKind);
    QFETCH(QString, destinationKind);
    QFETCH(int, code);

    QTemporaryDir root;
    QString archive = root.filePath(QStringLiteral("in.zip"));
    if (archiveKind == QLatin1String("folder"))
        QVERIFY(QDir().mkdir(archive));
    else if (archiveKind == QLatin1String("text"))
        QVERIFY(writeBytes(archive, "just some text\n"));
    else if (archiveKind == QLatin1String("zip"))
        QVERIFY(writeZip(archive, { { "a.xml", "a" } }));

    QString destination = root.filePath(QStringLiteral("dest"));
    if (destinationKind == QLatin1String("folder"))
        QVERIFY(writeBytes(destination + QStringLiteral("/keep.xml"), "keep"));
    else if (destinationKind == QLatin1String("file"))
        QVERIFY(writeBytes(destination, "file"));
    else if (destinationKind == QLatin1String("link"))
        QVERIFY(QDir().mkdir(root.filePath(QStringLiteral("real"))) && QFile::link(root.filePath("real"), destination));
    else if (destinationKind == QLatin1String("deep"))
        destination = root.filePath(QStringLiteral("one/two"));
    const auto before = folderContents(root.path());

    int result = -1;
    QVERIFY(!unzipToFolder(archive, destination, result));
    QCOMPARE(result, code);
    QCOMPARE(folderContents(root.path()), before);
}

void TestDocxZip::packTemplateRoundTrip()
{
    QTemporaryDir root;
    const QString archive = root.filePath(QStringLiteral("out/template.docx"));
    QVERIFY(QDir().mkpath(root.filePath(QStringLiteral("out"))));
    int code = -1;
    QVERIFY(zipFolder(archive, QStringLiteral(THERMAL_WORD_TEMPLATE_DIR), code));
    QCOMPARE(code, ZipCode::Ok);
    const QStringList expected { "[Content_Types].xml", "_rels/",
                                 "_rels/.rels",         "word/",
                                 "word/_rels/",         "word/_rels/document.xml.rels",
                                 "word/document.xml",   "word/styles.xml" };
    QCOMPARE(entryNames(archive), expected);
    QCOMPARE(
        QDir(root.filePath(QStringLiteral("out"))).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
        QStringList { QStringLiteral("template.docx") });

    QVERIFY(unzipToFolder(archive, root.filePath(QStringLiteral("back")), code));
    auto original = folderContents(QStringLiteral(THERMAL_WORD_TEMPLATE_DIR));
    QCOMPARE(folderContents(root.filePath(QStringLiteral("back"))), original);

    if (!m_missingTools.isEmpty())
        QSKIP(qPrintable(QStringLiteral("missing ") + m_missingTools));
    QString error;
    QVERIFY2(docxcheck::zipIntact(archive, error), qPrintable(error));
}

void TestDocxZip::packOrderFoldersAndFlags()
{
    QTemporaryDir root;
    const QString source = root.filePath(QStringLiteral("src"));
    QVERIFY(writeBytes(source + QStringLiteral("/b.txt"), "b"));
    QVERIFY(writeBytes(source + QStringLiteral("/A.txt"), "A"));
    QVERIFY(writeBytes(source + QStringLiteral("/c/z.txt"), "z"));
    QVERIFY(writeBytes(source + QStringLiteral("/C.txt"), "C"));
    QVERIFY(writeBytes(source + QStringLiteral("/.dot"), "dot"));
    QVERIFY(writeBytes(source + QStringLiteral("/热像.txt"), "cjk"));
    QVERIFY(QDir().mkpath(source + QStringLiteral("/x")));
    QVERIFY(QFile::link(source + QStringLiteral("/b.txt"), source + QStringLiteral("/link.txt")));
    QVERIFY(QFile::link(source + QStringLiteral("/c"), source + QStringLiteral("/linkdir")));

    const QString archive = root.filePath(QStringLiteral("out.zip"));
    int code = -1;
    QVERIFY(zipFolder(archive, source, code, ZipRootFolder::Omit));
    const QVector<CentralEntry> entries = centralEntries(archive);
    QStringList names;
    for (const CentralEntry &entry : entries) {
        names << entry.name;
        QVERIFY2(!(entry.flag & (1u << 11)), qPrintable(entry.name));
        QCOMPARE(entry.method, uLong(Z_DEFLATED));
        QCOMPARE(entry.extraBytes, uLong(0));
        if (entry.name.endsWith(QLatin1Char('/')))
            QCOMPARE(entry.dosDate, uLong(0));
        else
            QVERIFY(entry.dosDate != 0);
    }
    const QStringList expected { ".dot", "A.txt", "b.txt", "c/", "c/z.txt", "C.txt", "x/", "热像.txt" };
    QCOMPARE(names, expected);
    if (!m_missingTools.isEmpty())
        QSKIP(qPrintable(QStringLiteral("missing ") + m_missingTools));
    QString error;
    QVERIFY2(docxcheck::zipIntact(archive, error), qPrintable(error));
}

void TestDocxZip::packRootFolderOption()
{
    QTemporaryDir root;
    const QString source = root.filePath(QStringLiteral("pkg"));
    QVERIFY(writeBytes(source + QStringLiteral("/a.xml"), "a"));
    QVERIFY(writeBytes(root.filePath(QStringLiteral("single.xml")), "s"));
    int code = -1;
    QVERIFY(zipFolder(root.filePath(QStringLiteral("folder.zip")), source, code, ZipRootFolder::Include));
    QCOMPARE(entryNames(root.filePath(QStringLiteral("folder.zip"))),
             (QStringList { QStringLiteral("pkg/"), QStringLiteral("pkg/a.xml") }));
    QVERIFY(zipFolder(root.filePath(QStringLiteral("file.zip")), root.filePath(QStringLiteral("single.xml")), code));
    QCOMPARE(entryNames(root.filePath(QStringLiteral("file.zip"))), QStringList { QStringLiteral("single.xml") });
}

void TestDocxZip::packEmptyOrMissingSource_data()
{
    QTest::addColumn<bool>("sourceExists");
    QTest::newRow("empty folder") << true;
    QTest::newRow("missing source") << false;
}

void TestDocxZip::packEmptyOrMissingSource()
{
    QFETCH(bool, sourceExists);
    QTemporaryDir root;
    const QString source = root.filePath(QStringLiteral("empty"));
    if (sourceExists)
        QVERIFY(QDir().mkdir(source));
    const QString archive = root.filePath(QStringLiteral("out.zip"));
    int code = -1;
    QVERIFY(zipFolder(archive, source, code));
    QCOMPARE(code, ZipCode::Ok);
    QVERIFY(QFileInfo(archive).isFile());
    QVERIFY(entryNames(archive).isEmpty());
    if (!m_missingTools.isEmpty())
        QSKIP(qPrintable(QStringLiteral("missing ") + m_missingTools));
    QString error;
    QVERIFY2(docxcheck::zipIntact(archive, error), qPrintable(error));
}

void TestDocxZip::entryDatesAreLocalTime_data()
{
    QTest::addColumn<QDateTime>("modified");
    QTest::addColumn<int>("localHour");
    QTest::newRow("summer") << QDateTime(QDate(2024, 7, 15), QTime(13, 45, 30), Qt::UTC) << 15;
    QTest::newRow("winter") << QDateTime(QDate(2024, 1, 10), QTime(8, 0, 2), Qt::UTC) << 9;
}

void TestDocxZip::entryDatesAreLocalTime()
{
    QFETCH(QDateTime, modified);
    QFETCH(int, localHour);

    QTemporaryDir root;
    const QString file = root.filePath(QStringLiteral("src/a.xml"));
    QVERIFY(writeBytes(file, "a"));
    {
        QFile handle(file);
        QVERIFY(handle.open(QIODevice::ReadWrite));
        QVERIFY(handle.setFileTime(modified, QFileDevice::FileModificationTime));
    }
    const QString archive = root.filePath(QStringLiteral("out.zip"));
    int code = -1;
    QVERIFY(zipFolder(archive, root.filePath(QStringLiteral("src")), code));
    const QVector<CentralEntry> entries = centralEntries(archive);
    QCOMPARE(entries.size(), 1);
    QCOMPARE(int(entries.first().date.tm_hour), localHour);
    QCOMPARE(int(entries.first().date.tm_min), modified.time().minute());

    QVERIFY(unzipToFolder(archive, root.filePath(QStringLiteral("back")), code));
    QCOMPARE(QFileInfo(root.filePath(QStringLiteral("back/a.xml"))).lastModified().toUTC(), modified);
}

void TestDocxZip::failedPackKeepsEarlierDocument()
{
    // Opening /proc/self/mem succeeds, reading its first bytes fails: an unreadable file, even for root.
    QFile memory(QStringLiteral("/proc/self/mem"));
    char probe = 0;
    if (!memory.open(QIODevice::ReadOnly) || memory.read(&probe, 1) >= 0)
        QSKIP("no unreadable file at hand");
    memory.close();

    QTemporaryDir root;
    const QString archive = root.filePath(QStringLiteral("report.docx"));
    QVERIFY(writeBytes(archive, "earlier document"));
    int code = -1;
    QVERIFY(!zipFolder(archive, memory.fileName(), code));
    QCOMPARE(code, ZipCode::EntryFailed);
    QCOMPARE(readBytes(archive), QByteArray("earlier document"));
    QCOMPARE(QDir(root.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
             QStringList { QStringLiteral("report.docx") });
}

void TestDocxZip::packTargetUnderAFile()
{
    QTemporaryDir root;
    QVERIFY(writeBytes(root.filePath(QStringLiteral("file")), "f"));
    int code = -1;
    QVERIFY(!zipFolder(root.filePath(QStringLiteral("file/out.zip")), QStringLiteral(THERMAL_WORD_TEMPLATE_DIR), code));
    QCOMPARE(code, ZipCode::MissingOrUncreatable);
}

void TestDocxZip::removeExistingFile_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("gone");
    QTest::newRow("nothing") << "missing" << true;
    QTest::newRow("file") << "file" << true;
    QTest::newRow("dangling link") << "link" << true;
    QTest::newRow("folder") << "folder" << false;
}

void TestDocxZip::removeExistingFile()
{
    QFETCH(QString, kind);
    QFETCH(bool, gone);
    QTemporaryDir root;
    const QString path = root.filePath(QStringLiteral("target.docx"));
    if (kind == QLatin1String("file"))
        QVERIFY(writeBytes(path, "old"));
    else if (kind == QLatin1String("link"))
        QVERIFY(QFile::link(root.filePath(QStringLiteral("nowhere")), path));
    else if (kind == QLatin1String("folder"))
        QVERIFY(writeBytes(path + QStringLiteral("/inner"), "kept"));
    QVERIFY(::removeExistingFile(path));
    QCOMPARE(!QFileInfo(path).exists() && !QFileInfo(path).isSymLink(), gone);
    if (kind == QLatin1String("folder"))
        QCOMPARE(readBytes(path + QStringLiteral("/inner")), QByteArray("kept"));
}

void TestDocxZip::removeFolderRecursivelyKeepsLinkTargets()
{
    QTemporaryDir root;
    const QString folder = root.filePath(QStringLiteral("work"));
    QVERIFY(writeBytes(root.filePath(QStringLiteral("outside/keep.txt")), "keep"));
    QVERIFY(writeBytes(folder + QStringLiteral("/.hidden/.rels"), "r"));
    QVERIFY(writeBytes(folder + QStringLiteral("/a/b/c.txt"), "c"));
    QVERIFY(QFile::link(root.filePath(QStringLiteral("outside")), folder + QStringLiteral("/a/linkdir")));
    QVERIFY(QFile::link(root.filePath(QStringLiteral("outside/keep.txt")), folder + QStringLiteral("/linkfile")));
    QVERIFY(removeFolderRecursively(folder));
    QVERIFY(QFileInfo(folder).isDir());
    QVERIFY(folderContents(folder).isEmpty());
    QCOMPARE(readBytes(root.filePath(QStringLiteral("outside/keep.txt"))), QByteArray("keep"));
    QVERIFY(removeFolderRecursively(root.filePath(QStringLiteral("missing"))));
}

QTEST_APPLESS_MAIN(TestDocxZip)
#include "tst_docxzip.moc"
