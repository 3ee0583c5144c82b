/*
 * Drives a FunScale widget through its public setters and checks what it lays out, writes and
 * announces. Pure helpers such as funScaleGeometry, spanPixels and colorBarPicture are called
 * directly, while the widget tests reach the child widgets through ScaleParts and compare their
 * pixel positions with offsets computed from temperatures. Most widget tests call showScale first,
 * because the positions depend on the real height. Signal spies are created after the set-up calls
 * that would announce something themselves, so their counts start at the step under test. Each
 * test function builds its own scale, so no widget state passes between tests.
 */
#include "../support/cuttexts.h"
#include "colorpalette/palettestrips.h"
#include "colorpalette/ui/funscale.h"

#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

#include <cmath>
#include <limits>

namespace {

// Height that showScale gives the widget. newScale feeds the same number to columnHeight(), so the
// two have to stay in step.
constexpr int kScaleHeight = 600;
const QString kCelsius = QStringLiteral("℃");

// Collects the child widgets by object name. findChild returns null when the name or the type does
// not match, so renaming a child in the widget makes the tests dereference null instead of failing
// a comparison. The pointers are not owned and are valid only while the scale lives.
struct ScaleParts {
    explicit ScaleParts(FunScale &scale)
        : topLabel(scale.findChild<QLabel *>(QStringLiteral("topLabel")))
        , bottomLabel(scale.findChild<QLabel *>(QStringLiteral("bottomLabel")))
        , upper(scale.findChild<DownUpHandLabel *>(QStringLiteral("upperHandle")))
        , lower(scale.findChild<DownUpHandLabel *>(QStringLiteral("lowerHandle")))
        , maxMarker(scale.findChild<ShieldMaxMinHand *>(QStringLiteral("maxMarker")))
        , minMarker(scale.findChild<ShieldMaxMinHand *>(QStringLiteral("minMarker")))
        , bar(scale.findChild<ColorBarWidget *>(QStringLiteral("colorBar")))
        , bands(scale.findChild<ColorPaletteBgLabel *>(QStringLiteral("bandLayer")))
        , column(scale.findChild<QWidget *>(QStringLiteral("barColumn")))
        , flip(scale.findChild<QPushButton *>(QStringLiteral("flipBtn")))
    { }

    // isVisibleTo(parent) tells whether the widget itself has been hidden, without depending on
    // the window really being on screen.
    bool shown(const QWidget *widget) const { return widget->isVisibleTo(widget->parentWidget()); }
    // Position within the column's parent. The tests add pixel offsets to it and compare the sum
    // with the y() of handles and markers, so all of these must share one coordinate system.
    int top() const { return column->y(); }
    int height() const { return column->height(); }

    QLabel *topLabel;
    QLabel *bottomLabel;
    DownUpHandLabel *upper;
    DownUpHandLabel *lower;
    ShieldMaxMinHand *maxMarker;
    ShieldMaxMinHand *minMarker;
    ColorBarWidget *bar;
    ColorPaletteBgLabel *bands;
    QWidget *column;
    QPushButton *flip;
};

// Sizes the scale before showing it, so that the first visible layout already uses the final
// height. A failing QVERIFY returns from this helper but not from the calling test, which runs on
// although it is already marked as failed.
void showScale(FunScale &scale)
{
    scale.resize(scale.scaleWidth(), kScaleHeight);
    scale.show();
    QVERIFY(QTest::qWaitForWindowExposed(&scale));
}

// The bar shows a palette upside down compared with its source: mirrored(false, true) swaps top
// and bottom, which brings the source's last row to the top. The result is then stretched to 30 x
// 256 regardless of its aspect ratio.
QImage expectedBarPicture(int id)
{
    return colorPaletteImage(colorPaletteImageCache(), id).mirrored(false, true).scaled(30, 256);
}

} // namespace

// Qt Test runs the private slots as tests. A slot ending in _data is not a test of its own but
// fills the table for the slot of the same name, which then runs once per row.
class TestFunScale final : public QObject {
    Q_OBJECT
private slots:
    void geometryFormulas_data();
    void geometryFormulas();
    void spanPixelsGuardsDegenerateSpans_data();
    void spanPixelsGuardsDegenerateSpans();
    void dpiScaleFollowsTheFont();
    void newScale();
    void modeLayouts_data();
    void modeLayouts();
    void alarmPalettesForceAndRestoreModes();
    void newBarRangeSnapsUpperHandle_data();
    void newBarRangeSnapsUpperHandle();
    void manualModeKeepsManualLabels();
    void seekValuesFromOutsideOnlyInTouchMode();
    void unitAndRangeTexts();
    void extremeMarkers();
    void markerTextsAfterUnitChange();
    void initStateIsSilent();
    void flipButtonAndReset();
    void uniformFrameStaysInsideColumn();
    void customPictures();
};

