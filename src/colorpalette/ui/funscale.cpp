/*
 * Draws a vertical temperature scale and turns handle positions into a pair of seek values. In
 * modes 1 and 2, pixels map over the manual limits and the bar shrinks to fit between the bands;
 * in the other modes they map over the bar limits and the bar keeps its full height. scaleOffset
 * turns a temperature into pixels and scaleValueAt turns pixels back. A drag runs from the mouse
 * events through dragHandle and moveGrabbedHandle to updateSeekFromHandle, and
 * colorScaleSeekValueChanged then reports the result. All placement reads m_geometry, so the
 * reference text must be measured and the geometry computed before anything is placed.
 */
#include "colorpalette/ui/funscale.h"

#include "base/units.h"
#include "colorpalette/palettestrips.h"
#include "colorpalette/ui/colorpaletteuilog.h"
#include "colorpalette/ui/colorpaletteuiresources.h"
#include "widgets/svgbuttons.h"

#include <QFontInfo>
#include <QLabel>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace {

constexpr int kGrabMargin = 10;
constexpr int kEdgeMargin = 8;
constexpr int kLabelGap = 10;
constexpr int kBarPictureWidth = 30;
constexpr int kBarPictureHeight = 256;
// Far beyond any bar; keeps huge ratios of tiny spans inside the int range.
constexpr double kPixelLimit = 1.0e6;

const QColor kBandColor(26, 31, 46);

// Relies on the alarm ids being consecutive. Callers turn such an id into its isotherm mode by
// subtracting 4, so the numbering of the ids and of the modes must move together.
bool isAlarmPalette(int id)
{
    return id >= PaletteHighAlarm && id <= PaletteIntervalAlarm;
}

// Covers the ids from 0 up to three custom ones, PaletteFirstCustom and the two after it.
bool isKnownPalette(int id)
{
    return id >= 0 && id <= PaletteFirstCustom + 2;
}

QImage builtInBarPicture(int id)
{
    // The cached picture is turned upside down, then stretched to 30 x 256 without regard to its
    // aspect ratio.
    return colorPaletteImage(colorPaletteImageCache(), id)
        .mirrored(false, true)
        .scaled(kBarPictureWidth, kBarPictureHeight);
}

// y kept within low..high; low wins when the range is empty.
int boundedY(int y, int low, int high)
{
    return std::max(low, std::min(y, high));
}

bool isShown(const QWidget *widget)
{
    // isVisibleTo ignores whether the scale itself is on screen. With isVisible, handles and
    // markers would count as hidden until the window is shown, and the layout done before that
    // would skip them.
    return widget->isVisibleTo(widget->parentWidget());
}

} // namespace

QRect FunScaleGeometry::bottomLabel(int canvasHeight) const
{
    // With a label 30 high on a canvas of 480, the label starts at 480 - 30 - 8 = 442 and leaves
    // the edge margin free below it.
    return { topLabel.x(), canvasHeight - topLabel.height() - kEdgeMargin, topLabel.width(), topLabel.height() };
}

int FunScaleGeometry::columnHeight(int canvasHeight) const
{
    return canvasHeight - bottomReserve - columnY;
}

// Example for a 64 x 20 text and factor 1: the labels are 84 wide, the flip button covers y 8 to
// 34, the top label y 48 to 78, the column starts at x 64, y 102 and is 20 wide, bottomReserve is
// 62 and scaleWidth is 32 + 84 + 10 = 126. A canvas of 480 then leaves a column of 480 - 62 - 102
// = 316.
FunScaleGeometry funScaleGeometry(QSize referenceText, double dpiFactor)
{
    const int t = referenceText.width();
    const int h = referenceText.height();
    const int labelWidth = int(t + 20 * dpiFactor);
    FunScaleGeometry geometry;
    geometry.flipButton = QRect(t / 2, kEdgeMargin, labelWidth, int(16 * dpiFactor + 10));
    geometry.topLabel = QRect(t / 2, kEdgeMargin + (h + 10) + kLabelGap, labelWidth, h + 10);
    geometry.columnX = t;
    // The last h + 4 is exactly the handle's height, so the upper handle can rest on the bar's top
    // edge without covering the label.
    geometry.columnY = geometry.topLabel.y() + (h + 10) + (h + 4);
    geometry.columnWidth = int(20 * dpiFactor);
    // From the bottom up: the margin, the label (h + 10) and room for the lower handle (h + 4)
    // resting under the bar.
    geometry.bottomReserve = kEdgeMargin + (h + 4) + (h + 10);
    geometry.handle = QSize(t, h + 4);
    geometry.scaleWidth = t / 2 + labelWidth + 10;
    return geometry;
}

