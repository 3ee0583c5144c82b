// The tool results on a rig of their own widgets, without the page: records and rows, comparison
// groups with their limit, and what a selection shows.

#include "analysis/measuringtoolchartwidget.h"
#include "analysis/mediaanalysisstate.h"
#include "analysis/mediatoolresults.h"
#include "analysis/toolchartselectwidget.h"
#include "base/temptooltypes.h"
#include "colorpalette/ui/funscale.h"
#include "measurecore/templistitem.h"
#include "measurepanels/diffmeasuringinfo.h"
#include "measurepanels/gtemperaturemarkinfo.h"
#include "measurepanels/temperaturemeasuringinfo.h"
#include "measurepanels/templistwidget.h"
#include "measurepanels/temptoolirparamsetting.h"

#include <QStandardPaths>
#include <QVBoxLayout>
#include <QtTest>

#include <memory>

namespace {

// Joins the two tool names in the name of a comparison row, as in R1△R2.
const QString kTri = QString(QChar(0x25B3));

// Builds a tool result with just a name and its three temperatures, in the order max, min, avg.
// The other fields keep their defaults.
TempToolAllInfo result(const QString &name, float max, float min, float avg)
{
    TempToolAllInfo info;
    info.toolName = name;
    info.max = max;
    info.min = min;
    info.avg = avg;
    return info;
}

// Keeps the order of the rows, so comparing with a list of names checks the order as well.
QStringList rowNames(const QList<TempListItem *> &rows)
{
    QStringList names;
    for (const TempListItem *row : rows)
        names.append(row->name);
    return names;
}

// The panel's widgets in one window, the results over them and the state parts they use.
struct ResultsRig {
    // The device type is fixed for the life of a rig. The results ask for it through a callback,
    // which holds its own copy of the number.
    explicit ResultsRig(int devType = -1)
    {
        auto *layout = new QVBoxLayout(&window);
        parts.leftWidget = new QWidget(&window);
        parts.leftSideBarLayout = new QVBoxLayout(parts.leftWidget);
        parts.tempToolInfo = new TemperatureMeasuringInfo(parts.leftWidget);
        parts.diffToolInfo = new DiffMeasuringInfo(parts.leftWidget);
        parts.gTemperatureMarkInfo = new GTemperatureMarkInfo(parts.leftWidget);
        parts.toolIrSetting = new TempToolIRParamSetting(parts.leftWidget);
        // The four panels sit in the side bar's layout and come up with the window unless they are
        // hidden, so a test of their visibility has to hide them first.
        for (QWidget *panel : std::initializer_list<QWidget *> { parts.gTemperatureMarkInfo, parts.tempToolInfo,
                                                                 parts.diffToolInfo, parts.toolIrSetting })
            parts.leftSideBarLayout->addWidget(panel);
        parts.colorBar = new FunScale(&window);
        parts.chartWidget = new MeasuringToolChartWidget(&window);
        parts.toolChartSelectWidget = new ToolChartSelectWidget(&window);
        parts.leftSideWidget = new QWidget(&window);
        parts.optWidget = new QWidget(&window);
        parts.showWidget = new QWidget(&window);
        parts.bottomOptBar = new QWidget(&window);
        for (QWidget *widget : std::initializer_list<QWidget *> { parts.leftWidget, parts.optWidget, parts.colorBar })
            layout->addWidget(widget);
        parts.devType = [devType] { return devType; };
        // The results work on the rig's own records, view and files, where the tests then read the
        // outcome. These are declared before the results and so outlive them.
        results = std::make_unique<MediaToolResults>(parts, records, view, files);
    }

    // Leaves out the list's first row, which belongs to none of the test's tools. With only that
    // row left the result is empty.
    QStringList toolRows() const { return rowNames(parts.tempToolInfo->listWidget()->items()).mid(1); }

    QWidget window;
    MediaToolResultsParts parts;
    MediaToolRecords records;
    MediaPageView view;
    MediaFileRecords files;
    std::unique_ptr<MediaToolResults> results;
};

} // namespace

