/*
 * Exercises four measurement widgets on their own, setting values through their setters and
 * reading them back from getters or from child widgets found by object name. Every test builds a
 * fresh widget, so no state passes from one to the next. Language changes are sent straight to a
 * panel, which must then rebuild its fixed texts without losing the values it was given. The tile
 * test is driven by a data table and checks computed sizes first, then the painted result.
 */
#include "analysis/measurementfileinfo.h"
#include "measurepanels/addanalysisobjbtn.h"
#include "measurepanels/gtemperaturemarkinfo.h"
#include "measurepanels/temptoolirparamsetting.h"
#include "widgets/labels.h"

#include <QCoreApplication>
#include <QDoubleSpinBox>
#include <QEvent>
#include <QLabel>
#include <QSignalSpy>
#include <QtTest>

namespace {

// sendEvent delivers at once and does not take ownership, so the event can live on the stack and
// the panel has handled it on return. No translator is installed here, so the expected texts are
// the source strings.
void sendLanguageChange(QWidget &widget)
{
    QEvent event(QEvent::LanguageChange);
    QCoreApplication::sendEvent(&widget, &event);
}

// The callers dereference the result directly, so a label whose object name changes must be
// renamed in these tests too.
QLabel *label(QWidget &panel, const char *name)
{
    return panel.findChild<QLabel *>(QLatin1String(name));
}

} // namespace

class TestInfoPanels final : public QObject {
    Q_OBJECT
private slots:
    void toolEmissivityIgnoresEqualValue();
    void toolEmissivityEditCarriesName();
    void toolEmissivityTitle();
    void fileInfoRows();
    void fileInfoLanguageChange();
    void markInfoTexts();
    void addTileMetrics_data();
    void addTileMetrics();
};

void TestInfoPanels::toolEmissivityIgnoresEqualValue()
{
    TempToolIRParamSetting panel;
    auto *box = panel.findChild<QDoubleSpinBox *>(QStringLiteral("emissivityValue"));
    QSignalSpy spy(&panel, &TempToolIRParamSetting::toolEmsParamValueChanged);
    box->setValue(0.5); // being typed, not yet finished
    // 0.95 is the value the panel already holds, so the call is skipped and the half-typed 0.5
    // survives. 0.8 differs and overwrites the box. Neither path may emit, since the signal is for
    // edits finished by the user.
    panel.setEmissivity(0.95);
    QCOMPARE(box->value(), 0.5);
    panel.setEmissivity(0.8);
    QCOMPARE(box->value(), 0.8);
    QCOMPARE(spy.count(), 0);
}

void TestInfoPanels::toolEmissivityEditCarriesName()
{
    TempToolIRParamSetting panel;
    panel.show();
    auto *box = panel.findChild<QDoubleSpinBox *>(QStringLiteral("emissivityValue"));
    QSignalSpy spy(&panel, &TempToolIRParamSetting::toolEmsParamValueChanged);
    box->setFocus();
    // Return without typing still reports the starting value 0.95, with an empty name because no
    // tool is set yet.
    QTest::keyClick(box, Qt::Key_Return);
    panel.setToolName(QStringLiteral("P1"));
    box->setFocus();
    // Selecting everything makes the typed 0.7 replace the old text instead of being inserted into
    // it.
    box->selectAll();
    QTest::keyClicks(box, QStringLiteral("0.7"));
    QTest::keyClick(box, Qt::Key_Return);
    // A spin box finishes editing on Return and again when it loses focus. Two signals for two
    // Returns show that the focus dropped by Return adds none.
    QCOMPARE(spy.count(), 2);
    QCOMPARE(spy.at(0).at(0).toString(), QString());
    QCOMPARE(spy.at(0).at(1).toDouble(), 0.95);
    QCOMPARE(spy.at(1).at(0).toString(), QStringLiteral("P1"));
    QCOMPARE(spy.at(1).at(1).toDouble(), 0.7);
    QVERIFY(!box->hasFocus());
}

void TestInfoPanels::toolEmissivityTitle()
{
    TempToolIRParamSetting panel;
    auto *title = panel.findChild<BaseTitleWidget *>(QStringLiteral("commTitle"));
    // Without a tool name the title stands alone; with one, the name and a space go in front.
    QCOMPARE(title->title(), QStringLiteral("测温参数"));
    panel.setToolName(QStringLiteral("R2"));
    QCOMPARE(title->title(), QStringLiteral("R2 测温参数"));
    // The same name again leaves the title bar alone; a language change sets it again.
    title->setTitleText(QStringLiteral("marker"));
    panel.setToolName(QStringLiteral("R2"));
    QCOMPARE(title->title(), QStringLiteral("marker"));
    sendLanguageChange(panel);
    QCOMPARE(title->title(), QStringLiteral("R2 测温参数"));
}