int spanPixels(double part, double span, int barHeight)
{
    const double pixels = part / span * barHeight;
    // A zero span gives infinity or, for 0 / 0, not-a-number. A comparison with not-a-number is
    // false, so that case ends at 0.
    if (!std::isfinite(pixels))
        return part > 0 ? barHeight : 0;
    // The limit must come before the cast, because converting a double outside the int range is
    // undefined. The result is not confined to the bar: a part below 0 gives negative pixels, and
    // one above span gives more than barHeight.
    return int(std::clamp(pixels, -kPixelLimit, kPixelLimit));
}

// On a scale from 30 down to 0 over 316 pixels, 20 lies at 10 / 30 * 316 = 105. The value 35 gives
// -52, above the bar, so callers that need a place on the bar must bound it.
int scaleOffset(double value, double top, double bottom, int barHeight)
{
    return spanPixels(top - value, top - bottom, barHeight);
}

double scaleValueAt(int offset, double top, double bottom, int barHeight)
{
    if (barHeight <= 0)
        return top;
    // Inverse of scaleOffset up to the truncated pixel: offset 105 on a scale of 30 to 0 over 316
    // pixels gives about 20.03, not 20. The product is formed in double first, so no integer
    // division takes place.
    return top - (top - bottom) * offset / barHeight;
}

QImage colorBarPicture(const QLinearGradient &gradient)
{
    QLinearGradient flipped(0, 0, 0, kBarPictureHeight - 1);
    // Image rows grow downward while gradient positions grow upward, so a stop at 0.25 moves to
    // 0.75, three quarters of the way down the picture.
    for (const QGradientStop &stop : gradient.stops())
        flipped.setColorAt(1 - stop.first, stop.second);
    QImage picture(kBarPictureWidth, kBarPictureHeight, QImage::Format_RGB888);
    QPainter painter(&picture);
    painter.setPen(Qt::NoPen);
    painter.fillRect(picture.rect(), flipped);
    return picture;
}

ColorBarWidget::ColorBarWidget(QWidget *parent)
    : QWidget(parent)
{ }

void ColorBarWidget::setImage(const QImage &picture)
{
    m_image = picture;
    // The mirrored copy is made once here, so that a flip or a repaint just chooses between two
    // ready pictures.
    m_mirrored = picture.mirrored(false, true);
    update();
}

void ColorBarWidget::setIsFilp(bool newIsFilp)
{
    if (m_isFlip == newIsFilp)
        return;
    m_isFlip = newIsFilp;
    update();
}

void ColorBarWidget::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // The whole picture is stretched into the widget. When the bar shrinks between the bands, it
    // therefore shows the full palette squeezed, not a section of it. A null picture draws
    // nothing.
    painter.drawImage(rect(), m_isFlip ? m_mirrored : m_image);
}

ColorPaletteBgLabel::ColorPaletteBgLabel(QWidget *parent)
    : QWidget(parent)
    , m_bandColor(kBandColor)
{ }

void ColorPaletteBgLabel::setBgColor(const QColor &color)
{
    m_bandColor = color;
    // paintEvent prefers a band picture whenever there is one, so the colour would stay hidden if
    // the picture were kept.
    m_bandImage = QImage();
    update();
}

void ColorPaletteBgLabel::setBandImage(const QImage &picture)
{
    m_bandImage = picture;
    update();
}

void ColorPaletteBgLabel::setTopBand(int height)
{
    // Stored as given, even when negative. paintEvent treats a negative height as no band, while
    // fitBarBetweenBands reads the raw number back.
    m_topBand = height;
    update();
}

void ColorPaletteBgLabel::setBottomBand(int height)
{
    m_bottomBand = height;
    update();
}

void ColorPaletteBgLabel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    QRegion bands(0, 0, width(), std::max(m_topBand, 0));
    // Joining both bands into one clip region means overlapping bands are still painted once.
    // Everything between them stays unpainted, and the bar below shows through.
    bands += QRegion(0, height() - m_bottomBand, width(), std::max(m_bottomBand, 0));
    painter.setClipRegion(bands);
    if (!m_bandImage.isNull()) {
        // Drawn over the full layer and cut by the clip, so each band shows the rows of the
        // picture that belong to its height instead of a squeezed copy.
        painter.drawImage(rect(), m_bandImage);
    } else {
        painter.setPen(Qt::NoPen);
        painter.fillRect(rect(), m_bandColor);
    }
}

// Holds plain pointers; the layout and the canvas belong to their Qt parents, so destroying the
// form deletes neither.
struct FunScale::Form {
    QVBoxLayout *verticalLayout = nullptr;
    QWidget *widget = nullptr;

    void setupUi(QWidget *scale)
    {
        if (scale->objectName().isEmpty())
            scale->setObjectName(QStringLiteral("FunScale"));
        scale->resize(116, 480);
        scale->setWindowTitle(FunScale::tr("Form"));
        verticalLayout = new QVBoxLayout(scale);
        verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
        verticalLayout->setSpacing(0);
        // Without margins the canvas covers the whole scale and both share one coordinate system.
        // dragHandle depends on this when it compares mouse positions on the scale with handle
        // geometry on the canvas, and so do the end labels, which are children of the scale but
        // are placed by canvas height.
        verticalLayout->setContentsMargins(0, 0, 0, 0);
        widget = new QWidget(scale);
        widget->setObjectName(QStringLiteral("widget"));
        widget->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        widget->setMinimumSize(112, 480);
        verticalLayout->addWidget(widget);
    }
};

