// The tool-bar operations as both measurement pages run them: the analysis view and the live view
// share one table of (operation, state) → (draw type, operation, compare mode, tools, presets, tip).

#include "analysis/analysiswidget.h"
#include "base/systemsettings.h"
#include "base/toolpresetdb.h"
#include "graphics/drawwidget.h"
#include "graphics/graphicsview.h"
#include "measurepanels/analysistypes.h"
#include "realtime/rtanalysisview.h"

#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>
#include <iterator>
#include <memory>

namespace {

// The scene, the page's image info and both preset helpers use this one device type. Slots are
// stored per device type, so a helper with another value would seed or count a slot that the page
// under test never touches.
constexpr int kDevType = 4;
const QString kShieldLimit = QStringLiteral("屏蔽框数量已到上限");
const QString kCompareNeedsTwo = QStringLiteral("至少添加两个测温分析，否则无法对比");
const QString kSaved = QStringLiteral("保存成功");
const QString kNothingToSave = QStringLiteral("无测温分析无法保存预设");

// The state before the operation and what follows it. Each preset slot holds its own number of
// tools before (slot 1 one, slot 2 two).
struct Row {
    const char *name;
    int tools; // rectangles on the canvas
    int shields;
    bool selected; // the first rectangle is selected
    // Pressed with save off before the spies exist, so its tips and signals do not count towards
    // the row's result.
    int pressed; // an operation pressed before, -1 none
    int optId;
    bool save;
    // Keeps its value after drawing stops: "line again cancels" still expects ToolOptLine here
    // while drawing is false. Read it together with the next field.
    int drawType; // the overlay's, -1 never set
    bool drawing;
    // The page's current operation id after the press, -1 when none is left. Entering compare sets
    // it to ToolOptCompare, although the draw type stays at the rectangle pressed before.
    int operation;
    bool diffMode;
    int toolsAfter; // the canvas's tools, shields included
    // Stays 1, the seeded size, unless the row saves into slot 1. Loading a slot must leave its
    // stored size alone.
    int slot1After;
    int slot2After;
    // Whether the page asked the tool bar to release its buttons. A delete on the live page is
    // expected to do so whatever stands here.
    bool unchecked;
    // The last tip sent, empty when none was.
    QString tip;
};

// clang-format off
const Row kRows[] = {
//    name                      t  s  sel    pressed         optId                save   drawType             on     operation             diff   t  s1 s2 unch.  tip
    { "point",                  0, 0, false, -1,             ToolOptPoint,        false, ToolOptPoint,        true,  ToolOptPoint,        false, 0, 1, 2, false, {} },
    { "line after point",       0, 0, false, ToolOptPoint,   ToolOptLine,         false, ToolOptLine,         true,  ToolOptLine,         false, 0, 1, 2, false, {} },
    { "line again cancels",     0, 0, false, ToolOptLine,    ToolOptLine,         false, ToolOptLine,         false, -1,                  false, 0, 1, 2, true,  {} },
    { "outline",                0, 0, false, -1,             ToolOptSmartOutline, false, ToolOptSmartOutline, true,  ToolOptSmartOutline, false, 0, 1, 2, false, {} },
    { "sixth shield",           0, 5, false, -1,             ToolOptShield,       false, ToolOptShield,       true,  ToolOptShield,       false, 5, 1, 2, false, {} },
    { "seventh shield refused", 0, 6, false, -1,             ToolOptShield,       false, -1,                  false, -1,                  false, 6, 1, 2, true,  kShieldLimit },
    { "compare one tool",       1, 0, false, -1,             ToolOptCompare,      false, -1,                  false, -1,                  false, 1, 1, 2, true,  kCompareNeedsTwo },
    { "compare two tools",      2, 0, false, ToolOptRect,    ToolOptCompare,      false, ToolOptRect,         false, ToolOptCompare,      true,  2, 1, 2, false, {} },
    { "compare again leaves",   2, 0, false, ToolOptCompare, ToolOptCompare,      false, -1,                  false, -1,                  false, 2, 1, 2, true,  {} },
    { "delete selected",        2, 0, true,  -1,             ToolOptDelete,       false, -1,                  false, -1,                  false, 1, 1, 2, false, {} },
    { "delete all",             2, 0, false, -1,             ToolOptDelete,       false, -1,                  false, -1,                  false, 0, 1, 2, false, {} },
    { "save preset 1",          3, 0, false, -1,             ToolOptPreset1,      true,  -1,                  false, -1,                  false, 3, 3, 2, true,  kSaved },
    { "save preset 2",          3, 0, false, -1,             ToolOptPreset2,      true,  -1,                  false, -1,                  false, 3, 1, 3, true,  kSaved },
    { "save without tools",     0, 0, false, -1,             ToolOptPreset2,      true,  -1,                  false, -1,                  false, 0, 1, 2, true,  kNothingToSave },
    { "load preset 1",          0, 0, false, -1,             ToolOptPreset1,      false, -1,                  false, -1,                  false, 1, 1, 2, true,  {} },
    { "load preset 2",          0, 0, false, ToolOptCircle,  ToolOptPreset2,      false, ToolOptCircle,       false, -1,                  false, 2, 1, 2, true,  {} },
};
// clang-format on

// One page with a bare scene of the device type, driven through its tool-operation slot.
struct PageRig {
    // Owns the page. The view and the two callbacks point into it, so they are usable only while
    // the rig lives.
    std::unique_ptr<QWidget> page;
    GraphicsView *view = nullptr;
    // Not owned: the process-wide store for the analysis page, the test class's own store for the
    // live page.
    ToolPresetDb *store = nullptr;
    // The two pages keep the current operation in different places, and this callback hides the
    // difference from the test body.
    std::function<int()> operation;
    std::function<void(int, bool)> toolOpt;
    // The live page ends a delete with a cancel; the analysis page cancels before it hands one on.
    bool deleteUnchecks = false;
};

// The rig takes ownership at once, while the callbacks keep the raw pointer. That pointer stays
// good when the rig is returned, because moving the unique_ptr does not move the widget.
PageRig analysisPage()
{
    auto *page = new AnalysisWidget(SystemSettings::instance().storePaths());
    PageRig rig;
    rig.page.reset(page);
    page->sharedImgInfo().update([](AnalysisImgInfo &info) { info.setDevType(kDevType); });
    const float ems = 0.95f;
    page->imageView()->resetScene();
    page->imageView()->setIRSizeAndEms(kDevType, &ems);
    rig.view = page->imageView();
    // This store outlives the page, so what one row saves is still there for the next. The test
    // therefore seeds both slots again before each row.
    rig.store = &ToolPresetDb::instance();
    rig.operation = [page] { return page->analysisImgInfo().toolOptId(); };
    rig.toolOpt = [page](int optId, bool save) { page->temperatureToolOpt(optId, save); };
    return rig;
}

// The store is handed in and must outlive the returned rig. The page has no parent widget, so the
// rig is its only owner.
PageRig livePage(ToolPresetDb *store)
{
    auto *page = new RtAnalysisView(nullptr, store);
    PageRig rig;
    rig.page.reset(page);
    page->setDevice(kDevType, QString());
    rig.view = page->irView();
    rig.store = store;
    rig.operation = [page] { return page->imgInfo()->toolOptId.load(); };
    rig.toolOpt = [page](int optId, bool save) { page->temperatureToolOpt(optId, save); };
    rig.deleteUnchecks = true;
    return rig;
}

// Lays 20 by 20 boxes on a grid of four columns with a pitch of 40, so different indices never
// overlap. For i = 9, x is 10 + 40 * 1 = 50 and y is 10 + 40 * 2 = 90. The polygon holds just two
// opposite corners, here (50, 90) and (70, 110).
QPolygonF box(int i)
{
    const double x = 10 + 40 * (i % 4);
    const double y = 10 + 40 * (i / 4);
    return QPolygonF(QVector<QPointF> { { x, y }, { x + 20, y + 20 } });
}

// Replaces the whole slot, so a row starts from a known size whatever ran before. QVERIFY needs a
// void function and returns from this helper alone; the calling test goes on with the failure
// recorded.
void seedSlot(ToolPresetDb &store, int n, int tools)
{
    QList<ToolPresetRecord> records;
    for (int i = 0; i < tools; ++i) {
        ToolPresetRecord record;
        record.toolType = ToolOptRect;
        record.toolIndex = i + 1;
        record.toolRect = box(i);
        records.append(record);
    }
    QVERIFY(store.replacePresets(kDevType, n, records));
}

// Reads the slot back from the store, not from the page, so a save counts only once it has arrived
// there.
int slotSize(const ToolPresetDb &store, int n)
{
    QList<ToolPresetRecord> records;
    store.presets(kDevType, n, records);
    return records.size();
}

} // namespace

