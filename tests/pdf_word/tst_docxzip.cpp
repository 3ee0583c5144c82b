/*
 * Checks packing, unpacking and the two removal helpers on real files, with each test working in
 * its own temporary folder. Archives to unpack are written entry by entry or as raw bytes. Packed
 * archives are judged by their central directory bytes, by unpacking them again and, where the
 * needed tools exist, by an outside integrity check. initTestCase must come first: it sets the
 * time zone and the list of missing tools, the only state the tests share. The integrity check
 * stands last in a test because QSKIP ends the test there, after the other checks have counted.
 */
#include "pdf/word/docxzip.h"

#include "docxcheck.h"
#include "ziptestutil.h"

#include <QColor>
#include <QDateTime>
#include <QDir>
#include <QImage>
#include <QMap>
#include <QTemporaryDir>
#include <QtTest>

#include "pdf/word/zipwriter.h"

#include <QBuffer>

#include <ctime>

namespace {

// Reads an unsigned little-endian number of up to eight bytes. Starting from the last byte puts
// the most significant one on top: 50 4b 05 06 gives 0x06054b50. There is no range check, so
// callers must keep at + size within the bytes.
quint64 readLe(const QByteArray &bytes, qint64 at, int size)
{
    quint64 value = 0;
    for (int i = size - 1; i >= 0; --i)
        value = (value << 8) | quint8(bytes.at(int(at + i)));
    return value;
}

// A central directory record as it stands in the archive's bytes.
struct CentralEntry {
    QString name;
    quint16 versionNeeded = 0;
    quint16 flag = 0;
    quint16 method = 0;
    // Packed as the ZIP format has it: hour in the top five bits, minute in the next six, seconds
    // halved in the low five.
    quint16 dosTime = 0;
    quint16 dosDate = 0;
    // Both sizes hold the record's 32-bit fields unchanged. A zip64 entry therefore shows
    // 0xFFFFFFFF here, and its real sizes have to be read from extra.
    quint64 compressedSize = 0;
    quint64 size = 0;
    QByteArray extra;
    quint16 internal = 0;
    quint32 external = 0;
};

// Walks the central directory from the end record of an archive without comment.
QVector<CentralEntry> centralEntries(const QString &archivePath)
{
    const QByteArray bytes = readBytes(archivePath);
    QVector<CentralEntry> entries;
    // The end record is 22 bytes long when no comment follows it, so it must start exactly there.
    // An archive with a comment, or a file shorter than 22 bytes, yields an empty list, which
    // looks the same as an archive without entries; callers therefore compare names or counts.
    const qint64 end = bytes.size() - 22;
    if (end < 0 || readLe(bytes, end, 4) != 0x06054b50)
        return entries;
    const quint64 count = readLe(bytes, end + 10, 2);
    qint64 at = qint64(readLe(bytes, end + 16, 4));
    // Stops at the recorded count, at a wrong signature or when the 46 fixed bytes would run into
    // the end record, so a damaged directory gives a short list and no read past the end.
    for (quint64 i = 0; i < count && at + 46 <= end && readLe(bytes, at, 4) == 0x02014b50; ++i) {
        CentralEntry entry;
        entry.versionNeeded = quint16(readLe(bytes, at + 6, 2));
        entry.flag = quint16(readLe(bytes, at + 8, 2));
        entry.method = quint16(readLe(bytes, at + 10, 2));
        entry.dosTime = quint16(readLe(bytes, at + 12, 2));
        entry.dosDate = quint16(readLe(bytes, at + 14, 2));
        entry.compressedSize = readLe(bytes, at + 20, 4);
        entry.size = readLe(bytes, at + 24, 4);
        const int nameBytes = int(readLe(bytes, at + 28, 2));
        const int extraBytes = int(readLe(bytes, at + 30, 2));
        const int commentBytes = int(readLe(bytes, at + 32, 2));
        entry.internal = quint16(readLe(bytes, at + 36, 2));
        entry.external = quint32(readLe(bytes, at + 38, 4));
        // Decodes the raw bytes as the platform decodes file names, because the archive carries no
        // flag telling the encoding.
        entry.name = QFile::decodeName(bytes.mid(int(at + 46), nameBytes));
        entry.extra = bytes.mid(int(at + 46 + nameBytes), extraBytes);
        entries.append(entry);
        // The name, extra field and comment vary in length, so the next record is found only by
        // adding all three to the fixed 46 bytes.
        at += 46 + nameBytes + extraBytes + commentBytes;
    }
    return entries;
}

// Keeps the order of the central directory, so comparing the list also checks the order of
// packing.
QStringList entryNames(const QString &archivePath)
{
    QStringList names;
    for (const CentralEntry &entry : centralEntries(archivePath))
        names << entry.name;
    return names;
}

} // namespace

