/*
 * Checks the functions the program uses while starting: window placement, fonts, DPI scaling,
 * translation files, media types, lens data and the removal of old voice notes. Most are pure
 * functions fed from data tables, where the rows pin down rounding and limits. The clean-up cases
 * work on real files in temporary folders. The DPI case is the one that writes to a shared object,
 * the font size manager, and each of its rows sets the value before reading it.
 */
#include "app/dpiscaling.h"
#include "app/mainwindowrules.h"
#include "app/startup.h"
#include "widgets/fontsizemanager.h"

#include <QDir>
#include <QFile>
#include <QFont>
#include <QTemporaryDir>
#include <QtTest>

class TestStartup final : public QObject {
    Q_OBJECT
private slots:
    void windowGeometry_data();
    void windowGeometry();
    void missingFontFolderIsSkipped();
    void fontFallsBackToAnInstalledCjkFont();
    void dpiTable_data();
    void dpiTable();
    void translationFile_data();
    void translationFile();
    void addedMediaType_data();
    void addedMediaType();
    void lensCompensationPayload();
    void voiceNoteCleanUpStaysInsideThePrivateFolder();
    void voiceNoteCleanUpRefusesALinkedFolder();
};

// The window takes 70 % of the width and 60 % of the height, centred in the available area. For
// full hd that is 1920 x 0.7 = 1344 and 1040 x 0.6 = 624, which leaves 288 on the left and 208
// above. An unset QSize sets no minimum.
void TestStartup::windowGeometry_data()
{
    QTest::addColumn<QRect>("available");
    QTest::addColumn<QSize>("minimum");
    QTest::addColumn<QRect>("expected");
    QTest::addColumn<bool>("maximised");
    QTest::newRow("full hd") << QRect(0, 0, 1920, 1040) << QSize(1000, 600) << QRect(288, 208, 1344, 624) << false;
    // The offset of the available area is added: 1920 + (1600 - 1120) / 2 = 2160.
    QTest::newRow("second screen") << QRect(1920, 30, 1600, 1000) << QSize() << QRect(2160, 230, 1120, 600) << false;
    // 700.7 and 420.6 are cut to 700 and 420, and the upper margin of 140.5 to 140.
    QTest::newRow("odd sizes truncate") << QRect(0, 0, 1001, 701) << QSize() << QRect(150, 140, 700, 420) << false;
    // Laptop screens: the window's minimum beats 70 % and stays inside the screen.
    QTest::newRow("1366x768") << QRect(0, 0, 1366, 736) << QSize(1200, 600) << QRect(83, 68, 1200, 600) << false;
    // The minimum of 1300 is cut to the 1280 available, and the window starts maximised because
    // its minimum does not fit. The height still fits, so y is 32 + (688 - 600) / 2 = 76.
    QTest::newRow("minimum too wide") << QRect(0, 32, 1280, 688) << QSize(1300, 600) << QRect(0, 76, 1280, 600) << true;
}

void TestStartup::windowGeometry()
{
    QFETCH(QRect, available);
    QFETCH(QSize, minimum);
    QFETCH(QRect, expected);
    QFETCH(bool, maximised);
    const QRect geometry = centredWindowGeometry(available, minimum);
    QCOMPARE(geometry, expected);
    QVERIFY(available.contains(geometry));
    QCOMPARE(startsMaximised(available, minimum), maximised);
}

void TestStartup::missingFontFolderIsSkipped()
{
    QTemporaryDir empty;
    QCOMPARE(loadApplicationFonts(QDir(empty.path()).filePath(QStringLiteral("fonts"))), 0);
    // The list of font files is fixed and does not depend on what the folder holds.
    QCOMPARE(applicationFontFiles().size(), 6);
}

void TestStartup::fontFallsBackToAnInstalledCjkFont()
{
    const QStringList families = applicationFont().families();
    // Order matters, as Qt tries the families from first to last: the program's own font leads,
    // and the generic family closes the list.
    QCOMPARE(families.value(0), QStringLiteral("Source Han Sans CN"));
    QVERIFY(families.contains(QStringLiteral("Noto Sans CJK SC")));
    QCOMPARE(families.last(), QStringLiteral("sans-serif"));
}

