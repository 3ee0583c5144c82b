// The editor's export: every open report into one PDF read back by poppler, or into one Word document
// read back by LibreOffice; the default names, the save dialog and the failures that keep the old file.

#include "../support/ownsettings.h"
#include "docxcheck.h"
#include "pdfeditfakes.h"
#include "pdfpagefixtures.h"

#include "base/systemsettings.h"
#include "pdf/imagepdfoptwidget.h"
#include "pdf/pdfeditform.h"
#include "pdf/pdfeditwidget.h"
#include "pdf/pdfgraphicsview.h"
#include "pdf/pdfgraphicsviewwidget.h"
#include "pdf/pdfreportexport.h"
#include "pdf/word/docxzip.h"
#include "platform/filelock.h"
#include "reportitems/pdftitleitem.h"
#include "widgets/svgbuttons.h"

#include <QElapsedTimer>
#include <QPainter>
#include <QProcess>
#include <QSignalSpy>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>
#include <QtTest>

using namespace PdfEditFakes;

namespace {

// The messages for success, for failure, and for a PDF that is in use. Success arrives through
// showTipAndView, the other two through showTip.
const QString kOk = QStringLiteral("导出成功");
const QString kFailed = QStringLiteral("导出失败");
const QString kPdfBusy = QStringLiteral("Pdf文件被占用导出失败");

// A file that cannot be opened reads as empty, so comparing with known old content also catches a
// file that has vanished.
QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The permissions a file made at path gets; the file is removed again.
QFileDevice::Permissions newFilePermissions(const QString &path)
{
    QFile probe(path);
    if (!probe.open(QIODevice::WriteOnly))
        return {};
    probe.close();
    // Read after closing and before removal, since there would be no file left to ask about
    // afterwards.
    const QFileDevice::Permissions permissions = QFileInfo(path).permissions();
    probe.remove();
    return permissions;
}

// Overwriting truncates the file and keeps its mode. A failed QVERIFY returns from this helper and
// marks the test as failed, but the caller carries on with its next line.
void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// Returns standard output and nothing else. A program that does not start gives an empty string,
// so the caller's pattern check is what fails. The wait ends after 60 seconds.
QString run(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    process.waitForFinished(60000);
    return QString::fromUtf8(process.readAllStandardOutput());
}

// The report's text as poppler reads it, with the unit symbols decomposed ("℃" to "°C").
QString normalisedText(const QString &pdf)
{
    QString error;
    const QString text = docxcheck::pdfText(pdf, error).normalized(QString::NormalizationForm_KC);
    // An error takes the place of the text, so the check that fails on it prints the cause.
    return error.isEmpty() ? text : error;
}

// A table row of the tool with dashes for its maximum, minimum and average, nothing after them.
bool hasDashedRow(const QString &text, const QString &tool)
{
    // After the third dash pair the line must end or a gap of two or more blanks must follow, as
    // before another column. "R2  --  --  --" matches, while "R2  --  --  -- °C" does not, because
    // one blank and a unit follow. The tool name goes into the pattern as it is, so it must hold
    // no regular expression characters.
    return text.contains(QRegularExpression(QStringLiteral("(^|\\s)%1\\s+--\\s+--\\s+--(\\s*$|\\s{2,})").arg(tool),
                                            QRegularExpression::MultilineOption));
}

// Finds the title among the items of the first page, so the document must have one. Returns null
// when there is no title; the item still belongs to its page.
PdfTitleItem *titleOf(const ImagePdfOptWidget &document)
{
    for (PdfProxyWidget *item : document.page(0)->view()->items()) {
        if (auto *title = dynamic_cast<PdfTitleItem *>(item))
            return title;
    }
    return nullptr;
}

// The share of pixels whose channels differ by more than 64 anywhere, at a quarter of the size: text
// rasterised by poppler lies a pixel away from the toolkit's own.
double differingShare(const QImage &a, const QImage &b)
{
    // Both images are scaled to a quarter of the first one's size, so the loops can use one width
    // and height for both. For 827 by 1170 that is 207 by 293, or 60651 pixels, of which the
    // caller's 2 percent is about 1213.
    const QSize small = a.size() / 4;
    const QImage x
        = a.scaled(small, Qt::IgnoreAspectRatio, Qt::SmoothTransformation).convertToFormat(QImage::Format_RGB32);
    const QImage y
        = b.scaled(small, Qt::IgnoreAspectRatio, Qt::SmoothTransformation).convertToFormat(QImage::Format_RGB32);
    qint64 differing = 0;
    for (int row = 0; row < x.height(); ++row) {
        // Reading a line as QRgb needs 32 bits per pixel, which the conversion to Format_RGB32
        // guarantees.
        const auto *p = reinterpret_cast<const QRgb *>(x.constScanLine(row));
        const auto *q = reinterpret_cast<const QRgb *>(y.constScanLine(row));
        for (int col = 0; col < x.width(); ++col) {
            if (qAbs(qRed(p[col]) - qRed(q[col])) > 64 || qAbs(qGreen(p[col]) - qGreen(q[col])) > 64
                || qAbs(qBlue(p[col]) - qBlue(q[col])) > 64)
                ++differing;
        }
    }
    return double(differing) / (double(x.width()) * x.height());
}

// Paints a page directly, without going through a PDF, as the reference for the exported one. The
// size is the one pdfOfTwoDocuments() requires of the page read back, so the two can be compared
// without stretching.
QImage renderedPage(const PdfGraphicsviewWidget &page)
{
    QImage image(827, 1170, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    QFont font = painter.font();
    // Font and antialiasing are set before the page paints, because a fresh painter on an image
    // starts with the default font and without antialiasing. A change here alters the reference,
    // not the export.
    font.setPixelSize(14);
    painter.setFont(font);
    painter.setRenderHint(QPainter::Antialiasing, true);
    page.renderPage(&painter);
    return image;
}

// The template unpacked, its main document replaced unless documentXml is null, packed again. With
// pictureBlocked a folder stands where the first picture's file goes.
QString changedTemplate(const QString &folder, const QByteArray &documentXml, bool pictureBlocked)
{
    int code = -1;
    const QString unpacked = folder + QStringLiteral("/unpacked");
    // An empty path reports failure at whichever step it happens, and the caller checks for it.
    if (!unzipToFolder(QStringLiteral(THERMAL_WORD_TEMPLATE_DOCX), unpacked, code))
        return {};
    // Null and empty differ here: a null array keeps the template's own document, while an empty
    // one that is not null would replace it with nothing.
    if (!documentXml.isNull()) {
        QFile part(unpacked + QStringLiteral("/word/document.xml"));
        if (!part.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return {};
        part.write(documentXml);
        part.close();
    }
    // A file cannot be opened for writing where a folder of that name stands, which makes storing
    // the picture fail without touching permissions.
    if (pictureBlocked && !QDir().mkpath(unpacked + QStringLiteral("/word/media/rId2.png")))
        return {};
    // The new archive lies beside the unpacked folder, not in it, so it does not become part of
    // its own contents.
    const QString docx = folder + QStringLiteral("/changed.docx");
    return zipFolder(docx, unpacked, code) ? docx : QString();
}

} // namespace

// init() gives each test a new output folder, fresh dialog answers and a page with two open
// documents. Results are read from two signals: showTip carries a failure message, and
// showTipAndView carries the success message, the path and a flag. The flag is true for a PDF
// written to a new path, and false for one written over an existing file or for a Word document.
class TestPdfReportExport : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Keeps Qt's standard locations apart from the user's real ones for the whole run.
        QStandardPaths::setTestModeEnabled(true);
        registerPdfComponentMetaTypes();
        // The two photos are made once and shared; init() opens them again for each test.
        m_typeFour = m_photos.savedPhoto(QStringLiteral("a.jpg"));
        m_typeNineteen = m_photos.familySPhoto(QStringLiteral("c.jpg"));
    }

