/*
 * Checks the album rules for device names and paths, save names, folder depth, opening, listings,
 * counts and limits. The pure rules mostly run from tables: a _data slot fills the rows and the
 * slot it is named after runs once for each. The file-system rules run on real files in a
 * temporary folder, with times and sizes set by touch so that orders and digests can be predicted.
 * Several slots share a name with the function they test, so their calls need a leading :: to
 * reach it.
 */
#include "albumparts/albumrules.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <utime.h>

namespace {
// Creates missing folders and writes size bytes, replacing earlier content. The time is set on a
// second open, after close has flushed the data, because a later write would change it; ReadWrite
// does not truncate as WriteOnly does. A failed QVERIFY returns from this helper only, so the
// calling test runs on.
void touch(const QString &path, const QDateTime &time, int size = 1)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(QByteArray(size, 'x'));
    file.close();
    QVERIFY(file.open(QIODevice::ReadWrite));
    QVERIFY(file.setFileTime(time, QFileDevice::FileModificationTime));
}

// Keeps the order but drops the folders, so tests can compare orders without the random temporary
// path.
QStringList names(const QFileInfoList &entries)
{
    QStringList result;
    for (const QFileInfo &entry : entries)
        result << entry.fileName();
    return result;
}
} // namespace

class TestAlbumRules : public QObject {
    Q_OBJECT
private slots:
    void deviceFileName_data();
    void deviceFileName();
    void encodedRemotePath_data();
    void encodedRemotePath();
    void downloadSavePath_data();
    void downloadSavePath();
    void modifyDirPlace_data();
    void modifyDirPlace();
    void openAction_data();
    void openAction();
    void addedFileCategory();
    void listingOrder();
    void folderListingKeepsDirectoryOrder();
    void categoryFoldersOldestFirst();
    void folderCountsByKind();
    void listingDigestFollowsTheFiles();
    void locationText();
    void speedLimit();
};

// The thumbnail's prefix picks the kind: VIDEO gives .mp4 and KTR gives .ktr under the video
// folder, IMG gives .jpg under the picture folder. The device type decides whether the prefix
// stays and whether a date folder is added.
void TestAlbumRules::deviceFileName_data()
{
    QTest::addColumn<QString>("thumbnail");
    QTest::addColumn<int>("devType");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("path");
    const QString stamp = QStringLiteral("20240305120000");
    // Types 4 and 6 drop the prefix, so VIDEO20240305120000.jpg becomes 20240305120000.mp4.
    QTest::newRow("B video") << QLatin1String("VIDEO") + stamp + QLatin1String(".jpg") << 4
                             << stamp + QLatin1String(".mp4")
                             << QLatin1String("/video/") + stamp + QLatin1String(".mp4");
    QTest::newRow("B recording") << QLatin1String("KTR") + stamp + QLatin1String(".jpg") << 4
                                 << stamp + QLatin1String(".ktr")
                                 << QLatin1String("/video/") + stamp + QLatin1String(".ktr");
    QTest::newRow("B photo") << QLatin1String("IMG") + stamp + QLatin1String(".jpg") << 6
                             << stamp + QLatin1String(".jpg") << QLatin1String("/pic/") + stamp + QLatin1String(".jpg");
    // Type 13 keeps the prefix and adds a folder from the first eight digits: 20240305 gives
    // 2024-03-05. Type 15 below keeps the prefix without the folder.
    QTest::newRow("C640 video") << QLatin1String("VIDEO") + stamp + QLatin1String(".jpg") << 13
                                << QLatin1String("VIDEO") + stamp + QLatin1String(".mp4")
                                << QLatin1String("/video/2024-03-05/VIDEO") + stamp + QLatin1String(".mp4");
    QTest::newRow("C640 photo") << QLatin1String("IMG") + stamp + QLatin1String(".jpg") << 13
                                << QLatin1String("IMG") + stamp + QLatin1String(".jpg")
                                << QLatin1String("/pic/2024-03-05/IMG") + stamp + QLatin1String(".jpg");
    QTest::newRow("C384 no date folder") << QLatin1String("KTR") + stamp + QLatin1String(".jpg") << 15
                                         << QLatin1String("KTR") + stamp + QLatin1String(".ktr")
                                         << QLatin1String("/video/KTR") + stamp + QLatin1String(".ktr");
    // The last three rows expect both strings empty: an unknown prefix, a device type without a
    // rule and a prefix in the wrong case.
    QTest::newRow("unknown prefix") << "DSC0001.jpg" << 4 << ""
                                    << "";
    QTest::newRow("other family") << QLatin1String("IMG") + stamp + QLatin1String(".jpg") << 19 << ""
                                  << "";
    QTest::newRow("lower-case prefix") << QLatin1String("img") + stamp + QLatin1String(".jpg") << 4 << ""
                                       << "";
}

