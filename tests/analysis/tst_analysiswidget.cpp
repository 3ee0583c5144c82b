// The analysis view without a file and with a bare scene: relays, composition, the tool bar,
// parameters, fitting, closing and transforms; and what it shows once an open fails, with photos
// and recordings written by the file-model writers and fixtures.

#include "../filemodel/filemodelfixtures.h"
#include "ktrfixtures.h"
#include "photofixtures.h"

#include "analysis/analysisthread.h"
#include "analysis/analysiswidget.h"
#include "base/systemsettings.h"
#include "graphics/graphicsview.h"
#include "graphics/vimggraphicsview.h"
#include "measurecore/imagecomposer.h"
#include "measurepanels/transparencywidget.h"
#include "media/ktrplayer.h"

#include <QPushButton>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>

namespace {

// One flat colour, so a single pixel tells which picture a blend took its value from. QImage
// equality also compares the format, so a blend checked against such a picture as a whole must
// come back as RGB888.
QImage filled(int w, int h, QColor colour)
{
    QImage image(w, h, QImage::Format_RGB888);
    // A QImage made from a size starts with uninitialised pixels, so the fill must come before any
    // comparison.
    image.fill(colour);
    return image;
}

// Alignment stand-ins: the visible picture itself as the base, or no base at all.
ImageAlignFunctions visibleAsBase()
{
    // Both functions ignore their first argument and hand the visible picture back. A null visible
    // picture therefore gives a null base, which is how the "no base" rows of composesByMode come
    // about.
    return { [](const QImage &, const QImage &v) { return v; }, [](const QImage &, const QImage &v) { return v; } };
}

// Two opposite corners, not four points, are what the rectangle tools get here: rectPolygon(10,
// 100, 20, 20) holds (10, 100) and (30, 120).
QPolygonF rectPolygon(double x, double y, double w, double h)
{
    return QPolygonF(QVector<QPointF> { { x, y }, { x + w, y + h } });
}

} // namespace

// Each test function, and each data row, runs on a view of its own, made in init and deleted in
// cleanup. Only the temporary folder and whatever the application's singletons hold carry over
// from one test to the next.
class TestAnalysisWidget final : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void relaysPassSignalsOn_data();
    void relaysPassSignalsOn();
    void blendsCoverOnlyBothPictures();
    void composesByMode_data();
    void composesByMode();
    void pipFrameGivesBlendRect();
    void toolButtonsToggleAndSwitch();
    void shieldLimitIsSix();
    void compareNeedsTwoTools();
    void deleteSelectedOrAll();
    void presetsSaveAndLoad();
    void equalParameterSendsNothing();
    void fitFactor_data();
    void fitFactor();
    void closeShowsBlankAtOnce();
    void photoOpensWithItsPicture();
    void failedOpenShowsNothingOfTheFileBefore_data();
    void failedOpenShowsNothingOfTheFileBefore();
    void transformsAndDoodles();
    void imageModeShowsTransparency();

private:
    void openScene();
    // Opens a file the fixtures write into the folder: "photo", "recording", "no picture" (a recording
    // whose video does not fit its frame size), or "gone.jpg" and "gone.ktr" (not there); false when
    // it failed.
    bool openFile(const QString &kind);
    // A stale frame of a file before: its picture, whole-image values and frame notice.
    void sendLateFrame();
    // An empty list when nothing was emitted: value(0) on it yields an invalid QVariant, so a
    // missing tip fails the text comparison instead of reading past the end.
    QList<QVariant> lastTip(QSignalSpy &spy) { return spy.isEmpty() ? QList<QVariant>() : spy.last(); }
    QPushButton *exitButton() const
    {
        // Direct children only, so a button inside a nested panel is not found even if it has the
        // same tool tip.
        const auto buttons = m_view->findChildren<QPushButton *>(QString(), Qt::FindDirectChildrenOnly);
        for (QPushButton *button : buttons) {
            if (button->toolTip() == QStringLiteral("退出投屏"))
                return button;
        }
        // The tool tip is the only key here, so the literal must follow the text the view gives
        // its button; relaysPassSignalsOn clicks what this returns.
        return nullptr;
    }

    // Lives as long as the test object, so files written by openFile stay until the end of the
    // run. Nothing may be written here under the "gone" names, as the failing rows need them
    // absent.
    QTemporaryDir m_dir;
    // Owned by this object without a Qt parent; set between init and cleanup, null otherwise.
    AnalysisWidget *m_view = nullptr;
};