    void init()
    {
        // The previous folder goes away on this assignment, after cleanup() has already destroyed
        // the page that wrote into it.
        m_out = std::make_unique<QTemporaryDir>();
        m_own.settings.setPdfDir(m_out->path());
        // Resets the answers and the recorded questions in place, so a save path or export type
        // set by one test does not reach the next.
        m_dialogs = FakeDialogs();
        m_page = std::make_unique<PdfEditWidget>(UnitSettings(m_own.settings), FolderSettings(m_own.settings));
        m_page->setDialogs(&m_dialogs);
        m_page->exporter()->setTemplatePath(QStringLiteral(THERMAL_WORD_TEMPLATE_DOCX));
        m_page->resize(1600, 900);
        // In spite of its name, delOpenPdf() opens a document for the photo, as the count of two
        // below confirms.
        m_page->delOpenPdf(m_typeFour, 1);
        m_page->delOpenPdf(m_typeNineteen, 0);
        QCOMPARE(m_page->documents().size(), 2);
    }

    // QtTest runs this after a failed test too, so the page is gone before init() replaces the
    // folder and dialogs.
    void cleanup()
    {
        m_page.reset();
        PdfPageFixtures::flush();
    }

    void names_data()
    {
        // The date is fixed, so the expected names can be written out. Characters that are unfit
        // for a file name each become an underscore, leading dots are dropped, and another
        // underscore joins the date.
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("fileName");
        QTest::newRow("title") << "Motor A"
                               << "Motor A_20260102.pdf";
        QTest::newRow("no title") << ""
                                  << "20260102.pdf";
        // The two leading dots go, and both slashes and the colon become underscores: "../a/b:c"
        // gives "_a_b_c". The title therefore cannot lead out of the folder.
        QTest::newRow("path parts") << "../a/b:c"
                                    << "_a_b_c_20260102.pdf";
        QTest::newRow("reserved") << "a*b?\"<>|\\c"
                                  << "a_b______c_20260102.pdf";
        // The newline and the final control character each become an underscore; the second of the
        // two before the date is the usual separator.
        QTest::newRow("control") << QStringLiteral("a\nb\x01") << "a_b__20260102.pdf";
        // When nothing is left of the title, its separator is dropped as well, just as for an
        // empty title.
        QTest::newRow("dots and spaces only") << " . .."
                                              << "20260102.pdf";
        // The title is cut to 100 characters; the date and extension are added after that and are
        // not counted.
        QTest::newRow("long") << QString(150, QLatin1Char('x'))
                              << QString(100, QLatin1Char('x')) + QLatin1String("_20260102.pdf");
    }