FunScale::FunScale(QWidget *parent)
    : QWidget(parent)
    , m_form(std::make_unique<Form>())
{
    ensureColorPaletteUiResources();
    m_form->setupUi(this);
    QWidget *canvas = m_form->widget;

    // Created bottom to top.
    m_flipBtn = new SvgPushButton(canvas);
    m_flipBtn->setObjectName(QStringLiteral("flipBtn"));
    m_flipBtn->setCheckable(true);
    m_flipBtn->setStyleSheet(QStringLiteral("QPushButton{border:none;border-radius:6px;background-color: rgb(72, "
                                            "72, 74);}QPushButton::checked{background-color: rgb(255, 107, 0, "
                                            "50%);}"));
    m_flipBtn->setIconName(QStringLiteral(":/analysis/colorpalette/ic_flip_colorbar"), 10);
    m_upperHandle = new DownUpHandLabel(SeekHandle::Upper, canvas);
    m_upperHandle->setObjectName(QStringLiteral("upperHandle"));
    m_lowerHandle = new DownUpHandLabel(SeekHandle::Lower, canvas);
    m_lowerHandle->setObjectName(QStringLiteral("lowerHandle"));
    m_barColumn = new QWidget(canvas);
    m_barColumn->setObjectName(QStringLiteral("barColumn"));
    m_barColumn->setStyleSheet(QStringLiteral("background:transparent;border:0px"));
    m_bar = new ColorBarWidget(canvas);
    m_bar->setObjectName(QStringLiteral("colorBar"));
    // Created after the bar and so stacked above it; the other way round the bar would hide the
    // bands.
    m_bandLayer = new ColorPaletteBgLabel(canvas);
    m_bandLayer->setObjectName(QStringLiteral("bandLayer"));
    m_minMarker = new ShieldMaxMinHand(ShieldMaxMinHand::Kind::Minimum, canvas);
    m_minMarker->setObjectName(QStringLiteral("minMarker"));
    m_maxMarker = new ShieldMaxMinHand(ShieldMaxMinHand::Kind::Maximum, canvas);
    m_maxMarker->setObjectName(QStringLiteral("maxMarker"));

    const QString labelStyle
        = QStringLiteral("QLabel{border:none;border-radius:6px;background-color: rgb(72, 72, 74);color:white;}");
    m_topLabel = new QLabel(this);
    m_topLabel->setObjectName(QStringLiteral("topLabel"));
    m_bottomLabel = new QLabel(this);
    m_bottomLabel->setObjectName(QStringLiteral("bottomLabel"));
    for (QLabel *label : { m_topLabel, m_bottomLabel }) {
        label->setStyleSheet(labelStyle);
        label->setAlignment(Qt::AlignCenter);
    }

    m_upperHandle->setFont(font());
    m_lowerHandle->setFont(font());
    // Order matters: the text size feeds the geometry, and the geometry feeds the placement.
    measureReferenceText();
    m_geometry = funScaleGeometry(m_referenceText, m_dpiFactor);
    placeFixedParts();

    // clicked comes from a click and not from setChecked. Code that sets the button itself
    // therefore announces nothing and has to flip the bar separately.
    connect(m_flipBtn, &QPushButton::clicked, this, [this](bool checked) {
        m_bar->setIsFilp(checked);
        emit flipColorPaletteStateChanged(checked);
    });
    showColorPaletteBar(PaletteIron);
    layoutForIsothermMode(0);
    updateShieldMarkerVisibility();
}

// Defined here because Form is incomplete in the header, and unique_ptr needs the complete type to
// delete it.
FunScale::~FunScale() = default;

void FunScale::setDpiScale(double factor)
{
    // Written as a negation so that not-a-number is rejected along with zero and negative factors.
    if (!(factor > 0))
        return;
    m_dpiFactor = factor;
    // The text is measured with the widget's current font, so a changed font reaches the geometry
    // through this call.
    measureReferenceText();
    m_geometry = funScaleGeometry(m_referenceText, factor);

    // QFontInfo reports the size in pixels even if the font was set in points, where
    // QFont::pixelSize would return -1.
    const int pixelSize = QFontInfo(font()).pixelSize();
    m_topLabel->setFont(font());
    m_bottomLabel->setFont(font());
    QFont handleFont = font();
    // The handle font is one point smaller, with points truncated to whole numbers. For 16 pixels
    // at factor 1: 16 * 72 / 96 - 1 = 11 points, which the next line turns back into 14 pixels.
    // The floor of 1 keeps setPixelSize valid for tiny fonts.
    const int handlePoints = int(pixelSize * 72 / (factor * 96) - 1);
    handleFont.setPixelSize(std::max(1, int(handlePoints * factor * 96 / 72)));
    m_upperHandle->setFont(handleFont);
    m_lowerHandle->setFont(handleFont);
    QFont markerFont = font();
    markerFont.setPixelSize(std::max(1, pixelSize - 4));
    m_maxMarker->setFont(markerFont);
    m_minMarker->setFont(markerFont);
    // Must be set before placeFixedParts, which sizes both markers with it. A 16 pixel font gives
    // 12 + 14 = 26.
    m_markerHeight = (pixelSize - 4) + 14;
    placeFixedParts();
}