// QtTest runs the private slots by itself: initTestCase before the others, and a slot with a
// matching _data slot once for each row. A new test has to be declared here among the slots to be
// run at all.
class TestDocxZip final : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void unpackNames_data();
    void unpackNames();
    void unpackEmptiesDestinationWithoutFollowingLinks();
    void unpackCrcMismatch();
    void unpackZip64Sizes();
    void packZip64Entry();
    void unpackCodes_data();
    void unpackCodes();
    void packTemplateRoundTrip();
    void packOrderFoldersAndFlags();
    void packStoresPngFiles();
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
    // Filled once by initTestCase. Empty means that docxcheck can run its integrity check;
    // otherwise the text goes into the skip message.
    QString m_missingTools;
};

void TestDocxZip::initTestCase()
{
    // Dates are checked in a zone with daylight saving time, away from UTC.
    qputenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3");
    // Makes the C library read the changed TZ, so it has to follow qputenv and come before any
    // test converts a time. The zone is one hour ahead of UTC in winter and two in summer.
    tzset();
    docxcheck::toolsAvailable(m_missingTools);
}

// In the expected contents a key ending in a slash is a folder and has empty data. The rows agree
// on one pattern for unusual names: what stands up to the last ".." is dropped, a leading slash is
// dropped, and a backslash counts as a separator.
void TestDocxZip::unpackNames_data()
{
    QTest::addColumn<ZipEntries>("entries");
    QTest::addColumn<FolderFiles>("expected");
    QTest::addColumn<int>("code");

    QTest::newRow("parent") << ZipEntries { { "../x.xml", "x" } } << FolderFiles { { QStringLiteral("x.xml"), "x" } }
                            << 0;
    QTest::newRow("absolute") << ZipEntries { { "/a/b.xml", "b" } }
                              << FolderFiles { { QStringLiteral("a/"), {} }, { QStringLiteral("a/b.xml"), "b" } } << 0;
    // Two dots count even inside a name, not only as a whole path component: "a..b" loses "a.."
    // and arrives as "b".
    QTest::newRow("dots inside") << ZipEntries { { "a..b", "b" } } << FolderFiles { { QStringLiteral("b"), "b" } } << 0;
    QTest::newRow("backslash parents") << ZipEntries { { "..\\..\\w.xml", "w" } }
                                       << FolderFiles { { QStringLiteral("w.xml"), "w" } } << 0;
    QTest::newRow("backslash folder") << ZipEntries { { "x\\y.xml", "y" } }
                                      << FolderFiles { { QStringLiteral("x/"), {} },
                                                       { QStringLiteral("x/y.xml"), "y" } }
                                      << 0;
    // The folder x must not appear: the part before ".." is cut from the name before any folder is
    // made for it.
    QTest::newRow("inner parent") << ZipEntries { { "x/../word/a.xml", "a" } }
                                  << FolderFiles { { QStringLiteral("word/"), {} },
                                                   { QStringLiteral("word/a.xml"), "a" } }
                                  << 0;
    // Both names lead to the same path once "./" is resolved, and the later entry replaces the
    // earlier one without an error.
    QTest::newRow("duplicates keep the later") << ZipEntries { { "d.xml", "first" }, { "./d.xml", "second" } }
                                               << FolderFiles { { QStringLiteral("d.xml"), "second" } } << 0;
    // Parent folders are created from the path of the file alone, since many archives carry no
    // entries for them.
    QTest::newRow("no folder entries") << ZipEntries { { "p/q/r.xml", "r" } }
                                       << FolderFiles { { QStringLiteral("p/"), {} },
                                                        { QStringLiteral("p/q/"), {} },
                                                        { QStringLiteral("p/q/r.xml"), "r" } }
                                       << 0;
    QTest::newRow("folder entries") << ZipEntries { { "f/", {} }, { "f/g/", {} }, { "f/g/h.xml", "h" } }
                                    << FolderFiles { { QStringLiteral("f/"), {} },
                                                     { QStringLiteral("f/g/"), {} },
                                                     { QStringLiteral("f/g/h.xml"), "h" } }
                                    << 0;
    // The name is longer than the 255 bytes that common Linux file systems allow. Such an entry
    // makes the whole result EntryFailed, yet the entries after it are still unpacked, unlike
    // after a CRC mismatch.
    QTest::newRow("300-byte name refused")
        << ZipEntries { { "first.xml", "1" }, { QByteArray(300, 'n'), "long" }, { "later.xml", "2" } }
        << FolderFiles { { QStringLiteral("first.xml"), "1" }, { QStringLiteral("later.xml"), "2" } }
        << ZipCode::EntryFailed;
    // Nothing is left of this name once the parent part is dropped, so the entry is refused while
    // the next one still arrives.
    QTest::newRow("bare parent refused") << ZipEntries { { "..", "p" }, { "ok.xml", "o" } }
                                         << FolderFiles { { QStringLiteral("ok.xml"), "o" } } << ZipCode::EntryFailed;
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
    // These files stand where an escaping entry would land: "../x.xml" taken literally from
    // work/dest would overwrite work/x.xml. They also bring work/ into being, since unpacking does
    // not create a destination two levels deep.
    QVERIFY(writeBytes(root.filePath(QStringLiteral("work/sentinel/keep.txt")), "keep"));
    QVERIFY(writeBytes(root.filePath(QStringLiteral("work/x.xml")), "outside"));
    const auto outsideBefore = folderContents(root.path());

    int result = -1;
    // The returned bool and the code must agree: true exactly when the code is Ok.
    QCOMPARE(unzipToFolder(archive, destination, result), code == ZipCode::Ok);
    QCOMPARE(result, code);
    QCOMPARE(folderContents(destination), expected);

    auto outsideAfter = folderContents(root.path());
    // Drops the destination's own entries so that only its surroundings are compared. The loop
    // header has no increment because erase already returns the next position.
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
    // Both links carry names that the archive also uses. If unpacking wrote through them, "new"
    // would replace the text in keep.txt and y.xml would turn up in the sentinel folder.
    QVERIFY(QFile::link(outsideFile, destination + QStringLiteral("/x.xml")));
    QVERIFY(QFile::link(root.filePath(QStringLiteral("sentinel")), destination + QStringLiteral("/word")));
    const QString archive = root.filePath(QStringLiteral("in.zip"));
    QVERIFY(writeZip(archive, { { "x.xml", "new" }, { "word/y.xml", "y" } }));

    int code = -1;
    QVERIFY(unzipToFolder(archive, destination, code));
    QCOMPARE(code, ZipCode::Ok);
    // The hidden file and the stale folder are gone, and word is now a real folder with only the
    // archive's file in it.
    const FolderFiles expected { { QStringLiteral("x.xml"), "new" },
                                 { QStringLiteral("word/"), {} },
                                 { QStringLiteral("word/y.xml"), "y" } };
    QCOMPARE(folderContents(destination), expected);
    const FolderFiles sentinel { { QStringLiteral("keep.txt"), "keep" } };
    QCOMPARE(folderContents(root.filePath(QStringLiteral("sentinel"))), sentinel);
}

