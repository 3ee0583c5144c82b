// The live page's device controls on a rig of real widgets and a real live view, without the page:
// the palette and image mode chosen on the page or changed on the camera, projection by family, the
// focus lock and the temperature range by family. The camera's side is tst_rtconnectflow's.

#include "realtime/rtdevicecontrols.h"

#include "rtpresetstore.h"

#include "colorpalette/ui/colorpaletteshowbtn.h"
#include "colorpalette/ui/funscale.h"
#include "device/tcpclient.h"
#include "measurepanels/imgmodelwidget.h"
#include "realtime/rtanalysisimginfo.h"
#include "realtime/rtanalysisview.h"

#include <QButtonGroup>
#include <QPushButton>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QtTest>

#include <memory>

namespace {

// Builds a real RtDeviceControls around bare widgets under one page. Tests call its methods
// directly, then read the widgets, the view's image info or a signal spy. The controls are
// declared last and so destroyed first, while the widgets and the control connection still exist.
struct Rig {
    QWidget page;
    RtAnalysisView *view;
    QPushButton *projectModeBtn = new QPushButton(&page);
    QPushButton *fitScreenBtn = new QPushButton(&page);
    QPushButton *fullscreenBtn = new QPushButton(&page);
    QWidget *toolOptWidget = new QWidget(&page);
    QPushButton *focusAdjustBtn = new QPushButton(&page);
    QPushButton *vexoAutoAdjustBtn = new QPushButton(&page);
    ImgModelWidget *imgModelWidget = new ImgModelWidget(&page);
    FunScale *colorBar = new FunScale(&page);
    ColorPaletteShowBtn *paletteBtn = new ColorPaletteShowBtn(&page);
    // Plain widgets are enough for the two isotherm parts, because only their enabled state is
    // read.
    QWidget *isothermModelWidget = new QWidget(&page);
    QWidget *isoMenuBtn = new QWidget(&page);
    TcpClient control;
    // Starts as family B. The controls ask for it through a lambda, so a test can change the
    // family after the rig is built.
    int devType = 4;
    std::unique_ptr<RtDeviceControls> controls;

    explicit Rig(ToolPresetDb *presets)
        : view(new RtAnalysisView(&page, presets))
    {
        // setChecked() has no effect on a button that isn't checkable, so the tests could not put
        // these buttons into their "on" state without this.
        for (QPushButton *button : { projectModeBtn, focusAdjustBtn, vexoAutoAdjustBtn })
            button->setCheckable(true);
        RtDeviceControlsParts parts;
        parts.page = &page;
        parts.view = view;
        parts.projectModeBtn = projectModeBtn;
        parts.fitScreenBtn = fitScreenBtn;
        parts.fullscreenBtn = fullscreenBtn;
        parts.toolOptWidget = toolOptWidget;
        parts.focusAdjustBtn = focusAdjustBtn;
        parts.vexoAutoAdjustBtn = vexoAutoAdjustBtn;
        parts.imgModelWidget = imgModelWidget;
        parts.rtColorBar = colorBar;
        parts.colorPaletteBtn = paletteBtn;
        parts.isothermModelWidget = isothermModelWidget;
        parts.isoMenuBtn = isoMenuBtn;
        parts.connectedDevType = [this] { return devType; };
        controls = std::make_unique<RtDeviceControls>(parts, control);
    }

    // True only when both widgets are enabled; a negated check is met as soon as one of them is
    // disabled.
    bool isothermEnabled() const { return isothermModelWidget->isEnabled() && isoMenuBtn->isEnabled(); }
};

} // namespace