    void names()
    {
        QFETCH(QString, title);
        QFETCH(QString, fileName);
        const QString target
            = PdfReportExport::defaultTarget(m_out->path(), title, QDate(2026, 1, 2), QStringLiteral(".pdf"));
        QCOMPARE(target, m_out->path() + QLatin1String("/") + fileName);
    }

    // Two documents in one A4 file, in list order (a document's first page shows its photo's name), each
    // page as the page paints itself.
    void pdfOfTwoDocuments()
    {
        const QString pdfinfo = QStandardPaths::findExecutable(QStringLiteral("pdfinfo"));
        if (pdfinfo.isEmpty())
            QSKIP("poppler is not installed");
        QSignalSpy done(m_page.get(), &PdfEditWidget::showTipAndView);
        m_page->form().saveBtn->click();
        // The PDF is written during the click, so the signal is already there without waiting; a
        // Word export reports later.
        QCOMPARE(done.count(), 1);
        const QString target = done.first().at(1).toString();
        QCOMPARE(done.first().at(0).toString(), kOk);
        QVERIFY(done.first().at(2).toBool());
        QCOMPARE(QFileInfo(target).absolutePath(), m_out->path());
        QVERIFY(target.endsWith(QDate::currentDate().toString(QStringLiteral("yyyyMMdd")) + QLatin1String(".pdf")));

        QList<PdfGraphicsviewWidget *> pages;
        QStringList captions;
        for (ImagePdfOptWidget *document : m_page->documents()) {
            for (int i = 0; i < document->pageCount(); ++i) {
                pages.append(document->page(i));
                // Later pages get an empty caption, which the text check below finds in whatever
                // the page contains, so the photo name is required on first pages alone.
                captions.append(i == 0 ? QFileInfo(document->sourceFile()).fileName() : QString());
            }
        }
        const QString info = run(pdfinfo, { target });
        QVERIFY2(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+%1\\b").arg(pages.size()))),
                 qPrintable(info));
        // Accepts both whole points, 595 x 842, and fractional ones such as 595.28 x 841.89.
        QVERIFY2(info.contains(
                     QRegularExpression(QStringLiteral("Page size:\\s+595(\\.\\d+)? x 84(2|1\\.89) pts \\(A4\\)"))),
                 qPrintable(info));

        QString error;
        // The text extractor ends a page with a form feed, so after splitting, entry i belongs to
        // page i, counted from 0. The page images are counted from 1, hence i + 1 below.
        const QStringList texts = docxcheck::pdfText(target, error).split(QLatin1Char('\f'));
        QVERIFY2(error.isEmpty(), qPrintable(error));
        for (int i = 0; i < pages.size(); ++i) {
            QVERIFY2(texts.at(i).contains(captions.at(i)), qPrintable(QString::number(i) + texts.at(i)));
            const QImage printed = docxcheck::pdfPage(target, i + 1, 100, error);
            QCOMPARE(printed.size(), QSize(827, 1170));
            const double share = differingShare(printed, renderedPage(*pages.at(i)));
            // Set this variable to keep both pictures for comparison. They are saved before the
            // limit is checked, so they exist when it fails. The folder must already be there,
            // because saving an image does not create it.
            if (qEnvironmentVariableIsSet("THERMAL_SHOTS")) {
                printed.save(QStringLiteral("/tmp/shots/report_pdf_%1.png").arg(i));
                renderedPage(*pages.at(i)).save(QStringLiteral("/tmp/shots/report_render_%1.png").arg(i));
            }
            QVERIFY2(share < 0.02, qPrintable(QString::number(share)));
        }
        if (qEnvironmentVariableIsSet("THERMAL_SHOTS"))
            docxcheck::pdfPage(target, 1, 100, error).save(QStringLiteral("/tmp/shots/report_pdf_page1.png"));
    }