void TestDocxZip::unpackCrcMismatch()
{
    QTemporaryDir root;
    const QString archivePath = root.filePath(QStringLiteral("in.zip"));
    // The second entry's recorded CRC does not match its data.
    QVERIFY(writeBytes(
        archivePath,
        ziptest::rawZip({ { "first.xml", "1" }, { "bad.xml", "hello", false, true }, { "later.xml", "2" } })));

    int code = -1;
    QVERIFY(!unzipToFolder(archivePath, root.filePath(QStringLiteral("dest")), code));
    QCOMPARE(code, ZipCode::EntryFailed);
    // Unpacking ends at the damaged entry: what came before stays, bad.xml itself is not left
    // behind, and later.xml is never reached.
    QCOMPARE(folderContents(root.filePath(QStringLiteral("dest"))),
             (FolderFiles { { QStringLiteral("first.xml"), "1" } }));
}

// Sizes of 0xFFFFFFFF in both headers stand for the zip64 fields that follow the name.
void TestDocxZip::unpackZip64Sizes()
{
    QTemporaryDir root;
    const QString archive = root.filePath(QStringLiteral("in.zip"));
    // The ordinary entry after the zip64 one shows that the reader also finds its way past the
    // extra field to the next entry.
    QVERIFY(
        writeBytes(archive, ziptest::rawZip({ { "word/big.xml", "zip64 sizes", true }, { "small.xml", "plain" } })));
    int code = -1;
    QVERIFY(unzipToFolder(archive, root.filePath(QStringLiteral("dest")), code));
    QCOMPARE(code, ZipCode::Ok);
    const FolderFiles expected { { QStringLiteral("word/"), {} },
                                 { QStringLiteral("word/big.xml"), "zip64 sizes" },
                                 { QStringLiteral("small.xml"), "plain" } };
    QCOMPARE(folderContents(root.filePath(QStringLiteral("dest"))), expected);
}