// Rows are worked out by hand from the text size and the factor. For 64 x 20 at 1.0 the left
// margin is 64 / 2 = 32, the button is 64 + 20 = 84 wide, the column starts at 3 * 20 + 42 = 102,
// and the total width is 32 + 84 + 10 = 126.
void TestFunScale::geometryFormulas_data()
{
    QTest::addColumn<QSize>("text");
    QTest::addColumn<double>("factor");
    QTest::addColumn<QRect>("flip");
    QTest::addColumn<QRect>("topLabel");
    QTest::addColumn<QRect>("column"); // x, y, width, bottom reserve
    QTest::addColumn<int>("scaleWidth");

    QTest::newRow("unscaled") << QSize(64, 20) << 1.0 << QRect(32, 8, 84, 26) << QRect(32, 48, 84, 30)
                              << QRect(64, 102, 20, 62) << 126;
    // An odd width shows the integer division: 65 / 2 gives 32. The factor widens the column to 20
    // * 1.25 = 25, so the button is 65 + 25 = 90 wide and the scale 32 + 90 + 10 = 132.
    QTest::newRow("odd text width, 1.25")
        << QSize(65, 21) << 1.25 << QRect(32, 8, 90, 30) << QRect(32, 49, 90, 31) << QRect(65, 105, 25, 64) << 132;
    QTest::newRow("1.5") << QSize(80, 26) << 1.5 << QRect(40, 8, 110, 34) << QRect(40, 54, 110, 36)
                         << QRect(80, 120, 30, 74) << 160;
}

void TestFunScale::geometryFormulas()
{
    QFETCH(QSize, text);
    QFETCH(double, factor);
    QFETCH(QRect, flip);
    QFETCH(QRect, topLabel);
    QFETCH(QRect, column);
    QFETCH(int, scaleWidth);

    const FunScaleGeometry geometry = funScaleGeometry(text, factor);
    QCOMPARE(geometry.flipButton, flip);
    QCOMPARE(geometry.topLabel, topLabel);
    QCOMPARE(geometry.columnX, column.x());
    // The row's number and the formula are both compared, so a mistyped row cannot pass unnoticed,
    // nor can a formula that fits a single row.
    QCOMPARE(geometry.columnY, 3 * text.height() + 42);
    QCOMPARE(geometry.columnY, column.y());
    QCOMPARE(geometry.columnWidth, column.width());
    QCOMPARE(geometry.bottomReserve, 2 * text.height() + 22);
    QCOMPARE(geometry.bottomReserve, column.height());
    QCOMPARE(geometry.handle, QSize(text.width(), text.height() + 4));
    QCOMPARE(geometry.scaleWidth, scaleWidth);
    // The bottom label ends 8 px above the lower edge. In the unscaled row its top is 500 - 30 - 8
    // = 462, and the column gets 500 - 102 - 62 = 336 px.
    QCOMPARE(geometry.bottomLabel(500),
             QRect(topLabel.x(), 500 - topLabel.height() - 8, topLabel.width(), topLabel.height()));
    QCOMPARE(geometry.columnHeight(500), 500 - column.y() - column.height());
}

// Rows are read as part / span * 300. A negative part gives a negative offset, so -1 / 3 becomes
// -100 and is not clamped to 0.
void TestFunScale::spanPixelsGuardsDegenerateSpans_data()
{
    QTest::addColumn<double>("part");
    QTest::addColumn<double>("span");
    QTest::addColumn<int>("expected");
    const double nan = std::numeric_limits<double>::quiet_NaN();

    QTest::newRow("a third") << 10.0 << 30.0 << 100;
    QTest::newRow("truncates towards zero") << -1.0 << 3.0 << -100;
    // With no span there is nothing to divide by, so the sign of the part decides: a positive one
    // goes to the far end at 300, zero or a negative one stays at 0.
    QTest::newRow("zero span, value below the top") << 5.0 << 0.0 << 300;
    QTest::newRow("zero span, value at the top") << 0.0 << 0.0 << 0;
    QTest::newRow("zero span, value above the top") << -5.0 << 0.0 << 0;
    QTest::newRow("not a number") << nan << 30.0 << 0;
    // The quotient is about 1e300, far beyond int, and converting such a double to int is
    // undefined in C++. The result therefore has to be bounded first, here at 1000000.
    QTest::newRow("tiny span stays in range") << 1.0e200 << 1.0e-100 << 1000000;
}