class TestMediaToolResults final : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void recordsFollowResultsAndDeletes();
    void comparisonGroupsStopAtTheLimit();
    void selectionShowsEmissivityAndBand_data();
    void selectionShowsEmissivityAndBand();
};

// One set of tools goes through its whole life: two results and an update, a comparison, a new
// value, one tool deleted, then all cleared. Each step needs the records left by the one before.
void TestMediaToolResults::recordsFollowResultsAndDeletes()
{
    ResultsRig rig;
    rig.results->updateToolInfoWidget(result(QStringLiteral("R1"), 40, 20, 30), -1);
    rig.results->updateToolInfoWidget(result(QStringLiteral("R2"), 50, 10, 25), -1);
    // A second result under a known name replaces the values in place: R1 keeps its position, no
    // third row appears and its maximum becomes 42.
    rig.results->updateToolInfoWidget(result(QStringLiteral("R1"), 42, 21, 31), -1);
    QCOMPARE(rig.records.toolNames, (QStringList { QStringLiteral("R1"), QStringLiteral("R2") }));
    QCOMPARE(rig.records.mTempToolInfos.value(QStringLiteral("R1"))->maxTemp, 42.0f);
    QCOMPARE(rig.toolRows(), (QStringList { QStringLiteral("R1"), QStringLiteral("R2") }));

    // Despite its name this call adds a comparison group for the two tools.
    rig.results->delDiffToolNames(QStringLiteral("R1"), QStringLiteral("R2"));
    QCOMPARE(rowNames(rig.parts.diffToolInfo->items()),
             QStringList { QLatin1String("R1") + kTri + QLatin1String("R2") });
    // A group's values follow its tools' next results.
    rig.results->updateToolInfoWidget(result(QStringLiteral("R2"), 12, 5, 8), -1);
    // The group shows the first tool less the second: R1's 42 minus R2's new 12 is 30.
    QCOMPARE(rig.parts.diffToolInfo->items().first()->max, 30.0f);

    // Deleting R2 removes its name, its record and its row, and also the group that used it,
    // although R1 is still there.
    rig.results->deleteTemperatureToolSuccess(QStringLiteral("R2"));
    QCOMPARE(rig.records.toolNames, QStringList { QStringLiteral("R1") });
    QVERIFY(!rig.records.mTempToolInfos.contains(QStringLiteral("R2")));
    QCOMPARE(rig.toolRows(), QStringList { QStringLiteral("R1") });
    QVERIFY(rig.parts.diffToolInfo->items().isEmpty());

    rig.results->delClearToolSignal();
    QVERIFY(rig.records.toolNames.isEmpty());
    QVERIFY(rig.records.mTempToolInfos.isEmpty());
    QVERIFY(rig.toolRows().isEmpty());
}