// The writer's zip64 form, as packing a file of 4 GiB or more takes it, on a small entry.
void TestDocxZip::packZip64Entry()
{
    QTemporaryDir root;
    const QString archive = root.filePath(QStringLiteral("out.zip"));
    // 17 bytes repeated 1000 times make 17000 bytes of very regular data, so the compressed size
    // is sure to be smaller and the two sizes in the extra field can be told apart.
    const QByteArray data = QByteArray("zip64 entry data ").repeated(1000);
    {
        // The inner block closes the file when it ends. Without that, buffered bytes could still
        // be missing when the archive is read back below.
        QFile file(archive);
        QVERIFY(file.open(QIODevice::WriteOnly));
        ZipWriter writer(file);
        // The last argument selects the zip64 form for this entry alone; the next entry is opened
        // without it to show that the choice does not carry over.
        QVERIFY(writer.openEntry("big.bin", 0x6000, 0x5821, true));
        QVERIFY(writer.writeEntryData(data.constData(), data.size()));
        QVERIFY(writer.openEntry("next.txt", 0x6000, 0x5821, false));
        QVERIFY(writer.writeEntryData("next", 4));
        QVERIFY(writer.finish());
    }
    const QVector<CentralEntry> entries = centralEntries(archive);
    QCOMPARE(entries.size(), 2);
    const CentralEntry &big = entries.first();
    // Version 4.5 is the one the ZIP format asks for when an entry uses zip64 fields.
    QCOMPARE(big.versionNeeded, quint16(45));
    QCOMPARE(big.size, quint64(0xFFFFFFFFu));
    QCOMPARE(big.compressedSize, quint64(0xFFFFFFFFu));
    // Two bytes of field id, two of length and two sizes of eight bytes each: 4 + 16 = 20. The
    // length field counts only the 16 bytes after it, and the uncompressed size comes first.
    QCOMPARE(big.extra.size(), 20);
    QCOMPARE(readLe(big.extra, 0, 2), quint64(1));
    QCOMPARE(readLe(big.extra, 2, 2), quint64(16));
    QCOMPARE(readLe(big.extra, 4, 8), quint64(data.size()));
    QVERIFY(readLe(big.extra, 12, 8) < quint64(data.size()));
    QCOMPARE(entries.last().extra, QByteArray());

    int code = -1;
    QVERIFY(unzipToFolder(archive, root.filePath(QStringLiteral("back")), code));
    const FolderFiles expected { { QStringLiteral("big.bin"), data }, { QStringLiteral("next.txt"), "next" } };
    QCOMPARE(folderContents(root.filePath(QStringLiteral("back"))), expected);
    if (!m_missingTools.isEmpty())
        QSKIP(qPrintable(QStringLiteral("missing ") + m_missingTools));
    QString error;
    QVERIFY2(docxcheck::zipIntact(archive, error), qPrintable(error));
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
    // The destination exists and holds a file here, so this row also shows that a file which is no
    // archive is noticed before the destination is emptied.
    QTest::newRow("text file") << "text"
                               << "folder" << int(ZipCode::NotAZipOrCloseFailed);
    QTest::newRow("destination is a file") << "zip"
                                           << "file" << int(ZipCode::EntryFailed);
    // A link is refused as the destination itself, even though it leads to a real folder; links
    // inside a destination are simply removed.
    QTest::newRow("destination is a link") << "zip"
                                           << "link" << int(ZipCode::EntryFailed);
    // Only the last folder of the destination path may be missing. Here its parent is missing too,
    // and nothing is created.
    QTest::newRow("destination two levels deep") << "zip"
                                                 << "deep" << int(ZipCode::EntryFailed);
}