void TestFunScale::spanPixelsGuardsDegenerateSpans()
{
    QFETCH(double, part);
    QFETCH(double, span);
    QFETCH(int, expected);
    QCOMPARE(spanPixels(part, span, 300), expected);
}

// Checks that the layout is derived from the measured text and from the factor. At 2.0 the column
// part is 20 * 2 = 40 px wide, which is the 40 added to the text width below.
void TestFunScale::dpiScaleFollowsTheFont()
{
    FunScale scale;
    QFont font = scale.font();
    font.setPixelSize(18);
    scale.setFont(font);
    scale.setDpiScale(2.0);
    // Font metrics differ between platforms, so the expected text size is measured on a label with
    // the same font instead of being written as a number.
    QLabel reference(QStringLiteral("00000.00"));
    reference.setFont(font);
    const QSize text = reference.sizeHint();
    QCOMPARE(scale.scaleWidth(), text.width() / 2 + int(text.width() + 40) + 10);
    QCOMPARE(scale.findChild<QPushButton *>(QStringLiteral("flipBtn"))->geometry(),
             QRect(text.width() / 2, 8, int(text.width() + 40), 42));
    const ScaleParts parts(scale);
    // Worked through: 18 * 72 / 192 - 1 = 5.75, truncated to 5 points, and 5 * 2 * 96 / 72 = 13.3,
    // truncated to 13 pixels. Both truncations are needed to reach the same size as the widget.
    QCOMPARE(parts.upper->font().pixelSize(), int(int(18 * 72 / (2 * 96.0) - 1) * 2 * 96 / 72.0));
    QCOMPARE(parts.maxMarker->font().pixelSize(), 14);
    QCOMPARE(parts.maxMarker->height(), 28);
    QCOMPARE(parts.upper->size(), QSize(text.width(), text.height() + 4));

    // A factor of zero is ignored, so the width stays as it was at 2.0.
    scale.setDpiScale(0.0);
    QCOMPARE(scale.scaleWidth(), text.width() / 2 + int(text.width() + 40) + 10);
}

// Pins the state before any call: bar range 0 to 30, mode 0, handles and markers hidden, and a bar
// that fills the whole column.
void TestFunScale::newScale()
{
    FunScale scale;
    showScale(scale);
    ScaleParts parts(scale);
    QCOMPARE(parts.bar->image(), expectedBarPicture(PaletteIron));
    // Checks the mirroring without the helper above: the top pixel of the bar has to be the one
    // from row 255 of the source.
    QCOMPARE(parts.bar->image().pixelColor(0, 0), colorPaletteImage(colorPaletteImageCache(), 3).pixelColor(0, 255));
    QCOMPARE(parts.topLabel->text(), QStringLiteral("30.0") + kCelsius);
    QCOMPARE(parts.bottomLabel->text(), QStringLiteral("0.0") + kCelsius);
    QVERIFY(!parts.shown(parts.upper));
    QVERIFY(!parts.shown(parts.lower));
    QVERIFY(!parts.shown(parts.maxMarker));
    QVERIFY(!parts.shown(parts.minMarker));
    QCOMPARE(parts.top(), scale.geometryOfParts().columnY);
    QCOMPARE(parts.height(), scale.geometryOfParts().columnHeight(kScaleHeight));
    QCOMPARE(parts.bar->geometry(), parts.column->geometry());
    QCOMPARE(scale.isothermMode(), 0);
}