void FunScale::setColorPaletteImage(int id, const QImage &picture)
{
    m_customPictures.insert(id, picture);
    if (id == m_paletteId)
        m_bar->setImage(picture);
}

void FunScale::clearColorPaletteImages()
{
    // The bar holds its own image and goes on showing it until another one is set.
    m_customPictures.clear();
}

// Changes the picture but not m_paletteId, which the callers set. A custom id without a stored
// picture yields a null image, so the bar stays empty until setColorPaletteImage delivers one for
// the current id.
void FunScale::showColorPaletteBar(int id)
{
    if (id >= 0 && id <= PaletteIntervalAlarm)
        m_bar->setImage(builtInBarPicture(id));
    else
        m_bar->setImage(m_customPictures.value(id));
}

void FunScale::initColorScaleState(int paletteId, int isothermMode, double upperValue, double lowerValue,
                                   double barMaximum, double barMinimum, bool flip)
{
    m_barMaximum = barMaximum;
    m_barMinimum = barMinimum;
    m_upperValue = upperValue;
    m_lowerValue = lowerValue;
    int mode = isothermMode;
    // An alarm palette dictates its mode, so the isothermMode argument is overridden in that case.
    if (isAlarmPalette(paletteId)) {
        m_bandLayer->setBandImage(builtInBarPicture(PaletteWhiteHot));
        mode = paletteId - 4;
    } else {
        m_bandLayer->setBgColor(kBandColor);
    }
    m_isothermMode = mode;
    m_savedMode = mode;
    m_paletteId = paletteId;
    showColorPaletteBar(paletteId);
    m_bar->setIsFilp(flip);
    m_flipBtn->setChecked(flip);
    // Must run before layoutForCanvas: it sets which handles are visible, and the layout checks
    // that to place the upper handle.
    refreshTexts(mode);
    layoutForCanvas();
}

// Stored temperatures stay in Celsius; a new unit changes the texts and moves nothing.
void FunScale::setTempUnit(int unit)
{
    if (unit == m_unit)
        return;
    m_unit = unit;
    m_bottomLabel->setText(labelText(bottomTemp()));
    m_topLabel->setText(labelText(topTemp()));
    m_upperHandle->setValueText(handleText(m_upperValue));
    m_lowerHandle->setValueText(handleText(m_lowerValue));
    if (isShown(m_maxMarker))
        m_maxMarker->setValueText(markerUnitText(m_overallMaximum, unit));
    if (isShown(m_minMarker))
        m_minMarker->setValueText(markerUnitText(m_overallMinimum, unit));
}

// Refreshes no text by itself; the limits apply from the next time a text is built.
void FunScale::setRangeLimits(double low, double high)
{
    m_rangeLow = low;
    m_rangeHigh = high;
}

// Takes min before max, the reverse of the upData methods. In modes 1 and 2 the new layout also
// resets the seek values to the bar limits, clamped into the new manual scale, and emits no
// signal.
void FunScale::updateManualIsoMaxMinTemp(double min, double max)
{
    qCDebug(lcColorPaletteUi) << "updateManualIsoMaxMinTemp" << m_manualMaximum << max;
    m_manualMaximum = max;
    m_manualMinimum = min;
    if (usesManualScale())
        layoutForIsothermMode(m_isothermMode);
}

void FunScale::resetSeekHandles()
{
    m_maxMarker->hide();
    m_minMarker->hide();
    m_flipBtn->setChecked(false);
    m_bar->setIsFilp(false);
}

void FunScale::clearEndTexts()
{
    m_topLabel->clear();
    m_bottomLabel->clear();
}