void TestDocxZip::unpackCodes()
{
    QFETCH(QString, archiveKind);
    QFETCH(QString, destinationKind);
    QFETCH(int, code);

    QTemporaryDir root;
    // For the "missing" kind nothing is written to this path.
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
        QVERIFY(QDir().mkdir(root.filePath(QStringLiteral("real")))
                && QFile::link(root.filePath(QStringLiteral("real")), destination));
    else if (destinationKind == QLatin1String("deep"))
        destination = root.filePath(QStringLiteral("one/two"));
    // The later comparison covers the whole root, so a failed call may neither create the
    // destination nor empty or change what was there.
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
    // Called without the last argument, zipFolder leaves the source folder's own name out, so the
    // entry names start directly inside the template.
    QVERIFY(zipFolder(archive, QStringLiteral(THERMAL_WORD_TEMPLATE_DIR), code));
    QCOMPARE(code, ZipCode::Ok);
    // A folder's entry comes right before its contents, and the dot file .rels is packed like any
    // other file.
    const QStringList expected { QStringLiteral("[Content_Types].xml"), QStringLiteral("_rels/"),
                                 QStringLiteral("_rels/.rels"),         QStringLiteral("word/"),
                                 QStringLiteral("word/_rels/"),         QStringLiteral("word/_rels/document.xml.rels"),
                                 QStringLiteral("word/document.xml"),   QStringLiteral("word/styles.xml") };
    QCOMPARE(entryNames(archive), expected);
    // Nothing but the finished document may remain in the target folder; Hidden is needed to
    // notice leftovers whose names begin with a dot.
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
    // Both links point to things that are packed under their own names, and neither link may
    // appear in the archive.
    QVERIFY(QFile::link(source + QStringLiteral("/b.txt"), source + QStringLiteral("/link.txt")));
    QVERIFY(QFile::link(source + QStringLiteral("/c"), source + QStringLiteral("/linkdir")));

    const QString archive = root.filePath(QStringLiteral("out.zip"));
    int code = -1;
    QVERIFY(zipFolder(archive, source, code, ZipRootFolder::Omit));
    const QVector<CentralEntry> entries = centralEntries(archive);
    QStringList names;
    for (const CentralEntry &entry : entries) {
        names << entry.name;
        QCOMPARE(entry.flag, quint16(0)); // no UTF-8 flag, no data descriptor
        // This holds for the folder entries as well: they too are marked as deflated.
        QCOMPARE(entry.method, quint16(Z_DEFLATED));
        QCOMPARE(entry.extra, QByteArray());
        QCOMPARE(entry.internal, quint16(0)); // text entries too
        QCOMPARE(entry.external, quint32(0));
        // Folder entries carry no time stamp at all, while a file must have at least a date.
        if (entry.name.endsWith(QLatin1Char('/')))
            QCOMPARE(entry.dosDate | entry.dosTime, 0);
        else
            QVERIFY(entry.dosDate != 0);
    }
    // The order ignores case: plain byte order would put C.txt before b.txt. Folder c comes before
    // C.txt because its name is the shorter one, and its contents follow it at once. The empty
    // folder x still gets an entry.
    const QStringList expected { QStringLiteral(".dot"), QStringLiteral("A.txt"),   QStringLiteral("b.txt"),
                                 QStringLiteral("c/"),   QStringLiteral("c/z.txt"), QStringLiteral("C.txt"),
                                 QStringLiteral("x/"),   QStringLiteral("热像.txt") };
    QCOMPARE(names, expected);
    if (!m_missingTools.isEmpty())
        QSKIP(qPrintable(QStringLiteral("missing ") + m_missingTools));
    QString error;
    QVERIFY2(docxcheck::zipIntact(archive, error), qPrintable(error));
}

