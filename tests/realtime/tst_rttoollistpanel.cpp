// The live page's tool list against real panels and a real live view: alarm icons, the tool and
// comparison limits, the coalesced sorted rebuild, isotherm follow-up, units and palette editing.

#include "../support/ownsettings.h"
#include "base/colorpalettedb.h"
#include "base/toolpresetdb.h"
#include "colorpalette/ui/colorpalettedialog.h"
#include "colorpalette/ui/colorpaletteshowbtn.h"
#include "colorpalette/ui/funscale.h"
#include "measurecore/templistitem.h"
#include "measurepanels/analysistypes.h"
#include "measurepanels/diffmeasuringinfo.h"
#include "measurepanels/gtemperaturemarkinfo.h"
#include "measurepanels/imageadjustsetting.h"
#include "measurepanels/otheroptwidget.h"
#include "measurepanels/temperaturealarmsetting.h"
#include "measurepanels/temperaturemeasuringinfo.h"
#include "measurepanels/temperaturetooloptwidget.h"
#include "measurepanels/templistwidget.h"
#include "measurepanels/temptoolirparamsetting.h"
#include "realtime/rtanalysisview.h"
#include "realtime/rtmeasuringtoolchartwidget.h"
#include "realtime/rttoolchartselectwidget.h"
#include "realtime/rttoollistpanel.h"

#include <QPushButton>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>
#include <limits>
#include <memory>

namespace {

// Stands for a value that a tool has not measured. NaN is unequal to itself, so checks on it need
// std::isnan.
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

// Builds one tool's result for a frame. The temperatures go maximum, minimum, average, and both
// alarms are off unless given.
TempToolAllInfo result(const QString &name, float max, float min, float avg, bool high = false, bool low = false)
{
    TempToolAllInfo info;
    info.toolName = name;
    info.max = max;
    info.min = min;
    info.avg = avg;
    info.highAlarm = high;
    info.lowAlarm = low;
    return info;
}

// Tool names in display order. Row 0 is the whole image, which stays in the list even without
// tools, so the walk starts at row 1.
QStringList rowNames(const TemperatureMeasuringInfo &list)
{
    QStringList names;
    const QList<TempListItem *> rows = list.listWidget()->items();
    for (int row = 1; row < rows.size(); ++row)
        names.append(rows.at(row)->name);
    return names;
}

// Looks the name up through the selected row's number, so it tells whether the selection followed
// its tool when rows moved. With nothing selected it returns a marker text, which makes a lost
// selection readable in the failure output.
QString selectedRowName(const TemperatureMeasuringInfo &list)
{
    const QModelIndexList selected = list.listWidget()->selectionModel()->selectedIndexes();
    if (selected.isEmpty())
        return QStringLiteral("<none>");
    return list.listWidget()->items().value(selected.first().row())->name;
}

// The page's widgets around one panel.
struct Rig {
    // Comes first because members are initialised in declaration order and the chart below is
    // built from these settings. The page likewise precedes the widgets that take it as parent.
    OwnSettings own;
    QWidget page;
    QWidget *leftWidget = new QWidget(&page);
    QWidget *optWidget = new QWidget(&page);
    QWidget *showWidget = new QWidget(&page);
    QWidget *bottomOptBar = new QWidget(&page);
    // The one widget without an initialiser here, as it needs the preset database passed to the
    // constructor.
    RtAnalysisView *view;
    TemperatureMeasuringInfo *list = new TemperatureMeasuringInfo(leftWidget);
    DiffMeasuringInfo *diff = new DiffMeasuringInfo(leftWidget);
    GTemperatureMarkInfo *marks = new GTemperatureMarkInfo(leftWidget);
    FunScale *colorBar = new FunScale(&page);
    TempToolIRParamSetting *irSetting = new TempToolIRParamSetting(&page);
    ToolTemperatureAlarmSetting *alarmSetting = new ToolTemperatureAlarmSetting(&page);
    TemperatureToolOptWidget *toolBar = new TemperatureToolOptWidget(optWidget);
    OtherOptWidget *otherOpt = new OtherOptWidget(optWidget);
    ImageAdjustSetting *imageAdjust = new ImageAdjustSetting(&page);
    ColorPaletteShowBtn *paletteBtn = new ColorPaletteShowBtn(optWidget);
    RtMeasuringToolChartWidget *chart = new RtMeasuringToolChartWidget(FolderSettings(own.settings), &page);
    RtToolChartSelectWidget *chartSelect = new RtToolChartSelectWidget(&page);
    QPushButton *frozenBtn = new QPushButton(&page);
    QPushButton *projectModeBtn = new QPushButton(&page);
    // Read through a callback each time the panel asks, so a test can change the device type in
    // the middle of its run.
    int devType = 4;
    // The canned answers stand in for the user's choice in a dialog, and the two counters below
    // record how often the panel asked. By default a preset is cancelled and clearing is declined.
    int presetAnswer = -1;
    int clearAnswer = 0;
    int presetAsked = 0;
    int clearAsked = 0;
    std::unique_ptr<RtToolListPanel> panel;