void TestAlbumRules::deviceFileName()
{
    QFETCH(QString, thumbnail);
    QFETCH(int, devType);
    QFETCH(QString, name);
    QFETCH(QString, path);
    const DeviceFileName file
        = ::deviceFileName(thumbnail, devType, QStringLiteral("/video/"), QStringLiteral("/pic/"));
    QCOMPARE(file.name, name);
    QCOMPARE(file.remotePath, path);
}

void TestAlbumRules::encodedRemotePath_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("encoded");
    QTest::newRow("plain") << "/pic/IMG_1.jpg"
                           << "/pic/IMG_1.jpg";
    // An unencoded # would start a URL fragment. In %231 the code is %23 and the 1 belongs to the
    // name.
    QTest::newRow("space and hash") << "/pic/a b#1.jpg"
                                    << "/pic/a%20b%231.jpg";
    QTest::newRow("dot segments stay inside their segment") << "/pic/../x.jpg"
                                                            << "/pic/../x.jpg";
    QTest::newRow("question mark") << "/pic/a?.jpg"
                                   << "/pic/a%3F.jpg";
    // A line break would end the FTP command and start another, so the whole path is refused with
    // an empty result instead of being encoded.
    QTest::newRow("command injection") << "/pic/a\r\nDELE b.jpg"
                                       << "";
    QTest::newRow("nul") << QStringLiteral("/pic/a") + QChar(0) + QStringLiteral(".jpg") << "";
}

void TestAlbumRules::encodedRemotePath()
{
    QFETCH(QString, path);
    QFETCH(QString, encoded);
    QCOMPARE(::encodedRemotePath(path), encoded);
}

void TestAlbumRules::downloadSavePath_data()
{
    QTest::addColumn<QStringList>("existing");
    QTest::addColumn<QString>("cameraName");
    QTest::addColumn<QString>("saved");
    QTest::newRow("free") << QStringList() << "IR_0001.jpg"
                          << "IR_0001.jpg";
    // IR_0001.jpg and its _N1 form both exist, so the counter goes on to 2.
    QTest::newRow("N2") << QStringList { QStringLiteral("IR_0001.jpg"), QStringLiteral("IR_0001_N1.jpg") }
                        << "IR_0001.jpg"
                        << "IR_0001_N2.jpg";
    // The counter goes in before the last dot; a name without a dot gets it in front.
    QTest::newRow("no dot") << QStringList { QStringLiteral("README") } << "README"
                            << "_N1README";
    QTest::newRow("last component") << QStringList() << "/pic/sub/a.mp4"
                                    << "a.mp4";
    QTest::newRow("backslash component") << QStringList() << "dir\\b.jpg"
                                         << "b.jpg";
    QTest::newRow("suffix from the last dot") << QStringList { QStringLiteral("a.b.jpg") } << "a.b.jpg"
                                              << "a.b_N1.jpg";
    QTest::newRow("hostile parent") << QStringList() << "../x.jpg"
                                    << "x.jpg";
    // No file name is left here, so the result is empty, unlike the row above, which still yields
    // x.jpg.
    QTest::newRow("dot dot alone") << QStringList() << ".."
                                   << "";
    QTest::newRow("control character") << QStringList() << "a\r\nDELE b.jpg"
                                       << "";
}