// PNG data is deflated already: it goes in as it is, while every other file is deflated.
void TestDocxZip::packStoresPngFiles()
{
    QTemporaryDir root;
    const QString source = root.filePath(QStringLiteral("src"));
    QImage picture(64, 48, QImage::Format_RGB32);
    picture.fill(QColor(200, 40, 10));
    QVERIFY(QDir().mkpath(source + QStringLiteral("/media")));
    QVERIFY(picture.save(source + QStringLiteral("/media/a.png")));
    // This is not PNG data but 3000 equal bytes, which would shrink greatly if deflated. That it
    // is stored at full size shows that the file name's ending decides, in either case, and not
    // the content.
    QVERIFY(writeBytes(source + QStringLiteral("/media/B.PNG"), QByteArray(3000, 'b')));
    QVERIFY(writeBytes(source + QStringLiteral("/document.xml"), QByteArray("<w:p/>").repeated(500)));

    const QString archive = root.filePath(QStringLiteral("out.zip"));
    int code = -1;
    QVERIFY(zipFolder(archive, source, code));
    // QMap sorts its keys by character code, so the list below has B.PNG before a.png and says
    // nothing about the order in the archive.
    QMap<QString, CentralEntry> entries;
    for (const CentralEntry &entry : centralEntries(archive))
        entries.insert(entry.name, entry);
    QCOMPARE(entries.keys(),
             (QStringList { QStringLiteral("document.xml"), QStringLiteral("media/"), QStringLiteral("media/B.PNG"),
                            QStringLiteral("media/a.png") }));
    for (const QString &name : { QStringLiteral("media/a.png"), QStringLiteral("media/B.PNG") }) {
        const CentralEntry &png = entries.value(name);
        QCOMPARE(png.method, quint16(0));
        // Version 1.0 is enough for a stored entry, which needs no decompression.
        QCOMPARE(png.versionNeeded, quint16(10));
        QCOMPARE(png.compressedSize, png.size);
    }
    QCOMPARE(entries.value(QStringLiteral("document.xml")).method, quint16(Z_DEFLATED));
    // The source is 6 bytes repeated 500 times, 3000 in all, so a smaller size proves that the
    // data was really compressed.
    QVERIFY(entries.value(QStringLiteral("document.xml")).compressedSize < 3000);

    QVERIFY(unzipToFolder(archive, root.filePath(QStringLiteral("back")), code));
    QCOMPARE(folderContents(root.filePath(QStringLiteral("back"))), folderContents(source));
    // Images of different formats never compare equal, and a loaded PNG need not come back as
    // RGB32, hence the conversion.
    QCOMPARE(QImage(root.filePath(QStringLiteral("back/media/a.png"))).convertToFormat(QImage::Format_RGB32), picture);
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
    // With Include the folder gets an entry of its own, and its name leads every path below it.
    QVERIFY(zipFolder(root.filePath(QStringLiteral("folder.zip")), source, code, ZipRootFolder::Include));
    QCOMPARE(entryNames(root.filePath(QStringLiteral("folder.zip"))),
             (QStringList { QStringLiteral("pkg/"), QStringLiteral("pkg/a.xml") }));
    // A source that is a single file is packed under its bare file name, without the folders above
    // it.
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
    // A missing source is no error for zipFolder: it gives the same valid, empty archive as an
    // empty folder. Callers who need the source to exist must check that themselves.
    QVERIFY(zipFolder(archive, source, code));
    QCOMPARE(code, ZipCode::Ok);
    // The end record alone, which unpacks again into an empty folder.
    QCOMPARE(readBytes(archive), QByteArray("PK\x05\x06", 4) + QByteArray(18, '\0'));
    QVERIFY(unzipToFolder(archive, root.filePath(QStringLiteral("back")), code));
    QCOMPARE(code, ZipCode::Ok);
    QCOMPARE(folderContents(root.filePath(QStringLiteral("back"))), FolderFiles());
    if (!m_missingTools.isEmpty())
        QSKIP(qPrintable(QStringLiteral("missing ") + m_missingTools));
    QString error;
    QVERIFY2(docxcheck::zipIntact(archive, error), qPrintable(error));
}