// Expected layout per mode. Modes 1 and 2 label the scale with the manual range and shrink the bar
// inside it; the others label it with the bar range and let the bar fill the column. Mode 3 shows
// just the lower handle, mode 4 just the upper one.
void TestFunScale::modeLayouts_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("upperShown");
    QTest::addColumn<bool>("lowerShown");
    QTest::addColumn<QString>("topText");
    QTest::addColumn<QString>("bottomText");
    QTest::addColumn<double>("topBandRatio"); // of the column height, truncated
    QTest::addColumn<double>("bottomBandRatio");

    // Bar range 0..30, manual range -40..650.
    const QString barTop = QStringLiteral("30.0") + kCelsius;
    const QString barBottom = QStringLiteral("0.0") + kCelsius;
    const QString manualTop = QStringLiteral("650.0") + kCelsius;
    const QString manualBottom = QStringLiteral("-40.0") + kCelsius;
    QTest::newRow("0 auto") << 0 << false << false << barTop << barBottom << 0.0 << 0.0;
    // The bar covers 0 to 30 of a manual range 690 degrees wide, so the band above it takes (650 -
    // 30) / 690 of the column and the band below it (0 + 40) / 690.
    QTest::newRow("1 manual") << 1 << true << true << manualTop << manualBottom << 620.0 / 690 << 40.0 / 690;
    QTest::newRow("2 touch") << 2 << true << true << manualTop << manualBottom << 620.0 / 690 << 40.0 / 690;
    QTest::newRow("3 above") << 3 << false << true << barTop << barBottom << 0.0 << 0.0;
    QTest::newRow("4 below") << 4 << true << false << barTop << barBottom << 0.0 << 0.0;
    QTest::newRow("5 interval") << 5 << true << true << barTop << barBottom << 0.0 << 0.0;
}

void TestFunScale::modeLayouts()
{
    QFETCH(int, mode);
    QFETCH(bool, upperShown);
    QFETCH(bool, lowerShown);
    QFETCH(QString, topText);
    QFETCH(QString, bottomText);
    QFETCH(double, topBandRatio);
    QFETCH(double, bottomBandRatio);

    FunScale scale;
    // The limits lie outside the manual range, so 650.0 and -40.0 are written plainly. A value
    // beyond a limit would get a "<" or ">" prefix, as unitAndRangeTexts shows.
    scale.setRangeLimits(-100, 1000);
    showScale(scale);
    ScaleParts parts(scale);
    QSignalSpy seek(&scale, &FunScale::colorScaleSeekValueChanged);
    scale.changeIsothermMode(mode);

    // One announcement per call, carrying mode, upper and lower value. The row for mode 0 expects
    // it too, although a new scale is already in that mode.
    QCOMPARE(seek.count(), 1);
    QCOMPARE(seek.at(0).at(0).toInt(), mode);
    QCOMPARE(seek.at(0).at(1).toDouble(), 30.0);
    QCOMPARE(seek.at(0).at(2).toDouble(), 0.0);
    QCOMPARE(parts.shown(parts.upper), upperShown);
    QCOMPARE(parts.shown(parts.lower), lowerShown);
    QCOMPARE(parts.topLabel->text(), topText);
    QCOMPARE(parts.bottomLabel->text(), bottomText);
    QCOMPARE(parts.upper->valueText(), QStringLiteral("30.0"));
    QCOMPARE(parts.lower->valueText(), QStringLiteral("0.0"));

    const int top = parts.top();
    const int height = parts.height();
    // The ratio is truncated to whole pixels in the same way as the widget does it; rounding here
    // would be off by one at some heights.
    const int topBand = int(topBandRatio * height);
    const int bottomBand = int(bottomBandRatio * height);
    QCOMPARE(parts.bands->topBand(), topBand);
    QCOMPARE(parts.bands->bottomBand(), bottomBand);
    // The edge of a handle that marks its value is the one facing the bar: the bottom edge of the
    // upper handle and the top edge of the lower one. Both handles therefore lie outside the range
    // they select.
    QCOMPARE(parts.upper->y() + parts.upper->height(), top + topBand);
    QCOMPARE(parts.lower->y(), top + height - bottomBand);
    if (mode == 1 || mode == 2)
        QCOMPARE(parts.bar->geometry(),
                 QRect(parts.column->x(), top + topBand, parts.column->width(), height - topBand - bottomBand));
    else
        QCOMPARE(parts.bar->geometry(), parts.column->geometry());

    // A resize keeps the layout of the mode.
    scale.resize(scale.width(), kScaleHeight + 100);
    // Lets pending resize events be handled before the new positions are read.
    QCoreApplication::processEvents();
    QCOMPARE(parts.height(), height + 100);
    // The band is read again instead of reusing bottomBand, because in modes 1 and 2 it grows with
    // the column.
    QCOMPARE(parts.lower->y(), top + parts.height() - parts.bands->bottomBand());
    QCOMPARE(parts.shown(parts.upper), upperShown);
}