void TestInfoPanels::fileInfoRows()
{
    MeasurementFileInfo panel;
    // isVisible is false while a parent is hidden, so the checks for visible rows need the panel
    // shown first.
    panel.show();
    panel.setLensType(QStringLiteral("25°"));
    panel.setFilePos(QStringLiteral("相册>a"));
    QCOMPARE(panel.lensType(), QStringLiteral("25°"));
    QCOMPARE(panel.filePos(), QStringLiteral("相册>a"));

    panel.setGpsRowVisible(false);
    QVERIFY(!label(panel, "gpsNLabel")->isVisible());
    QVERIFY(!label(panel, "gpsVLabel")->isVisible());
    panel.setDeviceRows(18);
    QVERIFY(!label(panel, "gearTypeNLabel")->isVisible());
    QVERIFY(!label(panel, "gearTypeVLabel")->isVisible());
    // setDeviceRows shows the GPS row again.
    QVERIFY(label(panel, "gpsVLabel")->isVisible());
    // The gear row hidden for 18 must come back for 0, so hiding it is not permanent.
    panel.setDeviceRows(0);
    QVERIFY(label(panel, "gearTypeNLabel")->isVisible());
    QVERIFY(label(panel, "gearTypeVLabel")->isVisible());
}

void TestInfoPanels::fileInfoLanguageChange()
{
    MeasurementFileInfo panel;
    panel.setGps(QStringLiteral("N 1.0, E 2.0"));
    panel.setFileName(QStringLiteral("a.jpg"));
    // The name labels are set again from the source strings, while the value labels must keep the
    // position and file name set above.
    sendLanguageChange(panel);
    QCOMPARE(label(panel, "gpsNLabel")->text(), QStringLiteral("GPS"));
    QCOMPARE(label(panel, "gpsVLabel")->text(), QStringLiteral("N 1.0, E 2.0"));
    QCOMPARE(label(panel, "fileNameVLabel")->text(), QStringLiteral("a.jpg"));
    QCOMPARE(label(panel, "fileNameNLabel")->text(), QStringLiteral("文件名称"));
}

void TestInfoPanels::markInfoTexts()
{
    GTemperatureMarkInfo info;
    QCOMPARE(info.centerText(), QStringLiteral("--"));
    QCOMPARE(info.maxText(), QStringLiteral("--"));
    QCOMPARE(info.minText(), QStringLiteral("--"));
    // The arguments are centre, highest and lowest. The last one keeps its unit, so a missing
    // figure passed as text is shown as given and not cut down to the bare placeholder.
    info.setTemperatureTexts(QStringLiteral("30.1\u2103"), QStringLiteral("40.2\u2103"), QStringLiteral("--\u2103"));
    sendLanguageChange(info);
    QCOMPARE(info.centerText(), QStringLiteral("30.1\u2103"));
    QCOMPARE(info.maxText(), QStringLiteral("40.2\u2103"));
    QCOMPARE(info.minText(), QStringLiteral("--\u2103"));
    QCOMPARE(info.findChild<BaseTitleWidget *>(QStringLiteral("commTitle"))->title(), QStringLiteral("测温中心"));
    QCOMPARE(label(info, "maxTempName")->text(), QStringLiteral("最高温"));
}

void TestInfoPanels::addTileMetrics_data()
{
    QTest::addColumn<float>("factor");
    QTest::addColumn<int>("icon");
    QTest::addColumn<int>("pixelSize");
    QTest::addColumn<int>("band");
    QTest::newRow("1") << 1.0f << 16 << 14 << 22;
    QTest::newRow("1.5") << 1.5f << 24 << 21 << 33;
    // 16 * 1.25 is exactly 20, but 14 * 1.25 = 17.5 gives 17 and 22 * 1.25 = 27.5 gives 27.
    // Rounding to nearest would give 18 and 28.
    QTest::newRow("1.25 truncates") << 1.25f << 20 << 17 << 27;
}

void TestInfoPanels::addTileMetrics()
{
    QFETCH(float, factor);
    QFETCH(int, icon);
    QFETCH(int, pixelSize);
    QFETCH(int, band);
    AddAnalysisObjBtn tile;
    tile.setScaleFactor(factor);
    const AddAnalysisObjBtn::TileMetrics metrics = tile.tileMetrics();
    QCOMPARE(metrics.iconExtent, icon);
    QCOMPARE(metrics.captionPixelSize, pixelSize);
    QCOMPARE(metrics.captionBandHeight, band);
    // The size fixes where the icon is looked for: column 70 is half of 140, and 40 % of 112 is
    // 44.8, hence row 45.
    tile.resize(140, 112);
    const QImage image = tile.grab().toImage();
    // The plus icon is drawn in the middle column at 40 % of the height.
    bool iconPainted = false;
    // The scan covers the icon's own height, rows 45 to 60 at factor 1, and stops at the first
    // light pixel. The threshold of 150 tells the icon from a darker background.
    for (int y = 45; y < 45 + icon && !iconPainted; ++y)
        iconPainted = qAlpha(image.pixel(70, y)) > 0 && qGray(image.pixel(70, y)) > 150;
    QVERIFY(iconPainted);
}

QTEST_MAIN(TestInfoPanels)
#include "tst_infopanels.moc"
