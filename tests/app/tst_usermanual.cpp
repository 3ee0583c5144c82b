/*
 * Checks that the help page opens the manual and that the manual holds the expected text and
 * pictures. The test object registers itself as the handler of file URLs, so a click on the help
 * button ends in its open slot, which records the URL in a list. The setup works out the path of
 * the manual, and both tests rely on it: one compares it with the recorded URL, the other hands it
 * to the command line tools that read PDFs.
 */
#include "setting/settingwidget.h"

#include "../support/ownsettings.h"

#include <QDesktopServices>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

// The user manual the build writes beside the executable, as the help page opens it. The test runs
// from the application's folder.
class TestUserManual final : public QObject {
    Q_OBJECT
public:
    QList<QUrl> opened;

public slots:
    void open(const QUrl &url) { opened.append(url); }

private slots:
    void initTestCase();
    void cleanupTestCase();
    void helpButtonOpensTheManual();
    void manualGoesThroughEveryPage();

private:
    QTemporaryDir m_home;
    QString m_manual;
};

namespace {

// A program that does not start, runs longer than 60 seconds or exits with an error gives an empty
// string, so callers notice a failure as missing text.
QString output(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(60000) || process.exitCode() != 0)
        return QString();
    return QString::fromUtf8(process.readAllStandardOutput());
}

} // namespace

void TestUserManual::initTestCase()
{
    // Set before a widget or settings object exists, so that home lookups land in the temporary
    // folder and not in the user's own.
    qputenv("HOME", QFile::encodeName(m_home.path()));
    QStandardPaths::setTestModeEnabled(true);
    m_manual = QCoreApplication::applicationDirPath() + QStringLiteral("/Software Manuals_en.pdf");
    // The handler is called by its name, so open has to stay a slot that takes one QUrl.
    QDesktopServices::setUrlHandler(QStringLiteral("file"), this, "open");
}

void TestUserManual::cleanupTestCase()
{
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
}

void TestUserManual::helpButtonOpensTheManual()
{
    OwnSettings own;
    SystemSettings &values = own.settings;
    SettingWidget settings({ CaptureSettings(values), ImageSettings(values), UnitSettings(values),
                             ReportSettings(values), FolderSettings(values) });
    settings.show();
    QVERIFY(QTest::qWaitForWindowExposed(&settings));
    QTest::mouseClick(settings.findChild<QPushButton *>(QStringLiteral("manualBtn")), Qt::LeftButton);
    QTest::mouseClick(settings.findChild<QPushButton *>(QStringLiteral("viewHelpBtn")), Qt::LeftButton);
    // Comparing the whole list also fails on a second opening, and it guards the call of first()
    // below against an empty list.
    QCOMPARE(opened, QList<QUrl> { QUrl::fromLocalFile(m_manual) });
    QFile file(opened.first().toLocalFile());
    QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(m_manual));
    QCOMPARE(file.read(5), QByteArray("%PDF-"));
}

void TestUserManual::manualGoesThroughEveryPage()
{
    // The "-" sends the text to standard output. simplified() turns line breaks into single
    // spaces, so a heading wrapped over two lines is still found.
    const QString text = output(QStringLiteral("pdftotext"), { m_manual, QStringLiteral("-") }).simplified();
    QVERIFY2(!text.isEmpty(), "pdftotext read nothing");
    for (const char *heading :
         { "Browse: the album and the camera's storage", "Live: cameras and their live picture",
           "Media analysis: measuring on photos and recordings", "Multi-image: statistics over many photos",
           "Report: single-image reports", "Settings", "What the program does not do on Linux" }) {
        QVERIFY2(text.contains(QLatin1String(heading)), heading);
    }
    for (const char *camera : { "Wi-Fi hotspot", "IP login" })
        QVERIFY2(text.contains(QLatin1String(camera)), camera);
    // One picture of each of the six pages, as the screenshots are (a picture that was not found
    // would be a small placeholder).
    const QStringList lines = output(QStringLiteral("pdfimages"), { QStringLiteral("-list"), m_manual })
                                  .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    int pictures = 0;
    for (const QString &line : lines) {
        const QStringList columns = line.simplified().split(QLatin1Char(' '));
        // Column 2 is the type and column 3 the width: "1 0 image 1200 800" passes with 1200. The
        // title row has "type" here and the dashed row has no such column, so both are skipped, as
        // are masks.
        if (columns.value(2) != QLatin1String("image"))
            continue;
        QVERIFY2(columns.value(3).toInt() >= 480, qPrintable(line));
        ++pictures;
    }
    QCOMPARE(pictures, 6);
}

QTEST_MAIN(TestUserManual)
#include "tst_usermanual.moc"
