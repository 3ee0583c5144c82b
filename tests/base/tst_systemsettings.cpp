/*
 * Tests SystemSettings against real INI files in a temporary folder: defaults, stored values,
 * sealed passwords, private folders, damaged files and failing writes, along with two OpenGL
 * checks. init gives each test a new folder and SecretStore, and makeSettings builds the object
 * over them with TMPDIR pointing inside that folder. The object starts out empty; loadSettings has
 * to run before getters return stored values and setters reach the file. Many tests then read the
 * file a second way, through QSettings or as raw bytes, to compare it with what the getters say.
 */
#include "base/damagedfilenotices.h"
#include "base/systemsettings.h"
#include "platform/secretstore.h"

#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <atomic>
#include <memory>
#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

// The password tests search the raw INI bytes for this text, so it must not turn up in the file
// for another reason.
const QString kSecret = QStringLiteral("Sup3r-Secret-Value");

// Gives the permission bits without the file type, so a private folder with st_mode 040700 yields
// 0700. A path that cannot be read yields 0, which fails a comparison with 0700. stat follows
// links, so a link reports the mode of its target.
mode_t folderMode(const QString &path)
{
    struct stat info { };
    return ::stat(QFile::encodeName(path).constData(), &info) == 0 ? info.st_mode & 07777 : 0;
}

} // namespace