    void titleNamesTheFile()
    {
        ImagePdfOptWidget *document = m_page->currentDocument();
        PdfTitleItem *title = titleOf(*document);
        QVERIFY(title);
        // The title is changed on the open page and not saved anywhere, so the export must read
        // the live item.
        title->setTitle(QStringLiteral("../a/b:c"));
        QSignalSpy done(m_page.get(), &PdfEditWidget::showTipAndView);
        m_page->exportPdf();
        QCOMPARE(done.count(), 1);
        QCOMPARE(done.first().at(1).toString(),
                 m_out->filePath(QLatin1String("_a_b_c_") + QDate::currentDate().toString(QStringLiteral("yyyyMMdd"))
                                 + QLatin1String(".pdf")));
        // Hidden files are counted too, so a temporary file left beside the report would show up
        // here.
        QCOMPARE(QDir(m_out->path()).entryList(QDir::Files | QDir::Hidden).size(), 1);
    }

    // A new report has the mode of any new file under the umask; one written over keeps its mode.
    void existingTargetAsks()
    {
        QSignalSpy done(m_page.get(), &PdfEditWidget::showTipAndView);
        QSignalSpy tip(m_page.get(), &PdfEditWidget::showTip);
        m_page->exportPdf();
        QCOMPARE(done.count(), 1);
        // takeFirst() empties the spy, so the counts further down start again from 0.
        const QString target = done.takeFirst().at(1).toString();
        QCOMPARE(QFileInfo(target).permissions(), newFilePermissions(m_out->filePath(QStringLiteral("probe"))));
        writeFile(target, "old report");
        // Mode 0640. QFile reports the current user's rights next to the owner's, so both sets are
        // named for the later comparison to hold.
        const QFileDevice::Permissions kept = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadUser
            | QFileDevice::WriteUser | QFileDevice::ReadGroup;
        QVERIFY(QFile::setPermissions(target, kept));

        // The fresh dialogs hold no save path, which counts as cancelling. The single recorded
        // question also shows that the first export, with no file in the way, did not ask.
        m_page->exportPdf(); // cancelled
        QCOMPARE(m_dialogs.saveQuestions.size(), 1);
        // The dialog is offered the target without its four characters ".pdf"; the extension
        // appears in the filter instead.
        QCOMPARE(m_dialogs.saveQuestions.first(),
                 (QStringList { QStringLiteral("导出"), target.left(target.size() - 4), QStringLiteral("(*.pdf)") }));
        QCOMPARE(readAll(target), QByteArray("old report"));
        QCOMPARE(done.count() + tip.count(), 0);

        // Choosing the same path is the consent to replace the file: the content becomes a PDF,
        // the mode set above survives and the flag is false.
        m_dialogs.savePath = target; // over the old file
        m_page->exportPdf();
        QCOMPARE(done.count(), 1);
        QVERIFY(!done.takeFirst().at(2).toBool());
        QVERIFY(readAll(target).startsWith("%PDF"));
        QCOMPARE(QFileInfo(target).permissions(), kept);

        // The default target still exists, so the dialog is asked again, and this time its answer
        // leads to a path where nothing stands yet.
        m_dialogs.savePath = m_out->filePath(QStringLiteral("other.pdf")); // a new file
        m_page->exportPdf();
        QCOMPARE(done.count(), 1);
        QCOMPARE(done.first().at(1).toString(), m_out->filePath(QStringLiteral("other.pdf")));
        QVERIFY(done.first().at(2).toBool());
    }

