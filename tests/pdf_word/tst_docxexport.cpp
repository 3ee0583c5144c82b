// The whole Word export path: the built template unpacked, the body written on a pool task, the
// folder packed; LibreOffice opens the result and poppler reads it back.

#include "pdf/word/docxpackage.h"
#include "pdf/word/docxwriters.h"
#include "pdf/word/docxzip.h"

#include "docxcheck.h"
#include "ziptestutil.h"

#include <QDeadlineTimer>
#include <QTemporaryDir>
#include <QThread>
#include <QThreadPool>
#include <QtConcurrent>
#include <QtTest>

namespace {

// Limits the pool task that writes the body and packs the folder; the external tools have their
// own limits in docxcheck.
constexpr int kExportTimeoutMs = 60000;
// Each picture of the report has its own fill, so a colour found on a rendered page tells which
// picture arrived there. Magenta is kept for the second document.
const QColor kOrange(255, 128, 0);
const QColor kMagenta(255, 0, 255);

// One even fill survives the scaling in the document and the low-resolution rendering, so the
// colour can still be found afterwards.
QImage solidImage(const QColor &color)
{
    QImage image(64, 48, QImage::Format_RGB32);
    image.fill(color);
    return image;
}

// The default QColor is invalid, so only a cell that names a colour carries one; here that is the
// red 85.2.
DocxCellInfo cell(const QString &text, bool header = false, const QColor &color = QColor())
{
    return DocxCellInfo { text, header, color };
}

// Writes four pictures: orange in the logo table, red and blue side by side in one call, green in
// another. The texts and their order are repeated in the list the test searches for, so a change
// here needs the same change there.
void writeFirstDocument(QXmlStreamWriter &writer, const QString &basePath)
{
    writeDocxLogoTable(writer, basePath, solidImage(kOrange), QSize(2000, 900), QSize(1800, 800),
                       QStringLiteral("Thermal Works 热像公司"), QStringLiteral("报告人:Tester"), 9);
    writeDocxHeading(writer, QStringLiteral("检测报告 Inspection report"), 18, 1, 132);
    writeDocxHeading(writer, QStringLiteral("区域测温分析"), 9, 2, 1);
    writeDocxDataTable(writer, 9,
                       { { cell(QStringLiteral("Name"), true), cell(QStringLiteral("Maximum"), true) },
                         { cell(QStringLiteral("R1")), cell(QStringLiteral("85.2"), false, Qt::red) } },
                       2, 2, 1);
    writeDocxHeading(writer, QStringLiteral("Notes"), 9, 2, 1);
    writeDocxDataTable(writer, 9, { { cell(QStringLiteral("The motor casing runs hot.")) } }, 1, 1, 1);
    writeDocxImageTable(
        writer, basePath,
        { { 100, solidImage(Qt::red), QSize(5000, 3200), QSize(4000, 3000), QStringLiteral("Infrared picture"), true },
          { 100, solidImage(Qt::blue), QSize(5456, 3200), QSize(4000, 3000), QStringLiteral("Visible picture"),
            true } });
    writeDocxImageTable(
        writer, basePath,
        { { 400, solidImage(Qt::green), QSize(10456, 3400), QSize(6000, 3000), QStringLiteral("Line chart"), false } });
    writeDocxKeyValueTable(writer, QStringLiteral("审核人:Auditor"), QStringLiteral("日期:2024-07-15"), 9);
}

// Adds the fifth picture and the only magenta one, which marks this document's page in the
// rendering.
void writeSecondDocument(QXmlStreamWriter &writer, const QString &basePath)
{
    writeDocxHeading(writer, QStringLiteral("Second document"), 18, 1, 132);
    writeDocxDataTable(writer, 9, { { cell(QStringLiteral("Point"), true), cell(QStringLiteral("41.0")) } }, 1, 2, 1);
    writeDocxImageTable(
        writer, basePath,
        { { 0, solidImage(kMagenta), QSize(5000, 3200), QSize(4000, 3000), QStringLiteral("Second picture"), true } });
}

// The report editor's body writer: documents one after another, a page break between two.
void writeReport(QXmlStreamWriter &writer, const QString &basePath)
{
    writeFirstDocument(writer, basePath);
    // Without the break the second document could begin on the page where the first one ends, and
    // the page comparison in the test would fail.
    writeDocxPageBreak(writer);
    writeSecondDocument(writer, basePath);
}

// Returns an index from 0, or -1 when no page has the text. pdfPage() counts from 1, so the caller
// adds one.
int pageOf(const QStringList &pages, const QString &text)
{
    for (int i = 0; i < pages.size(); ++i) {
        if (pages.at(i).contains(text))
            return i;
    }
    return -1;
}

} // namespace

// Qt Test runs the private slots as test functions; the single one here is one long scenario in
// which each step uses the files left by the one before.
class TestDocxExport final : public QObject {
    Q_OBJECT

private slots:
    void exportOpensAndReadsBack();
};

