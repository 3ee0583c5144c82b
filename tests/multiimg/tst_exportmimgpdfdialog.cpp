/*
 * Exports multi-image reports to PDF and checks the files with the command line tools pdfinfo,
 * pdftoppm and pdftotext, which must be installed. The tests fill the shared settings, build a
 * dialog from them, give it series, a remark text and pictures, and watch its signals for the
 * outcome. The exported pages are then checked both as rendered pixels and as extracted text.
 * Since the settings outlive each test, one that changes the export folder has to put it back.
 */
#include "../support/ownsettings.h"
#include "mimgreportfixtures.h"

#include "multiimg/exportmimgpdfdialog.h"
#include "multiimg/mimgpdfgraphicsview.h"
#include "reportitems/mimgpdfitems.h"

#include <QDir>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Runs a program to its end. A program that cannot start, takes over 60 s, crashes or exits with
// another code than 0 gives false, and output is then left as it was. Only standard output is
// returned.
bool run(const QString &program, const QStringList &arguments, QString *output = nullptr)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return false;
    if (output)
        *output = QString::fromUtf8(process.readAllStandardOutput());
    return true;
}

// True when no pixel is darker than grey 235, which leaves room for faint smoothing. QRect's
// bottom and right belong to the area, hence <=. The area must lie inside the image.
bool isWhite(const QImage &image, const QRect &area)
{
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (qGray(image.pixel(x, y)) < 235)
                return false;
    return true;
}

// Counts the pixels darker than grey 200, so pale lines and backgrounds do not count as ink.
int inkCount(const QImage &image, const QRect &area)
{
    int n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            n += qGray(image.pixel(x, y)) < 200 ? 1 : 0;
    return n;
}

} // namespace