    void nothingWithoutDocument()
    {
        m_page->handleClearAllItems();
        QVERIFY(!m_page->currentDocument());
        QSignalSpy tip(m_page.get(), &PdfEditWidget::showTip);
        QSignalSpy done(m_page.get(), &PdfEditWidget::showTipAndView);
        m_page->exportPdf();
        // Type 1 selects Word, so both formats are tried without a document. Neither may send a
        // message or leave a file.
        m_dialogs.exportType = 1;
        m_page->exportFun();
        QCOMPARE(tip.count() + done.count(), 0);
        QVERIFY(QDir(m_out->path()).isEmpty());
    }

    void pdfFailures()
    {
        QSignalSpy tip(m_page.get(), &PdfEditWidget::showTip);
        QSignalSpy done(m_page.get(), &PdfEditWidget::showTipAndView);
        const QString missing = m_out->filePath(QStringLiteral("gone"));
        // The folder is changed after the page was built, so the export has to read the setting
        // when it runs. A missing folder is a failure and is not created.
        m_own.settings.setPdfDir(missing);
        m_page->exportPdf();
        QCOMPARE(tip.count(), 1);
        QCOMPARE(tip.takeFirst().at(0).toString(), kFailed);
        QVERIFY(!QFileInfo::exists(missing));

        m_own.settings.setPdfDir(m_out->path());
        m_page->exportPdf();
        QCOMPARE(done.count(), 1);
        const QString target = done.takeFirst().at(1).toString();
        const QByteArray old = readAll(target);
        m_dialogs.savePath = target;
        // Stands in for the last step, moving the finished part file over the target. Returning
        // false makes that step fail after the new content has been prepared.
        m_page->exporter()->setReplaceFile([](PartFile &) { return false; });
        m_page->exportPdf();
        QCOMPARE(tip.count(), 1);
        QCOMPARE(tip.takeFirst().at(0).toString(), kFailed);
        // Said to be in use only while another writer holds the target.
        FileWriteLock holder;
        // The replacement still fails as before, but now another writer holds the target, and that
        // changes the message from a general failure to a file in use.
        QCOMPARE(holder.tryLock(target), FileLockResult::Held);
        m_page->exportPdf();
        QCOMPARE(tip.count(), 1);
        QCOMPARE(tip.takeFirst().at(0).toString(), kPdfBusy);
        QCOMPARE(done.count(), 0);
        QCOMPARE(readAll(target), old);
        // After both failures the old report is the one file in the folder, hidden ones included,
        // so the part files are gone.
        QCOMPARE(QDir(m_out->path()).entryList(QDir::Files | QDir::Hidden).size(), 1);
    }

