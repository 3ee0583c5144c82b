// Installs the program with `cmake --install` into a temporary prefix and starts what was installed.

#include "app/singleinstanceguard.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

namespace {

const QString kBuildDir = QStringLiteral(THERMAL_BUILD_DIR);
const QString kAppBuildDir = QStringLiteral(THERMAL_APP_BUILD_DIR);
// Relative to the install prefix, unlike the two build folders: it goes through installed(), and
// QTemporaryDir::filePath() refuses absolute paths.
const QString kAppDir = QStringLiteral(THERMAL_APP_INSTALL_DIR);

QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    // The marker keeps a file that cannot be opened apart from one that is empty.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// Runs a program to its end; its standard output and error together.
QByteArray run(const QString &program, const QStringList &arguments, int *exitCode)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    if (!process.waitForFinished(120000)) {
        process.kill();
        // After the kill, this second wait lets QProcess collect the end of the process, so that
        // exitStatus() reports a crash and the caller gets -1.
        process.waitForFinished();
    }
    *exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    return process.readAll();
}

} // namespace

// Installs once in initTestCase and lets the tests look at the result: files, desktop entry and a
// real start. They share the prefix and only read from it, so their order does not matter; if the
// installation fails, Qt Test runs none of them. The temporary folder goes away with the object.
class TestInstall final : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();

    void applicationFolderHoldsWhatTheProgramReads_data();
    void applicationFolderHoldsWhatTheProgramReads();
    void everyTranslationIsInstalled();
    void desktopEntryStartsTheLauncher();
    void installedProgramStartsFromItsLauncher();

private:
    QString installed(const QString &relative) const { return m_prefix.filePath(relative); }

    QTemporaryDir m_prefix;
};

void TestInstall::initTestCase()
{
    QVERIFY(m_prefix.isValid());
    int exitCode = 0;
    const QByteArray output
        = run(QStringLiteral(THERMAL_CMAKE),
              { QStringLiteral("--install"), kBuildDir, QStringLiteral("--prefix"), m_prefix.path() }, &exitCode);
    QVERIFY2(exitCode == 0, output.constData());
}

// Each row gives a path below the prefix, the file in the build it comes from, and whether it must
// be executable. An empty builtAs, as for the launcher and the icon, means there is no build file
// to compare with, so the row is never skipped.
void TestInstall::applicationFolderHoldsWhatTheProgramReads_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("builtAs");
    QTest::addColumn<bool>("executable");
    // Beside the executable in the application folder, as in the build.
    const auto app = [](const char *name) { return kAppDir + QLatin1Char('/') + QLatin1String(name); };
    const auto built = [](const char *name) { return kAppBuildDir + QLatin1Char('/') + QLatin1String(name); };
    QTest::newRow("executable") << app("thermal-companion") << built("thermal-companion") << true;
    for (const char *name : { "qvotranslation/main_en.qm", "template/template.docx", "models/sr_x2_ec24_640x.bin",
                              "models/sr_x2_ec24_640x.param.bin", "Software Manuals_en.pdf" })
        QTest::newRow(name) << app(name) << built(name) << false;
    QTest::newRow("launcher") << QStringLiteral("bin/thermal-companion") << QString() << true;
    QTest::newRow("icon") << QStringLiteral("share/icons/hicolor/scalable/apps/thermal-companion.svg") << QString()
                          << false;
}

void TestInstall::applicationFolderHoldsWhatTheProgramReads()
{
    QFETCH(QString, path);
    QFETCH(QString, builtAs);
    QFETCH(bool, executable);
    // Looks at the build before the prefix: a file that was not built cannot have been installed,
    // while one that was built has to be there.
    if (!builtAs.isEmpty() && !QFileInfo::exists(builtAs))
        QSKIP("the build made no such file");
    const QFileInfo file(installed(path));
    QVERIFY2(file.isFile(), qPrintable(file.filePath()));
    // Works both ways: a data file installed with the executable bit fails too.
    QCOMPARE(file.isExecutable(), executable);
    // The executable is left out of the byte comparison because CMake may rewrite its run path
    // while installing.
    if (!builtAs.isEmpty() && !executable)
        QCOMPARE(fileBytes(file.filePath()), fileBytes(builtAs));
}