    // Wires a real panel to real widgets and replaces the questions to the user with callbacks, so
    // no modal dialog can block a test. The page owns the widgets through Qt parenthood; the Rig
    // deletes only the panel itself. Tests without palette editing pass no store and leave the
    // editor empty.
    Rig(ToolPresetDb *presets, ColorPaletteDb *palettes, std::function<bool(ColorPaletteDialog &)> editor = {})
        : view(new RtAnalysisView(&page, presets))
    {
        // setChecked does nothing on a button that is not checkable, so without this a test could
        // not switch projecting on.
        for (QPushButton *button : { frozenBtn, projectModeBtn })
            button->setCheckable(true);
        RtToolListParts parts;
        parts.page = &page;
        parts.leftWidget = leftWidget;
        parts.optWidget = optWidget;
        parts.showWidget = showWidget;
        parts.bottomOptBar = bottomOptBar;
        parts.view = view;
        parts.rtTempToolInfo = list;
        parts.diffToolInfo = diff;
        parts.rtGTempMarkInfo = marks;
        parts.rtColorBar = colorBar;
        parts.rtToolIrSetting = irSetting;
        parts.rtToolAlertSetting = alarmSetting;
        parts.toolOptWidget = toolBar;
        parts.otherOptWidget = otherOpt;
        parts.imageAdjustSetting = imageAdjust;
        parts.colorPaletteBtn = paletteBtn;
        parts.chartWidget = chart;
        parts.toolChartSelectWidget = chartSelect;
        parts.frozenBtn = frozenBtn;
        parts.projectModeBtn = projectModeBtn;
        // This callback and the two choice callbacks below capture the Rig itself, so a Rig must
        // stay where it was built and outlive its panel.
        parts.connectedDevType = [this] { return devType; };
        RtToolListSeams seams;
        seams.presetChoice = [this](int) {
            ++presetAsked;
            return presetAnswer;
        };
        seams.clearToolsChoice = [this] {
            ++clearAsked;
            return clearAnswer;
        };
        seams.runPaletteDialog = std::move(editor);
        seams.paletteStore = palettes;
        // Built last, when the parts and callbacks are complete, since the panel receives them in
        // its constructor.
        panel = std::make_unique<RtToolListPanel>(parts, std::move(seams));
    }
    // The panel goes first, while the widgets it points to and the answers its callbacks read
    // still exist.
    ~Rig() { panel.reset(); }
};

} // namespace

