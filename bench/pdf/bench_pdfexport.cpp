// The editor's export of a 40-page report (20 photos of 640 x 512, each in the picture template with
// the visible picture, the tool table, the histogram and the line chart added: two pages per photo),
// printed in the application's font, to PDF beside rendering the same pages into 827 x 1170 images,
// and to Word, its contents gathered from the pages as the editor's button does, beside packing a
// folder of the same pictures as PNG files.

#include "pdfeditfakes.h"

#include "common/benchsupport.h"

#include "app/startup.h"
#include "base/settingsviews.h"
#include "base/systemsettings.h"
#include "pdf/imagepdfoptwidget.h"
#include "pdf/pdfeditwidget.h"
#include "pdf/pdfgraphicsviewwidget.h"
#include "pdf/pdfreportexport.h"
#include "pdf/word/docxzip.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFile>
#include <QPainter>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <memory>

namespace {

// One report is built in main and shared by all the benchmarks, which export, render or pack it
// without adding documents. The editor owns the documents, and the report keeps pointers to them
// beside Word contents gathered in advance. Output files go into the report's own temporary
// directory. The PDF and Word exports also sum processor time, which main prints next to the wall
// time ratios. Since the report holds widgets, it has to be created after the application object
// and released before it.
constexpr int kDocuments = 20;
constexpr int kPictureTemplate = 2;
// Visible picture, tool table, histogram, line chart.
constexpr int kAddedComponents[] = { 3, 6, 10, 11 };

// Members are destroyed in reverse order, so the editor goes before the photo folder its documents
// were opened from. The pointers in documents are borrowed from the editor and must not be
// deleted.
struct Report {
    PdfEditFakes::PhotoFolder photos;
    PdfEditWidget editor { UnitSettings(SystemSettings::instance()), FolderSettings(SystemSettings::instance()) };
    QTemporaryDir out;
    QList<const ImagePdfOptWidget *> documents;
    // Gathered once, for the benchmarks that leave the gathering out of their time. BM_ExportWord
    // collects its own afresh.
    QList<PdfWordDocument> words;
    int pages = 0;

