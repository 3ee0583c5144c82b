// The live page without a camera: its start state, the connect button's round corners, the header
// folding, the side panes, full screen and its ways back, a language change and a unit change.

#include "realtime/rtanalysiswidget.h"

#include "../support/ownsettings.h"

#include "base/units.h"
#include "colorpalette/ui/funscale.h"
#include "device/ui/connectdevbtn.h"
#include "measurepanels/irparamsetting.h"
#include "measurepanels/isothermmodelwidget.h"
#include "measurepanels/temperaturealarmsetting.h"
#include "measurepanels/transformoptwidget.h"
#include "realtime/rtanalysisform.h"
#include "realtime/rtanalysisview.h"
#include "realtime/rtmeasuringtoolchartwidget.h"
#include "rtpresetstore.h"
#include "widgets/autowidthbtn.h"
#include "widgets/svgbuttons.h"

#include <QDoubleSpinBox>
#include <QLabel>
#include <QSplitter>
#include <QStackedWidget>
#include <QStandardPaths>
#include <QtTest>

// Drives a page built for each test from pageSettings() and a preset store of its own, and reads
// the result back through page.form() and page.state(). No camera is involved, so device state is
// set by hand where a test needs it. The settings in m_own are shared by all tests, which is why
// the unit tests store the old unit and put it back. Where a layout settles in the event loop, a
// QTRY check comes first and the plain checks after it rely on that step being done.
class TstRtAnalysisWidget final : public QObject {
    Q_OBJECT

private slots:
    // Runs once before the first test and moves the QStandardPaths locations to test folders, so
    // the user's own files stay untouched.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void startsUnconnected()
    {
        TestPresetStore presets;
        RtAnalysisWidget page(pageSettings(), nullptr, presets.get());
        RtAnalysisForm &f = page.form();
        // Index 1 is the placeholder page; the live view sits at index 0, as
        // fullScreenReturnsByEscapeAndButton checks.
        QCOMPARE(f.stackedWidget->currentIndex(), 1);
        QCOMPARE(f.stackedWidget->currentWidget(), f.noFileListPage);
        QCOMPARE(f.connectDevName->text(), QStringLiteral("连接设备"));
        // -1 means that no device is connected; languageChangeKeepsTheDeviceName relies on the
        // same value.
        QCOMPARE(page.connectedDevType(), -1);
        // The object name goes into the failure message, since the line number alone would not
        // tell which control was left enabled.
        for (QWidget *control :
             std::initializer_list<QWidget *> { f.optWidget, f.leftContent, f.rightContent, f.leftOptBar, f.photoBtn,
                                                f.videoBtn, f.frozenBtn, f.fullscreenBtn, f.fitScreenBtn })
            QVERIFY2(!control->isEnabled(), qPrintable(control->objectName()));
        QVERIFY(f.connectBtn->isEnabled());
        QVERIFY(!f.projectModeBtn->isEnabled());
        QVERIFY(f.projectModeBtn->toolTip().isEmpty());
        QVERIFY(f.vexoAutoAdjustBtn->toolTip() == QStringLiteral("快门"));
        QVERIFY(f.chartWidget->isHidden());
    }

    void connectButtonStaysRound()
    {
        TestPresetStore presets;
        RtAnalysisWidget page(pageSettings(), nullptr, presets.get());
        AutoWidthBtn *button = page.form().connectBtn;
        // The larger font has to change the radius too: it is compared with half of the height
        // after setBtnFont, rounded down, so a height of 41 needs a radius of 20.
        QFont big = button->font();
        big.setPixelSize(31);
        button->setBtnFont(big);
        const int h = button->height();
        QVERIFY(button->styleSheet().contains(QStringLiteral("border-radius: %1px;").arg(h / 2)));
    }

    void headerFoldsAndUnfolds()
    {
        TestPresetStore presets;
        RtAnalysisWidget page(pageSettings(), nullptr, presets.get());
        RtAnalysisForm &f = page.form();
        page.resize(1900, 700);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        // QTRY polls until the header has been laid out for the new width. The checks after it do
        // not wait, so the folding must switch all of these widgets in one step.
        QTRY_VERIFY(f.isoMenuBtn->isHidden());
        QVERIFY(!f.transformOptWidget->isHidden());
        page.resize(900, 700);
        QTRY_VERIFY(!f.isoMenuBtn->isHidden());
        QVERIFY(f.transformOptWidget->isHidden());
        QVERIFY(f.isothermModelWidget->isHidden());
        QVERIFY(!f.moreTransformMenuBtn->isHidden());
        page.resize(1900, 700);
        QTRY_VERIFY(f.isoMenuBtn->isHidden());
        QVERIFY(!f.isothermModelWidget->isHidden());
        QVERIFY(!f.transformOptWidget->isHidden());
    }