// Switching to an alarm palette forces that palette's mode, and leaving it restores the mode saved
// on entry. A change between two ordinary palettes swaps the picture and keeps the mode and seek
// values.
void FunScale::delColorPaletteIdChanged(int colorPaletteId)
{
    const int previous = m_paletteId;
    if (isAlarmPalette(colorPaletteId)) {
        // Saved when coming from an ordinary palette, not when going from one alarm palette to
        // another. Otherwise an alarm mode would replace the saved one: from mode 2 through two
        // alarm palettes and back must end in mode 2 again.
        if (isKnownPalette(previous) && !isAlarmPalette(previous)) {
            m_flipBtn->setEnabled(false);
            m_savedMode = m_isothermMode;
            m_bandLayer->setBandImage(builtInBarPicture(PaletteWhiteHot));
        }
        changeIsothermMode(colorPaletteId - 4);
    } else if (isKnownPalette(colorPaletteId) && isAlarmPalette(previous)) {
        m_bandLayer->setBgColor(kBandColor);
        changeIsothermMode(m_savedMode);
        m_flipBtn->setEnabled(true);
    }
    showColorPaletteBar(colorPaletteId);
    // Set after changeIsothermMode has emitted its signal, so a directly connected slot still
    // reads the previous id from colorPaletteId.
    m_paletteId = colorPaletteId;
}

// The layout comes first because it resets the seek values and stores the mode; the marker
// visibility and the signal both depend on these.
void FunScale::changeIsothermMode(int modeIndex)
{
    layoutForIsothermMode(modeIndex);
    updateShieldMarkerVisibility();
    emit colorScaleSeekValueChanged(modeIndex, m_upperValue, m_lowerValue);
}

void FunScale::upDataColorScaleTempMaxMinValue(double max, double min)
{
    m_barMaximum = max;
    m_barMinimum = min;
    // The manual scale does not depend on the bar limits. They are just stored here and take
    // effect with the next layoutForIsothermMode.
    if (usesManualScale())
        return;
    m_bottomLabel->setText(labelText(min));
    m_topLabel->setText(labelText(max));
    const int top = columnTop();
    const int height = columnHeight();
    if (isShown(m_upperHandle)) {
        // A visible handle follows its temperature to the new place, then the value is read back
        // from the handle. A value outside the new scale is thereby pulled to its end: 35 on a
        // scale of 30 to 0 gives offset -52, the handle stops at the bar's top edge and the value
        // becomes 30. The value of a hidden handle stays as it was.
        const int a = scaleOffset(m_upperValue, max, min, height);
        m_bandLayer->setTopBand(a);
        const int y = boundedY(top + a, top, top + height);
        // The upper handle marks its value with its bottom edge and the lower handle with its top
        // edge, hence the height subtracted here and not below.
        m_upperHandle->move(0, y - m_upperHandle->height());
        updateSeekFromHandle(SeekHandle::Upper);
    }
    if (isShown(m_lowerHandle)) {
        const int b = scaleOffset(m_lowerValue, max, min, height);
        // Offsets count from the top of the bar, but this band is measured from the bottom.
        m_bandLayer->setBottomBand(height - b);
        const int y = boundedY(top + b, top, top + height);
        m_lowerHandle->move(0, y);
        updateSeekFromHandle(SeekHandle::Lower);
    }
}

void FunScale::upDataColorScaleTempMaxMinValue(double max, double min, bool)
{
    upDataColorScaleTempMaxMinValue(max, min);
}

void FunScale::setScaleSeekValue(int isoModeIndex, double upper, double lower)
{
    if (isoModeIndex != 2)
        return;
    // The values are taken unclamped, so they need to lie within the manual limits for the handles
    // to land on the bar.
    m_upperValue = upper;
    m_lowerValue = lower;
    m_upperHandle->setValueText(handleText(upper));
    m_lowerHandle->setValueText(handleText(lower));
    placeHandlesOnManualScale();
    emit colorScaleSeekValueChanged(2, upper, lower);
}

void FunScale::upDataShiledMaxMinTemp(double max, double min)
{
    if (std::isnan(max))
        return;
    m_overallMaximum = max;
    m_overallMinimum = min;
    // Comes before the placement because the isShown checks below depend on it.
    updateShieldMarkerVisibility();
    if (usesManualScale())
        return;
    const int top = columnTop();
    const int height = columnHeight();
    const auto lineY = [&](double value) {
        // An extreme beyond the bar limits is held at the nearer end of the bar.
        return boundedY(top + scaleOffset(value, m_barMaximum, m_barMinimum, height), top, top + height);
    };
    if (isShown(m_maxMarker)) {
        // The maximum marker stands on its line and the minimum marker hangs below its own, so the
        // two do not cover each other when the values are close.
        m_maxMarker->move(m_maxMarker->x(), lineY(max) - m_maxMarker->height());
        m_maxMarker->setValueText(handleText(max));
    }
    if (isShown(m_minMarker)) {
        m_minMarker->move(m_minMarker->x(), lineY(min));
        m_minMarker->setValueText(handleText(min));
    }
}

void FunScale::mousePressEvent(QMouseEvent *event)
{
    dragHandle(QEvent::MouseButtonPress, event->pos());
    // Starting the interval at the grab means that moves within the first kMinDragStepMs are
    // dropped.
    if (m_dragState != SeekHandle::None)
        m_throttle.mark();
}