    Report()
    {
        for (int i = 0; i < kDocuments; ++i) {
            // The components carry no document argument, so they have to be added right after
            // their own photo is opened and before the next one is.
            editor.delOpenPdf(photos.savedPhoto(QStringLiteral("p%1.jpg").arg(i)), kPictureTemplate);
            for (int component : kAddedComponents)
                editor.addComponentOpt(component);
        }
        for (const ImagePdfOptWidget *document : editor.documents()) {
            documents.append(document);
            words.append(document->wordContents());
            pages += document->pageCount();
        }
    }
};

// Made and destroyed inside main, while the application exists.
std::unique_ptr<Report> g_report;

// Valid only between the creation and the reset of g_report in main; outside that span it would
// dereference null.
Report &report()
{
    return *g_report;
}

// Runs work and adds the processor time it took, of every thread of the process, to seconds. Pinned
// to one core, the wall time of an export is about this sum.
template<class Work> void addCpuTime(double &seconds, Work &&work)
{
    // The reading is for the whole process, so work done by other threads in the meantime counts
    // too. The sum grows over all calls and is divided later by setCpuCounter.
    const double start = benchsupport::processCpuSeconds();
    work();
    seconds += benchsupport::processCpuSeconds() - start;
}

// Turns the summed seconds into milliseconds per iteration: 2.4 s over 3 iterations gives 800. The
// lower bound of 1 keeps the division off zero.
void setCpuCounter(benchmark::State &state, double seconds)
{
    state.counters["cpu_ms"] = seconds * 1e3 / double(std::max<benchmark::IterationCount>(1, state.iterations()));
}

void BM_ExportPdf(benchmark::State &state)
{
    Report &r = report();
    const QString target = r.out.filePath(QStringLiteral("r.pdf"));
    bool written = false;
    double cpu = 0;
    benchsupport::timeFrames(
        state, 827 * 1170 * 3, &written, [] {},
        [&] { addCpuTime(cpu, [&] { written = r.editor.exporter()->exportPdf(r.documents, target); }); });
    setCpuCounter(state, cpu);
    state.counters["pages"] = r.pages;
    // QFile::copy does not overwrite an existing file, so the earlier copy is removed first. Both
    // calls come after the timing, and their results are not checked: if the folder does not
    // exist, the benchmark simply goes on without a copy.
    QFile::remove(QStringLiteral("/tmp/pdfspeed-out/r.pdf"));
    QFile::copy(target, QStringLiteral("/tmp/pdfspeed-out/r.pdf"));
    if (!written)
        state.SkipWithError("the PDF was not written");
}
BENCHMARK(BM_ExportPdf)->Unit(benchmark::kMillisecond)->UseManualTime();

void BM_RenderPagesToImages(benchmark::State &state)
{
    Report &r = report();
    // A single image serves all the pages, so allocating it is not part of the measured work.
    QImage image(827, 1170, QImage::Format_RGB32);
    benchsupport::timeFrames(
        state, 827 * 1170 * 3, &image, [] {},
        [&] {
            for (const ImagePdfOptWidget *document : r.documents) {
                for (int i = 0; i < document->pageCount(); ++i) {
                    // Clears the page drawn before; a new QImage also starts with undefined
                    // pixels. The painter below lives for one pass of the loop, so it has ended
                    // before the next fill.
                    image.fill(Qt::white);
                    QPainter painter(&image);
                    document->page(i)->renderPage(&painter);
                }
            }
        });
    state.counters["pages"] = r.pages;
}
BENCHMARK(BM_RenderPagesToImages)->Unit(benchmark::kMillisecond)->UseManualTime();

void BM_ExportWord(benchmark::State &state)
{
    Report &r = report();
    const QString target = r.out.filePath(QStringLiteral("r.docx"));
    bool written = false;
    double cpu = 0;
    benchsupport::timeFrames(
        state, 827 * 1170 * 3, &written, [] {},
        [&] {
            // Gathering the contents lies inside both the wall time and the processor time, in
            // contrast to BM_WriteWordPackage, which uses the contents stored in the report.
            addCpuTime(cpu, [&] {
                QList<PdfWordDocument> words;
                for (const ImagePdfOptWidget *document : qAsConst(r.documents))
                    words.append(document->wordContents());
                written = r.editor.exporter()->exportWord(words, target);
            });
        });
    setCpuCounter(state, cpu);
    if (!written)
        state.SkipWithError("the Word file was not written");
}
BENCHMARK(BM_ExportWord)->Unit(benchmark::kMillisecond)->UseManualTime();

// The export's file work alone, without the wait box: the body into a freshly unpacked template, then packing.
void BM_WriteWordPackage(benchmark::State &state)
{
    Report &r = report();
    QTemporaryDir work;
    const QString folder = work.filePath(QStringLiteral("template"));
    const QString target = r.out.filePath(QStringLiteral("package.docx"));
    bool written = false;
    // The first lambda unpacks the template into the folder again, because writeWordPackage puts
    // the report's body into those files. Without it, a later run would start from a folder
    // already filled by the run before.
    benchsupport::timeFrames(
        state, 827 * 1170 * 3, &written,
        [&] {
            int code = ZipCode::Ok;
            unzipToFolder(QStringLiteral(THERMAL_WORD_TEMPLATE_DOCX), folder, code);
        },
        [&] { written = PdfReportExport::writeWordPackage(folder, r.words, target); });
    QFile::remove(QStringLiteral("/tmp/pdfspeed-out/p.docx"));
    QFile::copy(target, QStringLiteral("/tmp/pdfspeed-out/p.docx"));
    if (!written)
        state.SkipWithError("the Word package was not written");
}
BENCHMARK(BM_WriteWordPackage)->Unit(benchmark::kMillisecond)->UseManualTime();

void BM_ZipSamePictures(benchmark::State &state)
{
    Report &r = report();
    QTemporaryDir folder;
    int count = 0;
    for (const PdfWordDocument &document : r.words) {
        for (const PdfWordContent &page : document) {
            for (const PdfWordBlock &block : page) {
                // The counter goes up with each saved picture, logo or not, so file names never
                // collide across pages and documents, and its final value is the number of
                // pictures. Blocks without a logo take no number.
                if (!block.logo.isNull())
                    block.logo.save(folder.filePath(QStringLiteral("%1.png").arg(count++)));
                for (const DocxImageInfo &picture : block.images)
                    picture.image.save(folder.filePath(QStringLiteral("%1.png").arg(count++)));
            }
        }
    }
    // The archive is written outside the folder being packed, so it cannot end up among its own
    // contents.
    const QString target = r.out.filePath(QStringLiteral("pictures.zip"));
    bool written = false;
    benchsupport::timeFrames(
        state, 827 * 1170 * 3, &written, [] {},
        [&] {
            int code = ZipCode::Ok;
            written = zipFolder(target, folder.path(), code);
        });
    state.counters["pictures"] = count;
}
BENCHMARK(BM_ZipSamePictures)->Unit(benchmark::kMillisecond)->UseManualTime();

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // Points QStandardPaths at test locations instead of the user's own. It comes before the
    // report, whose editor is the first here to ask for SystemSettings.
    QStandardPaths::setTestModeEnabled(true);
    // The font must be in place before the report is built, since the Word contents and page
    // counts are taken in its constructor.
    QApplication::setFont(applicationFont());
    registerPdfComponentMetaTypes();
    g_report = std::make_unique<Report>();
    // Set before the benchmarks run, so that the exporter has its template when BM_ExportWord
    // calls it.
    report().editor.exporter()->setTemplatePath(QStringLiteral(THERMAL_WORD_TEMPLATE_DOCX));
    benchsupport::SummaryReporter reporter;
    benchsupport::runBenchmarks(argc, argv, reporter);
    std::printf("\nms per report (targets: PDF <= 1.5x rendering the pages and under 1 s; Word <= 3x packing and\n"
                "<= 1.5x the PDF of the same pages; the Word export includes the wait box's 100 ms hold after the\n"
                "file work)\n");
    benchsupport::printComparison(reporter, "BM_ExportPdf/manual_time", "BM_RenderPagesToImages/manual_time");
    benchsupport::printComparison(reporter, "BM_ExportWord/manual_time", "BM_ZipSamePictures/manual_time");
    benchsupport::printComparison(reporter, "BM_WriteWordPackage/manual_time", "BM_ZipSamePictures/manual_time");
    const double word = reporter.ms("BM_ExportWord/manual_time");
    const double pdf = reporter.ms("BM_ExportPdf/manual_time");
    // Both times must be above zero, which keeps the division valid. With 900 ms for Word and 600
    // ms for the PDF, the hold is taken off first and the ratio is 800 / 600, printed as 1.33.
    if (word > 0 && pdf > 0)
        std::printf(
            "Word export beyond the 100 ms hold %9.3f ms   PDF export %9.3f ms   ratio %.2f (target: at most 1.5)\n",
            word - 100.0, pdf, (word - 100.0) / pdf);
    const double wordCpu = reporter.counter("BM_ExportWord/manual_time", "cpu_ms");
    const double pdfCpu = reporter.counter("BM_ExportPdf/manual_time", "cpu_ms");
    if (wordCpu > 0 && pdfCpu > 0)
        std::printf("processor time, every thread: Word export %9.3f ms   PDF export %9.3f ms   ratio %.2f\n", wordCpu,
                    pdfCpu, wordCpu / pdfCpu);
    benchmark::Shutdown();
    // Widgets must be gone before the QApplication, which ends with main. Left to the global's own
    // destructor, the editor would outlive it.
    g_report.reset();
    return 0;
}