void TestAnalysisWidget::initTestCase()
{
    // Sends the writable standard locations to test folders. It has to run before init first asks
    // for SystemSettings::instance(), so that paths taken from QStandardPaths are not the user's
    // own.
    QStandardPaths::setTestModeEnabled(true);
    // A failed check in initTestCase makes Qt Test skip the test functions, so openFile never
    // works with an unusable folder.
    QVERIFY(m_dir.isValid());
}

void TestAnalysisWidget::init()
{
    m_view = new AnalysisWidget(SystemSettings::instance().storePaths());
    // A fixed size keeps the layout the same from test to test, also for those that grab the shown
    // view.
    m_view->resize(800, 600);
    // Leaving an open photo does not save it.
    m_view->setChoiceProvider([](const QString &, QWidget *) { return 0; });
}

void TestAnalysisWidget::cleanup()
{
    // Qt Test calls cleanup after a failed test as well, so an early return from a QVERIFY does
    // not leave the view behind.
    delete m_view;
    m_view = nullptr;
}

// Prepares the view for tools without opening a file. Device type 4 is the one presetsSaveAndLoad
// looks its records up by, and 0.95 is the emissivity equalParameterSendsNothing sends again as
// the unchanged value.
void TestAnalysisWidget::openScene()
{
    m_view->sharedImgInfo().update([](AnalysisImgInfo &info) { info.setDevType(4); });
    const float ems = 0.95f;
    m_view->imageView()->resetScene();
    // A failed check returns from this helper only: the test is marked as failed, but the caller
    // goes on with its next line.
    QVERIFY(m_view->imageView()->setIRSizeAndEms(4, &ems));
}

// Builds the file name from the kind, writes the matching fixture and opens it by its extension.
// "photo" becomes photo.jpg, "no picture" becomes "no picture.ktr", and the "gone" kinds already
// carry their extension.
bool TestAnalysisWidget::openFile(const QString &kind)
{
    QString name = kind;
    if (!kind.startsWith(QLatin1String("gone")))
        name += kind == QLatin1String("photo") ? QStringLiteral(".jpg") : QStringLiteral(".ktr");
    const QString path = m_dir.filePath(name);
    // The "gone" kinds match no branch, so nothing is written and the open below meets a path that
    // does not exist.
    if (kind == QLatin1String("photo"))
        PhotoFixtures::writeFamilyBC(path, PhotoFixtures::familyBCDocument(4, 3, 0, true), 4);
    else if (kind == QLatin1String("recording"))
        Fixtures::writeFile(path, KtrFixtures::videoFirstFamilyB(KtrFixtures::sensorMp4(m_dir.path())));
    else if (kind == QLatin1String("no picture"))
        Fixtures::writeFile(path, KtrFixtures::unfittingPictureRecording(m_dir.path()));
    // Only there because openKtrFile wants somewhere to put a scale; the value is not looked at.
    float scale = 1.0f;
    return path.endsWith(QLatin1String(".jpg")) ? m_view->openImageFile(path, {}, {}, QString())
                                                : m_view->openKtrFile(path, &scale);
}

// Emits the worker's own signals from the test, so no timing is needed to produce a late frame.
// Under Qt's default connection type, slots of the view run in this thread before each emit
// returns, and callers can check directly afterwards.
void TestAnalysisWidget::sendLateFrame()
{
    QImage late(8, 8, QImage::Format_RGB32);
    // Plain red cannot be mistaken for the dark empty view when the caller compares grabs.
    late.fill(Qt::red);
    AnalysisThread *worker = m_view->worker();
    emit worker->updateIrImage(late);
    emit worker->updateGlobalTemps(QPoint(1, 1), QPoint(2, 2), 40.0, 20.0, 30.0, 30.0, 1000);
    emit worker->toUpdateUi(1, 1000);
}