void TestAlbumRules::downloadSavePath()
{
    QFETCH(QStringList, existing);
    QFETCH(QString, cameraName);
    QFETCH(QString, saved);
    QTemporaryDir root;
    // The function gets only a folder and a name, so taken names have to be real files.
    for (const QString &name : existing)
        touch(root.filePath(name), QDateTime::currentDateTime());
    const QString path = ::downloadSavePath(root.path(), cameraName);
    QCOMPARE(path, saved.isEmpty() ? QString() : root.filePath(saved));
}

void TestAlbumRules::modifyDirPlace_data()
{
    QTest::addColumn<QString>("dir");
    QTest::addColumn<int>("place");
    QTest::newRow("root") << "/album" << int(ModifyDirPlace::Counted);
    QTest::newRow("first level") << "/album/site" << int(ModifyDirPlace::Counted);
    QTest::newRow("deeper") << "/album/site/2024" << int(ModifyDirPlace::TooDeep);
    QTest::newRow("outside") << "/other/site" << int(ModifyDirPlace::Outside);
    // A plain prefix test would take /album2 for a part of /album; the match has to end at a
    // separator.
    QTest::newRow("sibling with the root's name") << "/album2" << int(ModifyDirPlace::Outside);
}

void TestAlbumRules::modifyDirPlace()
{
    QFETCH(QString, dir);
    QFETCH(int, place);
    QCOMPARE(int(::modifyDirPlace(QStringLiteral("/album"), dir)), place);
}

// Suffix case matters: jpg and mp4 get an action only in lower case, pdf in both spellings.
void TestAlbumRules::openAction_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("action");
    QTest::newRow("jpg") << "/a/IMG1.jpg" << int(OpenAction::Analyse);
    QTest::newRow("JPG") << "/a/IMG1.JPG" << int(OpenAction::None);
    QTest::newRow("ktr") << "/a/KTR1.ktr" << int(OpenAction::Analyse);
    QTest::newRow("PDF") << "/a/report.PDF" << int(OpenAction::Desktop);
    QTest::newRow("pdf") << "/a/report.pdf" << int(OpenAction::Desktop);
    QTest::newRow("mp4") << "/a/VIDEO1.mp4" << int(OpenAction::PlayVideo);
    QTest::newRow("MP4") << "/a/VIDEO1.MP4" << int(OpenAction::None);
}

void TestAlbumRules::openAction()
{
    QFETCH(QString, path);
    QFETCH(int, action);
    QCOMPARE(int(openActionFor(path)), action);
}

void TestAlbumRules::addedFileCategory()
{
    QCOMPARE(::addedFileCategory(QStringLiteral("/a/b.mp4")), int(kCategoryVideos));
    QCOMPARE(::addedFileCategory(QStringLiteral("/a/b.ktr")), int(kCategoryVideos));
    QCOMPARE(::addedFileCategory(QStringLiteral("/a/b.pdf")), int(kCategoryPdf));
    QCOMPARE(::addedFileCategory(QStringLiteral("/a/b.jpg")), int(kCategoryPhotos));
    // The upper-case suffix fails the case-sensitive match for videos, and the file ends up among
    // the photos.
    QCOMPARE(::addedFileCategory(QStringLiteral("/a/b.MP4")), int(kCategoryPhotos));
}