// An alarm palette brings its own mode with it, and leaving the alarm palettes has to bring back
// the mode that was set before, here 1.
void TestFunScale::alarmPalettesForceAndRestoreModes()
{
    FunScale scale;
    showScale(scale);
    ScaleParts parts(scale);
    scale.changeIsothermMode(1);
    QSignalSpy seek(&scale, &FunScale::colorScaleSeekValueChanged);

    scale.delColorPaletteIdChanged(PaletteLowAlarm);
    QVERIFY(!parts.flip->isEnabled());
    QCOMPARE(scale.isothermMode(), 4);
    QCOMPARE(parts.bar->image(), expectedBarPicture(PaletteLowAlarm));
    // While an alarm palette is active the band layer carries the white-hot picture. It is null
    // again once a normal palette is chosen.
    QCOMPARE(parts.bands->bandImage(), expectedBarPicture(PaletteWhiteHot));
    QVERIFY(parts.shown(parts.upper));
    QVERIFY(!parts.shown(parts.lower));
    QCOMPARE(parts.upper->y() + parts.upper->height(), parts.top());
    QCOMPARE(seek.count(), 1);
    QCOMPARE(seek.at(0), (QList<QVariant> { 4, 30.0, 0.0 }));

    // Going straight from one alarm palette to another must not save the forced mode 4 as the one
    // to restore. The return to mode 1 below depends on that.
    scale.delColorPaletteIdChanged(PaletteIntervalAlarm);
    QCOMPARE(scale.isothermMode(), 5);
    scale.delColorPaletteIdChanged(PaletteBlackHot);
    QCOMPARE(scale.isothermMode(), 1);
    QVERIFY(parts.flip->isEnabled());
    QVERIFY(parts.bands->bandImage().isNull());
    QCOMPARE(parts.bar->image(), expectedBarPicture(PaletteBlackHot));
    QCOMPARE(scale.colorPaletteId(), int(PaletteBlackHot));
}

// The upper value starts at 20 and the bar range changes under it. If it still lies inside, it is
// aligned to a pixel; otherwise it moves to the nearer end, 10 in the second row and 25 in the
// third.
void TestFunScale::newBarRangeSnapsUpperHandle_data()
{
    QTest::addColumn<double>("upper");
    QTest::addColumn<double>("max");
    QTest::addColumn<double>("min");
    QTest::addColumn<bool>("snapsToPixel");
    QTest::addColumn<double>("expected"); // used when the value does not stay inside

    QTest::newRow("inside") << 20.0 << 40.0 << 0.0 << true << 0.0;
    QTest::newRow("above the new maximum") << 20.0 << 10.0 << 0.0 << false << 10.0;
    QTest::newRow("below the new minimum") << 20.0 << 60.0 << 25.0 << false << 25.0;
}

void TestFunScale::newBarRangeSnapsUpperHandle()
{
    QFETCH(double, upper);
    QFETCH(double, max);
    QFETCH(double, min);
    QFETCH(bool, snapsToPixel);
    QFETCH(double, expected);

    FunScale scale;
    scale.setRangeLimits(-100, 1000);
    showScale(scale);
    ScaleParts parts(scale);
    // The arguments are palette, mode, upper value, lower value, bar maximum, bar minimum and flip
    // state. Mode 4 is used because the upper handle is the active one there.
    scale.initColorScaleState(PaletteIron, 4, upper, 0.0, 30.0, 0.0, false);
    QSignalSpy seek(&scale, &FunScale::colorScaleSeekValueChanged);
    scale.upDataColorScaleTempMaxMinValue(max, min);

    // A new bar range comes from the data and not from the user, so it is not announced even when
    // it moves the upper value.
    QCOMPARE(seek.count(), 0);
    const int top = parts.top();
    const int height = parts.height();
    const int edge = parts.upper->y() + parts.upper->height();
    QVERIFY(edge >= top && edge <= top + height);
    if (snapsToPixel) {
        // The handle goes to a whole pixel and the value is then computed back from that pixel, so
        // it can shift a little. With a column of 401 px, 20 in a range of 0 to 40 gives offset
        // 200 and the value 40 - 40 * 200 / 401, about 20.05.
        const int offset = int((max - upper) / (max - min) * height);
        QCOMPARE(edge, top + offset);
        QCOMPARE(scale.upperValue(), max - (max - min) * offset / height);
    } else {
        QCOMPARE(scale.upperValue(), expected);
    }
    QCOMPARE(parts.topLabel->text(), QString::number(max, 'f', 1) + kCelsius);
}