// Each string serves twice: as the signature to look up on the view and as the key of the trigger
// map in the test. A new row needs an entry there spelled in exactly the same way.
void TestAnalysisWidget::relaysPassSignalsOn_data()
{
    QTest::addColumn<QString>("signal");
    QTest::newRow("clear tools") << QStringLiteral("clearToolSignal()");
    QTest::newRow("selected tool") << QStringLiteral("currentSelectTempTool(QString,float)");
    QTest::newRow("compare names") << QStringLiteral("sendDiffToolNames(QString,QString)");
    QTest::newRow("deleted tool") << QStringLiteral("deleteTemperatureToolSuccess(QString)");
    QTest::newRow("exit full screen") << QStringLiteral("exitFullScreenSignal()");
    QTest::newRow("duration") << QStringLiteral("durationChanged(double)");
    QTest::newRow("position") << QStringLiteral("positionChanged(double)");
    QTest::newRow("play state") << QStringLiteral("playStateChanged(int)");
    QTest::newRow("failed seek") << QStringLiteral("showTip(QString)");
}

void TestAnalysisWidget::relaysPassSignalsOn()
{
    QFETCH(QString, signal);
    // The meta object stores signatures in normalised form, and indexOfSignal compares them as
    // text.
    const QByteArray signature = QMetaObject::normalizedSignature(signal.toLatin1().constData());
    const int index = m_view->metaObject()->indexOfSignal(signature.constData());
    QVERIFY(index >= 0);
    // The "2" is the prefix the SIGNAL() macro puts before a signature; QSignalSpy's string
    // constructor expects it.
    QSignalSpy spy(m_view, ("2" + signature).constData());
    GraphicsView *view = m_view->imageView();
    KtrPlayer *player = m_view->ktrPlayer();
    // Each trigger acts on the inner object, not on the view, so the spy can only count what the
    // view relays. The last entry pairs two different signals: the player's seekFailed has to come
    // out as showTip.
    const QMap<QString, std::function<void()>> triggers {
        { QStringLiteral("clearToolSignal()"), [view] { emit view->clearToolSignal(); } },
        { QStringLiteral("currentSelectTempTool(QString,float)"),
          [view] { emit view->currentSelectTempTool(QStringLiteral("P1"), 0.9f); } },
        { QStringLiteral("sendDiffToolNames(QString,QString)"),
          [view] { emit view->sendDiffToolNames(QStringLiteral("P1"), QStringLiteral("P2")); } },
        { QStringLiteral("deleteTemperatureToolSuccess(QString)"),
          [view] { emit view->deleteTemperatureToolSuccess(QStringLiteral("P1")); } },
        { QStringLiteral("exitFullScreenSignal()"), [this] { exitButton()->click(); } },
        { QStringLiteral("durationChanged(double)"), [player] { emit player->durationChanged(4.0); } },
        { QStringLiteral("positionChanged(double)"), [player] { emit player->positionChanged(1.5); } },
        { QStringLiteral("playStateChanged(int)"), [player] { emit player->playStateChanged(1); } },
        { QStringLiteral("showTip(QString)"), [player] { emit player->seekFailed(2.5); } },
    };
    // An unknown key would give an empty std::function, and calling that throws.
    triggers.value(signal)();
    // Exactly one: 0 means a lost connection, 2 a doubled one.
    QCOMPARE(spy.count(), 1);
}