void TestDocxZip::entryDatesAreLocalTime_data()
{
    QTest::addColumn<QDateTime>("modified");
    QTest::addColumn<int>("localHour");
    // Summer time adds two hours, 13:45 UTC becoming 15:45, and winter time one, 08:00 becoming
    // 09:00. The seconds are even because the archive's time counts in steps of two; an odd value
    // would not survive the way back.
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
        // setFileTime needs an open file, and the block closes it again before packing reads the
        // time.
        QFile handle(file);
        QVERIFY(handle.open(QIODevice::ReadWrite));
        QVERIFY(handle.setFileTime(modified, QFileDevice::FileModificationTime));
    }
    const QString archive = root.filePath(QStringLiteral("out.zip"));
    int code = -1;
    QVERIFY(zipFolder(archive, root.filePath(QStringLiteral("src")), code));
    const QVector<CentralEntry> entries = centralEntries(archive);
    QCOMPARE(entries.size(), 1);
    // For 15:45:30 the field is 15 * 2048 + 45 * 32 + 15 = 32175. Shifting by 11 gives 15;
    // shifting by 5 gives 1005, whose low six bits are 45. The minute can be compared with the UTC
    // one because the zone differs by whole hours.
    QCOMPARE(entries.first().dosTime >> 11, localHour);
    QCOMPARE((entries.first().dosTime >> 5) & 0x3F, modified.time().minute());

    QVERIFY(unzipToFolder(archive, root.filePath(QStringLiteral("back")), code));
    // Unpacking has to turn the local time back into the same moment, with the right offset for
    // the time of year.
    QCOMPARE(QFileInfo(root.filePath(QStringLiteral("back/a.xml"))).lastModified().toUTC(), modified);
}

void TestDocxZip::failedPackKeepsEarlierDocument()
{
    // Opening /proc/self/mem succeeds, reading its first bytes fails: an unreadable file, even for root.
    QFile memory(QStringLiteral("/proc/self/mem"));
    char probe = 0;
    // A read that fails returns -1. Zero or more means that the file can be read on this system,
    // and the test would then prove nothing.
    if (!memory.open(QIODevice::ReadOnly) || memory.read(&probe, 1) >= 0)
        QSKIP("no unreadable file at hand");
    memory.close();

    QTemporaryDir root;
    const QString archive = root.filePath(QStringLiteral("report.docx"));
    QVERIFY(writeBytes(archive, "earlier document"));
    int code = -1;
    // The unreadable file is the source itself, so the failure comes while its data is being read
    // and not when the target is created.
    QVERIFY(!zipFolder(archive, memory.fileName(), code));
    QCOMPARE(code, ZipCode::EntryFailed);
    QCOMPARE(readBytes(archive), QByteArray("earlier document"));
    // Besides the earlier document being intact, no half-written archive may be left next to it.
    QCOMPARE(QDir(root.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
             QStringList { QStringLiteral("report.docx") });
}

void TestDocxZip::packTargetUnderAFile()
{
    QTemporaryDir root;
    QVERIFY(writeBytes(root.filePath(QStringLiteral("file")), "f"));
    int code = -1;
    // The target's parent is a plain file, so no archive can be created there. The source is a
    // good folder, which leaves the target as the only cause of the failure.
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
    // A folder at the path is left alone with its contents, yet the call still returns true. The
    // return value therefore does not promise that the path is free.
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
    // The leading colons are needed: inside the class the plain name means this test slot, which
    // hides the function being tested.
    QVERIFY(::removeExistingFile(path));
    // exists() follows links and is false for a dangling one, so isSymLink() has to confirm that
    // the link itself is gone.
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
    // One link sits deep in the tree and leads to a folder, the other sits at the top and leads to
    // a file. Removal must delete the links themselves and not go into what they point to.
    QVERIFY(QFile::link(root.filePath(QStringLiteral("outside")), folder + QStringLiteral("/a/linkdir")));
    QVERIFY(QFile::link(root.filePath(QStringLiteral("outside/keep.txt")), folder + QStringLiteral("/linkfile")));
    QVERIFY(removeFolderRecursively(folder));
    // Despite its name, the function empties the folder and keeps the folder itself.
    QVERIFY(QFileInfo(folder).isDir());
    QVERIFY(folderContents(folder).isEmpty());
    QCOMPARE(readBytes(root.filePath(QStringLiteral("outside/keep.txt"))), QByteArray("keep"));
    // A folder that does not exist counts as success, so callers need not check for it first.
    QVERIFY(removeFolderRecursively(root.filePath(QStringLiteral("missing"))));
}

// Runs the tests without an application object. The moc output is included below because the class
// with Q_OBJECT is declared in this source file and not in a header.
QTEST_APPLESS_MAIN(TestDocxZip)
#include "tst_docxzip.moc"