    void sidePanesCloseWhenNarrowAndReopen()
    {
        TestPresetStore presets;
        RtAnalysisWidget page(pageSettings(), nullptr, presets.get());
        RtAnalysisForm &f = page.form();
        const double s = page.state().scaleFactor;
        // Both side panes take 300 scaled pixels each and 700 unscaled pixels remain for the rest.
        // At a scale of 1 the threshold is 1300, so the test uses widths of 1700 and 1290; at 1.5
        // it is 1600.
        const int threshold = int(s * 600 + 700);
        page.resize(threshold + 400, 700);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        // The splitter sizes are left pane, middle, right pane; a closed pane has size 0.
        QTRY_COMPARE(f.splitter->sizes().value(0), int(s * 300));
        QCOMPARE(f.splitter->sizes().value(2), int(s * 300));
        QVERIFY(f.leftExpandBtn->isHidden());
        page.resize(threshold - 10, 700);
        QTRY_COMPARE(f.splitter->sizes().value(0), 0);
        QCOMPARE(f.splitter->sizes().value(2), 0);
        QVERIFY(!f.leftExpandBtn->isHidden());
        QVERIFY(!f.rightExpandBtn->isHidden());
        // With both panes closed the splitter leaves 8 pixels free on either side, hence x = 8 and
        // a width smaller by 16.
        QCOMPARE(f.splitter->geometry(), QRect(8, 0, f.mainWidget->width() - 16, f.mainWidget->height()));
        // The button opens the pane even though the page is still below the threshold, and does so
        // within the click, as the next check does not wait.
        f.leftExpandBtn->click();
        QCOMPARE(f.splitter->sizes().value(0), int(s * 300));
        QVERIFY(f.leftExpandBtn->isHidden());
        // The left pane is already open by hand, so it is the right one that shows whether
        // widening reopens a closed pane by itself.
        page.resize(threshold + 400, 700);
        QTRY_COMPARE(f.splitter->sizes().value(2), int(s * 300));
        QVERIFY(f.rightExpandBtn->isHidden());
    }

    void fullScreenReturnsByEscapeAndButton()
    {
        TestPresetStore presets;
        QWidget window;
        // The page is a child of the window, which deletes it. The preset store is declared before
        // the window and therefore outlives both.
        auto *page = new RtAnalysisWidget(pageSettings(), &window, presets.get());
        RtAnalysisForm &f = page->form();
        window.resize(1400, 800);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // The first pass leaves by the Escape key, the second by the view's own signal. The second
        // pass also shows that full screen can be entered again after a return.
        for (int way = 0; way < 2; ++way) {
            // Without a device the button is disabled, and click() on a disabled button does
            // nothing.
            f.fullscreenBtn->setEnabled(true);
            f.fullscreenBtn->click();
            QVERIFY(f.fullscreenBtn->isChecked());
            QVERIFY(f.rtAnalysisView->isWindow());
            QVERIFY(window.isHidden());
            if (way == 0)
                QTest::keyClick(f.rtAnalysisView, Qt::Key_Escape);
            else
                emit f.rtAnalysisView->exitFullScreenSignal();
            QVERIFY(!f.rtAnalysisView->isWindow());
            // The view has to return to its old place in the stack: appended at the end it would
            // shift the placeholder page away from index 1.
            QCOMPARE(f.stackedWidget->indexOf(f.rtAnalysisView), 0);
            QCOMPARE(f.stackedWidget->currentIndex(), 0);
            QVERIFY(!f.fullscreenBtn->isChecked());
            QVERIFY(!window.isHidden());
        }
    }

    void dpiChangeResizesTheHeaderAndPanes()
    {
        TestPresetStore presets;
        RtAnalysisWidget page(pageSettings(), nullptr, presets.get());
        RtAnalysisForm &f = page.form();
        page.resize(1900, 800);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        page.dpiToChangedUI(1.5f, 21);
        QCOMPARE(page.font().pixelSize(), 21);
        QCOMPARE(page.state().spacing, 13);
        QCOMPARE(f.mouseTrackBtn->geometry(), QRect(13, 3, 40, 40));
        QCOMPARE(f.leftOptBar->width(), 50);
        QCOMPARE(f.fullscreenBtn->size(), QSize(40, 40));
        // The panes grow to 300 × 1.5 = 450. At this scale they close below 1.5 × 600 + 700 =
        // 1600, so the width of 1900 keeps them open.
        QTRY_COMPARE(f.splitter->sizes().value(0), 450);
        QCOMPARE(f.splitter->sizes().value(2), 450);
    }