// Qt Test runs initTestCase once, then init and cleanup around each test function and each data
// row, so rows do not see files left in m_dir by other rows.
class TestSystemSettings final : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // Test mode moves AppDataLocation away from the user's real data, which folders() creates
        // and deletes in.
        QStandardPaths::setTestModeEnabled(true);
        // Has to be saved here, before the first makeSettings overwrites the variable.
        m_originalTmpDir = qgetenv("TMPDIR");
    }

    // Puts TMPDIR back after each test, failed ones included. Without this the next init would
    // create its QTemporaryDir inside the previous test's folder, and that folder is deleted as
    // soon as m_dir is reassigned, taking the new one with it.
    void cleanup()
    {
        // qgetenv returns an empty array for an unset variable as well as for an empty one; both
        // end up unset.
        if (m_originalTmpDir.isEmpty())
            qunsetenv("TMPDIR");
        else
            qputenv("TMPDIR", m_originalTmpDir);
    }

    void init()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(m_dir->isValid());
        // The key file lies in the new folder, so tests do not share one. Values sealed by a
        // settings object in this test are opened again through the same store.
        m_secrets = std::make_unique<SecretStore>(m_dir->filePath(QStringLiteral("secret.key")));
    }

    // Loading without a file fills the getters and also writes the defaults to disk, so both sides
    // are checked: first the object, then the file through a separate QSettings.
    void noIniFileWritesEveryDefault()
    {
        auto settings = makeSettings();
        settings->loadSettings();
        const QString album
            = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation) + QStringLiteral("/Analyzer");
        QCOMPARE(settings->tempUnit(), QStringLiteral("C"));
        QCOMPARE(settings->distanceUnit(), QStringLiteral("m"));
        QCOMPARE(settings->language(), QStringLiteral("chinese"));
        QCOMPARE(settings->pdfDir(), album);
        QCOMPARE(settings->company(), QStringLiteral("xx"));
        QCOMPARE(settings->reportTitle(), QStringLiteral("设备红外检查分析报告"));
        QCOMPARE(settings->pInterval(), 3);
        QCOMPARE(settings->vDuration(), 1);
        QCOMPARE(settings->dateTimeMark(), false);
        QCOMPARE(settings->qvoKfALoginUserName(), QLatin1String(kDefaultFamilyALoginUserName));
        QCOMPARE(settings->qvoKeALoginPwd(), QLatin1String(kDefaultFamilyALoginPassword));
        QCOMPARE(settings->mqttUserName(), QLatin1String(kDefaultFamilyALoginUserName));
        QCOMPARE(settings->mqttPassword(), QStringLiteral("dravek"));
        // User and password are joined so that one comparison covers the pair.
        QCOMPARE(settings->familyBFtpUser() + QLatin1Char(':') + settings->familyBFtpPassword(),
                 QStringLiteral("vorpk:vorpk"));
        QCOMPARE(settings->familyCFtpUser() + QLatin1Char(':') + settings->familyCFtpPassword(),
                 QStringLiteral("root:kelp905"));
        QCOMPARE(settings->familyAParamFtpUser() + QLatin1Char(':') + settings->familyAParamFtpPassword(),
                 QStringLiteral("root:kelp905"));

        QSettings file(iniPath(), QSettings::IniFormat);
        file.beginGroup(QStringLiteral("setting"));
        // 41 is the 40 settings listed in everySetting plus isFirstStart. A new stored setting
        // changes this number here and in storedAlbumDirIsDefaultOfFolders.
        QCOMPARE(file.childKeys().size(), 41);
        QCOMPARE(file.value(QStringLiteral("isFirstStart")).toBool(), true);
        QCOMPARE(file.value(QStringLiteral("albumDir")).toString(), album);
        QCOMPARE(file.value(QStringLiteral("albumCategoryDir")).toString(), album);
        QCOMPARE(file.value(QStringLiteral("photoNum")).toInt(), 3);
        QCOMPARE(file.value(QStringLiteral("reportTitle")).toString(), QStringLiteral("设备红外检查分析报告"));
        QCOMPARE(file.value(QStringLiteral("logo")).toString(), QString());
        // The getter returns the opened password, so the sealed form can be seen only by reading
        // the file itself.
        const QString sealed = file.value(QStringLiteral("qvoKfALoginPwd")).toString();
        QVERIFY(SecretStore::isProtected(sealed));
        QCOMPARE(m_secrets->unprotect(sealed), QLatin1String(kDefaultFamilyALoginPassword));
        const QString sealedMqtt = file.value(QStringLiteral("mqttPassword")).toString();
        QVERIFY(SecretStore::isProtected(sealedMqtt));
        QCOMPARE(m_secrets->unprotect(sealedMqtt), QStringLiteral("dravek"));
        for (const char *key : { "familyBFtpPassword", "familyCFtpPassword", "familyAParamFtpPassword" })
            QVERIFY(SecretStore::isProtected(file.value(QLatin1String(key)).toString()));
    }

    // The file a first start writes and the file after every setter changed its key stay as they
    // have always been written, byte for byte.
    void fileKeepsItsBytes_data()
    {
        QTest::addColumn<QString>("fixture");
        QTest::addColumn<bool>("changed");
        QTest::newRow("defaults") << QStringLiteral(":/settingsfiles/defaults.ini") << false;
        QTest::newRow("every setting changed") << QStringLiteral(":/settingsfiles/changed.ini") << true;
    }
    void fileKeepsItsBytes()
    {
        QFETCH(QString, fixture);
        QFETCH(bool, changed);
        auto settings = makeSettings();
        settings->loadSettings();
        if (changed)
            changeEverySetting(*settings);
        // The object is destroyed before the file is read, so the comparison covers the file as it
        // is finally left behind.
        settings.reset();
        QCOMPARE(withSecretsOpened(iniBytes()), fixtureBytes(fixture));
    }

    // Each getter reads its own key of the file.
    void gettersReadTheirKeys()
    {
        // A first object writes changed values and a second one loads them, so the getters are
        // tested on what came from disk. The defaults would not do: familyCFtpUser and
        // familyAParamFtpUser both start as root, and a getter reading the other's key would go
        // unnoticed. After the change they are userC and userP.
        auto writer = makeSettings();
        writer->loadSettings();
        changeEverySetting(*writer);
        writer.reset();
        auto settings = makeSettings();
        settings->loadSettings();
        const QVariantMap values = everySetting(*settings);
        QSettings file(iniPath(), QSettings::IniFormat);
        file.beginGroup(QStringLiteral("setting"));
        QCOMPARE(values.size(), file.childKeys().size() - 1); // all but isFirstStart
        for (auto it = values.cbegin(); it != values.cend(); ++it) {
            const QString stored = file.value(it.key()).toString();
            // Passwords are sealed in the file but plain from the getter, so they are opened
            // before comparing. Numbers and booleans are compared in their text form.
            const QString expected = SecretStore::isProtected(stored) ? m_secrets->unprotect(stored) : stored;
            // The loop has no data row to name a failure, so the key is given as the message.
            QVERIFY2(it.value().toString() == expected, qPrintable(it.key()));
        }
    }

    // With albumDir present but the other folder keys missing, those folders default to the stored
    // album and not to the one under the pictures folder. The file goes from two keys to the full
    // 41.
    void storedAlbumDirIsDefaultOfFolders()
    {
        writeIni("[setting]\nalbumDir=/data/album\npInterval=abc\n");
        auto settings = makeSettings();
        settings->loadSettings();
        QCOMPARE(settings->ftpDir(), QStringLiteral("/data/album"));
        QCOMPARE(settings->cloudDir(), QStringLiteral("/data/album"));
        QCOMPARE(settings->pdfDir(), QStringLiteral("/data/album"));
        QCOMPARE(settings->mImgDir(), QStringLiteral("/data/album"));
        QCOMPARE(settings->albumCategoryDir(), QStringLiteral("/data/album"));
        QCOMPARE(settings->pInterval(), 0); // not a number
        QSettings file(iniPath(), QSettings::IniFormat);
        file.beginGroup(QStringLiteral("setting"));
        QCOMPARE(file.childKeys().size(), 41);
        // Loading adds missing keys but leaves present ones alone: the getter turns "abc" into 0,
        // the file keeps the text, and the default of 3 is not used because the key exists.
        QCOMPARE(file.value(QStringLiteral("pInterval")).toString(), QStringLiteral("abc"));
    }

    void setterBeforeLoadingChangesMemoryOnly()
    {
        auto settings = makeSettings();
        QCOMPARE(settings->tempUnit(), QString());
        // ignoreMessage has to come before the call that warns, and the test fails if the warning
        // does not appear.
        QTest::ignoreMessage(QtWarningMsg, "系统配置为空");
        settings->setTempUnit(QStringLiteral("K"));
        QCOMPARE(settings->tempUnit(), QStringLiteral("K"));
        QVERIFY(!QFile::exists(iniPath()));
    }

    // A setter must reach the disk even when the file is not (or no longer) there.
    void setterWritesWhenFileIsMissing()
    {
        auto settings = makeSettings();
        settings->loadSettings();
        QVERIFY(QFile::remove(iniPath()));
        // The second setter must add to the file that the first one creates again, so both values
        // are looked up afterwards.
        settings->setCompany(QStringLiteral("ACME"));
        settings->setVFormat(1);
        const QSettings file(iniPath(), QSettings::IniFormat);
        QCOMPARE(file.value(QStringLiteral("setting/company")).toString(), QStringLiteral("ACME"));
        QCOMPARE(file.value(QStringLiteral("setting/vFormat")).toInt(), 1);
    }

    // The file has no isFirstStart, which counts as a first start: after loading and one
    // albumDir() call the folder exists, its missing parent included, and the flag is stored as
    // false. From then on albumDir() just returns the path, so a folder the user deleted stays
    // deleted.
    void albumFolderCreatedOnFirstStartOnly()
    {
        const QString album = m_dir->filePath(QStringLiteral("pictures/album"));
        writeIni(QStringLiteral("[setting]\nalbumDir=%1\n").arg(album).toUtf8());
        auto settings = makeSettings();
        settings->loadSettings();
        QCOMPARE(settings->albumDir(), album);
        QVERIFY(QFileInfo(album).isDir());
        QCOMPARE(QSettings(iniPath(), QSettings::IniFormat).value(QStringLiteral("setting/isFirstStart")).toBool(),
                 false);
        QVERIFY(QDir(album).removeRecursively());
        QCOMPARE(settings->albumDir(), album);
        QVERIFY(!QFileInfo::exists(album));
    }

    void passwordIsSealedOnDisk()
    {
        auto settings = makeSettings();
        settings->loadSettings();
        settings->setQvoKeALoginPwd(kSecret);
        // The doubled text differs from the other password, so mixed-up keys would show, yet it
        // still contains kSecret, so the one search below covers both.
        settings->setMqttPassword(kSecret + kSecret);
        QCOMPARE(settings->qvoKeALoginPwd(), kSecret);
        QVERIFY(!iniBytes().contains(kSecret.toUtf8()));
        // The first object is dropped so that the passwords checked below come from the file and
        // not from its memory.
        settings.reset();
        auto reopened = makeSettings();
        reopened->loadSettings();
        QCOMPARE(reopened->qvoKeALoginPwd(), kSecret);
        QCOMPARE(reopened->mqttPassword(), kSecret + kSecret);
    }

    // Makes three rows for each of two keys, six in total: a plain value from before sealing is
    // taken as it is, a value that cannot be opened reads as an empty password and not as its raw
    // text, and an empty value stays empty.
    void storedPassword_data()
    {
        QTest::addColumn<QByteArray>("key");
        QTest::addColumn<QByteArray>("stored");
        QTest::addColumn<QString>("expected");
        for (const char *name : { "qvoKfALoginPwd", "mqttPassword" }) {
            const QByteArray key(name);
            QTest::newRow(key + " legacy plain") << key << kSecret.toUtf8() << kSecret;
            QTest::newRow(key + " does not open")
                << key << QByteArray("enc1:AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA") << QString();
            QTest::newRow(key + " empty") << key << QByteArray() << QString();
        }
    }
    void storedPassword()
    {
        QFETCH(QByteArray, key);
        QFETCH(QByteArray, stored);
        QFETCH(QString, expected);
        writeIni("[setting]\n" + key + "=" + stored + "\n");
        auto settings = makeSettings();
        settings->loadSettings();
        QCOMPARE(key == "mqttPassword" ? settings->mqttPassword() : settings->qvoKfALoginPwd(), expected);
        // A plain value is sealed in the file at once.
        QVERIFY(!iniBytes().contains(kSecret.toUtf8()));
        const QString onDisk = QSettings(iniPath(), QSettings::IniFormat)
                                   .value(QStringLiteral("setting/") + QString::fromLatin1(key))
                                   .toString();
        // Closes the circle for the plain row: the text now in the file is no longer the plain
        // one, but opens to it.
        QCOMPARE(m_secrets->unprotect(onDisk), expected);
    }

    // One thread reads while this one writes. The reader accepts just the values that are set as a
    // whole: "C" or "K", and an empty vector or the full three numbers. It may run before the
    // first setter, so the loaded unit "C" and the initial lens values have to pass as well.
    void gettersAreSafeWhileSetting()
    {
        auto settings = makeSettings();
        settings->loadSettings();
        const QVector<float> compensation { 1.0f, 2.0f, 3.0f };
        std::atomic<bool> stop { false };
        std::atomic<int> badReads { 0 };
        // Bad reads are counted and compared later, because a failing QCOMPARE in here would
        // return from the lambda and not from the test.
        std::thread reader([&] {
            while (!stop) {
                const QString unit = settings->tempUnit();
                if (unit != QLatin1String("C") && unit != QLatin1String("K"))
                    ++badReads;
                const QVector<float> values = settings->lensCompensation();
                if (!values.isEmpty() && values != compensation)
                    ++badReads;
            }
        });
        for (int i = 0; i < 200; ++i) {
            settings->setTempUnit(i % 2 ? QStringLiteral("K") : QStringLiteral("C"));
            // Ten vector changes for each unit change, 2000 in all, swap between empty and three
            // elements, so the vector's storage keeps changing under the reader.
            for (int j = 0; j < 10; ++j)
                settings->setLensCompensation(j % 2 ? compensation : QVector<float>());
        }
        stop = true;
        // The thread must be joined before settings goes out of scope, since the lambda uses it by
        // reference. Destroying a joinable std::thread would also end the program, so no check
        // that can return early stands between its start and this line.
        reader.join();
        QCOMPARE(badReads.load(), 0);
    }

    void openGlVersion_data()
    {
        QTest::addColumn<int>("major");
        QTest::addColumn<int>("minor");
        QTest::addColumn<bool>("supported");
        QTest::newRow("4.6") << 4 << 6 << true;
        // The limit is 3.3, compared major first: 4.0 passes although its minor number is below 3.
        QTest::newRow("4.0") << 4 << 0 << true;
        QTest::newRow("3.3") << 3 << 3 << true;
        QTest::newRow("3.2") << 3 << 2 << false;
        QTest::newRow("2.1") << 2 << 1 << false;
    }
    void openGlVersion()
    {
        QFETCH(int, major);
        QFETCH(int, minor);
        QFETCH(bool, supported);
        QCOMPARE(isOpenGlVersionSupported(major, minor), supported);
    }

    void openGlRenderer_data()
    {
        QTest::addColumn<QString>("renderer");
        QTest::addColumn<bool>("software");
        QTest::newRow("llvmpipe") << QStringLiteral("llvmpipe (LLVM 15.0.6, 256 bits)") << true;
        QTest::newRow("softpipe") << QStringLiteral("softpipe") << true;
        QTest::newRow("swrast") << QStringLiteral("Software Rasterizer") << true;
        QTest::newRow("other case") << QStringLiteral("Gallium 0.4 on LLVMPIPE") << true;
        // Hardware drivers can name LLVM as their compiler, so a match on "LLVM" alone would
        // reject this card. The software names are matched without regard to case, and an unknown,
        // empty name does not count as software.
        QTest::newRow("GPU with LLVM in its name")
            << QStringLiteral("AMD Radeon RX 580 (polaris10, LLVM 15.0.6, DRM 3.49, 6.1.0)") << false;
        QTest::newRow("Intel") << QStringLiteral("Mesa Intel(R) UHD Graphics 620 (KBL GT2)") << false;
        QTest::newRow("NVIDIA") << QStringLiteral("NVIDIA GeForce GTX 1060/PCIe/SSE2") << false;
        QTest::newRow("empty") << QString() << false;
    }
    void openGlRenderer()
    {
        QFETCH(QString, renderer);
        QFETCH(bool, software);
        QCOMPARE(isSoftwareOpenGlRenderer(renderer), software);
    }

    void folders()
    {
        auto settings = makeSettings();
        const QString appData = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
        QVERIFY(QDir().mkpath(appData));
        // The application data folder is not inside m_dir, so a vexo folder may remain from an
        // earlier run. vexoDir() is called for its path and the folder removed; the next call has
        // to create it again.
        QDir(settings->vexoDir()).removeRecursively();
        QCOMPARE(settings->vexoDir(), appData + QStringLiteral("/vexo"));
        QVERIFY(QFileInfo(appData + QStringLiteral("/vexo")).isDir());
        QCOMPARE(settings->qrRecordFile(), appData + QStringLiteral("/qrRecord.conf"));
        QCOMPARE(settings->ftpCacheDir(), m_tempRoot + QStringLiteral("/Hestrel/ftp"));
        QCOMPARE(settings->appTempDir(), m_tempRoot + QStringLiteral("/Hestrel"));
        QCOMPARE(folderMode(settings->appTempDir()), mode_t(0700));
        QCOMPARE(folderMode(settings->ftpCacheDir()), mode_t(0700));
    }

    // The camera cache is private too: a link planted under its name is not followed.
    void cameraCacheAvoidsForeignLink()
    {
        const QString elsewhere = m_dir->filePath(QStringLiteral("elsewhere"));
        QVERIFY(QDir().mkpath(elsewhere));
        auto settings = makeSettings();
        // Called before planting the link, because the link goes inside the folder this call
        // creates.
        const QString temp = settings->appTempDir();
        QVERIFY(QFile::link(elsewhere, temp + QStringLiteral("/ftp")));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("camera cache .* is not private")));
        const QString cache = settings->ftpCacheDir();
        // With the plain name taken by a link, a new folder with a suffix after "ftp-" is used. It
        // must be a real folder with mode 0700.
        QVERIFY(cache.startsWith(temp + QStringLiteral("/ftp-")));
        QCOMPARE(folderMode(cache), mode_t(0700));
        QVERIFY(!QFileInfo(cache).isSymLink());
    }

    // A link planted under the shared temporary name is not followed.
    void temporaryFolderAvoidsForeignLink()
    {
        const QString elsewhere = m_dir->filePath(QStringLiteral("elsewhere"));
        QVERIFY(QDir().mkpath(elsewhere));
        // makeSettings comes before the link because it sets and creates m_tempRoot. The link has
        // to be in place before the first appTempDir() call, which chooses the folder.
        auto settings = makeSettings();
        QVERIFY(QFile::link(elsewhere, m_tempRoot + QStringLiteral("/Hestrel")));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("is not private")));
        const QString temp = settings->appTempDir();
        QVERIFY(temp.startsWith(m_tempRoot + QStringLiteral("/Hestrel-")));
        QCOMPARE(folderMode(temp), mode_t(0700));
        // The cache follows the replacement folder, and a second appTempDir() call returns the
        // same one, so files written by one caller are found by the next.
        QCOMPARE(settings->ftpCacheDir(), temp + QStringLiteral("/ftp"));
        QCOMPARE(settings->appTempDir(), temp);
    }

    // A file Qt cannot parse is kept aside with its bytes and told; the settings start afresh.
    void damagedIniIsKeptAside()
    {
        // The last line opens a group without closing it, which QSettings reports as a format
        // error. The company line before it is well formed, but the test expects the default "xx",
        // so nothing is salvaged from a damaged file.
        const QByteArray damaged = "[setting]\ncompany=ACME\n[bro";
        writeIni(damaged);
        // Clears notices left in the process-wide singleton so that exactly one can be expected
        // below.
        DamagedFileNotices::instance().takeAll();
        auto settings = makeSettings();
        settings->loadSettings();
        QCOMPARE(settings->company(), QStringLiteral("xx"));
        const QList<DamagedFileNotices::Notice> notices = DamagedFileNotices::instance().takeAll();
        QCOMPARE(notices.size(), 1);
        QCOMPARE(notices.first().path, iniPath());
        QFile aside(notices.first().asidePath);
        QVERIFY(aside.open(QIODevice::ReadOnly));
        QCOMPARE(aside.readAll(), damaged);
        QVERIFY(QFileInfo(aside).fileName().startsWith(QStringLiteral("systemSetting.ini.damaged-")));
        const QSettings file(iniPath(), QSettings::IniFormat);
        QCOMPARE(file.status(), QSettings::NoError);
        QCOMPARE(file.value(QStringLiteral("setting/company")).toString(), QStringLiteral("xx"));
    }

    // On a full disk (a tiny tmpfs in a private mount namespace of a child process) the first
    // failing write is said, later ones are not.
    void failedWriteIsSaidOnce()
    {
        const QString folder = m_dir->filePath(QStringLiteral("full"));
        QVERIFY(QDir().mkpath(folder));
        // The child inherits the whole test run, so it must leave through _exit. Returning from
        // here would carry on with the remaining tests a second time and remove m_dir while the
        // parent still uses it. It reports its result as the exit status.
        const pid_t child = ::fork();
        if (child == 0) {
            // Making "/" private keeps the tmpfs mount from spreading to the parent's namespace.
            // These calls need privileges that a test machine may not grant; that leads to a skip
            // and not to a failure.
            if (::unshare(CLONE_NEWNS) != 0 || ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0
                || ::mount("tmpfs", QFile::encodeName(folder).constData(), "tmpfs", 0, "size=16k") != 0)
                ::_exit(kNoNamespace);
            QFile filler(folder + QStringLiteral("/filler"));
            if (!filler.open(QIODevice::WriteOnly))
                ::_exit(kNoNamespace);
            // flush is needed because QFile buffers: write can succeed in memory while the disk is
            // full. With 4 KiB pages, 16k is used up after four such blocks at the latest.
            while (filler.write(QByteArray(4096, 'f')) > 0 && filler.flush()) { }
            int said = 0;
            // The key file of m_secrets lies outside the full folder, so it is the settings file
            // that meets the full disk.
            SystemSettings settings(folder + QStringLiteral("/systemSetting.ini"), *m_secrets);
            // Must be set before loadSettings, since writing the defaults is the first write that
            // fails. Three calls try to write, and the count must still be 1.
            settings.setWriteFailureHandler([&said] { ++said; });
            settings.loadSettings();
            settings.setCompany(QStringLiteral("ACME"));
            settings.setVFormat(1);
            ::_exit(said);
        }
        QVERIFY(child > 0);
        int status = 0;
        QCOMPARE(::waitpid(child, &status, 0), child);
        QVERIFY(WIFEXITED(status));
        // Checked before the count, as the same exit status carries either the number of reports
        // or this marker.
        if (WEXITSTATUS(status) == kNoNamespace)
            QSKIP("no private mount namespace on this machine");
        QCOMPARE(WEXITSTATUS(status), 1);
    }