void TestAnalysisWidget::blendsCoverOnlyBothPictures()
{
    // The pictures differ in size on purpose of the checks below: they overlap in columns 0 to 3
    // and rows 0 to 3, and the rest of the 8 x 6 area exists in the base only.
    const QImage base = filled(8, 6, QColor(100, 100, 100));
    const QImage ir = filled(4, 4, QColor(200, 0, 50));
    // m = 0: the base; m = 1: the infrared picture where both exist, the base elsewhere.
    QCOMPARE(blendWhole(base, ir, 0.0f), base);
    const QImage full = blendWhole(base, ir, 1.0f);
    QCOMPARE(full.size(), base.size());
    // (3, 3) is the last pixel both pictures have; (6, 5) lies beyond the infrared one.
    QCOMPARE(full.pixelColor(3, 3), QColor(200, 0, 50));
    QCOMPARE(full.pixelColor(6, 5), QColor(100, 100, 100));
    // No base: the infrared picture.
    QCOMPARE(blendWhole(QImage(), ir, 0.5f), ir);
    // Without a base the rectangle has no effect either: the whole infrared picture comes back,
    // not just the part inside.
    QCOMPARE(blendInside(QImage(), ir, QRect(0, 0, 2, 2), 1.0f), ir);

    // Inclusive rectangle, clamped to both pictures; outside it the base.
    const QImage pip = blendInside(base, ir, QRect(1, 1, 10, 10), 1.0f);
    // The rectangle runs from 1 to 1 + 10 = 11 and is cut at 3, the last infrared column and row.
    // So (1, 1) and (3, 3) turn infrared, while (0, 0), (4, 4) and (7, 5) keep the base.
    QCOMPARE(pip.pixelColor(0, 0), QColor(100, 100, 100));
    QCOMPARE(pip.pixelColor(1, 1), QColor(200, 0, 50));
    QCOMPARE(pip.pixelColor(3, 3), QColor(200, 0, 50));
    QCOMPARE(pip.pixelColor(4, 4), QColor(100, 100, 100));
    QCOMPARE(pip.pixelColor(7, 5), QColor(100, 100, 100));
    // Inclusive means x + width still belongs to the area: this rectangle covers (0, 0) to (1, 1),
    // where QRect itself would count one pixel. Half and half gives (100 + 200) / 2 = 150, (100 +
    // 0) / 2 = 50 and (100 + 50) / 2 = 75.
    const QImage half = blendInside(base, ir, QRect(0, 0, 1, 1), 0.5f);
    QCOMPARE(half.pixelColor(1, 1), QColor(150, 50, 75));
    QCOMPARE(half.pixelColor(2, 2), QColor(100, 100, 100));
    // A rectangle outside both pictures changes nothing.
    QCOMPARE(blendInside(base, ir, QRect(-20, -20, 5, 5), 1.0f), base);
}

// The two colours are those expected at (6, 6), inside the picture-in-picture rectangle, and at
// (0, 0), outside it. Only mode 4 with a base tells them apart; without a base, modes 2, 3 and 4
// fall back to the infrared picture.
void TestAnalysisWidget::composesByMode_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("withVisible");
    QTest::addColumn<QColor>("centre");
    QTest::addColumn<QColor>("corner");
    const QColor ir(200, 0, 50);
    const QColor vis(100, 100, 100);
    QTest::newRow("0 infrared") << 0 << true << ir << ir;
    QTest::newRow("1 visible") << 1 << true << vis << vis;
    QTest::newRow("2 fusion mix 0") << 2 << true << vis << vis;
    QTest::newRow("2 fusion no base") << 2 << false << ir << ir;
    QTest::newRow("3 blend") << 3 << true << vis << vis;
    QTest::newRow("3 blend no base") << 3 << false << ir << ir;
    QTest::newRow("4 pip") << 4 << true << ir << vis;
    QTest::newRow("4 pip no base") << 4 << false << ir << ir;
    QTest::newRow("5 dual") << 5 << true << ir << ir;
}

void TestAnalysisWidget::composesByMode()
{
    QFETCH(int, mode);
    QFETCH(bool, withVisible);
    QFETCH(QColor, centre);
    QFETCH(QColor, corner);
    ComposeInput input;
    input.imageMode = mode;
    input.infrared = filled(16, 16, QColor(200, 0, 50));
    input.visible = withVisible ? filled(16, 16, QColor(100, 100, 100)) : QImage();
    // Pictures and sensor share one size, so scaling does not move the sampled pixels.
    input.sensorSize = QSize(16, 16);
    // The two mix values sit at opposite ends: 0 leaves the base alone in fusion, 100 makes the
    // inset fully infrared. A mode reading the wrong one would show the wrong colour.
    input.mixTrans = 0;
    input.pipTrans = 100;
    input.pipBlendRect = QRect(4, 4, 6, 6);
    const QImage out = composeDisplayImage(input, visibleAsBase());
    QVERIFY(!out.isNull());
    QCOMPARE(out.pixelColor(6, 6), centre);
    QCOMPARE(out.pixelColor(0, 0), corner);
    // mixTrans 100 shows the scaled infrared picture.
    if (mode == 2 && withVisible) {
        input.mixTrans = 100;
        QCOMPARE(composeDisplayImage(input, visibleAsBase()).pixelColor(0, 0), QColor(200, 0, 50));
    }
}