class TstRtDeviceControls final : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void paletteAndImageModeFromPageAndCamera()
    {
        Rig rig(m_presets.get());
        // Palette 8 comes first so that 11 has something to undo: the isotherm widgets must go off
        // and then come back on.
        rig.controls->paletteChosen(8);
        QVERIFY(!rig.isothermEnabled());
        rig.controls->paletteChosen(11);
        QVERIFY(rig.isothermEnabled());

        // The camera's palette reaches the colour bar, the view and the palette button.
        rig.controls->cameraChangedUi(0, 7);
        QVERIFY(!rig.isothermEnabled());
        QCOMPARE(rig.colorBar->colorPaletteId(), 7);
        QCOMPARE(rig.view->imgInfo()->colorPaletteId.load(), 7);
        QCOMPARE(rig.paletteBtn->currentId(), 7);
        // The same off and on again as for the page's choice, now from the camera: 7 disables the
        // isotherm widgets, 2 enables them. The first argument 0 announces a palette, 1 an image
        // mode.
        rig.controls->cameraChangedUi(0, 2);
        QVERIFY(rig.isothermEnabled());

        // The camera's image mode reaches the bar and the view.
        rig.controls->cameraChangedUi(1, 3);
        QCOMPARE(rig.imgModelWidget->group()->checkedId(), 3);
        QCOMPARE(rig.view->imgInfo()->imgModel.load(), 3);

        // Blend alignment only in the blend mode.
        rig.controls->imageModeChosen(3);
        QVERIFY(rig.vexoAutoAdjustBtn->isEnabled());
        // Mode 0 after mode 3 shows that the button is switched off again, not just enabled once.
        rig.controls->imageModeChosen(0);
        QVERIFY(!rig.vexoAutoAdjustBtn->isEnabled());
    }

    void projectionLocksTheControlsOnFamilyCOnly_data()
    {
        QTest::addColumn<int>("devType");
        QTest::addColumn<bool>("projects");
        QTest::newRow("family C") << 13 << true;
        QTest::newRow("family B") << 4 << false;
        QTest::newRow("none") << -1 << false;
    }

    // Runs projection on and, where the family supports it, off again. The spies collect over the
    // whole test, so index 0 is the entry and index 1 the exit.
    void projectionLocksTheControlsOnFamilyCOnly()
    {
        QFETCH(int, devType);
        QFETCH(bool, projects);
        Rig rig(m_presets.get());
        rig.devType = devType;
        // Both buttons start disabled so that projection visibly enables them. In the other rows
        // they must stay as they are.
        rig.fitScreenBtn->setEnabled(false);
        rig.fullscreenBtn->setEnabled(false);
        QSignalSpy stops(rig.controls.get(), &RtDeviceControls::captureStopRequested);
        QSignalSpy freezes(rig.controls.get(), &RtDeviceControls::freezeRequested);
        QSignalSpy enables(rig.controls.get(), &RtDeviceControls::liveControlsEnableRequested);
        rig.projectModeBtn->setChecked(true);
        rig.controls->projectModeSwitch(true);
        // The capture is stopped in every row, even without a device; what follows depends on the
        // family.
        QCOMPARE(stops.size(), 1);
        QCOMPARE(stops.at(0).at(0).toBool(), true);
        QCOMPARE(freezes.size(), projects ? 1 : 0);
        QCOMPARE(enables.size(), projects ? 1 : 0);
        QCOMPARE(rig.fullscreenBtn->isEnabled(), projects);
        QCOMPARE(rig.fitScreenBtn->isEnabled(), projects);
        QCOMPARE(rig.projectModeBtn->toolTip(), projects ? QStringLiteral("退出投屏模式") : QString());
        // The other rows sent no freeze and no enable signal, so reading their first entry below
        // would be out of range.
        if (!projects)
            return;
        // Entering freezes the picture with both flags set and asks for the live controls to be
        // disabled. Leaving sends the opposite values.
        QCOMPARE(freezes.at(0), (QList<QVariant> { true, true }));
        QCOMPARE(enables.at(0).at(0).toBool(), false);

        rig.projectModeBtn->setChecked(false);
        rig.controls->projectModeSwitch(false);
        QCOMPARE(freezes.at(1), (QList<QVariant> { false, false }));
        QCOMPARE(enables.at(1).at(0).toBool(), true);
        // After leaving, the tooltip offers to enter again. It does not go back to the empty text
        // of the families without projection.
        QCOMPARE(rig.projectModeBtn->toolTip(), QStringLiteral("进入投屏模式"));
    }

    void focusLocksTheToolBarAndIsLeftByTheReset()
    {
        Rig rig(m_presets.get());
        rig.focusAdjustBtn->setChecked(true);
        rig.controls->focusAdjust(true);
        // Turning the focus on must change three things together: the state, the tool bar and the
        // tooltip. The second call has to undo all three.
        QVERIFY(rig.controls->isFocusOn());
        QVERIFY(!rig.toolOptWidget->isEnabled());
        QCOMPARE(rig.focusAdjustBtn->toolTip(), QStringLiteral("退出电动调焦"));
        rig.controls->focusAdjust(false);
        QVERIFY(!rig.controls->isFocusOn());
        QVERIFY(rig.toolOptWidget->isEnabled());
        QCOMPARE(rig.focusAdjustBtn->toolTip(), QStringLiteral("开启电动调焦"));

        rig.controls->focusAdjust(true);
        // leaveFocus() must also uncheck the button. If it stayed checked with the focus off, the
        // user's next click would uncheck it instead of turning the focus on.
        rig.controls->leaveFocus();
        QVERIFY(!rig.controls->isFocusOn());
        QVERIFY(!rig.focusAdjustBtn->isChecked());
    }

    // The gear is the value expected in the request, and -1 means that no request may come. Range
    // type 2 gives gear 3 for type 17 but no request for type 4.
    void temperatureRangeGoesByFamily_data()
    {
        QTest::addColumn<int>("devType");
        QTest::addColumn<int>("rangeType");
        QTest::addColumn<int>("gear");
        QTest::newRow("family A, 4 asks 100") << 16 << 4 << 100;
        QTest::newRow("family A, 2 asks 3") << 17 << 2 << 3;
        QTest::newRow("family B sends it itself") << 4 << 2 << -1;
        QTest::newRow("no device") << -1 << 2 << -1;
    }

    void temperatureRangeGoesByFamily()
    {
        QFETCH(int, devType);
        QFETCH(int, rangeType);
        QFETCH(int, gear);
        Rig rig(m_presets.get());
        rig.devType = devType;
        QSignalSpy gears(rig.controls.get(), &RtDeviceControls::tempGearRequested);
        rig.controls->temperatureRangeChanged(rangeType);
        QCOMPARE(gears.size(), gear == -1 ? 0 : 1);
        // Without a request the spy is empty, so its first entry can be read only in the rows that
        // expect one.
        if (gear != -1)
            QCOMPARE(gears.at(0).at(0).toInt(), gear);
    }

private:
    TestPresetStore m_presets;
};

QTEST_MAIN(TstRtDeviceControls)
#include "tst_rtdevicecontrols.moc"
