// A report template's component codes (0, 1, 2, 3, 5, 4, 15, 6, 7, 12, then the footer 14) added to the
// first page of a page stack over a data source of 400 tools, about 11 pages once the tool table is split,
// with the thumbnails the cascade renders; beside it every resulting page rendered once into an image.

#include "pdfpagefixtures.h"

#include "common/benchsupport.h"

#include <benchmark/benchmark.h>

#include <QApplication>

#include <cstdio>
#include <memory>

namespace {

constexpr int kTools = 400;
const int kTemplate[] = { 0, 1, 2, 3, 5, 4, 15, 6, 7, 12, 14 };

PdfDataSource &source()
{
    static PdfDataSource s = [] {
        PdfDataSource filled;
        PdfPageFixtures::fillSource(filled, kTools, 3, 2);
        return filled;
    }();
    return s;
}

void applyTemplate(PdfPageFixtures::PageStack &stack)
{
    for (int code : kTemplate)
        stack.add(code);
    PdfPageFixtures::flush();
}

void BM_TemplateCascade(benchmark::State &state)
{
    std::unique_ptr<PdfPageFixtures::PageStack> stack;
    int pages = 0;
    benchsupport::timeFrames(
        state, 827 * 1170 * 3, &stack,
        [&] {
            stack.reset();
            PdfPageFixtures::flush();
            stack = std::make_unique<PdfPageFixtures::PageStack>(&source());
        },
        [&] {
            applyTemplate(*stack);
            pages = stack->count();
        });
    state.counters["pages"] = pages;
    if (pages < 10)
        state.SkipWithError("the tool table did not flow across the pages");
}
BENCHMARK(BM_TemplateCascade)->Unit(benchmark::kMillisecond)->UseManualTime();

void BM_RenderPagesOnce(benchmark::State &state)
{
    PdfPageFixtures::PageStack stack(&source());
    applyTemplate(stack);
    QImage image;
    benchsupport::timeFrames(
        state, 827 * 1170 * 3, &image, [&] { image = QImage(); },
        [&] {
            for (int i = 0; i < stack.count(); ++i)
                image = stack.view(i)->renderThumbnail();
        });
    state.counters["pages"] = stack.count();
}
BENCHMARK(BM_RenderPagesOnce)->Unit(benchmark::kMillisecond)->UseManualTime();

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchsupport::SummaryReporter reporter;
    benchsupport::runBenchmarks(argc, argv, reporter);
    std::printf("\nms per template (target: the cascade <= 2x rendering each page once)\n");
    benchsupport::printComparison(reporter, "BM_TemplateCascade/manual_time", "BM_RenderPagesOnce/manual_time");
    benchmark::Shutdown();
    return 0;
}