void TestFunScale::manualModeKeepsManualLabels()
{
    FunScale scale;
    showScale(scale);
    ScaleParts parts(scale);
    scale.setRangeLimits(-100, 1000);
    scale.changeIsothermMode(1);
    // The bar range changes to 10 to 80, but in manual mode the labels show the manual range and
    // have to stay as they are.
    scale.upDataColorScaleTempMaxMinValue(80, 10);
    QCOMPARE(parts.topLabel->text(), QStringLiteral("650.0") + kCelsius);
    QCOMPARE(parts.bottomLabel->text(), QStringLiteral("-40.0") + kCelsius);

    // A new manual range re-lays the handles out on it.
    scale.updateManualIsoMaxMinTemp(0, 100);
    QCOMPARE(parts.topLabel->text(), QStringLiteral("100.0") + kCelsius);
    // The bar maximum is still 80 from the call above, so on the new range of 0 to 100 the top
    // band is (100 - 80) / 100 of the column.
    QCOMPARE(parts.bands->topBand(), int(20.0 / 100 * parts.height()));
}

void TestFunScale::seekValuesFromOutsideOnlyInTouchMode()
{
    FunScale scale;
    showScale(scale);
    ScaleParts parts(scale);
    QSignalSpy seek(&scale, &FunScale::colorScaleSeekValueChanged);
    const QPoint upperBefore = parts.upper->pos();

    // Values sent for mode 1 are dropped completely: no signal, no moved handle, no changed value.
    scale.setScaleSeekValue(1, 300, 100);
    QCOMPARE(seek.count(), 0);
    QCOMPARE(parts.upper->pos(), upperBefore);
    QCOMPARE(scale.upperValue(), 30.0);

    scale.setScaleSeekValue(2, 305, 98); // the scale itself is in mode 0
    QCOMPARE(seek.count(), 1);
    QCOMPARE(seek.at(0), (QList<QVariant> { 2, 305.0, 98.0 }));
    const int height = parts.height();
    // (650 - 305) / 690 is one half and (650 - 98) / 690 is four fifths, so the handles belong at
    // 50 % and 80 % of the column, measured from the top on the manual range.
    const int a = int((650 - 305) / 690.0 * height);
    const int b = int((650 - 98) / 690.0 * height);
    QCOMPARE(parts.upper->y() + parts.upper->height(), parts.top() + a);
    QCOMPARE(parts.lower->y(), parts.top() + b);
    QCOMPARE(parts.bands->topBand(), a);
    QCOMPARE(parts.bands->bottomBand(), height - b);
}

void TestFunScale::unitAndRangeTexts()
{
    FunScale scale;
    showScale(scale);
    ScaleParts parts(scale);
    scale.changeIsothermMode(5);

    // A marker text that the widget would not write itself. If it survives, setting the unit
    // already in use did not rewrite the labels.
    parts.topLabel->setText(QStringLiteral("untouched"));
    scale.setTempUnit(0);
    QCOMPARE(parts.topLabel->text(), QStringLiteral("untouched"));

    // Unit 1 is Fahrenheit: 30 * 1.8 + 32 = 86 and 0 becomes 32. The labels carry the unit sign,
    // the handles just the number.
    scale.setTempUnit(1);
    QCOMPARE(parts.topLabel->text(), QStringLiteral("86.0℉"));
    QCOMPARE(parts.bottomLabel->text(), QStringLiteral("32.0℉"));
    QCOMPARE(parts.upper->valueText(), QStringLiteral("86.0"));

    scale.setTempUnit(0);
    scale.setRangeLimits(-20, 30);
    // The lower value and the bar minimum of -25 lie below the limit of -20, so both texts show
    // the limit with a "<" in front instead of the value.
    scale.initColorScaleState(PaletteIron, 5, 20, -25, 30, -25, false);
    QCOMPARE(parts.bottomLabel->text(), QStringLiteral("<-20.0") + kCelsius);
    QCOMPARE(parts.lower->valueText(), QStringLiteral("<-20.0"));
}