    void wordDocument()
    {
        QString missing;
        if (!docxcheck::toolsAvailable(missing))
            QSKIP(qPrintable(missing + QStringLiteral(" not installed")));
        QSignalSpy done(m_page.get(), &PdfEditWidget::showTipAndView);
        QSignalSpy tip(m_page.get(), &PdfEditWidget::showTip);
        m_dialogs.exportType = 1;
        QElapsedTimer clock;
        // Started before the click so that the measured time covers the whole wait for the report.
        clock.start();
        m_page->form().exportBtn->click();
        // Success is not reported during the click but at least 450 ms after it, so the test waits
        // in the event loop.
        QCOMPARE(done.count(), 0);
        QTRY_COMPARE(done.count(), 1);
        QVERIFY(clock.elapsed() >= 450);
        QCOMPARE(tip.count(), 0);
        QCOMPARE(done.first().at(0).toString(), kOk);
        QVERIFY(!done.first().at(2).toBool());
        const QString target = done.first().at(1).toString();
        QVERIFY(target.endsWith(QDate::currentDate().toString(QStringLiteral("yyyyMMdd")) + QLatin1String(".docx")));

        QString error;
        QVERIFY2(docxcheck::zipIntact(target, error), qPrintable(error));
        QTemporaryDir unpacked;
        int code = -1;
        QVERIFY(unzipToFolder(target, unpacked.path(), code));
        QXmlStreamReader reader(readAll(unpacked.filePath(QStringLiteral("word/document.xml"))));
        int breaks = 0;
        while (!reader.atEnd()) {
            reader.readNext();
            // The local name "br" is compared without its prefix, but the attribute is looked up
            // by its qualified name "w:type". Other line breaks in the document are not counted.
            if (reader.isStartElement() && reader.name() == QLatin1String("br")
                && reader.attributes().value(QStringLiteral("w:type")) == QLatin1String("page"))
                ++breaks;
        }
        // The loop also ends when the XML is broken, so the error must be checked before the count
        // means anything.
        QVERIFY2(!reader.hasError(), qPrintable(reader.errorString()));
        // Two documents need one page break between them and none after the last.
        QCOMPARE(breaks, 1);
        QCOMPARE(docxcheck::pictureProblems(unpacked.path()), QStringList());

        const QString pdf = docxcheck::convertToPdf(target, m_out->filePath(QStringLiteral("converted")), error);
        QVERIFY2(!pdf.isEmpty(), qPrintable(error));
        const QString text = docxcheck::pdfText(pdf, error);
        const QString title = m_page->documents().first()->reportName();
        for (const QString &expected : { title, QStringLiteral("区域测温分析"), QStringLiteral("全图"),
                                         QStringLiteral("审核人"), QStringLiteral("日期") })
            QVERIFY2(text.contains(expected), qPrintable(expected + QLatin1String("\n") + text));
        QVERIFY2(text.contains(PdfPageFixtures::toolName(0)) || text.contains(QStringLiteral("R1")), qPrintable(text));
        if (qEnvironmentVariableIsSet("THERMAL_SHOTS"))
            docxcheck::pdfPage(pdf, 1, 80, error).save(QStringLiteral("/tmp/shots/report_docx_page1.png"));
    }

    // A tool whose pixels are all excluded has no value: dashes without a unit in the PDF and in the
    // Word document, never a range limit.
    void excludedToolDashed()
    {
        QString missing;
        if (!docxcheck::toolsAvailable(missing))
            QSKIP(qPrintable(missing + QStringLiteral(" not installed")));
        // Starts over with a page that holds one document. The dialogs and the template belong to
        // the page and must be set again, as in init().
        m_page = std::make_unique<PdfEditWidget>(UnitSettings(m_own.settings), FolderSettings(m_own.settings));
        m_page->setDialogs(&m_dialogs);
        m_page->exporter()->setTemplatePath(QStringLiteral(THERMAL_WORD_TEMPLATE_DOCX));
        m_page->delOpenPdf(m_photos.photoWithExcludedTool(QStringLiteral("excluded.jpg")), 1);
        QCOMPARE(m_page->documents().size(), 1);

        QSignalSpy done(m_page.get(), &PdfEditWidget::showTipAndView);
        m_page->form().saveBtn->click();
        QCOMPARE(done.count(), 1);
        QCOMPARE(done.first().at(0).toString(), kOk);
        const QString pdfText = normalisedText(done.first().at(1).toString());
        QVERIFY2(hasDashedRow(pdfText, QStringLiteral("R2")), qPrintable(pdfText));
        // R1 has measured values. Requiring that its row is not dashed shows that the pattern
        // tells the two tools apart.
        QVERIFY2(!hasDashedRow(pdfText, QStringLiteral("R1")), qPrintable(pdfText));

        m_dialogs.exportType = 1;
        m_page->form().exportBtn->click();
        // The spy still holds the PDF's signal, so the Word result is the second entry and is read
        // with last().
        QTRY_COMPARE(done.count(), 2);
        QCOMPARE(done.last().at(0).toString(), kOk);
        QString error;
        const QString pdf = docxcheck::convertToPdf(done.last().at(1).toString(),
                                                    m_out->filePath(QStringLiteral("converted")), error);
        QVERIFY2(!pdf.isEmpty(), qPrintable(error));
        const QString wordText = normalisedText(pdf);
        QVERIFY2(hasDashedRow(wordText, QStringLiteral("R2")), qPrintable(wordText));
    }