void FunScale::mouseMoveEvent(QMouseEvent *event)
{
    if (!m_throttle.isDue())
        return;
    // Marked before the work, so the interval runs from the start of one step to the start of the
    // next.
    m_throttle.mark();
    dragHandle(QEvent::MouseMove, event->pos());
    emit colorScaleSeekValueChanged(m_isothermMode, m_upperValue, m_lowerValue);
}

void FunScale::mouseReleaseEvent(QMouseEvent *event)
{
    // A release ends the drag without moving the handle, so the values reported are those of the
    // last step let through.
    dragHandle(QEvent::MouseButtonRelease, event->pos());
    emit colorScaleSeekValueChanged(m_isothermMode, m_upperValue, m_lowerValue);
}

void FunScale::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    layoutForCanvas();
}

bool FunScale::usesManualScale() const
{
    // Decides which pair of limits the pixels stand for: the manual ones in modes 1 and 2, the
    // bar's in the others.
    return m_isothermMode == 1 || m_isothermMode == 2;
}

// A value above the manual maximum becomes the maximum, one below the manual minimum the minimum.
double FunScale::intoManualScale(double value) const
{
    if (value > m_manualMaximum)
        value = m_manualMaximum;
    if (value < m_manualMinimum)
        value = m_manualMinimum;
    return value;
}

double FunScale::topTemp() const
{
    return usesManualScale() ? m_manualMaximum : m_barMaximum;
}

double FunScale::bottomTemp() const
{
    return usesManualScale() ? m_manualMinimum : m_barMinimum;
}

int FunScale::columnHeight() const
{
    return m_geometry.columnHeight(m_form->widget->height());
}

QRect FunScale::columnRect() const
{
    return { m_geometry.columnX, columnTop(), m_geometry.columnWidth, columnHeight() };
}

QString FunScale::labelText(double celsius) const
{
    return formatTemperatureText(celsius, m_unit, m_rangeLow, m_rangeHigh);
}

QString FunScale::handleText(double celsius) const
{
    return rangedTemperatureNumber(celsius, m_unit, m_rangeLow, m_rangeHigh);
}

void FunScale::measureReferenceText()
{
    // A label that is never shown supplies the size hint; its width and height are the t and h
    // from which every fixed part is derived.
    QLabel reference;
    reference.setFont(font());
    reference.setText(QStringLiteral("00000.00"));
    m_referenceText = reference.sizeHint();
}

// Puts handles and markers at their rest positions without looking at the seek values. The bar and
// the band layer are not touched; layoutForCanvas sizes those.
void FunScale::placeFixedParts()
{
    const int top = columnTop();
    const int height = columnHeight();
    m_flipBtn->setGeometry(m_geometry.flipButton);
    m_topLabel->setGeometry(m_geometry.topLabel);
    m_bottomLabel->setGeometry(m_geometry.bottomLabel(m_form->widget->height()));
    m_upperHandle->setGeometry(QRect(QPoint(0, top - m_geometry.handle.height()), m_geometry.handle));
    m_lowerHandle->setGeometry(QRect(QPoint(0, top + height), m_geometry.handle));
    // QRect::right is the last column inside the rectangle, so 1 is added to reach the outer edge.
    // With the label at x 32, 84 wide, and the column at 64, the width is 115 + 1 - 64 = 52.
    const int markerWidth = m_geometry.topLabel.right() + 1 - m_geometry.columnX;
    m_maxMarker->setGeometry(m_geometry.columnX, top - m_markerHeight, markerWidth, m_markerHeight);
    m_minMarker->setGeometry(m_geometry.columnX, top + height - m_markerHeight, markerWidth, m_markerHeight);
    m_maxMarker->setTextIndent(m_geometry.columnWidth);
    m_minMarker->setTextIndent(m_geometry.columnWidth);
    m_maxMarker->setSpan(markerWidth);
    m_minMarker->setSpan(markerWidth);
}