// The last argument is the sort mode: 0 by name, 1 by time, 2 by size with the largest first.
// Files of the root and of its direct subfolders form one list. Beta is created before alpha, so
// creation order cannot produce the order expected for equal times.
void TestAlbumRules::listingOrder()
{
    QTemporaryDir dir;
    const QString root = dir.path();
    const QDateTime t0 = QDateTime::fromString(QStringLiteral("2024-01-01T10:00:00"), Qt::ISODate);
    touch(root + QLatin1String("/bcd.jpg"), t0.addSecs(30), 5);
    touch(root + QLatin1String("/ABC.JPG"), t0.addSecs(10), 50);
    touch(root + QLatin1String("/same.jpg"), t0, 2);
    touch(root + QLatin1String("/Beta/same2.jpg"), t0, 3);
    touch(root + QLatin1String("/alpha/same3.jpg"), t0, 4);
    // This file and the next are the newest, so they would head the list by time if a second level
    // or a folder with a dot in its name were read.
    touch(root + QLatin1String("/alpha/deeper/hidden.jpg"), t0.addSecs(99));
    touch(root + QLatin1String("/dotted.dir/skip.jpg"), t0.addSecs(99));
    touch(root + QLatin1String("/video.mp4"), t0.addSecs(20));
    // The filters ignore case, as ABC.JPG is expected. By name, 3 (51) ranks above the dot (46),
    // so same3.jpg comes ahead of same.jpg, and b (98) ranks above A (65).
    const QStringList filters = categoryNameFilters(kCategoryPhotos);

    // By time: newest first; equal times keep root files, then folders in case-insensitive order.
    QCOMPARE(names(listCategoryFiles(root, root, filters, 1)),
             (QStringList { QStringLiteral("bcd.jpg"), QStringLiteral("ABC.JPG"), QStringLiteral("same.jpg"),
                            QStringLiteral("same3.jpg"), QStringLiteral("same2.jpg") }));
    // By name: descending code units across root and folders.
    QCOMPARE(names(listCategoryFiles(root, root, filters, 0)),
             (QStringList { QStringLiteral("same3.jpg"), QStringLiteral("same2.jpg"), QStringLiteral("same.jpg"),
                            QStringLiteral("bcd.jpg"), QStringLiteral("ABC.JPG") }));
    QCOMPARE(names(listCategoryFiles(root, root, filters, 2)).first(), QStringLiteral("ABC.JPG"));
    // At 20 s the video falls between bcd.jpg at 30 s and ABC.JPG at 10 s, hence index 1.
    QCOMPARE(names(listCategoryFiles(root, root, categoryNameFilters(kCategoryAll), 1)).at(1),
             QStringLiteral("video.mp4"));
    QVERIFY(listCategoryFiles(root + QLatin1String("/missing"), root, filters, 1).isEmpty());
}

// Below the root the requested sort is not applied: mode 0 gives descending names in the root, yet
// here they rise by code unit, C (67) before a (97). The files are created as b, a, C, so creation
// order would fail too.
void TestAlbumRules::folderListingKeepsDirectoryOrder()
{
    QTemporaryDir dir;
    const QString folder = dir.path() + QLatin1String("/site");
    const QDateTime t0 = QDateTime::currentDateTime();
    touch(folder + QLatin1String("/b.jpg"), t0);
    touch(folder + QLatin1String("/a.jpg"), t0);
    touch(folder + QLatin1String("/C.jpg"), t0);
    QCOMPARE(names(listCategoryFiles(folder, dir.path(), { QStringLiteral("*.jpg") }, 0)),
             (QStringList { QStringLiteral("C.jpg"), QStringLiteral("a.jpg"), QStringLiteral("b.jpg") }));
}

// The order comes from modification time, not from the name: B is 100 s old and A 10 s. The folder
// with a dot is left out, although its 50 s would put it between them.
void TestAlbumRules::categoryFoldersOldestFirst()
{
    QTemporaryDir dir;
    const QString root = dir.path();
    QVERIFY(QDir().mkpath(root + QLatin1String("/A")));
    QVERIFY(QDir().mkpath(root + QLatin1String("/B")));
    QVERIFY(QDir().mkpath(root + QLatin1String("/with.dot")));
    const QDateTime now = QDateTime::currentDateTime();
    for (const auto &[name, age] : { std::pair { "A", 10 }, std::pair { "B", 100 }, std::pair { "with.dot", 50 } }) {
        const QByteArray path = QFile::encodeName(root + QLatin1String("/") + QLatin1String(name));
        // utime is used because QFile cannot open a directory for writing to set its time.
        utimbuf times {};
        times.actime = times.modtime = time_t(now.addSecs(-age).toSecsSinceEpoch());
        QCOMPARE(utime(path.constData(), &times), 0);
    }
    QCOMPARE(categoryFolderNames(root), (QStringList { QStringLiteral("B"), QStringLiteral("A") }));
    QVERIFY(categoryFolderNames(root + QLatin1String("/missing")).isEmpty());
}