void TestAnalysisWidget::pipFrameGivesBlendRect()
{
    QSignalSpy update(m_view, &AnalysisWidget::imageAnalysisUpdate);
    m_view->pipGeoUpdate(QRectF(10.5, 20.5, 100, 80));
    // The frame is inset by 4 on each side and the fraction dropped: 10.5 + 4 = 14.5 gives 14,
    // 20.5 + 4 = 24.5 gives 24, 100 - 8 = 92 and 80 - 8 = 72.
    QCOMPARE(m_view->pipBlendRect(), QRect(14, 24, 92, 72));
    QCOMPARE(update.count(), 1);
}

void TestAnalysisWidget::toolButtonsToggleAndSwitch()
{
    openScene();
    QSignalSpy uncheck(m_view, &AnalysisWidget::clearTemperatureToolCheckState);
    // Asks the view anew at each call, so the checks see the state after the latest operation. -1
    // stands for no running operation.
    const auto toolOpt = [this] { return m_view->analysisImgInfo().toolOptId(); };
    m_view->temperatureToolOpt(0, false);
    QCOMPARE(toolOpt(), 0);
    QVERIFY(m_view->imageView()->isDrawEnabled());
    // Choosing another tool replaces the running one without the uncheck signal; choosing the same
    // one again ends it, sends that signal once and stops drawing.
    m_view->temperatureToolOpt(1, false);
    QCOMPARE(toolOpt(), 1);
    QCOMPARE(uncheck.count(), 0);
    m_view->temperatureToolOpt(1, false);
    QCOMPARE(toolOpt(), -1);
    QCOMPARE(uncheck.count(), 1);
    QVERIFY(!m_view->imageView()->isDrawEnabled());
    // A palette change and a failed creation end the operation too.
    m_view->temperatureToolOpt(2, false);
    m_view->delCreateToolSuccess(false);
    QCOMPARE(toolOpt(), -1);
}

void TestAnalysisWidget::shieldLimitIsSix()
{
    openScene();
    QSignalSpy tips(m_view, &AnalysisWidget::sendTip);
    // Left edges at 10, 50, 90, 130 and 170 with a width of 20, so the shields do not touch.
    for (int i = 0; i < 5; ++i)
        m_view->imageView()->createShieldRectTool(rectPolygon(10 + 40 * i, 10, 20, 20), -1);
    QCOMPARE(m_view->imageView()->shieldCount(), 5);
    // With five shields there is room for a sixth, so the operation starts and no tip is sent.
    m_view->temperatureToolOpt(4, false);
    QCOMPARE(m_view->analysisImgInfo().toolOptId(), 4);
    QVERIFY(tips.isEmpty());
    m_view->imageView()->createShieldRectTool(rectPolygon(10, 100, 20, 20), -1);
    // Choosing operation 4 a second time could also end in -1 by toggling, so the tip text is what
    // shows that the limit was the reason.
    m_view->temperatureToolOpt(4, false);
    QCOMPARE(m_view->analysisImgInfo().toolOptId(), -1);
    QCOMPARE(lastTip(tips).value(0).toString(), QStringLiteral("屏蔽框数量已到上限"));
}

void TestAnalysisWidget::compareNeedsTwoTools()
{
    openScene();
    QSignalSpy tips(m_view, &AnalysisWidget::sendTip);
    GraphicsView *view = m_view->imageView();
    QVERIFY(view->createTempTool(0, QPolygonF(QVector<QPointF> { { 50, 50 } }), 0.95f, 1));
    // One tool is not enough: operation 6 is refused with a tip and leaves no running operation
    // behind.
    m_view->temperatureToolOpt(6, false);
    QCOMPARE(m_view->analysisImgInfo().toolOptId(), -1);
    QCOMPARE(lastTip(tips).value(0).toString(), QStringLiteral("至少添加两个测温分析，否则无法对比"));
    QVERIFY(view->createTempTool(2, rectPolygon(100, 100, 50, 40), 0.95f, 1));
    m_view->temperatureToolOpt(6, false);
    QCOMPARE(m_view->analysisImgInfo().toolOptId(), 6);
    QVERIFY(view->isDiffMode());
    // Operation 6 toggles like the drawing tools, and ending it must also take the scene out of
    // its compare mode.
    m_view->temperatureToolOpt(6, false);
    QCOMPARE(m_view->analysisImgInfo().toolOptId(), -1);
    QVERIFY(!view->isDiffMode());
}