void TestStartup::dpiTable_data()
{
    QTest::addColumn<double>("logicalDpi");
    QTest::addColumn<float>("factor");
    QTest::addColumn<int>("fontSize");
    QTest::addColumn<int>("logo");
    QTest::newRow("96") << 96.0 << 1.0f << 14 << 161;
    // The factor is the DPI over 96, at most 2. The font size is 14 times the factor, cut to a
    // whole number: 14 x 1.25 = 17.5 gives 17. The logo width is not a scaled 161, since 161 x 2
    // would be 322 and the 192 row expects 323.
    QTest::newRow("120 gives 17, not 18") << 120.0 << 1.25f << 17 << 202;
    QTest::newRow("144") << 144.0 << 1.5f << 21 << 242;
    QTest::newRow("192") << 192.0 << 2.0f << 28 << 323;
    QTest::newRow("288 is limited") << 288.0 << 2.0f << 28 << 323;
    QTest::newRow("72 has no lower bound") << 72.0 << 0.75f << 10 << 121;
}

void TestStartup::dpiTable()
{
    QFETCH(double, logicalDpi);
    QFETCH(float, factor);
    QFETCH(int, fontSize);
    QFETCH(int, logo);
    const float f = dpiFactor(logicalDpi);
    QCOMPARE(f, factor);
    // The manager is given the limited DPI and not the raw one: 288 arrives as 192, which keeps
    // the font at 28.
    FontSizeManager::instance().update(f * 96);
    QCOMPARE(FontSizeManager::instance().fontSize(), fontSize);
    QCOMPARE(logoWidth(f), logo);
}

// The language is matched by the start of its name, case included. A name that matches nothing,
// such as "chinese", "french" or an empty one, gets the English file.
void TestStartup::translationFile_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("file");
    QTest::newRow("default chinese") << "chinese"
                                     << "main_en.qm";
    QTest::newRow("English") << "English"
                             << "main_en.qm";
    QTest::newRow("empty") << ""
                           << "main_en.qm";
    QTest::newRow("French") << "French"
                            << "main_fr.qm";
    QTest::newRow("German") << "German"
                            << "main_de.qm";
    QTest::newRow("Italian") << "Italian"
                             << "main_it.qm";
    QTest::newRow("Spanish") << "Spanish"
                             << "main_es.qm";
    QTest::newRow("Swedish") << "Swedish"
                             << "main_sv.qm";
    QTest::newRow("Polish") << "Polish"
                            << "main_pl.qm";
    QTest::newRow("Czech") << "Czech"
                           << "main_es_CZ.qm";
    QTest::newRow("prefix decides") << "German (Austria)"
                                    << "main_de.qm";
    QTest::newRow("prefix is case-sensitive") << "french"
                                              << "main_en.qm";
}

void TestStartup::translationFile()
{
    QFETCH(QString, language);
    QFETCH(QString, file);
    QCOMPARE(translationFileName(language), file);
    QCOMPARE(translationFilePath(QStringLiteral("/opt/app"), language),
             QStringLiteral("/opt/app/qvotranslation/") + file);
}

// The type is 1 for video, 2 for a PDF report and 0 for everything else. It depends on the last
// letters alone, so "xmp4" counts as video and "MP4" does not. The folder is the text before the
// last slash, or the whole path if it has none.
void TestStartup::addedMediaType_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("folder");
    QTest::addColumn<int>("type");
    QTest::newRow("video") << "/album/a/clip.mp4"
                           << "/album/a" << 1;
    QTest::newRow("recording") << "/album/a/rec.ktr"
                               << "/album/a" << 1;
    QTest::newRow("report") << "/reports/r.pdf"
                            << "/reports" << 2;
    QTest::newRow("photo") << "/album/b/p.jpg"
                           << "/album/b" << 0;
    QTest::newRow("no dot needed") << "/album/xmp4"
                                   << "/album" << 1;
    QTest::newRow("case-sensitive") << "/album/clip.MP4"
                                    << "/album" << 0;
    QTest::newRow("no slash") << "clip.mp4"
                              << "clip.mp4" << 1;
}

