// Memory of the report editor per added photo: a fresh editor gets 1, 5 and 20 family B photos of
// 640 x 512 (each in the picture template with the visible picture, the tool table, the histogram
// and the line chart added), and the growth of the resident set is divided by the photos. The
// figure of one photo includes what the first document sets up once.

#include "pdfeditfakes.h"

#include "common/benchsupport.h"

#include "app/startup.h"
#include "base/settingsviews.h"
#include "pdf/imagepdfoptwidget.h"
#include "pdf/pdfeditwidget.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QStandardPaths>

#include <malloc.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <memory>

namespace {

constexpr int kPictureTemplate = 2;
// Visible picture, tool table, histogram, line chart.
constexpr int kAddedComponents[] = { 3, 6, 10, 11 };
constexpr int kMostPhotos = 20;

// Resident bytes after the allocator gave back what it can.
double residentBytes()
{
    malloc_trim(0);
    std::ifstream statm("/proc/self/statm");
    long pages = 0;
    long resident = 0;
    statm >> pages >> resident;
    return double(resident) * double(sysconf(_SC_PAGESIZE));
}

PdfEditFakes::PhotoFolder &photos()
{
    static PdfEditFakes::PhotoFolder folder;
    return folder;
}

QStringList &photoPaths()
{
    static QStringList paths = [] {
        QStringList made;
        for (int i = 0; i < kMostPhotos; ++i)
            made << photos().savedPhoto(QStringLiteral("m%1.jpg").arg(i));
        return made;
    }();
    return paths;
}

void BM_EditorMemoryPerPhoto(benchmark::State &state)
{
    const int count = int(state.range(0));
    double perPhoto = 0.0;
    for (auto _ : state) {
        auto editor = std::make_unique<PdfEditWidget>(UnitSettings(SystemSettings::instance()),
                                                      FolderSettings(SystemSettings::instance()));
        editor->resize(1278, 718);
        editor->show();
        QApplication::processEvents();
        const double before = residentBytes();
        for (int i = 0; i < count; ++i) {
            editor->delOpenPdf(photoPaths().at(i), kPictureTemplate);
            for (int component : kAddedComponents)
                editor->addComponentOpt(component);
            QApplication::processEvents();
        }
        perPhoto = (residentBytes() - before) / count;
        if (editor->documents().size() != count)
            state.SkipWithError("a photo did not open");
        editor.reset();
        QApplication::processEvents();
    }
    state.counters["MB_per_photo"] = perPhoto / 1e6;
}
BENCHMARK(BM_EditorMemoryPerPhoto)->Arg(1)->Arg(5)->Arg(kMostPhotos)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QStandardPaths::setTestModeEnabled(true);
    QApplication::setFont(applicationFont());
    registerPdfComponentMetaTypes();
    photoPaths();
    benchsupport::SummaryReporter reporter;
    benchsupport::runBenchmarks(argc, argv, reporter);
    std::printf("\nresident MB per added photo (target: at most 6)\n");
    for (int count : { 1, 5, kMostPhotos }) {
        const std::string name = "BM_EditorMemoryPerPhoto/" + std::to_string(count) + "/iterations:1";
        std::printf("%-40s %9.2f MB per photo   ratio to 6 MB %.2f\n", name.c_str(),
                    reporter.counter(name, "MB_per_photo"), reporter.counter(name, "MB_per_photo") / 6.0);
    }
    benchmark::Shutdown();
    return 0;
}