private:
    // Exit status for "cannot set up the full disk". It has to stay within 0 to 255 and away from
    // a number of reports the child could plausibly return.
    static constexpr int kNoNamespace = 77;

    QString iniPath() const { return m_dir->filePath(QStringLiteral("systemSetting.ini")); }

    // Settings over the test folder, with the temporary location moved inside it as well.
    std::unique_ptr<SystemSettings> makeSettings()
    {
        // Repeated calls within a test use the same paths, so a second object opens the file the
        // first one wrote. TMPDIR is set before the object is built, and loading is left to the
        // caller.
        m_tempRoot = m_dir->filePath(QStringLiteral("tmp"));
        QDir().mkpath(m_tempRoot);
        qputenv("TMPDIR", QFile::encodeName(m_tempRoot));
        return std::make_unique<SystemSettings>(iniPath(), *m_secrets);
    }

    // A distinct value other than the default in every stored setting.
    void changeEverySetting(SystemSettings &s) const
    {
        s.setTempUnit(QStringLiteral("℉"));
        s.setDistanceUnit(QStringLiteral("ft"));
        s.setLanguage(QStringLiteral("english"));
        // This folder lies in m_dir because albumDir() can create it on a first start; the other
        // paths are just stored. It is also why the fixture needs the @DIR@ placeholder.
        s.setAlbumDir(m_dir->filePath(QStringLiteral("相册")));
        s.setFtpDir(QStringLiteral("/data/ftp downloads"));
        s.setCloudDir(QStringLiteral("/data/cloud"));
        // Several texts are chosen to be awkward in an INI file: the comma here, and below a
        // leading space, a semicolon with quotes, an equals sign and non-ASCII letters. They must
        // be quoted or escaped to come back unchanged.
        s.setPdfDir(QStringLiteral("/data/reports, 2026"));
        s.setMImgDir(QStringLiteral("/data/statistics"));
        s.setAlbumCategoryDir(QStringLiteral("/data/album/site A"));
        s.setLogo(QStringLiteral("/data/logo.png"));
        s.setCompany(QStringLiteral("热像仪 Ltd."));
        s.setReportPerson(QStringLiteral(" Zhang San"));
        s.setReviewer(QStringLiteral("Li Si; \"QA\""));
        s.setReportTitle(QStringLiteral("Inspection = report"));
        s.setPModel(1);
        s.setVModel(2);
        s.setPInterval(4);
        s.setPhotoNum(5);
        s.setVInterval(6);
        s.setVDuration(7);
        s.setVFormat(1);
        s.setEnableCountdown(true);
        s.setDateTimeMark(true);
        s.setColorBarMark(true);
        s.setTwb(true);
        s.setIrEdge(true);
        s.setQvoKeALoginIp(QStringLiteral("192.168.1.16"));
        s.setQvoKeALoginUserName(QStringLiteral("userE"));
        s.setQvoKeALoginPwd(QStringLiteral("passE"));
        s.setQvoKfALoginIp(QStringLiteral("192.168.1.17"));
        s.setQvoKfALoginUserName(QStringLiteral("userF"));
        s.setQvoKfALoginPwd(QStringLiteral("passF"));
        s.setMqttUserName(QStringLiteral("userM"));
        s.setMqttPassword(QStringLiteral("passM"));
        s.setFamilyBFtpUser(QStringLiteral("userB"));
        s.setFamilyBFtpPassword(QStringLiteral("passB"));
        s.setFamilyCFtpUser(QStringLiteral("userC"));
        s.setFamilyCFtpPassword(QStringLiteral("passC"));
        s.setFamilyAParamFtpUser(QStringLiteral("userP"));
        s.setFamilyAParamFtpPassword(QStringLiteral("passP"));
    }

    // Every stored setting by its key, as its getter gives it.
    static QVariantMap everySetting(SystemSettings &s)
    {
        // The keys must be spelled as in the file, since gettersReadTheirKeys looks them up there.
        // A new setting needs an entry here, a line in changeEverySetting and an update of both
        // fixtures; the count check in that test catches an entry left out here.
        return {
            { QStringLiteral("tempUnit"), s.tempUnit() },
            { QStringLiteral("distanceUnit"), s.distanceUnit() },
            { QStringLiteral("language"), s.language() },
            { QStringLiteral("albumDir"), s.albumDir() },
            { QStringLiteral("ftpDir"), s.ftpDir() },
            { QStringLiteral("cloudDir"), s.cloudDir() },
            { QStringLiteral("pdfDir"), s.pdfDir() },
            { QStringLiteral("mImgDir"), s.mImgDir() },
            { QStringLiteral("albumCategoryDir"), s.albumCategoryDir() },
            { QStringLiteral("logo"), s.logo() },
            { QStringLiteral("company"), s.company() },
            { QStringLiteral("reportPerson"), s.reportPerson() },
            { QStringLiteral("reviewer"), s.reviewer() },
            { QStringLiteral("reportTitle"), s.reportTitle() },
            { QStringLiteral("pModel"), s.pModel() },
            { QStringLiteral("vModel"), s.vModel() },
            { QStringLiteral("pInterval"), s.pInterval() },
            { QStringLiteral("photoNum"), s.photoNum() },
            { QStringLiteral("vInterval"), s.vInterval() },
            { QStringLiteral("vDuration"), s.vDuration() },
            { QStringLiteral("vFormat"), s.vFormat() },
            { QStringLiteral("enableCountdown"), s.enableCountdown() },
            { QStringLiteral("dateTimeMark"), s.dateTimeMark() },
            { QStringLiteral("colorBarMark"), s.colorBarMark() },
            { QStringLiteral("twb"), s.twb() },
            { QStringLiteral("irEdge"), s.irEdge() },
            { QStringLiteral("qvoKeALoginIp"), s.qvoKeALoginIp() },
            { QStringLiteral("qvoKeALoginUserName"), s.qvoKeALoginUserName() },
            { QStringLiteral("qvoKeALoginPwd"), s.qvoKeALoginPwd() },
            { QStringLiteral("qvoKfALoginIp"), s.qvoKfALoginIp() },
            { QStringLiteral("qvoKfALoginUserName"), s.qvoKfALoginUserName() },
            { QStringLiteral("qvoKfALoginPwd"), s.qvoKfALoginPwd() },
            { QStringLiteral("mqttUserName"), s.mqttUserName() },
            { QStringLiteral("mqttPassword"), s.mqttPassword() },
            { QStringLiteral("familyBFtpUser"), s.familyBFtpUser() },
            { QStringLiteral("familyBFtpPassword"), s.familyBFtpPassword() },
            { QStringLiteral("familyCFtpUser"), s.familyCFtpUser() },
            { QStringLiteral("familyCFtpPassword"), s.familyCFtpPassword() },
            { QStringLiteral("familyAParamFtpUser"), s.familyAParamFtpUser() },
            { QStringLiteral("familyAParamFtpPassword"), s.familyAParamFtpPassword() },
        };
    }

    // The file with each sealed value (a fresh nonce every time) replaced by "sealed(<plain>)".
    QByteArray withSecretsOpened(const QByteArray &ini) const
    {
        QList<QByteArray> lines = ini.split('\n');
        for (QByteArray &line : lines) {
            // The first equals sign ends the key, so later ones stay in the value. Group headers
            // and blank lines have none and give -1, which the test for equals > 0 passes over.
            const int equals = line.indexOf('=');
            QByteArray value = line.mid(equals + 1);
            // A quoted value is unwrapped so that isProtected sees its real start. The rewritten
            // line has no quotes: for example mqttPassword=sealed(passM).
            if (value.size() > 1 && value.startsWith('"') && value.endsWith('"'))
                value = value.mid(1, value.size() - 2);
            const QString stored = QString::fromLatin1(value);
            if (equals > 0 && SecretStore::isProtected(stored))
                line = line.left(equals + 1) + "sealed(" + m_secrets->unprotect(stored).toUtf8() + ')';
        }
        return lines.join('\n');
    }

    // A fixture with its machine-dependent folders filled in: @PICTURES@ the pictures folder,
    // @DIR@ the test's folder.
    QByteArray fixtureBytes(const QString &name) const
    {
        // The name is a resource path. A fixture that cannot be opened gives empty bytes, which do
        // not match a written settings file.
        QFile file(name);
        if (!file.open(QIODevice::ReadOnly))
            return QByteArray();
        return file.readAll()
            .replace("@PICTURES@",
                     QFile::encodeName(QStandardPaths::writableLocation(QStandardPaths::PicturesLocation)))
            .replace("@DIR@", QFile::encodeName(m_dir->path()));
    }

    void writeIni(const QByteArray &content) const
    {
        // Has to be called before loadSettings. The file is closed when this function returns, so
        // the content is complete by then. A failed QVERIFY is recorded but returns from this
        // helper alone; the test itself goes on.
        QFile file(iniPath());
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
    }

    QByteArray iniBytes() const
    {
        // A missing file gives empty bytes, in which a search for a secret finds nothing; the
        // password tests therefore also read the values back.
        QFile file(iniPath());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // Owns the test's folder and deletes it when replaced or destroyed. Declared before m_secrets,
    // so the store whose key file lies inside goes first at the end.
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<SecretStore> m_secrets;
    // Set by makeSettings and empty before that, so tests that build paths from it call
    // makeSettings first.
    QString m_tempRoot;
    QByteArray m_originalTmpDir;
};

// Unlike the other tests here this one gets an application object; the application's name is part
// of AppDataLocation.
QTEST_MAIN(TestSystemSettings)
#include "tst_systemsettings.moc"