void TestAnalysisWidget::deleteSelectedOrAll()
{
    openScene();
    GraphicsView *view = m_view->imageView();
    QVERIFY(view->createTempTool(0, QPolygonF(QVector<QPointF> { { 50, 50 } }), 0.95f, 1));
    QVERIFY(view->createTempTool(0, QPolygonF(QVector<QPointF> { { 80, 80 } }), 0.95f, 2));
    QVERIFY(view->createTempTool(2, rectPolygon(100, 100, 50, 40), 0.95f, 1));
    view->selectToolByName(QStringLiteral("P2"));
    // Operation 7 depends on the selection. With P2 selected only P2 goes, 3 tools becoming 2, and
    // the selection is emptied; the same call without a selection then removes the remaining two.
    m_view->temperatureToolOpt(7, false);
    QCOMPARE(view->tempToolCount(), 2);
    QVERIFY(view->selectedToolName().isEmpty());
    m_view->temperatureToolOpt(7, false);
    QCOMPARE(view->tempToolCount(), 0);
}

void TestAnalysisWidget::presetsSaveAndLoad()
{
    openScene();
    QSignalSpy tips(m_view, &AnalysisWidget::sendTip);
    GraphicsView *view = m_view->imageView();
    // With no tools in the scene a save is refused. The second argument is true for saving and
    // false for loading, as the calls with 8 below show.
    m_view->temperatureToolOpt(9, true);
    QCOMPARE(lastTip(tips).value(0).toString(), QStringLiteral("无测温分析无法保存预设"));
    QVERIFY(view->createTempTool(0, QPolygonF(QVector<QPointF> { { 50, 50 } }), 0.95f, 1));
    QVERIFY(view->createTempTool(2, rectPolygon(100, 100, 50, 40), 0.9f, 1));
    m_view->temperatureToolOpt(8, true);
    QCOMPARE(lastTip(tips).value(0).toString(), QStringLiteral("保存成功"));
    QCOMPARE(m_view->analysisImgInfo().toolOptId(), -1);
    QList<ToolPresetRecord> stored;
    // Reads the store directly, so the save is proven apart from the load. The 4 is the device
    // type set by openScene.
    ToolPresetDb::instance().presets(4, 1, stored);
    QCOMPARE(stored.size(), 2);

    // Empties the scene but not the store, so the two tools counted after the load can only come
    // from the saved records.
    view->clearAllTempTools();
    QCOMPARE(view->tempToolCount(), 0);
    m_view->temperatureToolOpt(8, false);
    QCOMPARE(view->tempToolCount(), 2);
    // R1 is found by name again, so loading restores the tool names too, and only the name asked
    // for is returned.
    QVector<SendTempToolInfo> named = m_view->tempToolInfosByNames({ QStringLiteral("R1") });
    QCOMPARE(named.size(), 1);
}

void TestAnalysisWidget::equalParameterSendsNothing()
{
    openScene();
    QVERIFY(m_view->imageView()->createTempTool(0, QPolygonF(QVector<QPointF> { { 50, 50 } }), 0.95f, 1));
    QSignalSpy frame(m_view, &AnalysisWidget::updateTempFrame);
    // The double 0.95 and the float 0.95f differ slightly, as the float is nearer 0.94999999. The
    // view has to count them as equal, or this call would send a frame.
    m_view->delIrSettingParamValueChanged(0, 0.95);
    QCOMPARE(frame.count(), 0);
    m_view->delIrSettingParamValueChanged(0, 0.96);
    // A real change sends one frame with the scene's single tool and the scene's current time
    // stamp.
    QCOMPARE(frame.count(), 1);
    QCOMPARE(frame.at(0).at(0).value<QVector<SendTempToolInfo>>().size(), 1);
    QCOMPARE(frame.at(0).at(1).toLongLong(), m_view->imageView()->timeStamp());
    QCOMPARE(m_view->analysisImgInfo().emissivity(), 0.96f);
    // Parameter 4 is the distance. Neither this test nor openScene sets it, so this also relies on
    // 1.0 being the value a new view starts with.
    m_view->delIrSettingParamValueChanged(4, 1.0);
    QCOMPARE(frame.count(), 1);
    m_view->delIrSettingParamValueChanged(4, 5.0);
    QCOMPARE(m_view->analysisImgInfo().distance(), 5.0f);
}