class TestExportMimgPdfDialog : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        QVERIFY(m_dir.isValid());
        // Made once; the paths stay usable for as long as m_dir lives.
        m_pictures = MImgReportFixtures::pictures(m_dir.path());
        m_own.settings.setTempUnit(QStringLiteral("℃"));
        m_own.settings.setPdfDir(m_dir.path());
    }

    // The date is joined with an underscore only when there is a title. Slashes and backslashes
    // become underscores, so a title cannot lead into another folder. The proposed path has no
    // .pdf ending.
    void proposedName_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("name");
        QTest::newRow("title") << "Boiler"
                               << "Boiler_20261217";
        QTest::newRow("empty") << ""
                               << "20261217";
        QTest::newRow("separators") << "a/b\\c"
                                    << "a_b_c_20261217";
    }
    void proposedName()
    {
        QFETCH(QString, title);
        QFETCH(QString, name);
        m_own.settings.setReportTitle(title);
        // setData gets the address of the series, so the vector is declared before the dialog and
        // outlives it.
        const QVector<MImgChartSeries> series = MImgReportFixtures::series(2);
        ExportMimgPdfDialog dialog(settings(), 1.0);
        dialog.setData(&series, QString(), {});
        QCOMPARE(dialog.proposedPath(QDate(2026, 12, 17)), m_dir.path() + QLatin1Char('/') + name);
    }

    // Three pages, printed in order at A4; corner marks stay out, chart, pictures and texts are in.
    void exportsAllPages()
    {
        m_own.settings.setReportTitle(QStringLiteral("Boiler"));
        // 60 series make the table too long for one page, so its division over the three pages can
        // be checked.
        const QVector<MImgChartSeries> series = MImgReportFixtures::series(60);
        ExportMimgPdfDialog dialog(settings(), 1.0);
        dialog.setData(&series, QStringLiteral("checked"), m_pictures);
        QCOMPARE(dialog.pages().size(), 3);
        // The signal carries the tip, the path and whether the file is new, read below as
        // arguments 0, 1 and 2.
        QSignalSpy done(&dialog, &ExportMimgPdfDialog::showTipAndView);
        const QString path = m_dir.filePath(QStringLiteral("report"));
        QVERIFY(dialog.exportTo(path + QStringLiteral(".pdf")));
        QCOMPARE(done.size(), 1);
        QCOMPARE(done.at(0).at(0).toString(), QStringLiteral("导出成功"));
        QCOMPARE(done.at(0).at(1).toString(), path + QStringLiteral(".pdf"));
        QCOMPARE(done.at(0).at(2).toBool(), true);
        // No temporary file is left beside it.
        QCOMPARE(QDir(m_dir.path()).entryList({ QStringLiteral("*.part") }, QDir::Files | QDir::Hidden).size(), 0);

        QString info;
        QVERIFY(run(QStringLiteral("pdfinfo"), { path + QStringLiteral(".pdf") }, &info));
        QVERIFY2(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+3\\b"))), qPrintable(info));
        QVERIFY2(info.contains(QStringLiteral("(A4)")), qPrintable(info));

        // Renders at 100 dpi. With fewer than ten pages the numbers have one digit, so the files
        // are page-1.png to page-3.png.
        QVERIFY(run(QStringLiteral("pdftoppm"),
                    { QStringLiteral("-r"), QStringLiteral("100"), QStringLiteral("-png"),
                      path + QStringLiteral(".pdf"), m_dir.filePath(QStringLiteral("page")) }));
        QImage pages[3] = { QImage(m_dir.filePath(QStringLiteral("page-1.png"))),
                            QImage(m_dir.filePath(QStringLiteral("page-2.png"))),
                            QImage(m_dir.filePath(QStringLiteral("page-3.png"))) };
        for (const QImage &page : pages) {
            // A4 is 210 by 297 mm, at 100 dpi about 827 by 1169 pixels; one pixel of rounding is
            // allowed.
            QVERIFY(std::abs(page.width() - 827) <= 1);
            QVERIFY(std::abs(page.height() - 1170) <= 1);
            // Four squares of 22 pixels, each 28 from its edges: 777 + 22 = 827 - 28 and 1120 + 22
            // = 1170 - 28.
            for (const QRect &mark :
                 { QRect(28, 28, 22, 22), QRect(777, 28, 22, 22), QRect(28, 1120, 22, 22), QRect(777, 1120, 22, 22) })
                QVERIFY(isWhite(page, mark));
        }
        // The chart's plot on page 1, the pictures on page 3 (at 481).
        QVERIFY(inkCount(pages[0], QRect(60, 320, 700, 480)) > 500);
        // Each area has 200 * 150 = 30000 pixels and lies over one solid dark picture, so over two
        // thirds must be ink. For the chart above, 500 pixels are enough because it is made of
        // thin lines.
        QVERIFY(inkCount(pages[2], QRect(100, 540, 200, 150)) > 20000);
        QVERIFY(inkCount(pages[2], QRect(470, 540, 200, 150)) > 20000);

        QString text;
        QVERIFY(run(QStringLiteral("pdftotext"), { path + QStringLiteral(".pdf"), QStringLiteral("-") }, &text));
        for (const QString &needle : { QStringLiteral("Boiler"), QStringLiteral("统计分析数据"), QStringLiteral("T1"),
                                       QStringLiteral("T60"), QStringLiteral("checked") })
            QVERIFY2(text.contains(needle), qPrintable(needle));
        // pdftotext ends each page with a form feed, so entry 0 is page 1.
        const QStringList pageTexts = text.split(QLatin1Char('\f'));
        // Page 1 names every series in its legend; the table goes on with T10 … T50 and T51 … T60.
        QVERIFY(pageTexts.at(0).contains(QStringLiteral("T60")));
        QVERIFY(pageTexts.at(1).contains(QStringLiteral("T50")) && !pageTexts.at(1).contains(QStringLiteral("T51")));
        QVERIFY(pageTexts.at(2).contains(QStringLiteral("T51")) && pageTexts.at(2).contains(QStringLiteral("T60")));

        // Over the now existing file isAdd is false.
        QVERIFY(dialog.exportTo(path + QStringLiteral(".pdf")));
        QCOMPARE(done.size(), 2);
        QCOMPARE(done.at(1).at(2).toBool(), false);
    }

    // Two ways to fail: a folder that already has the target's name, and a parent folder that does
    // not exist. Both must return false, bring a tip and leave no temporary file, and neither may
    // send the success signal.
    void failuresAreReported()
    {
        const QVector<MImgChartSeries> series = MImgReportFixtures::series(2);
        ExportMimgPdfDialog dialog(settings(), 1.0);
        dialog.setData(&series, QString(), {});
        QSignalSpy done(&dialog, &ExportMimgPdfDialog::showTipAndView);
        QSignalSpy tip(&dialog, &ExportMimgPdfDialog::showTip);
        const QString folder = m_dir.filePath(QStringLiteral("taken.pdf"));
        QVERIFY(QDir().mkpath(folder));
        QVERIFY(!dialog.exportTo(folder));
        // The failed export must not have removed or replaced what was there.
        QVERIFY(QFileInfo(folder).isDir());
        QVERIFY(!dialog.exportTo(m_dir.filePath(QStringLiteral("missing/report.pdf"))));
        QVERIFY(!QFileInfo::exists(m_dir.filePath(QStringLiteral("missing/report.pdf"))));
        QCOMPARE(tip.size(), 2);
        QCOMPARE(tip.at(0).at(0).toString(), QStringLiteral("Pdf文件被占用导出失败"));
        QCOMPARE(done.size(), 0);
        QCOMPARE(QDir(m_dir.path()).entryList({ QStringLiteral("*.part") }, QDir::Files | QDir::Hidden).size(), 0);
    }

    void closeExportsNothing()
    {
        QTemporaryDir empty;
        // A folder of its own, so that any file written on closing would show.
        m_own.settings.setPdfDir(empty.path());
        const QVector<MImgChartSeries> series = MImgReportFixtures::series(2);
        ExportMimgPdfDialog dialog(settings(), 1.0);
        dialog.setData(&series, QString(), {});
        QSignalSpy done(&dialog, &ExportMimgPdfDialog::showTipAndView);
        dialog.show();
        dialog.on_closeBtn_clicked();
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
        QVERIFY(!dialog.isVisible());
        QCOMPARE(done.size(), 0);
        QVERIFY(QDir(empty.path()).isEmpty());
        // Back to the shared folder, as the settings stay in use after this test and empty is
        // deleted with it.
        m_own.settings.setPdfDir(m_dir.path());
    }

private:
    // The three parts are built from the same m_own.settings, which the tests fill before they
    // call this.
    MImgReportSettings settings()
    {
        return { ReportSettings(m_own.settings), UnitSettings(m_own.settings), FolderSettings(m_own.settings) };
    }

    OwnSettings m_own;
    QTemporaryDir m_dir;
    QStringList m_pictures;
};

QTEST_MAIN(TestExportMimgPdfDialog)
#include "tst_exportmimgpdfdialog.moc"