    void languageChangeKeepsTheDeviceName()
    {
        TestPresetStore presets;
        RtAnalysisWidget page(pageSettings(), nullptr, presets.get());
        RtAnalysisForm &f = page.form();
        // Name and type are set as if a camera were connected. The language change may translate
        // the tool tips but must leave this name alone.
        f.connectDevName->setText(QStringLiteral("T4"));
        f.connectDevName->setDevType(4);
        QEvent change(QEvent::LanguageChange);
        // sendEvent delivers at once and does not take ownership, so the same event on the stack
        // can be sent again below.
        QApplication::sendEvent(&page, &change);
        QCOMPARE(f.connectDevName->text(), QStringLiteral("T4"));
        QCOMPARE(f.focusAdjustBtn->toolTip(), QStringLiteral("开启电动调焦"));
        // With the type back at -1 the label is ordinary page text again, and the next language
        // change resets it.
        f.connectDevName->setDevType(-1);
        QApplication::sendEvent(&page, &change);
        QCOMPARE(f.connectDevName->text(), QStringLiteral("连接设备"));
    }

    // Every temperature the page shows follows Fahrenheit, whether the page starts with it or the
    // unit is switched while it is shown: the colour bar's ends, the parameters and the alarms.
    void everyValueFollowsFahrenheit_data()
    {
        QTest::addColumn<bool>("atStart");
        QTest::newRow("set before the page is built") << true;
        QTest::newRow("switched while it is shown") << false;
    }

    void everyValueFollowsFahrenheit()
    {
        QFETCH(bool, atStart);
        TestPresetStore presets;
        SystemSettings &settings = m_own.settings;
        const QString before = settings.tempUnit();
        // Unit 1 is Fahrenheit. In the second row the page is built with unit 0, so that the later
        // switch is a real change.
        settings.setTempUnit(tempUnitSymbol(atStart ? 1 : 0));
        RtAnalysisWidget page(pageSettings(), nullptr, presets.get());
        RtAnalysisForm &f = page.form();
        if (!atStart) {
            settings.setTempUnit(tempUnitSymbol(1));
            page.refreshFromSettings();
        }
        // Put back before the checks, because a failing check leaves the function at once and
        // would hand the changed unit on to the next test.
        settings.setTempUnit(before);
        for (const char *name : { "topLabel", "bottomLabel" }) {
            const QString text = f.rtColorBar->findChild<QLabel *>(QLatin1String(name))->text();
            QVERIFY2(text.contains(QStringLiteral("℉")), qPrintable(text));
        }
        QCOMPARE(f.rtColorBar->findChild<QLabel *>(QStringLiteral("topLabel"))->text(), temperatureText(30.0, 1));
        // Finds a box by type and object name, so the panels have to keep these names.
        const auto box
            = [](QWidget *panel, const char *name) { return panel->findChild<QDoubleSpinBox *>(QLatin1String(name)); };
        QCOMPARE(box(f.rtIrSetting, "reTemperatureValue")->suffix(), QStringLiteral("℉"));
        // The number must be converted along with the suffix: 25 × 1.8 + 32 = 77.
        QCOMPARE(box(f.rtIrSetting, "reTemperatureValue")->value(), 77.0);
        QCOMPARE(box(f.rtIrSetting, "dewPointValue")->suffix(), QStringLiteral("℉"));
        for (QWidget *alarms : std::initializer_list<QWidget *> { f.rtAlertSetting, f.rtToolAlertSetting }) {
            const QList<QDoubleSpinBox *> boxes = alarms->findChildren<QDoubleSpinBox *>();
            // With an empty list the loop below would pass without checking anything.
            QVERIFY(!boxes.isEmpty());
            for (const QDoubleSpinBox *threshold : boxes)
                QVERIFY2(threshold->suffix() == QStringLiteral("℉"), qPrintable(threshold->objectName()));
        }
        QCOMPARE(box(f.rtAlertSetting, "highAlertTempValue")->value(), 77.0);
    }

    void unitChangeReachesTheViewAndChart()
    {
        TestPresetStore presets;
        SystemSettings &settings = m_own.settings;
        const QString before = settings.tempUnit();
        settings.setTempUnit(tempUnitSymbol(0));
        RtAnalysisWidget page(pageSettings(), nullptr, presets.get());
        RtAnalysisForm &f = page.form();
        settings.setTempUnit(tempUnitSymbol(1));
        // The page is told explicitly to read the settings again; its state, the view and the
        // chart must then all hold the new unit.
        page.refreshFromSettings();
        QCOMPARE(page.state().tempUnit, 1);
        QCOMPARE(f.rtAnalysisView->tempUnit(), 1);
        QCOMPARE(f.chartWidget->tempUnit(), 1);
        settings.setTempUnit(before);
    }

private:
    // All four groups are built on the one settings object, so a value set through m_own.settings
    // is what the page finds in refreshFromSettings().
    RtPageSettings pageSettings()
    {
        SystemSettings &settings = m_own.settings;
        return { CaptureSettings(settings), ImageSettings(settings), UnitSettings(settings), FolderSettings(settings) };
    }

    // Lives as long as the test object, so a value left changed by one test is seen by the
    // following ones.
    OwnSettings m_own;
};

QTEST_MAIN(TstRtAnalysisWidget)
#include "tst_rtanalysiswidget.moc"