void TestDocxExport::exportOpensAndReadsBack()
{
    QTemporaryDir root;
    const QString package = root.filePath(QStringLiteral("temp/template"));
    // Only the parent is created; the template folder itself is left to unzipToFolder().
    QVERIFY(QDir().mkpath(root.filePath(QStringLiteral("temp"))));
    const QString target = root.filePath(QStringLiteral("报告_20240715.docx"));
    // Puts a file at the target first, so that removeExistingFile() has something to remove and
    // the export then writes to a free path.
    QVERIFY(writeBytes(target, "an earlier export"));

    QVERIFY(removeExistingFile(target));
    QVERIFY(!QFileInfo::exists(target));
    int code = -1;
    QVERIFY(unzipToFolder(QStringLiteral(THERMAL_WORD_TEMPLATE_DOCX), package, code));

    // Both paths are captured by value, so the task uses no local variable of the test. The body
    // must be rewritten before the folder is packed, or the archive would hold the template's
    // body.
    QFuture<bool> task = QtConcurrent::run(QThreadPool::globalInstance(), [package, target] {
        rewriteDocxBody(package, QStringLiteral("word/document.xml"), QStringLiteral("body"), writeReport);
        int zipCode = -1;
        return zipFolder(target, package, zipCode);
    });
    // Polling with a deadline makes a stuck task fail the test. Calling result() straight away
    // would block for as long as the task runs, so isFinished() is checked before it.
    const QDeadlineTimer deadline(kExportTimeoutMs);
    while (!task.isFinished() && !deadline.hasExpired())
        QThread::msleep(10);
    QVERIFY(task.isFinished());
    QVERIFY(task.result());

    QString missing;
    // Everything up to here runs without the external tools; a machine lacking them skips only the
    // reading back.
    if (!docxcheck::toolsAvailable(missing))
        QSKIP(qPrintable(QStringLiteral("missing ") + missing));
    QString error;
    QVERIFY2(docxcheck::zipIntact(target, error), qPrintable(error));
    const QString unpacked = root.filePath(QStringLiteral("check"));
    // The finished archive is unpacked again, so the picture checks see what was packed and not
    // the folder the task worked in.
    QVERIFY(unzipToFolder(target, unpacked, code));
    QCOMPARE(docxcheck::pictureProblems(unpacked), QStringList());
    // Five files: orange, red, blue and green from the first document and magenta from the second.
    QCOMPARE(QDir(unpacked + QStringLiteral("/word/media")).entryList(QDir::Files).size(), 5);

    const QString pdf = docxcheck::convertToPdf(target, root.filePath(QStringLiteral("pdf")), error);
    QVERIFY2(!pdf.isEmpty(), qPrintable(error));
    const QString text = docxcheck::pdfText(pdf, error);
    QVERIFY2(!text.isEmpty(), qPrintable(error));
    const QStringList inOrder { QStringLiteral("Thermal Works"),
                                QStringLiteral("热像公司"),
                                QStringLiteral("报告人:Tester"),
                                QStringLiteral("检测报告 Inspection report"),
                                QStringLiteral("区域测温分析"),
                                QStringLiteral("Name"),
                                QStringLiteral("Maximum"),
                                QStringLiteral("R1"),
                                QStringLiteral("85.2"),
                                QStringLiteral("Notes"),
                                QStringLiteral("The motor casing runs hot."),
                                QStringLiteral("Infrared picture"),
                                QStringLiteral("Visible picture"),
                                QStringLiteral("Line chart"),
                                QStringLiteral("审核人:Auditor"),
                                QStringLiteral("日期:2024-07-15"),
                                QStringLiteral("Second document"),
                                QStringLiteral("Point"),
                                QStringLiteral("41.0"),
                                QStringLiteral("Second picture") };
    // Each search starts behind the previous match, which checks the order as well as the
    // presence. If "Thermal Works" (13 characters) is found at 4, the next text is searched for
    // from 17 on.
    int from = 0;
    for (const QString &expected : inOrder) {
        const int at = text.indexOf(expected, from);
        QVERIFY2(at >= 0, qPrintable(expected + QStringLiteral(" missing or out of order in:\n") + text));
        from = at + expected.size();
    }
    // pdftotext ends each page with a form feed, so the index in this list is the page number
    // minus one.
    const QStringList pages = text.split(QLatin1Char('\f'));
    const int secondPage = pageOf(pages, QStringLiteral("Second document"));
    // The loop above has already proved that both texts exist, so this compares two real pages. It
    // also guarantees that secondPage isn't -1 before it is used as an index.
    QVERIFY(secondPage > pageOf(pages, QStringLiteral("审核人:Auditor")));
    QVERIFY(!pages.at(secondPage).contains(QStringLiteral("Line chart")));

    const QImage first = docxcheck::pdfPage(pdf, 1, 40, error);
    QVERIFY2(!first.isNull(), qPrintable(error));
    // With tolerance 40, orange (255, 128, 0) needs green between 88 and 168, so pure red with
    // green 0 can't pass for it. Looking only at page one also requires the blue and green
    // pictures to fit there.
    for (const QColor &color : { kOrange, QColor(Qt::red), QColor(Qt::blue), QColor(Qt::green) })
        QVERIFY2(docxcheck::hasColorNear(first, color, 40), qPrintable(color.name()));
    // Magenta needs both red and blue at 215 or more with green at 40 or less, which none of the
    // first document's fills meets.
    QVERIFY(!docxcheck::hasColorNear(first, kMagenta, 40));
    const QImage second = docxcheck::pdfPage(pdf, secondPage + 1, 40, error);
    QVERIFY2(docxcheck::hasColorNear(second, kMagenta, 40), qPrintable(error));
}

// This macro creates no application object. Nothing above needs an event loop: the task is polled
// and QProcess is used through its blocking waits.
QTEST_APPLESS_MAIN(TestDocxExport)
#include "tst_docxexport.moc"
