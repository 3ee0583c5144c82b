// Memory of the report editor per added photo: a fresh editor gets 1, 5 and 20 family B photos of
// 640 x 512 (each in the picture template with the visible picture, the tool table, the histogram
// and the line chart added), and the growth of the resident set, after the allocator gave back
// what it can, is divided by the photos. Before the measured runs a warm-up editor gets one photo
// and is destroyed, so that what the process sets up once (font files and library code read in,
// the loading thread's allocator arena, first-use caches) is paid there: the 1-photo figure is the
// first photo of a fresh editor, as in the other runs. The first photo is given apart from each
// further one, since it also pays for what a fresh editor sets up with its first document. How
// much of the first photo's growth is pages of files (fonts, libraries) is printed beside it.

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

struct Growth {
    double first = 0.0;
    double firstOfFiles = 0.0;
    double further = 0.0; // each photo beyond the first
    double perPhoto = 0.0; // all photos
    bool opened = false;
};

// A fresh editor, shown, gets the photos; it is destroyed before the answer.
Growth editorGrowth(const QStringList &paths)
{
    const int count = paths.size();
    auto editor = std::make_unique<PdfEditWidget>(UnitSettings(SystemSettings::instance()),
                                                  FolderSettings(SystemSettings::instance()));
    editor->resize(1278, 718);
    editor->show();
    QApplication::processEvents();
    const Resident before = resident();
    Resident afterFirst;
    for (int i = 0; i < count; ++i) {
        editor->delOpenPdf(paths.at(i), kPictureTemplate);
        for (int component : kAddedComponents)
            editor->addComponentOpt(component);
        QApplication::processEvents();
        if (i == 0)
            afterFirst = resident();
    }
    const Resident after = count > 1 ? resident() : afterFirst;
    Growth growth;
    growth.first = afterFirst.total - before.total;
    growth.firstOfFiles = afterFirst.ofFiles - before.ofFiles;
    growth.further = count > 1 ? (after.total - afterFirst.total) / (count - 1) : 0.0;
    growth.perPhoto = (after.total - before.total) / count;
    growth.opened = editor->documents().size() == count;
    editor.reset();
    QApplication::processEvents();
    return growth;
}

void BM_EditorMemoryPerPhoto(benchmark::State &state)
{
    Growth growth;
    for (auto _ : state) {
        growth = editorGrowth(photoPaths().mid(0, int(state.range(0))));
        if (!growth.opened)
            state.SkipWithError("a photo did not open");
    }
    state.counters["MB_first"] = growth.first / 1e6;
    state.counters["MB_first_files"] = growth.firstOfFiles / 1e6;
    state.counters["MB_further"] = growth.further / 1e6;
    state.counters["MB_per_photo"] = growth.perPhoto / 1e6;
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
    // A photo of its own, so that nothing kept for a path is set up for a measured photo.
    if (!editorGrowth({ photos().savedPhoto(QStringLiteral("warm-up.jpg")) }).opened) {
        std::fprintf(stderr, "the warm-up photo did not open\n");
        return 1;
    }
    benchsupport::SummaryReporter reporter;
    benchsupport::runBenchmarks(argc, argv, reporter);
    std::printf("\nresident MB (target: at most 6 per added photo: the first one at 1 photo, each further one at 5 "
                "and 20)\n");
    std::printf("%-40s %19s %14s %13s %9s\n", "", "first (file pages)", "each further", "all / photos", "ratio");
    for (int count : { 1, 5, kMostPhotos }) {
        const std::string name = "BM_EditorMemoryPerPhoto/" + std::to_string(count) + "/iterations:1";
        const auto value = [&](const char *key) { return reporter.counter(name, key); };
        if (count == 1) {
            std::printf("%-40s %9.2f (%6.2f) %14s %13.2f %9.2f\n", name.c_str(), value("MB_first"),
                        value("MB_first_files"), "-", value("MB_per_photo"), value("MB_first") / 6.0);
        } else {
            std::printf("%-40s %9.2f (%6.2f) %14.2f %13.2f %9.2f\n", name.c_str(), value("MB_first"),
                        value("MB_first_files"), value("MB_further"), value("MB_per_photo"), value("MB_further") / 6.0);
        }
    }
    benchmark::Shutdown();
    return 0;
}