    void wordFailures_data()
    {
        QTest::addColumn<bool>("templateMissing");
        QTest::addColumn<QByteArray>("documentXml"); // null: the template's own
        QTest::addColumn<bool>("pictureBlocked");
        QTest::newRow("no template") << true << QByteArray() << false;
        // Well-formed XML without a w:body, so there is no place for the report to go.
        QTest::newRow("no body") << false
                                 << QByteArray("<?xml version=\"1.0\"?><w:document "
                                               "xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/"
                                               "main\"></w:document>")
                                 << false;
        // The body opens but is never closed, so the error surfaces after reading has already
        // reached the body.
        QTest::newRow("unparsable") << false << QByteArray("<?xml version=\"1.0\"?><w:document><w:body>") << false;
        // The body already names the picture when its file fails.
        QTest::newRow("picture not stored") << false << QByteArray() << true;
    }

    void wordFailures()
    {
        QFETCH(bool, templateMissing);
        QFETCH(QByteArray, documentXml);
        QFETCH(bool, pictureBlocked);
        // A folder of its own keeps the altered template out of the output folder, whose files are
        // counted at the end.
        QTemporaryDir work;
        const QString templatePath = templateMissing ? work.filePath(QStringLiteral("missing.docx"))
                                                     : changedTemplate(work.path(), documentXml, pictureBlocked);
        QVERIFY(!templatePath.isEmpty());
        m_page->exporter()->setTemplatePath(templatePath);
        // Works out the path the export will choose by itself, so that the file put there is the
        // one in the way.
        const QString target = PdfReportExport::defaultTarget(m_out->path(), m_page->currentDocument()->reportName(),
                                                              QDate::currentDate(), QStringLiteral(".docx"));
        writeFile(target, "old document");
        // Agrees to overwrite, so that the old document survives because of the failure and not
        // because of a cancelled dialog.
        m_dialogs.savePath = target;
        QSignalSpy tip(m_page.get(), &PdfEditWidget::showTip);
        QSignalSpy done(m_page.get(), &PdfEditWidget::showTipAndView);
        m_page->exportWord();
        QCOMPARE(tip.count(), 1);
        QCOMPARE(tip.first().at(0).toString(), kFailed);
        // Success would be reported with a delay, so the test waits longer than that before
        // claiming that none came.
        QTest::qWait(600);
        QCOMPARE(done.count(), 0);
        QCOMPARE(readAll(target), QByteArray("old document"));
        QCOMPARE(QDir(m_out->path()).entryList(QDir::Files | QDir::Hidden).size(), 1);
        // Only the export's own folder was used, and it is gone.
        QCOMPARE(QDir(SystemSettings::instance().appTempDir())
                     .entryList({ QStringLiteral("wordexport-*") }, QDir::Dirs | QDir::Hidden)
                     .size(),
                 0);
    }