// Suffixes in any case; folders, hidden files, other kinds and dangling links left out.
void TestAlbumRules::folderCountsByKind()
{
    QTemporaryDir dir;
    const QString root = dir.path();
    const QDateTime now = QDateTime::currentDateTime();
    for (const char *name :
         { "a.jpg", "b.JPG", "c.pdf", "d.Pdf", "e.ktr", "f.MP4", "g.png", "jpg", ".h.jpg", "sub/i.jpg" })
        touch(root + QLatin1Char('/') + QLatin1String(name), now);
    QVERIFY(QDir().mkpath(root + QLatin1String("/folder.jpg")));
    QVERIFY(QFile::link(root + QLatin1String("/a.jpg"), root + QLatin1String("/link.jpg")));
    QVERIFY(QFile::link(root + QLatin1String("/missing.jpg"), root + QLatin1String("/dangling.jpg")));
    // Photos are a.jpg, b.JPG and link.jpg, whose target exists; PDFs are c.pdf and d.Pdf; videos
    // are e.ktr and f.MP4. The file named jpg has no suffix and is not counted.
    const AlbumKindCounts counts = countAlbumFolder(root);
    QCOMPARE(counts.photos, 3);
    QCOMPARE(counts.pdfs, 2);
    QCOMPARE(counts.videos, 2);
    QCOMPARE(countAlbumFolder(root + QLatin1String("/missing")).photos, 0);
}

// The digest changes with the listed files' names, sizes and times, not with files it does not list.
void TestAlbumRules::listingDigestFollowsTheFiles()
{
    QTemporaryDir dir;
    const QString root = dir.path();
    // All files get this one time, so that a rewrite alone does not change the digest.
    const QDateTime then = QDateTime::currentDateTime().addSecs(-100);
    touch(root + QLatin1String("/a.jpg"), then);
    touch(root + QLatin1String("/site/b.jpg"), then);
    const QStringList filters = categoryNameFilters(kCategoryAll);
    const auto digest = [&] { return listCategory(root, root, filters, 0).digest; };
    const QByteArray first = digest();
    QCOMPARE(names(listCategory(root, root, filters, 0).entries), names(listCategoryFiles(root, root, filters, 0)));
    // Neither new file is listed: this one has another suffix, the next lies in a folder with a
    // dot.
    touch(root + QLatin1String("/notes.txt"), then);
    touch(root + QLatin1String("/with.dot/c.jpg"), then);
    QCOMPARE(digest(), first);
    // Same name and time but one byte more, so only the size can change the digest; the later
    // rewrite changes only the time.
    touch(root + QLatin1String("/site/b.jpg"), then, 2);
    const QByteArray resized = digest();
    QVERIFY(resized != first);
    touch(root + QLatin1String("/site/b.jpg"), then.addSecs(1), 2);
    QVERIFY(digest() != resized);
}

// The root shows as its label alone, each folder below adds > and its name, and a path outside
// gives an empty string, /album2 included despite the shared prefix.
void TestAlbumRules::locationText()
{
    QCOMPARE(albumLocationText(QStringLiteral("相册"), QStringLiteral("/album"), QStringLiteral("/album")),
             QStringLiteral("相册"));
    QCOMPARE(albumLocationText(QStringLiteral("相册"), QStringLiteral("/album"), QStringLiteral("/album/a/b")),
             QStringLiteral("相册>a>b"));
    QCOMPARE(albumLocationText(QStringLiteral("相册"), QStringLiteral("/album"), QStringLiteral("/else/a")), QString());
    QCOMPARE(albumLocationText(QStringLiteral("相册"), QStringLiteral("/album"), QStringLiteral("/album2/a")),
             QString());
}

// 0x400000 is 4 MiB and 0x6400000 is 100 MiB. The casts are there because QCOMPARE wants both
// values of one type.
void TestAlbumRules::speedLimit()
{
    for (int type : { 8, 11, 13 })
        QCOMPARE(downloadSpeedLimit(type), qint64(0x400000));
    for (int type : { 4, 9, 14, 15 })
        QCOMPARE(downloadSpeedLimit(type), qint64(0x6400000));
}

// Runs the tests without creating an application object. The moc include has to follow because a
// class with Q_OBJECT is defined in this source.
QTEST_APPLESS_MAIN(TestAlbumRules)
#include "tst_albumrules.moc"