// The smaller ratio counts and is cut down, not rounded: 500 / 480 = 1.04 gives 1.0 and 500 / 240
// = 2.08 gives 2.0. 40 / 640 = 0.0625 is raised to 0.1. An empty view or content gives 0.
void TestAnalysisWidget::fitFactor_data()
{
    QTest::addColumn<QSize>("content");
    QTest::addColumn<QSize>("view");
    QTest::addColumn<double>("factor");
    QTest::newRow("wide view") << QSize(640, 480) << QSize(1000, 500) << 1.0;
    QTest::newRow("narrow view") << QSize(640, 480) << QSize(40, 500) << 0.1;
    QTest::newRow("twice") << QSize(320, 240) << QSize(700, 500) << 2.0;
    QTest::newRow("no view") << QSize(640, 480) << QSize(0, 0) << 0.0;
    QTest::newRow("no content") << QSize() << QSize(500, 500) << 0.0;
}

void TestAnalysisWidget::fitFactor()
{
    QFETCH(QSize, content);
    QFETCH(QSize, view);
    QFETCH(double, factor);
    // An absolute tolerance also suits the zero rows, where a relative comparison leaves no room
    // at all.
    QVERIFY(qAbs(fitScaleFactor(content, view) - factor) < 1e-9);
}

void TestAnalysisWidget::closeShowsBlankAtOnce()
{
    QSignalSpy closed(m_view, &AnalysisWidget::fileClosed);
    QSignalSpy globals(m_view, &AnalysisWidget::sendGlobalTemps);
    QSignalSpy frames(m_view, &AnalysisWidget::toUpdateUi);
    // Its pixels are never set and do not matter: the 4 x 4 size alone tells it from the 2 x 2
    // blank expected after the close.
    m_view->setVimg(QImage(4, 4, QImage::Format_RGB888));
    m_view->closeAnalysisFile();
    QCOMPARE(m_view->visibleImage().size(), QSize(2, 2));
    QCOMPARE(m_view->visibleImage().pixelColor(1, 1), QColor(51, 52, 56));
    QVERIFY(m_view->filePath().isEmpty());
    QVERIFY(!m_view->isVisiblePanelShown());
    // No file was opened in this test, yet the close still has to report itself once.
    QCOMPARE(closed.count(), 1);
    // A frame the worker finishes after the close does not bring the picture or its values back.
    sendLateFrame();
    QVERIFY(m_view->displayImage().isNull());
    QCOMPARE(globals.count(), 0);
    QCOMPARE(frames.count(), 0);
}

void TestAnalysisWidget::photoOpensWithItsPicture()
{
    QVERIFY(openFile(QStringLiteral("photo")));
    // The picture is shown when the open returns, and it is the worker's render of the photo.
    const QImage opened = m_view->irImage();
    // Checked without waiting for events, since the picture must be there when the open returns.
    QVERIFY(!opened.isNull());
    QVERIFY(!m_view->displayImage().isNull());
    // The worker's renders, collected on this thread. A layout of the shown page may ask for a render
    // of its own meanwhile: each is the same picture.
    QObject receiver;
    QList<QImage> rendered;
    // The queued connection runs the lambda in the thread of the receiver, which is this one, so
    // the list is not touched from the worker's thread.
    connect(
        m_view->worker(), &AnalysisThread::updateIrImage, &receiver,
        [&rendered](const QImage &image) { rendered.append(image); }, Qt::QueuedConnection);
    emit m_view->imageAnalysisUpdate();
    // Waits with the event loop running, which the queued renders need in order to arrive.
    QTRY_VERIFY(!rendered.isEmpty());
    for (const QImage &render : qAsConst(rendered))
        QCOMPARE(render, opened);
}

// "no picture" is a file that exists but cannot be shown; the "gone" files are not there at all.
// Both kinds of failure run after a photo and after a recording.
void TestAnalysisWidget::failedOpenShowsNothingOfTheFileBefore_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("failing");
    const QString photo = QStringLiteral("photo");
    const QString recording = QStringLiteral("recording");
    const QString noPicture = QStringLiteral("no picture");
    QTest::newRow("photo, then a recording without a picture") << photo << noPicture;
    QTest::newRow("recording, then a recording without a picture") << recording << noPicture;
    QTest::newRow("photo, then a photo gone since") << photo << QStringLiteral("gone.jpg");
    QTest::newRow("recording, then a recording gone since") << recording << QStringLiteral("gone.ktr");
}