// Runs each row of the table on a newly built page of either kind. Pages are not shared between
// rows, but the stores are.
class TstToolOperations final : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Must come before the first page is built, since that is where the settings and the
        // process-wide preset store are first used. Test mode points QStandardPaths at separate
        // locations, away from the user's own files.
        QStandardPaths::setTestModeEnabled(true);
        QVERIFY(m_dir.isValid());
        m_store = std::make_unique<ToolPresetDb>(m_dir.filePath(QStringLiteral("perset.db")));
    }

    // Crosses the two page kinds with the 16 table rows, which gives 32 tests. Only the index
    // travels through the data table, so Row needs no metatype.
    void operationOnState_data()
    {
        QTest::addColumn<bool>("live");
        QTest::addColumn<int>("row");
        for (const bool live : { false, true }) {
            for (int i = 0; i < int(std::size(kRows)); ++i)
                QTest::addRow("%s: %s", live ? "live" : "analysis", kRows[i].name) << live << i;
        }
    }

    // Builds the state first, then attaches the spies, runs one operation and compares everything
    // visible from outside: overlay, current operation, canvas, stored slots and signals.
    void operationOnState()
    {
        QFETCH(bool, live);
        QFETCH(int, row);
        const Row &r = kRows[row];
        PageRig rig = live ? livePage(m_store.get()) : analysisPage();
        GraphicsView *view = rig.view;
        seedSlot(*rig.store, 1, 1);
        seedSlot(*rig.store, 2, 2);
        for (int i = 0; i < r.shields; ++i)
            view->createShieldRectTool(box(i), -1);
        // Confirms the starting state, so that a refused seventh shield cannot be mistaken for a
        // set-up that stopped early.
        QCOMPARE(view->shieldCount(), r.shields);
        // Indices from 8 up start in the third grid row, clear of the shields, which take at most
        // indices 0 to 5.
        for (int i = 0; i < r.tools; ++i)
            QVERIFY(view->createTempTool(ToolOptRect, box(i + 8), 0.95f, -1));
        if (r.selected) {
            view->selectToolByName(QStringLiteral("R1"));
            QCOMPARE(view->selectedToolName(), QStringLiteral("R1"));
        }
        if (r.pressed >= 0)
            rig.toolOpt(r.pressed, false);

        // Created after the set-up, so only the tested operation is recorded. The string form of
        // SIGNAL resolves at run time, which lets a plain QWidget pointer serve both page classes.
        QSignalSpy tips(rig.page.get(), SIGNAL(sendTip(QString)));
        QSignalSpy unchecks(rig.page.get(), SIGNAL(clearTemperatureToolCheckState()));
        rig.toolOpt(r.optId, r.save);

        QCOMPARE(view->drawWidget()->drawType(), r.drawType);
        QCOMPARE(view->isDrawEnabled(), r.drawing);
        QCOMPARE(rig.operation(), r.operation);
        QCOMPARE(view->isDiffMode(), r.diffMode);
        QCOMPARE(view->tempToolCount(), r.toolsAfter);
        QCOMPARE(slotSize(*rig.store, 1), r.slot1After);
        QCOMPARE(slotSize(*rig.store, 2), r.slot2After);
        // For "delete all" the row says false: the analysis page must stay silent, while the live
        // page must emit at least once.
        QCOMPARE(!unchecks.isEmpty(), r.unchecked || (r.optId == ToolOptDelete && rig.deleteUnchecks));
        QCOMPARE(tips.isEmpty() ? QString() : tips.last().at(0).toString(), r.tip);
    }

private:
    // Declared before the store so that it is destroyed after it: the database object goes first,
    // then the directory holding its file.
    QTemporaryDir m_dir;
    std::unique_ptr<ToolPresetDb> m_store;
};

// The pages are widgets and need an application object, which this macro creates.
QTEST_MAIN(TstToolOperations)
#include "tst_tooloperations.moc"