void TestFunScale::extremeMarkers()
{
    FunScale scale;
    scale.setRangeLimits(0, 30.1);
    showScale(scale);
    ScaleParts parts(scale);

    // A maximum 0.05 above the bar's 30 is too close to show a marker, and so is a minimum equal
    // to the bar's 0.
    scale.upDataShiledMaxMinTemp(30.05, 0);
    QVERIFY(!parts.shown(parts.maxMarker));
    QVERIFY(!parts.shown(parts.minMarker));

    // The maximum lies above the bar, so its marker is held with its lower edge at the column top,
    // and being over the limit it reads ">30.1". The minimum of 15 is half of 0 to 30 and sits at
    // half height.
    scale.upDataShiledMaxMinTemp(30.2, 15);
    QVERIFY(parts.shown(parts.maxMarker));
    QCOMPARE(parts.maxMarker->y() + parts.maxMarker->height(), parts.top());
    QCOMPARE(parts.maxMarker->valueText(), QStringLiteral(">30.1"));
    QVERIFY(parts.shown(parts.minMarker));
    QCOMPARE(parts.minMarker->y(), parts.top() + parts.height() / 2);
    QCOMPARE(parts.minMarker->valueText(), QStringLiteral("15.0"));

    // A long value widens its marker past the span of its line rather than being cut.
    const int span = parts.maxMarker->width();
    scale.setRangeLimits(0, 1000.1);
    scale.upDataShiledMaxMinTemp(1000.2, 15);
    QCOMPARE(parts.maxMarker->valueText(), QStringLiteral(">1000.1"));
    QVERIFY(parts.maxMarker->width() > span);
    const QList<CutTexts::DrawnText> drawn = CutTexts::drawnTexts(parts.maxMarker);
    QCOMPARE(drawn.size(), 1);
    // A null clip means that the text was drawn without clipping, so nothing can be cut off.
    QVERIFY(drawn.first().painterClip.isNull() || !CutTexts::runsPast(drawn.first().box, drawn.first().painterClip));
    QVERIFY(drawn.first().box.right() <= parts.maxMarker->width());
    // Going back to the short text has to give the first width again, so the widening does not
    // stick.
    scale.setRangeLimits(0, 30.1);
    scale.upDataShiledMaxMinTemp(30.2, 15);
    QCOMPARE(parts.maxMarker->width(), span);

    const QPoint maxBefore = parts.maxMarker->pos();
    // One value that is not a number holds back the whole update: the minimum of 5 is valid, yet
    // its marker keeps the text 15.0.
    scale.upDataShiledMaxMinTemp(std::numeric_limits<double>::quiet_NaN(), 5);
    QCOMPARE(parts.maxMarker->pos(), maxBefore);
    QCOMPARE(parts.minMarker->valueText(), QStringLiteral("15.0"));

    scale.changeIsothermMode(1);
    QVERIFY(!parts.shown(parts.maxMarker));
    QVERIFY(!parts.shown(parts.minMarker));
}

void TestFunScale::markerTextsAfterUnitChange()
{
    FunScale scale;
    scale.setRangeLimits(-100, 2000);
    showScale(scale);
    ScaleParts parts(scale);
    scale.upDataShiledMaxMinTemp(800, 26.85);
    // Unit 2 is Kelvin: 800 + 273.15 = 1073.15 loses its decimals because it is above 1000, while
    // 26.85 + 273.15 = 300.0 keeps one.
    scale.setTempUnit(2);
    QCOMPARE(parts.maxMarker->valueText(), QStringLiteral("1073"));
    QCOMPARE(parts.minMarker->valueText(), QStringLiteral("300.0"));

    // The unit change writes the texts anew from the latest values. The minimum is not a number by
    // then, so it reads "--" and not the old 26.85 converted.
    scale.upDataShiledMaxMinTemp(800, std::numeric_limits<double>::quiet_NaN());
    scale.setTempUnit(1);
    QCOMPARE(parts.minMarker->valueText(), QStringLiteral("--"));
}

void TestFunScale::initStateIsSilent()
{
    FunScale scale;
    showScale(scale);
    ScaleParts parts(scale);
    QSignalSpy seek(&scale, &FunScale::colorScaleSeekValueChanged);
    QSignalSpy flip(&scale, &FunScale::flipColorPaletteStateChanged);

    // Mode 1 is requested, but the high-alarm palette forces mode 3. The upper handle is unused
    // there and reads the bar maximum of 30 instead of the 25 passed in.
    scale.initColorScaleState(PaletteHighAlarm, 1, 25, 5, 30, 0, true);
    QCOMPARE(scale.isothermMode(), 3);
    QCOMPARE(parts.bands->bandImage(), expectedBarPicture(PaletteWhiteHot));
    QVERIFY(parts.bar->isFlipped());
    QVERIFY(parts.flip->isChecked());
    QVERIFY(!parts.shown(parts.upper));
    QVERIFY(parts.shown(parts.lower));
    QCOMPARE(parts.upper->valueText(), QStringLiteral("30.0"));
    QCOMPARE(parts.lower->valueText(), QStringLiteral("5.0"));
    // Distance from the top of the bar: (30 - 5) / 30 of the column height.
    QCOMPARE(parts.lower->y(), parts.top() + int(25.0 / 30 * parts.height()));
    // Restoring a state must not look like a user action, so neither the values nor the flip are
    // announced.
    QCOMPARE(seek.count(), 0);
    QCOMPARE(flip.count(), 0);

    // The saved mode is the restored one: leaving the alarm palette keeps mode 3.
    scale.delColorPaletteIdChanged(PaletteIron);
    QCOMPARE(scale.isothermMode(), 3);
}