class TstRtToolListPanel : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Sends standard paths to Qt's test locations, so a run does not touch the user's own
        // files.
        QStandardPaths::setTestModeEnabled(true);
        QVERIFY(m_dir.isValid());
        // One preset database serves all tests of the class, while each test builds its own Rig
        // and so starts without records.
        m_presets = std::make_unique<ToolPresetDb>(m_dir.filePath(QStringLiteral("perset.db")));
    }

    // The icon state is computed from the flags of the result before, not from those just
    // received. A first result therefore gives 0 even with an alarm set.
    void alarmIconFollowsPreviousFlags_data()
    {
        // Each result's alarm flags ("hl": high, low) and the record's icon state after it.
        QTest::addColumn<QStringList>("flags");
        QTest::addColumn<QList<int>>("states");
        QTest::newRow("maximum blinks 0-1")
            << QStringList { QStringLiteral("10"), QStringLiteral("10"), QStringLiteral("10"), QStringLiteral("10") }
            << QList<int> { 0, 1, 0, 1 };
        QTest::newRow("minimum blinks 0-2")
            << QStringList { QStringLiteral("01"), QStringLiteral("01"), QStringLiteral("01") }
            << QList<int> { 0, 2, 0 };
        // With both alarms on, the icon leaves 0 at the second result and then swaps between 1 and
        // 2 without a blank step.
        QTest::newRow("both alternate 1-2")
            << QStringList { QStringLiteral("11"), QStringLiteral("11"), QStringLiteral("11"), QStringLiteral("11") }
            << QList<int> { 0, 1, 2, 1 };
        QTest::newRow("off clears, one step late")
            << QStringList { QStringLiteral("10"), QStringLiteral("10"), QStringLiteral("00"), QStringLiteral("00") }
            << QList<int> { 0, 1, 0, 0 };
        // The third result has only the low flag, yet the state becomes 1, because the flags
        // before it were high only. The fourth then follows the low flag, and from 1 that rule
        // goes back to 0.
        QTest::newRow("rule uses the earlier flags")
            << QStringList { QStringLiteral("00"), QStringLiteral("10"), QStringLiteral("01"), QStringLiteral("01") }
            << QList<int> { 0, 0, 1, 0 };
    }
    void alarmIconFollowsPreviousFlags()
    {
        QFETCH(QStringList, flags);
        QFETCH(QList<int>, states);
        Rig rig(m_presets.get(), nullptr);
        for (int k = 0; k < flags.size(); ++k) {
            const QString &f = flags.at(k);
            // The first character of the pair is the high flag and the second the low one.
            rig.panel->updateToolInfoWidget(
                result(QStringLiteral("R1"), 30, 20, 25, f.at(0) == QLatin1Char('1'), f.at(1) == QLatin1Char('1')), k);
            QCOMPARE(rig.panel->records().value(QStringLiteral("R1"))->alarmIconState, states.at(k));
        }
    }

    // The tool count is announced when a record is added, not when one is refreshed: three results
    // for two names give two signals, the last with 2. The second R1 result still has to reach the
    // existing row.
    void resultsAddRecordsAndAreIgnoredWhileProjecting()
    {
        Rig rig(m_presets.get(), nullptr);
        QSignalSpy count(rig.panel.get(), &RtToolListPanel::toUpdateTempToolNum);
        rig.panel->updateToolInfoWidget(result(QStringLiteral("R1"), 30, 20, 25), 0);
        rig.panel->updateToolInfoWidget(result(QStringLiteral("R1"), 31, 20, 25), 1);
        rig.panel->updateToolInfoWidget(result(QStringLiteral("P1"), 22, 22, 22), 2);
        QCOMPARE(count.size(), 2);
        QCOMPARE(count.last().at(0).toInt(), 2);
        QCOMPARE(rowNames(*rig.list), (QStringList { QStringLiteral("R1"), QStringLiteral("P1") }));
        QCOMPARE(rig.list->listWidget()->items().at(1)->max, 31.0f);
        QCOMPARE(rig.chartSelect->toolSlot(QStringLiteral("P1")) >= 0, true);

        // While projecting, a result for an unknown name adds no record.
        rig.projectModeBtn->setChecked(true);
        rig.panel->updateToolInfoWidget(result(QStringLiteral("L1"), 1, 1, 1), 3);
        QCOMPARE(rig.panel->records().size(), 2);
    }

    // At the limit the five drawing tools are refused, each with a tip and without the signal that
    // would start drawing. Shield and compare stay available.
    void toolLimitRefusesAndDeletionAllows()
    {
        Rig rig(m_presets.get(), nullptr);
        for (int k = 1; k <= RtToolListPanel::kMaxToolRecords; ++k)
            rig.panel->updateToolInfoWidget(result(QStringLiteral("R%1").arg(k), 30, 20, 25), 0);
        QSignalSpy opts(rig.panel.get(), &RtToolListPanel::temperatureToolOpt);
        QSignalSpy tips(rig.panel.get(), &RtToolListPanel::showTip);
        for (int optId : { ToolOptPoint, ToolOptLine, ToolOptRect, ToolOptCircle, ToolOptSmartOutline })
            rig.panel->delTemperatureToolOpt(optId);
        QCOMPARE(opts.size(), 0);
        QCOMPARE(tips.size(), 5);
        QCOMPARE(tips.first().at(0).toString(), QStringLiteral("测温分析数量已达上限"));
        rig.panel->delTemperatureToolOpt(ToolOptShield);
        rig.panel->delTemperatureToolOpt(ToolOptCompare);
        QCOMPARE(opts.size(), 2);

        QSignalSpy count(rig.panel.get(), &RtToolListPanel::toUpdateTempToolNum);
        // One deletion has to free one place at once, so the rectangle that was refused above is
        // now passed on.
        rig.panel->deleteTemperatureToolSuccess(QStringLiteral("R7"));
        QCOMPARE(count.last().at(0).toInt(), RtToolListPanel::kMaxToolRecords - 1);
        QVERIFY(!rowNames(*rig.list).contains(QStringLiteral("R7")));
        rig.panel->delTemperatureToolOpt(ToolOptRect);
        QCOMPARE(opts.size(), 3);
        QCOMPARE(opts.last().at(0).toInt(), int(ToolOptRect));
    }

    // The answer to the preset question becomes the signal's second argument: 0 sends false and 1
    // sends true. With -1 the request is dropped, hence two signals from three calls.
    void presetsAndDeleteAll()
    {
        Rig rig(m_presets.get(), nullptr);
        QSignalSpy opts(rig.panel.get(), &RtToolListPanel::temperatureToolOpt);
        rig.presetAnswer = 0;
        rig.panel->delTemperatureToolOpt(ToolOptPreset1);
        rig.presetAnswer = 1;
        rig.panel->delTemperatureToolOpt(ToolOptPreset2);
        rig.presetAnswer = -1;
        rig.panel->delTemperatureToolOpt(ToolOptPreset1);
        QCOMPARE(opts.size(), 2);
        QCOMPARE(opts.at(0), (QVariantList { int(ToolOptPreset1), false }));
        QCOMPARE(opts.at(1), (QVariantList { int(ToolOptPreset2), true }));

        // No records: deleted without asking; with records and no selection only after confirmation.
        rig.panel->delTemperatureToolOpt(ToolOptDelete);
        QCOMPARE(rig.clearAsked, 0);
        QCOMPARE(opts.size(), 3);
        rig.panel->updateToolInfoWidget(result(QStringLiteral("R1"), 30, 20, 25), 0);
        rig.panel->delTemperatureToolOpt(ToolOptDelete);
        QCOMPARE(rig.clearAsked, 1);
        QCOMPARE(opts.size(), 3);
        rig.clearAnswer = 1;
        rig.panel->delTemperatureToolOpt(ToolOptDelete);
        QCOMPARE(opts.size(), 4);
        // With a tool selected, delete concerns that one tool, so the panel does not ask: the
        // question count stays at 2 while the signal still goes out.
        rig.panel->currentSelectTempTool(QStringLiteral("R1"), 0.95f);
        rig.panel->delTemperatureToolOpt(ToolOptDelete);
        QCOMPARE(rig.clearAsked, 2);
        QCOMPARE(opts.size(), 5);
    }

    // A comparison shows the first tool minus the second, value by value. Naming the same pair
    // again removes it, in either order.
    void comparisonsToggleAndWaitForValues()
    {
        Rig rig(m_presets.get(), nullptr);
        rig.panel->updateToolInfoWidget(result(QStringLiteral("R1"), 40, 20, 30), 0);
        rig.panel->updateToolInfoWidget(result(QStringLiteral("R2"), 35, 18, 25), 0);
        rig.panel->updateToolInfoWidget(result(QStringLiteral("P1"), 22, 22, 22), 0);

        rig.panel->delDiffToolNames(QStringLiteral("P1"), QStringLiteral("R1")); // point with area: ignored
        QCOMPARE(rig.diff->count(), 0);
        rig.panel->delDiffToolNames(QStringLiteral("R1"), QStringLiteral("R2"));
        QCOMPARE(rig.panel->diffPairs(), QStringList { QStringLiteral("R1△R2") });
        const TempListItem *row = rig.diff->items().first();
        // R1 minus R2: 40 - 35 = 5 for the maximum, 20 - 18 = 2 for the minimum and 30 - 25 = 5
        // for the average.
        QCOMPARE(row->max, 5.0f);
        QCOMPARE(row->min, 2.0f);
        QCOMPARE(row->avg, 5.0f);
        rig.panel->delDiffToolNames(QStringLiteral("R2"), QStringLiteral("R1")); // reverse order toggles off
        QCOMPARE(rig.diff->count(), 0);

        // A tool without values yet shows the placeholder until both report.
        rig.panel->delDiffToolNames(QStringLiteral("R1"), QStringLiteral("R3"));
        row = rig.diff->items().first();
        QCOMPARE(row->max, -1000.0f);
        QCOMPARE(row->min, 10000.0f);
        QVERIFY(std::isnan(row->avg));
        // R3 now has a record, but its values are still the placeholders. Plain subtraction would
        // give 20 - 10000 = -9980 as minimum, so the panel has to recognise them and keep the
        // placeholder row.
        rig.panel->updateToolInfoWidget(result(QStringLiteral("R3"), -1000, 10000, kNaN), 0);
        QCOMPARE(rig.diff->items().first()->min, 10000.0f);
        rig.panel->updateToolInfoWidget(result(QStringLiteral("R3"), 50, 10, 30), 0);
        // The row is fetched again and not reused, so the test does not rely on the item surviving
        // an update. R1 minus R3 is now 40 - 50 = -10, 20 - 10 = 10 and 30 - 30 = 0.
        row = rig.diff->items().first();
        QCOMPARE(row->max, -10.0f);
        QCOMPARE(row->min, 10.0f);
        QCOMPARE(row->avg, 0.0f);

        // Deleting a tool takes its comparisons along.
        rig.panel->deleteTemperatureToolSuccess(QStringLiteral("R3"));
        QCOMPARE(rig.diff->count(), 0);
    }

    // The pairs are R1 with R101, R2 with R102 and so on. None of these tools has reported a
    // result, so the limit counts pairs whether or not they have values.
    void comparisonLimit()
    {
        Rig rig(m_presets.get(), nullptr);
        for (int k = 1; k <= RtToolListPanel::kMaxDiffGroups; ++k)
            rig.panel->delDiffToolNames(QStringLiteral("R%1").arg(k), QStringLiteral("R%1").arg(k + 100));
        QSignalSpy tips(rig.panel.get(), &RtToolListPanel::showTip);
        // This pair is new in both orders, so it cannot be taken for a toggle and must meet the
        // limit.
        rig.panel->delDiffToolNames(QStringLiteral("R50"), QStringLiteral("R51"));
        QCOMPARE(rig.diff->count(), RtToolListPanel::kMaxDiffGroups);
        QCOMPARE(tips.size(), 1);
        QCOMPARE(tips.first().at(0).toString(), QStringLiteral("对比组数已达上限"));
        rig.panel->delDiffToolNames(QStringLiteral("R101"), QStringLiteral("R1")); // toggling off still works
        QCOMPARE(rig.diff->count(), RtToolListPanel::kMaxDiffGroups - 1);
    }

    // Two paths lead to a rebuild: a change of the sort order takes effect at once, while results
    // arriving under a sort order only mark the list and wait for the event loop. On both paths
    // the selection has to follow the tool and not the row number.
    void sortedRebuildOncePerTurnKeepsSelection()
    {
        Rig rig(m_presets.get(), nullptr);
        rig.panel->updateToolInfoWidget(result(QStringLiteral("R1"), 30, 20, 25), 0);
        rig.panel->updateToolInfoWidget(result(QStringLiteral("R2"), kNaN, kNaN, kNaN), 0);
        rig.panel->updateToolInfoWidget(result(QStringLiteral("R3"), 50, 20, 25), 0);
        rig.panel->currentSelectTempTool(QStringLiteral("R3"), 0.95f);
        // The list reports a new sort order only by signal. The test makes this connection itself,
        // and it must exist before the first switch below.
        connect(rig.list, &TemperatureMeasuringInfo::temperatureInfoSortTypeChanged, rig.panel.get(),
                &RtToolListPanel::temperatureInfoSortTypeChanged);
        // Maxima are 50 for R3, 30 for R1 and NaN for R2. NaN has no order of its own, so the sort
        // must place it last explicitly.
        rig.list->orderSwitchTypeChanged(QStringLiteral("maxTBtn"), 2); // maximum descending
        QCOMPARE(rowNames(*rig.list),
                 (QStringList { QStringLiteral("R3"), QStringLiteral("R1"), QStringLiteral("R2") }));

        // A frame of results: one rebuild on the next turn, not one per result.
        rig.panel->updateToolInfoWidget(result(QStringLiteral("R1"), 60, 20, 25), 1);
        QVERIFY(rig.panel->isRebuildPending());
        // R4 is new, yet its row waits for the rebuild as well; the check below still finds the
        // three old rows in their old order.
        rig.panel->updateToolInfoWidget(result(QStringLiteral("R4"), 55, 20, 25), 1);
        QCOMPARE(rowNames(*rig.list),
                 (QStringList { QStringLiteral("R3"), QStringLiteral("R1"), QStringLiteral("R2") }));
        // The try macro runs the event loop while it waits, which lets the queued rebuild happen.
        QTRY_VERIFY(!rig.panel->isRebuildPending());
        QCOMPARE(
            rowNames(*rig.list),
            (QStringList { QStringLiteral("R1"), QStringLiteral("R4"), QStringLiteral("R3"), QStringLiteral("R2") }));
        // The maxima are now 60, 55, 50 and NaN, so R3 moved from the first tool row to the third
        // and must still be the selected one.
        QCOMPARE(selectedRowName(*rig.list), QStringLiteral("R3"));

        // Ascending: the NaN maximum still goes last.
        rig.list->orderSwitchTypeChanged(QStringLiteral("maxTBtn"), 1);
        QCOMPARE(
            rowNames(*rig.list),
            (QStringList { QStringLiteral("R3"), QStringLiteral("R4"), QStringLiteral("R1"), QStringLiteral("R2") }));
        QCOMPARE(selectedRowName(*rig.list), QStringLiteral("R3"));
        // Type 0 switches sorting off and brings back the order in which the tools arrived.
        rig.list->orderSwitchTypeChanged(QStringLiteral("maxTBtn"), 0);
        QCOMPARE(
            rowNames(*rig.list),
            (QStringList { QStringLiteral("R1"), QStringLiteral("R2"), QStringLiteral("R3"), QStringLiteral("R4") }));
    }

    // In this isotherm mode, selecting a tool moves the colour bar's range to that tool's maximum
    // and minimum, and clearing the selection returns it to the whole image.
    void selectionFollowsIsothermTouchMode()
    {
        Rig rig(m_presets.get(), nullptr);
        rig.colorBar->changeIsothermMode(2);
        QCOMPARE(rig.colorBar->isothermMode(), 2);
        // The whole-image values have to be known beforehand, as the panel falls back on this 80
        // and 5 when the selection is cleared.
        rig.panel->delSendGlobalTemps(80, 5, 40, 42);
        rig.panel->updateToolInfoWidget(result(QStringLiteral("R1"), 60, 20, 25), 0);
        rig.panel->updateToolInfoWidget(result(QStringLiteral("P1"), 30, 30, 30), 0);
        QSignalSpy seek(rig.panel.get(), &RtToolListPanel::colorScaleSeekValueChanged);
        rig.panel->currentSelectTempTool(QStringLiteral("R1"), 0.9f);
        // The page is never shown, so isVisible would be false for everything; isVisibleTo tells
        // whether the widget would appear with its page.
        QVERIFY(rig.irSetting->isVisibleTo(&rig.page));
        rig.panel->currentSelectTempTool(QStringLiteral("P1"), 0.9f); // points keep the range
        rig.panel->currentSelectTempTool(QString(), 0.9f);
        QVERIFY(!rig.irSetting->isVisibleTo(&rig.page));
        // Three selection changes give two signals, because a point has one temperature and no
        // range to apply.
        QCOMPARE(seek.size(), 2);
        QCOMPARE(seek.at(0), (QVariantList { 2, 60.0, 20.0 }));
        QCOMPARE(seek.at(1), (QVariantList { 2, 80.0, 5.0 }));

        // Family A shows no per-tool panels.
        rig.devType = 16;
        rig.panel->currentSelectTempTool(QStringLiteral("R1"), 0.9f);
        QVERIFY(!rig.irSetting->isVisibleTo(&rig.page));
    }

    // The alarm panel opens for a named tool and closes for an empty name, under the same device
    // rule as the parameter panel.
    void alarmPanelAndChartToggle()
    {
        Rig rig(m_presets.get(), nullptr);
        rig.panel->updateToolInfoWidget(result(QStringLiteral("R1"), 60, 20, 25), 0);
        rig.panel->currentSelectTempAlertInfo(QStringLiteral("R1"), AlertDataItem {});
        QVERIFY(rig.alarmSetting->isVisibleTo(&rig.page));
        rig.panel->currentSelectTempAlertInfo(QString(), AlertDataItem {});
        QVERIFY(!rig.alarmSetting->isVisibleTo(&rig.page));
        rig.devType = 16;
        rig.panel->currentSelectTempAlertInfo(QStringLiteral("R1"), AlertDataItem {});
        QVERIFY(!rig.alarmSetting->isVisibleTo(&rig.page));

        rig.panel->delChangeOtherOptBtnCheckState(OtherOptChart, true);
        QVERIFY(rig.chart->isVisibleTo(&rig.page));
        QVERIFY(rig.chartSelect->toolSlot(QStringLiteral("R1")) >= 0);
        // Hidden by hand so that the check after closing the chart proves the panel brings the
        // area back, and not that it was visible all along.
        rig.showWidget->hide();
        rig.panel->delChangeOtherOptBtnCheckState(OtherOptChart, false);
        QVERIFY(!rig.chart->isVisibleTo(&rig.page));
        QVERIFY(!rig.showWidget->isHidden());
        rig.panel->delChangeOtherOptBtnCheckState(OtherOptChart, true);
        rig.panel->closeChartAndPopups();
        QVERIFY(!rig.chart->isVisibleTo(&rig.page));
        // Closing the chart together with its popups also empties the series popup, so the tool's
        // slot is free again; the plain toggle above is not asked for that.
        QCOMPARE(rig.chartSelect->toolSlot(QStringLiteral("R1")), -1);
    }

    // A change of unit must rewrite the texts from the values last received, without waiting for
    // the next frame: 100 * 1.8 + 32 = 212 and 0 * 1.8 + 32 = 32.
    void wholeImageTextsFollowTheUnitAtOnce()
    {
        Rig rig(m_presets.get(), nullptr);
        rig.panel->delSendGlobalTemps(100, 0, 50, 40);
        const QString celsius = rig.marks->maxText();
        QVERIFY2(celsius.startsWith(QStringLiteral("100.0")), qPrintable(celsius));
        rig.panel->setTemperatureUnit(1);
        QVERIFY2(rig.marks->maxText().startsWith(QStringLiteral("212.0")), qPrintable(rig.marks->maxText()));
        QVERIFY2(rig.marks->minText().startsWith(QStringLiteral("32.0")), qPrintable(rig.marks->minText()));
        // Missing values must show dashes in any unit, so NaN may not run through the conversion
        // into the text.
        rig.panel->delSendGlobalTemps(std::nan(""), std::nan(""), std::nan(""), std::nan(""));
        QVERIFY(rig.marks->maxText().startsWith(QStringLiteral("--")));
    }

    // Clearing drops records, comparisons and selection in one go, and announces the new count
    // once with 0 instead of once per removed tool.
    void clearingKeepsOnlyTheWholeImage()
    {
        Rig rig(m_presets.get(), nullptr);
        rig.panel->updateToolInfoWidget(result(QStringLiteral("R1"), 60, 20, 25), 0);
        rig.panel->updateToolInfoWidget(result(QStringLiteral("R2"), 60, 20, 25), 0);
        rig.panel->delDiffToolNames(QStringLiteral("R1"), QStringLiteral("R2"));
        rig.panel->currentSelectTempTool(QStringLiteral("R1"), 0.9f);
        QSignalSpy count(rig.panel.get(), &RtToolListPanel::toUpdateTempToolNum);
        rig.panel->delClearToolSignal();
        QCOMPARE(count.size(), 1);
        QCOMPARE(count.first().at(0).toInt(), 0);
        QVERIFY(rig.panel->records().isEmpty());
        QVERIFY(rig.panel->toolNames().isEmpty());
        QVERIFY(rig.panel->selectedToolName().isEmpty());
        // The row left is the whole image.
        QCOMPARE(rig.list->listWidget()->count(), 1);
        QCOMPARE(rig.diff->count(), 0);
    }

    void customPaletteIsStored()
    {
        // Declared before the Rig, so it is destroyed after the panel that keeps a pointer to it.
        ColorPaletteDb store(m_dir.filePath(QStringLiteral("palettes.db")));
        // Plays the user: it renames the palette in the real dialog and returns true for accepted,
        // without the dialog being run.
        Rig rig(m_presets.get(), &store, [](ColorPaletteDialog &dialog) {
            dialog.setColorName(QStringLiteral("熔岩"));
            return true;
        });
        QSignalSpy strips(rig.panel.get(), &RtToolListPanel::customColorPaletteImgChange);
        rig.panel->delRequsetEditCustomColorPalette(10, QStringLiteral("自定义"));
        QCOMPARE(strips.size(), 1);
        QCOMPARE(strips.first().at(0).toInt(), 10);
        QVERIFY(!strips.first().at(1).value<QImage>().isNull());
        // Read back from the database, so the test sees what was really saved and not the panel's
        // own copy. The saved text must be a single line.
        QMap<int, QString> stored;
        store.loadAll(stored);
        QVERIFY(stored.contains(10));
        QVERIFY2(stored.value(10).contains(QStringLiteral("熔岩")), qPrintable(stored.value(10)));
        QVERIFY(!stored.value(10).contains(QLatin1Char('\n')));
        // The button needs the new palette too, otherwise the edit would show up only after the
        // store is loaded again.
        QCOMPARE(rig.paletteBtn->customColorPalette(10).colorName(), QStringLiteral("熔岩"));
    }

    // The popup is placed from the edges of the button bar: 30 left of its right edge and 4 below
    // it.
    void imageAdjustPopupPlacement()
    {
        Rig rig(m_presets.get(), nullptr);
        rig.page.resize(1400, 800);
        rig.otherOpt->setGeometry(300, 3, 120, 30);
        rig.leftWidget->setFixedWidth(0);
        rig.panel->delChangeOtherOptBtnCheckState(OtherOptImageAdjust, true);
        QVERIFY(rig.imageAdjust->isVisibleTo(&rig.page));
        const QPoint withoutLeft = rig.imageAdjust->frame()->pos();
        // Without a left column 38 is added to x: 300 + 120 + 38 - 30 = 428, with y = 3 + 30 + 4 =
        // 37.
        QCOMPARE(withoutLeft, QPoint(300 + 120 + 38 - 30, 3 + 30 + 4));
        rig.leftWidget->setFixedWidth(250);
        // The popup is still open here, so a repeated request must compute the place anew. The
        // left column's width now replaces the 38: 250 + 300 + 120 - 30 = 640.
        rig.panel->delChangeOtherOptBtnCheckState(OtherOptImageAdjust, true);
        QCOMPARE(rig.imageAdjust->frame()->pos(), QPoint(250 + 300 + 120 - 30, 3 + 30 + 4));
        rig.panel->closeImageAdjust();
        QVERIFY(!rig.imageAdjust->isVisibleTo(&rig.page));
    }

private:
    // Declared before the database, so the database is closed before the directory and its files
    // are removed.
    QTemporaryDir m_dir;
    std::unique_ptr<ToolPresetDb> m_presets;
};

QTEST_MAIN(TstRtToolListPanel)
#include "tst_rttoollistpanel.moc"