// Enters a mode afresh: the seek values are reset to the bar limits, so earlier choices are lost.
// Use layoutForCanvas to re-place the parts with the values kept.
void FunScale::layoutForIsothermMode(int mode)
{
    // A mode outside 0 to 5 is remembered, but handles, bands and values stay as they are.
    if (mode < 0 || mode > 5) {
        m_isothermMode = mode;
        return;
    }
    const int top = columnTop();
    const int height = columnHeight();
    const int handleHeight = m_upperHandle->height();
    m_upperHandle->setValueText(handleText(m_barMaximum));
    m_lowerHandle->setValueText(handleText(m_barMinimum));
    m_upperValue = m_barMaximum;
    m_lowerValue = m_barMinimum;
    setHandleVisibility(mode);
    if (mode == 1 || mode == 2) {
        m_topLabel->setText(labelText(m_manualMaximum));
        m_bottomLabel->setText(labelText(m_manualMinimum));
        // Clamping both values first keeps the band heights from becoming negative when the bar
        // limits reach beyond the manual ones.
        m_upperValue = intoManualScale(m_upperValue);
        m_lowerValue = intoManualScale(m_lowerValue);
        const double span = m_manualMaximum - m_manualMinimum;
        // With manual limits 650 and -40, bar limits 30 and 0 and a height of 316, the top band is
        // 620 / 690 * 316 = 283 and the bottom band 40 / 690 * 316 = 18, which leaves 15 pixels
        // for the bar.
        const int topBand = spanPixels(m_manualMaximum - m_upperValue, span, height);
        const int bottomBand = spanPixels(m_lowerValue - m_manualMinimum, span, height);
        m_bandLayer->setTopBand(topBand);
        m_bandLayer->setBottomBand(bottomBand);
        fitBarBetweenBands();
        m_upperHandle->move(0, top + topBand - handleHeight);
        m_lowerHandle->move(0, top + height - bottomBand);
    } else {
        m_topLabel->setText(labelText(m_barMaximum));
        m_bottomLabel->setText(labelText(m_barMinimum));
        m_bandLayer->setTopBand(0);
        m_bandLayer->setBottomBand(0);
        m_bar->setGeometry(columnRect());
        m_upperHandle->move(0, top - handleHeight);
        m_lowerHandle->move(0, top + height);
    }
    // Until this point the field still holds the old mode, so the steps above must work from the
    // argument and not call usesManualScale.
    m_isothermMode = mode;
}

// Places everything for the current canvas height while keeping the mode and the seek values. It
// is also where the band layer gets its geometry.
void FunScale::layoutForCanvas()
{
    const int canvasHeight = m_form->widget->height();
    const int top = columnTop();
    const int height = columnHeight();
    const int handleHeight = m_upperHandle->height();
    m_barColumn->setGeometry(columnRect());
    m_bandLayer->setGeometry(columnRect());
    m_bottomLabel->move(m_geometry.topLabel.x(), canvasHeight - m_bottomLabel->height() - kEdgeMargin);
    switch (m_isothermMode) {
    case 0:
        m_bar->setGeometry(columnRect());
        m_bandLayer->setTopBand(0);
        m_bandLayer->setBottomBand(0);
        m_upperHandle->move(0, top - handleHeight);
        m_lowerHandle->move(0, top + height);
        break;
    case 1:
    case 2:
        placeHandlesOnManualScale();
        break;
    case 3:
    case 4:
    case 5: {
        m_bar->setGeometry(columnRect());
        const int a = scaleOffset(m_upperValue, m_barMaximum, m_barMinimum, height);
        m_bandLayer->setTopBand(a);
        m_upperHandle->move(0, top + a - handleHeight);
        const int b = scaleOffset(m_lowerValue, m_barMaximum, m_barMinimum, height);
        m_bandLayer->setBottomBand(height - b);
        m_lowerHandle->move(0, top + b);
        // The hidden upper handle is parked above the bar, while the top band keeps the height
        // derived from the upper value.
        if (!isShown(m_upperHandle))
            m_upperHandle->move(0, top - handleHeight);
        break;
    }
    default:
        break;
    }
    // The markers depend on the column height too, so the stored extremes are sent through again.
    upDataShiledMaxMinTemp(m_overallMaximum, m_overallMinimum);
}

// Handles and bands of the manual scale for the current seek values; the bar fills the band.
void FunScale::placeHandlesOnManualScale()
{
    const int top = columnTop();
    const int height = columnHeight();
    const int a = scaleOffset(m_upperValue, m_manualMaximum, m_manualMinimum, height);
    const int b = scaleOffset(m_lowerValue, m_manualMaximum, m_manualMinimum, height);
    m_upperHandle->move(m_upperHandle->x(), top + a - m_upperHandle->height());
    m_lowerHandle->move(m_lowerHandle->x(), top + b);
    m_bandLayer->setTopBand(a);
    m_bandLayer->setBottomBand(height - b);
    // Must follow both band setters, since it reads the heights back from the layer.
    fitBarBetweenBands();
}

void FunScale::setHandleVisibility(int mode)
{
    // Mode 0 shows no handle, mode 3 just the lower one, mode 4 just the upper one, and modes 1, 2
    // and 5 show both.
    m_upperHandle->setVisible(mode != 0 && mode != 3);
    m_lowerHandle->setVisible(mode != 0 && mode != 4);
}

void FunScale::refreshTexts(int mode)
{
    if (mode < 0 || mode > 5)
        return;
    const bool manual = mode == 1 || mode == 2;
    m_topLabel->setText(labelText(manual ? m_manualMaximum : m_barMaximum));
    m_bottomLabel->setText(labelText(manual ? m_manualMinimum : m_barMinimum));
    // Mode 0 hides both handles, so their texts can be left alone.
    if (mode != 0) {
        m_upperHandle->setValueText(handleText(mode == 3 ? m_barMaximum : m_upperValue));
        m_lowerHandle->setValueText(handleText(mode == 4 ? m_barMinimum : m_lowerValue));
    }
    setHandleVisibility(mode);
}