void TestMediaToolResults::comparisonGroupsStopAtTheLimit()
{
    ResultsRig rig;
    // The spy is set up before the groups are made, so the count of 0 below covers every group up
    // to the limit.
    QSignalSpy tips(rig.results.get(), &MediaToolResults::tipRequested);
    // Makes R0 and one partner more than the limit allows. With a limit of 3 these would be R0 to
    // R4, and R4 would be left for the attempt that is refused.
    for (int i = 0; i <= MediaToolResults::kMaxDiffGroups + 1; ++i)
        rig.results->updateToolInfoWidget(result(QStringLiteral("R%1").arg(i), 10 + i, i, 5), -1);
    for (int i = 1; i <= MediaToolResults::kMaxDiffGroups; ++i)
        rig.results->delDiffToolNames(QStringLiteral("R0"), QStringLiteral("R%1").arg(i));
    QCOMPARE(rig.parts.diffToolInfo->count(), MediaToolResults::kMaxDiffGroups);
    QCOMPARE(tips.count(), 0);

    // One group beyond the limit: the list stays as it is and a single tip is sent.
    rig.results->delDiffToolNames(QStringLiteral("R0"),
                                  QStringLiteral("R%1").arg(MediaToolResults::kMaxDiffGroups + 1));
    QCOMPARE(rig.parts.diffToolInfo->count(), MediaToolResults::kMaxDiffGroups);
    QCOMPARE(tips.count(), 1);
    // Compared word for word, so a change to the message has to be made here too.
    QCOMPARE(tips.first().first().toString(), QStringLiteral("对比组数已达上限"));
    // A deleted tool takes its groups along; a spot and an area never make a group.
    rig.results->deleteTemperatureToolSuccess(QStringLiteral("R0"));
    // Every group contains R0, so deleting that one tool empties the list and makes room for the
    // group below.
    QCOMPARE(rig.parts.diffToolInfo->count(), 0);
    rig.results->delDiffToolNames(QStringLiteral("R1"), QStringLiteral("R2"));
    // A spot has a single reading, so its maximum, minimum and average are equal.
    rig.results->updateToolInfoWidget(result(QStringLiteral("P1"), 30, 30, 30), -1);
    rig.results->delDiffToolNames(QStringLiteral("P1"), QStringLiteral("R1"));
    // Only the pair of areas is listed, so the attempt with P1 left the list unchanged.
    QCOMPARE(rowNames(rig.parts.diffToolInfo->items()),
             QStringList { QLatin1String("R1") + kTri + QLatin1String("R2") });
}

// The two outcomes depend on different things: the device type decides whether the emissivity
// panel shows, the kind of tool whether a band is sought.
void TestMediaToolResults::selectionShowsEmissivityAndBand_data()
{
    QTest::addColumn<int>("devType");
    QTest::addColumn<QString>("tool");
    QTest::addColumn<bool>("emissivityShown");
    QTest::addColumn<bool>("bandSought");
    QTest::newRow("family B area") << 1 << "R1" << true << true;
    QTest::newRow("family A area") << 16 << "R1" << false << true;
    QTest::newRow("family B spot") << 1 << "P1" << true << false;
}

void TestMediaToolResults::selectionShowsEmissivityAndBand()
{
    QFETCH(int, devType);
    QFETCH(QString, tool);
    QFETCH(bool, emissivityShown);
    QFETCH(bool, bandSought);
    ResultsRig rig(devType);
    // isVisible() is true only when the parents are shown as well, so without this the panel could
    // never count as visible.
    rig.window.show();
    // The mode set here comes back as the first value of each band signal checked below.
    rig.parts.colorBar->changeIsothermMode(2);
    rig.results->updateToolInfoWidget(result(tool, 40, 20, 30), -1);
    // Hidden by hand, so that only the selection can bring the panel up again.
    rig.parts.toolIrSetting->hide();
    // Created after the tool's result came in, so the count covers the selection alone.
    QSignalSpy seeks(rig.results.get(), &MediaToolResults::colorScaleSeekValueChanged);

    rig.results->currentSelectTempTool(tool, 0.5f);
    QCOMPARE(rig.records.selectedToolName, tool);
    QCOMPARE(rig.parts.toolIrSetting->isVisible(), emissivityShown);
    QCOMPARE(seeks.count(), bandSought ? 1 : 0);
    // The list is empty for a spot, and first() needs an entry. For an area the signal carries the
    // mode and then the tool's maximum and minimum.
    if (bandSought)
        QCOMPARE(seeks.first(), (QVariantList { 2, 40.0, 20.0 }));

    // No tool selected: the band goes back to the whole image and the emissivity panel hides.
    rig.results->setGlobalTemps(60, 5, 30, 31);
    // An empty name means that no tool is selected.
    rig.results->currentSelectTempTool(QString(), 0);
    QVERIFY(rig.records.selectedToolName.isEmpty());
    QVERIFY(!rig.parts.toolIrSetting->isVisible());
    // Reads the last signal because an area has already sent one for its own band. The limits are
    // now the image's 60 and 5.
    QCOMPARE(seeks.last(), (QVariantList { 2, 60.0, 5.0 }));
}

QTEST_MAIN(TestMediaToolResults)
#include "tst_mediatoolresults.moc"