// The view as the file before filled it, then an open that fails: the empty view as before any
// file, the failure text, the length 0 and no late frame of the file before.
void TestAnalysisWidget::failedOpenShowsNothingOfTheFileBefore()
{
    QFETCH(QString, before);
    QFETCH(QString, failing);
    m_view->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_view));
    // The reference for the comparisons below, so it must be grabbed before any file is opened in
    // this view.
    const QImage empty = m_view->imageView()->grab().toImage();
    QVERIFY(openFile(before));
    QTRY_VERIFY(!m_view->displayImage().isNull());
    // The grab must first differ from the empty view; otherwise finding it empty after the failed
    // open would prove nothing.
    QTRY_VERIFY(m_view->imageView()->grab().toImage() != empty);

    // Created after the first open, so the counts below belong to the failing open alone.
    QSignalSpy tips(m_view, &AnalysisWidget::showTip);
    QSignalSpy closed(m_view, &AnalysisWidget::fileClosed);
    QSignalSpy length(m_view, &AnalysisWidget::durationChanged);
    QSignalSpy globals(m_view, &AnalysisWidget::sendGlobalTemps);
    QVERIFY(!openFile(failing));
    QCOMPARE(tips.count(), 1);
    QCOMPARE(tips.at(0).at(0).toString(), QStringLiteral("此文件不能分析"));
    QCOMPARE(closed.count(), 1);
    // The length is announced once and as 0, so a listener does not keep the duration of the file
    // before.
    QCOMPARE(length.count(), 1);
    QCOMPARE(length.at(0).at(0).toDouble(), 0.0);
    QVERIFY(m_view->filePath().isEmpty());
    QVERIFY(m_view->displayImage().isNull());
    QCOMPARE(m_view->imageView()->grab().toImage(), empty);
    sendLateFrame();
    QVERIFY(m_view->displayImage().isNull());
    QCOMPARE(m_view->imageView()->grab().toImage(), empty);
    QCOMPARE(globals.count(), 0);
}

void TestAnalysisWidget::transformsAndDoodles()
{
    openScene();
    GraphicsView *view = m_view->imageView();
    m_view->transformTypeChanged(0);
    QVERIFY(view->orientationCode() != 0);
    m_view->transformTypeChanged(5);
    // Type 0 turned the picture away from code 0, and type 5 has to bring it back there.
    QCOMPARE(view->orientationCode(), 0);
    m_view->delDoodleOptChange(2);
    QVERIFY(view->isDrawEnabled());
    // Going from doodle option 2 to 8 keeps drawing enabled; option 7 ends it.
    m_view->delDoodleOptChange(8);
    QVERIFY(view->isDrawEnabled());
    m_view->delDoodleOptChange(7);
    QVERIFY(!view->isDrawEnabled());
}

void TestAnalysisWidget::imageModeShowsTransparency()
{
    openScene();
    // isVisible() is false for a child of a hidden window, so the panel checks need the view
    // shown.
    m_view->show();
    QSignalSpy update(m_view, &AnalysisWidget::imageAnalysisUpdate);
    m_view->imgModelChange(2);
    QVERIFY(m_view->transparencyPanel()->isVisible());
    // The same slider call lands in a different field by mode: mixTrans in mode 2, pipTrans in
    // mode 4. The 30 must therefore survive the 70 sent later.
    m_view->fuseValueChanged(30);
    QCOMPARE(m_view->analysisImgInfo().mixTrans(), 30);
    m_view->imgModelChange(4);
    m_view->fuseValueChanged(70);
    QCOMPARE(m_view->analysisImgInfo().pipTrans(), 70);
    QCOMPARE(m_view->analysisImgInfo().mixTrans(), 30);
    m_view->imgModelChange(0);
    QVERIFY(!m_view->transparencyPanel()->isVisible());
    // In mode 0 the value goes nowhere near the inset: pipTrans stays at 70.
    m_view->fuseValueChanged(10);
    QCOMPARE(m_view->analysisImgInfo().pipTrans(), 70);
    // Three mode changes and three slider values were sent, but just three requests are expected,
    // so not every call may ask for a new picture.
    QCOMPARE(update.count(), 3);
}

QTEST_MAIN(TestAnalysisWidget)
#include "tst_analysiswidget.moc"