void TestStartup::addedMediaType()
{
    QFETCH(QString, path);
    QFETCH(QString, folder);
    QFETCH(int, type);
    // The leading colons are needed because the slot of the same name hides the free function.
    QCOMPARE(::addedMediaType(path), type);
    QCOMPARE(folderOfPath(path), folder);
}

void TestStartup::lensCompensationPayload()
{
    const float values[] = { 1.5f, -2.25f, 9.0f };
    // The values are viewed as raw bytes in the machine's own order, 12 in all. Each can be held
    // exactly as a float, so comparing for equality is sound.
    QByteArray bytes(reinterpret_cast<const char *>(values), sizeof(values));
    bytes.truncate(10); // two whole values and two bytes of a third
    QCOMPARE(floatsFromBytes(bytes), QVector<float>({ 1.5f, -2.25f }));
    // Three bytes are less than one float, so nothing comes out.
    QVERIFY(floatsFromBytes(QByteArray("abc")).isEmpty());
}

void TestStartup::voiceNoteCleanUpStaysInsideThePrivateFolder()
{
    QTemporaryDir temp;
    QTemporaryDir outside;
    const QDir dir(temp.path());
    // Opening for writing creates the empty file, and the local QFile closes it on return.
    const auto touch = [](const QString &path) {
        QFile file(path);
        return file.open(QIODevice::WriteOnly);
    };
    QVERIFY(touch(dir.filePath(QStringLiteral("note.aac"))));
    QVERIFY(touch(dir.filePath(QStringLiteral("keep.txt"))));
    const QString target = QDir(outside.path()).filePath(QStringLiteral("user.aac"));
    QVERIFY(touch(target));
    // The link and the folder below carry the note's ending without being plain files. A clean-up
    // that went by name alone would count them too.
    QVERIFY(QFile::link(target, dir.filePath(QStringLiteral("link.aac"))));
    QVERIFY(dir.mkdir(QStringLiteral("folder.aac")));

    // Only note.aac may go, so the count is 1.
    QCOMPARE(removeLeftoverVoiceNotes(temp.path()), 1);
    QVERIFY(!QFileInfo::exists(dir.filePath(QStringLiteral("note.aac"))));
    QVERIFY(QFileInfo::exists(dir.filePath(QStringLiteral("keep.txt"))));
    QVERIFY(QFileInfo::exists(target));
    // QFileInfo::exists follows links, so it would speak for the target. isSymLink looks at the
    // link itself.
    QVERIFY(QFileInfo(dir.filePath(QStringLiteral("link.aac"))).isSymLink());
    QVERIFY(QFileInfo(dir.filePath(QStringLiteral("folder.aac"))).isDir());
}

void TestStartup::voiceNoteCleanUpRefusesALinkedFolder()
{
    QTemporaryDir base;
    QTemporaryDir shared;
    const QString note = QDir(shared.path()).filePath(QStringLiteral("note.aac"));
    QFile file(note);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    const QString linked = QDir(base.path()).filePath(QStringLiteral("tmp"));
    // Here the folder itself is the link. Its contents belong to another place, so nothing is
    // removed even though the note inside has the right ending.
    QVERIFY(QFile::link(shared.path(), linked));

    QCOMPARE(removeLeftoverVoiceNotes(linked), 0);
    QVERIFY(QFileInfo::exists(note));
    // QDir takes an empty path as the current folder, so this must be refused before any listing.
    QCOMPARE(removeLeftoverVoiceNotes(QString()), 0);
}

// The font cases need a GUI application, so the main function without one would not do here.
QTEST_MAIN(TestStartup)
#include "tst_startup.moc"