    // A folder that cannot take the file, or a target that cannot be replaced, keeps the old document.
    void wordTargetBusy()
    {
        QSignalSpy tip(m_page.get(), &PdfEditWidget::showTip);
        QSignalSpy done(m_page.get(), &PdfEditWidget::showTipAndView);
        const QString missing = m_out->filePath(QStringLiteral("gone"));
        // As for the PDF, a missing folder fails without being created.
        m_own.settings.setPdfDir(missing);
        m_page->exportWord();
        QCOMPARE(tip.count(), 1);
        QCOMPARE(tip.takeFirst().at(0).toString(), kFailed);
        QVERIFY(!QFileInfo::exists(missing));

        m_own.settings.setPdfDir(m_out->path());
        const QString target = PdfReportExport::defaultTarget(m_out->path(), m_page->currentDocument()->reportName(),
                                                              QDate::currentDate(), QStringLiteral(".docx"));
        writeFile(target, "old document");
        m_dialogs.savePath = target;
        // This replacement stays in force for both exports below; the lock taken between them is
        // what changes the message.
        m_page->exporter()->setReplaceFile([](PartFile &) { return false; });
        m_page->exportWord();
        QCOMPARE(tip.count(), 1);
        QCOMPARE(tip.takeFirst().at(0).toString(), kFailed);
        FileWriteLock holder;
        QCOMPARE(holder.tryLock(target), FileLockResult::Held);
        m_page->exportWord();
        QCOMPARE(tip.count(), 1);
        QCOMPARE(tip.first().at(0).toString(), QStringLiteral("Word文件被占用导出失败"));
        // One wait covers the attempts above: a delayed success from whichever of them would have
        // arrived by now.
        QTest::qWait(600);
        QCOMPARE(done.count(), 0);
        QCOMPARE(readAll(target), QByteArray("old document"));
        QCOMPARE(QDir(m_out->path()).entryList(QDir::Files | QDir::Hidden).size(), 1);
    }

    void controlCharactersStayValidXml()
    {
        PdfWordBlock table;
        table.kind = PdfWordBlock::Kind::DataTable;
        // The literal is split because a hexadecimal escape takes as many digits as follow:
        // "\x01b" would be one character, not a control character and a "b".
        table.rows = { { DocxCellInfo { QStringLiteral("a\x01"
                                                       "b\x1f<&>"),
                                        false, QColor() } } };
        table.rowCount = 1;
        table.columnCount = 1;
        PdfWordBlock heading;
        heading.text = QStringLiteral("t\x02");
        QByteArray xml;
        QXmlStreamWriter writer(&xml);
        // writeDocxBody() writes inside an element that the caller has opened. The w prefix is
        // declared on it, because the reader would otherwise reject the prefixed names as
        // undeclared.
        writer.writeStartElement(QStringLiteral("body"));
        writer.writeNamespace(QStringLiteral("http://schemas.openxmlformats.org/wordprocessingml/2006/main"),
                              QStringLiteral("w"));
        // XML 1.0 does not allow these control characters even when escaped, so they have to be
        // dropped, while "<&>" is escaped and must read back unchanged: the cell becomes "ab<&>".
        PdfReportExport::writeDocxBody(writer, QString(), { { { heading, table } }, { { heading } } });
        writer.writeEndElement();
        QXmlStreamReader reader(xml);
        QString text;
        while (!reader.atEnd()) {
            reader.readNext();
            if (reader.isCharacters())
                text += reader.text();
        }
        QVERIFY2(!reader.hasError(), qPrintable(reader.errorString()));
        QVERIFY2(text.contains(QStringLiteral("ab<&>")), xml.mid(xml.indexOf("<w:tc>")).constData());
        // Two documents are passed, the first with a heading and a table, the second with a
        // heading, so one break is expected.
        QCOMPARE(xml.count("w:type=\"page\""), 1);
    }

private:
    PhotoFolder m_photos;
    QString m_typeFour;
    QString m_typeNineteen;
    // The page keeps a pointer to this object, so init() assigns new content to it and does not
    // create another one.
    FakeDialogs m_dialogs;
    std::unique_ptr<QTemporaryDir> m_out;
    OwnSettings m_own;
    // Declared last so that it is destroyed first, while the dialogs, settings and folder it works
    // with still exist.
    std::unique_ptr<PdfEditWidget> m_page;
};

QTEST_MAIN(TestPdfReportExport)
#include "tst_pdfreportexport.moc"