// Translation files the build adds later come along without a rule of their own.
void TestInstall::everyTranslationIsInstalled()
{
    const QStringList built
        = QDir(kAppBuildDir + QStringLiteral("/qvotranslation")).entryList({ QStringLiteral("*.qm") }, QDir::Files);
    // Without this, an empty build folder would match an empty installed one.
    QVERIFY(built.contains(QStringLiteral("main_en.qm")));
    // Both lists are sorted by name, so they compare directly. The installed side has no *.qm
    // filter, so a stray file there fails as well.
    QCOMPARE(QDir(installed(kAppDir + QStringLiteral("/qvotranslation"))).entryList(QDir::Files), built);
}

void TestInstall::desktopEntryStartsTheLauncher()
{
    const QString entry = installed(QStringLiteral("share/applications/thermal-companion.desktop"));
    const QString validator = QStandardPaths::findExecutable(QStringLiteral("desktop-file-validate"));
    QVERIFY2(!validator.isEmpty(), "desktop-file-validate is missing (package desktop-file-utils)");
    int exitCode = 0;
    const QByteArray complaints = run(validator, { entry }, &exitCode);
    // Any output counts as a failure, even a mere warning with exit code 0.
    QVERIFY2(exitCode == 0 && complaints.isEmpty(), complaints.constData());
    const QList<QByteArray> lines = fileBytes(entry).split('\n');
    // The whole line has to match with the absolute path: for a prefix /tmp/x it is
    // Exec=/tmp/x/bin/thermal-companion.
    QVERIFY(lines.contains("Exec=" + installed(QStringLiteral("bin/thermal-companion")).toUtf8()));
    QVERIFY(lines.contains("Icon=thermal-companion"));
}

// Started through its launcher from another folder, the program finds its translation in the
// application folder and runs: a second start finds it and ends at once.
void TestInstall::installedProgramStartsFromItsLauncher()
{
    // A home and runtime folder of its own keep the program away from the user's settings and from
    // an instance already running in the session. Declared before the processes, it outlives them.
    QTemporaryDir home;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("HOME"), home.path());
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), home.filePath(QStringLiteral("runtime")));
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral("config")));
    environment.insert(QStringLiteral("XDG_DATA_HOME"), home.filePath(QStringLiteral("data")));
    // With these two the program needs neither a display nor a sound device.
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("SDL_AUDIODRIVER"), QStringLiteral("dummy"));
    // Turns on the debug category that the translation message below is waited for in.
    environment.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("thermal.app.debug=true"));
    QVERIFY(QDir().mkpath(home.filePath(QStringLiteral("runtime"))));
    QFile::setPermissions(home.filePath(QStringLiteral("runtime")),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    const QString launcher = installed(QStringLiteral("bin/thermal-companion"));

    QProcess program;
    program.setProcessEnvironment(environment);
    program.setWorkingDirectory(home.path());
    program.start(launcher, {});
    QVERIFY(program.waitForStarted());
    // The quotes are those qDebug puts around a QString. The full path shows that the file came
    // from the application folder, not from the working directory.
    const QByteArray loaded
        = "translation \"" + installed(kAppDir + QStringLiteral("/qvotranslation/main_en.qm")).toUtf8() + "\" loaded";
    QByteArray log;
    QElapsedTimer clock;
    clock.start();
    // Ends when the message is there, the program has exited or a minute is over. The log is
    // gathered across reads because a line may arrive in pieces. waitForReadyRead() watches
    // standard output, so the 200 ms limit is what gets standard error read regularly.
    while (!log.contains(loaded) && program.state() == QProcess::Running && clock.elapsed() < 60000) {
        program.waitForReadyRead(200);
        log += program.readAllStandardError();
    }
    QVERIFY2(log.contains(loaded), log.constData());
    const QString socket = SingleInstanceGuard::socketPathFor(home.filePath(QStringLiteral("runtime")),
                                                              QStringLiteral("thermal-companion"));
    // The second start has to wait for this socket; before it exists there is no first instance to
    // be found, and the second would keep running itself.
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(socket), 30000);

    QProcess second;
    second.setProcessEnvironment(environment);
    second.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    second.start(launcher, {});
    QVERIFY(second.waitForFinished(30000));
    QCOMPARE(second.exitStatus(), QProcess::NormalExit);
    QCOMPARE(second.exitCode(), 0);
    // The second start must end without taking the first one down.
    QCOMPARE(program.state(), QProcess::Running);

    // Asks the program to end and kills it after ten seconds, so that it is gone before its home
    // folder is removed.
    program.terminate();
    if (!program.waitForFinished(10000)) {
        program.kill();
        program.waitForFinished();
    }
}

QTEST_GUILESS_MAIN(TestInstall)
#include "tst_install.moc"
