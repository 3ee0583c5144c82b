// Memory of the report editor per added photo: a fresh editor gets 1, 5 and 20 family B photos of
// 640 x 512 (each in the picture template with the visible picture, the tool table, the histogram
// and the line chart added), and the growth of the resident set is divided by the photos. The
// first photo is given alone and each further one apart from it: the first photo of the first run
// (1 photo) also pays for what the process sets up once (font files and library code read in,
// the loading thread's allocator arena), the first photo of a later run only for what a fresh
// editor sets up with its first document. How much of the first photo's growth is pages of files
// (fonts, libraries) rather than allocated memory is printed beside it.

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

#include <cstdio>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

namespace {

constexpr int kPictureTemplate = 2;
// Visible picture, tool table, histogram, line chart.
constexpr int kAddedComponents[] = { 3, 6, 10, 11 };
constexpr int kMostPhotos = 20;

struct Resident {
    double total = 0.0;
    double ofFiles = 0.0; // pages of mapped files: libraries, fonts
};

// Resident bytes after the allocator gave back what it can, from the process's mappings.
Resident resident()
{
    malloc_trim(0);
    Resident result;
    std::ifstream smaps("/proc/self/smaps");
    std::string line;
    bool fileMapping = false;
    while (std::getline(smaps, line)) {
        if (line.rfind("Rss:", 0) == 0) {
            const double bytes = std::stod(line.substr(4)) * 1024.0;
            result.total += bytes;
            if (fileMapping)
                result.ofFiles += bytes;
            continue;
        }
        // A mapping's head: address range, permissions, offset, device, inode, then the path, if any.
        std::istringstream head(line);
        std::string range, permissions, offset, device, inode, path;
        if (!(head >> range >> permissions >> offset >> device >> inode) || range.find('-') == std::string::npos)
            continue;
        head >> path;
        fileMapping = !path.empty() && path.front() == '/';
    }
    return result;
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
    double first = 0.0;
    double firstOfFiles = 0.0;
    double further = 0.0;
    double perPhoto = 0.0;
    for (auto _ : state) {
        auto editor = std::make_unique<PdfEditWidget>(UnitSettings(SystemSettings::instance()),
                                                      FolderSettings(SystemSettings::instance()));
        editor->resize(1278, 718);
        editor->show();
        QApplication::processEvents();
        const Resident before = resident();
        Resident afterFirst;
        for (int i = 0; i < count; ++i) {
            editor->delOpenPdf(photoPaths().at(i), kPictureTemplate);
            for (int component : kAddedComponents)
                editor->addComponentOpt(component);
            QApplication::processEvents();
            if (i == 0)
                afterFirst = resident();
        }
        const Resident after = count > 1 ? resident() : afterFirst;
        first = afterFirst.total - before.total;
        firstOfFiles = afterFirst.ofFiles - before.ofFiles;
        further = count > 1 ? (after.total - afterFirst.total) / (count - 1) : 0.0;
        perPhoto = (after.total - before.total) / count;
        if (editor->documents().size() != count)
            state.SkipWithError("a photo did not open");
        editor.reset();
        QApplication::processEvents();
    }
    state.counters["MB_first"] = first / 1e6;
    state.counters["MB_first_files"] = firstOfFiles / 1e6;
    state.counters["MB_further"] = further / 1e6;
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
    std::printf("\nresident MB (target: at most 6 per added photo)\n");
    std::printf("%-40s %19s %14s %13s %9s\n", "", "first (file pages)", "each further", "all / photos", "ratio");
    for (int count : { 1, 5, kMostPhotos }) {
        const std::string name = "BM_EditorMemoryPerPhoto/" + std::to_string(count) + "/iterations:1";
        const auto value = [&](const char *key) { return reporter.counter(name, key); };
        if (count == 1) {
            std::printf("%-40s %9.2f (%6.2f) %14s %13.2f %9s\n", name.c_str(), value("MB_first"),
                        value("MB_first_files"), "-", value("MB_per_photo"), "-");
        } else {
            std::printf("%-40s %9.2f (%6.2f) %14.2f %13.2f %9.2f\n", name.c_str(), value("MB_first"),
                        value("MB_first_files"), value("MB_further"), value("MB_per_photo"), value("MB_further") / 6.0);
        }
    }
    benchmark::Shutdown();
    return 0;
}
