/*
 * Resets a report data source and refills it from the document of one photo, with the device
 * family deciding which loading step runs. A LoadState carries the target source, the sensor size,
 * the collected tools and the shield mask through that step. Tools have to be added before
 * storeStatistics, which copies the collected names into the source together with the results. The
 * remaining helpers turn stored times into report text, and gray values with a palette strip into
 * the infrared picture.
 */
#include "pdf/data/pdfimageloader.h"

#include "base/colorpaletteunit.h"
#include "base/devicefamily.h"
#include "colorpalette/graytorgb.h"
#include "colorpalette/paletterenderparam.h"
#include "colorpalette/palettestrips.h"
#include "colorpalette/tooldrawing.h"
#include "pdf/data/pdfdatalog.h"
#include "pdf/data/pdfdatasource.h"
#include "pdf/data/pdfloadfamilies.h"
#include "pdf/data/pdfloadsteps.h"
#include "records/base64text.h"
#include "records/leanjsondocument.h"
#include "tempcalc/toolstats.h"

#include <QDateTime>
#include <QJsonObject>
#include <QLinearGradient>
#include <QPainter>

#include <cmath>

namespace pdfload {

namespace {

constexpr char kReportTimeFormat[] = "yyyy/MM/dd hh:mm:ss";
constexpr char kPhotoTimeFormat[] = "yyyyMMddhhmmss";

// The counter slot of a kind, or -1 for kinds that take none.
int counterSlot(int kind)
{
    // The kind itself serves as the index into m_counters, so that array must reach up to
    // ToolOutline.
    return kind >= ToolPoint && kind <= ToolOutline && kind != ToolShield ? kind : -1;
}

// The source with only what the document set before the load.
PdfDataSource freshSource(const PdfDataSource &old)
{
    // Starting from a new value clears whatever the previous photo left behind. A field the
    // document sets before loading must be copied here, or every load loses it.
    PdfDataSource fresh;
    // setDeviceType also stores the registry sizes and the centre mark, so it has to run before
    // the setters that restore the old ones.
    fresh.setDeviceType(old.deviceType());
    fresh.setDisplaySize(old.displaySize());
    fresh.setIrSize(old.irSize());
    fresh.setCenterPos(old.centerPos());
    fresh.setDeviceModel(old.deviceModel());
    fresh.setImageSize(old.imageSize());
    fresh.setFileName(old.fileName());
    fresh.setUnits(old.tempUnit(), old.distanceUnit());
    return fresh;
}

} // namespace

// Negative sizes become 0, which gives an empty mask. The mask holds one byte per sensor pixel,
// row by row, and starts unshielded. Members are initialised in declaration order, so width and
// height must be declared before pixels, and pixels before shieldMask.
LoadState::LoadState(PdfDataSource &target, int type, int w, int h)
    : source(target)
    , devType(type)
    , width(std::max(w, 0))
    , height(std::max(h, 0))
    , pixels(width * height)
    , shieldMask(std::size_t(pixels), 0)
{ }

// Returns a reference into tools so that the caller can complete the entry; use it before adding
// another tool, since the list may then move its elements.
SendTempToolInfo &LoadState::addTool(int kind, int storedIndex, const QPolygonF &points, Counter counter)
{
    SendTempToolInfo tool;
    tool.toolType = kind;
    tool.toolIndex = storedIndex;
    tool.polygon = points;
    const int slot = counterSlot(kind);
    // An index of -1 means that none was stored, so the kind's counter supplies one and advances.
    // Stored indices do not advance it.
    if (storedIndex == -1 && counter == Counter::Counted && slot >= 0)
        tool.toolIndex = m_counters[std::size_t(slot)]++;
    // The name is built only now because it contains the final index.
    names.append(toolNamePrefix(kind, tool.toolIndex));
    tools.append(tool);
    return tools.last();
}

void LoadState::maskRect(const QRectF &rect)
{
    // A NaN would pass the comparisons below, and converting it to int is undefined, so non-finite
    // rectangles are dropped first.
    const double values[] = { rect.x(), rect.y(), rect.width(), rect.height() };
    for (double value : values) {
        if (!std::isfinite(value))
            return;
    }
    if (rect.width() < 0 || rect.height() < 0 || pixels == 0)
        return;
    // Clipped to the sensor in double precision first, so no huge value reaches an int.
    const double right = std::min(rect.x() + rect.width(), double(width - 1));
    // The far edges are inclusive: x 10.5 with width 5 gives a right edge of 15.5 and masks
    // columns 10 to 15. With x -3 and width 5, columns 0 to 2 are masked. A rectangle wholly
    // outside the sensor leaves its loops with nothing to mask.
    const double bottom = std::min(rect.y() + rect.height(), double(height - 1));
    const int firstColumn = int(std::clamp(rect.x(), 0.0, double(width)));
    const int firstRow = int(std::clamp(rect.y(), 0.0, double(height)));
    for (int row = firstRow; row <= bottom; ++row) {
        uchar *line = shieldMask.data() + std::size_t(row) * std::size_t(width);
        for (int column = firstColumn; column <= right; ++column)
            line[column] = 1;
    }
}

void LoadState::storeStatistics(const FrameStats &stats, const QVector<SendTempToolResult> &results,
                                const QVector<SendTempToolInfo> &infos)
{
    source.setMaxTemp(float(stats.max));
    source.setMinTemp(float(stats.min));
    source.setAvgTemp(float(stats.mean));
    source.setCenterTemp(float(stats.centerMean));
    source.setMaxPos(stats.maxPos);
    source.setMinPos(stats.minPos);
    QMap<QString, SendTempToolResult> byName;
    // If two results share a kind and index, the later one replaces the earlier.
    for (const SendTempToolResult &result : results)
        byName.insert(toolNamePrefix(result.toolType, result.toolIndex), result);
    source.setToolResults(byName);
    source.setToolInfos(infos);
    source.setToolNames(names);
}

QByteArray decodeBase64(const QByteArray &text)
{
    return text.isEmpty() ? QByteArray() : decodeBase64Text(text);
}

QString reportTimeText(const QDateTime &time)
{
    return time.toString(QLatin1String(kReportTimeFormat));
}

QString currentReportTime()
{
    return reportTimeText(QDateTime::currentDateTime());
}

QString photoTimeText(const QString &photoTime)
{
    // Text that does not match the fourteen-digit format, including empty text, gives an empty
    // string instead of a wrong time.
    const QDateTime time = QDateTime::fromString(photoTime, QLatin1String(kPhotoTimeFormat));
    return time.isValid() ? reportTimeText(time) : QString();
}

QImage customPaletteStrip(const ColorPaletteUnit &palette, int stripWidth)
{
    QImage strip(stripWidth, kPaletteStripHeight, QImage::Format_RGB888);
    strip.fill(Qt::black);
    QLinearGradient gradient(0, 0, 0, kPaletteStripHeight - 1);
    // QGradient ignores stops outside 0 to 1, so positions are clamped. Position 0 is the top row
    // of the strip and 1 the bottom row.
    for (const GradientUnit &stop : palette.stops())
        gradient.setColorAt(std::clamp(stop.pos(), 0.0, 1.0), stop.rgb());
    QPainter painter(&strip);
    painter.setPen(Qt::NoPen);
    painter.setBrush(gradient);
    painter.drawRect(strip.rect());
    return strip;
}

QImage rendererStrip(const QImage &strip)
{
    if (strip.width() == kPaletteStripWidth)
        return strip;
    // A wider strip loses its right-hand columns; a narrower one is filled up with zero pixels by
    // QImage::copy.
    return strip.copy(0, 0, kPaletteStripWidth, kPaletteStripHeight);
}

void renderGray(PdfDataSource &source, std::vector<uchar> &gray, int width, int height, int brightness, int contrast,
                PaletteRenderParam param, const QImage &strip)
{
    // The gray values are changed in place, so the caller's buffer holds the adjusted values
    // afterwards, and rendering must come second.
    adjustBrightnessContrast(gray.data(), gray.data(), gray.size(), brightness, contrast, param.maxGray, param.minGray);
    const QImage image = renderGrayToRgb(gray.data(), gray.size(), width, height, param, rendererStrip(strip),
                                         whiteHotPaletteImage(colorPaletteImageCache()));
    if (image.isNull())
        qCWarning(lcPdfData) << "infrared picture could not be rendered at" << width << "x" << height;
    // Even a null picture is stored. The param kept beside it is the one used for rendering, and
    // irImageWithTools later takes the colour bar settings from it.
    source.setIrImage(image);
    source.setRenderParam(param);
}

} // namespace pdfload

void loadImageData(PdfDataSource &source, const QString &filePath, const QJsonObject &document)
{
    loadImageData(source, filePath, LeanJsonDocument::whole(document));
}

void loadImageData(PdfDataSource &source, const QString &filePath, const LeanJsonDocument &document)
{
    // Must come before the LoadState is built, because that keeps a reference to source and takes
    // its size from it.
    source = pdfload::freshSource(source);
    source.setVisibleImage(QImage());
    // Both are infrared percentages that serve as starting values: a fully infrared inset and an
    // even fusion mix.
    source.setPipTransparency(100);
    source.setMixTransparency(50);
    source.setSerialNumber(QString());

    const int type = source.deviceType();
    pdfload::LoadState state(source, type, source.irSize().width(), source.irSize().height());
    // The first matching family wins. A type that matches none leaves the source with just its
    // reset values and a debug message.
    if (isFamilyB(type) || isFamilyC(type))
        pdfload::loadSavedImage(state, document);
    else if (isFamilyA(type))
        pdfload::loadAnalysisDocument(state, document);
    else if (isAnyFamilyS(type))
        pdfload::loadCameraBlock(state, filePath, document.object());
    else
        qCDebug(lcPdfData) << "no photo layout for device type" << type;
}