void FunScale::fitBarBetweenBands()
{
    const int topBand = m_bandLayer->topBand();
    const int bottomBand = m_bandLayer->bottomBand();
    m_bar->setGeometry(m_geometry.columnX, columnTop() + topBand, m_geometry.columnWidth,
                       columnHeight() - topBand - bottomBand);
}

void FunScale::updateSeekFromHandle(SeekHandle handle)
{
    const bool manual = usesManualScale();
    // The bar shrinks with the bands on the manual scale, so the band heights must already be up
    // to date when this is called.
    if (manual)
        fitBarBetweenBands();
    const double top = topTemp();
    const double bottom = bottomTemp();
    const int barTop = columnTop();
    const int height = columnHeight();
    if (handle == SeekHandle::Upper) {
        // Reads the handle's bottom edge: 158 pixels below the top of a 316 pixel bar on a scale
        // of 30 to 0 gives 15.
        const double v = scaleValueAt(m_upperHandle->y() + m_upperHandle->height() - barTop, top, bottom, height);
        // On the manual scale the upper value may not fall below the lower one. Elsewhere it is
        // limited by the scale's end alone, because the other handle may be hidden and hold a
        // stale value.
        m_upperValue = manual ? std::max({ v, bottom, m_lowerValue }) : std::max(v, bottom);
        m_upperHandle->setValueText(handleText(m_upperValue));
    } else if (handle == SeekHandle::Lower) {
        const double v = scaleValueAt(m_lowerHandle->y() - barTop, top, bottom, height);
        m_lowerValue = manual ? std::min({ v, top, m_upperValue }) : std::min(v, top);
        m_lowerHandle->setValueText(handleText(m_lowerValue));
    }
}

void FunScale::dragHandle(QEvent::Type type, QPoint position)
{
    // Without a visible handle, as in mode 0, no drag can begin.
    if (!isShown(m_upperHandle) && !isShown(m_lowerHandle))
        return;
    switch (type) {
    case QEvent::MouseButtonPress: {
        m_dragState = grabbedHandle(position, m_upperHandle->geometry(), m_lowerHandle->geometry(), kGrabMargin);
        if (m_dragState == SeekHandle::None)
            return;
        DownUpHandLabel *handle = m_dragState == SeekHandle::Upper ? m_upperHandle : m_lowerHandle;
        // Remembers where inside the handle it was grabbed, so it does not jump to the pointer. A
        // press at y 370 on a handle at 361 gives 9, and moving to 380 then asks for y 371.
        m_grabOffset = position - handle->pos();
        // Brings the grabbed handle in front of the other parts of the canvas where they overlap.
        handle->raise();
        break;
    }
    case QEvent::MouseMove:
        moveGrabbedHandle(position.y() - m_grabOffset.y());
        break;
    case QEvent::MouseButtonRelease:
        m_grabOffset = QPoint();
        m_dragState = SeekHandle::None;
        break;
    default:
        break;
    }
}

void FunScale::moveGrabbedHandle(int wantedY)
{
    const int barTop = columnTop();
    const int barBottom = barTop + columnHeight();
    if (m_dragState == SeekHandle::Upper) {
        // Each handle is bounded by the facing edge of the other one and by its own end of the
        // bar. A hidden handle still counts here through its position.
        const int y = clampedUpperHandleY(wantedY, m_upperHandle->height(), m_lowerHandle->y(), barTop);
        m_upperHandle->move(m_upperHandle->x(), y);
        // The band must be set before the value is read, because updateSeekFromHandle fits the bar
        // to the bands on the manual scale.
        m_bandLayer->setTopBand(y + m_upperHandle->height() - barTop);
        updateSeekFromHandle(SeekHandle::Upper);
    } else if (m_dragState == SeekHandle::Lower) {
        const int y = clampedLowerHandleY(wantedY, m_upperHandle->y() + m_upperHandle->height(), barBottom);
        m_lowerHandle->move(m_lowerHandle->x(), y);
        m_bandLayer->setBottomBand(barBottom - y);
        updateSeekFromHandle(SeekHandle::Lower);
    }
}

void FunScale::updateShieldMarkerVisibility()
{
    if (usesManualScale()) {
        m_maxMarker->hide();
        m_minMarker->hide();
        return;
    }
    // A marker is left out when it would sit practically at the end of the bar: 30.05 against a
    // limit of 30 is hidden, 30.5 is shown. The negated comparison keeps the marker visible if the
    // difference is not a number.
    m_maxMarker->setVisible(!(std::abs(m_overallMaximum - m_barMaximum) < 0.1));
    m_minMarker->setVisible(!(std::abs(m_overallMinimum - m_barMinimum) < 0.1));
}