void TestFunScale::flipButtonAndReset()
{
    FunScale scale;
    showScale(scale);
    ScaleParts parts(scale);
    QSignalSpy flip(&scale, &FunScale::flipColorPaletteStateChanged);
    parts.flip->click();
    QCOMPARE(flip.count(), 1);
    QCOMPARE(flip.at(0).at(0).toBool(), true);
    QVERIFY(parts.bar->isFlipped());

    // 50 and -5 lie on either side of the bar range of 0 to 30, so there is a visible marker for
    // the reset to hide.
    scale.upDataShiledMaxMinTemp(50, -5);
    QVERIFY(parts.shown(parts.maxMarker));
    scale.resetSeekHandles();
    QVERIFY(!parts.flip->isChecked());
    QVERIFY(!parts.bar->isFlipped());
    QVERIFY(!parts.shown(parts.maxMarker));
    QVERIFY(!parts.shown(parts.minMarker));
    // The count is still the one from the click: the reset unflips the bar without announcing it.
    QCOMPARE(flip.count(), 1);
}

void TestFunScale::uniformFrameStaysInsideColumn()
{
    FunScale scale;
    showScale(scale);
    ScaleParts parts(scale);
    scale.changeIsothermMode(5);
    // A frame with a single temperature makes the bar range zero wide. Positions and values are
    // then quotients with a zero divisor unless that case is handled, so the edges must stay in
    // the column and the values finite.
    scale.upDataColorScaleTempMaxMinValue(25, 25);
    scale.upDataShiledMaxMinTemp(25, 25);
    const int top = parts.top();
    const int bottom = top + parts.height();
    for (int edge : { parts.upper->y() + parts.upper->height(), parts.lower->y() })
        QVERIFY2(edge >= top && edge <= bottom, qPrintable(QString::number(edge)));
    QVERIFY(std::isfinite(scale.upperValue()));
    QVERIFY(std::isfinite(scale.lowerValue()));

    // The same for the manual range, on which mode 1 lays out the bar.
    scale.updateManualIsoMaxMinTemp(100, 100);
    scale.changeIsothermMode(1);
    QVERIFY(parts.bands->topBand() >= 0 && parts.bands->topBand() <= parts.height());
}

void TestFunScale::customPictures()
{
    FunScale scale;
    QImage picture(30, 256, QImage::Format_RGB888);
    picture.fill(Qt::green);
    // Storing a picture for an id does not switch to it. The bar keeps the iron palette until id
    // 11 is selected.
    scale.setColorPaletteImage(11, picture);
    ScaleParts parts(scale);
    QCOMPARE(parts.bar->image(), expectedBarPicture(PaletteIron));
    scale.delColorPaletteIdChanged(11);
    QCOMPARE(parts.bar->image(), picture);
    scale.clearColorPaletteImages();
    // No picture was set for id 12, so the bar ends up with a null image and does not keep the
    // previous one.
    scale.delColorPaletteIdChanged(12);
    QVERIFY(parts.bar->image().isNull());

    QLinearGradient gradient;
    gradient.setColorAt(0, Qt::blue);
    gradient.setColorAt(1, Qt::red);
    // The gradient runs upwards: position 1, red, is the top row and position 0, blue, the bottom
    // row.
    const QImage bar = colorBarPicture(gradient);
    QCOMPARE(bar.size(), QSize(30, 256));
    QCOMPARE(bar.pixelColor(0, 0), QColor(Qt::red));
    QCOMPARE(bar.pixelColor(29, 255), QColor(Qt::blue));
}

// QTEST_MAIN creates the application object that widgets need. The moc file has to be included
// after it because the Q_OBJECT class is declared in a source file.
QTEST_MAIN(TestFunScale)
#include "tst_funscale.moc"
