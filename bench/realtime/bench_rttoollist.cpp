// GUI-thread time of one live frame in the tool list: a result for every tool and the whole-image
// values, then the event-loop turn that runs the coalesced sorted rebuild; 100 and 1000 tools,
// unsorted (rows updated in place) and sorted by maximum (one rebuild per frame), with the page hidden
// (the list's own work) and shown (with the repaint of the turn), in the same run.

#include "base/settingsviews.h"
#include "base/toolpresetdb.h"
#include "colorpalette/ui/colorpaletteshowbtn.h"
#include "colorpalette/ui/funscale.h"
#include "common/benchsupport.h"
#include "measurepanels/diffmeasuringinfo.h"
#include "measurepanels/gtemperaturemarkinfo.h"
#include "measurepanels/imageadjustsetting.h"
#include "measurepanels/otheroptwidget.h"
#include "measurepanels/temperaturealarmsetting.h"
#include "measurepanels/temperaturemeasuringinfo.h"
#include "measurepanels/temperaturetooloptwidget.h"
#include "measurepanels/temptoolirparamsetting.h"
#include "realtime/rtanalysisview.h"
#include "realtime/rtmeasuringtoolchartwidget.h"
#include "realtime/rttoolchartselectwidget.h"
#include "realtime/rttoollistpanel.h"

#include <QApplication>
#include <QPushButton>
#include <QTemporaryDir>

#include <memory>
#include <vector>

namespace {

// Builds the tool list panel with the widgets it works on and fills it with results, so that
// frame() can replay live updates against it. Member order matters: presets needs dir's path, and
// panel is declared after page and parts, so it is destroyed before the widgets it points to.
// Everything created with page or one of its children as parent is deleted with page.
struct ListRig {
    QTemporaryDir dir;
    ToolPresetDb presets { dir.filePath(QStringLiteral("perset.db")) };
    QWidget page;
    QWidget *leftWidget = new QWidget(&page);
    RtToolListParts parts;
    std::unique_ptr<RtToolListPanel> panel;
    std::vector<TempToolAllInfo> results;

    // Tool names run from R1 to R<tools>. A nonzero sortType sorts by maximum; shown decides
    // whether the turns of the event loop also have painting to do.
    ListRig(int tools, int sortType, bool shown)
    {
        page.resize(1400, 900);
        leftWidget->setGeometry(0, 0, 320, 900);
        parts.page = &page;
        parts.leftWidget = leftWidget;
        parts.optWidget = new QWidget(&page);
        parts.showWidget = new QWidget(&page);
        parts.bottomOptBar = new QWidget(&page);
        parts.view = new RtAnalysisView(&page, &presets);
        parts.rtTempToolInfo = new TemperatureMeasuringInfo(leftWidget);
        parts.rtTempToolInfo->setGeometry(0, 0, 320, 600);
        parts.diffToolInfo = new DiffMeasuringInfo(leftWidget);
        parts.rtGTempMarkInfo = new GTemperatureMarkInfo(leftWidget);
        parts.rtColorBar = new FunScale(&page);
        parts.rtToolIrSetting = new TempToolIRParamSetting(&page);
        parts.rtToolAlertSetting = new ToolTemperatureAlarmSetting(&page);
        parts.toolOptWidget = new TemperatureToolOptWidget(parts.optWidget);
        parts.otherOptWidget = new OtherOptWidget(parts.optWidget);
        parts.imageAdjustSetting = new ImageAdjustSetting(&page);
        // A child hidden explicitly stays hidden when page.show() runs, so these panels add
        // nothing to the repaint.
        parts.imageAdjustSetting->hide();
        parts.colorPaletteBtn = new ColorPaletteShowBtn(parts.optWidget);
        parts.chartWidget = new RtMeasuringToolChartWidget(FolderSettings(SystemSettings::instance()), &page);
        parts.chartWidget->hide();
        parts.toolChartSelectWidget = new RtToolChartSelectWidget(&page);
        parts.toolChartSelectWidget->hide();
        auto *frozen = new QPushButton(&page);
        auto *projection = new QPushButton(&page);
        frozen->setCheckable(true);
        projection->setCheckable(true);
        parts.frozenBtn = frozen;
        parts.projectModeBtn = projection;
        parts.connectedDevType = [] { return 4; };
        panel = std::make_unique<RtToolListPanel>(parts, RtToolListSeams {});
        if (shown)
            page.show();
        for (int k = 1; k <= tools; ++k) {
            TempToolAllInfo info;
            info.toolName = QStringLiteral("R%1").arg(k);
            // Maxima cycle through 20 to 56: k = 1 gives 21, k = 36 gives 56, k = 37 gives 20
            // again. With 100 tools and more the sort therefore meets equal values.
            info.max = float(20 + k % 37);
            info.min = 10.0f;
            info.avg = 15.0f;
            results.push_back(info);
            panel->updateToolInfoWidget(info, 0);
        }
        // R7 must exist, so a rig needs at least seven tools.
        panel->currentSelectTempTool(QStringLiteral("R7"), 0.95f);
        if (sortType != 0)
            parts.rtTempToolInfo->orderSwitchTypeChanged(QStringLiteral("maxTBtn"), 2);
        panel->temperatureInfoSortTypeChanged(parts.rtTempToolInfo->sortType());
        // Work queued while the rig was filled runs here, otherwise the first timed frame would
        // pay for it.
        QApplication::processEvents();
    }

    // One frame: every tool's result with moving values, the whole image, then the loop turn.
    void frame(int number)
    {
        for (TempToolAllInfo &info : results) {
            // Odd frames subtract half a degree and even ones add it back, so R1 goes 21, 20.5,
            // 21. Values change on every frame yet never drift over a long run, and since all
            // tools move together their order stays the same.
            info.max += (number % 2 == 0) ? 0.5f : -0.5f;
            panel->updateToolInfoWidget(info, number);
        }
        panel->delSendGlobalTemps(60.0, 5.0, 30.0, 25.0);
        // Deferred rebuilds and repaints run inside the timed frame; without this turn only the
        // queueing would be measured.
        QApplication::processEvents();
    }
};

void BM_ToolListFrame(benchmark::State &state)
{
    ListRig rig(int(state.range(0)), int(state.range(1)), state.range(2) != 0);
    // Frame numbers start at 1 because the rig's constructor used 0 for the initial results.
    int number = 0;
    for (auto _ : state)
        rig.frame(++number);
}

// Eight runs, one for each combination. The argument names become part of the benchmark names that
// main() looks up.
BENCHMARK(BM_ToolListFrame)
    ->ArgNames({ "tools", "sorted", "shown" })
    ->ArgsProduct({ { 100, 1000 }, { 0, 1 }, { 0, 1 } })
    ->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    // Qt picks its platform plugin when QApplication is constructed, so this has to come first.
    benchsupport::useOffscreenPlatformByDefault();
    QApplication app(argc, argv);
    benchsupport::SummaryReporter reporter;
    benchsupport::runBenchmarks(argc, argv, reporter);
    for (const char *tools : { "100", "1000" }) {
        for (const char *shown : { "0", "1" }) {
            // Sorted is set against unsorted for the same tool count and visibility, for example
            // tools:100/sorted:1/shown:0 against tools:100/sorted:0/shown:0.
            const std::string row = std::string("BM_ToolListFrame/tools:") + tools + "/sorted:";
            const std::string tail = std::string("/shown:") + shown;
            benchsupport::printComparison(reporter, row + "1" + tail, row + "0" + tail);
        }
    }
    benchmark::Shutdown();
    return 0;
}
